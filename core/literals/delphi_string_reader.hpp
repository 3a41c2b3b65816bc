// Reads a Delphi string expression back into its text: what the writer
// beside it (delphi_string.hpp) writes, and what people write: quoted pieces
// with '' inside, #N and #$N codes (the Unicode character N, as Delphi 2009
// and later read them) right after or before them, sLineBreak (#13#10),
// pieces joined by +, in parentheses or in a PChar, PWideChar or PAnsiChar
// cast; names and keywords in any case.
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
