/*
 * Reads the running program's own version resource and returns its file-version string as UTF-8,
 * or an empty string when any step fails.
 */
#include "version_info.hpp"

#include <windows.h>

#include <vector>

#include "text.hpp"

namespace quillora::ui {

std::string programVersion() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A length of MAX_PATH means the path was cut off, so no version is read from it.
    if (length == 0 || length == MAX_PATH) return {};
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0) return {};
    std::vector<BYTE> block(size);
    // The version's text in the program's one language: French, Windows-1252.
    wchar_t* version = nullptr;
    UINT versionLength = 0;
    if (!GetFileVersionInfoW(path, 0, size, block.data()) ||
        !VerQueryValueW(block.data(), L"\\StringFileInfo\\040C04E4\\FileVersion", reinterpret_cast<void**>(&version),
                        &versionLength) ||
        versionLength == 0) {
        return {};
    }
    std::wstring_view text(version, versionLength);
    // The reported length can include the terminating null, so the text is cut at the first null
    // before conversion.
    return narrow(text.substr(0, text.find(L'\0')));
}

}  // namespace quillora::ui
