// Reads the text of a TTaskDialog component, as the Delphi and Lazarus
// IDEs copy it from a form (object TaskDialog1: TTaskDialog … end), back
// into the task dialog window's design: its properties in any order, the
// Buttons and RadioButtons collections, sets, strings by the form files'
// rules (form_string_reader.hpp), icons as numbers (Delphi) or names
// (Lazarus). What a component leaves out keeps the class's default
// (taskdialog_builder.hpp); Left and Top are passed over; event handlers
// are left aside, the link handler aside, which the hyperlink option (its
// flag) stands for. The first TTaskDialog object of the text is read, in a
// whole form file too; its IDE is told by its signs (library_signs.hpp).
#pragma once

#include <optional>
#include <string_view>

#include "language/language.hpp"
#include "reading/taskdialog_code_reader.hpp"

namespace quillora {

// None when the text holds no TTaskDialog object.
std::optional<PlacedTaskDialogReading> readTaskDialogComponent(std::string_view text, Language language);

}  // namespace quillora
