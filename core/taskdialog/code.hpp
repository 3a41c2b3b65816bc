// The code that shows a task dialog and tests its answers, in Delphi (the
// VCL's TTaskDialog), Lazarus (the LCL's TTaskDialog) or C / C++
// (TaskDialogIndirect): the dialog set up from the design, shown, then one
// block per answer with its placeholder line, and the chosen radio button
// and the check box's state read. Laid out as the MessageBox snippet is:
// blocks indented by five spaces, their bodies by fourteen, blank lines of
// one space, Delphi's texts as string expressions no line of which passes
// 1023 bytes. The same design and form give the same bytes.
#pragma once

#include <string>
#include <vector>

#include "language/language.hpp"
#include "code/code_form.hpp"
#include "taskdialog/code_target.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

// The target, and the Code menu's choices that apply: If blocks or a
// case / switch; numbers or named values, which in Pascal apply to the
// answers only (the flags, icons and common buttons are always the class
// library's names). The language is the comments' and the names'.
struct TaskDialogCodeForm {
    CodeTarget target = CodeTarget::Delphi;
    ValueForm values = ValueForm::Numbers;
    AnswerForm answers = AnswerForm::If;
    Language language = Language::French;

    bool operator==(const TaskDialogCodeForm&) const = default;
};

// The code's lines; a line that sets a long or multi-line text spans several
// physical lines (CR LF inside). joinLines (code/lines.hpp) makes
// the text to copy. Whatever the design, refused ones included, the code is
// written: the window does not offer a refused design's code. For a
// component's target, the component's lines (component.hpp), which the
// Code menu's choices and the language do not change.
std::vector<std::string> buildTaskDialogCode(const TaskDialogDesign& design, const TaskDialogCodeForm& form);

}  // namespace quillora
