// What Delphi's VCL and Lazarus's LCL make of a design, alike in code and
// in a form's component: the one caption of the control that unfolds the
// details, and the LCL's own ways with captions and with Escape.
#pragma once

#include <string>
#include <string_view>

#include "taskdialog/design.hpp"

namespace quillora {

// ExpandButtonCaption is one caption for both states: the one that shows
// the details, else the other, which Windows then uses in both.
const std::string& expandButtonCaption(const ExpandedInformation& expanded);
// The caption that has no place there, empty when both fit.
std::string_view expandCaptionLeftOut(const ExpandedInformation& expanded);

// The LCL hands Windows its buttons' captions joined by line breaks and cut
// again at every control character, and turns the two characters \n into
// a line break; a caption it would lose, or cut in two, is mended: control
// characters become spaces, a blank caption a no-break space, and a command
// link's note follows \n.
struct LazarusCaption {
    std::string text;
    bool hadControlCharacters = false;
    bool wasBlank = false;
    bool holdsBackslashN = false;
};

LazarusCaption lazarusCaption(std::string_view text, std::string_view note);

// The LCL lets Escape close a dialog whose only button is OK.
bool lclAllowsCancellation(const TaskDialogDesign& design);

}  // namespace quillora
