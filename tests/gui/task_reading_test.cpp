// "Lire le Presse-papiers" in the task dialog window, pressed as a click and
// by its access key: a task dialog written by hand in Delphi code, as a
// Lazarus component and in C comes into the window's fields, its target
// becomes the code's (remembered), and the status bar says what was read
// and what was left aside; a text it cannot read changes nothing and the
// warning says why and where; the code copied afterwards is the design read.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"
#include "task_window.hpp"
#include "task_window_checks.hpp"

namespace quillora::gui {
namespace {

enum class Path { Click, Keyboard };

// Presses the read button without waiting, as a box may open: a click, or
// Alt and the access key of its caption in the program's language.
void pressRead(const TaskWindow& window, Path path) {
    const Program& program = window.program();
    if (path == Path::Click) {
        program.clickLater(window.button(TextId::TaskReadButton));
    } else {
        program.pressKeys({VK_MENU, static_cast<WORD>(program.language() == Language::French ? 'L' : 'R')});
    }
}

void chooseLanguage(Program& program, Language language) {
    if (program.language() == language) return;
    program.chooseMenuItem(commands::firstLanguage + static_cast<int>(language));
    program.expectLanguage(language);
}

// An array of flags indexed by an enumeration, these set.
template <std::size_t count, typename Choice>
std::array<bool, count> flags(std::initializer_list<Choice> chosen) {
    std::array<bool, count> set{};
    for (Choice choice : chosen) set[static_cast<std::size_t>(choice)] = true;
    return set;
}

const std::array<bool, taskDialogOptionCount> cancellable = flags<taskDialogOptionCount>({TaskDialogOption::Cancellation});

struct Reading {
    const char* name;
    Language language;
    Path path;
    std::wstring text;
    TaskDialogDesign expected;
    CodeTarget target;
    const wchar_t* storedTarget;
    std::wstring status;  // the second panel's
};

// A Lazarus component as the IDE copies it, with an event handler.
const std::wstring lazarusComponent =
    L"object TaskDialog1: TTaskDialog\r\n"
    L"  Buttons = <\r\n"
    L"    item\r\n"
    L"      Caption = 'R\u00e9essayer plus tard'\r\n"
    L"      Default = True\r\n"
    L"      ModalResult = 100\r\n"
    L"    end>\r\n"
    L"  Caption = 'Mise \u00e0 jour'\r\n"
    L"  CommonButtons = [tcbClose]\r\n"
    L"  ExpandButtonCaption = 'D\u00e9tails'\r\n"
    L"  ExpandedText = 'Version 2.1 : corrections'\r\n"
    L"  Flags = [tfAllowDialogCancellation, tfExpandFooterArea]\r\n"
    L"  FooterIcon = tdiInformation\r\n"
    L"  FooterText = 'T\u00e9l\u00e9charg\u00e9e par l''assistant'\r\n"
    L"  MainIcon = tdiWarning\r\n"
    L"  RadioButtons = <\r\n"
    L"    item\r\n"
    L"      Caption = 'Installer \u00e0 la fermeture'\r\n"
    L"    end\r\n"
    L"    item\r\n"
    L"      Caption = 'Installer au d\u00e9marrage'\r\n"
    L"      Default = True\r\n"
    L"    end>\r\n"
    L"  Text = 'Une nouvelle version est pr\u00eate.'\r\n"
    L"  Title = 'Installer maintenant ?'\r\n"
    L"  OnButtonClicked = TaskDialog1ButtonClicked\r\n"
    L"  Left = 32\r\n"
    L"  Top = 48\r\n"
    L"end\r\n";

// C filled by assignments after ZeroMemory, with a marquee.
const std::wstring cConfig =
    L"TASKDIALOGCONFIG tdc;\r\n"
    L"ZeroMemory(&tdc, sizeof(tdc));\r\n"
    L"tdc.cbSize = sizeof(tdc);\r\n"
    L"tdc.hwndParent = hWnd;\r\n"
    L"tdc.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_SHOW_MARQUEE_PROGRESS_BAR;\r\n"
    L"tdc.dwCommonButtons = TDCBF_YES_BUTTON | TDCBF_NO_BUTTON;\r\n"
    L"tdc.pszWindowTitle = L\"Quit\";\r\n"
    L"tdc.pszMainIcon = TD_ERROR_ICON;\r\n"
    L"tdc.pszMainInstruction = L\"Quit without saving?\";\r\n"
    L"tdc.pszContent = L\"Your changes \"\r\n"
    L"                 L\"will be lost.\";\r\n"
    L"tdc.nDefaultButton = IDNO;\r\n"
    L"tdc.pszVerificationText = L\"Don't ask again\";\r\n"
    L"int button = 0;\r\n"
    L"BOOL dontAsk = FALSE;\r\n"
    L"TaskDialogIndirect(&tdc, &button, NULL, &dontAsk);\r\n";

// Delphi code of a method, with a progress bar and a timer.
const std::wstring delphiCode =
    L"procedure TFormPrincipal.BtSauverClick(Sender: TObject);\r\n"
    L"var\r\n"
    L"  Dlg: TTaskDialog;\r\n"
    L"begin\r\n"
    L"  Dlg := TTaskDialog.Create(nil);\r\n"
    L"  try\r\n"
    L"    Dlg.Caption := 'Sauvegarde';\r\n"
    L"    Dlg.Title := 'Copie des fichiers';\r\n"
    L"    Dlg.Text := 'La copie peut prendre'#13#10'quelques minutes.';\r\n"
    L"    Dlg.MainIcon := tdiWarning;\r\n"
    L"    Dlg.CommonButtons := [tcbCancel];\r\n"
    L"    Dlg.Flags := [tfShowProgressBar, tfCallbackTimer];\r\n"
    L"    Dlg.ProgressBar.Position := 0;\r\n"
    L"    with Dlg.Buttons.Add do\r\n"
    L"    begin\r\n"
    L"      Caption := 'Copier maintenant';\r\n"
    L"      CommandLinkHint := 'Les fichiers ouverts aussi';\r\n"
    L"      ModalResult := 100;\r\n"
    L"    end;\r\n"
    L"    Dlg.Flags := Dlg.Flags + [tfUseCommandLinks];\r\n"
    L"    Dlg.Execute;\r\n"
    L"  finally\r\n"
    L"    Dlg.Free;\r\n"
    L"  end;\r\n"
    L"end;\r\n";

// A design of these texts, icon and common buttons, its other choices made by `more`.
TaskDialogDesign designOf(std::string title, std::string instruction, std::string content, TaskDialogIcon icon,
                          std::initializer_list<CommonButton> buttons, const std::function<void(TaskDialogDesign&)>& more) {
    TaskDialogDesign design;
    design.windowTitle = std::move(title);
    design.mainInstruction = std::move(instruction);
    design.content = std::move(content);
    design.mainIcon = icon;
    design.commonButtons = flags<commonButtonCount>(buttons);
    more(design);
    return design;
}

// What each dialog's fields show once read.
const TaskDialogDesign lazarusDesign = designOf(
    "Mise \xC3\xA0 jour", "Installer maintenant ?", "Une nouvelle version est pr\xC3\xAAte.", TaskDialogIcon::Warning,
    {CommonButton::Close}, [](TaskDialogDesign& design) {
        design.customButtons = {{"R\xC3\xA9" "essayer plus tard", ""}};
        design.defaultButton = CustomButtonRef{0};
        design.radioButtons = {"Installer \xC3\xA0 la fermeture", "Installer au d\xC3\xA9marrage"};
        design.defaultRadioButton = 1;
        design.expanded = {"Version 2.1 : corrections", "D\xC3\xA9tails", "", false, true};
        design.footerText = "T\xC3\xA9l\xC3\xA9" "charg\xC3\xA9" "e par l'assistant";
        design.footerIcon = TaskDialogIcon::Information;
        design.options = cancellable;
    });
const TaskDialogDesign cDesign = designOf("Quit", "Quit without saving?", "Your changes will be lost.", TaskDialogIcon::Error,
                                          {CommonButton::Yes, CommonButton::No}, [](TaskDialogDesign& design) {
                                              design.defaultButton = CommonButton::No;
                                              design.verificationText = "Don't ask again";
                                              design.options = cancellable;
                                          });
const TaskDialogDesign delphiDesign =
    designOf("Sauvegarde", "Copie des fichiers", "La copie peut prendre\r\nquelques minutes.", TaskDialogIcon::Warning,
             {CommonButton::Cancel}, [](TaskDialogDesign& design) {
                 design.customButtons = {{"Copier maintenant", "Les fichiers ouverts aussi"}};
                 design.commandLinks = true;
             });

// The second panel once it says `status`: the design is taken before it.
::testing::AssertionResult readsAndSays(const TaskWindow& window, Path path, const std::wstring& status) {
    pressRead(window, path);
    if (waitFor([&] { return window.statusText(1) == status; })) return ::testing::AssertionSuccess();
    const HWND box = window.program().messageBox();
    return ::testing::AssertionFailure() << (box ? "a box says: " + narrow(messageBoxText(box))
                                                 : "the status says: " + narrow(window.statusText(1)));
}

// The C dialog's code as "Copy the code" gives it in English, in the
// classic form: numbers, an if block for each answer.
const std::wstring cCodeInEnglish =
    L"//Needs <commctrl.h> with _WIN32_WINNT at least 0x0600, comctl32 at link time and the common controls version 6 "
    L"manifest, without which Windows does not find TaskDialogIndirect\r\n"
    L"TASKDIALOGCONFIG config;\r\n"
    L"int choice = 0;\r\n"
    L"BOOL checked = FALSE;     //the check box's state\r\n"
    L"ZeroMemory(&config, sizeof config);\r\n"
    L"config.cbSize = sizeof config;\r\n"
    L"config.hwndParent = hWnd;\r\n"
    L"config.dwFlags = 8;\r\n"
    L"config.dwCommonButtons = 6;\r\n"
    L"config.pszWindowTitle = L\"Quit\";\r\n"
    L"config.pszMainIcon = MAKEINTRESOURCEW(-2);\r\n"
    L"config.pszMainInstruction = L\"Quit without saving?\";\r\n"
    L"config.pszContent = L\"Your changes will be lost.\";\r\n"
    L"config.nDefaultButton = 7;\r\n"
    L"config.pszVerificationText = L\"Don't ask again\";\r\n"
    L"TaskDialogIndirect(&config, &choice, NULL, &checked);     //task dialog call\r\n"
    L" \r\n"
    L"     if (choice == 6) {     //if Yes is clicked\r\n"
    L"              //type your code here\r\n"
    L"     }\r\n"
    L" \r\n"
    L"     if (choice == 7) {     //if No is clicked\r\n"
    L"              //type your code here\r\n"
    L"     }\r\n"
    L" \r\n"
    L"     if (choice == 2) {     //if closed by Escape or its close box\r\n"
    L"              //type your code here\r\n"
    L"     }";

// One start of the program serves the suite.
class TaskReading : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        program_ = std::make_unique<Program>();
        window_ = std::make_unique<TaskWindow>(openTaskWindow(*program_));
    }
    static void TearDownTestSuite() {
        window_.reset();
        program_.reset();
    }

    static std::unique_ptr<Program> program_;
    static std::unique_ptr<TaskWindow> window_;
};

std::unique_ptr<Program> TaskReading::program_;
std::unique_ptr<TaskWindow> TaskReading::window_;

TEST_F(TaskReading, TakesADialogOfEachLanguageItsTargetAndSaysWhatItLeftAside) {
    const Reading readings[] = {
        {"a Lazarus component, Alt+L", Language::French, Path::Keyboard, lazarusComponent, lazarusDesign,
         CodeTarget::LazarusLfm, L"LazarusLfm",
         L"Lu : composant Lazarus ; laiss\u00e9 de c\u00f4t\u00e9 : gestionnaire d'\u00e9v\u00e9nement"},
        {"C, Alt+R in English", Language::English, Path::Keyboard, cConfig, cDesign, CodeTarget::C, L"C",
         L"Read: C / C++ code; left aside: progress bar"},
        {"Delphi code, a click", Language::French, Path::Click, delphiCode, delphiDesign, CodeTarget::Delphi, L"Delphi",
         L"Lu : code Delphi ; laiss\u00e9 de c\u00f4t\u00e9 : barre de progression, minuteur"},
    };
    const TaskWindow& window = *window_;
    window.chooseTarget(CodeTarget::DelphiDfm);  // none of the targets read
    for (const Reading& r : readings) {
        SCOPED_TRACE(r.name);
        chooseLanguage(*program_, r.language);
        putOnClipboard(r.text);
        ASSERT_TRUE(readsAndSays(window, r.path, r.status));
        expectShows(window, r.expected);
        EXPECT_EQ(window.checkedTarget(), r.target);
        EXPECT_EQ(storedSetting(L"Tache"), r.storedTarget);
        EXPECT_EQ(program_->messageBox(), nullptr);
        if (r.target == CodeTarget::C) {
            ASSERT_TRUE(window.copyCode());
            EXPECT_EQ(clipboardUnicodeText(), cCodeInEnglish) << "the code of the design read";
        }
    }
}

struct Refused {
    const char* name;
    Language language;
    Path path;
    std::optional<std::wstring> text;  // none: a clipboard without text
    std::wstring said;                 // the warning's whole text
};

TEST_F(TaskReading, WhatItCannotReadChangesNothingAndTheWarningSaysWhyAndWhere) {
    const Refused refusals[] = {
        {"no task dialog", Language::French, Path::Click,
         L"if MessageDlg('Quitter ?', mtConfirmation, [mbYes, mbNo], 0) = mrYes then Close;",
         L"Le texte ne contient aucune bo\u00eete de dialogue de t\u00e2che : ni TTaskDialog dans du code ou en composant, ni "
         L"TASKDIALOGCONFIG, TaskDialogIndirect ou TaskDialog en C ou C++."},
        {"a text cut in the middle, Alt+L", Language::French, Path::Keyboard,
         L"Dlg := TTaskDialog.Create(Self);\r\nDlg.Caption := 'Sauvegarde';\r\nDlg.Text := 'La copie",
         L"La cha\u00eene commenc\u00e9e ici n'est pas ferm\u00e9e avant la fin de sa ligne (ligne 3, colonne 13)."},
        {"a structure never filled, Alt+R in English", Language::English, Path::Keyboard,
         L"// Shows the dialog\r\n  TaskDialogIndirect(&m_config, &m_button, NULL, NULL);",
         L"The structure \"m_config\" passed to TaskDialogIndirect is not filled in the text (line 2, column 3)."},
        {"no text", Language::French, Path::Click, std::nullopt, L"Le Presse-papiers ne contient pas de texte."},
    };
    const TaskWindow& window = *window_;
    chooseLanguage(*program_, Language::French);
    putOnClipboard(delphiCode);
    ASSERT_TRUE(readsAndSays(window, Path::Click, L"Lu : code Delphi ; laiss\u00e9 de c\u00f4t\u00e9 : barre de progression, minuteur"));
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.name);
        chooseLanguage(*program_, r.language);
        const std::wstring status = window.statusText(1);
        if (r.text) {
            putOnClipboard(*r.text);
        } else {
            ASSERT_TRUE(OpenClipboard(nullptr));
            EmptyClipboard();
            CloseClipboard();
        }
        pressRead(window, r.path);
        const HWND box = program_->waitForMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(messageBoxText(box), r.said);
        EXPECT_EQ(windowText(box), L"Quillora v1.0");
        EXPECT_EQ(messageBoxIcon(box), BoxIcon::Warning);
        EXPECT_EQ(messageBoxAnswers(box), std::vector<int>{IDOK});
        EXPECT_EQ(GetWindow(box, GW_OWNER), window.handle());
        closeMessageBox(box, IDOK);
        ASSERT_TRUE(waitFor([&] { return program_->messageBox() == nullptr && isEnabled(window.handle()); }));
        expectShows(window, delphiDesign);
        EXPECT_EQ(window.statusText(1), status);
        EXPECT_EQ(window.checkedTarget(), CodeTarget::Delphi);
        EXPECT_EQ(storedSetting(L"Tache"), L"Delphi");
    }
}

}  // namespace
}  // namespace quillora::gui
