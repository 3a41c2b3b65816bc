// What each of the program's "read from the Clipboard" takes of the
// clipboard's text: whichever the text holds first of what that place can
// show, each found by its own reader (which tells its language and library).
//
// - The task dialog window: a task dialog, in Pascal code or as a form's
//   component (pascal_taskdialog_reader.hpp) or in C / C++
//   (c_taskdialog_reader.hpp).
// - The MessageBox designer: a MessageBox call (call_reader.hpp), a call of
//   the class libraries' MessageDlg, CreateMessageDialog or QuestionDlg
//   (class_library_call_reader.hpp), or a task dialog, which the task
//   dialog window takes; a style alone when the text holds none of them.
//
// What comes first and cannot be read is refused, even where something
// readable follows: the user sees why the dialog meant was not taken.
#pragma once

#include <string_view>
#include <variant>

#include "language/language.hpp"
#include "reading/call_reader.hpp"
#include "reading/class_library_call_reader.hpp"
#include "reading/taskdialog_reading.hpp"

namespace quillora {

TaskDialogReading readTaskDialog(std::string_view text, Language language);

// A MessageBox call or a style (ReadDesign), a class library's call, a task dialog.
using DesignerReading = std::variant<ReadDesign, ClassLibraryCallRead, TaskDialogRead, ReadRefusal>;

DesignerReading readForDesigner(std::string_view text, Language language);

// What either place says of a clipboard that holds no text.
ReadRefusal clipboardWithoutText(Language language);

}  // namespace quillora
