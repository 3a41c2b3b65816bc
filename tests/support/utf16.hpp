// UTF-8 to UTF-16 for the tests, written apart from the program: what a C
// wide literal, a Delphi Unicode string or the system's box holds for a text.
#pragma once

#include <string>
#include <string_view>

namespace quillora::testing {

// Each maximal ill-formed subsequence becomes one U+FFFD, as Unicode
// recommends.
std::u16string utf16Of(std::string_view utf8);

// UTF-16 back to UTF-8; each unpaired surrogate becomes U+FFFD.
std::string utf8Of(std::u16string_view utf16);

// The text with each maximal ill-formed subsequence replaced by U+FFFD: what
// the program's own texts, converted from the system's UTF-16, look like.
inline std::string wellFormedUtf8(std::string_view bytes) { return utf8Of(utf16Of(bytes)); }

// The UTF-16 units as hexadecimal digits, four each, upper case.
std::string hexUnits(std::u16string_view units);

}  // namespace quillora::testing
