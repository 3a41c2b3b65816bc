// Conversions between the core's UTF-8 text and the UTF-16 of the W functions.
#pragma once

#include <string>
#include <string_view>

namespace quillora::ui {

// A text the system cannot convert whole (over 2 GiB in either form) raises
// PlatformError: a text is never passed on cut.
std::wstring widen(std::string_view utf8);
// A lone surrogate cannot be kept in UTF-8: it becomes U+FFFD, the visible
// replacement character, and the rest of the text stays exact.
std::string narrow(std::wstring_view utf16);

}  // namespace quillora::ui
