// Reads the first task dialog of a C / C++ text (the clipboard's) back into
// the task dialog window's design:
//
// - a TASKDIALOGCONFIG (c_taskdialog_finder.hpp says which and where) as the
//   code fills it before it is shown: its initializer (= {0}, = {},
//   { sizeof(…) }, designators, or every member in the structure's order),
//   then the assignments in the order they run (after ZeroMemory,
//   SecureZeroMemory or memset, which empty it again), through the variable,
//   a pointer (p->) or a reference, up to the call that takes it
//   (TaskDialogIndirect, a pointer from GetProcAddress, a wrapper of the
//   project's own); what lies between (other statements, long lambdas,
//   functions) is passed over;
// - or the short TaskDialog(owner, instance, title, instruction, content,
//   common buttons, icon, &answer).
//
// Values are read by c_evaluator.hpp (integers), c_taskdialog_values.hpp
// (texts, icons, ids, the callback) and c_button_arrays.hpp. Conditional
// code runs its first branch (an if's, an #if's, a ?:'s) and is said. What
// the design has no place for is left aside, each thing once: a progress
// bar, a timer, a custom icon, the elevation shield, a disabled button, an
// event handler, a text known only at run time, a flag or a width without
// an equivalent. What cannot be read at all (no dialog, a value that only
// the run time knows where the design needs it, a text cut short) is
// refused with a sentence saying why and where, in `language`; what is read
// never depends on it.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "language/language.hpp"
#include "reading/taskdialog_reading.hpp"

namespace quillora {

TaskDialogReading readCTaskDialog(std::string_view text, Language language);

// Where the first C / C++ task dialog of the text starts (its declaration,
// its first statement, or the TaskDialog call); none when the text has none.
std::optional<std::size_t> findCTaskDialog(std::string_view text);

}  // namespace quillora
