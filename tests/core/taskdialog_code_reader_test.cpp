// TTaskDialog code written by hand, in the shapes real Delphi and Lazarus
// code gives it: each row, the clipboard's text and the reading it gives,
// the design written out whole.
#include <gtest/gtest.h>

#include "reading/pascal_taskdialog_reader.hpp"
#include "taskdialog_reading_cases.hpp"

namespace quillora {
namespace {

using enum LeftAside;

TaskDialogRead delphi(TaskDialogDesign design, std::vector<LeftAside> leftAside = {}) {
    return {std::move(design), CodeTarget::Delphi, std::move(leftAside)};
}
TaskDialogRead lazarus(TaskDialogDesign design, std::vector<LeftAside> leftAside = {}) {
    return {std::move(design), CodeTarget::Lazarus, std::move(leftAside)};
}

using CodeCase = ReadingCase<TaskDialogRead>;

void expectReadings(std::span<const CodeCase> cases) { quillora::expectReadings(cases, readPascalTaskDialog); }

TEST(TaskDialogCodeReader, ReadsTheShapesOfDelphiCode) {
    const CodeCase cases[] = {
        {"a variable, comments of each kind, names in any case, texts by every rule",
         "var\r\n  Dlg: TTaskDialog; // the dialog\r\n  B: TTaskDialogBaseButtonItem;\r\nbegin\r\n"
         "  Dlg := TTaskDialog.Create(Self);\r\n  try\r\n    { the texts }\r\n    DLG.caption := 'Quillora';\r\n"
         "    dlg.Title :=\r\n      'Enregistrer ?';  (* over two lines *)\r\n"
         "    dlg.Text := 'Ligne 1'#13#10'Ligne 2' + sLineBreak + PChar('l''été ') + #$E9#128;\r\n"
         "    dlg.MainIcon := tdiwarning;\r\n    dlg.CommonButtons := [tcbYes, tcbNo];\r\n    dlg.DefaultButton := tcbNo;\r\n"
         "    B := dlg.Buttons.Add;\r\n    B.Caption := '&Plus tard';\r\n"
         "    dlg.Flags := [tfAllowDialogCancellation, tfPositionRelativeToWindow];\r\n"
         "    dlg.FooterText := 'Pied'; dlg.FooterIcon := tdiInformation;\r\n"
         "    dlg.VerificationText := 'Ne plus demander';\r\n    dlg.ExpandedText := 'Détails';\r\n"
         "    dlg.ExpandButtonCaption := 'Voir';\r\n    dlg.Execute;\r\n  finally\r\n    dlg.Free;\r\n  end;\r\nend;",
         delphi(created([](TaskDialogDesign& d) {
             d.windowTitle = "Quillora";
             d.mainInstruction = "Enregistrer ?";
             d.content = "Ligne 1\r\nLigne 2\r\nl'été é€";
             d.mainIcon = TaskDialogIcon::Warning;
             set(d, CommonButton::Ok, false);
             set(d, CommonButton::Cancel, false);
             set(d, CommonButton::Yes);
             set(d, CommonButton::No);
             d.defaultButton = CommonButton::No;
             d.customButtons = {{"&Plus tard", ""}};
             set(d, TaskDialogOption::CentredOnOwner);
             d.footerText = "Pied";
             d.footerIcon = TaskDialogIcon::Information;
             d.verificationText = "Ne plus demander";
             d.expanded = {"Détails", "Voir", "", false, false};
         }))},
        {"a form's component, its defaults, a range, Execute in a condition",
         "procedure TForm1.Button1Click(Sender: TObject);\r\nbegin\r\n  TaskDialog1.Caption := 'Confirmation';\r\n"
         "  TaskDialog1.CommonButtons := [tcbOk..tcbNo];\r\n  taskdialog1.Text := 'Continuer ?';\r\n"
         "  if TaskDialog1.Execute then\r\n    if TaskDialog1.ModalResult = mrYes then Close;\r\nend;",
         delphi(created([](TaskDialogDesign& d) {
             d.windowTitle = "Confirmation";
             d.content = "Continuer ?";
             set(d, CommonButton::Yes);
             set(d, CommonButton::No);
             set(d, CommonButton::Cancel, false);
         }))},
        {"a form's component by the name the IDE gives it, only texts any class has set",
         "procedure TForm1.Button1Click(Sender: TObject);\r\nbegin\r\n  TaskDialog1.Title := 'Titre';\r\n"
         "  Self.TaskDialog1.Text := 'Le texte';\r\n  if TaskDialog1.Execute then ;\r\nend;",
         delphi(created([](TaskDialogDesign& d) {
             d.mainInstruction = "Titre";
             d.content = "Le texte";
         }))},
        {"a custom icon loaded by a call of its own",
         "TaskDialog1.Title := 'Titre';\r\nTaskDialog1.CustomMainIcon.LoadFromFile('app.ico');\r\n"
         "TaskDialog1.Execute;",
         delphi(created([](TaskDialogDesign& d) { d.mainInstruction = "Titre"; }), {CustomIcon})},
        {"a dialog created and shown with nothing set: the class's defaults",
         "var Dlg: TTaskDialog;\r\nbegin\r\n  Dlg := TTaskDialog.Create(nil);\r\n  Dlg.Execute;\r\nend;",
         delphi(created([](TaskDialogDesign&) {}))},
        {"a range of common buttons runs in TTaskDialogCommonButton's order, Cancel before Retry",
         "TaskDialog1.CommonButtons := [tcbYes..tcbCancel];\r\nTaskDialog1.DefaultButton := tcbCancel;\r\n"
         "TaskDialog1.Execute;",
         delphi(created([](TaskDialogDesign& d) {
             set(d, CommonButton::Ok, false);
             set(d, CommonButton::Yes);
             set(d, CommonButton::No);
             d.defaultButton = CommonButton::Cancel;
         }))},
        {"items through a variable, a chain, a cast, an as and an index; Include and Exclude",
         "var Dlg: TTaskDialog; B: TTaskDialogBaseButtonItem;\r\nbegin\r\nDlg := Vcl.Dialogs.TTaskDialog.Create(nil);\r\n"
         "Dlg.Buttons.Add.Caption := 'Un';\r\nB := Dlg.Buttons.Add;\r\nB.Caption := 'Deux';\r\nB.ModalResult := 201;\r\n"
         "TTaskDialogButtonItem(B).CommandLinkHint := 'Note deux';\r\n"
         "(Dlg.Buttons[0] as TTaskDialogButtonItem).CommandLinkHint := 'Note un';\r\n"
         "Dlg.Buttons.DefaultButton := B;\r\nInclude(Dlg.Flags, tfUseCommandLinks);\r\n"
         "Exclude(Dlg.Flags, tfAllowDialogCancellation);\r\nInclude(Dlg.CommonButtons, tcbClose);\r\n"
         "Exclude(Dlg.CommonButtons, tcbOk);\r\nDlg.Execute;\r\nend;",
         delphi(created([](TaskDialogDesign& d) {
             set(d, CommonButton::Ok, false);
             set(d, CommonButton::Close);
             set(d, TaskDialogOption::Cancellation, false);
             d.commandLinks = true;
             d.customButtons = {{"Un", "Note un"}, {"Deux", "Note deux"}};
             d.defaultButton = CustomButtonRef{1};
         }))},
        {"with TTaskDialog.Create, withs inside, sets joined, icons by number",
         "with TTaskDialog.Create(Self) do\r\ntry\r\n  Caption := 'Avec';\r\n  MainIcon := 2;\r\n"
         "  FooterIcon := TTaskDialogIcon(4); FooterText := 'Bouclier';\r\n"
         "  CommonButtons := [tcbOk] + [tcbRetry, tcbClose] - [tcbOk];\r\n  Flags := Flags + [tfUseCommandLinksNoIcon];\r\n"
         "  with Buttons.Add do\r\n  begin\r\n    Caption := '&Réparer';\r\n    CommandLinkHint := 'Recommandé';\r\n"
         "    Default := True;\r\n  end;\r\n  with RadioButtons.Add do Caption := 'Rapide';\r\n"
         "  with RadioButtons.Add do begin Caption := 'Complète'; Default := True; end;\r\n"
         "  Execute;\r\nfinally\r\n  Free;\r\nend;",
         delphi(created([](TaskDialogDesign& d) {
             d.windowTitle = "Avec";
             d.mainIcon = TaskDialogIcon::Error;
             d.footerIcon = TaskDialogIcon::Shield;
             d.footerText = "Bouclier";
             set(d, CommonButton::Ok, false);
             set(d, CommonButton::Cancel, false);
             set(d, CommonButton::Retry);
             set(d, CommonButton::Close);
             d.commandLinks = true;
             d.commandLinksWithoutArrow = true;
             d.customButtons = {{"&Réparer", "Recommandé"}};
             d.radioButtons = {"Rapide", "Complète"};
             d.defaultRadioButton = 1;
         }))},
        {"a with of the dialog and one of an item inside it",
         "with Dlg do\r\nbegin\r\n  Title := 'Imbriqués';\r\n  with Buttons.Add do\r\n  begin\r\n    Caption := 'Bouton';\r\n"
         "    Text := 'Le contenu, du dialogue';\r\n  end;\r\n  RadioButtons.Add.Caption := 'Seul';\r\n"
         "  Flags := [tfNoDefaultRadioButton];\r\nend;",
         delphi(created([](TaskDialogDesign& d) {
             d.mainInstruction = "Imbriqués";
             d.customButtons = {{"Bouton", ""}};
             d.content = "Le contenu, du dialogue";
             d.radioButtons = {"Seul"};
             set(d, TaskDialogOption::Cancellation, false);
             d.defaultButton = CommonButton::Ok;
         }))},
        {"an inline variable, a field through Self",
         "var Dialog := TTaskDialog.Create(nil);\r\nSelf.FDialog := Dialog;\r\nFDialog.Title := 'En ligne';\r\n"
         "FDialog.RadioButtons.Add.Caption := 'Premier';\r\nFDialog.RadioButtons.Add.Caption := 'Second';",
         delphi(created([](TaskDialogDesign& d) {
             d.mainInstruction = "En ligne";
             d.radioButtons = {"Premier", "Second"};
             d.defaultRadioButton = 0;
         }))},
        {"a whole unit: the field of the form, the code of a method",
         "unit Unit1;\r\n\r\ninterface\r\n\r\nuses\r\n  Vcl.Forms, Vcl.Dialogs;\r\n\r\ntype\r\n  TForm1 = class(TForm)\r\n"
         "    TaskDialog1: TTaskDialog;\r\n    procedure FormCreate(Sender: TObject);\r\n  end;\r\n\r\nvar\r\n"
         "  Form1: TForm1;\r\n\r\nimplementation\r\n\r\n{$R *.dfm}\r\n\r\nprocedure TForm1.FormCreate(Sender: TObject);\r\n"
         "begin\r\n  TaskDialog1.Title := 'Prêt';\r\nend;\r\n\r\nend.",
         delphi(created([](TaskDialogDesign& d) { d.mainInstruction = "Prêt"; }))},
        {"what is set after Execute is another dialog's; the first dialog is read",
         "A := TTaskDialog.Create(nil);\r\nA.Caption := 'Premier';\r\nA.Execute;\r\nA.Caption := 'Plus tard';\r\nA.Free;\r\n"
         "A := TTaskDialog.Create(nil);\r\nA.Caption := 'Second';\r\nA.Execute;",
         delphi(created([](TaskDialogDesign& d) { d.windowTitle = "Premier"; }))},
        {"other code around, which touches no dialog: no branch said",
         "if not Assigned(FList) then\r\n  Exit;\r\nfor I := 0 to FList.Count - 1 do\r\n  Total := Total + FList[I];\r\n"
         "Dlg := TTaskDialog.Create(nil);\r\nDlg.Text := 'Total : ' + '10';\r\nwhile Dlg.Execute do ;",
         delphi(created([](TaskDialogDesign& d) { d.content = "Total : 10"; }))},
    };
    expectReadings(cases);
}

TEST(TaskDialogCodeReader, ReadsLazarusCodeByItsSigns) {
    const CodeCase cases[] = {
        {"a note after \\n, a units comment naming Dialogs, a with",
         "//Units needed: Dialogs\r\nwith TTaskDialog.Create(nil) do\r\ntry\r\n  Caption := 'Lazarus';\r\n"
         "  MainIcon := tdiNone;\r\n  CommonButtons := [];\r\n  Flags := Flags + [tfUseCommandLinks];\r\n"
         "  with Buttons.Add do\r\n  begin\r\n    Caption := 'Installer\\nLa version 3.0';\r\n    ModalResult := 100;\r\n"
         "  end;\r\n  with Buttons.Add do begin Caption := 'Annuler'; ModalResult := 101; Default := True; end;\r\n"
         "  Execute;\r\nfinally\r\n  Free;\r\nend;",
         lazarus(created([](TaskDialogDesign& d) {
             d.windowTitle = "Lazarus";
             d.mainIcon = TaskDialogIcon::None;
             set(d, CommonButton::Ok, false);
             set(d, CommonButton::Cancel, false);
             d.commandLinks = true;
             d.customButtons = {{"Installer", "La version 3.0"}, {"Annuler", ""}};
             d.defaultButton = CustomButtonRef{1};
         }))},
        {"the LCL's FindButton for the default; tdiQuestion, which the design has not",
         "TaskDialog1.Buttons.Clear;\r\nwith TaskDialog1.Buttons.Add do begin Caption := 'Oui'; ModalResult := mrYes; end;\r\n"
         "with TaskDialog1.Buttons.Add do begin Caption := 'Non'; ModalResult := mrNo; end;\r\n"
         "TaskDialog1.Buttons.DefaultButton := TaskDialog1.Buttons.FindButton(mrNo);\r\n"
         "TaskDialog1.MainIcon := tdiQuestion;\r\nTaskDialog1.CommonButtons := [];",
         lazarus(created([](TaskDialogDesign& d) {
             d.mainIcon = TaskDialogIcon::None;
             set(d, CommonButton::Ok, false);
             set(d, CommonButton::Cancel, false);
             d.customButtons = {{"Oui", ""}, {"Non", ""}};
             d.defaultButton = CustomButtonRef{1};
         }), {CustomIcon})},
        {"a comment after the code starts names no unit, though it quotes a caption",
         "//Units needed: Dialogs\r\nD := TTaskDialog.Create(nil);\r\nD.Buttons.Add.Caption := 'Vcl.Dialogs\\nnote';\r\n"
         "D.Execute;\r\nif D.ModalResult = 100 then     //if \"Vcl.Dialogs\" is clicked\r\n  Beep;",
         lazarus(created([](TaskDialogDesign& d) {
             d.customButtons = {{"Vcl.Dialogs", "note"}};
             d.defaultButton = CommonButton::Ok;
         }))},
        {"a Vcl. unit outweighs a \\n typed in a caption",
         "// Vcl.Dialogs\r\nD := TTaskDialog.Create(nil);\r\nD.Buttons.Add.Caption := 'a\\nb';",
         delphi(created([](TaskDialogDesign& d) {
             d.customButtons = {{"a\\nb", ""}};
             d.defaultButton = CommonButton::Ok;
         }))},
    };
    expectReadings(cases);
}

TEST(TaskDialogCodeReader, LeavesAsideWhatTheDesignCannotHold) {
    const CodeCase cases[] = {
        {"texts computed at run time, progress bar, timer, custom icon, handlers, elevation, a disabled button",
         "var D: TTaskDialog;\r\nbegin\r\n  D := TTaskDialog.Create(nil);\r\n  D.Caption := Application.Title;\r\n"
         "  D.Title := Format('%d fichiers', [N]);\r\n  D.Text := 'Reste : ' + IntToStr(N);\r\n  D.FooterText := SFooter;\r\n"
         "  D.Flags := [tfShowProgressBar, tfCallbackTimer, tfUseHiconMain];\r\n  D.ProgressBar.Position := 50;\r\n"
         "  D.OnTimer := DialogTimer;\r\n  D.OnButtonClicked := DialogButtonClicked;\r\n"
         "  D.OnHyperlinkClicked := LinkClicked;\r\n  D.CustomMainIcon := Application.Icon;\r\n"
         "  with D.Buttons.Add do begin Caption := 'Admin'; ElevationRequired := True; end;\r\n"
         "  with D.Buttons.Add do begin Caption := 'Plus tard'; Enabled := False; end;\r\n"
         "  D.VerificationText := 'Se souvenir';\r\n  D.Execute;\r\nend;",
         delphi(created([](TaskDialogDesign& d) {
             set(d, TaskDialogOption::Cancellation, false);
             d.customButtons = {{"Admin", ""}, {"Plus tard", ""}};
             d.defaultButton = CommonButton::Ok;
             d.verificationText = "Se souvenir";
         }),
                {ProgressBar, Timer, CustomIcon, ElevationShield, DisabledButton, EventHandler, RunTimeText})},
        {"the first branch of an if, a directive and a case, said",
         "dlg := TTaskDialog.Create(nil);\r\ndlg.Caption := 'Avant';\r\nif Erreur then\r\n  dlg.MainIcon := tdiError\r\nelse\r\n"
         "  dlg.MainIcon := tdiWarning;\r\n{$IFDEF DEBUG}\r\ndlg.Text := 'Debug';\r\n{$ELSE}\r\ndlg.Text := 'Release';\r\n"
         "{$ENDIF}\r\ncase Mode of\r\n  0: dlg.Title := 'Zéro';\r\n  1, 2: dlg.Title := 'Un';\r\nelse\r\n"
         "  dlg.Title := 'Autre';\r\nend;\r\ndlg.Execute;",
         delphi(created([](TaskDialogDesign& d) {
             d.windowTitle = "Avant";
             d.mainIcon = TaskDialogIcon::Error;
             d.content = "Debug";
             d.mainInstruction = "Zéro";
         }),
                {ConditionalCode})},
        {"a branch that is not read but touches the dialog is said",
         "dlg := TTaskDialog.Create(nil);\r\nif Assigned(Owner) then Beep else dlg.Title := 'Seul';",
         delphi(created(), {ConditionalCode})},
        {"an icon of the program's own, an option without an equivalent",
         "dlg := TTaskDialog.Create(nil);\r\ndlg.MainIcon := 7;\r\ndlg.Flags := [tfNoSetForeground];",
         delphi(created([](TaskDialogDesign& d) {
             d.mainIcon = TaskDialogIcon::None;
             set(d, TaskDialogOption::Cancellation, false);
         }),
                {CustomIcon, OtherOption})},
    };
    expectReadings(cases);
}

}  // namespace
}  // namespace quillora
