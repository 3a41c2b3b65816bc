// What the task dialog window says it read: « Lu : code Delphi ; laissé de
// côté : barre de progression, minuteur », the source in a word and each
// thing left aside in its fixed word, in the interface's language.
#pragma once

#include <string>

#include "language/language.hpp"
#include "reading/taskdialog_reading.hpp"

namespace quillora {

std::string taskDialogReadStatus(const TaskDialogRead& read, Language language);

}  // namespace quillora
