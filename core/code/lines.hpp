// The lines of any code the program writes, and the text they make: every
// writer lays its code out as lines, none of them empty, and the code window
// and the clipboard receive them joined.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillora {

// What stands for a blank line: one space, so that no line is empty.
inline constexpr std::string_view blankLine = " ";

// The text the clipboard receives: the lines joined by CR LF, none after the last.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace quillora
