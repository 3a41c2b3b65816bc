// The task dialog designer as a person uses it: opened from the menu, by
// Alt+F, Enter and by Ctrl+T, its first state and Tab order, Escape, closing
// and coming back, both lists edited by the keyboard and the mouse with the
// default following, and the other windows waiting while a box is up.
#include <gtest/gtest.h>

#include <cctype>
#include <cwchar>
#include <cwctype>
#include <optional>
#include <set>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"
#include "pe_file.hpp"
#include "remote.hpp"
#include "task_window.hpp"
#include "code/lines.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora::gui {
namespace {

TEST(TaskWindow, OpensFromTheMenuByAltFEnterAndByCtrlTFromEitherWindow) {
    Program program;
    EXPECT_EQ(TaskWindow::find(program), nullptr) << "not created at start-up";

    // Alt+F, Enter: the first item of Fichier.
    ASSERT_TRUE(useMenuByKeyboard(program, 'F', {VK_RETURN}));
    const TaskWindow window(program);
    EXPECT_EQ(windowText(window.handle()), L"Quillora - Bo\u00eete de dialogue de t\u00e2che");
    EXPECT_EQ(GetWindow(window.handle(), GW_OWNER), program.designer());
    EXPECT_TRUE(isEnabled(program.designer())) << "not modal";
    EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == window.handle(); }));

    // Back to the designer, then Ctrl+T from it brings the same window forward.
    SetForegroundWindow(program.designer());
    ASSERT_TRUE(waitFor([&] { return GetForegroundWindow() == program.designer(); }));
    program.pressKeys({VK_CONTROL, 'T'});
    EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == window.handle(); }));
    EXPECT_EQ(TaskWindow::find(program), window.handle()) << "created once";

    // Closing hides it; Ctrl+T from it, once shown again by the menu, keeps it forward.
    window.click(window.closeButton());
    EXPECT_FALSE(IsWindowVisible(window.handle()));
    program.chooseMenuItem(commands::taskDialog);
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(window.handle()) != FALSE; }));
    program.pressKeys({VK_CONTROL, 'T'});
    EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == window.handle(); }));
    EXPECT_TRUE(answers(window.handle()));
}

TEST(TaskWindow, FirstStateTabOrderAndEscape) {
    Program program;
    const TaskWindow window = openTaskWindow(program);
    EXPECT_EQ(window.statusText(0), L"La bo\u00eete n'a aucun bouton : Windows y ajoute OK.");
    EXPECT_EQ(window.statusText(1), L"");
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldMainIcon)),
              (std::vector<std::wstring>{L"Aucune", L"Information", L"Avertissement", L"Erreur", L"Bouclier"}));
    EXPECT_EQ(window.selected(window.field(TextId::TaskFieldMainIcon)), 0u);
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldDefaultButton)), std::vector<std::wstring>{L"OK"});
    EXPECT_EQ(window.selected(window.field(TextId::TaskFieldDefaultButton)), 0u);
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldDefaultRadioButton)), std::vector<std::wstring>{L"Aucun"});
    EXPECT_TRUE(isChecked(window.control(L"Button", TextId::CodeTargetDelphi)));
    EXPECT_FALSE(isEnabled(window.field(TextId::TaskFieldText))) << "no button selected to name";

    // Tab visits every control that takes the focus, in the table's order;
    // the fields of a button or radio button wait for one to be selected.
    const std::vector<HWND> order = {
        window.field(TextId::TaskDialogFieldWindowTitle),
        window.field(TextId::TaskDialogFieldMainInstruction),
        window.field(TextId::TaskDialogFieldContent),
        window.field(TextId::TaskFieldMainIcon),
        window.button(TextId::CommonButtonOk),
        window.button(TextId::CommonButtonYes),
        window.button(TextId::CommonButtonNo),
        window.button(TextId::CommonButtonRetry),
        window.button(TextId::CommonButtonCancel),
        window.button(TextId::CommonButtonClose),
        window.field(TextId::TaskFieldCustomButtons),
        window.button(TextId::TaskAdd, 0),
        window.button(TextId::TaskRemove, 0),
        window.button(TextId::TaskMoveUp, 0),
        window.button(TextId::TaskMoveDown, 0),
        window.button(TextId::TaskCommandLinks),
        window.button(TextId::TaskWithoutArrow),
        window.field(TextId::TaskFieldDefaultButton),
        window.field(TextId::TaskGroupRadioButtons),
        window.button(TextId::TaskRadioAdd),
        window.button(TextId::TaskRadioRemove),
        window.button(TextId::TaskRadioMoveUp),
        window.button(TextId::TaskRadioMoveDown),
        window.field(TextId::TaskFieldDefaultRadioButton),
        window.field(TextId::TaskDialogFieldVerification),
        window.button(TextId::TaskCheckedAtStart),
        window.field(TextId::TaskDialogFieldExpandedText),
        window.field(TextId::TaskDialogFieldCollapsedCaption),
        window.field(TextId::TaskDialogFieldExpandedCaption),
        window.button(TextId::TaskShownAtStart),
        window.button(TextId::TaskInFooter),
        window.field(TextId::TaskDialogFieldFooter),
        window.field(TextId::TaskFieldFooterIcon),
        window.button(TextId::TaskDialogOptionHyperlinks),
        window.button(TextId::TaskDialogOptionCancellation),
        window.button(TextId::TaskDialogOptionMinimizable),
        window.button(TextId::TaskDialogOptionRightToLeft),
        window.button(TextId::TaskDialogOptionSizeToContent),
        window.button(TextId::TaskDialogOptionCentredOnOwner),
        window.control(L"Button", TextId::CodeTargetDelphi),
        window.button(TextId::TaskTakeOverButton),
        window.button(TextId::TaskPreviewBoxButton),
        window.button(TextId::TaskPreviewCodeButton),
        window.button(TextId::TaskCopyCodeButton),
        window.button(TextId::TaskReadButton),
        window.closeButton(),
        window.field(TextId::TaskDialogFieldWindowTitle),
    };
    ASSERT_EQ(program.focus(), order.front());
    for (std::size_t i = 1; i < order.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(order[i], nullptr);
        program.pressKey(VK_TAB);
        ASSERT_TRUE(waitFor([&] { return program.focus() == order[i]; })) << narrow(windowText(program.focus()));
    }

    // Escape does nothing: the window stays with what was typed.
    window.setText(TextId::TaskDialogFieldWindowTitle, "Titre");
    program.pressKey(VK_ESCAPE);
    ASSERT_TRUE(answers(window.handle()));
    EXPECT_TRUE(IsWindowVisible(window.handle()));
    EXPECT_EQ(program.text(window.field(TextId::TaskDialogFieldWindowTitle)), L"Titre");
}


// The access key of a caption: the letter after its lone &, upper case.
std::optional<wchar_t> accessKey(const std::wstring& caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return static_cast<wchar_t>(std::towupper(caption[i + 1]));
        ++i;
    }
    return std::nullopt;
}

TEST(TaskWindow, EachButtonHasAnAccessKeyOfItsOwnInBothLanguagesAndAltWithItPressesTheButton) {
    Program program;
    const TaskWindow window = openTaskWindow(program);
    const struct {
        Language language;
        std::vector<std::wstring> buttons;  // the lists' buttons, then the bottom row's
        WORD add, radioAdd, radioRemove, remove;
    } languages[] = {
        {Language::French,
         {L"&Ajouter", L"&Supprimer", L"&Monter", L"&Descendre", L"A&jouter", L"S&upprimer", L"M&onter", L"Desce&ndre",
          L"&Reprendre la MessageBox", L"Aper\u00e7u de la &boite", L"Aper\u00e7u du &code", L"Co&pier le code",
          L"&Lire le Presse-papiers", L"&Fermer"},
         'A', 'J', 'U', 'S'},
        {Language::English,
         {L"&Add", L"Re&move", L"Move &up", L"Move do&wn", L"A&dd", L"Remo&ve", L"M&ove up", L"Move dow&n",
          L"&Start from the message box", L"Preview the &box", L"&Preview the code", L"&Copy the code",
          L"&Read from the Clipboard", L"C&lose"},
         'A', 'D', 'V', 'M'},
    };
    for (const auto& l : languages) {
        SCOPED_TRACE(std::string(info(l.language).storedWord));
        if (program.language() != l.language) {
            program.chooseMenuItem(commands::firstLanguage + static_cast<int>(l.language));
            program.expectLanguage(l.language);
        }
        std::vector<std::wstring> pushButtons;
        std::set<wchar_t> keys;
        for (HWND control : childrenOfClass(window.handle(), L"Button")) {
            const std::wstring caption = windowText(control);
            const LONG_PTR type = windowStyle(control) & BS_TYPEMASK;
            if (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON) pushButtons.push_back(caption);
            if (const std::optional<wchar_t> key = accessKey(caption)) {
                EXPECT_TRUE(keys.insert(*key).second) << narrow(caption) << ": its access key is another's too";
            }
        }
        for (const std::wstring& expected : l.buttons) {
            EXPECT_NE(std::find(pushButtons.begin(), pushButtons.end(), expected), pushButtons.end()) << narrow(expected);
        }

        // Alt and a list's key: a custom button added and removed, a radio button too.
        const HWND customs = window.field(TextId::TaskFieldCustomButtons), radios = window.field(TextId::TaskGroupRadioButtons);
        program.pressKeys({VK_MENU, l.add});
        ASSERT_TRUE(waitFor([&] { return window.items(customs).size() == 1; }));
        program.pressKeys({VK_MENU, l.radioAdd});
        ASSERT_TRUE(waitFor([&] { return window.items(radios).size() == 1; }));
        program.pressKeys({VK_MENU, l.radioRemove});
        ASSERT_TRUE(waitFor([&] { return window.items(radios).empty(); }));
        program.pressKeys({VK_MENU, l.remove});
        ASSERT_TRUE(waitFor([&] { return window.items(customs).empty(); }));
    }
    // Alt+L, Close in English, hides the window.
    program.pressKeys({VK_MENU, 'L'});
    EXPECT_TRUE(waitFor([&] { return !IsWindowVisible(window.handle()); }));
}

// The task dialog comes with no DLL of its own: the program imports what it
// imported before it, TaskDialogIndirect from comctl32 among them.
TEST(TaskWindow, TheProgramImportsNoDllItDidNotImportBefore) {
    const std::optional<PeFile> program = readPeFile(programPath());
    ASSERT_TRUE(program.has_value());
    const std::set<std::string> before{"advapi32.dll", "comctl32.dll", "gdi32.dll", "kernel32.dll",
                                       "msvcrt.dll",   "user32.dll",   "version.dll"};
    EXPECT_FALSE(program->importedDlls.empty());
    for (const std::string& dll : program->importedDlls) EXPECT_TRUE(before.contains(dll)) << dll;
}

// The task window is made the first time it is opened: starting the program
// loads none of the DLLs that opening links, the shell or the imaging
// component would bring (under Wine, the very DLLs the program loaded before
// it had a task window).
TEST(TaskWindow, StartingLoadsNoDllItDidNotLoadBefore) {
    Program program;
    const std::vector<std::wstring> modules = program.loadedModules();
    for (const std::wstring& module : modules) {
        for (const wchar_t* unwanted : {L"shell32.dll", L"shlwapi.dll", L"oleaut32.dll", L"propsys.dll", L"windowscodecs.dll"}) {
            EXPECT_NE(module, unwanted);
        }
    }
    EXPECT_GT(modules.size(), 3u);  // the program, ntdll, kernel32 and more: the list was read
}

TEST(TaskWindow, TheCodesLanguageIsRememberedAndADamagedValueMeansDelphi) {
    for (const auto& [target, word] : {std::pair{CodeTarget::Lazarus, L"Lazarus"}, std::pair{CodeTarget::C, L"C"},
                                       std::pair{CodeTarget::LazarusLfm, L"LazarusLfm"}, std::pair{CodeTarget::Delphi, L"Delphi"}}) {
        {
            Program program(target == CodeTarget::Lazarus ? Settings::Deleted : Settings::Kept);
            const TaskWindow window = openTaskWindow(program);
            window.chooseTarget(target);
            EXPECT_EQ(storedSetting(L"Tache"), word);
            program.clickLater(program.button(L"Quitter"));
            ASSERT_EQ(program.waitForExit(), 0u);
        }
        Program program(Settings::Kept);
        EXPECT_EQ(openTaskWindow(program).checkedTarget(), target) << "after a restart";
    }

    for (const wchar_t* damaged : {L"lazarus", L"C ", L"", L"Pascal"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(damaged)));
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, settingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
        RegSetValueExW(key, L"Tache", 0, REG_SZ, reinterpret_cast<const BYTE*>(damaged),
                       static_cast<DWORD>((std::wcslen(damaged) + 1) * sizeof(wchar_t)));
        RegCloseKey(key);
        Program program(Settings::Kept);
        EXPECT_EQ(openTaskWindow(program).checkedTarget(), CodeTarget::Delphi);
    }
}

// What a design typed in gives when copied: the core's code for it.
std::wstring codeOf(const TaskDialogDesign& design) {
    return widen(joinLines(buildTaskDialogCode(design, {})));
}

TEST(TaskWindow, ClosingAndOpeningItAgainKeepsTheDesign) {
    Program program;
    TaskDialogDesign design;
    design.windowTitle = "Sauvegarde";
    design.content = "Ligne 1\r\nLigne 2";
    design.mainIcon = TaskDialogIcon::Shield;
    design.customButtons = {{"&Enregistrer", "Maintenant"}};
    design.commandLinks = true;
    design.radioButtons = {"Un", "Deux"};
    design.defaultRadioButton = 1;
    design.options[static_cast<std::size_t>(TaskDialogOption::Minimizable)] = true;
    {
        const TaskWindow window = openTaskWindow(program);
        window.enter(design);
        window.click(window.closeButton());
        EXPECT_FALSE(IsWindowVisible(window.handle()));
    }
    const TaskWindow window = openTaskWindow(program);
    EXPECT_EQ(program.text(window.field(TextId::TaskDialogFieldContent)), L"Ligne 1\r\nLigne 2");
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldCustomButtons)), std::vector<std::wstring>{L"&Enregistrer"});
    EXPECT_EQ(window.selected(window.field(TextId::TaskFieldDefaultRadioButton)), 2u);
    putOnClipboard(L"avant");
    program.clickLater(window.button(TextId::TaskCopyCodeButton));
    EXPECT_TRUE(waitFor([&] { return clipboardUnicodeText() == codeOf(design); }));
}

TEST(TaskWindow, NeitherDesignerTakesInputWhileABoxOrTheCodeWindowIsOpen) {
    Program program;
    const TaskWindow window = openTaskWindow(program);

    // The MessageBox designer's box keeps the task window waiting too.
    const HWND box = openBoxPreview(program);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(isEnabled(window.handle()));
    ASSERT_TRUE(closeBox(program, box));
    EXPECT_TRUE(waitFor([&] { return isEnabled(window.handle()); }));

    // The code window, opened from the task window, keeps both waiting, and
    // gives the task window back its place.
    program.clickLater(window.button(TextId::TaskPreviewCodeButton));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    EXPECT_FALSE(isEnabled(window.handle()));
    EXPECT_FALSE(isEnabled(program.designer()));
    EXPECT_EQ(program.text(program.codeText()), codeOf({}));
    ASSERT_TRUE(closeCodeWindow(program));
    EXPECT_TRUE(isEnabled(window.handle()));
    EXPECT_TRUE(waitFor([&] { return GetForegroundWindow() == window.handle(); }));
}

// Keys pressed one after the other, each a letter or a key, as typing does.
void type(const Program& program, std::string_view letters) {
    for (char letter : letters) program.pressKey(static_cast<WORD>(std::toupper(static_cast<unsigned char>(letter))));
}

// Presses Tab until the focus is on `control`; false if it never comes.
bool tabTo(const Program& program, HWND control, bool backwards = false) {
    for (int presses = 0; presses < 60 && program.focus() != control; ++presses) {
        const HWND before = program.focus();
        if (backwards) {
            program.pressKeys({VK_SHIFT, VK_TAB});
        } else {
            program.pressKey(VK_TAB);
        }
        if (!waitFor([&] { return program.focus() != before; })) return false;
    }
    return program.focus() == control;
}

TEST(TaskWindow, BothListsAreEditedByTheKeyboardAloneAndTheDefaultsFollow) {
    Program program;
    const TaskWindow window = openTaskWindow(program);
    const HWND list = window.field(TextId::TaskFieldCustomButtons);
    const HWND text = window.field(TextId::TaskFieldText);

    // Add a button: its name is selected in its field, to be typed over.
    ASSERT_TRUE(tabTo(program, window.button(TextId::TaskAdd, 0)));
    program.pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return program.focus() == text; }));
    type(program, "sauver");
    program.pressKey(VK_TAB);
    type(program, "vite");
    ASSERT_TRUE(tabTo(program, window.button(TextId::TaskAdd, 0)));
    program.pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return program.focus() == text; }));
    type(program, "fermer");
    ASSERT_TRUE(waitFor([&] { return window.items(list) == std::vector<std::wstring>{L"sauver", L"fermer"}; }));

    // Up in the list selects the first; Descendre moves it down, still selected.
    ASSERT_TRUE(tabTo(program, list, true));
    program.pressKey(VK_UP);
    ASSERT_TRUE(waitFor([&] { return program.text(text) == L"sauver"; }));
    ASSERT_TRUE(tabTo(program, window.button(TextId::TaskMoveDown, 0)));
    program.pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return window.items(list) == std::vector<std::wstring>{L"fermer", L"sauver"}; }));
    EXPECT_EQ(window.selected(list), 1u);

    // The default: Down in the drop-down list chooses "sauver"; it follows
    // it up, and when it goes, the first button is the default again, silently.
    const HWND defaultButton = window.field(TextId::TaskFieldDefaultButton);
    ASSERT_TRUE(tabTo(program, defaultButton));
    program.pressKey(VK_DOWN);
    ASSERT_TRUE(waitFor([&] { return window.selected(defaultButton) == 1u; }));
    ASSERT_TRUE(tabTo(program, window.button(TextId::TaskMoveUp, 0), true));
    program.pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return window.items(list) == std::vector<std::wstring>{L"sauver", L"fermer"}; }));
    EXPECT_EQ(window.selected(defaultButton), 0u) << "the default followed its button";
    ASSERT_TRUE(tabTo(program, window.button(TextId::TaskRemove, 0), true));
    program.pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return window.items(list) == std::vector<std::wstring>{L"fermer"}; }));
    EXPECT_EQ(window.items(defaultButton), std::vector<std::wstring>{L"\u00ab fermer \u00bb"});
    EXPECT_EQ(window.selected(defaultButton), 0u);
    EXPECT_EQ(window.statusText(0), L"") << "no rule broken";

    // The radio buttons the same way: two added, the second made the default,
    // then removed: none selected again.
    const HWND radios = window.field(TextId::TaskGroupRadioButtons);
    for (const char* name : {"rouge", "vert"}) {
        ASSERT_TRUE(tabTo(program, window.button(TextId::TaskRadioAdd)));
        program.pressKey(VK_SPACE);
        ASSERT_TRUE(waitFor([&] { return program.focus() == window.field(TextId::TaskFieldText, 1); }));
        type(program, name);
    }
    ASSERT_TRUE(waitFor([&] { return window.items(radios) == std::vector<std::wstring>{L"rouge", L"vert"}; }));
    const HWND defaultRadio = window.field(TextId::TaskFieldDefaultRadioButton);
    ASSERT_TRUE(tabTo(program, defaultRadio));
    program.pressKey(VK_END);
    ASSERT_TRUE(waitFor([&] { return window.selected(defaultRadio) == 2u; }));
    ASSERT_TRUE(tabTo(program, window.button(TextId::TaskRadioRemove), true));
    program.pressKey(VK_SPACE);
    ASSERT_TRUE(waitFor([&] { return window.items(radios) == std::vector<std::wstring>{L"rouge"}; }));
    EXPECT_EQ(window.selected(defaultRadio), 0u) << "Aucun";

    TaskDialogDesign design;
    design.customButtons = {{"fermer", ""}};
    design.radioButtons = {"rouge"};
    putOnClipboard(L"avant");
    program.clickLater(window.button(TextId::TaskCopyCodeButton));
    EXPECT_TRUE(waitFor([&] { return clipboardUnicodeText() == codeOf(design); }));
}

// A click of the mouse on the item at `index` of a list box.
void clickItem(HWND list, std::size_t index) {
    const auto height = static_cast<int>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0));
    const LPARAM point = MAKELPARAM(4, height * static_cast<int>(index) + height / 2);
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    SendMessageW(list, WM_LBUTTONUP, 0, point);
}

TEST(TaskWindow, BothListsAreEditedByTheMouseAndTheDefaultsFollow) {
    Program program;
    const TaskWindow window = openTaskWindow(program);
    const HWND list = window.field(TextId::TaskFieldCustomButtons);
    window.setChecked(TextId::CommonButtonCancel, true);
    for (const char* name : {"Un", "Deux", "Trois"}) {
        window.click(window.button(TextId::TaskAdd, 0));
        window.setText(TextId::TaskFieldText, name);
    }
    clickItem(list, 1);
    ASSERT_TRUE(waitFor([&] { return program.text(window.field(TextId::TaskFieldText)) == L"Deux"; }));
    window.setText(TextId::TaskFieldNote, "Une note");

    // "Deux" the default; moved to the top, still the default; removed: the
    // first custom button, Windows' rule, silently.
    const HWND defaultButton = window.field(TextId::TaskFieldDefaultButton);
    EXPECT_EQ(window.items(defaultButton), (std::vector<std::wstring>{L"\u00ab Un \u00bb", L"\u00ab Deux \u00bb",
                                                                      L"\u00ab Trois \u00bb", L"Annuler"}));
    window.select(defaultButton, 1);
    window.click(window.button(TextId::TaskMoveUp, 0));
    EXPECT_EQ(window.items(list), (std::vector<std::wstring>{L"Deux", L"Un", L"Trois"}));
    EXPECT_EQ(window.selected(defaultButton), 0u);
    clickItem(list, 2);
    window.click(window.button(TextId::TaskMoveUp, 0));
    EXPECT_EQ(window.items(list), (std::vector<std::wstring>{L"Deux", L"Trois", L"Un"}));
    EXPECT_EQ(window.selected(defaultButton), 0u) << "still Deux";
    clickItem(list, 0);
    window.click(window.button(TextId::TaskRemove, 0));
    EXPECT_EQ(window.items(list), (std::vector<std::wstring>{L"Trois", L"Un"}));
    EXPECT_EQ(window.selected(list), 0u);
    EXPECT_EQ(window.selected(defaultButton), 0u) << "the first custom button";
    EXPECT_EQ(window.statusText(0), L"") << "said nothing";

    // Cancel chosen, then unchecked: a default the dialog lacks is refused,
    // and its code cannot be copied until mended.
    window.select(defaultButton, 2);
    window.setChecked(TextId::CommonButtonCancel, false);
    EXPECT_EQ(window.statusText(0), L"Le bouton par d\u00e9faut n'est pas l'un des boutons de la bo\u00eete.");
    EXPECT_FALSE(isEnabled(window.button(TextId::TaskCopyCodeButton)));
    EXPECT_FALSE(isEnabled(window.button(TextId::TaskPreviewCodeButton)));
    window.setChecked(TextId::CommonButtonCancel, true);
    EXPECT_EQ(window.statusText(0), L"");
    EXPECT_TRUE(isEnabled(window.button(TextId::TaskCopyCodeButton)));
}

}  // namespace
}  // namespace quillora::gui
