// The lexical rules of Delphi and C that reading a MessageBox call needs:
// white space, comments, names, and where a string literal ends. Each
// function looks at the text from an offset and never reads past its end.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillora {

enum class SourceLanguage { Delphi, C };

// What the functions below answer for a comment or literal that the text
// ends inside of (or, for a literal, its line).
inline constexpr std::size_t notClosed = std::string_view::npos;

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isNameStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool isNameCharacter(char c) { return isNameStart(c) || isDigit(c); }
inline bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// Where the name starting at `offset` ends.
std::size_t nameEnd(std::string_view text, std::size_t offset);

// Where the line of `offset` ends: its next CR or LF, or the end of the text.
std::size_t lineEnd(std::string_view text, std::size_t offset);

// Names compare exactly in C, and regardless of the case of ASCII letters in
// Delphi.
bool sameName(std::string_view a, std::string_view b, SourceLanguage language);

// Where the comment opening at `offset` ends, after its closing: // up to
// the line break, and { } or (* *) in Delphi, /* */ in C. `offset` itself
// when no comment opens there.
std::size_t commentEnd(std::string_view text, std::size_t offset, SourceLanguage language);

// Where the white space and comments from `offset` end: before a comment
// that is never closed.
std::size_t spaceEnd(std::string_view text, std::size_t offset, SourceLanguage language);

// Where the string or character literal opening at `offset` ends, after its
// closing quote: Delphi's '…' with '' inside, C's "…" and '…' with backslash
// escapes. `offset` itself when none opens there; notClosed when its line
// ends first (a backslash before the line break carries a C literal over).
std::size_t literalEnd(std::string_view text, std::size_t offset, SourceLanguage language);

}  // namespace quillora
