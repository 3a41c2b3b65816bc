// Forms of the platform layer built for the tests: a start-up that fails
// halfway, a move to another DPI, and a handler that throws. The forms that
// start live until the test program ends: the first one is the main form,
// whose closing would end the event loop.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "application.hpp"
#include "controls.hpp"
#include "dpi.hpp"
#include "error.hpp"
#include "form.hpp"
#include "picture.hpp"
#include "text.hpp"

namespace quillora::ui {
namespace {

using namespace std::chrono_literals;

template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout = 15s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

std::wstring windowText(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

LOGFONTW fontOf(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// A form whose picture is missing from the program's resources: its start
// fails after its text area exists.
class BrokenForm : public Form {
public:
    BrokenForm() : Form(layout) {}

    // Declared first, so the last of the members to go: it notes whether the
    // window was still there when the other members were already gone.
    struct WindowWatch {
        ~WindowWatch() { windowOutlivedControls = FindWindowW(L"QuilloraBrokenForm", nullptr) != nullptr; }
    } watch;
    Memo Text{*this, "Text"};
    Picture Logo{*this, "Logo"};

    static inline bool windowOutlivedControls = false;

private:
    static constexpr ControlLayout controls[] = {
        {"Text", ControlKind::Memo, "", {4, 4, 100, 50}, TextId::CodeWindowInitialText, 0},
        {"Logo", ControlKind::Picture, "", {4, 60, 40, 40}, {}, noTabStop, 0, nullptr, L"NO_SUCH_PICTURE"},
    };
    static constexpr FormLayout layout{L"QuilloraBrokenForm", TextId::ProductName, 200, 120, BorderStyle::Single, nullptr, controls};
};

TEST(FormLifetime, AStartThatFailsHalfwayDestroysTheWindowBeforeItsControls) {
    BrokenForm* form = nullptr;
    EXPECT_THROW(application.CreateForm(form), PlatformError);
    EXPECT_EQ(form, nullptr) << "no reference to a form that is gone";
    EXPECT_FALSE(BrokenForm::windowOutlivedControls);
    EXPECT_EQ(FindWindowW(L"QuilloraBrokenForm", nullptr), nullptr);
}

class DpiForm : public Form {
public:
    DpiForm() : Form(layout) {}
    Label Caption{*this, "Caption"};
    StatusBar Status{*this, "Status"};

private:
    static constexpr StatusPanel panels[] = {{60, TextId::StatusProduct}, {40, TextId::Notice}};
    static constexpr ControlLayout controls[] = {
        {"Caption", ControlKind::Label, "", {4, 4, 100, 13}, TextId::GeneratorLabel},
        {"Status", ControlKind::StatusBar, "", {0, 100, 200, 19}, {}, noTabStop, 0, nullptr, nullptr, panels},
    };
    static constexpr FormLayout layout{L"QuilloraDpiForm", TextId::ProductName, 200, 119, BorderStyle::Single, nullptr, controls};
};

TEST(FormDpi, AMoveToAnotherDpiGivesControlsAndStatusBarFontsOfThatDpi) {
    DpiForm* form = nullptr;
    application.CreateForm(form);
    ASSERT_EQ(windowDpi(form->Handle()), 96u) << "the tests run at 96 DPI";
    const HFONT oldFont = reinterpret_cast<HFONT>(SendMessageW(form->Caption.Handle(), WM_GETFONT, 0, 0));
    const HFONT oldStatusFont = reinterpret_cast<HFONT>(SendMessageW(form->Status.Handle(), WM_GETFONT, 0, 0));
    const LONG statusHeight = fontOf(form->Status.Handle()).lfHeight;
    ASSERT_EQ(fontOf(form->Caption.Handle()).lfHeight, -11);
    ASSERT_NE(statusHeight, 0) << "the status bar has the system's status-bar font";

    RECT suggested{0, 0, 400, 300};
    SendMessageW(form->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&suggested));

    EXPECT_EQ(fontOf(form->Caption.Handle()).lfHeight, -16) << "8 points at 144 DPI";
    EXPECT_EQ(fontOf(form->Status.Handle()).lfHeight, MulDiv(statusHeight, 144, 96));
    EXPECT_EQ(GetObjectType(oldFont), 0u) << "the old font is freed";
    EXPECT_EQ(GetObjectType(oldStatusFont), 0u) << "the old status-bar font is freed";
}

// A form with a caption of each kind, user texts and a menu with a submenu.
class LanguageForm : public Form {
public:
    LanguageForm() : Form(layout) {}
    GroupBox Group{*this, "Group"};
    RadioButton Choice{*this, "Choice"};
    Edit Title{*this, "Title"};
    Button Close{*this, "Close"};
    StatusBar Status{*this, "Status"};

private:
    static constexpr StatusPanel panels[] = {{60, TextId::IconNone}, {40, TextId::Notice}};
    static constexpr ControlLayout controls[] = {
        {"Group", ControlKind::GroupBox, "", {4, 4, 150, 40}, TextId::DefaultButtonGroup, 0},
        {"Choice", ControlKind::RadioButton, "Group", {8, 16, 120, 17}, TextId::DefaultFirst, 0, InitiallyChecked},
        {"Title", ControlKind::Edit, "", {4, 50, 100, 21}, {}, 1},
        {"Close", ControlKind::Button, "", {110, 50, 80, 25}, TextId::CloseButton, 2},
        {"Status", ControlKind::StatusBar, "", {0, 100, 200, 19}, {}, noTabStop, 0, nullptr, nullptr, panels},
    };
    static constexpr MenuItemLayout languageItems[] = {
        {TextId::LanguageFrench, 1100, MenuCheck::Radio, true},
        {TextId::LanguageEnglish, 1101, MenuCheck::Radio},
    };
    static constexpr MenuItemLayout fileItems[] = {
        {TextId::LanguageMenu, 0, MenuCheck::None, false, nullptr, languageItems},
        {},
        {TextId::TopMostItem, 1102, MenuCheck::Toggle},
    };
    static constexpr MenuLayout menu[] = {{TextId::FileMenu, fileItems}};
    static constexpr FormLayout layout{L"QuilloraLanguageForm", TextId::CodeWindowCaption, 200, 119, BorderStyle::Single,
                                       nullptr, controls, menu};
};

std::wstring panelText(HWND statusBar, int panel) {
    wchar_t text[128] = {};
    SendMessageW(statusBar, SB_GETTEXTW, panel, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring menuText(HMENU menu, UINT position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
    return text;
}

TEST(FormLanguage, EveryCaptionFollowsTheApplicationsLanguageAndNothingElseChanges) {
    LanguageForm* form = nullptr;
    application.CreateForm(form);
    form->Title.SetText("Texte tap\xC3\xA9");
    form->Menu().SetChecked(1101);
    form->Menu().SetChecked(1102, true);
    const HMENU file = GetSubMenu(form->Menu().Handle(), 0);
    const HMENU languages = GetSubMenu(file, 0);

    application.SetLanguage(Language::English);
    EXPECT_EQ(windowText(form->Handle()), L"Quillora - Code preview");
    EXPECT_EQ(windowText(form->Group.Handle()), L"Default button");
    EXPECT_EQ(windowText(form->Choice.Handle()), L"First button");
    EXPECT_EQ(windowText(form->Close.Handle()), L"Close");
    EXPECT_EQ(windowText(form->Title.Handle()), L"Texte tap\u00e9") << "the user's text stays";
    EXPECT_EQ(panelText(form->Status.Handle(), 0), L"\tNone");
    EXPECT_EQ(menuText(form->Menu().Handle(), 0), L"&File");
    EXPECT_EQ(menuText(file, 0), L"&Langue / Language");
    EXPECT_EQ(menuText(file, 2), L"Always on &top");
    EXPECT_EQ(menuText(languages, 1), L"&English");
    EXPECT_TRUE(form->Menu().Checked(1101) && form->Menu().Checked(1102)) << "checks stay";
    EXPECT_FALSE(form->Menu().Checked(1100));
    EXPECT_TRUE(form->Choice.Checked());

    application.SetLanguage(Language::French);
    EXPECT_EQ(windowText(form->Handle()), L"Quillora - Aper\u00e7u du code");
    EXPECT_EQ(windowText(form->Group.Handle()), L"Boutton par d\u00e9faut");
    EXPECT_EQ(windowText(form->Close.Handle()), L"Fermer");
    EXPECT_EQ(panelText(form->Status.Handle(), 0), L"\tAucun");
    EXPECT_EQ(menuText(form->Menu().Handle(), 0), L"&Fichier");
    EXPECT_EQ(menuText(file, 2), L"&Toujours au premier plan");
}

class ThrowingForm : public Form {
public:
    ThrowingForm() : Form(layout) {}
    Button Go{*this, "Go"};
    Button Fail{*this, "Fail"};
    void GoClick(Control&) { throw std::runtime_error("\xC3\x89" "chec voulu"); }
    void FailClick(Control&) { throw PlatformError(TextId::CannotOpenClipboard); }

private:
    static inline const ControlLayout controls[] = {
        {"Go", ControlKind::Button, "", {4, 4, 80, 25}, TextId::CloseButton, 0, 0, Form::Handler<&ThrowingForm::GoClick>},
        {"Fail", ControlKind::Button, "", {4, 34, 80, 25}, TextId::CopyCodeButton, 1, 0, Form::Handler<&ThrowingForm::FailClick>},
    };
    static constexpr FormLayout layout{L"QuilloraThrowingForm", TextId::ProductName, 100, 70, BorderStyle::Single, nullptr, controls};
};

// The caption and text of the first box this process shows, read by another
// thread, which then closes it.
struct SeenBox {
    std::wstring caption, text;
};

std::thread watchForBox(SeenBox& seen) {
    return std::thread([&seen] {
        HWND box = nullptr;
        // Its text is the last thing the box sets up.
        if (!waitFor([&] {
                box = FindWindowW(L"#32770", nullptr);
                return box && IsWindowVisible(box) && !windowText(GetDlgItem(box, 0xFFFF)).empty();
            })) {
            return;
        }
        seen = {windowText(box), windowText(GetDlgItem(box, 0xFFFF))};
        PostMessageW(box, WM_COMMAND, IDOK, 0);
    });
}

// What a click on `button` shows in the error box, read by another thread.
SeenBox boxAfterClicking(const Button& button) {
    SeenBox seen;
    std::thread watcher = watchForBox(seen);
    // The handler throws inside the window procedure, under the system's frames.
    SendMessageW(button.Handle(), BM_CLICK, 0, 0);
    watcher.join();
    return seen;
}

TEST(Callbacks, AnExceptionInAHandlerIsShownInTheErrorBoxAndTheFormLivesOn) {
    ThrowingForm* form = nullptr;
    application.CreateForm(form);
    const SeenBox seen = boxAfterClicking(form->Go);
    EXPECT_EQ(seen.caption, L"Quillora v1.0");
    EXPECT_EQ(seen.text, L"Erreur inattendue : \u00c9chec voulu.");
    EXPECT_TRUE(IsWindow(form->Handle())) << "the form lives on";
}

TEST(Callbacks, APlatformErrorIsShownInTheInterfacesLanguage) {
    ThrowingForm* form = nullptr;
    application.CreateForm(form);
    EXPECT_EQ(boxAfterClicking(form->Fail).text, L"Impossible d'ouvrir le Presse-papiers.");
    application.SetLanguage(Language::English);
    EXPECT_EQ(boxAfterClicking(form->Fail).text, L"Cannot open clipboard.");
    EXPECT_EQ(boxAfterClicking(form->Go).text, L"Unexpected error: \u00c9chec voulu.");
    application.SetLanguage(Language::French);
}

TEST(TextConversion, RoundTripsAndReplacesOnlyLoneSurrogates) {
    const std::wstring text = L"Caf\u00e9 \u20ac \U0001F600 \u4e2d";
    EXPECT_EQ(widen(narrow(text)), text);
    EXPECT_EQ(narrow(std::wstring(L"a\xD800" L"b")), "a\xEF\xBF\xBD" "b");
    EXPECT_EQ(narrow(std::wstring(L"\xDC00")), "\xEF\xBF\xBD");
    EXPECT_EQ(widen(""), L"");
}

}  // namespace
}  // namespace quillora::ui

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    quillora::ui::application.Initialize();
    quillora::ui::application.SetTitle("Quillora v1.0");
    return RUN_ALL_TESTS();
}
