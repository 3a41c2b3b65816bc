// Editing the two lists of a design, custom buttons and radio buttons, as
// the designer window does: add, remove, move up or down. The default
// button and the default radio button follow their element when it moves;
// when it goes, the default falls back to none chosen (Windows' rule for
// buttons, no radio button selected), silently.
#pragma once

#include <cstddef>
#include <string>

#include "taskdialog/design.hpp"

namespace quillora {

enum class MoveDirection { Up, Down };

// Each returns the index the element has afterwards: added at the end; moved
// by one place, or left where it is at the end of the list it would leave.
std::size_t addCustomButton(TaskDialogDesign& design, CustomButton button);
std::size_t moveCustomButton(TaskDialogDesign& design, std::size_t index, MoveDirection direction);
void removeCustomButton(TaskDialogDesign& design, std::size_t index);

std::size_t addRadioButton(TaskDialogDesign& design, std::string text);
std::size_t moveRadioButton(TaskDialogDesign& design, std::size_t index, MoveDirection direction);
void removeRadioButton(TaskDialogDesign& design, std::size_t index);

}  // namespace quillora
