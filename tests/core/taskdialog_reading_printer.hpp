// How the task dialog readers' tests show a reading when it is not the one
// expected: every field of the design, what was left aside, or the refusal
// (refusals compare as read_design_printer.hpp says).
#pragma once

#include <ostream>

#include "read_design_printer.hpp"
#include "reading/taskdialog_reading.hpp"

namespace quillora {

inline void PrintTo(const TaskDialogDesign& design, std::ostream* out) {
    const auto text = [out](const char* name, const std::string& value) {
        if (!value.empty()) *out << ", " << name << " \"" << value << "\"";
    };
    *out << "design {icon " << static_cast<int>(design.mainIcon);
    text("title", design.windowTitle);
    text("instruction", design.mainInstruction);
    text("content", design.content);
    *out << ", common";
    for (bool common : design.commonButtons) *out << (common ? " 1" : " 0");
    for (const CustomButton& button : design.customButtons) *out << ", button \"" << button.text << "\" \"" << button.note << "\"";
    *out << ", links " << design.commandLinks << design.commandLinksWithoutArrow << ", default " << design.defaultButton.index();
    if (const auto* custom = std::get_if<CustomButtonRef>(&design.defaultButton)) *out << ":" << custom->index;
    if (const auto* common = std::get_if<CommonButton>(&design.defaultButton)) *out << ":" << static_cast<int>(*common);
    for (const std::string& radio : design.radioButtons) *out << ", radio \"" << radio << "\"";
    *out << ", default radio " << (design.defaultRadioButton ? static_cast<int>(*design.defaultRadioButton) : -1);
    text("check box", design.verificationText);
    *out << (design.verificationChecked ? " (checked)" : "");
    text("expanded", design.expanded.text);
    text("to show", design.expanded.collapsedCaption);
    text("to hide", design.expanded.expandedCaption);
    *out << ", expanded flags " << design.expanded.shownAtStart << design.expanded.inFooter;
    text("footer", design.footerText);
    *out << ", footer icon " << static_cast<int>(design.footerIcon) << ", options";
    for (bool option : design.options) *out << (option ? " 1" : " 0");
    *out << "}";
}

inline void PrintTo(const TaskDialogRead& read, std::ostream* out) {
    PrintTo(read.design, out);
    *out << " for target " << static_cast<int>(read.target) << (read.component ? " (component)" : "") << ", left aside:";
    for (LeftAside what : read.leftAside) *out << " " << static_cast<int>(what);
}

inline void PrintTo(const TaskDialogReading& reading, std::ostream* out) {
    if (const auto* read = std::get_if<TaskDialogRead>(&reading)) return PrintTo(*read, out);
    *out << "refusal \"" << std::get<ReadRefusal>(reading).message << "\"";
}

}  // namespace quillora
