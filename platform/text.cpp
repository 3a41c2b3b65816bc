#include "text.hpp"

#include <windows.h>

#include <climits>

#include "error.hpp"

namespace quillora::ui {

namespace {

// The system's conversions count in int: a text they cannot take whole is
// refused rather than passed on cut or empty.
[[noreturn]] void refuseTooLong() { throw PlatformError(TextId::TextTooLongToConvert); }
// What the system fails to convert for any other reason is refused too.
[[noreturn]] void refuseConversion() { throw PlatformError(TextId::TextNotConvertible); }

int checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(INT_MAX)) refuseTooLong();
    return static_cast<int>(size);
}

// The UTF-8 size of UTF-16 text as the system converts it: a lone surrogate
// becomes U+FFFD, three bytes.
std::size_t utf8Size(std::wstring_view utf16) {
    std::size_t size = 0;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const wchar_t unit = utf16[i];
        if (unit < 0x80) {
            size += 1;
        } else if (unit < 0x800) {
            size += 2;
        } else if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            size += 4;
            ++i;
        } else {
            size += 3;
        }
    }
    return size;
}

}  // namespace

std::wstring widen(std::string_view utf8) {
    if (utf8.empty()) return {};
    // Never more UTF-16 units than UTF-8 bytes.
    const int length = checkedLength(utf8.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    if (size <= 0) refuseConversion();
    std::wstring result(static_cast<std::size_t>(size), L'\0');
    if (MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, result.data(), size) != size) refuseConversion();
    return result;
}

std::string narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int length = checkedLength(utf16.size());
    const int size = checkedLength(utf8Size(utf16));
    std::string result(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, result.data(), size, nullptr, nullptr) != size) refuseConversion();
    return result;
}

}  // namespace quillora::ui
