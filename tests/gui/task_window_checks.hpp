// What the task dialog window must show of a design, and give when its code
// is copied, as the tests of the window hold it against the core.
#pragma once

#include "task_window.hpp"
#include "taskdialog/code.hpp"

namespace quillora::gui {

// Every field, list, drop-down list and check box of the window shows
// `design`, in the language the program speaks: the custom buttons' note
// is left out, for only the selected one shows it.
void expectShows(const TaskWindow& window, const TaskDialogDesign& design);

// "Copier le code" gives the core's code of `design` in `form`.
void expectCopies(const TaskWindow& window, const TaskDialogDesign& design, const TaskDialogCodeForm& form);

}  // namespace quillora::gui
