// What the task dialog readers' tests share (Pascal and C / C++): a
// TTaskDialog as the class creates it, and how a design or a reading that
// is not the one expected is shown, each element named, so that a failing
// row says which.
#pragma once

#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "reading/taskdialog_reading.hpp"
#include "reading_cases.hpp"

namespace quillora {

inline void set(TaskDialogDesign& design, CommonButton button, bool on = true) {
    design.commonButtons[static_cast<std::size_t>(button)] = on;
}
inline void set(TaskDialogDesign& design, TaskDialogOption option, bool on = true) {
    design.options[static_cast<std::size_t>(option)] = on;
}

// A TTaskDialog as the class creates it, which code and components change:
// OK and Cancel, the information icon, closing by Escape.
inline TaskDialogDesign created(const std::function<void(TaskDialogDesign&)>& change = {}) {
    TaskDialogDesign design;
    set(design, CommonButton::Ok);
    set(design, CommonButton::Cancel);
    design.mainIcon = TaskDialogIcon::Information;
    set(design, TaskDialogOption::Cancellation);
    if (change) change(design);
    return design;
}

inline std::string describe(const TaskDialogDesign& design) {
    std::ostringstream out;
    const auto text = [&out](const char* name, const std::string& value) {
        if (!value.empty()) out << "\n  " << name << " \"" << value << "\"";
    };
    text("title", design.windowTitle);
    text("instruction", design.mainInstruction);
    text("content", design.content);
    out << "\n  icon " << static_cast<int>(design.mainIcon) << ", common buttons";
    for (bool button : design.commonButtons) out << ' ' << button;
    for (const CustomButton& button : design.customButtons) out << "\n  button \"" << button.text << "\" note \"" << button.note << "\"";
    out << "\n  command links " << design.commandLinks << design.commandLinksWithoutArrow << ", default ";
    if (const auto* common = std::get_if<CommonButton>(&design.defaultButton)) out << "common " << static_cast<int>(*common);
    if (const auto* custom = std::get_if<CustomButtonRef>(&design.defaultButton)) out << "custom " << custom->index;
    if (std::holds_alternative<std::monostate>(design.defaultButton)) out << "none";
    for (const std::string& radio : design.radioButtons) out << "\n  radio \"" << radio << "\"";
    out << "\n  default radio " << (design.defaultRadioButton ? std::to_string(*design.defaultRadioButton) : "none");
    text("check box", design.verificationText);
    out << ", checked " << design.verificationChecked;
    text("details", design.expanded.text);
    text("to show", design.expanded.collapsedCaption);
    text("to hide", design.expanded.expandedCaption);
    out << ", shown " << design.expanded.shownAtStart << ", in footer " << design.expanded.inFooter;
    text("footer", design.footerText);
    out << "\n  footer icon " << static_cast<int>(design.footerIcon) << ", options";
    for (bool option : design.options) out << ' ' << option;
    return out.str();
}

inline void PrintTo(const TaskDialogDesign& design, std::ostream* out) { *out << describe(design); }

inline void PrintTo(const TaskDialogRead& read, std::ostream* out) {
    *out << "target " << info(read.target).storedWord << ", left aside";
    for (LeftAside what : read.leftAside) *out << ' ' << static_cast<int>(what);
    *out << describe(read.design);
}

inline void PrintTo(const TaskDialogReading& reading, std::ostream* out) {
    std::visit([out](const auto& alternative) { PrintTo(alternative, out); }, reading);
}

}  // namespace quillora
