#include "taskdialog/design.hpp"

#include "taskdialog/vocabulary.hpp"

namespace quillora {

std::vector<DialogButton> dialogButtons(const TaskDialogDesign& design) {
    std::vector<DialogButton> buttons;
    for (std::size_t i = 0; i < design.customButtons.size(); ++i) buttons.emplace_back(CustomButtonRef{i});
    for (const CommonButtonInfo& common : commonButtons) {
        if (design.has(common.value)) buttons.emplace_back(common.value);
    }
    if (buttons.empty()) buttons.emplace_back(CommonButton::Ok);
    return buttons;
}

namespace {

// The chosen default as one of the dialog's buttons, or none.
std::optional<DialogButton> chosenDefault(const TaskDialogDesign& design) {
    if (const auto* common = std::get_if<CommonButton>(&design.defaultButton)) {
        const std::vector<DialogButton> shown = dialogButtons(design);
        for (const DialogButton& button : shown) {
            if (button == DialogButton(*common)) return button;
        }
    } else if (const auto* custom = std::get_if<CustomButtonRef>(&design.defaultButton)) {
        if (custom->index < design.customButtons.size()) return *custom;
    }
    return std::nullopt;
}

}  // namespace

DialogButton effectiveDefaultButton(const TaskDialogDesign& design) {
    if (const std::optional<DialogButton> chosen = chosenDefault(design)) return *chosen;
    return dialogButtons(design).front();
}

bool defaultButtonIsShown(const TaskDialogDesign& design) {
    return std::holds_alternative<std::monostate>(design.defaultButton) || chosenDefault(design).has_value();
}

std::string customButtonCaption(const TaskDialogDesign& design, std::size_t index) {
    const CustomButton& button = design.customButtons[index];
    return design.commandLinks && !button.note.empty() ? button.text + "\n" + button.note : button.text;
}

bool closesWithoutCancelButton(const TaskDialogDesign& design) {
    return design.has(TaskDialogOption::Cancellation) && !design.has(CommonButton::Cancel);
}

std::vector<std::string_view> pascalCommonButtonNames(const TaskDialogDesign& design) {
    std::vector<std::string_view> names;
    for (CommonButton button : pascalCommonButtonOrder) {
        if (design.has(button)) names.push_back(info(button).pascalName);
    }
    return names;
}

std::vector<TaskDialogFlag> flagsOf(const TaskDialogDesign& design) {
    std::array<bool, taskDialogFlags.size()> set{};
    const auto raise = [&](TaskDialogFlag flag) { set[static_cast<std::size_t>(flag)] = true; };
    for (const TaskDialogOptionInfo& option : taskDialogOptions) {
        if (design.has(option.value)) raise(option.flag);
    }
    if (design.commandLinks) {
        raise(design.commandLinksWithoutArrow ? TaskDialogFlag::UseCommandLinksNoIcon : TaskDialogFlag::UseCommandLinks);
    }
    if (!design.expanded.text.empty()) {
        if (design.expanded.shownAtStart) raise(TaskDialogFlag::ExpandedByDefault);
        if (design.expanded.inFooter) raise(TaskDialogFlag::ExpandFooterArea);
    }
    if (!design.verificationText.empty() && design.verificationChecked) raise(TaskDialogFlag::VerificationChecked);
    if (!design.radioButtons.empty() && !design.defaultRadioButton) raise(TaskDialogFlag::NoDefaultRadioButton);
    std::vector<TaskDialogFlag> flags;
    for (const TaskDialogFlagInfo& flag : taskDialogFlags) {
        if (set[static_cast<std::size_t>(flag.value)]) flags.push_back(flag.value);
    }
    return flags;
}

}  // namespace quillora
