// What the test programs share with the dialogs they probe: the case and
// run in progress, the answer the test chooses for the next dialog, what
// the pasted code reported, and how texts are written out.
unit TaskDialogProbe;

interface

var
  CaseNumber: Integer;
  FirstRun: Boolean;
  // The answer: a custom button by its index, a common button by its
  // ordinal in TTaskDialogCommonButton, or the close box.
  PlanCustom, PlanCommon: Integer;
  PlanClose: Boolean;
  PlanRadio: Integer;  // the radio button to pick by its index, or -1
  PlanToggle: Boolean;  // click the check box
  // What happened: the dialog's ModalResult, the block that ran and what
  // the code read, and what the plan found missing.
  Answered, HitBlock, HitRadio, HitChecked: Integer;
  Missing: AnsiString;

// Each character as hexadecimal digits: UTF-16 units for a UnicodeString,
// bytes for an AnsiString.
function Hex(const S: UnicodeString): AnsiString; overload;
function Hex(const S: AnsiString): AnsiString; overload;

procedure Note(const What: AnsiString);

type
  TAddresses = array of UnicodeString;

// The addresses of the <a href="…"> links of a text, in order; an <a>
// without one gives an empty address.
function LinkAddresses(const S: UnicodeString): TAddresses;

// What a block's placeholder became in the test program: which block ran,
// the radio button's id and the check box's state it read (-1: none).
procedure Hit(Block, Radio, Checked: Integer);

implementation

uses SysUtils;

// The RTL's AnsiStrings meet the mode's strings here: the conversions are meant.
{$WARN 4104 OFF}
{$WARN 4105 OFF}

function Hex(const S: UnicodeString): AnsiString;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to Length(S) do Result := Result + IntToHex(Ord(S[I]), 4);
end;

function Hex(const S: AnsiString): AnsiString;
var
  I: Integer;
begin
  Result := '';
  for I := 1 to Length(S) do Result := Result + IntToHex(Ord(S[I]), 2);
end;

procedure Note(const What: AnsiString);
begin
  Missing := Missing + What + ';';
end;

// Where Sub first stands in S from the position From, in UTF-16 units.
function PosFrom(const Sub, S: UnicodeString; From: Integer): Integer;
var
  I: Integer;
begin
  for I := From to Length(S) - Length(Sub) + 1 do
    if Copy(S, I, Length(Sub)) = Sub then Exit(I);
  Result := 0;
end;

function LinkAddresses(const S: UnicodeString): TAddresses;
var
  Lower: UnicodeString;
  I, From, At, Close, Quote: Integer;
begin
  Result := nil;
  Lower := S;
  for I := 1 to Length(Lower) do
    if (Lower[I] >= 'A') and (Lower[I] <= 'Z') then Lower[I] := WideChar(Ord(Lower[I]) + 32);
  From := 1;
  repeat
    At := PosFrom('<a', Lower, From);
    if At = 0 then Break;
    From := At + 2;
    if (At + 2 > Length(Lower)) or not ((Lower[At + 2] = '>') or (Lower[At + 2] = ' ')) then Continue;
    Close := PosFrom('>', Lower, At);
    if Close = 0 then Break;
    SetLength(Result, Length(Result) + 1);
    Result[High(Result)] := '';
    Quote := PosFrom('href="', Lower, At);
    if (Quote > 0) and (Quote < Close) then
      Result[High(Result)] := Copy(S, Quote + 6, PosFrom('"', S, Quote + 6) - Quote - 6);
  until False;
end;

procedure Hit(Block, Radio, Checked: Integer);
begin
  HitBlock := Block;
  HitRadio := Radio;
  HitChecked := Checked;
end;

end.
