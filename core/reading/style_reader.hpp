// Reads a MessageBox style back into the designer's choices: what the
// snippet writes (a number, or the constants of the named forms) and what
// people write: decimal, Delphi's $hex, C's 0x hex or octal, and any name of
// the table of Windows constants (in any case in Delphi), joined by Delphi's
// or and + (one level, left to right) or C's | and + (+ binds tighter), with
// parentheses. The value is Windows' own, then taken apart (decomposeStyle):
// what the designer cannot show is refused, by the name that brought it in
// when there is one.
#pragma once

#include <array>
#include <string_view>

#include "messagebox/choices.hpp"
#include "reading/source_cursor.hpp"

namespace quillora {

enum class StyleOperation { Or, Add };

struct StyleOperator {
    std::string_view symbol;
    bool isWord;  // a keyword, taken as a whole name
    StyleOperation operation;
    int level;  // operators of a higher level bind tighter
};

inline constexpr std::array<StyleOperator, 2> delphiStyleOperators{{
    {"or", true, StyleOperation::Or, 0},
    {"+", false, StyleOperation::Add, 0},
}};

inline constexpr std::array<StyleOperator, 2> cStyleOperators{{
    {"|", false, StyleOperation::Or, 0},
    {"+", false, StyleOperation::Add, 1},
}};

// Reads the style at the cursor, which stops after it.
StyleChoices readStyle(SourceCursor& cursor);

}  // namespace quillora
