// The Delphi snippet: a MessageBox call whose answer lands in `choix`, then
// one If block per button of the box, each with a placeholder comment.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "choices.hpp"

namespace quillora {

// The line that stands for an empty one: the snippet never holds an empty line.
inline constexpr std::string_view blankLine = " ";
inline constexpr std::string_view placeholderLine = "              //taper ici le code correspondant";
inline constexpr std::string_view snippetClosing = "end;";

// "MessageBox(Handle, pchar(<message>) , pchar(<title>), <style>);" with each
// text as a Delphi string expression, laid out for the snippet's third line.
std::string buildCallExpression(const DesignerChoices& choices);

// The first four lines: the variable, "begin", the call and a blank line.
std::array<std::string, 4> snippetOpening(const DesignerChoices& choices);

// The five lines of the If block for one button.
std::array<std::string, 5> responseBlock(Response response);

// 10, 15 or 20 lines: the opening, one block per button, the closing. Only
// the call line may span several physical lines (CR LF inside it).
std::vector<std::string> buildSnippet(const DesignerChoices& choices);

// The text the clipboard receives: the lines joined by CR LF, none after the last.
std::string joinLines(const std::vector<std::string>& lines);

}  // namespace quillora
