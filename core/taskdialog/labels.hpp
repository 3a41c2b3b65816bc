// How the designer window, its status bar and the code's comments name the
// user's texts and the dialog's buttons.
#pragma once

#include <string>
#include <string_view>

#include "language/language.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

// A text of the user's as a label shows it: access keys resolved, control
// characters as spaces, cut after 60 characters so that no comment line
// outgrows Delphi's limit.
std::string shownLabel(std::string_view text);
// The same between the language's quotes.
std::string quotedLabel(std::string_view text, Language language);

// A custom button by its quoted label, a common one by its caption.
std::string buttonLabel(const TaskDialogDesign& design, const DialogButton& button, Language language);

}  // namespace quillora
