// "Reprendre la MessageBox": each button set of the MessageBox designer,
// with each icon and a default button among them, taken over by the task
// dialog window, which then shows and copies the core's task dialog of it.
#include <gtest/gtest.h>

#include "actions.hpp"
#include "driver.hpp"
#include "task_window.hpp"
#include "task_window_checks.hpp"
#include "taskdialog/takeover.hpp"

namespace quillora::gui {
namespace {

TEST(TaskTakeOver, EveryButtonSetAndIconOfTheMessageBoxBecomesTheTaskDialogsDesign) {
    Program program;
    const TaskWindow window = openTaskWindow(program);
    const std::wstring questionDropped = shownText(TextId::TaskDialogTakeOverQuestionIcon);
    // The sets not made of common buttons alone become custom buttons, labelled
    // as Windows labels a message box's.
    const std::vector<std::wstring> abortRetryIgnore{L"&Abandonner", L"&R\u00e9essayer", L"&Ignorer"};
    const std::vector<std::wstring> cancelTryContinue{L"Annuler", L"&R\u00e9essayer", L"&Continuer"};

    for (std::size_t i = 0; i < buttonSets.size(); ++i) {
        // Each icon in turn, the question among them; the default button too.
        DesignerChoices choices;
        choices.buttons = buttonSets[i].value;
        choices.icon = iconKinds[i % iconKinds.size()].value;
        choices.defaultButton = defaultButtons[i % buttonSets[i].buttonCount].value;
        choices.title = "Boîte " + std::to_string(i);
        choices.message = "Première ligne " + std::to_string(i) + "\r\nSeconde ligne";
        SCOPED_TRACE(textOf(buttonSets[i].caption, Language::French));
        for (TextId caption : {info(choices.buttons).caption, info(choices.icon).caption, info(choices.defaultButton).caption}) {
            program.click(program.button(shownText(caption)));
        }
        program.setText(program.edit(0), widen(choices.title));
        program.setText(program.edit(1), widen(choices.message));

        window.click(window.button(TextId::TaskTakeOverButton));
        const TaskDialogDesign expected = takeOverMessageBox(choices, Language::French).design;
        expectShows(window, expected);
        if (choices.icon == IconKind::Question) {
            EXPECT_EQ(window.statusText(0), questionDropped);
        } else {
            EXPECT_NE(window.statusText(0), questionDropped) << "said of this box only";
        }
        const std::vector<std::wstring> custom = window.items(window.field(TextId::TaskFieldCustomButtons));
        if (choices.buttons == ButtonSet::AbortRetryIgnore) {
            EXPECT_EQ(custom, abortRetryIgnore);
        } else if (choices.buttons == ButtonSet::CancelTryContinue) {
            EXPECT_EQ(custom, cancelTryContinue);
        }
        expectCopies(window, expected, {});
    }
}

}  // namespace
}  // namespace quillora::gui
