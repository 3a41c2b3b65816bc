// The task dialog window in English: opened in English, every caption, item
// and rule message from the table of texts; switched to French and back
// while it is open, it changes at once and keeps the design.
#include <gtest/gtest.h>

#include <set>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "task_window.hpp"
#include "task_window_checks.hpp"
#include "taskdialog/rules.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora::gui {
namespace {

// The fields' labels, in the window's order; "Boutons radio" names both a
// group and its list.
constexpr TextId labelledFields[] = {
    TextId::TaskDialogFieldWindowTitle,     TextId::TaskDialogFieldMainInstruction,  TextId::TaskDialogFieldContent,
    TextId::TaskFieldMainIcon,              TextId::TaskFieldCustomButtons,          TextId::TaskFieldText,
    TextId::TaskFieldNote,                  TextId::TaskFieldDefaultButton,          TextId::TaskGroupRadioButtons,
    TextId::TaskFieldText,                  TextId::TaskFieldDefaultRadioButton,     TextId::TaskDialogFieldVerification,
    TextId::TaskDialogFieldExpandedText,    TextId::TaskDialogFieldCollapsedCaption, TextId::TaskDialogFieldExpandedCaption,
    TextId::TaskDialogFieldFooter,          TextId::TaskFieldFooterIcon,
};

// The group boxes, check boxes and buttons the vocabulary's tables leave out.
constexpr TextId otherCaptions[] = {
    TextId::TaskGroupTexts,       TextId::TaskGroupButtons,      TextId::TaskGroupRadioButtons, TextId::TaskGroupMore,
    TextId::TaskGroupOptions,     TextId::TaskGroupCode,         TextId::TaskAdd,               TextId::TaskRemove,
    TextId::TaskMoveUp,           TextId::TaskMoveDown,          TextId::TaskRadioAdd,          TextId::TaskRadioRemove,
    TextId::TaskRadioMoveUp,      TextId::TaskRadioMoveDown,     TextId::TaskCommandLinks,      TextId::TaskWithoutArrow,
    TextId::TaskCheckedAtStart,   TextId::TaskShownAtStart,      TextId::TaskInFooter,          TextId::TaskTakeOverButton,
    TextId::TaskPreviewBoxButton, TextId::TaskPreviewCodeButton, TextId::TaskCopyCodeButton,    TextId::TaskReadButton,
    TextId::TaskCloseButton,
};

std::multiset<std::wstring> expectedCaptions(Language language) {
    std::multiset<std::wstring> captions;
    for (TextId name : labelledFields) captions.insert(widen(formatText(TextId::FieldLabel, language, {textOf(name, language)})));
    for (TextId caption : otherCaptions) captions.insert(widen(textOf(caption, language)));
    for (const CommonButtonInfo& common : commonButtons) captions.insert(widen(textOf(common.caption, language)));
    for (const TaskDialogOptionInfo& option : taskDialogOptions) captions.insert(widen(textOf(option.caption, language)));
    for (const CodeTargetInfo& target : codeTargets) captions.insert(widen(textOf(target.caption, language)));
    return captions;
}

// Everything the window writes, the user's design aside, is in the
// program's language; and it shows `design`.
void expectSpeaks(const TaskWindow& window, const TaskDialogDesign& design) {
    const Language language = window.program().language();
    EXPECT_EQ(windowText(window.handle()), widen(textOf(TextId::TaskWindowCaption, language)));
    std::multiset<std::wstring> captions;
    for (const wchar_t* windowClass : {L"Static", L"Button"}) {
        for (HWND child : childrenOfClass(window.handle(), windowClass)) captions.insert(windowText(child));
    }
    EXPECT_EQ(captions, expectedCaptions(language));
    std::vector<std::wstring> icons;
    for (const TaskDialogIconInfo& icon : taskDialogIcons) icons.push_back(widen(textOf(icon.caption, language)));
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldMainIcon)), icons);
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldFooterIcon)), icons);
    const std::vector<RuleFinding> findings = checkRules(design, language);
    EXPECT_EQ(window.statusText(0), findings.empty() ? L"" : widen(findings.front().message));
    expectShows(window, design);
}

void chooseLanguage(Program& program, Language language) {
    program.chooseMenuItem(commands::firstLanguage + static_cast<int>(language));
    program.expectLanguage(language);
}

TEST(TaskWindowLanguage, OpensInEnglishAndFollowsEachSwitchAtOnceKeepingTheDesign) {
    Program program;
    chooseLanguage(program, Language::English);
    const TaskWindow window = openTaskWindow(program);
    {
        SCOPED_TRACE("opened in English");
        expectSpeaks(window, {});
        EXPECT_EQ(window.statusText(0), L"The dialog has no button: Windows adds OK.");
    }

    // Notes without command links: a rule said in the status bar; a common
    // and a custom button named in the default's list.
    TaskDialogDesign design;
    design.windowTitle = "Sauvegarde";
    design.content = "Ligne 1\r\nLigne 2";
    design.mainIcon = TaskDialogIcon::Warning;
    design.commonButtons[static_cast<std::size_t>(CommonButton::Cancel)] = true;
    design.customButtons = {{"&Enregistrer", "Maintenant"}};
    design.radioButtons = {"PNG", "JPEG"};
    design.defaultRadioButton = 1;
    design.footerIcon = TaskDialogIcon::Information;
    design.footerText = "Pied";
    window.enter(design);
    TaskDialogCodeForm form;
    for (Language language : {Language::English, Language::French, Language::English}) {
        SCOPED_TRACE(std::string(info(language).storedWord));
        if (program.language() != language) chooseLanguage(program, language);
        expectSpeaks(window, design);
        form.language = language;
        expectCopies(window, design, form);
    }
}

}  // namespace
}  // namespace quillora::gui
