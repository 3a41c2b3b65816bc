#include "settings.hpp"

#include <windows.h>

#include <array>

#include "handles.hpp"
#include "text.hpp"

namespace quillora::ui {

std::optional<std::string> Settings::Read(std::string_view name) const noexcept {
    try {
        HKEY opened = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) return std::nullopt;
        const RegistryKey key(opened);
        // One character more than a text may hold: room for its null.
        std::array<wchar_t, maxTextLength + 1> text{};
        DWORD type = 0;
        DWORD bytes = sizeof text;
        // A longer value does not fit and is refused whole (ERROR_MORE_DATA).
        if (RegQueryValueExW(key.get(), widen(name).c_str(), nullptr, &type, reinterpret_cast<BYTE*>(text.data()), &bytes) !=
                ERROR_SUCCESS ||
            type != REG_SZ || bytes % sizeof(wchar_t) != 0 || bytes == 0) {
            return std::nullopt;
        }
        // The stored text ends with its null, and holds no other.
        const std::wstring_view stored(text.data(), bytes / sizeof(wchar_t));
        if (stored.back() != L'\0' || stored.find(L'\0') != stored.size() - 1) return std::nullopt;
        return narrow(stored.substr(0, stored.size() - 1));
    } catch (...) {
        return std::nullopt;
    }
}

bool Settings::Write(std::string_view name, std::string_view utf8) const noexcept {
    try {
        HKEY created = nullptr;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, subkey_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &created, nullptr) !=
            ERROR_SUCCESS) {
            return false;
        }
        const RegistryKey key(created);
        const std::wstring text = widen(utf8);
        const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        return RegSetValueExW(key.get(), widen(name).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
               ERROR_SUCCESS;
    } catch (...) {
        return false;
    }
}

}  // namespace quillora::ui
