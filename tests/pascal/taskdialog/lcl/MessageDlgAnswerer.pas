// The LCL's message dialogs, as the Lazarus test runs them natively: the
// code compiles against the real Dialogs unit, whose MessageDlg and
// QuestionDlg hand the dialog to the widgetset (lcl/include/
// messagedialogs.inc, promptdialog.inc), which hands it to the interface's
// PromptDialogFunction and QuestionDialogFunction. This unit puts a
// scripted answerer in their place: it writes out what each received (its
// caption, text, dialog type, button ids or results and captions, default
// index) and answers with the button whose modal result the test chose.
unit MessageDlgAnswerer;

interface

implementation

uses SysUtils, InterfaceBase, LCLType, Controls, Dialogs, TaskDialogProbe, MessageDlgProbe;

// The RTL's AnsiStrings meet the LCL's strings here: the conversions are meant.
{$WARN 4104 OFF}
{$WARN 4105 OFF}

// The LCL's button ids (lcltype.pp) and the modal results MessageDlg turns them into.
const
  ButtonIds: array[0..6] of Integer = (idButtonOk, idButtonCancel, idButtonAbort, idButtonRetry, idButtonIgnore,
    idButtonYes, idButtonNo);
  ButtonResults: array[0..6] of Integer = (mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo);

function ScriptedPrompt(const DialogCaption, DialogMessage: String; DialogType: Longint; Buttons: PLongint;
  ButtonCount, DefaultIndex, EscapeResult: Longint; UseDefaultPos: Boolean; X, Y: Longint): Longint;
var
  Shown: AnsiString;
  I, B: Integer;
begin
  Shown := '';
  Result := idButtonCancel;
  for I := 0 to ButtonCount - 1 do
  begin
    Shown := Shown + IntToStr(Buttons[I]) + ',';
    for B := Low(ButtonIds) to High(ButtonIds) do
      if (Buttons[I] = ButtonIds[B]) and (ButtonResults[B] = PlanAnswer) then Result := Buttons[I];
  end;
  if (Result = idButtonCancel) and (PlanAnswer <> mrCancel) then Missing := Missing + 'button;';
  Received := Received + ' call=PromptUser caption=' + Hex(DialogCaption) + ' text=' + Hex(DialogMessage) + ' type=' +
    IntToStr(DialogType) + ' buttons=' + Shown + ' default=' + IntToStr(DefaultIndex) + ' escape=' +
    IntToStr(EscapeResult);
end;

function ScriptedQuestion(const aCaption, aMsg: string; DlgType: LongInt; Buttons: TDialogButtons;
  HelpCtx: Longint): LongInt;
var
  Shown: AnsiString;
  DefaultIndex, I: Integer;
begin
  Shown := '';
  DefaultIndex := -1;
  if Buttons.DefaultButton <> nil then DefaultIndex := Buttons.DefaultButton.Index;
  Result := mrNone;
  for I := 0 to Buttons.Count - 1 do
  begin
    Shown := Shown + IntToStr(Buttons[I].ModalResult) + ':' + Hex(Buttons[I].Caption) + ',';
    if Buttons[I].ModalResult = PlanAnswer then Result := PlanAnswer;
  end;
  if Result = mrNone then Missing := Missing + 'button;';
  Received := Received + ' call=AskUser caption=' + Hex(aCaption) + ' text=' + Hex(aMsg) + ' type=' +
    IntToStr(DlgType) + ' buttons=' + Shown + ' default=' + IntToStr(DefaultIndex) + ' help=' + IntToStr(HelpCtx);
end;

initialization
  // After Dialogs' own initialization, which sets the defaults.
  PromptDialogFunction := @ScriptedPrompt;
  QuestionDialogFunction := @ScriptedQuestion;
end.
