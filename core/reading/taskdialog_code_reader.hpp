// Reads a TTaskDialog that Pascal code sets up, for Delphi's VCL or
// Lazarus's LCL, back into the task dialog window's design:
//
// - the dialog: a variable or field declared TTaskDialog, one created by
//   TTaskDialog.Create, or a form's component (TaskDialog1.…) once a member
//   only a TTaskDialog has is set (CommonButtons, MainIcon, Buttons…);
//   reached through its name, Self., a cast or a with (nested too);
// - its members assigned in any order, over several lines, with comments
//   anywhere, Flags and CommonButtons as sets (Flags := Flags + […],
//   Include, Exclude), icons by name or number; its buttons and radio
//   buttons through Buttons.Add (a variable, a with, a cast, Items[i],
//   the LCL's FindButton), with their Caption, CommandLinkHint (or the
//   LCL's note after \n), ModalResult and Default;
// - texts by every rule of Delphi's string expressions; a text computed at
//   run time (a variable, Format, a resourcestring, a function) is left
//   aside, and so is what the design has no place for (progress bar,
//   timer, custom icons, ElevationRequired, a disabled button, handlers
//   other than the link handler);
// - code in a branch (if, case, a loop, {$IFDEF}) read as written, the
//   first branch only, and said; what follows Execute is not the dialog
//   shown.
//
// The first dialog of the text is read: the one declared, created or told
// first that has a member set. The class's defaults hold for what the code
// does not set (taskdialog_builder.hpp). What it cannot take whole is
// refused with a sentence saying why and where.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "language/language.hpp"
#include "reading/taskdialog_reading.hpp"

namespace quillora {

// A reading and where in the text its dialog starts.
struct PlacedTaskDialogReading {
    std::size_t start;
    TaskDialogReading reading;
};

// None when the text holds no task dialog in code.
std::optional<PlacedTaskDialogReading> readTaskDialogCode(std::string_view text, Language language);

}  // namespace quillora
