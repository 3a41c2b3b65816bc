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
#include <stdexcept>

#include "actions.hpp"
#include "driver.hpp"
#include "remote.hpp"
#include "task_window.hpp"
#include "taskdialog/vocabulary.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_runs.hpp"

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

// What the preview must show of a design, written out: the id of the
// default button, and each command link's caption (its note on the line
// after its text); the other buttons in Windows' order (the fixtures'
// dialogAnswers).
struct Shown {
    int defaultButton;
    std::vector<std::wstring> commandLinks;
};

// What the dialog shows of the design: its texts, each button by its answer
// and kind, the radio buttons, the check box.
void expectShowsTheDesign(const std::vector<Control>& controls, const TaskDialogDesign& design, const Shown& shown) {
    std::multiset<std::wstring> texts;
    for (const Control& control : controls) texts.insert(control.text);
    for (const std::string& text : {design.mainInstruction, design.content, design.footerText, design.verificationText}) {
        if (!text.empty()) {
            EXPECT_EQ(texts.count(widen(text)), 1u) << text;
        }
    }
    for (const testing::DialogAnswer& answer : testing::dialogAnswers(design, false)) {
        const int id = answer.windowsId();
        const Control* button = withId(controls, id);
        ASSERT_NE(button, nullptr) << "the button answering " << id;
        const bool isDefault = id == shown.defaultButton;
        const bool custom = answer.kind == testing::DialogAnswer::Kind::Custom;
        if (custom && design.commandLinks) {
            EXPECT_EQ(button->kind, isDefault ? BS_DEFCOMMANDLINK : BS_COMMANDLINK) << id;
            ASSERT_LT(answer.custom, shown.commandLinks.size());
            EXPECT_EQ(button->text, shown.commandLinks[answer.custom]) << id;
        } else {
            EXPECT_EQ(button->kind, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) << id;
            if (custom) {
                EXPECT_EQ(button->text, widen(design.customButtons[answer.custom].text)) << id;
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

const testing::NamedDesign& designNamed(const std::vector<testing::NamedDesign>& designs, std::string_view name) {
    const auto named = std::find_if(designs.begin(), designs.end(), [&](const auto& d) { return d.name == name; });
    if (named == designs.end()) throw std::logic_error("no design of the table is named " + std::string(name));
    return *named;
}

struct PreviewCase {
    const char* design;  // its name in the table of designs
    Shown shown;
    int answer;             // the button clicked; -1: the dialog closed by its close box
    const wchar_t* status;  // the second panel then, the last radio button and the check box clicked
};

TEST(TaskPreview, ShowsEachDesignWithEveryElementAndTheStatusBarSaysWhatCameBack) {
    const PreviewCase cases[] = {
        {"every element and option",
         {101, {L"&Enregistrer\nSous le m\u00eame nom", L"&Ne pas enregistrer\nLes changements sont perdus"}},
         100, L"R\u00e9ponse : 100 (Enregistrer) ; radio : 202 ; case non coch\u00e9e"},
        {"empty: Windows adds OK", {IDOK, {}}, IDOK, L"R\u00e9ponse : 1 (OK)"},
        {"all common buttons, default 2", {IDNO, {}}, IDNO, L"R\u00e9ponse : 7 (Non)"},
        {"common buttons, no default chosen", {IDRETRY, {}}, IDCLOSE, L"R\u00e9ponse : 8 (Fermer)"},
        {"command links without arrow, default common", {IDCANCEL, {L"Un\nnote un", L"Deux"}}, 101,
         L"R\u00e9ponse : 101 (Deux)"},
        {"radio buttons, none selected", {IDOK, {}}, IDOK, L"R\u00e9ponse : 1 (OK) ; radio : 201"},
        {"expanded at start in the footer, one caption", {IDOK, {}}, IDOK, L"R\u00e9ponse : 1 (OK)"},
        {"cancellation without a Cancel button", {100, {}}, -1, L"R\u00e9ponse : 2 (ferm\u00e9e)"},
        {"many buttons", {111, {}}, 105, L"R\u00e9ponse : 105 (Bouton 6) ; radio : 207"},
    };
    const std::vector<testing::NamedDesign> designs = testing::taskDialogDesigns();
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.design);
        const TaskDialogDesign& design = designNamed(designs, c.design).design;
        Program program;
        const TaskWindow window = openTaskWindow(program);
        window.enter(design);

        const HWND dialog = window.openPreview();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(isEnabled(window.handle()));
        EXPECT_FALSE(isEnabled(program.designer())) << "neither designer takes input";
        if (!design.windowTitle.empty()) {
            EXPECT_EQ(windowText(dialog), widen(design.windowTitle));
        }
        const std::vector<Control> controls = controlsOf(dialog);
        expectShowsTheDesign(controls, design, c.shown);

        // The last radio button and the check box, then the answer.
        if (!design.radioButtons.empty()) {
            SendMessageW(withId(controls, radioButtonId(design.radioButtons.size() - 1))->window, BM_CLICK, 0, 0);
        }
        for (const Control& control : controls) {
            if (control.kind == BS_AUTOCHECKBOX && !control.text.empty()) SendMessageW(control.window, BM_CLICK, 0, 0);
        }
        if (c.answer == -1) {
            PostMessageW(dialog, WM_CLOSE, 0, 0);
        } else {
            ASSERT_NE(withId(controls, c.answer), nullptr);
            PostMessageW(withId(controls, c.answer)->window, BM_CLICK, 0, 0);
        }
        EXPECT_TRUE(waitFor([&] { return window.statusText(1) == c.status; })) << narrow(window.statusText(1));
        EXPECT_TRUE(isEnabled(window.handle()) && isEnabled(program.designer()));
    }
}

TEST(TaskPreview, ALinkChosenOpensNothingTheStatusBarShowsItsAddressAndTheAnswerKeepsTheLast) {
    const std::vector<testing::NamedDesign> designs = testing::taskDialogDesigns();
    const testing::NamedDesign& named = designNamed(designs, "hyperlinks in content and footer");
    Program program;
    const TaskWindow window = openTaskWindow(program);
    window.enter(named.design);
    const HWND dialog = window.openPreview();
    ASSERT_NE(dialog, nullptr);

    // By the keyboard, as a person does: Tab to each link, then Enter.
    std::set<std::wstring> shown;
    for (int presses = 0; presses < 20; ++presses) {
        program.pressKey(VK_TAB);
        HWND focus = nullptr;
        ASSERT_TRUE(waitFor([&] { return (focus = program.focus()) != nullptr; }));
        if (className(focus) != L"SysLink") continue;
        const std::wstring before = window.statusText(1);
        program.pressKey(VK_RETURN);
        std::wstring status;
        // Enter on the link clicked last shows what the panel already says.
        if (waitFor([&] { return (status = window.statusText(1)).starts_with(L"Lien cliqu\u00e9 : ") && status != before; })) {
            shown.insert(status);
        }
    }
    EXPECT_TRUE(shown.contains(L"Lien cliqu\u00e9 : https://example.com/un")) << shown.size();
    EXPECT_TRUE(IsWindowVisible(dialog)) << "the dialog stays: the program itself opens no link";

    // Closed, the answer keeps the last link clicked, one of the three.
    PostMessageW(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0);
    ASSERT_TRUE(waitFor([&] { return !IsWindow(dialog) && isEnabled(window.handle()); }));
    ASSERT_TRUE(answers(window.handle()));
    const std::wstring answer = window.statusText(1);
    const std::set<std::wstring> possible{L"R\u00e9ponse : 1 (OK) ; lien : https://example.com/un",
                                          L"R\u00e9ponse : 1 (OK) ; lien : file:///C:/deux.txt",
                                          L"R\u00e9ponse : 1 (OK) ; lien : https://example.com/trois?x=1&y=2"};
    EXPECT_TRUE(possible.contains(answer)) << narrow(answer);
}

// Every pair and triple of common buttons, none chosen as the default: the
// dialog shows them in Windows' order, OK, Yes, No, Retry, Cancel, Close,
// the first the default; the window's list of defaults follows that order;
// the last one clicked, the status bar names it.
TEST(TaskPreview, EveryPairAndTripleOfCommonButtonsInWindowsOrderTheFirstTheDefault) {
    struct Common {
        CommonButton button;
        int id;
        const wchar_t* caption;
    };
    constexpr Common inWindowsOrder[] = {
        {CommonButton::Ok, IDOK, L"OK"},           {CommonButton::Yes, IDYES, L"Oui"},       {CommonButton::No, IDNO, L"Non"},
        {CommonButton::Retry, IDRETRY, L"R\u00e9essayer"}, {CommonButton::Cancel, IDCANCEL, L"Annuler"}, {CommonButton::Close, IDCLOSE, L"Fermer"},
    };
    Program program;
    const TaskWindow window = openTaskWindow(program);
    const std::vector<testing::NamedDesign> combinations = testing::commonButtonCombinations();
    EXPECT_EQ(combinations.size(), 35u) << "15 pairs and 20 triples";
    for (const testing::NamedDesign& combination : combinations) {
        SCOPED_TRACE(combination.name);
        std::vector<const Common*> expected;
        for (const Common& common : inWindowsOrder) {
            if (combination.design.has(common.button)) expected.push_back(&common);
        }
        for (const Common& common : inWindowsOrder) {
            window.setChecked(info(common.button).caption, combination.design.has(common.button));
        }
        std::vector<std::wstring> captions;
        for (const Common* common : expected) captions.push_back(common->caption);
        EXPECT_EQ(window.items(window.field(TextId::TaskFieldDefaultButton)), captions);
        EXPECT_EQ(window.selected(window.field(TextId::TaskFieldDefaultButton)), 0u);

        const HWND dialog = window.openPreview();
        ASSERT_NE(dialog, nullptr);
        std::vector<int> ids;
        for (const Control& control : controlsOf(dialog)) {
            if (control.windowClass != L"Button" || control.id == 0) continue;
            ids.push_back(control.id);
            EXPECT_EQ(control.kind, control.id == expected.front()->id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) << control.id;
        }
        std::vector<int> expectedIds;
        for (const Common* common : expected) expectedIds.push_back(common->id);
        EXPECT_EQ(ids, expectedIds);
        PostMessageW(GetDlgItem(dialog, expected.back()->id), BM_CLICK, 0, 0);
        // Once the window takes input again, its click has ended: the panel says this answer.
        ASSERT_TRUE(waitFor([&] { return !IsWindow(dialog) && isEnabled(window.handle()); }));
        ASSERT_TRUE(answers(window.handle()));
        EXPECT_EQ(window.statusText(1), L"R\u00e9ponse : " + std::to_wstring(expected.back()->id) + L" (" + expected.back()->caption + L")");
    }
}

}  // namespace
}  // namespace quillora::gui
