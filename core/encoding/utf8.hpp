// UTF-8 as Unicode defines it: reading one character, with Unicode's
// recommended U+FFFD for what is not well-formed, and writing one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillora {

inline constexpr char32_t replacementCharacter = 0xFFFD;

// A byte that goes on a character begun before it, 10xxxxxx: where a text
// cannot be cut.
constexpr bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

struct CodePoint {
    char32_t value;
    std::size_t length;  // in UTF-8 bytes
    bool wellFormed;
};

// The character at `pos`, or U+FFFD for the longest start of a well-formed
// sequence found there (at least one byte): Unicode's "maximal subpart".
CodePoint decodeUtf8At(std::string_view text, std::size_t pos);

// Appends `character`, a Unicode scalar value, to `out`.
void appendUtf8(std::string& out, char32_t character);

// How many UTF-16 units `text` becomes, each U+FFFD of decodeUtf8At one.
std::size_t utf16Length(std::string_view text);

}  // namespace quillora
