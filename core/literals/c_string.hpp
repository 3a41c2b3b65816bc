// Writes any UTF-8 text as C / C++ wide string literals, L"…", that denote
// exactly its UTF-16 form in C11, C++11 and later, whatever encoding the
// compiler reads the source in: the literals hold printable ASCII only.
//
// - \\ and \" for the backslash and the quote, \t for a tab;
// - a line break (CR LF, lone CR, lone LF) is written \r\n, \r or \n and ends
//   its literal; the text goes on in a new literal on the next physical line
//   (adjacent literals concatenate);
// - every other C0 control character, DEL and U+0080 to U+009F as a
//   three-digit octal escape (\001, \177, \200): C11 allows no universal
//   character name below U+00A0, and three digits end the escape whatever
//   digit follows;
// - a ? that follows a ? is \?, so that no trigraph forms where they are on;
// - every other non-ASCII character as a universal character name (\u00E9,
//   \U0001F600);
// - at most maxWideLiteralChars characters between a literal's quotes; a
//   longer run goes on in a new literal on the next physical line, cut
//   between two characters, never inside an escape.
//
// Text that is not well-formed UTF-8 (the program's own texts always are)
// still gives literals that compile: each maximal ill-formed subsequence
// becomes one U+FFFD, as Unicode recommends. Windows' own conversion, which
// the box goes through, puts U+FFFD there too (Wine's gives fewer of them for
// an encoded surrogate or a code above U+10FFFF).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillora {

inline constexpr std::size_t maxWideLiteralChars = 2000;

// Appends `text` to `out` as one or more literals, the first at `column` of
// the current line; each one after it starts a new physical line (CR LF),
// aligned under the first. An empty text is L"". Returns the column after
// the last literal.
std::size_t writeWideStringLiterals(std::string& out, std::string_view text, std::size_t column);

// What writeWideStringLiterals writes for `text` from `column` at most, unless
// the text is dense in escapes: enough to reserve once for ordinary text.
std::size_t wideLiteralsSizeHint(std::string_view text, std::size_t column);

}  // namespace quillora
