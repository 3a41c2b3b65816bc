// "Lire un appel depuis le Presse-papiers", chosen as a click does and by its
// keyboard path: the calls the program writes and calls written by hand come
// back into the designer, a class library's call with its library's form in
// the Code menu; a task dialog opens the task dialog window with it; what it
// cannot read changes nothing and says why.
#include <gtest/gtest.h>

#include <tuple>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"
#include "task_window.hpp"
#include "task_window_checks.hpp"
#include "messagebox/snippet.hpp"

namespace quillora::gui {
namespace {

enum class Path { Click, Keyboard };

// Chooses the item, then waits until `done` holds: the designer shows what
// was read, or a box has opened. The designer takes the texts last.
template <typename Done>
::testing::AssertionResult readCall(const Program& program, Path path, Done done) {
    if (path == Path::Click) {
        program.chooseMenuItemLater(commands::readCall);
    } else {
        // Alt+D opens "Édition" on its first item, "Lire un appel…".
        if (!useMenuByKeyboard(program, 'D', {VK_RETURN})) return ::testing::AssertionFailure() << "no menu opened";
    }
    if (waitFor(done)) return ::testing::AssertionSuccess();
    const HWND box = program.messageBox();
    return ::testing::AssertionFailure() << (box ? "a box says: " + narrow(messageBoxText(box)) : "the designer shows something else");
}

// Whether the designer shows the choices and texts of `design`.
bool shows(const Program& program, const DesignerChoices& design) {
    return program.text(program.edit(0)) == widen(design.title) && program.text(program.edit(1)) == widen(design.message) &&
           isChecked(program.button(shownText(info(design.icon).caption))) &&
           isChecked(program.button(shownText(info(design.buttons).caption))) &&
           isChecked(program.button(shownText(info(design.defaultButton).caption)));
}

// What "Copier le code" gives in `form`: it shows every choice, every box
// option and both texts of the design.
std::wstring copiedCode(const Program& program) {
    if (!copyCode(program)) return L"<no copy>";
    return clipboardUnicodeText().value_or(L"<no text>");
}

TEST(ReadCall, EveryCodeFormOfTheProgramComesBackWhole) {
    BoxOptions options;
    options.flags[static_cast<std::size_t>(BoxFlag::TopMost)] = true;
    options.modality = Modality::Task;
    const DesignerChoices designs[] = {
        {IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, "L'appli \xC2\xAB \xC3\xA9t\xC3\xA9 \xC2\xBB",
         "Ligne 1\r\n\r\n\tLigne \"3\" ?\?= \\ \xF0\x9F\x98\x80\rfin\nx\x01", options},
        {IconKind::None, ButtonSet::Ok, DefaultButton::First, "", "", {}},
        {IconKind::Warning, ButtonSet::CancelTryContinue, DefaultButton::Third, std::string(300, 'T'),
         narrow(frenchText(5'000)), {}},
    };
    Program program;
    for (const auto& call : callForms) {
        if (callsClassLibrary(call.value)) continue;
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) {
                const CodeForm form{call.value, values.value, answers.value};
                chooseCodeForm(program, form);
                for (std::size_t d = 0; d < std::size(designs); ++d) {
                    SCOPED_TRACE(std::string(call.storedWord) + " " + std::string(values.storedWord) + " " +
                                 std::string(answers.storedWord) + ", design " + std::to_string(d));
                    const std::wstring snippet = snippetText(designs[d], form);
                    putOnClipboard(snippet);
                    ASSERT_TRUE(readCall(program, d % 2 == 0 ? Path::Click : Path::Keyboard,
                                         [&] { return shows(program, designs[d]); }));
                    EXPECT_EQ(copiedCode(program), snippet) << "the same snippet again";
                }
            }
        }
    }
}

TEST(ReadCall, ASnippetOfAnotherFormLeavesTheCodeChoicesAsTheyAre) {
    Program program;
    const DesignerChoices design{IconKind::Error, ButtonSet::RetryCancel, DefaultButton::Second, "Disque", "Lecture\r\nimpossible", {}};
    putOnClipboard(snippetText(design, {CallForm::MessageBoxW, ValueForm::Constants, AnswerForm::Case}));
    ASSERT_TRUE(readCall(program, Path::Click, [&] { return shows(program, design); }));
    EXPECT_EQ(copiedCode(program), snippetText(design, {})) << "the design read, in the classic form still chosen";
}

struct HandWritten {
    const char* name;
    std::wstring text;
    DesignerChoices expected;  // with the texts the designer shows afterwards
};

TEST(ReadCall, CallsWrittenByHandComeIntoTheDesigner) {
    BoxOptions menuOptions;
    menuOptions.flags = {false, true, true, true};
    menuOptions.modality = Modality::Task;
    BoxOptions topMostSystem;
    topMostSystem.flags[static_cast<std::size_t>(BoxFlag::TopMost)] = true;
    topMostSystem.modality = Modality::System;
    // The texts the designer holds before each reading: a style alone keeps them.
    const std::string title = "Avant", message = "Message d'avant";
    const HandWritten cases[] = {
        {"Delphi in an if, PChar, or",
         L"if MessageBox(Handle, PChar('Voulez-vous quitter ?'), PChar('Confirmation'), MB_YESNO or MB_ICONQUESTION) = IDYES then Close;",
         {IconKind::Question, ButtonSet::YesNo, DefaultButton::First, "Confirmation", "Voulez-vous quitter ?", {}}},
        {"Application.MessageBox, '' and sLineBreak and #13#10, +",
         L"Application.MessageBox('L''image a chang\u00e9.' + sLineBreak + 'Enregistrer ?'#13#10'Fin', '\u00c9diteur', "
         L"MB_YESNOCANCEL + MB_ICONWARNING + MB_DEFBUTTON3);",
         {IconKind::Warning, ButtonSet::YesNoCancel, DefaultButton::Third, "\xC3\x89" "diteur",
          "L'image a chang\xC3\xA9.\r\nEnregistrer ?\r\nFin", {}}},
        {"MessageBoxW, PWideChar, #$N, $hex",
         L"choix := MessageBoxW(0, PWideChar('Caf'#$E9' '#8364#9'fin'), PWideChar('Caisse'), $15);",
         {IconKind::Error, ButtonSet::RetryCancel, DefaultButton::First, "Caisse", "Caf\xC3\xA9 \xE2\x82\xAC\tfin", {}}},
        {"Delphi in lower case, aliases",
         L"messagebox(self.handle, pchar('a'), pchar('b'), mb_okcancel or mb_iconasterisk or mb_defbutton2 or mb_applmodal)",
         {IconKind::Information, ButtonSet::OkCancel, DefaultButton::Second, "b", "a", {}}},
        {"C with TEXT(), \\n, an alias",
         L"MessageBox(hWnd, TEXT(\"Fichier introuvable.\\nR\u00e9essayer ?\"), TEXT(\"Erreur\"), MB_RETRYCANCEL | MB_ICONSTOP);",
         {IconKind::Error, ButtonSet::RetryCancel, DefaultButton::First, "Erreur", "Fichier introuvable.\nR\xC3\xA9" "essayer ?", {}}},
        {"C wide literals side by side, escapes, 0x",
         L"int r = MessageBoxW(NULL, L\"Ligne 1\\r\\n\" L\"Ligne 2 \\x20AC \\u00e9 \\U0001F600\", L\"Titre\", 0x24);",
         {IconKind::Question, ButtonSet::YesNo, DefaultButton::First, "Titre",
          "Ligne 1\r\nLigne 2 \xE2\x82\xAC \xC3\xA9 \xF0\x9F\x98\x80", {}}},
        {"C narrow literal, a Windows-1252 escape",
         L"MessageBoxA(hwnd, \"Prix : 10 \\x80\", \"Caisse\", MB_OK | MB_ICONEXCLAMATION);",
         {IconKind::Warning, ButtonSet::Ok, DefaultButton::First, "Caisse", "Prix : 10 \xE2\x82\xAC", {}}},
        {"Delphi #128, the euro sign of Windows-1252",
         L"MessageBox(Handle, 'Prix : 10 '#128, 'Caisse', MB_OK or MB_ICONQUESTION);",
         {IconKind::Question, ButtonSet::Ok, DefaultButton::First, "Caisse", "Prix : 10 \xE2\x82\xAC", {}}},
        {"C TEXT() in MessageBoxW is wide",
         L"MessageBoxW(hWnd, TEXT(\"Caf\\xE9 \\x20AC\"), TEXT(\"Caisse\"), MB_OKCANCEL);",
         {IconKind::None, ButtonSet::OkCancel, DefaultButton::First, "Caisse", "Caf\xC3\xA9 \xE2\x82\xAC", {}}},
        {"a C call in a block, before another call",
         L"if (!ok) {\r\n    MessageBox(hWnd, L\"Echec\", L\"Erreur\", MB_RETRYCANCEL | MB_ICONERROR);\r\n    return;\r\n}\r\n"
         L"MessageBox(hWnd, L\"Fin\", L\"Erreur\", MB_OK);",
         {IconKind::Error, ButtonSet::RetryCancel, DefaultButton::First, "Erreur", "Echec", {}}},
        {"C _T(), the options",
         L"MessageBox(m_hWnd, _T(\"Arr\u00eat\"), _T(\"Service\"), MB_ABORTRETRYIGNORE | MB_ICONHAND | MB_DEFBUTTON2 | "
         L"MB_TOPMOST | MB_SYSTEMMODAL);",
         {IconKind::Error, ButtonSet::AbortRetryIgnore, DefaultButton::Second, "Service", "Arr\xC3\xAAt", topMostSystem}},
        {"a style alone, Delphi", L"MB_YESNO or MB_ICONQUESTION",
         {IconKind::Question, ButtonSet::YesNo, DefaultButton::First, title, message, {}}},
        {"a style alone, a number", L"291",
         {IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, title, message, {}}},
        {"a style alone, C, the menu's options",
         L"MB_OK | MB_SETFOREGROUND | MB_RIGHT | MB_RTLREADING | MB_TASKMODAL",
         {IconKind::None, ButtonSet::Ok, DefaultButton::First, title, message, menuOptions}},
    };
    Program program;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const HandWritten& c = cases[i];
        SCOPED_TRACE(c.name);
        // A design that differs from every expected one in each choice.
        design(program, {L"Information", L"Oui - Non - Annuler", L"Troisi\u00e8me bouton"}, widen(title), widen(message));
        putOnClipboard(c.text);
        ASSERT_TRUE(readCall(program, i % 2 == 0 ? Path::Click : Path::Keyboard, [&] { return shows(program, c.expected); }));
        EXPECT_EQ(program.messageBox(), nullptr);
        EXPECT_EQ(copiedCode(program), snippetText(c.expected, {})) << "every choice, option and text";
        // The options go unchecked again for the next row.
        for (std::size_t flag = 0; flag < boxFlags.size(); ++flag) {
            if (c.expected.options.flags[flag]) program.chooseMenuItem(commands::firstBoxFlag + static_cast<int>(flag));
        }
        program.chooseMenuItem(commands::firstModality);
    }
}

struct Refused {
    const char* name;
    std::wstring text;
    std::wstring said;  // a part of the warning's text
};

TEST(ReadCall, WhatItCannotReadChangesNothingAndTheWarningSaysWhy) {
    const Refused cases[] = {
        {"no call", L"x := 1;", L"aucun appel"},
        {"a computed text", L"MessageBox(Handle, PChar(Msg), PChar('T'), MB_OK)", L"\u00ab Msg \u00bb"},
        {"an unknown constant", L"MessageBox(0, 'a', 'b', MB_YESNO or MB_FOO)", L"MB_FOO"},
        {"a bit the designer cannot show", L"MessageBox(hWnd, L\"a\", L\"b\", MB_OK | MB_HELP)", L"MB_HELP"},
        {"the fourth default button", L"MessageBoxW(hWnd, L\"a\", L\"b\", MB_YESNOCANCEL | MB_DEFBUTTON4)", L"MB_DEFBUTTON4"},
        {"a default button the set lacks", L"MessageBox(0, 'a', 'b', MB_OK or MB_DEFBUTTON2)", L"ligne 1"},
        {"a title of two lines", L"MessageBox(0, 'a', 'b'#13#10'c', 0)", L"titre"},
        {"a null in the text", L"MessageBoxW(h, L\"a\\0b\", L\"t\", 0)", L"nul"},
        {"an unfinished call", L"MessageBox(Handle, PChar('abc", L"ligne 1"},
        {"where, on a later line", L"// r\u00e9ponse\r\nchoix := MessageBox(Handle, 'a', 'b', MB_OK or MB_BIDULE);", L"ligne 2"},
    };
    Program program;
    design(program, {L"Avertissement", L"Oui - Non", L"Deuxi\u00e8me bouton"}, L"Titre gard\u00e9", L"Message\r\ngard\u00e9");
    chooseCodeForm(program, {CallForm::WindowsMessageBox, ValueForm::Constants, AnswerForm::If});
    program.chooseMenuItem(commands::firstBoxFlag);  // "Toujours au premier plan"
    const std::vector<ControlState> before = designerState(program);
    const std::wstring codeBefore = copiedCode(program);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Refused& c = cases[i];
        SCOPED_TRACE(c.name);
        putOnClipboard(c.text);
        ASSERT_TRUE(readCall(program, i % 2 == 0 ? Path::Click : Path::Keyboard, [&] { return program.messageBox() != nullptr; }));
        const HWND box = program.messageBox();
        EXPECT_EQ(windowText(box), L"Quillora v1.0");
        EXPECT_EQ(messageBoxIcon(box), BoxIcon::Warning);
        EXPECT_EQ(messageBoxAnswers(box), std::vector<int>{IDOK});
        EXPECT_EQ(GetWindow(box, GW_OWNER), program.designer());
        EXPECT_NE(messageBoxText(box).find(c.said), std::wstring::npos) << narrow(messageBoxText(box));
        ASSERT_TRUE(closeBox(program, box));
        EXPECT_EQ(designerState(program), before);
        EXPECT_EQ(copiedCode(program), codeBefore) << "the options, the Code choices and the texts as they were";
    }

    // A clipboard with no text at all.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    CloseClipboard();
    ASSERT_TRUE(readCall(program, Path::Click, [&] { return program.messageBox() != nullptr; }));
    const HWND box = program.messageBox();
    EXPECT_EQ(messageBoxText(box), L"Le Presse-papiers ne contient pas de texte.");
    EXPECT_EQ(messageBoxIcon(box), BoxIcon::Warning);
    ASSERT_TRUE(closeBox(program, box));
    EXPECT_EQ(designerState(program), before);
}

// The answer blocks of Yes, No and Cancel as the classic form writes them
// in French.
const std::wstring yesNoCancelBlocks =
    L" \r\n"
    L"     If choix=6 then     //si clic sur oui\r\n"
    L"     begin\r\n"
    L"              //taper ici le code correspondant\r\n"
    L"     end;\r\n"
    L" \r\n"
    L"     If choix=7 then     //si clic sur non\r\n"
    L"     begin\r\n"
    L"              //taper ici le code correspondant\r\n"
    L"     end;\r\n"
    L" \r\n"
    L"     If choix=2 then     //si clic sur annuler\r\n"
    L"     begin\r\n"
    L"              //taper ici le code correspondant\r\n"
    L"     end;\r\n"
    L" \r\n"
    L"end;";

struct LibraryCall {
    const char* name;
    std::wstring text;
    DesignerChoices expected;
    const wchar_t* storedCall;  // the Code menu's call, as the settings keep it
    std::wstring code;          // what "Copier le code" gives afterwards
};

TEST(ReadCall, AClassLibrarysCallBringsItsFormAndATaskDialogOpensItsWindow) {
    const LibraryCall calls[] = {
        {"Delphi's MessageDlg, its default button",
         L"if MessageDlg('Supprimer \u00ab rapport.txt \u00bb ?', mtConfirmation, [mbYes, mbNo, mbCancel], 0, mbNo) = mrYes then\r\n"
         L"  DeleteFile(Nom);",
         {IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, "", "Supprimer \xC2\xAB rapport.txt \xC2\xBB ?", {}},
         L"MessageDlgVCL",
         L"//Unit\u00e9s n\u00e9cessaires : Vcl.Dialogs, System.UITypes (Dialogs, Controls avant Delphi XE2)\r\n"
         L"//Sans titre, la bo\u00eete prend celui de son type (pour mtCustom, celui de l'application)\r\n"
         L"var choix: integer;\r\n"
         L"begin\r\n"
         L"choix:=MessageDlg('Supprimer \u00ab rapport.txt \u00bb ?', mtConfirmation, [mbYes, mbNo, mbCancel], 0, mbNo);     "
         L"//appel de MessageDlg\r\n" +
             yesNoCancelBlocks},
        {"Lazarus's QuestionDlg, its captions and IsDefault",
         L"case QuestionDlg('Fermeture', 'Enregistrer les modifications ?', mtWarning,\r\n"
         L"  [mrYes, 'Enregistrer', mrNo, 'Ne pas enregistrer', 'IsDefault', mrCancel, 'Annuler', 'IsCancel'], 0) of",
         {IconKind::Warning, ButtonSet::YesNoCancel, DefaultButton::Second, "Fermeture", "Enregistrer les modifications ?", {}},
         L"MessageDlgLCL",
         L"//Unit\u00e9s n\u00e9cessaires : Dialogs, Controls\r\n"
         L"var choix: integer;\r\n"
         L"begin\r\n"
         L"choix:=MessageDlg('Fermeture', 'Enregistrer les modifications ?', mtWarning, [mbYes, mbNo, mbCancel], 0, mbNo);     "
         L"//appel de MessageDlg\r\n" +
             yesNoCancelBlocks},
    };
    Program program;
    // The task dialog window, left hidden with another target than the one read.
    {
        const TaskWindow window = openTaskWindow(program);
        window.chooseTarget(CodeTarget::C);
        window.click(window.closeButton());
    }
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        const LibraryCall& c = calls[i];
        SCOPED_TRACE(c.name);
        design(program, {L"Information", L"OK", L"Premier bouton"}, L"Avant", L"Message d'avant");
        putOnClipboard(c.text);
        ASSERT_TRUE(readCall(program, i % 2 == 0 ? Path::Click : Path::Keyboard, [&] { return shows(program, c.expected); }));
        EXPECT_EQ(program.messageBox(), nullptr);
        // The copy comes once the reading is over: the call is stored by then.
        EXPECT_EQ(copiedCode(program), c.code) << "the library's form, chosen in the Code menu";
        EXPECT_EQ(storedSetting(L"Appel"), c.storedCall);
    }

    // A task dialog opens its window with it; the designer keeps its design.
    const std::vector<ControlState> before = designerState(program);
    putOnClipboard(L"with TaskDialog1 do\r\n"
                   L"begin\r\n"
                   L"  Caption := 'Export';\r\n"
                   L"  Title := 'Exporter en PDF ?';\r\n"
                   L"  CommonButtons := [tcbYes, tcbNo];\r\n"
                   L"  DefaultButton := tcbNo;\r\n"
                   L"  MainIcon := tdiShield;\r\n"
                   L"  Flags := [tfCallbackTimer, tfPositionRelativeToWindow];\r\n"
                   L"  if Execute and (ModalResult = mrYes) then Exporter;\r\n"
                   L"end;");
    ASSERT_TRUE(readCall(program, Path::Keyboard, [&] { return IsWindowVisible(TaskWindow::find(program)) != FALSE; }));
    const TaskWindow window(program);
    EXPECT_TRUE(waitFor([&] { return window.statusText(1) == L"Lu : code Delphi ; laiss\u00e9 de c\u00f4t\u00e9 : minuteur"; }))
        << narrow(window.statusText(1));
    TaskDialogDesign read;
    read.windowTitle = "Export";
    read.mainInstruction = "Exporter en PDF ?";
    read.mainIcon = TaskDialogIcon::Shield;
    read.commonButtons[static_cast<std::size_t>(CommonButton::Yes)] = true;
    read.commonButtons[static_cast<std::size_t>(CommonButton::No)] = true;
    read.defaultButton = CommonButton::No;
    read.options[static_cast<std::size_t>(TaskDialogOption::CentredOnOwner)] = true;
    expectShows(window, read);
    EXPECT_EQ(window.checkedTarget(), CodeTarget::Delphi);
    EXPECT_EQ(storedSetting(L"Tache"), L"Delphi");
    EXPECT_EQ(designerState(program), before);
}

}  // namespace
}  // namespace quillora::gui
