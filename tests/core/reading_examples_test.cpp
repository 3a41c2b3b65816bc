// The examples of reading that the README and docs/reading.md give, each
// text as they print it, read through the reader of each place that takes
// it, to the design, the target and the status text they say, written out.
// A reader that changed what one of them reads makes the documentation
// wrong: this is where it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "reading/clipboard_reader.hpp"
#include "reading/read_status.hpp"
#include "taskdialog_reading_cases.hpp"

namespace quillora {

inline void PrintTo(const DesignerReading& reading, std::ostream* out) {
    std::visit([out](const auto& alternative) { PrintTo(alternative, out); }, reading);
}

namespace {

using enum LeftAside;

// docs/reading.md, "Examples of Pascal task dialogs": Delphi code.
const std::string delphiCodeExample =
    "procedure TFormMain.AskToUpdate;\n"
    "var\n"
    "  Dlg: TTaskDialog;\n"
    "  Btn: TTaskDialogBaseButtonItem;\n"
    "begin\n"
    "  Dlg := TTaskDialog.Create(Self);\n"
    "  try\n"
    "    Dlg.Caption := 'Mise à jour';\n"
    "    Dlg.Title := 'Une nouvelle version est prête';\n"
    "    Dlg.Text := Format('Version %s (%d Mo)', [FVersion, FSize]);\n"
    "    Dlg.MainIcon := tdiShield;\n"
    "    Dlg.CommonButtons := [tcbCancel];\n"
    "    Dlg.Flags := [tfUseCommandLinks, tfAllowDialogCancellation, tfShowProgressBar];\n"
    "    Btn := Dlg.Buttons.Add;\n"
    "    Btn.Caption := '&Installer maintenant';\n"
    "    Btn.CommandLinkHint := 'Quillora redémarrera';\n"
    "    Btn.ModalResult := 100;\n"
    "    with Dlg.Buttons.Add do\n"
    "    begin\n"
    "      Caption := 'Me le rappeler &plus tard';\n"
    "      ModalResult := 101;\n"
    "      Default := True;\n"
    "    end;\n"
    "    Dlg.VerificationText := 'Ne plus proposer cette version';\n"
    "    Dlg.OnTimer := UpdateTimer;  // fait avancer la barre\n"
    "    if Dlg.Execute and (Dlg.ModalResult = 100) then\n"
    "      InstallUpdate;\n"
    "  finally\n"
    "    Dlg.Free;\n"
    "  end;\n"
    "end;\n";

// docs/reading.md, "Examples of Pascal task dialogs": a component copied in
// Lazarus, with the spaces the LCL's writer leaves after < and end.
const std::string lazarusComponentExample =
    "object TaskDialogSave: TTaskDialog\n"
    "  Buttons = <  \n"
    "    item\n"
    "      Caption = '&Enregistrer\\nLe fichier garde son nom'\n"
    "      ModalResult = 100\n"
    "    end  \n"
    "    item\n"
    "      Caption = '&Ne pas enregistrer'\n"
    "      ModalResult = 101\n"
    "    end>\n"
    "  Caption = 'Éditeur'\n"
    "  CommonButtons = [tcbCancel]\n"
    "  DefaultButton = tcbCancel\n"
    "  Flags = [tfAllowDialogCancellation, tfUseCommandLinks, tfCallbackTimer]\n"
    "  FooterIcon = tdiInformation\n"
    "  FooterText = 'L''enregistrement automatique est désactivé.'\n"
    "  MainIcon = tdiQuestion\n"
    "  RadioButtons = <>\n"
    "  Text = 'Le document « rapport.odt » a été modifié.'\n"
    "  Title = 'Enregistrer les modifications ?'\n"
    "  OnButtonClicked = TaskDialogSaveButtonClicked\n"
    "  Left = 48\n"
    "  Top = 32\n"
    "end\n";

// README.md, "Reading a call back": Delphi code in a with.
const std::string readmeTaskDialogExample =
    "with TTaskDialog.Create(Self) do\n"
    "try\n"
    "  Caption := 'Quillora';\n"
    "  Title := 'Supprimer « ' + FileName + ' » ?';\n"
    "  Text := 'Le fichier ira dans la corbeille.';\n"
    "  MainIcon := tdiWarning;\n"
    "  CommonButtons := [tcbYes, tcbNo];\n"
    "  DefaultButton := tcbNo;\n"
    "  Flags := Flags + [tfShowMarqueeProgressBar];\n"
    "  if Execute and (ModalResult = mrYes) then\n"
    "    DeleteFile(FileName);\n"
    "finally\n"
    "  Free;\n"
    "end;\n";

// README.md, "Reading a call back": C.
const std::string readmeCExample =
    "TASKDIALOG_BUTTON buttons[] = {\n"
    "    { 100, L\"&R\\u00E9essayer maintenant\" },\n"
    "    { 101, L\"Travailler &hors ligne\" },\n"
    "};\n"
    "TASKDIALOGCONFIG config = { sizeof(config) };\n"
    "config.dwFlags = TDF_USE_COMMAND_LINKS | TDF_ALLOW_DIALOG_CANCELLATION | TDF_CALLBACK_TIMER;\n"
    "config.pszWindowTitle = L\"Synchronisation\";\n"
    "config.pszMainIcon = TD_ERROR_ICON;\n"
    "config.pszMainInstruction = L\"Le serveur ne r\\u00E9pond pas\";\n"
    "config.pszContent = MAKEINTRESOURCEW(IDS_OFFLINE);\n"
    "config.pButtons = buttons;\n"
    "config.cButtons = ARRAYSIZE(buttons);\n"
    "config.nDefaultButton = 101;\n"
    "TaskDialogIndirect(&config, &choice, NULL, NULL);\n";

struct TaskDialogExample {
    const char* name;
    std::string text;
    TaskDialogRead read;
    std::string frenchStatus;
    std::string englishStatus;
};

std::vector<TaskDialogExample> taskDialogExamples() {
    return {
        {"docs: Delphi code", delphiCodeExample,
         {created([](TaskDialogDesign& d) {
              d.windowTitle = "Mise à jour";
              d.mainInstruction = "Une nouvelle version est prête";
              d.mainIcon = TaskDialogIcon::Shield;
              set(d, CommonButton::Ok, false);
              d.commandLinks = true;
              d.customButtons = {{"&Installer maintenant", "Quillora redémarrera"}, {"Me le rappeler &plus tard", ""}};
              d.defaultButton = CustomButtonRef{1};
              d.verificationText = "Ne plus proposer cette version";
          }),
          CodeTarget::Delphi,
          {ProgressBar, Timer, RunTimeText}},
         "Lu : code Delphi ; laissé de côté : barre de progression, minuteur, texte calculé à l'exécution",
         "Read: Delphi code; left aside: progress bar, timer, text computed at run time"},
        {"docs: a Lazarus component", lazarusComponentExample,
         {created([](TaskDialogDesign& d) {
              d.windowTitle = "Éditeur";
              d.mainInstruction = "Enregistrer les modifications ?";
              d.content = "Le document « rapport.odt » a été modifié.";
              d.mainIcon = TaskDialogIcon::None;
              set(d, CommonButton::Ok, false);
              d.commandLinks = true;
              d.customButtons = {{"&Enregistrer", "Le fichier garde son nom"}, {"&Ne pas enregistrer", ""}};
              d.defaultButton = CommonButton::Cancel;
              d.footerText = "L'enregistrement automatique est désactivé.";
              d.footerIcon = TaskDialogIcon::Information;
          }),
          CodeTarget::LazarusLfm,
          {Timer, CustomIcon, EventHandler}},
         "Lu : composant Lazarus ; laissé de côté : minuteur, icône personnalisée, gestionnaire d'événement",
         "Read: Lazarus component; left aside: timer, custom icon, event handler"},
        {"README: Delphi code in a with", readmeTaskDialogExample,
         {created([](TaskDialogDesign& d) {
              d.windowTitle = "Quillora";
              d.content = "Le fichier ira dans la corbeille.";
              d.mainIcon = TaskDialogIcon::Warning;
              set(d, CommonButton::Ok, false);
              set(d, CommonButton::Cancel, false);
              set(d, CommonButton::Yes);
              set(d, CommonButton::No);
              d.defaultButton = CommonButton::No;
          }),
          CodeTarget::Delphi,
          {ProgressBar, RunTimeText}},
         "Lu : code Delphi ; laissé de côté : barre de progression, texte calculé à l'exécution",
         "Read: Delphi code; left aside: progress bar, text computed at run time"},
        {"README: C", readmeCExample,
         {[] {
              TaskDialogDesign d;
              d.windowTitle = "Synchronisation";
              d.mainInstruction = "Le serveur ne répond pas";
              d.mainIcon = TaskDialogIcon::Error;
              d.commandLinks = true;
              d.customButtons = {{"&Réessayer maintenant", ""}, {"Travailler &hors ligne", ""}};
              d.defaultButton = CustomButtonRef{1};
              set(d, TaskDialogOption::Cancellation);
              return d;
          }(),
          CodeTarget::C,
          {Timer, RunTimeText}},
         "Lu : code C / C++ ; laissé de côté : minuteur, texte calculé à l'exécution",
         "Read: C / C++ code; left aside: timer, text computed at run time"},
    };
}

// Both places read a task dialog alike: the window's button and the
// designer's item, which hands it to the window.
TEST(ReadingExamples, TaskDialogsReadAsTheDocumentationSays) {
    for (const TaskDialogExample& example : taskDialogExamples()) {
        SCOPED_TRACE(example.name);
        for (const LanguageInfo& language : languages) {
            EXPECT_EQ(readTaskDialog(example.text, language.value), TaskDialogReading(example.read));
            EXPECT_EQ(readForDesigner(example.text, language.value), DesignerReading(example.read));
        }
        EXPECT_EQ(joinedText(taskDialogReadStatus(example.read, Language::French).front()), example.frenchStatus);
        EXPECT_EQ(joinedText(taskDialogReadStatus(example.read, Language::English).front()), example.englishStatus);
    }
}

ClassLibraryCallRead libraryCall(ClassLibrary library, IconKind icon, ButtonSet buttons, DefaultButton defaultButton,
                                 std::string title, std::string message) {
    return {{{icon, buttons, defaultButton, {}}, CallTexts{std::move(title), std::move(message)}}, library};
}

TEST(ReadingExamples, ClassLibraryCallsReadAsTheDocumentationSays) {
    const ReadingCase<DesignerReading> cases[] = {
        {"docs: Delphi's MessageDlg in a case",
         "case MessageDlg('Le fichier a été modifié.'#13#10'Enregistrer avant de fermer ?',\n"
         "                mtConfirmation, mbYesNoCancel, 0, mbCancel) of\n"
         "  mrYes: Save;\n"
         "  mrCancel: Abort;\n"
         "end;\n",
         libraryCall(ClassLibrary::Vcl, IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Third, "",
                     "Le fichier a été modifié.\r\nEnregistrer avant de fermer ?")},
        {"docs: Lazarus's MessageDlg, its caption first",
         "if MessageDlg('Éditeur', 'Enregistrer avant de fermer ?', mtConfirmation, [mbYes, mbNo, mbCancel], 0) = mrYes "
         "then",
         libraryCall(ClassLibrary::Lcl, IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::First, "Éditeur",
                     "Enregistrer avant de fermer ?")},
    };
    expectReadings(std::span<const ReadingCase<DesignerReading>>(cases), readForDesigner);
}

// The status texts the documentation quotes: the fullest form, a shorter
// one the panel falls back on, and the count it ends with.
TEST(ReadingExamples, StatusTextsAsTheDocumentationQuotesThem) {
    enum class Form { Fullest, Shorter, Last };
    const std::vector<LeftAside> two{ProgressBar, Timer};
    const std::vector<LeftAside> five{ProgressBar, Timer, CustomIcon, EventHandler, RunTimeText};
    const struct {
        std::vector<LeftAside> leftAside;
        Language language;
        Form form;
        std::string text;
    } rows[] = {
        {{}, Language::French, Form::Fullest, "Lu : code Delphi"},
        {two, Language::French, Form::Fullest, "Lu : code Delphi ; laissé de côté : barre de progression, minuteur"},
        {two, Language::English, Form::Fullest, "Read: Delphi code; left aside: progress bar, timer"},
        {five, Language::French, Form::Shorter,
         "Lu : code Delphi ; laissé de côté : barre de progression, minuteur et 3 autres"},
        {five, Language::English, Form::Shorter, "Read: Delphi code; left aside: progress bar, timer and 3 more"},
        {five, Language::French, Form::Last, "Lu : code Delphi ; 5 éléments laissés de côté"},
        {five, Language::English, Form::Last, "Read: Delphi code; 5 things left aside"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        std::vector<std::string> forms;
        const TaskDialogRead read{{}, CodeTarget::Delphi, row.leftAside};
        for (const PartedText& form : taskDialogReadStatus(read, row.language)) forms.push_back(joinedText(form));
        ASSERT_FALSE(forms.empty());
        switch (row.form) {
            case Form::Fullest: EXPECT_EQ(forms.front(), row.text); break;
            case Form::Shorter: EXPECT_NE(std::find(forms.begin(), forms.end(), row.text), forms.end()); break;
            case Form::Last: EXPECT_EQ(forms.back(), row.text); break;
        }
    }
}

}  // namespace
}  // namespace quillora
