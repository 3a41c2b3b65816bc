// The snippet: a call that shows the box and puts its answer in a variable,
// then one block per button of the box, each with a placeholder comment, in
// the code form chosen: Delphi (MessageBox or Application.MessageBox) or
// C / C++ (MessageBoxW), or the class library's MessageDlg and its family
// for Delphi or Lazarus (messagebox/message_dlg.hpp, which gives the call
// and the opening comments; the frame is this one's); numbers or named
// values, one If per button or one case; its comments and its variable in
// the language chosen, French by default.
//
// The default form, in French, is the classic Delphi snippet:
//
//     var choix: integer;
//     begin
//     choix:=MessageBox(Handle, pchar('M') , pchar('T'), 292);     //appel de la MessageBox
//
//          If choix=6 then     //si clic sur oui
//          begin
//                   //taper ici le code correspondant
//          end;
//
//          … one such block per button …
//     end;
//
// where each blank line is one space: the snippet never holds an empty line.
// A Delphi snippet starts with a comment when its texts pass what Delphi's
// 32-bit compiler takes (E2283); a named Delphi form declares the answers'
// constants that Free Pascal's Windows unit lacks, when it uses them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/language.hpp"
#include "messagebox/choices.hpp"
#include "code/code_form.hpp"
#include "code/lines.hpp"

namespace quillora {

// The line of each block that the user fills in.
std::string placeholderLine(Language language = Language::French);

// Why the design cannot be written in that form, or none: Delphi's
// MessageDlg has no Try Again or Continue button. A refused design's
// snippet is empty, and so is its opening.
std::optional<TextId> codeRefusal(const DesignerChoices& choices, const CodeForm& form);

// The call as it stands on the call line, after the assignment (or the
// "with" of CreateMessageDialog) and before the comment:
// "MessageBox(Handle, pchar(<message>) , pchar(<title>), <style>);" in the
// classic form, each text as a Delphi string expression or as C wide
// literals. Only it may span several physical lines (CR LF inside).
std::string buildCallExpression(const DesignerChoices& choices, const CodeForm& form = {},
                                Language language = Language::French);

// The lines before the first block: in Delphi the warning and the constants
// if any, the variable, "begin", the call line and a blank line; in C the
// call line and a blank line; with the class library, its comments, the
// variable, "begin", the statement that shows the box and a blank line; then,
// in the case forms, the line that opens the case or the switch.
std::vector<std::string> snippetOpening(const DesignerChoices& choices, const CodeForm& form = {},
                                        Language language = Language::French);

// The lines of one button's block as they stand in the snippet of `set`. In
// the forms where a blank line stands between blocks (Delphi's case, both C
// forms) a block that is not the set's first begins with it; Delphi's If
// blocks end with their own.
std::vector<std::string> responseBlock(Response response, ButtonSet set, const CodeForm& form = {},
                                       Language language = Language::French);

// The lines after the last block: "end;" in the classic form; none in C's If form.
std::vector<std::string> snippetClosing(const CodeForm& form = {}, Language language = Language::French);

// The opening, one block per button in the set's order, the closing.
std::vector<std::string> buildSnippet(const DesignerChoices& choices, const CodeForm& form = {},
                                      Language language = Language::French);

}  // namespace quillora
