// Reads a Delphi string expression back into its text: what the writer
// beside it (delphi_string.hpp) writes, and what people write: quoted pieces
// with '' inside, #N and #$N codes right after or before them, sLineBreak
// (#13#10), pieces joined by +, in parentheses or in a PChar, PWideChar or
// PAnsiChar cast; names and keywords in any case. A code is read as Delphi
// 2009 and later read it by default ({$HIGHCHARUNICODE OFF}): a decimal
// code, or a hexadecimal one of two digits, from 128 to 255 is a character
// of the ANSI code page, Windows-1252 here (#128 and #$80 are the euro
// sign); any other code is that UTF-16 unit (#$0080 is U+0080, #8364 the
// euro sign), two codes of a surrogate pair making one character. A code
// above $FFFF is refused: a Delphi character is 16 bits.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "literals/text_builder.hpp"
#include "reading/source_cursor.hpp"

namespace quillora {

inline constexpr std::array<std::string_view, 3> delphiTextCasts{"PChar", "PWideChar", "PAnsiChar"};
inline constexpr std::string_view delphiLineBreak = "sLineBreak";
inline constexpr std::string_view delphiNil = "nil";

// Reads the expression at the cursor, which stops after it; anything else
// there (a variable, a function, nil) is refused.
std::string readDelphiText(SourceCursor& cursor, TextRole role);

}  // namespace quillora
