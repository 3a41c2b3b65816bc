// The dialog the designer window's preview shows, set up as the C / C++
// code sets it up, and what its status bar says of the answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "language/language.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

struct PreviewButton {
    int id;
    std::string text;  // UTF-8; a command link's note on the lines after its text
};

// The numbers TaskDialogIndirect takes, from the same tables as the code;
// the design's texts go to it as they are.
struct TaskDialogPreview {
    std::uint32_t flags = 0;          // TDF_…
    std::uint32_t commonButtons = 0;  // TDCBF_…
    int mainIcon = 0;                 // TD_…_ICON, 0 for none
    int footerIcon = 0;
    std::vector<PreviewButton> buttons;
    std::vector<PreviewButton> radioButtons;
    int defaultButton = 0;
    int defaultRadioButton = 0;  // 0 for none
};

TaskDialogPreview previewOf(const TaskDialogDesign& design);

// What the dialog answered, as the status bar says it: « Réponse : 100
// (Enregistrer) ; radio : 200 ; case cochée », the radio button and the
// check box only where the design has them.
std::string answerDescription(const TaskDialogDesign& design, int button, int radioButton, bool verified,
                              Language language);

}  // namespace quillora
