// A TASKDIALOGCONFIG's members, as the code last set them, turned into the
// task dialog window's design: flags into options, common buttons, command
// links and the rest; ids matched to buttons; the default button and radio
// button as Windows takes them. What the design has no place for is left
// aside: flags without an equivalent (a progress bar, a timer, …), a width,
// a callback that does more than open links.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "reading/c_evaluator.hpp"
#include "reading/c_taskdialog_members.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

// One assignment to a member: =, or |=, &=, ^=, +=, -= after it.
struct CMemberAssignment {
    std::string_view op;
    CTokenRange value;
};

// By the member's place: the assignments since the last plain =.
using CMemberAssignments = std::array<std::vector<CMemberAssignment>, configPlaces>;

// The member that holds `field`.
const ConfigMember& memberOf(ConfigField field);

// The design the members give; the arrays of buttons are read with their
// assignments up to code token `end`, where the dialog is shown.
TaskDialogDesign designOf(CEvaluator& evaluator, const CMemberAssignments& members, std::size_t end);

}  // namespace quillora
