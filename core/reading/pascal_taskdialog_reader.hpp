// Reads the first task dialog of a Pascal text, whichever comes first: a
// TTaskDialog set up in code (taskdialog_code_reader.hpp) or the text of a
// TTaskDialog component (taskdialog_component_reader.hpp).
#pragma once

#include <optional>
#include <string_view>

#include "language/language.hpp"
#include "reading/taskdialog_code_reader.hpp"

namespace quillora {

// None when the text holds neither.
std::optional<PlacedTaskDialogReading> readFirstPascalTaskDialog(std::string_view text, Language language);

// The same, a text without a task dialog refused.
TaskDialogReading readPascalTaskDialog(std::string_view text, Language language);

}  // namespace quillora
