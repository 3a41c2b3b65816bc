// "Copier le code" and "Aperçu du code": the code window and the clipboard.
#include <gtest/gtest.h>

#include <tuple>

#include "actions.hpp"
#include "driver.hpp"
#include "message_box.hpp"
#include "placement.hpp"

namespace quillora::gui {
namespace {


std::string ansi(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

bool clipboardHolds(const std::wstring& text) { return clipboardUnicodeText() == text; }

TEST(CopyCode, PutsTheSnippetOnTheClipboardAsUnicodeAndAnsiAndChangesNothingElse) {
    struct Case {
        const char* name;
        std::vector<const wchar_t*> clicks;
        IconKind icon;
        ButtonSet set;
        DefaultButton defaultButton;
        std::wstring title, message;
    };
    const Case cases[] = {
        {"starting choices", {}, IconKind::None, ButtonSet::Ok, DefaultButton::First, L"", L""},
        {"question, yes no, second", {L"Question", L"Oui - Non", L"Deuxi\u00e8me bouton"}, IconKind::Question,
         ButtonSet::YesNo, DefaultButton::Second, L"Attention", L"Voulez-vous enregistrer l'image ?\r\nFichier : \u00e9t\u00e9.bmp"},
        {"cancel try continue", {L"Erreur", L"Annuler - R\u00e9essayer - Continuer"}, IconKind::Error,
         ButtonSet::CancelTryContinue, DefaultButton::First, L"Caf\u00e9", L"\u20ac \u4e2d\u6587 \U0001F600\r\n\r\n\tfin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        design(program, c.clicks, c.title, c.message);
        putOnClipboard(L"avant");
        const std::vector<ControlState> before = designerState(program);

        program.clickLater(program.button(copyCodeCaption));
        const std::wstring expected = snippetText(c.title, c.message, c.icon, c.set, c.defaultButton);
        ASSERT_TRUE(waitFor([&] { return clipboardHolds(expected); })) << narrow(clipboardUnicodeText().value_or(L"<none>"));
        EXPECT_EQ(clipboardAnsiText(), ansi(expected));
        EXPECT_FALSE(IsWindowVisible(program.codeWindow()));
        EXPECT_EQ(program.messageBox(), nullptr);
        EXPECT_EQ(designerState(program), before);
        EXPECT_EQ(program.text(program.codeText()), expected) << "the hidden code window holds the snippet too";
    }
}

TEST(CopyCode, StartingChoicesGiveTenLinesWithNoBreakAfterTheLast) {
    Program program;
    putOnClipboard(L"avant");
    program.clickLater(program.button(copyCodeCaption));
    std::wstring text;
    ASSERT_TRUE(waitFor([&] { return (text = clipboardUnicodeText().value_or(L"")).ends_with(L"end;"); }));
    std::size_t breaks = 0;
    for (std::size_t at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at + 2)) ++breaks;
    EXPECT_EQ(breaks, 9u);
    EXPECT_EQ(std::count(text.begin(), text.end(), L'\n'), 9);
}

TEST(ShowCode, CopiesFirstThenShowsTheCodeModallyAndClosesToTheDesigner) {
    Program program;
    program.click(program.button(L"Oui - Non"));
    program.setText(program.edit(0), L"Titre");
    program.setText(program.edit(1), L"Une ligne\r\nDeux lignes");
    putOnClipboard(L"avant");
    const std::wstring expected = snippetText(L"Titre", L"Une ligne\r\nDeux lignes", IconKind::None, ButtonSet::YesNo);

    program.clickLater(program.button(showCodeCaption));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    EXPECT_EQ(clipboardUnicodeText(), expected) << "the clipboard holds the snippet when the window opens";
    EXPECT_EQ(windowText(program.codeWindow()), L"Quillora - Aper\u00e7u du code");
    const SIZE client = clientSize(program.codeWindow());
    EXPECT_EQ(client.cx, 588);
    EXPECT_EQ(client.cy, 324);
    EXPECT_EQ(GetWindow(program.codeWindow(), GW_OWNER), program.designer());
    EXPECT_TRUE(standsAt(program.codeText(), {4, 4, 585, 293}));
    EXPECT_TRUE(standsAt(program.closeButton(), {504, 296, 579, 321}));
    EXPECT_FALSE(windowStyle(program.codeText()) & (WS_VSCROLL | WS_HSCROLL)) << "no scroll bars";
    EXPECT_FALSE(windowStyle(program.codeText()) & ES_AUTOHSCROLL) << "long lines wrap";
    EXPECT_FALSE(windowStyle(program.codeWindow()) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
    EXPECT_FALSE(isEnabled(program.designer())) << "the designer takes no input meanwhile";
    EXPECT_EQ(program.text(program.codeText()), expected);
    EXPECT_TRUE(waitFor([&] { return program.focus() == program.closeButton(); })) << "Fermer has the focus";

    // Edits in the shown text reach neither the clipboard nor the next showing.
    program.setText(program.codeText(), L"modifi\u00e9");
    program.clickLater(program.closeButton());
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(program.codeWindow()) && isEnabled(program.designer()); }));
    EXPECT_EQ(clipboardUnicodeText(), expected);

    program.clickLater(program.button(showCodeCaption));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    EXPECT_EQ(program.text(program.codeText()), expected) << "two showings without change show the same text";
    PostMessageW(program.codeWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(program.codeWindow()); }));
    EXPECT_TRUE(IsWindow(program.codeWindow())) << "closing only hides it";
}

TEST(ShowCode, OpensCentredThenWhereTheUserLeftIt) {
    Program program;
    program.clickLater(program.button(showCodeCaption));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    RECT window{}, work{};
    GetWindowRect(program.codeWindow(), &window);
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_NEAR((window.left + window.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((window.top + window.bottom) / 2, (work.top + work.bottom) / 2, 1);

    SetWindowPos(program.codeWindow(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    program.clickLater(program.closeButton());
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(program.codeWindow()); }));
    program.clickLater(program.button(showCodeCaption));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    GetWindowRect(program.codeWindow(), &window);
    EXPECT_EQ(window.left, 40);
    EXPECT_EQ(window.top, 30);
}

TEST(Clipboard, WhenAnotherProgramHoldsItTheErrorBoxAppearsAndNothingIsLost) {
    for (const wchar_t* action : {copyCodeCaption, showCodeCaption}) {
        SCOPED_TRACE(narrow(action));
        Program program;
        program.setText(program.edit(1), L"Message gard\u00e9");
        expectClipboardRefusalLosesNothing(program, action, snippetText(L"", L"Message gard\u00e9"));
    }
}

TEST(Clipboard, ALongMessageOfManyLinesArrivesIntact) {
    const std::wstring message = frenchText(100'000);
    Program program;
    program.setText(program.edit(1), message);
    putOnClipboard(L"avant");
    ASSERT_TRUE(copyCode(program));
    EXPECT_TRUE(clipboardHolds(snippetText(L"", message)));
}

}  // namespace
}  // namespace quillora::gui
