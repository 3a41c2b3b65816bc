// "Aperçu de la boite" in the task dialog window: the real task dialog of
// each design of a table, every element listed among its controls, each kind
// of button clicked after a radio button and the check box, and the status
// bar's answer; the links open nothing and are only shown; the other windows
// wait while it is up.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <set>

#include "actions.hpp"
#include "driver.hpp"
#include "remote.hpp"
#include "task_window.hpp"
#include "taskdialog/labels.hpp"
#include "taskdialog/preview.hpp"
#include "taskdialog/vocabulary.hpp"
#include "taskdialog_designs.hpp"

namespace quillora::gui {
namespace {

struct Control {
    std::wstring windowClass;
    int id;
    LONG_PTR kind;  // the style's low bits: the kind of button
    std::wstring text;
    HWND window;
};

BOOL CALLBACK addControl(HWND child, LPARAM list) {
    reinterpret_cast<std::vector<Control>*>(list)->push_back(
        {className(child), GetDlgCtrlID(child), windowStyle(child) & 0xF, windowText(child), child});
    return TRUE;
}

// Every control of the dialog, those inside others too.
std::vector<Control> controlsOf(HWND dialog) {
    std::vector<Control> controls;
    EnumChildWindows(dialog, addControl, reinterpret_cast<LPARAM>(&controls));
    return controls;
}

const Control* withId(const std::vector<Control>& controls, int id) {
    const auto found = std::find_if(controls.begin(), controls.end(), [&](const Control& c) { return c.id == id && id != 0; });
    return found == controls.end() ? nullptr : &*found;
}

// The preview's dialog: a box of the program owned by the task window.
HWND waitForPreview(const TaskWindow& window) {
    HWND dialog = nullptr;
    waitFor([&] {
        for (HWND top : topLevelWindows(window.program().processId())) {
            if (className(top) == L"#32770" && IsWindowVisible(top) && GetWindow(top, GW_OWNER) == window.handle()) dialog = top;
        }
        return dialog != nullptr;
    });
    return dialog;
}

// What the dialog shows of the design: its texts, each button by its answer
// and kind, the radio buttons, the check box.
void expectShowsTheDesign(const std::vector<Control>& controls, const TaskDialogDesign& design) {
    std::multiset<std::wstring> texts;
    for (const Control& control : controls) texts.insert(control.text);
    for (const std::string& text : {design.mainInstruction, design.content, design.footerText, design.verificationText}) {
        if (!text.empty()) {
            EXPECT_EQ(texts.count(widen(text)), 1u) << text;
        }
    }
    const TaskDialogPreview preview = previewOf(design);
    for (const DialogButton& button : dialogButtons(design)) {
        const auto* custom = std::get_if<CustomButtonRef>(&button);
        const int id = custom ? customButtonId(custom->index) : info(std::get<CommonButton>(button)).cAnswer->value;
        const Control* shown = withId(controls, id);
        ASSERT_NE(shown, nullptr) << "the button answering " << id;
        const bool isDefault = id == preview.defaultButton;
        if (custom && design.commandLinks) {
            EXPECT_EQ(shown->kind, isDefault ? BS_DEFCOMMANDLINK : BS_COMMANDLINK) << id;
            EXPECT_EQ(shown->text, widen(customButtonCaption(design, custom->index))) << id;
        } else {
            EXPECT_EQ(shown->kind, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) << id;
            if (custom) {
                EXPECT_EQ(shown->text, widen(design.customButtons[custom->index].text)) << id;
            }
        }
    }
    for (std::size_t i = 0; i < design.radioButtons.size(); ++i) {
        const Control* radio = withId(controls, radioButtonId(i));
        ASSERT_NE(radio, nullptr) << "radio button " << i;
        EXPECT_EQ(radio->text, widen(design.radioButtons[i]));
        EXPECT_EQ(isChecked(radio->window), design.defaultRadioButton == i) << "radio button " << i;
    }
    // Wine makes a check box for every dialog: the one with the design's text.
    const auto checkBox = std::find_if(controls.begin(), controls.end(), [](const Control& c) {
        return c.kind == BS_AUTOCHECKBOX && !c.text.empty();
    });
    ASSERT_EQ(checkBox != controls.end(), !design.verificationText.empty());
    if (checkBox != controls.end()) {
        EXPECT_EQ(checkBox->text, widen(design.verificationText));
        EXPECT_EQ(isChecked(checkBox->window), design.verificationChecked);
    }
}

struct PreviewCase {
    const char* design;  // its name in the table of designs
    int answer;          // the button clicked; -1: the dialog closed by its close box
};

TEST(TaskPreview, ShowsEachDesignWithEveryElementAndTheStatusBarSaysWhatCameBack) {
    const PreviewCase cases[] = {
        {"every element and option", customButtonId(0)},
        {"empty: Windows adds OK", IDOK},
        {"all common buttons, default 2", IDNO},
        {"command links without arrow, default common", customButtonId(1)},
        {"radio buttons, none selected", IDOK},
        {"expanded at start in the footer, one caption", IDOK},
        {"cancellation without a Cancel button", -1},
        {"many buttons", customButtonId(5)},
    };
    const std::vector<testing::NamedDesign> designs = testing::taskDialogDesigns();
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.design);
        const auto named = std::find_if(designs.begin(), designs.end(), [&](const auto& d) { return d.name == c.design; });
        ASSERT_NE(named, designs.end());
        const TaskDialogDesign& design = named->design;
        Program program;
        const TaskWindow window = openTaskWindow(program);
        window.enter(design);

        program.clickLater(window.button(TextId::BoxPreviewButton));
        const HWND dialog = waitForPreview(window);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(answers(dialog)) << "set up";
        EXPECT_FALSE(isEnabled(window.handle()));
        EXPECT_FALSE(isEnabled(program.designer())) << "neither designer takes input";
        if (!design.windowTitle.empty()) {
            EXPECT_EQ(windowText(dialog), widen(design.windowTitle));
        }
        const std::vector<Control> controls = controlsOf(dialog);
        expectShowsTheDesign(controls, design);

        // The last radio button and the check box, then the answer.
        int radio = design.defaultRadioButton ? radioButtonId(*design.defaultRadioButton) : 0;
        if (!design.radioButtons.empty()) {
            radio = radioButtonId(design.radioButtons.size() - 1);
            SendMessageW(withId(controls, radio)->window, BM_CLICK, 0, 0);
        }
        bool checked = design.verificationChecked;
        for (const Control& control : controls) {
            if (control.kind != BS_AUTOCHECKBOX || control.text.empty()) continue;
            SendMessageW(control.window, BM_CLICK, 0, 0);
            checked = !checked;
        }
        if (c.answer == -1) {
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        } else {
            ASSERT_NE(withId(controls, c.answer), nullptr);
            PostMessageW(withId(controls, c.answer)->window, BM_CLICK, 0, 0);
        }
        const int answer = c.answer == -1 ? IDCANCEL : c.answer;
        const std::wstring expected = widen(answerDescription(design, answer, radio, checked, Language::French));
        EXPECT_TRUE(waitFor([&] { return window.statusText(1) == expected; })) << narrow(window.statusText(1));
        EXPECT_TRUE(isEnabled(window.handle()) && isEnabled(program.designer()));
    }
}

TEST(TaskPreview, ALinkChosenOpensNothingAndTheStatusBarShowsItsAddress) {
    const std::vector<testing::NamedDesign> designs = testing::taskDialogDesigns();
    const auto named = std::find_if(designs.begin(), designs.end(), [](const auto& d) { return d.name == "hyperlinks in content and footer"; });
    ASSERT_NE(named, designs.end());
    Program program;
    const TaskWindow window = openTaskWindow(program);
    window.enter(named->design);
    program.clickLater(window.button(TextId::BoxPreviewButton));
    const HWND dialog = waitForPreview(window);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(answers(dialog));

    // By the keyboard, as a person does: Tab to each link, then Enter.
    std::set<std::wstring> shown;
    for (int presses = 0; presses < 20; ++presses) {
        program.pressKey(VK_TAB);
        HWND focus = nullptr;
        ASSERT_TRUE(waitFor([&] { return (focus = program.focus()) != nullptr; }));
        if (className(focus) != L"SysLink") continue;
        program.pressKey(VK_RETURN);
        std::wstring status;
        if (waitFor([&] { return (status = window.statusText(1)).starts_with(L"Lien cliqu\u00e9 : "); }, 2s)) {
            shown.insert(status);
        }
    }
    EXPECT_TRUE(shown.contains(L"Lien cliqu\u00e9 : https://example.com/un")) << shown.size();
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays: the program itself opens no link";
    const DialogButton first = dialogButtons(named->design).front();
    const auto* custom = std::get_if<CustomButtonRef>(&first);
    const int answer = custom ? customButtonId(custom->index) : info(std::get<CommonButton>(first)).cAnswer->value;
    PostMessageW(GetDlgItem(dialog, answer), BM_CLICK, 0, 0);
    EXPECT_TRUE(waitFor([&] { return isEnabled(window.handle()); }));
}

}  // namespace
}  // namespace quillora::gui
