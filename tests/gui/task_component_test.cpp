// A task dialog as a form's component, from the task dialog window: "Aperçu
// du code" shows the component with a read-only line under it that says, in
// the interface's language, what the component cannot hold; the clipboard
// gets the component alone; code of any other target hides the line.
#include <gtest/gtest.h>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "task_window.hpp"
#include "taskdialog_designs.hpp"
#include "code/lines.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog/component.hpp"

namespace quillora::gui {
namespace {

// The code window's line: its single-line edit, which the user reads and
// copies from but cannot type into.
HWND remarkLine(const Program& program) {
    for (HWND edit : childrenOfClass(program.codeWindow(), L"Edit")) {
        if (!(windowStyle(edit) & ES_MULTILINE)) return edit;
    }
    return nullptr;
}

TEST(TaskComponent, TheCodeWindowSaysWhatTheComponentCannotHoldInTheInterfacesLanguage) {
    TaskDialogDesign design = testing::exampleUpdateDialog();
    design.radioButtons = {"Maintenant", "Plus tard"};
    design.defaultRadioButton = 1;

    Program program;
    const TaskWindow window = openTaskWindow(program);
    window.enter(design);
    for (const auto& [target, language] : {std::pair{CodeTarget::DelphiDfm, Language::French},
                                           std::pair{CodeTarget::LazarusLfm, Language::English}}) {
        SCOPED_TRACE(std::string(info(target).storedWord));
        if (program.language() != language) {
            program.chooseMenuItem(commands::firstLanguage + static_cast<int>(language));
            program.expectLanguage(language);
        }
        window.chooseTarget(target);
        putOnClipboard(L"avant");
        program.clickLater(window.button(TextId::TaskPreviewCodeButton));
        ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
        const TaskDialogComponent component = buildTaskDialogComponent(design, target);
        ASSERT_FALSE(component.limits.empty());
        EXPECT_EQ(clipboardUnicodeText(), widen(joinLines(component.lines))) << "exactly the component";
        EXPECT_EQ(program.text(program.codeText()), widen(joinLines(component.lines)));
        const HWND line = remarkLine(program);
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(IsWindowVisible(line));
        EXPECT_TRUE(windowStyle(line) & ES_READONLY);
        EXPECT_EQ(program.text(line), widen(componentLimitsLine(design, target, component.limits, language)));
        ASSERT_TRUE(closeCodeWindow(program));
    }

    // Code keeps the window as it was: no line.
    window.chooseTarget(CodeTarget::Delphi);
    program.clickLater(window.button(TextId::TaskPreviewCodeButton));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    EXPECT_EQ(program.text(program.codeText()), widen(joinLines(buildTaskDialogCode(design, {CodeTarget::Delphi, {}, {}, Language::English}))));
    EXPECT_FALSE(IsWindowVisible(remarkLine(program)));
    ASSERT_TRUE(closeCodeWindow(program));
}

}  // namespace
}  // namespace quillora::gui
