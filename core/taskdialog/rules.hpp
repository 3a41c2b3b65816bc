// The rules a task dialog's design is held to. Some refuse it: no code is
// written for it until it is mended. Others only say what Windows will do
// with it. Each finding has its message in the interface's language.
#pragma once

#include <string>
#include <vector>

#include "language/language.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

enum class TaskDialogRule {
    // Refused.
    DefaultButtonNotShown,
    DefaultRadioButtonMissing,
    SharedId,
    NullCharacter,
    // Said but allowed.
    NoButton,
    CommandLinksWithoutCustomButtons,
    MarkupWithoutHyperlinks,
    NotesWithoutCommandLinks,
};

struct RuleFinding {
    TaskDialogRule rule;
    bool refused;
    std::string message;  // UTF-8, one sentence

    bool operator==(const RuleFinding&) const = default;
};

// What the design breaks: the refusals first, then what is only said, each
// in the order of TaskDialogRule; a rule broken in several places once per
// place.
std::vector<RuleFinding> checkRules(const TaskDialogDesign& design, Language language);

bool refusesCode(const std::vector<RuleFinding>& findings);

}  // namespace quillora
