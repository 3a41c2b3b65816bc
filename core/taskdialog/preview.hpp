// The dialog the designer window's preview shows, set up as the C / C++
// code sets it up, and what its status bar says of the answer.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "language/language.hpp"
#include "language/parted_text.hpp"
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

// What the dialog answered: the button's id, the radio button's (0 for
// none), the check box's state, and the address of the last link clicked
// while it was up, if any.
struct PreviewAnswer {
    int button = 0;
    int radioButton = 0;
    bool verified = false;
    std::optional<std::string> link;
};

// The answer as the status bar says it: « Réponse : 100 (Enregistrer) ;
// radio : 200 ; case cochée ; lien : https://exemple.fr », the radio button
// and the check box only where the design has them, the link only when one
// was clicked. A custom button's caption and the link are typed parts.
PartedText answerDescription(const TaskDialogDesign& design, const PreviewAnswer& answer, Language language);

}  // namespace quillora
