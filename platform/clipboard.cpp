#include "clipboard.hpp"

#include <cstring>

#include "error.hpp"
#include "handles.hpp"

namespace quillora::ui {

namespace {

constexpr ULONGLONG openRetryMilliseconds = 250;
constexpr DWORD retryPauseMilliseconds = 5;

// The clipboard opened for the length of a scope.
class OpenedClipboard {
public:
    explicit OpenedClipboard(HWND owner) {
        const ULONGLONG deadline = GetTickCount64() + openRetryMilliseconds;
        while (!OpenClipboard(owner)) {
            if (GetTickCount64() >= deadline) throw PlatformError(TextId::CannotOpenClipboard);
            Sleep(retryPauseMilliseconds);
        }
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    ~OpenedClipboard() { CloseClipboard(); }
};

}  // namespace

void Clipboard::setText(HWND owner, std::wstring_view text) {
    // Prepared before the clipboard is opened, so that it is held briefly.
    const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
    GlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, bytes));
    if (!memory) throw PlatformError(TextId::NoMemoryToCopy);
    {
        GlobalLock<wchar_t> locked(memory.get());
        if (!locked.get()) throw PlatformError(TextId::NoMemoryToCopy);
        std::memcpy(locked.get(), text.data(), text.size() * sizeof(wchar_t));
        locked.get()[text.size()] = L'\0';
    }
    OpenedClipboard clipboard(owner);
    EmptyClipboard();
    if (!SetClipboardData(CF_UNICODETEXT, memory.get())) throw PlatformError(TextId::CannotCopyToClipboard);
    memory.release();  // the clipboard owns it now
}

std::optional<std::wstring> Clipboard::text(HWND owner) {
    OpenedClipboard clipboard(owner);
    const HANDLE data = GetClipboardData(CF_UNICODETEXT);
    if (!data) return std::nullopt;
    GlobalLock<const wchar_t> locked(data);
    if (!locked.get()) return std::nullopt;
    // Bounded by the memory's size: another program may have left no null.
    const std::wstring_view held(locked.get(), GlobalSize(data) / sizeof(wchar_t));
    return std::wstring(held.substr(0, held.find(L'\0')));
}

}  // namespace quillora::ui
