// The task dialog window's layout: where each control stands, its kind,
// caption, tab order and handlers, as one table; and the names of the
// controls that stand for the entries of the design's own tables.
#pragma once

#include <iterator>
#include <string_view>

#include "form.hpp"
#include "taskdialog/code_target.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

// The check boxes of the common buttons and of the options, in the order of
// their tables: the common buttons in the order the dialog shows them.
inline constexpr std::string_view commonButtonBoxes[] = {"CkOk", "CkOui", "CkNon", "CkReessayer", "CkAnnuler", "CkFermer"};
inline constexpr std::string_view optionBoxes[] = {"CkLiensHypertexte", "CkEchap", "CkReductible",
                                                   "CkDroiteAGauche", "CkTaille", "CkCentree"};
inline constexpr std::string_view codeRadios[] = {"RBdelphi", "RBlazarus", "RBc", "RBdelphiDfm", "RBlazarusLfm"};
static_assert(std::size(commonButtonBoxes) == commonButtonCount && std::size(optionBoxes) == taskDialogOptionCount &&
              std::size(codeRadios) == codeTargets.size());

const ui::FormLayout& taskWindowLayout();

}  // namespace quillora
