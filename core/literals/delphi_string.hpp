// Writes any UTF-8 text as a Delphi string expression that evaluates to
// exactly that text and compiles: apostrophes doubled, line breaks and other
// control characters as #N codes, and no character string over Delphi's limit.
#pragma once

#include <cstddef>
#include <string_view>

#include "literals/source_layout.hpp"

namespace quillora {

// Delphi before version 12 refuses a character string of more than 255
// characters (E2056). A character string is every quoted piece and #N code
// written together with no separator ('a'#13#10'b' is one of 4 characters);
// " +" starts a new one. It is counted here as each quoted piece's source
// bytes (a doubled apostrophe as two, never fewer than Delphi's characters)
// plus one for each #N code.
inline constexpr std::size_t maxCharacterStringLength = 255;

// Text without apostrophes, control characters or overlong runs comes out as
// one plain literal: 'text'. A line break of the text (CR LF, lone CR, lone
// LF) ends the literal with its codes, then " +" and a new physical line; a
// quoted piece or a code that would take its character string past the limit
// starts a new one the same way.
void writeStringExpression(SourceLayout& layout, std::string_view text);

// Room to keep on a line after a token that a string expression follows: its
// first character in quotes (a character takes at most 4 bytes), and a
// possible " +".
inline constexpr std::size_t roomForExpressionStart = 2 + 4 + SourceLayout::plusWidth;

// Delphi's 32-bit compiler refuses a routine whose string constants pass
// 64 KB (E2283); since Delphi 2009 they are UTF-16, two bytes a unit.
inline constexpr std::size_t maxRoutineStringBytes = 65535;

// Whether the texts, written as string constants of one routine, pass that limit.
bool passesRoutineStringLimit(std::string_view message, std::string_view title);

// What writeStringExpression writes for `text`, with continuation lines
// indented by `indent`, at most, unless the text is dense in apostrophes and
// control characters: enough to reserve once for ordinary text.
std::size_t expressionSizeHint(std::string_view text, std::size_t indent);

}  // namespace quillora
