// The interface in English beside French: chosen from "Langue / Language"
// by the keyboard, remembered, and every text the program shows following it
// at once while the design stays as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"

namespace quillora::gui {
namespace {

// Chooses a language in "Fichier" > "Langue / Language" by the keyboard: Alt+F
// opens the menu on its first item, Down selects the submenu, Right opens it
// on "Français", Down goes to "English".
void chooseLanguageByKeyboard(Program& program, Language language) {
    ASSERT_TRUE(useMenuByKeyboard(program, 'F', {VK_DOWN, VK_RIGHT}));
    ASSERT_TRUE(waitFor([&] { return program.openMenus() == 2; })) << "the submenu opened";
    for (int down = 0; down < static_cast<int>(language); ++down) program.pressKey(VK_DOWN);
    program.pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return program.openMenu() == nullptr; }));
    program.expectLanguage(language);
    ASSERT_TRUE(waitFor([&] { return program.button(shownText(TextId::QuitButton, language)) != nullptr; }));
}

std::wstring storedLanguage() {
    wchar_t value[16] = {};
    DWORD size = sizeof value;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, settingsKey, L"Langue", RRF_RT_REG_SZ, nullptr, value, &size);
    return status == ERROR_SUCCESS ? value : L"(none)";
}

TEST(Language, TheMenuSwitchesEveryTextBothWaysAndKeepsTheDesign) {
    Program program;
    expectWindowsSpeak(program, Language::French);
    design(program, {L"Question", L"Oui - Non - Annuler", L"Deuxi\u00e8me bouton"}, L"L'appli \u00e9t\u00e9",
           L"Enregistrer ?\r\nFichier : a.bmp");
    program.chooseMenuItem(commands::firstBoxFlag);  // Toujours au premier plan
    const CodeForm form{CallForm::WindowsMessageBox, ValueForm::Constants, AnswerForm::Case};
    chooseCodeForm(program, form);
    ASSERT_TRUE(copyCode(program));
    const std::optional<std::wstring> french = clipboardUnicodeText();

    chooseLanguageByKeyboard(program, Language::English);
    expectWindowsSpeak(program, Language::English);
    EXPECT_EQ(storedLanguage(), L"en");
    for (TextId checked : {TextId::IconQuestion, TextId::ButtonsYesNoCancel, TextId::DefaultSecond}) {
        EXPECT_TRUE(isChecked(program.button(shownText(checked, Language::English))));
    }
    EXPECT_TRUE(isEnabled(program.button(shownText(TextId::DefaultThird, Language::English))));
    EXPECT_EQ(program.text(program.edit(0)), L"L'appli \u00e9t\u00e9");
    EXPECT_EQ(program.text(program.edit(1)), L"Enregistrer ?\r\nFichier : a.bmp");
    DesignerChoices choices{IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, "L'appli \xC3\xA9t\xC3\xA9",
                            "Enregistrer ?\r\nFichier : a.bmp", {}};
    choices.options.flags[static_cast<std::size_t>(BoxFlag::TopMost)] = true;
    ASSERT_TRUE(copyCode(program));
    EXPECT_EQ(clipboardUnicodeText(), snippetText(choices, form, Language::English)) << "the code in English";

    // Under Wine a menu opened by the keyboard just after a window closes may
    // be closed again by the focus coming back late: the code window comes last.
    chooseLanguageByKeyboard(program, Language::French);
    expectWindowsSpeak(program, Language::French);
    EXPECT_EQ(storedLanguage(), L"fr");
    ASSERT_TRUE(copyCode(program));
    EXPECT_EQ(clipboardUnicodeText(), french) << "the same design, options and form, byte for byte";

    program.chooseMenuItem(commands::firstLanguage + static_cast<int>(Language::English));
    program.expectLanguage(Language::English);
    ASSERT_TRUE(openCodeWindow(program));
    EXPECT_EQ(windowText(program.closeButton()), L"Close");
    ASSERT_TRUE(closeCodeWindow(program));
}

TEST(Language, EnglishIsRememberedForTheNextStart) {
    {
        Program program;
        chooseLanguageByKeyboard(program, Language::English);
        program.clickLater(program.button(L"Exit"));
        ASSERT_EQ(program.waitForExit(), 0u);
    }
    Program program(Settings::Kept);
    program.expectLanguage(Language::English);
    expectWindowsSpeak(program, Language::English);
    for (TextId checked : {TextId::IconNone, TextId::ButtonsOk, TextId::DefaultFirst}) {
        EXPECT_TRUE(isChecked(program.button(shownText(checked, Language::English))));
    }
    EXPECT_EQ(program.focus(), program.button(L"None"));
}

TEST(Language, InEnglishTheMenusKeysAndBoxesSpeakEnglish) {
    Program program;
    chooseLanguageByKeyboard(program, Language::English);

    // Alt+C, then down to "Named constants", the seventh line: the Code menu
    // keeps its mnemonic and its order.
    ASSERT_TRUE(useMenuByKeyboard(program, 'C', {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}));
    ASSERT_TRUE(waitFor([&] { return program.openMenu() == nullptr; }));
    ASSERT_TRUE(copyCode(program));
    const std::wstring named = clipboardUnicodeText().value_or(L"");
    EXPECT_NE(named.find(L"MB_OK"), std::wstring::npos);

    // Alt+E, Enter: "Read a call from the Clipboard", with no text there.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    ASSERT_TRUE(useMenuByKeyboard(program, 'E', {VK_RETURN}));
    HWND box = program.waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), L"The Clipboard holds no text.");
    EXPECT_EQ(messageBoxIcon(box), BoxIcon::Warning);
    ASSERT_TRUE(closeBox(program, box));

    // A call the reader refuses: the reason in English.
    putOnClipboard(L"MessageBox(Handle, 'a', 'b', MB_FOO);");
    program.chooseMenuItemLater(commands::readCall);
    box = program.waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(messageBoxText(box), L"The constant MB_FOO is unknown (line 1, column 30).");
    ASSERT_TRUE(closeBox(program, box));

    // "About Quillora…"
    program.chooseMenuItemLater(commands::about);
    box = program.waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(windowText(box), L"About Quillora");
    EXPECT_EQ(messageBoxText(box),
              L"Quillora\r\nMessageBox generator for Delphi\r\nVersion 1.0.0.0\r\n\r\n\u00a9 2026 Varnholt\r\nvarnholt.example");
    ASSERT_TRUE(closeBox(program, box));

    // The clipboard held by another program: the error box in English.
    ASSERT_TRUE(copyCode(program));
    expectClipboardRefusalLosesNothing(program, L"Copy the code", clipboardUnicodeText().value_or(L""), Language::English);
}

}  // namespace
}  // namespace quillora::gui
