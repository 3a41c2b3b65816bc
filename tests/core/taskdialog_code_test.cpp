// The task dialog's code: five forms pinned character for character for two
// designs, and over the whole table of designs, in every target, form and
// language, what must always hold: the same bytes for the same design, every
// text read back exactly by the tests' own decoders, no Delphi line or quoted
// piece over Delphi's limits, one block per answer.
#include <gtest/gtest.h>

#include "delphi_decoder.hpp"
#include "code/lines.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_expected_texts.hpp"
#include "taskdialog_runs.hpp"
#include "taskdialog_texts.hpp"
#include "utf16.hpp"

namespace quillora {
namespace {

using Lines = std::vector<std::string>;

const std::string placeholder = "              //taper ici le code correspondant";
const std::string placeholderEn = "              //type your code here";

// The docs' examples.
const auto saveDialog = testing::exampleSaveDialog;
const auto updateDialog = testing::exampleUpdateDialog;

Lines physicalLines(const Lines& statements) {
    const std::string text = joinLines(statements);
    Lines lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

TEST(TaskDialogCode, WritesEachTargetCharacterForCharacter) {
    const Lines delphiSave{
             "//Unités nécessaires : Vcl.Dialogs (Delphi XE2 et suivants ; de Delphi 2009 à XE : Dialogs)",
             "var dialogue: TTaskDialog;",
             "    bouton: TTaskDialogBaseButtonItem;",
             "    radio: integer;",
             "    coche: boolean;",
             "begin",
             "dialogue:=TTaskDialog.Create(nil);",
             "try",
             "     dialogue.Caption:='Enregistrement';",
             "     dialogue.Title:='Enregistrer l''image ?';",
             "     dialogue.Text:='Le fichier a changé.';",
             "     dialogue.MainIcon:=tdiWarning;",
             "     dialogue.CommonButtons:=[tcbCancel];",
             "     bouton:=dialogue.Buttons.Add;",
             "     bouton.Caption:='&Enregistrer';",
             "     bouton.ModalResult:=100;",
             "     TTaskDialogButtonItem(bouton).CommandLinkHint:='Sous le même nom';",
             "     bouton.Default:=True;",
             "     bouton:=dialogue.Buttons.Add;",
             "     bouton.Caption:='&Ne pas enregistrer';",
             "     bouton.ModalResult:=101;",
             "     bouton:=dialogue.RadioButtons.Add;",
             "     bouton.Caption:='PNG';",
             "     bouton.ModalResult:=200;",
             "     bouton.Default:=True;",
             "     bouton:=dialogue.RadioButtons.Add;",
             "     bouton.Caption:='JPEG';",
             "     bouton.ModalResult:=201;",
             "     dialogue.Flags:=[tfUseCommandLinks];",
             "     dialogue.VerificationText:='Ne plus demander';",
             "     dialogue.Execute;     //appel de la boîte de dialogue de tâche",
             "     radio:=0;     //le numéro du bouton radio choisi, 0 si aucun",
             "     if Assigned(dialogue.RadioButton) then radio:=dialogue.RadioButton.ModalResult;",
             "     coche:=tfVerificationFlagChecked in dialogue.Flags;     //l'état de la case à cocher",
             " ",
             "     If dialogue.ModalResult=100 then     //si clic sur « Enregistrer »",
             "     begin",
             placeholder,
             "     end;",
             " ",
             "     If dialogue.ModalResult=101 then     //si clic sur « Ne pas enregistrer »",
             "     begin",
             placeholder,
             "     end;",
             " ",
             "     If dialogue.ModalResult=2 then     //si clic sur Annuler",
             "     begin",
             placeholder,
             "     end;",
             " ",
             "finally",
             "     dialogue.Free;",
             "end;",
             "end;",
    };
    const Lines lazarusUpdate{
             "//Unités nécessaires : Dialogs, Controls",
             "var dialogue: TTaskDialog;",
             "begin",
             "dialogue:=TTaskDialog.Create(nil);",
             "try",
             "     dialogue.Caption:='Mise à jour';",
             "     //Lazarus remplace une instruction principale vide par un texte selon l'icône",
             "     dialogue.Text:='Voir <a href=\"https://example.com/notes\">les notes</a>.';",
             "     dialogue.MainIcon:=tdiShield;",
             "     dialogue.CommonButtons:=[tcbRetry, tcbClose];",
             "     //Lazarus ne sait pas mettre le bouton Fermer par défaut : Windows prend le premier bouton",
             "     dialogue.DefaultButton:=tcbClose;",
             "     //Lazarus n'a pas tfSizeToContent : la boîte garde sa largeur",
             "     dialogue.Flags:=[tfEnableHyperlinks, tfAllowDialogCancellation, tfExpandedByDefault];",
             "     dialogue.ExpandedText:='Version 2.1'#13#10 +",
             "                            'Corrections';",
             "     //Lazarus n'a qu'une légende pour ce bouton : « Masquer » n'y est pas",
             "     dialogue.ExpandButtonCaption:='Détails';",
             "     dialogue.FooterText:='Pied';",
             "     dialogue.FooterIcon:=tdiInformation;",
             "     //Lazarus n'a pas d'événement pour les liens : ils s'affichent mais n'ouvrent rien",
             "     dialogue.Execute;     //appel de la boîte de dialogue de tâche",
             " ",
             "     case dialogue.ModalResult of",
             "     mrRetry: begin     //si clic sur Réessayer",
             placeholder,
             "     end;",
             " ",
             "     mrClose: begin     //si clic sur Fermer",
             placeholder,
             "     end;",
             " ",
             "     mrCancel: begin     //si fermée par Échap ou par sa case de fermeture",
             placeholder,
             "     end;",
             "     end;",
             " ",
             "finally",
             "     dialogue.Free;",
             "end;",
             "end;",
    };
    const Lines cSave{
             "//Il faut <commctrl.h> avec _WIN32_WINNT d'au moins 0x0600, comctl32 à l'édition de liens "
             "et le manifeste des contrôles communs version 6, sans lequel Windows ne trouve pas TaskDialogIndirect",
             "const TASKDIALOG_BUTTON boutons[] = {",
             "     {100, L\"&Enregistrer\\n\"",
             "           L\"Sous le m\\u00EAme nom\"},",
             "     {101, L\"&Ne pas enregistrer\"}",
             "};",
             "const TASKDIALOG_BUTTON radios[] = {",
             "     {200, L\"PNG\"},",
             "     {201, L\"JPEG\"}",
             "};",
             "TASKDIALOGCONFIG config;",
             "int choix = 0;",
             "int radio = 0;     //le numéro du bouton radio choisi, 0 si aucun",
             "BOOL coche = FALSE;     //l'état de la case à cocher",
             "ZeroMemory(&config, sizeof config);",
             "config.cbSize = sizeof config;",
             "config.hwndParent = hWnd;",
             "config.dwFlags = 16;",
             "config.dwCommonButtons = 8;",
             "config.pszWindowTitle = L\"Enregistrement\";",
             "config.pszMainIcon = MAKEINTRESOURCEW(-1);",
             "config.pszMainInstruction = L\"Enregistrer l'image ?\";",
             "config.pszContent = L\"Le fichier a chang\\u00E9.\";",
             "config.cButtons = ARRAYSIZE(boutons);",
             "config.pButtons = boutons;",
             "config.nDefaultButton = 100;",
             "config.cRadioButtons = ARRAYSIZE(radios);",
             "config.pRadioButtons = radios;",
             "config.nDefaultRadioButton = 200;",
             "config.pszVerificationText = L\"Ne plus demander\";",
             "TaskDialogIndirect(&config, &choix, &radio, &coche);     //appel de la boîte de dialogue de tâche",
             " ",
             "     if (choix == 100) {     //si clic sur « Enregistrer »",
             placeholder,
             "     }",
             " ",
             "     if (choix == 101) {     //si clic sur « Ne pas enregistrer »",
             placeholder,
             "     }",
             " ",
             "     if (choix == 2) {     //si clic sur Annuler",
             placeholder,
             "     }",
    };
    const Lines cUpdateEnglish{
             "//Needs <commctrl.h> with _WIN32_WINNT at least 0x0600, comctl32 at link time and the "
             "common controls version 6 manifest, without which Windows does not find TaskDialogIndirect",
             "//And for the links, <shellapi.h> and shell32 (ShellExecuteW)",
             "//At file scope, before the function that shows the dialog:",
             "static HRESULT CALLBACK LinkClicked(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LONG_PTR refData)",
             "{",
             "     (void)wParam;",
             "     (void)refData;",
             "     //ShellExecuteW opens any address, file: included: enable links only in texts your program wrote, "
             "never in text from an unsafe source",
             "     //Microsoft asks for COM on the thread that calls ShellExecuteW: if it is not yet, call "
             "CoInitializeEx(NULL, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE) first (<objbase.h>, ole32)",
             "     if (msg == TDN_HYPERLINK_CLICKED)     //opens the clicked link",
             "          ShellExecuteW(hwnd, L\"open\", (LPCWSTR)lParam, NULL, NULL, SW_SHOWNORMAL);",
             "     return S_OK;",
             "}",
             " ",
             "//In a function that has an HWND hWnd:",
             "TASKDIALOGCONFIG config;",
             "int choice = 0;",
             "ZeroMemory(&config, sizeof config);",
             "config.cbSize = sizeof config;",
             "config.hwndParent = hWnd;",
             "config.dwFlags = TDF_ENABLE_HYPERLINKS | TDF_ALLOW_DIALOG_CANCELLATION | TDF_EXPANDED_BY_DEFAULT | TDF_SIZE_TO_CONTENT;",
             "config.dwCommonButtons = TDCBF_RETRY_BUTTON | TDCBF_CLOSE_BUTTON;",
             "config.pszWindowTitle = L\"Mise \\u00E0 jour\";",
             "config.pszMainIcon = TD_SHIELD_ICON;",
             "config.pszContent = L\"Voir <a href=\\\"https://example.com/notes\\\">les notes</a>.\";",
             "config.nDefaultButton = IDCLOSE;",
             "config.pszExpandedInformation = L\"Version 2.1\\r\\n\"",
             "                                L\"Corrections\";",
             "config.pszExpandedControlText = L\"Masquer\";",
             "config.pszCollapsedControlText = L\"D\\u00E9tails\";",
             "config.pszFooterIcon = TD_INFORMATION_ICON;",
             "config.pszFooter = L\"Pied\";",
             "config.pfCallback = LinkClicked;",
             "TaskDialogIndirect(&config, &choice, NULL, NULL);     //task dialog call",
             " ",
             "     switch (choice) {",
             "     case IDRETRY:     //if Retry is clicked",
             placeholderEn,
             "              break;",
             " ",
             "     case IDCLOSE:     //if Close is clicked",
             placeholderEn,
             "              break;",
             " ",
             "     case IDCANCEL:     //if closed by Escape or its close box",
             placeholderEn,
             "              break;",
             "     }",
    };
    const Lines delphiUpdateEnglish{
             "//Units needed: Vcl.Dialogs, System.UITypes, Winapi.ShellAPI, Winapi.Windows "
             "(Delphi XE2 and later; Delphi 2009 to XE: Dialogs, Controls, ShellAPI, Windows)",
             "//A method of the form TForm1, to declare in its class too: procedure LinkClicked(Sender: TObject);",
             "procedure TForm1.LinkClicked(Sender: TObject);",
             "begin",
             "//ShellExecute opens any address, file: included: enable links only in texts your program wrote, "
             "never in text from an unsafe source",
             "//Microsoft asks for COM on the thread that calls ShellExecute: if it is not yet, call "
             "CoInitializeEx(nil, COINIT_APARTMENTTHREADED or COINIT_DISABLE_OLE1DDE) first (Winapi.ActiveX)",
             "ShellExecute(Handle, 'open', PChar((Sender as TTaskDialog).URL), nil, nil, SW_SHOWNORMAL);",
             "end;",
             " ",
             "var dialog: TTaskDialog;",
             "begin",
             "dialog:=TTaskDialog.Create(nil);",
             "try",
             "     dialog.Caption:='Mise à jour';",
             "     dialog.Text:='Voir <a href=\"https://example.com/notes\">les notes</a>.';",
             "     dialog.MainIcon:=tdiShield;",
             "     dialog.CommonButtons:=[tcbRetry, tcbClose];",
             "     dialog.DefaultButton:=tcbClose;",
             "     //tfSizeToContent: Delphi 10.3 and later",
             "     dialog.Flags:=[tfEnableHyperlinks, tfAllowDialogCancellation, tfExpandedByDefault, tfSizeToContent];",
             "     dialog.ExpandedText:='Version 2.1'#13#10 +",
             "                          'Corrections';",
             "     //Delphi has one caption for this button: \"Masquer\" is left out",
             "     dialog.ExpandButtonCaption:='Détails';",
             "     dialog.FooterText:='Pied';",
             "     dialog.FooterIcon:=tdiInformation;",
             "     dialog.OnHyperlinkClicked:=LinkClicked;",
             "     dialog.Execute;     //task dialog call",
             " ",
             "     If dialog.ModalResult=mrRetry then     //if Retry is clicked",
             "     begin",
             placeholderEn,
             "     end;",
             " ",
             "     If dialog.ModalResult=8 then     //if Close is clicked: 8, not mrClose, which was 11 before Delphi XE2",
             "     begin",
             placeholderEn,
             "     end;",
             " ",
             "     If dialog.ModalResult=mrCancel then     //if closed by Escape or its close box",
             "     begin",
             placeholderEn,
             "     end;",
             " ",
             "finally",
             "     dialog.Free;",
             "end;",
             "end;",
    };
    const struct {
        const char* name;
        TaskDialogDesign design;
        TaskDialogCodeForm form;
        const Lines& expected;
    } cases[] = {
        {"Delphi, numbers, If", saveDialog(), {CodeTarget::Delphi, ValueForm::Numbers, AnswerForm::If, Language::French}, delphiSave},
        {"Lazarus, named, case", updateDialog(), {CodeTarget::Lazarus, ValueForm::Constants, AnswerForm::Case, Language::French},
         lazarusUpdate},
        {"C, numbers, if", saveDialog(), {CodeTarget::C, ValueForm::Numbers, AnswerForm::If, Language::French}, cSave},
        {"C, named, switch, English", updateDialog(), {CodeTarget::C, ValueForm::Constants, AnswerForm::Case, Language::English},
         cUpdateEnglish},
        {"Delphi, named, If, English", updateDialog(),
         {CodeTarget::Delphi, ValueForm::Constants, AnswerForm::If, Language::English}, delphiUpdateEnglish},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(physicalLines(buildTaskDialogCode(c.design, c.form)), c.expected) << c.name;
    }
}

TEST(TaskDialogCode, CommentsNameEachButtonAsTheDialogShowsIt) {
    const std::string sixtyOne(61, 'x');
    const struct {
        std::string text;
        std::string comment;  // after "If dialogue.ModalResult=100 then     "
    } cases[] = {
        {"&Enregistrer", "//si clic sur « Enregistrer »"},
        {"Sauver && &quitter", "//si clic sur « Sauver & quitter »"},
        {"Fin&", "//si clic sur « Fin& »"},
        {"Deux\r\nlignes\tet \x7F", "//si clic sur « Deux  lignes et   »"},
        {"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", "//si clic sur « été 😀 »"},
        {sixtyOne, "//si clic sur « " + std::string(60, 'x') + "… »"},
        {std::string(60, 'y'), "//si clic sur « " + std::string(60, 'y') + " »"},
        {"", "//si clic sur «  »"},
    };
    for (const auto& c : cases) {
        TaskDialogDesign design;
        design.customButtons = {{c.text, ""}};
        const Lines code = buildTaskDialogCode(design, {});
        EXPECT_NE(std::find(code.begin(), code.end(), "     If dialogue.ModalResult=100 then     " + c.comment), code.end())
            << c.comment;
    }
}

TEST(TaskDialogCode, LazarusSaysWhereTheLclChangesTheTitleOrTrimsTheCaptions) {
    const std::string emptyTitle =
        "     //Lazarus remplace un titre de fenêtre vide par celui de la fiche principale, ou par le titre de l'application";
    const std::string trimmed = "     //Lazarus ôte les espaces au début du premier de ces textes et à la fin du dernier";
    const auto design = [](std::string title, std::vector<CustomButton> buttons, std::vector<std::string> radios) {
        TaskDialogDesign d;
        d.windowTitle = std::move(title);
        d.customButtons = std::move(buttons);
        d.radioButtons = std::move(radios);
        return d;
    };
    const struct {
        const char* name;
        TaskDialogDesign design;
        std::ptrdiff_t titleNotes, trimNotes;
    } cases[] = {
        {"no title", design("", {{"Un", ""}}, {}), 1, 0},
        {"a blank before the first button", design("T", {{" Un", ""}, {"Deux", ""}}, {}), 0, 1},
        {"a blank after the last button", design("T", {{"Un", ""}, {"Deux ", ""}}, {}), 0, 1},
        {"blanks between the buttons", design("T", {{"Un ", ""}, {" Deux", ""}}, {}), 0, 0},
        {"a blank after the last radio button", design("T", {{"Un", ""}}, {"a", "b "}), 0, 1},
        {"both lists", design("T", {{"\tUn", ""}}, {" a"}), 0, 2},
        {"a blank button, which a no-break space stands for", design("T", {{" ", ""}}, {}), 0, 0},
    };
    for (const auto& c : cases) {
        const Lines lazarus = buildTaskDialogCode(c.design, {CodeTarget::Lazarus, ValueForm::Numbers, AnswerForm::If, Language::French});
        EXPECT_EQ(std::count(lazarus.begin(), lazarus.end(), emptyTitle), c.titleNotes) << c.name;
        EXPECT_EQ(std::count(lazarus.begin(), lazarus.end(), trimmed), c.trimNotes) << c.name;
        const Lines delphi = buildTaskDialogCode(c.design, {});
        EXPECT_EQ(std::count(delphi.begin(), delphi.end(), emptyTitle) + std::count(delphi.begin(), delphi.end(), trimmed), 0)
            << c.name << ": the VCL keeps them";
    }
}

// The designs of the table, and refused ones whose code the window never
// offers but which must not break the writers: every text holding a null
// character, the ids of 101 custom buttons meeting a radio button's, a
// default the dialog does not show.
std::vector<testing::NamedDesign> designsToWrite() {
    std::vector<testing::NamedDesign> designs = testing::taskDialogDesigns();
    TaskDialogDesign nulls = designs.front().design;
    const std::string null(1, '\0');
    for (std::string* text : {&nulls.windowTitle, &nulls.mainInstruction, &nulls.content, &nulls.verificationText,
                              &nulls.expanded.text, &nulls.expanded.collapsedCaption, &nulls.footerText}) {
        *text += null + "suite";
    }
    nulls.customButtons[0].text = null;
    nulls.radioButtons[0] = std::string("a") + null;
    designs.push_back({"refused: null characters", nulls, "Plus de détails" + null + "suite"});
    TaskDialogDesign shared;
    for (int i = 0; i < 101; ++i) shared.customButtons.push_back({std::to_string(i), ""});
    shared.radioButtons = {"r"};
    shared.defaultButton = CommonButton::Yes;
    shared.defaultRadioButton = 3;
    designs.push_back({"refused: a shared id, defaults not shown", shared});
    return designs;
}

void checkPascal(const testing::NamedDesign& named, const TaskDialogCodeForm& form, const Lines& code) {
    for (std::size_t length : testing::physicalLineLengths(joinLines(code))) {
        EXPECT_LE(length, 1023u) << "a line over Delphi's limit";
    }
    const std::vector<testing::DelphiText> read = testing::readDelphiTexts(code);
    const std::vector<testing::ExpectedText> expected =
        testing::expectedPascalTexts(named.design, form, named.expandButtonCaption);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].target, expected[i].target);
        if (!expected[i].mended) {
            EXPECT_EQ(read[i].text, expected[i].text) << read[i].target;
        }
        for (const std::string& literal : read[i].literals) EXPECT_LE(literal.size(), 255u) << "a quoted piece over Delphi's limit";
    }
}

void checkC(const TaskDialogDesign& design, const Lines& code) {
    const std::vector<testing::CText> read = testing::readCTexts(code);
    const std::vector<testing::ExpectedText> expected = testing::expectedCTexts(design);
    ASSERT_EQ(read.size(), expected.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].target, expected[i].target);
        EXPECT_EQ(read[i].text, testing::utf16Of(expected[i].text)) << read[i].target;
        for (const std::string& literal : read[i].literals) EXPECT_LE(literal.size(), 2000u) << "an overlong literal";
    }
}

TEST(TaskDialogCode, HoldsForEveryDesignTargetFormAndLanguage) {
    for (const testing::NamedDesign& named : designsToWrite()) {
        for (const CodeTargetInfo& target : codeTargets) {
            if (isComponent(target.value)) continue;  // no code: its own tests
            for (const auto& values : valueForms) {
                for (const auto& answers : answerForms) {
                    for (const LanguageInfo& language : languages) {
                        const TaskDialogCodeForm form{target.value, values.value, answers.value, language.value};
                        SCOPED_TRACE(named.name + ", " + std::string(target.storedWord) + " " + std::string(values.storedWord) +
                                     " " + std::string(answers.storedWord) + " " + std::string(language.storedWord));
                        const Lines code = buildTaskDialogCode(named.design, form);
                        EXPECT_EQ(buildTaskDialogCode(named.design, form), code) << "the same bytes each time";
                        const std::string placeholderLine =
                            "              //" + std::string(textOf(TextId::CodePlaceholderComment, form.language));
                        const bool closable = named.design.has(TaskDialogOption::Cancellation) ||
                                              (target.value == CodeTarget::Lazarus && named.design.customButtons.empty() &&
                                               testing::dialogAnswers(named.design, false).size() == 1 &&
                                               testing::dialogAnswers(named.design, false)[0].common == CommonButton::Ok);
                        EXPECT_EQ(std::count(code.begin(), code.end(), placeholderLine),
                                  static_cast<std::ptrdiff_t>(testing::dialogAnswers(named.design, closable).size()))
                            << "one block per answer";
                        try {
                            if (target.value == CodeTarget::C) {
                                checkC(named.design, code);
                            } else {
                                checkPascal(named, form, code);
                            }
                        } catch (const testing::DecodeError& error) {
                            ADD_FAILURE() << "a text does not read back: " << error.what();
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace quillora
