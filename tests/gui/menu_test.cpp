// The designer's menu bar, by the keyboard and as clicks choose its items:
// the code forms, the box's options on the real box, the remembered "Code"
// choices, and the About box.
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"
#include "messagebox/snippet.hpp"

namespace quillora::gui {
namespace {

TEST(Menu, EachCodeFormIsWhatCopierLeCodeAndAperçuDuCodeGive) {
    Program program;
    design(program, {L"Question", L"Oui - Non - Annuler", L"Deuxi\u00e8me bouton"}, L"L'appli \u00e9t\u00e9",
           L"Enregistrer ?\r\n\tFichier : \"a.bmp\" ?\?= \U0001F600");
    DesignerChoices choices{IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, "L'appli \xC3\xA9t\xC3\xA9",
                            "Enregistrer ?\r\n\tFichier : \"a.bmp\" ?\?= \xF0\x9F\x98\x80", {}};
    for (const auto& call : callForms) {
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) {
                const CodeForm form{call.value, values.value, answers.value};
                SCOPED_TRACE(std::string(call.storedWord) + " " + std::string(values.storedWord) + " " +
                             std::string(answers.storedWord));
                chooseCodeForm(program, form);
                ASSERT_TRUE(copyCode(program));
                EXPECT_EQ(clipboardUnicodeText(), snippetText(choices, form));
                ASSERT_TRUE(openCodeWindow(program));
                EXPECT_EQ(program.text(program.codeText()), snippetText(choices, form));
                ASSERT_TRUE(closeCodeWindow(program));
            }
        }
    }
}

TEST(Menu, TheKeyboardOpensChoosesAndLeavesIt) {
    Program program;
    // Alt+C, then down to "Constantes nommées", the seventh line (a separator between).
    ASSERT_TRUE(useMenuByKeyboard(program, 'C', {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}));
    ASSERT_TRUE(waitFor([&] { return program.openMenu() == nullptr; }));
    ASSERT_TRUE(copyCode(program));
    EXPECT_EQ(clipboardUnicodeText(), snippetText({}, {CallForm::WindowsMessageBox, ValueForm::Constants, AnswerForm::If}));

    // Escape leaves a menu without choosing anything, and the program runs on.
    ASSERT_TRUE(useMenuByKeyboard(program, 'B', {VK_ESCAPE, VK_ESCAPE}));
    ASSERT_TRUE(waitFor([&] { return program.openMenu() == nullptr; }));
    program.pressKey(VK_TAB);
    ASSERT_TRUE(copyCode(program));
    EXPECT_EQ(clipboardUnicodeText(), snippetText({}, {CallForm::WindowsMessageBox, ValueForm::Constants, AnswerForm::If}))
        << "no box option was checked";

    // Alt+B, Enter checks the first box option.
    ASSERT_TRUE(useMenuByKeyboard(program, 'B', {VK_RETURN}));
    ASSERT_TRUE(waitFor([&] { return program.openMenu() == nullptr; }));
    ASSERT_TRUE(copyCode(program));
    DesignerChoices topMost;
    topMost.options.flags[static_cast<std::size_t>(BoxFlag::TopMost)] = true;
    EXPECT_EQ(clipboardUnicodeText(), snippetText(topMost, {CallForm::WindowsMessageBox, ValueForm::Constants, AnswerForm::If}));

    // Alt+F, Down to "Langue / Language", past the separator, and Enter opens
    // it; Escape twice leaves both menus.
    ASSERT_TRUE(useMenuByKeyboard(program, 'F', {VK_DOWN, VK_RETURN}));
    EXPECT_TRUE(waitFor([&] { return program.openMenus() == 2; })) << "the submenu opened";
    program.pressKey(VK_ESCAPE);
    program.pressKey(VK_ESCAPE);
    ASSERT_TRUE(waitFor([&] { return program.openMenu() == nullptr; }));
    EXPECT_NE(program.button(copyCodeCaption), nullptr) << "still in French";

    // Alt+F, Up to the last item, "Quitter", and Enter quits.
    ASSERT_TRUE(useMenuByKeyboard(program, 'F', {VK_UP, VK_RETURN}));
    EXPECT_EQ(program.waitForExit(), 0u);
}

// What the box shows of an option, seen from another program. Wine 8 shows
// nothing of MB_TOPMOST, MB_RIGHT and MB_RTLREADING: their boxes are checked
// for their owner and code only.
struct OptionCase {
    const char* name;
    std::optional<BoxFlag> flag;
    Modality modality;
    bool foreground;  // the box is the foreground window
    bool topMost;     // WS_EX_TOPMOST
};

TEST(BoxOptions, TheRealBoxShowsThemAndTheCodeHoldsThem) {
    const OptionCase cases[] = {
        {"none", std::nullopt, Modality::Window, true, false},
        {"top-most", BoxFlag::TopMost, Modality::Window, true, false},
        {"set foreground", BoxFlag::SetForeground, Modality::Window, true, false},
        {"right-aligned", BoxFlag::RightAligned, Modality::Window, true, false},
        {"right-to-left reading", BoxFlag::RtlReading, Modality::Window, true, false},
        {"task-modal", std::nullopt, Modality::Task, true, false},
        {"system-modal", std::nullopt, Modality::System, true, true},
    };
    Program program;
    design(program, {L"Information", L"OK - Annuler"}, L"Titre", L"Un message");
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignerChoices choices{IconKind::Information, ButtonSet::OkCancel, DefaultButton::First, "Titre", "Un message", {}};
        choices.options.modality = c.modality;
        program.chooseMenuItem(commands::firstModality + static_cast<int>(c.modality));
        if (c.flag) {
            choices.options.flags[static_cast<std::size_t>(*c.flag)] = true;
            program.chooseMenuItem(commands::firstBoxFlag + static_cast<int>(*c.flag));
        }

        const HWND box = openBoxPreview(program);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(GetWindow(box, GW_OWNER), program.designer()) << "owned by the designer, as today";
        EXPECT_FALSE(isEnabled(program.designer()));
        EXPECT_EQ(messageBoxText(box), L"Un message");
        EXPECT_EQ(messageBoxAnswers(box), (std::vector<int>{IDOK, IDCANCEL}));
        EXPECT_EQ(GetForegroundWindow() == box, c.foreground);
        EXPECT_EQ((GetWindowLongPtrW(box, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0, c.topMost);
        ASSERT_TRUE(closeBox(program, box));

        // The code holds the option: in the number, and by name.
        for (ValueForm values : {ValueForm::Numbers, ValueForm::Constants}) {
            const CodeForm form{CallForm::WindowsMessageBox, values, AnswerForm::If};
            chooseCodeForm(program, form);
            ASSERT_TRUE(copyCode(program));
            EXPECT_EQ(clipboardUnicodeText(), snippetText(choices, form));
        }
        if (c.flag) {
            const std::wstring named = clipboardUnicodeText().value_or(L"");
            EXPECT_NE(named.find(widen(std::string(info(*c.flag).constant->name))), std::wstring::npos);
            program.chooseMenuItem(commands::firstBoxFlag + static_cast<int>(*c.flag));  // unchecked again
        }
    }
}

TEST(Preferences, TheCodeChoicesSurviveARestartAndNothingElseDoes) {
    const CodeForm chosen{CallForm::ApplicationMessageBox, ValueForm::Constants, AnswerForm::Case};
    {
        Program program;
        chooseCodeForm(program, chosen);
        program.chooseMenuItem(commands::firstBoxFlag);  // a box option: not remembered
        program.click(program.button(L"Oui - Non"));
        program.clickLater(program.button(L"Quitter"));
        ASSERT_EQ(program.waitForExit(), 0u);
    }
    Program program(Settings::Kept);
    expectDesignerAtStart(program);
    ASSERT_TRUE(copyCode(program));
    EXPECT_EQ(clipboardUnicodeText(), snippetText({}, chosen)) << "the starting design in the remembered form";

    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, settingsKey, 0, KEY_READ, &key), ERROR_SUCCESS);
    for (const auto& [name, word] : {std::pair{L"Appel", L"Application.MessageBox"}, std::pair{L"Valeurs", L"Constantes"},
                                     std::pair{L"Reponses", L"Case"}}) {
        wchar_t value[64] = {};
        DWORD type = 0, bytes = sizeof value;
        EXPECT_EQ(RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &bytes), ERROR_SUCCESS);
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
        EXPECT_STREQ(value, word);
    }
    RegCloseKey(key);
}

// A value as another program, or a damaged registry, may leave it.
struct StoredValue {
    const char* name;
    DWORD type;
    std::vector<BYTE> bytes;
    std::size_t written = bytes.size();  // how many of them are the value
};

std::vector<BYTE> bytesOf(const std::wstring& text) {
    const auto* data = reinterpret_cast<const BYTE*>(text.c_str());
    return {data, data + (text.size() + 1) * sizeof(wchar_t)};
}

TEST(Preferences, AMissingDamagedOrForeignValueMeansTheDefaultForItsChoiceAndFrench) {
    const DWORD number = 1;
    const StoredValue damaged[] = {
        {"a number", REG_DWORD, {reinterpret_cast<const BYTE*>(&number), reinterpret_cast<const BYTE*>(&number + 1)}},
        {"an unknown word", REG_SZ, bytesOf(L"Telex")},
        {"a word in another case", REG_SZ, bytesOf(L"messageboxw")},
        {"a word with a space", REG_SZ, bytesOf(L"MessageBoxW ")},
        {"an empty text", REG_SZ, bytesOf(L"")},
        {"a huge value", REG_SZ, bytesOf(std::wstring(100'000, L'M'))},
        // The system adds the null a writer forgot when a null follows the data: here an X does.
        {"no terminating null", REG_SZ, bytesOf(L"MessageBoxWX"), 11 * sizeof(wchar_t)},
        {"a null inside", REG_SZ, bytesOf(std::wstring(L"MessageBoxW\0x", 13))},
        {"an expandable text", REG_EXPAND_SZ, bytesOf(L"MessageBoxW")},
        {"an odd number of bytes", REG_SZ, {'M', 0, 'e'}},
    };
    for (const StoredValue& value : damaged) {
        SCOPED_TRACE(value.name);
        deleteSettings();
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, settingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
        // The damaged value for the call and the language; valid ones for the other two choices.
        RegSetValueExW(key, L"Appel", 0, value.type, value.bytes.data(), static_cast<DWORD>(value.written));
        RegSetValueExW(key, L"Langue", 0, value.type, value.bytes.data(), static_cast<DWORD>(value.written));
        const std::vector<BYTE> constants = bytesOf(L"Constantes"), cases = bytesOf(L"Case");
        RegSetValueExW(key, L"Valeurs", 0, REG_SZ, constants.data(), static_cast<DWORD>(constants.size()));
        RegSetValueExW(key, L"Reponses", 0, REG_SZ, cases.data(), static_cast<DWORD>(cases.size()));
        RegCloseKey(key);

        Program program(Settings::Kept);
        EXPECT_NE(program.button(copyCodeCaption), nullptr) << "in French";
        ASSERT_TRUE(copyCode(program));
        EXPECT_EQ(clipboardUnicodeText(), snippetText({}, {CallForm::WindowsMessageBox, ValueForm::Constants, AnswerForm::Case}));
    }
}

TEST(About, ShowsTheNameVersionNoticeAndWebAddress) {
    Program program;
    program.chooseMenuItemLater(commands::about);
    const HWND box = program.waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(windowText(box), L"\u00c0 propos de Quillora");
    EXPECT_EQ(messageBoxText(box),
              L"Quillora\r\nG\u00e9n\u00e9rateur de MessageBox pour Delphi\r\nVersion 1.0.0.0\r\n\r\n\u00a9 2026 Varnholt\r\nvarnholt.example");
    EXPECT_EQ(messageBoxAnswers(box), std::vector<int>{IDOK});
    EXPECT_EQ(messageBoxIcon(box), BoxIcon::Information);
    EXPECT_EQ(GetWindow(box, GW_OWNER), program.designer());
    ASSERT_TRUE(closeBox(program, box));
}

}  // namespace
}  // namespace quillora::gui
