// Stand-in for Delphi's Vcl.Dialogs as far as TTaskDialog and the message
// dialogs go, written from Embarcadero's documentation of Delphi 10.3 and
// later (docwiki: Vcl.Dialogs.TCustomTaskDialog, TTaskDialog,
// TTaskDialogBaseButtonItem, TTaskDialogButtonItem,
// TTaskDialogRadioButtonItem, TTaskDialogButtons, TTaskDialogFlag,
// TTaskDialogCommonButton, TTaskDialogIcon, TTaskDialogProgressBar;
// MessageDlg, CreateMessageDialog, TMsgDlgType, TMsgDlgBtn, TMsgDlgButtons).
// It declares only documented members, with their documented types and
// defaults, so that code using another name or type does not compile; its
// TTaskDialog publishes what the documentation lists as published, so that a
// form's component naming anything else does not load. Its Execute shows
// nothing: it writes out what it was given, opens each link through the
// OnHyperlinkClicked handler, and answers what the test chose, checked
// against the buttons it was given. MessageDlg, and the ShowModal of the
// form CreateMessageDialog returns, likewise write out what they were given
// and answer the test's choice, a modal result of one of their buttons. It
// proves names, types and logic, not the VCL itself: how the VCL hands the
// dialog to Windows is not documented, and the stand-in takes a button's
// ModalResult as its answer.
//
// Where the documentation is silent, the stand-in assumes, and so does the
// code it checks:
//  - After Execute, Flags holds the check box's state: the common idiom
//    "tfVerificationFlagChecked in Flags" reads it. The docwiki documents
//    tfVerificationFlagChecked only as the box's state when the dialog opens.
//  - ExpandButtonCaption, the one caption Delphi has for the control that
//    unfolds the details, reaches Windows as one of its two captions, and
//    Windows shows it in both states: Microsoft documents that each of
//    TASKDIALOGCONFIG's two captions falls back on the other.
//  - A common button's ModalResult is Windows' id of it (8 for Close), and a
//    custom one's the ModalResult it was given.
unit Vcl.Dialogs;

interface

uses Classes, System.UITypes, Winapi.Windows, Vcl.ComCtrls, Vcl.Forms, Vcl.Graphics;

type
  TMsgDlgType = System.UITypes.TMsgDlgType;
  TMsgDlgBtn = System.UITypes.TMsgDlgBtn;
  TMsgDlgButtons = System.UITypes.TMsgDlgButtons;

const
  mtWarning = System.UITypes.TMsgDlgType.mtWarning;
  mtError = System.UITypes.TMsgDlgType.mtError;
  mtInformation = System.UITypes.TMsgDlgType.mtInformation;
  mtConfirmation = System.UITypes.TMsgDlgType.mtConfirmation;
  mtCustom = System.UITypes.TMsgDlgType.mtCustom;

  mbYes = System.UITypes.TMsgDlgBtn.mbYes;
  mbNo = System.UITypes.TMsgDlgBtn.mbNo;
  mbOK = System.UITypes.TMsgDlgBtn.mbOK;
  mbCancel = System.UITypes.TMsgDlgBtn.mbCancel;
  mbAbort = System.UITypes.TMsgDlgBtn.mbAbort;
  mbRetry = System.UITypes.TMsgDlgBtn.mbRetry;
  mbIgnore = System.UITypes.TMsgDlgBtn.mbIgnore;
  mbAll = System.UITypes.TMsgDlgBtn.mbAll;
  mbNoToAll = System.UITypes.TMsgDlgBtn.mbNoToAll;
  mbYesToAll = System.UITypes.TMsgDlgBtn.mbYesToAll;
  mbHelp = System.UITypes.TMsgDlgBtn.mbHelp;
  mbClose = System.UITypes.TMsgDlgBtn.mbClose;

  mbYesNoCancel = [mbYes, mbNo, mbCancel];
  mbYesAllNoAllCancel = [mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel];
  mbOKCancel = [mbOK, mbCancel];
  mbAbortRetryIgnore = [mbAbort, mbRetry, mbIgnore];
  mbAbortIgnore = [mbAbort, mbIgnore];

function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer; overload;
function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Longint;
  DefaultButton: TMsgDlgBtn): Integer; overload;
function CreateMessageDialog(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons;
  DefaultButton: TMsgDlgBtn): TForm; overload;
function CreateMessageDialog(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons): TForm; overload;

type
  TTaskDialogFlag = (tfEnableHyperlinks, tfUseHiconMain, tfUseHiconFooter, tfAllowDialogCancellation,
    tfUseCommandLinks, tfUseCommandLinksNoIcon, tfExpandFooterArea, tfExpandedByDefault, tfVerificationFlagChecked,
    tfShowProgressBar, tfShowMarqueeProgressBar, tfCallbackTimer, tfPositionRelativeToWindow, tfRtlLayout,
    tfNoDefaultRadioButton, tfCanBeMinimized, tfSizeToContent);
  TTaskDialogFlags = set of TTaskDialogFlag;

  TTaskDialogCommonButton = (tcbOk, tcbYes, tcbNo, tcbCancel, tcbRetry, tcbClose);
  TTaskDialogCommonButtons = set of TTaskDialogCommonButton;

  TTaskDialogIcon = Low(Integer)..High(Integer);

const
  // MainIcon's documented default, 3, is tdiInformation.
  tdiNone = 0;
  tdiWarning = 1;
  tdiError = 2;
  tdiInformation = 3;
  tdiShield = 4;

type
  THelpContext = -MaxLongint..MaxLongint;

  TTaskDlgClickEvent = procedure(Sender: TObject; ModalResult: TModalResult; var CanClose: Boolean) of object;
  TTaskDlgTimerEvent = procedure(Sender: TObject; TickCount: Cardinal; var Reset: Boolean) of object;

  TTaskDialogProgressBar = class(TPersistent)
  private
    FMarqueeSpeed: Cardinal;
    FMax: Integer;
    FMin: Integer;
    FPosition: Integer;
    FState: TProgressBarState;
  public
    constructor Create;
    procedure Assign(Source: TPersistent); override;
  published
    property MarqueeSpeed: Cardinal read FMarqueeSpeed write FMarqueeSpeed default 0;
    property Max: Integer read FMax write FMax default 100;
    property Min: Integer read FMin write FMin default 0;
    property Position: Integer read FPosition write FPosition default 0;
    property State: TProgressBarState read FState write FState default pbsNormal;
  end;

  TTaskDialogBaseButtonItem = class(TCollectionItem)
  private
    FCaption: string;
    FEnabled: Boolean;
    FModalResult: TModalResult;
    function GetDefault: Boolean;
    procedure SetDefault(const Value: Boolean);
  public
    constructor Create(Collection: TCollection); override;
    property ModalResult: TModalResult read FModalResult write FModalResult;
  published
    property Caption: string read FCaption write FCaption;
    property Default: Boolean read GetDefault write SetDefault default False;
    property Enabled: Boolean read FEnabled write FEnabled default True;
  end;

  TTaskDialogButtonItem = class(TTaskDialogBaseButtonItem)
  private
    FCommandLinkHint: string;
    FElevationRequired: Boolean;
  published
    property CommandLinkHint: string read FCommandLinkHint write FCommandLinkHint;
    property ElevationRequired: Boolean read FElevationRequired write FElevationRequired default False;
    property ModalResult;
  end;

  TTaskDialogRadioButtonItem = class(TTaskDialogBaseButtonItem)
  end;

  TTaskDialogButtons = class(TOwnedCollection)
  private
    FDefaultButton: TTaskDialogBaseButtonItem;
    function GetItem(Index: Integer): TTaskDialogBaseButtonItem;
    procedure SetItem(Index: Integer; const Value: TTaskDialogBaseButtonItem);
  public
    function Add: TTaskDialogBaseButtonItem;
    property DefaultButton: TTaskDialogBaseButtonItem read FDefaultButton write FDefaultButton;
    property Items[Index: Integer]: TTaskDialogBaseButtonItem read GetItem write SetItem; default;
  end;

  TCustomTaskDialog = class(TComponent)
  private
    FButton: TTaskDialogButtonItem;
    FButtons: TTaskDialogButtons;
    FCaption: string;
    FCommonButtons: TTaskDialogCommonButtons;
    FCustomFooterIcon: TIcon;
    FCustomMainIcon: TIcon;
    FHelpContext: THelpContext;
    FProgressBar: TTaskDialogProgressBar;
    FOnButtonClicked: TTaskDlgClickEvent;
    FOnDialogConstructed, FOnDialogCreated, FOnDialogDestroyed, FOnExpanded, FOnNavigated: TNotifyEvent;
    FOnRadioButtonClicked, FOnVerificationClicked: TNotifyEvent;
    FOnTimer: TTaskDlgTimerEvent;
    FDefaultButton: TTaskDialogCommonButton;
    FExpandButtonCaption: string;
    FExpanded: Boolean;
    FExpandedText: string;
    FFlags: TTaskDialogFlags;
    FFooterIcon: TTaskDialogIcon;
    FFooterText: string;
    FMainIcon: TTaskDialogIcon;
    FModalResult: TModalResult;
    FRadioButton: TTaskDialogRadioButtonItem;
    FRadioButtons: TTaskDialogButtons;
    FText: string;
    FTitle: string;
    FURL: string;
    FVerificationText: string;
    FOnHyperlinkClicked: TNotifyEvent;
    procedure SetButtons(const Value: TTaskDialogButtons);
    procedure SetRadioButtons(const Value: TTaskDialogButtons);
    procedure SetCustomFooterIcon(const Value: TIcon);
    procedure SetCustomMainIcon(const Value: TIcon);
    procedure SetProgressBar(const Value: TTaskDialogProgressBar);
  protected
    function DoExecute(ParentWnd: HWND): Boolean; dynamic;
  public
    constructor Create(AOwner: TComponent); override;
    destructor Destroy; override;
    function Execute: Boolean; overload; dynamic;
    function Execute(ParentWnd: HWND): Boolean; overload; dynamic;
    property Button: TTaskDialogButtonItem read FButton write FButton;
    property Buttons: TTaskDialogButtons read FButtons write SetButtons;
    property Caption: string read FCaption write FCaption;
    property CommonButtons: TTaskDialogCommonButtons read FCommonButtons write FCommonButtons default [tcbOk, tcbCancel];
    property CustomFooterIcon: TIcon read FCustomFooterIcon write SetCustomFooterIcon;
    property CustomMainIcon: TIcon read FCustomMainIcon write SetCustomMainIcon;
    property DefaultButton: TTaskDialogCommonButton read FDefaultButton write FDefaultButton default tcbOk;
    property ExpandButtonCaption: string read FExpandButtonCaption write FExpandButtonCaption;
    property Expanded: Boolean read FExpanded;
    property ExpandedText: string read FExpandedText write FExpandedText;
    property Flags: TTaskDialogFlags read FFlags write FFlags default [tfAllowDialogCancellation];
    property FooterIcon: TTaskDialogIcon read FFooterIcon write FFooterIcon default tdiNone;
    property FooterText: string read FFooterText write FFooterText;
    property HelpContext: THelpContext read FHelpContext write FHelpContext default 0;
    property MainIcon: TTaskDialogIcon read FMainIcon write FMainIcon default tdiInformation;
    property ModalResult: TModalResult read FModalResult write FModalResult;
    property ProgressBar: TTaskDialogProgressBar read FProgressBar write SetProgressBar;
    property RadioButton: TTaskDialogRadioButtonItem read FRadioButton;
    property RadioButtons: TTaskDialogButtons read FRadioButtons write SetRadioButtons;
    property Text: string read FText write FText;
    property Title: string read FTitle write FTitle;
    property URL: string read FURL;
    property VerificationText: string read FVerificationText write FVerificationText;
    property OnButtonClicked: TTaskDlgClickEvent read FOnButtonClicked write FOnButtonClicked;
    property OnDialogConstructed: TNotifyEvent read FOnDialogConstructed write FOnDialogConstructed;
    property OnDialogCreated: TNotifyEvent read FOnDialogCreated write FOnDialogCreated;
    property OnDialogDestroyed: TNotifyEvent read FOnDialogDestroyed write FOnDialogDestroyed;
    property OnExpanded: TNotifyEvent read FOnExpanded write FOnExpanded;
    property OnHyperlinkClicked: TNotifyEvent read FOnHyperlinkClicked write FOnHyperlinkClicked;
    property OnNavigated: TNotifyEvent read FOnNavigated write FOnNavigated;
    property OnRadioButtonClicked: TNotifyEvent read FOnRadioButtonClicked write FOnRadioButtonClicked;
    property OnTimer: TTaskDlgTimerEvent read FOnTimer write FOnTimer;
    property OnVerificationClicked: TNotifyEvent read FOnVerificationClicked write FOnVerificationClicked;
  end;

  TTaskDialog = class(TCustomTaskDialog)
  published
    property Buttons;
    property Caption;
    property CommonButtons;
    property CustomFooterIcon;
    property CustomMainIcon;
    property DefaultButton;
    property ExpandButtonCaption;
    property ExpandedText;
    property Flags;
    property FooterIcon;
    property FooterText;
    property HelpContext;
    property MainIcon;
    property ProgressBar;
    property RadioButtons;
    property Text;
    property Title;
    property VerificationText;
    property OnButtonClicked;
    property OnDialogConstructed;
    property OnDialogCreated;
    property OnDialogDestroyed;
    property OnExpanded;
    property OnHyperlinkClicked;
    property OnNavigated;
    property OnRadioButtonClicked;
    property OnTimer;
    property OnVerificationClicked;
  end;

implementation

uses SysUtils, TaskDialogProbe, MessageDlgProbe;

{$I taskdialog_answer.inc}

// The message dialogs: what they were given, written out, and the test's
// answer, which must be one of their buttons. A default button or a help
// context not given is written "none".
const
  MessageDlgResults: array[TMsgDlgBtn] of Integer = (mrYes, mrNo, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrAll,
    mrNoToAll, mrYesToAll, mrHelp, mrClose);

type
  TMessageForm = class(TForm)
  private
    FMsg: string;
    FDlgType: TMsgDlgType;
    FButtons: TMsgDlgButtons;
    FDefaultButton: AnsiString;
  public
    function ShowModal: Integer; override;
  end;

function Answer(const Call, Caption, Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons;
  const HelpCtx, DefaultButton: AnsiString): Integer;
var
  Button: TMsgDlgBtn;
  Shown: AnsiString;
begin
  Shown := '';
  for Button := Low(Button) to High(Button) do
    if Button in Buttons then Shown := Shown + IntToStr(Ord(Button)) + ',';
  Received := Received + ' call=' + Call + ' caption=' + Caption + ' text=' + Hex(Msg) + ' type=' +
    IntToStr(Ord(DlgType)) + ' buttons=' + Shown + ' help=' + HelpCtx + ' default=' + DefaultButton;
  for Button := Low(Button) to High(Button) do
    if (Button in Buttons) and (MessageDlgResults[Button] = PlanAnswer) then Exit(PlanAnswer);
  Missing := Missing + 'button;';
  Result := mrCancel;
end;

function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Longint): Integer;
begin
  Result := Answer('MessageDlg', 'none', Msg, DlgType, Buttons, IntToStr(HelpCtx), 'none');
end;

function MessageDlg(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons; HelpCtx: Longint;
  DefaultButton: TMsgDlgBtn): Integer;
begin
  Result := Answer('MessageDlg', 'none', Msg, DlgType, Buttons, IntToStr(HelpCtx), IntToStr(Ord(DefaultButton)));
end;

function NewMessageForm(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons;
  const DefaultButton: AnsiString): TMessageForm;
begin
  Result := TMessageForm.Create;
  Result.FMsg := Msg;
  Result.FDlgType := DlgType;
  Result.FButtons := Buttons;
  Result.FDefaultButton := DefaultButton;
end;

function CreateMessageDialog(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons;
  DefaultButton: TMsgDlgBtn): TForm;
begin
  Result := NewMessageForm(Msg, DlgType, Buttons, IntToStr(Ord(DefaultButton)));
end;

function CreateMessageDialog(const Msg: string; DlgType: TMsgDlgType; Buttons: TMsgDlgButtons): TForm;
begin
  Result := NewMessageForm(Msg, DlgType, Buttons, 'none');
end;

function TMessageForm.ShowModal: Integer;
begin
  Result := Answer('CreateMessageDialog', Hex(Caption), FMsg, FDlgType, FButtons, 'none', FDefaultButton);
end;

constructor TTaskDialogProgressBar.Create;
begin
  inherited Create;
  FMax := 100;
end;

procedure TTaskDialogProgressBar.Assign(Source: TPersistent);
var
  Bar: TTaskDialogProgressBar;
begin
  if not (Source is TTaskDialogProgressBar) then
  begin
    inherited Assign(Source);
    Exit;
  end;
  Bar := TTaskDialogProgressBar(Source);
  FMarqueeSpeed := Bar.MarqueeSpeed;
  FMax := Bar.Max;
  FMin := Bar.Min;
  FPosition := Bar.Position;
  FState := Bar.State;
end;

constructor TTaskDialogBaseButtonItem.Create(Collection: TCollection);
begin
  inherited Create(Collection);
  FEnabled := True;
end;

function TTaskDialogBaseButtonItem.GetDefault: Boolean;
begin
  Result := TTaskDialogButtons(Collection).DefaultButton = Self;
end;

procedure TTaskDialogBaseButtonItem.SetDefault(const Value: Boolean);
begin
  if Value then
    TTaskDialogButtons(Collection).DefaultButton := Self
  else if GetDefault then
    TTaskDialogButtons(Collection).DefaultButton := nil;
end;

function TTaskDialogButtons.Add: TTaskDialogBaseButtonItem;
begin
  Result := TTaskDialogBaseButtonItem(inherited Add);
end;

function TTaskDialogButtons.GetItem(Index: Integer): TTaskDialogBaseButtonItem;
begin
  Result := TTaskDialogBaseButtonItem(inherited GetItem(Index));
end;

procedure TTaskDialogButtons.SetItem(Index: Integer; const Value: TTaskDialogBaseButtonItem);
begin
  inherited SetItem(Index, Value);
end;

constructor TCustomTaskDialog.Create(AOwner: TComponent);
begin
  inherited Create(AOwner);
  FButtons := TTaskDialogButtons.Create(Self, TTaskDialogButtonItem);
  FRadioButtons := TTaskDialogButtons.Create(Self, TTaskDialogRadioButtonItem);
  FCommonButtons := [tcbOk, tcbCancel];
  FDefaultButton := tcbOk;
  FFlags := [tfAllowDialogCancellation];
  FMainIcon := tdiInformation;
  FFooterIcon := tdiNone;
  FCustomFooterIcon := TIcon.Create;
  FCustomMainIcon := TIcon.Create;
  FProgressBar := TTaskDialogProgressBar.Create;
end;

destructor TCustomTaskDialog.Destroy;
begin
  FButtons.Free;
  FRadioButtons.Free;
  FCustomFooterIcon.Free;
  FCustomMainIcon.Free;
  FProgressBar.Free;
  inherited Destroy;
end;

procedure TCustomTaskDialog.SetButtons(const Value: TTaskDialogButtons);
begin
  FButtons.Assign(Value);
end;

procedure TCustomTaskDialog.SetRadioButtons(const Value: TTaskDialogButtons);
begin
  FRadioButtons.Assign(Value);
end;

procedure TCustomTaskDialog.SetCustomFooterIcon(const Value: TIcon);
begin
  FCustomFooterIcon.Assign(Value);
end;

procedure TCustomTaskDialog.SetCustomMainIcon(const Value: TIcon);
begin
  FCustomMainIcon.Assign(Value);
end;

procedure TCustomTaskDialog.SetProgressBar(const Value: TTaskDialogProgressBar);
begin
  FProgressBar.Assign(Value);
end;

function TCustomTaskDialog.Execute: Boolean;
begin
  Result := Execute(0);
end;

function TCustomTaskDialog.Execute(ParentWnd: HWND): Boolean;
begin
  FModalResult := mrNone;
  Result := DoExecute(ParentWnd);
end;

// The default as the documentation states it: a button marked Default,
// else DefaultButton among the common buttons, else what Windows takes, the
// first button.
function DefaultId(Dialog: TCustomTaskDialog): Integer;
var
  Common: TTaskDialogCommonButton;
begin
  if Dialog.Buttons.DefaultButton <> nil then Exit(Dialog.Buttons.DefaultButton.ModalResult);
  if Dialog.DefaultButton in Dialog.CommonButtons then Exit(CommonButtonResults[Dialog.DefaultButton]);
  if Dialog.Buttons.Count > 0 then Exit(Dialog.Buttons[0].ModalResult);
  for Common in CommonButtonsShown do
    if Common in Dialog.CommonButtons then Exit(CommonButtonResults[Common]);
  Result := mrOk;
end;

function DefaultRadioIndex(Dialog: TCustomTaskDialog): Integer;
begin
  if Dialog.RadioButtons.DefaultButton <> nil then Exit(Dialog.RadioButtons.DefaultButton.Index);
  if (tfNoDefaultRadioButton in Dialog.Flags) or (Dialog.RadioButtons.Count = 0) then Exit(-1);
  Result := 0;
end;

function TCustomTaskDialog.DoExecute(ParentWnd: HWND): Boolean;
var
  Linked: array[0..2] of string;
  Links: TAddresses;
  T, L: Integer;
begin
  if FirstRun then
  begin
    DumpTaskDialog(Self, DefaultId(Self), DefaultRadioIndex(Self));
    WriteLn('vcl case=', CaseNumber, ' owner=', ParentWnd, ' linkhandler=', Digit(Assigned(FOnHyperlinkClicked)));
    // Each link of the texts that show links, clicked in turn.
    Linked[0] := FText;
    Linked[1] := FExpandedText;
    Linked[2] := FFooterText;
    if Assigned(FOnHyperlinkClicked) and (tfEnableHyperlinks in FFlags) then
      for T := Low(Linked) to High(Linked) do
      begin
        Links := LinkAddresses(Linked[T]);
        for L := 0 to High(Links) do
        begin
          FURL := Links[L];
          FOnHyperlinkClicked(Self);
        end;
      end;
  end;
  FModalResult := PlannedModalResult(Self, (tfAllowDialogCancellation in FFlags) or (tcbCancel in FCommonButtons));
  FRadioButton := PlannedRadioButton(Self, DefaultRadioIndex(Self));
  FFlags := PlannedFlags(Self);
  Answered := FModalResult;
  Result := True;
end;

end.
