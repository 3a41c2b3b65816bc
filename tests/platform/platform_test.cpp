// Forms of the platform layer built for the tests: a start-up that fails
// halfway, a move to another DPI, and a handler that throws. The forms that
// start live until the test program ends: the first one is the main form,
// whose closing would end the event loop.
#include <gtest/gtest.h>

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
        {"Text", ControlKind::Memo, "", {4, 4, 100, 50}, "texte", 0},
        {"Logo", ControlKind::Picture, "", {4, 60, 40, 40}, "", noTabStop, 0, nullptr, L"NO_SUCH_PICTURE"},
    };
    static constexpr FormLayout layout{L"QuilloraBrokenForm", "Cass\xC3\xA9", 200, 120, BorderStyle::Single, nullptr, controls};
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
    static constexpr StatusPanel panels[] = {{60, "un"}, {40, "deux"}};
    static constexpr ControlLayout controls[] = {
        {"Caption", ControlKind::Label, "", {4, 4, 100, 13}, "Libell\xC3\xA9"},
        {"Status", ControlKind::StatusBar, "", {0, 100, 200, 19}, "", noTabStop, 0, nullptr, nullptr, panels},
    };
    static constexpr FormLayout layout{L"QuilloraDpiForm", "DPI", 200, 119, BorderStyle::Single, nullptr, controls};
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

class ThrowingForm : public Form {
public:
    ThrowingForm() : Form(layout) {}
    Button Go{*this, "Go"};
    void GoClick(Control&) { throw std::runtime_error("\xC3\x89" "chec voulu"); }

private:
    static inline const ControlLayout controls[] = {
        {"Go", ControlKind::Button, "", {4, 4, 80, 25}, "Go", 0, 0, Form::Handler(&ThrowingForm::GoClick)},
    };
    static constexpr FormLayout layout{L"QuilloraThrowingForm", "Lanceur", 100, 40, BorderStyle::Single, nullptr, controls};
};

// The caption and text of the first box this process shows, read by another
// thread, which then closes it.
struct SeenBox {
    std::wstring caption, text;
};

std::wstring windowText(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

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

TEST(Callbacks, AnExceptionInAHandlerIsShownInTheErrorBoxAndTheFormLivesOn) {
    ThrowingForm* form = nullptr;
    application.CreateForm(form);
    SeenBox seen;
    std::thread watcher = watchForBox(seen);
    // The handler throws inside the window procedure, under the system's frames.
    SendMessageW(form->Go.Handle(), BM_CLICK, 0, 0);
    watcher.join();
    EXPECT_EQ(seen.caption, L"Quillora v1.0");
    EXPECT_EQ(seen.text, L"\u00c9chec voulu.");
    EXPECT_TRUE(IsWindow(form->Handle())) << "the form lives on";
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
