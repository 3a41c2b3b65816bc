// "Reprendre la MessageBox": the MessageBox designer's current design as a
// task dialog. Its title becomes the window title and its message the
// content; its icon stays, but for the question icon, which task dialogs
// lack; the sets made of common buttons keep them, the two others become
// three custom buttons each, in their order; the default button stays the
// same button.
#pragma once

#include "language/language.hpp"
#include "messagebox/choices.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

struct MessageBoxTakeOver {
    TaskDialogDesign design;
    bool questionIconDropped = false;  // the status bar says so (TextId::TaskDialogTakeOverQuestionIcon)
};

// The custom buttons' texts are in `language`, as Windows' own boxes label them.
MessageBoxTakeOver takeOverMessageBox(const DesignerChoices& choices, Language language);

}  // namespace quillora
