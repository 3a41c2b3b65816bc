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
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "literals/text_builder.hpp"
#include "reading/source_cursor.hpp"

namespace quillora {

inline constexpr std::array<std::string_view, 3> delphiTextCasts{"PChar", "PWideChar", "PAnsiChar"};
inline constexpr std::string_view delphiLineBreak = "sLineBreak";
inline constexpr std::string_view delphiNil = "nil";

// Reads the expression at the cursor, which stops after it; anything else
// there (a variable, a function, nil) is refused.
std::string readDelphiText(SourceCursor& cursor, TextRole role);

// A text computed at run time rather than written: where the name it is
// computed from stands (a variable, a function, a resourcestring), and the
// name.
struct ComputedText {
    std::size_t offset;
    std::string name;

    bool operator==(const ComputedText&) const = default;
};

// readDelphiText, but a text computed from a name is answered, not refused;
// the cursor then stands somewhere inside the expression.
std::variant<std::string, ComputedText> readDelphiTextOrComputed(SourceCursor& cursor, TextRole role);

// Appends the quoted piece at the cursor, '…' with '' standing for one
// quote, to `text`, and moves past it; refuses one not closed on its line.
void readQuotedPiece(SourceCursor& cursor, TextBuilder& text);

}  // namespace quillora
