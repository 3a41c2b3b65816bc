#include "actions.hpp"

#include <gtest/gtest.h>

#include <set>

#include "copied_code.hpp"
#include "french_text.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"
#include "messagebox/snippet.hpp"

namespace quillora::gui {

std::wstring shownText(TextId id, Language language) { return widen(textOf(id, language)); }

void design(const Program& program, const std::vector<const wchar_t*>& clicks, const std::wstring& title,
            const std::wstring& message) {
    for (const wchar_t* caption : clicks) program.click(program.button(caption));
    program.setText(program.edit(0), title);
    program.setText(program.edit(1), message);
}

HWND openBoxPreview(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.button(shownText(TextId::BoxPreviewButton, program.language())));
    HWND box = nullptr;
    waitFor([&] { return (box = program.messageBox()) != nullptr; }, timeout);
    return box;
}

bool closeBox(const Program& program, HWND box, std::chrono::milliseconds timeout) {
    closeMessageBox(box, IDOK);
    return waitFor([&] { return program.messageBox() == nullptr && isEnabled(program.designer()); }, timeout);
}

bool openCodeWindow(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.button(shownText(TextId::CodePreviewButton, program.language())));
    return waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }, timeout);
}

bool closeCodeWindow(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.closeButton());
    return waitFor([&] { return !IsWindowVisible(program.codeWindow()) && isEnabled(program.designer()); }, timeout);
}

bool copyCode(const Program& program, std::chrono::milliseconds timeout) {
    const DWORD before = GetClipboardSequenceNumber();
    program.clickLater(program.button(shownText(TextId::CopyCodeButton, program.language())));
    return waitFor([&] { return GetClipboardSequenceNumber() != before; }, timeout) && answers(program.designer(), timeout);
}

bool useMenuByKeyboard(const Program& program, WORD mnemonic, std::initializer_list<WORD> keys) {
    // A menu still closing would pass for the one about to open.
    if (!waitFor([&] { return program.openMenu() == nullptr; })) return false;
    program.pressKeys({VK_MENU, mnemonic});
    if (!waitFor([&] { return program.openMenu() != nullptr; })) return false;
    for (WORD key : keys) program.pressKey(key);
    return true;
}

void chooseCodeForm(const Program& program, const CodeForm& form) {
    program.chooseMenuItem(commands::firstCallForm + static_cast<int>(form.call));
    program.chooseMenuItem(commands::firstValueForm + static_cast<int>(form.values));
    program.chooseMenuItem(commands::firstAnswerForm + static_cast<int>(form.answers));
}

std::wstring snippetText(const DesignerChoices& design, const CodeForm& form, Language language) {
    return widen(joinLines(buildSnippet(design, form, language)));
}

std::wstring snippetText(const std::wstring& title, const std::wstring& message, IconKind icon, ButtonSet buttons,
                         DefaultButton defaultButton) {
    return snippetText({icon, buttons, defaultButton, narrow(title), narrow(message), {}});
}

std::vector<ControlState> designerState(const Program& program) {
    std::vector<ControlState> state;
    for (HWND child = GetWindow(program.designer(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        state.emplace_back(className(child), windowText(child), isChecked(child), isEnabled(child), IsWindowVisible(child) != FALSE);
    }
    return state;
}

void expectDesignerAtStart(const Program& program) {
    EXPECT_EQ(windowText(program.designer()), L"Quillora - Varnholt");
    const SIZE client = clientSize(program.designer());
    EXPECT_EQ(client.cx, 500);
    EXPECT_EQ(client.cy, 429);
    ASSERT_NE(program.codeWindow(), nullptr) << "the code window is created at start";
    EXPECT_FALSE(IsWindowVisible(program.codeWindow()));
    EXPECT_EQ(program.messageBox(), nullptr);
    for (HWND window : topLevelWindows(program.processId())) {
        if (window != program.designer()) {
            EXPECT_FALSE(IsWindowVisible(window)) << narrow(className(window));
        }
    }

    for (const wchar_t* checked : {L"Aucun", L"OK", L"Premier bouton"}) {
        EXPECT_TRUE(isChecked(program.button(checked))) << narrow(checked);
    }
    for (const wchar_t* unchecked : {L"Information", L"Erreur", L"Question", L"Avertissement", L"OK - Annuler",
                                     L"Oui - Non", L"Deuxi\u00e8me bouton", L"Troisi\u00e8me bouton"}) {
        EXPECT_FALSE(isChecked(program.button(unchecked))) << narrow(unchecked);
    }
    EXPECT_FALSE(isEnabled(program.button(L"Deuxi\u00e8me bouton")));
    EXPECT_FALSE(isEnabled(program.button(L"Troisi\u00e8me bouton")));
    EXPECT_TRUE(isEnabled(program.button(L"Premier bouton")));
    EXPECT_EQ(program.text(program.edit(0)), L"");
    EXPECT_EQ(program.text(program.edit(1)), L"");
    EXPECT_EQ(program.focus(), program.button(L"Aucun"));
}

// The captions of the designer's controls, in the table's words.
constexpr TextId designerCaptions[] = {
    TextId::MessageTypeGroup,   TextId::IconInformation,      TextId::IconError,
    TextId::IconQuestion,       TextId::IconWarning,          TextId::IconNone,
    TextId::NoIconLabel,        TextId::ButtonsGroup,         TextId::ButtonsOk,
    TextId::ButtonsOkCancel,    TextId::ButtonsAbortRetryIgnore, TextId::ButtonsYesNoCancel,
    TextId::ButtonsYesNo,       TextId::ButtonsRetryCancel,   TextId::ButtonsCancelTryContinue,
    TextId::DefaultButtonGroup, TextId::DefaultFirst,         TextId::DefaultSecond,
    TextId::DefaultThird,       TextId::TitleGroup,           TextId::MessageGroup,
    TextId::ProductName,        TextId::ProductVersionLabel,  TextId::GeneratorLabel,
    TextId::ForDelphiLabel,     TextId::WebAddress,           TextId::BoxPreviewButton,
    TextId::CodePreviewButton,  TextId::CopyCodeButton,       TextId::QuitButton,
};

void expectWindowsSpeak(const Program& program, Language language) {
    // The two pictures; the status bar gives its first panel's text.
    std::multiset<std::wstring> expected{L"", L"", L"\t" + shownText(TextId::StatusProduct, language)};
    for (TextId caption : designerCaptions) expected.insert(shownText(caption, language));
    std::multiset<std::wstring> shown;
    for (const ControlState& control : designerState(program)) {
        if (std::get<0>(control) != L"Edit") shown.insert(std::get<1>(control));  // the user's texts
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(windowText(program.designer()), L"Quillora - Varnholt");
    EXPECT_EQ(windowText(program.codeWindow()), shownText(TextId::CodeWindowCaption, language));
    EXPECT_NE(program.closeButton(), nullptr);
}

void expectClipboardRefusalLosesNothing(const Program& program, const wchar_t* actionCaption, const std::wstring& snippet,
                                        Language language) {
    putOnClipboard(L"avant");
    ASSERT_TRUE(OpenClipboard(nullptr));  // this test is the other program
    program.clickLater(program.button(actionCaption));
    const HWND box = program.waitForMessageBox();
    CloseClipboard();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(windowText(box), L"Quillora v1.0");
    EXPECT_EQ(messageBoxText(box), language == Language::French ? L"Impossible d'ouvrir le Presse-papiers."
                                                                 : shownText(TextId::CannotOpenClipboard, language) + L".");
    EXPECT_EQ(messageBoxAnswers(box), std::vector<int>{IDOK});
    EXPECT_EQ(messageBoxIcon(box), BoxIcon::Error);
    EXPECT_EQ(GetWindow(box, GW_OWNER), program.designer());
    EXPECT_FALSE(isEnabled(program.designer()));
    EXPECT_FALSE(IsWindowVisible(program.codeWindow())) << "the action ended before showing the code";
    EXPECT_EQ(program.text(program.codeText()), snippet) << "the snippet stays in the code window";
    EXPECT_EQ(clipboardUnicodeText(), L"avant");

    ASSERT_TRUE(closeBox(program, box));
    EXPECT_FALSE(IsWindowVisible(program.codeWindow()));
    program.clickLater(program.button(shownText(TextId::CopyCodeButton, language)));
    EXPECT_TRUE(waitFor([&] { return clipboardUnicodeText() == snippet; })) << "the next copy works";
}

std::filesystem::path copyingFolder(const std::string& name) {
    const std::wstring variable = widen(testing::copiedCodeFolderVariable);
    const DWORD size = GetEnvironmentVariableW(variable.c_str(), nullptr, 0);
    if (size == 0) return {};
    std::wstring root(size, L'\0');
    root.resize(GetEnvironmentVariableW(variable.c_str(), root.data(), size));
    const std::filesystem::path folder = std::filesystem::path(root) / name;
    testing::emptyCopiedFolder(folder);
    return folder;
}

std::wstring frenchText(std::size_t utf8Bytes) { return widen(quillora::testing::frenchText(utf8Bytes)); }

}  // namespace quillora::gui
