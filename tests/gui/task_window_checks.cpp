#include "task_window_checks.hpp"

#include <gtest/gtest.h>

#include "code/lines.hpp"
#include "taskdialog/labels.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora::gui {

void expectShows(const TaskWindow& window, const TaskDialogDesign& design) {
    const Program& program = window.program();
    const Language language = program.language();
    const auto fieldText = [&](TextId name) { return narrow(program.text(window.field(name))); };
    EXPECT_EQ(fieldText(TextId::TaskDialogFieldWindowTitle), design.windowTitle);
    EXPECT_EQ(fieldText(TextId::TaskDialogFieldMainInstruction), design.mainInstruction);
    EXPECT_EQ(fieldText(TextId::TaskDialogFieldContent), design.content);
    EXPECT_EQ(window.selected(window.field(TextId::TaskFieldMainIcon)), static_cast<std::size_t>(design.mainIcon));
    for (const CommonButtonInfo& common : commonButtons) {
        EXPECT_EQ(isChecked(window.button(common.caption)), design.has(common.value)) << textOf(common.caption, language);
    }

    std::vector<std::wstring> customTexts;
    for (const CustomButton& custom : design.customButtons) customTexts.push_back(widen(custom.text));
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldCustomButtons)), customTexts);
    EXPECT_EQ(isChecked(window.button(TextId::TaskCommandLinks)), design.commandLinks);
    EXPECT_EQ(isChecked(window.button(TextId::TaskWithoutArrow)), design.commandLinksWithoutArrow);

    // The default button among the dialog's buttons, named as the code names them.
    std::vector<std::wstring> buttonLabels;
    std::optional<std::size_t> defaultPlace;
    const std::vector<DialogButton> buttons = dialogButtons(design);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttonLabels.push_back(widen(buttonLabel(design, buttons[i], language)));
        if (buttons[i] == effectiveDefaultButton(design)) defaultPlace = i;
    }
    if (!defaultButtonIsShown(design)) defaultPlace.reset();  // the first panel says so
    const HWND defaultButton = window.field(TextId::TaskFieldDefaultButton);
    EXPECT_EQ(window.items(defaultButton), buttonLabels);
    EXPECT_EQ(window.selected(defaultButton), defaultPlace);

    std::vector<std::wstring> radios;
    for (const std::string& radio : design.radioButtons) radios.push_back(widen(radio));
    EXPECT_EQ(window.items(window.field(TextId::TaskGroupRadioButtons)), radios);
    radios.insert(radios.begin(), widen(textOf(TextId::TaskNoDefaultRadioButton, language)));
    const HWND defaultRadio = window.field(TextId::TaskFieldDefaultRadioButton);
    EXPECT_EQ(window.items(defaultRadio), radios);
    EXPECT_EQ(window.selected(defaultRadio), design.defaultRadioButton ? *design.defaultRadioButton + 1 : 0);

    EXPECT_EQ(fieldText(TextId::TaskDialogFieldVerification), design.verificationText);
    EXPECT_EQ(isChecked(window.button(TextId::TaskCheckedAtStart)), design.verificationChecked);
    EXPECT_EQ(fieldText(TextId::TaskDialogFieldExpandedText), design.expanded.text);
    EXPECT_EQ(fieldText(TextId::TaskDialogFieldCollapsedCaption), design.expanded.collapsedCaption);
    EXPECT_EQ(fieldText(TextId::TaskDialogFieldExpandedCaption), design.expanded.expandedCaption);
    EXPECT_EQ(isChecked(window.button(TextId::TaskShownAtStart)), design.expanded.shownAtStart);
    EXPECT_EQ(isChecked(window.button(TextId::TaskInFooter)), design.expanded.inFooter);
    EXPECT_EQ(fieldText(TextId::TaskDialogFieldFooter), design.footerText);
    EXPECT_EQ(window.selected(window.field(TextId::TaskFieldFooterIcon)), static_cast<std::size_t>(design.footerIcon));
    for (const TaskDialogOptionInfo& option : taskDialogOptions) {
        EXPECT_EQ(isChecked(window.button(option.caption)), design.has(option.value)) << textOf(option.caption, language);
    }
}

void expectCopies(const TaskWindow& window, const TaskDialogDesign& design, const TaskDialogCodeForm& form) {
    ASSERT_TRUE(window.copyCode());
    EXPECT_EQ(clipboardUnicodeText(), widen(joinLines(buildTaskDialogCode(design, form))));
}

}  // namespace quillora::gui
