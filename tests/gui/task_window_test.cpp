// The task dialog designer as a person uses it: opened from the menu, by
// Alt+F, Enter and by Ctrl+T, its first state and Tab order, Escape, closing
// and coming back, both lists edited by the keyboard and the mouse with the
// default following, and the other windows waiting while a box is up.
#include <gtest/gtest.h>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"
#include "remote.hpp"
#include "task_window.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora::gui {
namespace {

TEST(TaskWindow, OpensFromTheMenuByAltFEnterAndByCtrlTFromEitherWindow) {
    Program program;
    EXPECT_EQ(TaskWindow::find(program), nullptr) << "not created at start-up";

    // Alt+F, Enter: the first item of Fichier.
    ASSERT_TRUE(useMenuByKeyboard(program, 'F', {VK_RETURN}));
    const TaskWindow window(program);
    EXPECT_EQ(windowText(window.handle()), L"Quillora - Bo\u00eete de dialogue de t\u00e2che");
    EXPECT_EQ(GetWindow(window.handle(), GW_OWNER), program.designer());
    EXPECT_TRUE(isEnabled(program.designer())) << "not modal";
    EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == window.handle(); }));

    // Back to the designer, then Ctrl+T from it brings the same window forward.
    SetForegroundWindow(program.designer());
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == program.designer(); }));
    program.pressKeys({VK_CONTROL, 'T'});
    EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == window.handle(); }));
    EXPECT_EQ(TaskWindow::find(program), window.handle()) << "created once";

    // Closing hides it; Ctrl+T from it, once shown again by the menu, keeps it forward.
    window.click(window.closeButton());
    EXPECT_FALSE(IsWindowVisible(window.handle()));
    program.chooseMenuItem(commands::taskDialog);
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(window.handle()) != FALSE; }));
    program.pressKeys({VK_CONTROL, 'T'});
    EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == window.handle(); }));
    EXPECT_TRUE(answers(window.handle()));
}

TEST(TaskWindow, FirstStateTabOrderAndEscape) {
    Program program;
    const TaskWindow window = openTaskWindow(program);
    EXPECT_EQ(window.statusText(0), L"La bo\u00eete n'a aucun bouton : Windows y ajoute OK.");
    EXPECT_EQ(window.statusText(1), L"");
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldMainIcon)),
              (std::vector<std::wstring>{L"Aucune", L"Information", L"Avertissement", L"Erreur", L"Bouclier"}));
    EXPECT_EQ(window.selected(window.field(TextId::TaskFieldMainIcon)), 0u);
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldDefaultButton)), std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(window.selected(window.field(TextId::TaskFieldDefaultButton)), 0u);
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldDefaultRadioButton)), std::vector<std::wstring>{L"Aucun"});
    EXPECT_TRUE(isChecked(window.control(L"Button", TextId::CodeTargetDelphi)));
    EXPECT_FALSE(isEnabled(window.field(TextId::TaskFieldText))) << "no button selected to name";

    // Tab visits every control that takes the focus, in the table's order;
    // the fields of a button or radio button wait for one to be selected.
    const std::vector<HWND> order = {
        window.field(TextId::TaskDialogFieldWindowTitle),
        window.field(TextId::TaskDialogFieldMainInstruction),
        window.field(TextId::TaskDialogFieldContent),
        window.field(TextId::TaskFieldMainIcon),
        window.button(TextId::CommonButtonOk),
        window.button(TextId::CommonButtonYes),
        window.button(TextId::CommonButtonNo),
        window.button(TextId::CommonButtonCancel),
        window.button(TextId::CommonButtonRetry),
        window.button(TextId::CommonButtonClose),
        window.field(TextId::TaskFieldCustomButtons),
        window.button(TextId::TaskAdd, 0),
        window.button(TextId::TaskRemove, 0),
        window.button(TextId::TaskMoveUp, 0),
        window.button(TextId::TaskMoveDown, 0),
        window.button(TextId::TaskCommandLinks),
        window.button(TextId::TaskWithoutArrow),
        window.field(TextId::TaskFieldDefaultButton),
        window.field(TextId::TaskGroupRadioButtons),
        window.button(TextId::TaskAdd, 1),
        window.button(TextId::TaskRemove, 1),
        window.button(TextId::TaskMoveUp, 1),
        window.button(TextId::TaskMoveDown, 1),
        window.field(TextId::TaskFieldDefaultRadioButton),
        window.field(TextId::TaskDialogFieldVerification),
        window.button(TextId::TaskCheckedAtStart),
        window.field(TextId::TaskDialogFieldExpandedText),
        window.field(TextId::TaskDialogFieldCollapsedCaption),
        window.field(TextId::TaskDialogFieldExpandedCaption),
        window.button(TextId::TaskShownAtStart),
        window.button(TextId::TaskInFooter),
        window.field(TextId::TaskDialogFieldFooter),
        window.field(TextId::TaskFieldFooterIcon),
        window.button(TextId::TaskDialogOptionHyperlinks),
        window.button(TextId::TaskDialogOptionCancellation),
        window.button(TextId::TaskDialogOptionMinimizable),
        window.button(TextId::TaskDialogOptionRightToLeft),
        window.button(TextId::TaskDialogOptionSizeToContent),
        window.button(TextId::TaskDialogOptionCentredOnOwner),
        window.control(L"Button", TextId::CodeTargetDelphi),
        window.button(TextId::TaskTakeOverButton),
        window.button(TextId::BoxPreviewButton),
        window.button(TextId::CodePreviewButton),
        window.button(TextId::CopyCodeButton),
        window.closeButton(),
        window.field(TextId::TaskDialogFieldWindowTitle),
    };
    ASSERT_EQ(program.focus(), order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(order[i], nullptr);
        program.pressKey(VK_TAB);
        ASSERT_TRUE(waitFor([&] { return program.focus() == order[i]; })) << narrow(windowText(program.focus()));
    }

    // Escape does nothing: the window stays with what was typed.
    window.setText(TextId::TaskDialogFieldWindowTitle, "Titre");
    program.pressKey(VK_ESCAPE);
    ASSERT_TRUE(answers(window.handle()));
    EXPECT_TRUE(IsWindowVisible(window.handle()));
    EXPECT_EQ(program.text(window.field(TextId::TaskDialogFieldWindowTitle)), L"Titre");
}

}  // namespace
}  // namespace quillora::gui
