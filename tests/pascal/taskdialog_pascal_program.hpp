// The Pascal programs that run task dialog code natively: every case's code
// pasted into a method of a form class of its own (its link method beside
// it, declared as the code's comment says), then run once per answer the
// test chooses. The dialog is the stand-in Vcl.Dialogs's TTaskDialog
// (Delphi) or the real LCL's through a probing subclass (Lazarus); both
// write out what they were given (taskdialog/taskdialog_answer.inc).
#pragma once

#include <string>
#include <vector>

#include "taskdialog/code.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_libraries.hpp"

namespace quillora::testing {

// Whether Escape and the close box close the dialog in that target: the LCL
// also lets a dialog whose only button is OK close so.
bool closableIn(const TaskDialogDesign& design, CodeTarget target);

// No {$mode}: the compiler's -M option chooses it. Besides the probe's
// lines, each run writes
//   run case=<n> run=<r> answer=<ModalResult> block=<b> radio=<id> checked=<0|1|-1> missing=<what>
std::string taskDialogPascalProgram(const std::vector<TaskDialogCodeCase>& cases, CodeTarget target);

}  // namespace quillora::testing
