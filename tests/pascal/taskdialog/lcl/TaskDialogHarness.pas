// The LCL's TTaskDialog, as the Lazarus test runs it natively: the code
// compiles against the real class (lcl/dialogs.pp), whose Execute calls
// DoExecute; this subclass's DoExecute shows nothing, writes out what the
// dialog was given and what the LCL hands Windows for it, and answers what
// the test chose. How the LCL hands the dialog to Windows follows Lazarus
// 2.2's lcl/include/taskdialog.inc and lcl/lcltaskdialog.pas: buttons get
// the ids 100 + index and radio buttons 200 + index, the default button and
// radio button come from their ModalResult (a Close default from mrAbort),
// the captions are joined by line breaks, trimmed and cut again at every
// control character, with \n as a line break, and a dialog whose only
// button is OK closes with Escape.
unit TaskDialogHarness;

interface

uses Classes, SysUtils, System.UITypes, LCLType, Controls, Dialogs;

type
  TTaskDialog = class(Dialogs.TTaskDialog)
  private
    FChosenRadioButton: TTaskDialogRadioButtonItem;
  protected
    function DoExecute(ParentWnd: HWND): Boolean; override;
  public
    // The LCL sets it from Windows' answer; here, from the test's.
    property RadioButton: TTaskDialogRadioButtonItem read FChosenRadioButton;
  end;

implementation

uses TaskDialogProbe;

{$I taskdialog_answer.inc}

// Windows' ids of the common buttons, and the default the LCL asks for
// each (TD_BTNMOD).
const
  CommonButtonIds: array[TTaskDialogCommonButton] of Integer = (1, 6, 7, 2, 4, 8);
  DefaultRequests: array[TTaskDialogCommonButton] of Integer = (mrOk, mrYes, mrNo, mrCancel, mrRetry, mrAbort);

// The captions as Windows gets them: joined by line breaks, trimmed, cut at
// each run of control characters, \n turned into a line break.
function WindowsCaptions(Items: TTaskDialogButtons): AnsiString;
var
  Joined, Piece: AnsiString;
  I, Start: Integer;
begin
  Joined := '';
  for I := 0 to Items.Count - 1 do Joined := Joined + Items[I].Caption + #10;
  Joined := Trim(Joined);
  Result := '';
  I := 1;
  while I <= Length(Joined) do
  begin
    Start := I;
    while (I <= Length(Joined)) and (Joined[I] >= ' ') do Inc(I);
    Piece := StringReplace(Copy(Joined, Start, I - Start), '\n', #10, [rfReplaceAll]);
    Result := Result + Hex(Piece) + ',';
    while (I <= Length(Joined)) and (Joined[I] < ' ') do Inc(I);
  end;
end;

// The default button Windows shows: the one whose id the LCL asks for,
// else the first button.
function DefaultId(Dialog: TCustomTaskDialog): Integer;
var
  Requested, I: Integer;
  Common: TTaskDialogCommonButton;
  Shown: TTaskDialogCommonButtons;
begin
  if Dialog.Buttons.DefaultButton <> nil then
    Requested := Dialog.Buttons.DefaultButton.ModalResult
  else
    Requested := DefaultRequests[Dialog.DefaultButton];
  Shown := Dialog.CommonButtons;
  if (Shown = []) and (Dialog.Buttons.Count = 0) then Shown := [tcbOk];
  for I := 0 to Dialog.Buttons.Count - 1 do
    if Requested = 100 + I then Exit(Requested);
  for Common := Low(Common) to High(Common) do
    if (Common in Shown) and (Requested = CommonButtonIds[Common]) then Exit(Requested);
  if Dialog.Buttons.Count > 0 then Exit(100);
  for Common in CommonButtonsShown do
    if Common in Shown then Exit(CommonButtonIds[Common]);
  Result := 1;
end;

// The radio button Windows selects at first: the one whose id the LCL asks
// for, else the first unless none is to be.
function DefaultRadioIndex(Dialog: TCustomTaskDialog): Integer;
begin
  Result := -1;
  if Dialog.RadioButtons.DefaultButton <> nil then Result := Dialog.RadioButtons.DefaultButton.ModalResult - 200;
  if (Result >= 0) and (Result < Dialog.RadioButtons.Count) then Exit;
  if (tfNoDefaultRadioButton in Dialog.Flags) or (Dialog.RadioButtons.Count = 0) then Exit(-1);
  Result := 0;
end;

function Closable(Dialog: TCustomTaskDialog): Boolean;
begin
  Result := (tfAllowDialogCancellation in Dialog.Flags) or (tcbCancel in Dialog.CommonButtons) or
    ((Dialog.Buttons.Count = 0) and ((Dialog.CommonButtons = []) or (Dialog.CommonButtons = [tcbOk])));
end;

function TTaskDialog.DoExecute(ParentWnd: HWND): Boolean;
begin
  if FirstRun then
  begin
    DumpTaskDialog(Self, DefaultId(Self), DefaultRadioIndex(Self));
    WriteLn('lcl case=', CaseNumber, ' owner=', ParentWnd, ' windowsbuttons=', WindowsCaptions(Buttons),
      ' windowsradios=', WindowsCaptions(RadioButtons));
  end;
  ModalResult := PlannedModalResult(Self, Closable(Self));
  FChosenRadioButton := PlannedRadioButton(Self, DefaultRadioIndex(Self));
  Flags := PlannedFlags(Self);
  Answered := ModalResult;
  Result := True;
end;

end.
