// What the task dialog window says it read: « Lu : code Delphi ; laissé de
// côté : barre de progression, minuteur », the source in a word and each
// thing left aside in its fixed word, in the interface's language. Where
// the list is too long for its panel, its last words give way to a count:
// « …, minuteur et 3 autres », then « Lu : code Delphi ; 5 éléments
// laissés de côté ».
#pragma once

#include <vector>

#include "language/language.hpp"
#include "language/parted_text.hpp"
#include "reading/taskdialog_reading.hpp"

namespace quillora {

// The forms of the text, the fullest first, for fitForms.
std::vector<PartedText> taskDialogReadStatus(const TaskDialogRead& read, Language language);

}  // namespace quillora
