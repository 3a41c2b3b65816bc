// The programs as users get them, from the release zip unpacked in the
// folder QUILLORA_RELEASE_FOLDER names (a Windows path): both files read,
// and this test program's own architecture's one driven as a person drives
// it. Under emulation each start of the program takes a minute or more, so
// one start serves the whole ShippedProgram suite, its tests in order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"
#include "messagebox/snippet.hpp"
#include "pe_file.hpp"
#include "task_window.hpp"
#include "task_window_checks.hpp"

namespace quillora::gui {
namespace {

std::filesystem::path releaseFolder() {
    const char* folder = std::getenv("QUILLORA_RELEASE_FOLDER");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

struct ShippedFile {
    const char* name;
    WORD machine;
};
constexpr ShippedFile shippedFiles[] = {{"Quillora.exe", IMAGE_FILE_MACHINE_I386}, {"Quillora-64.exe", IMAGE_FILE_MACHINE_AMD64}};

// The program of this test program's architecture.
std::wstring shippedProgram() { return (releaseFolder() / (sizeof(void*) == 4 ? "Quillora.exe" : "Quillora-64.exe")).wstring(); }

class ShippedFiles : public ::testing::TestWithParam<ShippedFile> {
protected:
    void SetUp() override {
        ASSERT_FALSE(releaseFolder().empty()) << "QUILLORA_RELEASE_FOLDER names no folder";
        const std::filesystem::path path = releaseFolder() / GetParam().name;
        image_ = readPeFile(path);
        ASSERT_TRUE(image_.has_value()) << path.string() << " is no PE image";
        ASSERT_EQ(image_->machine, GetParam().machine);
    }
    std::optional<PeFile> image_;
};

TEST_P(ShippedFiles, AskForRandomisationAndNoExecutableData) {
    EXPECT_TRUE(image_->dllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) << "address space layout randomisation";
    EXPECT_TRUE(image_->dllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) << "data execution prevention";
    if (image_->machine == IMAGE_FILE_MACHINE_AMD64) {
        EXPECT_TRUE(image_->dllCharacteristics & IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA) << "the whole 64-bit range";
    }
    EXPECT_FALSE(image_->characteristics & IMAGE_FILE_RELOCS_STRIPPED) << "the image can be moved";
    EXPECT_NE(image_->relocations.VirtualAddress, 0u) << "relocation table";
    EXPECT_GT(image_->relocations.Size, 0u) << "relocation table";
    EXPECT_EQ(image_->writableAndExecutableSections, std::vector<std::string>{}) << "sections both writable and executable";
}

TEST_P(ShippedFiles, AreLargeAddressAware) {
    // Always so for a 64-bit image; a 32-bit one must ask for it.
    EXPECT_TRUE(image_->characteristics & IMAGE_FILE_LARGE_ADDRESS_AWARE);
}

TEST_P(ShippedFiles, NeedNoDllBeyondWindowsOwn) {
    const std::set<std::string> windowsOwn{"advapi32.dll", "comctl32.dll", "gdi32.dll",  "kernel32.dll",
                                           "msimg32.dll",  "msvcrt.dll",   "ole32.dll",  "user32.dll",
                                           "windowscodecs.dll", "shell32.dll", "uxtheme.dll", "oleaut32.dll",
                                           "version.dll"};
    EXPECT_FALSE(image_->importedDlls.empty());
    for (const std::string& dll : image_->importedDlls) EXPECT_TRUE(windowsOwn.count(dll)) << dll;
}

INSTANTIATE_TEST_SUITE_P(Release, ShippedFiles, ::testing::ValuesIn(shippedFiles),
                         [](const auto& info) { return info.param.machine == IMAGE_FILE_MACHINE_I386 ? "Program32" : "Program64"; });

// A design, every choice made explicitly: the program keeps the last one's.
struct Design {
    const char* name;
    IconKind icon;
    ButtonSet buttons;
    DefaultButton defaultButton;
    std::wstring title, message;
};

void apply(const Program& program, const Design& design) {
    std::vector<std::wstring> captions{shownText(info(design.icon).caption), shownText(info(design.buttons).caption),
                                       shownText(info(design.defaultButton).caption)};
    for (const std::wstring& caption : captions) program.click(program.button(caption));
    program.setText(program.edit(0), design.title);
    program.setText(program.edit(1), design.message);
}

std::wstring snippetOf(const Design& design) {
    return snippetText(design.title, design.message, design.icon, design.buttons, design.defaultButton);
}

BoxIcon boxIconOf(IconKind icon) {
    switch (icon) {
    case IconKind::Information: return BoxIcon::Information;
    case IconKind::Error: return BoxIcon::Error;
    case IconKind::Question: return BoxIcon::Question;
    case IconKind::Warning: return BoxIcon::Warning;
    case IconKind::None: break;
    }
    return BoxIcon::None;
}

class ShippedProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() { program_ = std::make_unique<Program>(shippedProgram()); }
    static void TearDownTestSuite() { program_.reset(); }
    void SetUp() override { ASSERT_FALSE(program_->waitForExit(0ms).has_value()) << "the program ended early"; }

    static std::unique_ptr<Program> program_;
};

std::unique_ptr<Program> ShippedProgram::program_;

TEST_F(ShippedProgram, StartsWithTheDesignerInItsFirstState) { expectDesignerAtStart(*program_); }

TEST_F(ShippedProgram, CopierLeCodeGivesTheSnippetOfEveryDesign) {
    const Design designs[] = {
        {"ok", IconKind::None, ButtonSet::Ok, DefaultButton::First, L"Titre", L"Message"},
        {"ok cancel", IconKind::Information, ButtonSet::OkCancel, DefaultButton::Second, L"Info", L"Fin du calcul."},
        {"abort retry ignore", IconKind::Error, ButtonSet::AbortRetryIgnore, DefaultButton::Third, L"Disque", L"Lecture impossible"},
        {"yes no cancel", IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, L"Fichier", L"Enregistrer ?"},
        {"yes no", IconKind::Warning, ButtonSet::YesNo, DefaultButton::First, L"Attention", L"Continuer ?"},
        {"retry cancel", IconKind::None, ButtonSet::RetryCancel, DefaultButton::Second, L"R\u00e9seau", L"Hors ligne"},
        {"cancel try continue", IconKind::Error, ButtonSet::CancelTryContinue, DefaultButton::Third, L"T", L"M"},
        {"apostrophes", IconKind::Question, ButtonSet::YesNo, DefaultButton::First, L"L'appli",
         L"Voulez-vous l'ouvrir ? ''' '"},
        {"line breaks", IconKind::None, ButtonSet::OkCancel, DefaultButton::First, L"",
         L"Ligne 1\r\n\r\n  Ligne 3 \r\nfin\r\n"},
        {"a line of 300 characters", IconKind::Warning, ButtonSet::Ok, DefaultButton::First, std::wstring(300, L't'),
         std::wstring(150, L'a') + L"'" + std::wstring(149, L'b')},
        {"non-ASCII", IconKind::Information, ButtonSet::YesNoCancel, DefaultButton::Third, L"\u00e9t\u00e9 \u20ac",
         L"Caf\u00e9 \u4e2d\u6587 \U0001F600 \U0001D11E fin"},
    };
    for (const Design& design : designs) {
        SCOPED_TRACE(design.name);
        apply(*program_, design);
        putOnClipboard(L"avant");
        ASSERT_TRUE(copyCode(*program_));
        EXPECT_EQ(clipboardUnicodeText(), snippetOf(design));
        EXPECT_FALSE(IsWindowVisible(program_->codeWindow()));
    }
}

TEST_F(ShippedProgram, TheCodeMenuGivesEveryCodeForm) {
    const Design design{"", IconKind::Warning, ButtonSet::AbortRetryIgnore, DefaultButton::Third, L"L'appli",
                        L"Ligne 1\r\n\tLigne \"2\" \u00e9t\u00e9 \U0001F600"};
    apply(*program_, design);
    const DesignerChoices choices{design.icon, design.buttons, design.defaultButton, narrow(design.title), narrow(design.message), {}};
    for (const auto& call : callForms) {
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) {
                const CodeForm form{call.value, values.value, answers.value};
                SCOPED_TRACE(std::string(call.storedWord) + " " + std::string(values.storedWord) + " " + std::string(answers.storedWord));
                chooseCodeForm(*program_, form);
                ASSERT_TRUE(copyCode(*program_));
                EXPECT_EQ(clipboardUnicodeText(), snippetText(choices, form));
            }
        }
    }
    // The keyboard too: Alt+C, then the arrows down to "Constantes nommées",
    // past the five calls and a separator.
    chooseCodeForm(*program_, {});
    ASSERT_TRUE(useMenuByKeyboard(*program_, 'C', {VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}));
    ASSERT_TRUE(waitFor([&] { return program_->openMenu() == nullptr; }));
    ASSERT_TRUE(copyCode(*program_));
    EXPECT_EQ(clipboardUnicodeText(), snippetText(choices, {CallForm::WindowsMessageBox, ValueForm::Constants, AnswerForm::If}));
    chooseCodeForm(*program_, {});  // the classic form, which the tests after this one expect
}

TEST_F(ShippedProgram, LireUnAppelTakesACallIntoTheDesignerOrSaysWhyNot) {
    putOnClipboard(L"if MessageBoxW(hWnd, L\"Fichier introuvable.\\r\\nR\\u00e9essayer ?\" L\" \\U0001F600\", "
                   L"L\"Erreur\", MB_RETRYCANCEL | MB_ICONERROR | MB_DEFBUTTON2) == IDRETRY)");
    program_->chooseMenuItemLater(commands::readCall);
    ASSERT_TRUE(waitFor([&] { return program_->text(program_->edit(1)) == L"Fichier introuvable.\r\nR\u00e9essayer ? \U0001F600"; }));
    EXPECT_EQ(program_->text(program_->edit(0)), L"Erreur");
    ASSERT_TRUE(copyCode(*program_));
    EXPECT_EQ(clipboardUnicodeText(), snippetOf({"", IconKind::Error, ButtonSet::RetryCancel, DefaultButton::Second, L"Erreur",
                                                 L"Fichier introuvable.\r\nR\u00e9essayer ? \U0001F600"}));

    // This time by the keyboard: Alt+D opens "Édition" on "Lire un appel…".
    putOnClipboard(L"MessageBox(0, 'a', 'b', MB_OK or MB_FOO)");
    ASSERT_TRUE(useMenuByKeyboard(*program_, 'D', {VK_RETURN}));
    const HWND box = program_->waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(windowText(box), L"Quillora v1.0");
    EXPECT_NE(messageBoxText(box).find(L"MB_FOO"), std::wstring::npos);
    EXPECT_EQ(messageBoxIcon(box), BoxIcon::Warning);
    ASSERT_TRUE(closeBox(*program_, box));
    EXPECT_EQ(program_->text(program_->edit(0)), L"Erreur") << "nothing changed";
}

TEST_F(ShippedProgram, AperçuDeLaBoiteShowsTheBoxOfEverySet) {
    for (const ButtonSetInfo& set : buttonSets) {
        SCOPED_TRACE(std::string(textOf(set.caption, Language::French)));
        const auto buttons = set.responses();
        const DefaultButton defaultButton = buttons.size() > 1 ? DefaultButton::Second : DefaultButton::First;
        const IconKind icon = iconKinds[static_cast<std::size_t>(set.value) % iconKinds.size()].value;
        const Design design{"", icon, set.value, defaultButton, L"Titre \u00e9t\u00e9", L"Message\r\nsur deux lignes"};
        apply(*program_, design);

        const HWND box = openBoxPreview(*program_);
        ASSERT_NE(box, nullptr);
        std::vector<int> answers;
        for (Response response : buttons) answers.push_back(info(response).answer);
        EXPECT_EQ(messageBoxAnswers(box), answers);
        EXPECT_EQ(messageBoxDefaultAnswer(box), answers[buttons.size() > 1 ? 1 : 0]);
        EXPECT_EQ(messageBoxIcon(box), boxIconOf(icon));
        EXPECT_EQ(windowText(box), design.title);
        EXPECT_EQ(messageBoxText(box), design.message);
        EXPECT_EQ(GetWindow(box, GW_OWNER), program_->designer());
        ASSERT_TRUE(closeBox(*program_, box));
    }
}

TEST_F(ShippedProgram, AperçuDuCodeShowsTheSnippetAndCloses) {
    const Design design{"", IconKind::Question, ButtonSet::YesNo, DefaultButton::Second, L"Titre", L"Une ligne\r\nDeux lignes"};
    apply(*program_, design);
    ASSERT_TRUE(openCodeWindow(*program_));
    EXPECT_EQ(program_->text(program_->codeText()), snippetOf(design));
    EXPECT_EQ(clipboardUnicodeText(), snippetOf(design));
    EXPECT_FALSE(isEnabled(program_->designer()));
    ASSERT_TRUE(closeCodeWindow(*program_));
}

TEST_F(ShippedProgram, AClipboardHeldByAnotherProgramGivesTheErrorBoxAndLosesNothing) {
    const Design design{"", IconKind::None, ButtonSet::Ok, DefaultButton::First, L"", L"Message gard\u00e9"};
    apply(*program_, design);
    expectClipboardRefusalLosesNothing(*program_, copyCodeCaption, snippetOf(design));
}

TEST_F(ShippedProgram, EscapeInTheMessageKeepsIt) {
    program_->setText(program_->edit(1), L"Message tap\u00e9");
    const HWND message = program_->edit(1);
    for (int presses = 0; presses < 12 && program_->focus() != message; ++presses) {
        const HWND before = program_->focus();
        program_->pressKey(VK_TAB);
        ASSERT_TRUE(waitFor([&] { return program_->focus() != before; }));
    }
    ASSERT_EQ(program_->focus(), message);
    program_->pressKey(VK_ESCAPE);
    program_->pressKey(VK_TAB);
    ASSERT_TRUE(waitFor([&] { return program_->focus() != message; })) << "the Tab after the Escape was handled";
    EXPECT_FALSE(program_->waitForExit(0ms).has_value());
    EXPECT_EQ(program_->text(message), L"Message tap\u00e9");
}

// The task dialog window, opened by Ctrl+T: a small design typed in, its
// real dialog previewed and closed by a custom button, its C code and its
// Lazarus component copied.
TEST_F(ShippedProgram, TheTaskDialogWindowPreviewsAndCopiesADesign) {
    program_->pressKeys({VK_CONTROL, 'T'});
    const TaskWindow window(*program_);
    TaskDialogDesign design;
    design.windowTitle = "Sauvegarde";
    design.mainInstruction = "Enregistrer les changements ?";
    design.content = "Fichier : été.txt";
    design.commonButtons[static_cast<std::size_t>(CommonButton::Cancel)] = true;
    design.customButtons = {{"&Enregistrer", ""}, {"&Ne pas enregistrer", ""}};
    design.radioButtons = {"PNG", "JPEG"};
    design.defaultRadioButton = 1;
    design.verificationText = "Ne plus demander";
    window.enter(design);

    const HWND dialog = window.openPreview();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(windowText(dialog), L"Sauvegarde");
    const HWND save = GetDlgItem(dialog, customButtonId(0)), dontSave = GetDlgItem(dialog, customButtonId(1));
    ASSERT_NE(dontSave, nullptr);
    EXPECT_EQ(windowText(save), L"&Enregistrer");
    EXPECT_EQ(windowText(dontSave), L"&Ne pas enregistrer");
    EXPECT_EQ(windowStyle(save) & 0xF, BS_DEFPUSHBUTTON) << "the first custom button, by default";
    EXPECT_NE(GetDlgItem(dialog, IDCANCEL), nullptr);
    EXPECT_TRUE(isChecked(GetDlgItem(dialog, radioButtonId(1))));
    // The status bar's answer is read from the program's memory, which
    // qemu's emulation of the 32-bit program hides from this one: the
    // task window's own tests check it.
    PostMessageW(dontSave, BM_CLICK, 0, 0);
    EXPECT_TRUE(waitFor([&] { return !IsWindow(dialog); }));
    ASSERT_TRUE(waitFor([&] { return isEnabled(window.handle()); }));

    window.chooseTarget(CodeTarget::C);
    expectCopies(window, design, {CodeTarget::C});
    window.chooseTarget(CodeTarget::LazarusLfm);
    expectCopies(window, design, {CodeTarget::LazarusLfm});
    window.click(window.closeButton());
}

// The task dialog window as shipped: wide enough for its status texts, a
// button's access key each in both languages, and Retry before Cancel, the
// first the default, in the dialog, the window and the code.
TEST_F(ShippedProgram, TheTaskDialogWindowShowsRetryBeforeCancelAndGivesEachButtonItsAccessKey) {
    program_->pressKeys({VK_CONTROL, 'T'});
    const TaskWindow window(*program_);
    EXPECT_EQ(clientSize(window.handle()).cx, 824) << "at 96 DPI";
    const auto captions = [&] {
        std::set<std::wstring> buttons;
        for (HWND control : childrenOfClass(window.handle(), L"Button")) buttons.insert(windowText(control));
        return buttons;
    };
    for (const wchar_t* caption : {L"&Ajouter", L"A&jouter", L"&Reprendre la MessageBox", L"Aper\u00e7u de la &boite",
                                   L"Aper\u00e7u du &code", L"Co&pier le code", L"&Lire le Presse-papiers", L"&Fermer"}) {
        EXPECT_TRUE(captions().contains(caption)) << narrow(caption);
    }
    window.emptyDesign();
    TaskDialogDesign design;
    design.commonButtons[static_cast<std::size_t>(CommonButton::Cancel)] = true;
    design.commonButtons[static_cast<std::size_t>(CommonButton::Retry)] = true;
    window.enter(design);
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldDefaultButton)), (std::vector<std::wstring>{L"R\u00e9essayer", L"Annuler"}));

    const HWND dialog = window.openPreview();
    ASSERT_NE(dialog, nullptr);
    const HWND retry = GetDlgItem(dialog, IDRETRY), cancel = GetDlgItem(dialog, IDCANCEL);
    ASSERT_NE(retry, nullptr);
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(GetWindow(retry, GW_HWNDNEXT), cancel) << "Retry, then Cancel";
    EXPECT_EQ(windowStyle(retry) & 0xF, BS_DEFPUSHBUTTON) << "the first, the default";
    PostMessageW(cancel, BM_CLICK, 0, 0);
    ASSERT_TRUE(waitFor([&] { return !IsWindow(dialog) && isEnabled(window.handle()); }));

    window.chooseTarget(CodeTarget::C);
    ASSERT_TRUE(window.copyCode());
    const std::wstring code = clipboardUnicodeText().value_or(L"");
    EXPECT_NE(code.find(L"config.nDefaultButton = 4;"), std::wstring::npos) << narrow(code);
    EXPECT_LT(code.find(L"if (choix == 4)"), code.find(L"if (choix == 2)")) << "the blocks in the buttons' order";

    program_->chooseMenuItem(commands::firstLanguage + static_cast<int>(Language::English));
    program_->expectLanguage(Language::English);
    for (const wchar_t* caption : {L"&Add", L"A&dd", L"&Start from the message box", L"Preview the &box", L"&Preview the code",
                                   L"&Copy the code", L"&Read from the Clipboard", L"C&lose"}) {
        EXPECT_TRUE(captions().contains(caption)) << narrow(caption);
    }
    program_->chooseMenuItem(commands::firstLanguage + static_cast<int>(Language::French));
    program_->expectLanguage(Language::French);
    window.click(window.closeButton());
}

// "Lire le Presse-papiers" in the task dialog window: a Delphi task dialog
// written by hand comes into its fields, Delphi becomes the code's target
// again, and the status bar says what was left aside. Its text is read by
// its length: emulation hides the program's memory from this one.
TEST_F(ShippedProgram, TheTaskDialogWindowReadsADelphiTaskDialogFromTheClipboard) {
    program_->pressKeys({VK_CONTROL, 'T'});
    const TaskWindow window(*program_);
    window.chooseTarget(CodeTarget::C);
    putOnClipboard(L"Dlg := TTaskDialog.Create(Self);\r\n"
                   L"Dlg.Caption := 'Sauvegarde';\r\n"
                   L"Dlg.Title := 'Copie en cours';\r\n"
                   L"Dlg.Flags := [tfShowProgressBar, tfCallbackTimer];\r\n"
                   L"with TTaskDialogButtonItem(Dlg.Buttons.Add) do\r\n"
                   L"begin\r\n"
                   L"  Caption := 'Arr\u00eater';\r\n"
                   L"  ModalResult := mrAbort;\r\n"
                   L"end;\r\n"
                   L"Dlg.Execute;");
    const std::wstring status = L"Lu : code Delphi ; laiss\u00e9 de c\u00f4t\u00e9 : barre de progression, minuteur";
    program_->clickLater(window.button(TextId::TaskReadButton));
    EXPECT_TRUE(waitFor([&] { return window.statusTextLength(1) == status.size() + 1; })) << "after its centring tab";
    EXPECT_EQ(program_->text(window.field(TextId::TaskDialogFieldWindowTitle)), L"Sauvegarde");
    EXPECT_EQ(program_->text(window.field(TextId::TaskDialogFieldMainInstruction)), L"Copie en cours");
    EXPECT_EQ(window.items(window.field(TextId::TaskFieldCustomButtons)), std::vector<std::wstring>{L"Arr\u00eater"});
    EXPECT_EQ(window.checkedTarget(), CodeTarget::Delphi);
    EXPECT_EQ(program_->messageBox(), nullptr);
    window.click(window.closeButton());
}

TEST_F(ShippedProgram, TheLanguageSwitchesBothWaysFromTheMenuAndKeepsTheDesign) {
    const Design design{"", IconKind::Warning, ButtonSet::YesNo, DefaultButton::Second, L"Titre", L"Ligne 1\r\nLigne 2"};
    apply(*program_, design);
    program_->chooseMenuItem(commands::firstLanguage + static_cast<int>(Language::English));
    program_->expectLanguage(Language::English);
    expectWindowsSpeak(*program_, Language::English);
    EXPECT_TRUE(isChecked(program_->button(L"Second button")));
    ASSERT_TRUE(copyCode(*program_));
    EXPECT_EQ(clipboardUnicodeText(), snippetText({design.icon, design.buttons, design.defaultButton, narrow(design.title),
                                                   narrow(design.message), {}}, {}, Language::English));

    program_->chooseMenuItem(commands::firstLanguage + static_cast<int>(Language::French));
    program_->expectLanguage(Language::French);
    expectWindowsSpeak(*program_, Language::French);
    ASSERT_TRUE(copyCode(*program_));
    EXPECT_EQ(clipboardUnicodeText(), snippetOf(design));
}

TEST_F(ShippedProgram, QuitterEndsItWithExitCodeZero) {
    program_->clickLater(program_->button(L"Quitter"));
    EXPECT_EQ(program_->waitForExit(), 0u);
}

TEST(ShippedProgramStart, InEnglishWhenLangueIsEnAndTheCloseBoxEndsItWithExitCodeZero) {
    deleteSettings();
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, settingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr), ERROR_SUCCESS);
    RegSetValueExW(key, L"Langue", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"en"), 3 * sizeof(wchar_t));
    RegCloseKey(key);
    Program program(shippedProgram(), Settings::Kept);
    program.expectLanguage(Language::English);
    expectWindowsSpeak(program, Language::English);
    EXPECT_EQ(program.focus(), program.button(L"None"));
    PostMessageW(program.designer(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.waitForExit(), 0u);
}

}  // namespace
}  // namespace quillora::gui
