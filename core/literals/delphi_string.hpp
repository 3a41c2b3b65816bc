// Writes any UTF-8 text as a Delphi string expression that evaluates to
// exactly that text and compiles: apostrophes doubled, line breaks and other
// control characters as #N codes, and no quoted literal over Delphi's limit.
#pragma once

#include <cstddef>
#include <string_view>

#include "literals/source_layout.hpp"

namespace quillora {

// Delphi refuses a quoted literal of more than 255 characters (E2056); the
// count here is in source bytes, which is never less.
inline constexpr std::size_t maxLiteralBytes = 255;

// Text without apostrophes, control characters or overlong runs comes out as
// one plain literal: 'text'. A line break of the text (CR LF, lone CR, lone
// LF) ends the literal with its codes, then " +" and a new physical line.
void writeStringExpression(SourceLayout& layout, std::string_view text);

// What writeStringExpression writes for `text`, with continuation lines
// indented by `indent`, at most, unless the text is dense in apostrophes and
// control characters: enough to reserve once for ordinary text.
std::size_t expressionSizeHint(std::string_view text, std::size_t indent);

}  // namespace quillora
