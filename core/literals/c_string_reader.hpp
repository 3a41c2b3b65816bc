// Reads a C / C++ string back into its text: what the writer beside it
// (c_string.hpp) writes, and what people write: one or more adjacent
// literals, "…", L"…" or u"…" (UTF-16, as a Windows wchar_t), each maybe
// inside TEXT(…), _T(…), _TEXT(…) or __TEXT(…), with every C escape, the
// whole maybe in parentheses.
// Characters typed in a literal stand for themselves. An escape's value is a
// UTF-16 unit in a wide literal; in a narrow one it is a byte, read in
// Windows-1252, the code page of French Windows. \u and \U give their
// character in both. L"…" and u"…" are wide, "…" narrow, and a literal in
// one of the macros is what the call makes of it: wide in MessageBoxW, which
// compiles only in a Unicode build, narrow elsewhere (as an ANSI build reads
// it).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "literals/text_builder.hpp"
#include "reading/source_cursor.hpp"

namespace quillora {

inline constexpr std::array<std::string_view, 4> cTextMacros{"TEXT", "_T", "_TEXT", "__TEXT"};
inline constexpr std::array<std::string_view, 2> cNullNames{"NULL", "nullptr"};

enum class CharacterWidth { Narrow, Wide };

// Reads the string at the cursor, which stops after it; anything else there
// (a variable, a function, NULL) is refused. `inMacros` is the width of a
// literal without L inside TEXT(…) and the like.
std::string readCText(SourceCursor& cursor, TextRole role, CharacterWidth inMacros);

}  // namespace quillora
