// Reads task dialog components as an IDE pastes them onto a form: each file
// named on the command line, text turned into the binary form stream, then
// read by ReadComponent into a TTaskDialog, whose every published property
// is written out for the test. Lazarus's with the LCL's own converter
// (LRSObjectTextToBinary, lcl/lresources.pp) into the LCL's real class,
// which is then written back as the IDE writes a component
// (WriteComponent, then LRSObjectBinaryToText); Delphi's, without Delphi
// here, with Free Pascal's ObjectTextToBinary into the stand-in Vcl.Dialogs
// (VCL_STANDIN), which publishes what Embarcadero documents as published.
// One line a file:
//   component case=<n> name=… caption=… … (or error=<message>)
// texts as hexadecimal (UTF-16 units for Delphi, UTF-8 bytes for Lazarus).
program ComponentReader;

uses
  {$IFDEF VCL_STANDIN} Vcl.Dialogs, {$ELSE} Interfaces, LResources, Dialogs, {$ENDIF}
  Classes, SysUtils, TaskDialogProbe;

// The RTL's AnsiStrings meet the mode's strings here: the conversions are meant.
{$WARN 4104 OFF}
{$WARN 4105 OFF}

function Digit(B: Boolean): AnsiString;
begin
  if B then Result := '1' else Result := '0';
end;

function Items(Collection: TTaskDialogButtons; const Key: AnsiString): AnsiString;
var
  I: Integer;
  Item: TTaskDialogBaseButtonItem;
begin
  Result := '';
  for I := 0 to Collection.Count - 1 do
  begin
    Item := Collection[I];
    Result := Result + ' ' + Key + '=' + Hex(Item.Caption) + ',' + Digit(Item.Default);
    if Item is TTaskDialogButtonItem then Result := Result + ',' + IntToStr(Item.ModalResult);
    {$IFDEF VCL_STANDIN}
    Result := Result + ',' + Digit(Item.Enabled);
    if Item is TTaskDialogButtonItem then
      Result := Result + ',' + Hex(TTaskDialogButtonItem(Item).CommandLinkHint) + ',' +
        Digit(TTaskDialogButtonItem(Item).ElevationRequired);
    {$ENDIF}
  end;
end;

{$IFNDEF VCL_STANDIN}
// The component written back as the Lazarus IDE copies one.
function WrittenBack(Dialog: TTaskDialog): AnsiString;
var
  Binary, Text: TMemoryStream;
begin
  Binary := TMemoryStream.Create;
  Text := TMemoryStream.Create;
  try
    Binary.WriteComponent(Dialog);
    Binary.Position := 0;
    LRSObjectBinaryToText(Binary, Text);
    SetLength(Result, Text.Size);
    if Text.Size > 0 then Move(Text.Memory^, Result[1], Text.Size);
  finally
    Binary.Free;
    Text.Free;
  end;
end;
{$ENDIF}

procedure Dump(Number: Integer; Dialog: TTaskDialog);
var
  Common: TTaskDialogCommonButton;
  Flag: TTaskDialogFlag;
  Name: ShortString;
  Line: AnsiString;
begin
  Line := 'component case=' + IntToStr(Number) + ' name=' + Dialog.Name + ' caption=' + Hex(Dialog.Caption) +
    ' title=' + Hex(Dialog.Title) + ' text=' + Hex(Dialog.Text) + ' mainicon=' + IntToStr(Ord(Dialog.MainIcon)) +
    ' common=';
  for Common := Low(Common) to High(Common) do
    if Common in Dialog.CommonButtons then Line := Line + IntToStr(Ord(Common)) + ',';
  Line := Line + ' defaultbutton=' + IntToStr(Ord(Dialog.DefaultButton)) + ' flags=';
  for Flag := Low(Flag) to High(Flag) do
    if Flag in Dialog.Flags then
    begin
      WriteStr(Name, Flag);
      Line := Line + Name + ',';
    end;
  Line := Line + Items(Dialog.Buttons, 'button') + Items(Dialog.RadioButtons, 'radio') +
    ' verification=' + Hex(Dialog.VerificationText) + ' expandedtext=' + Hex(Dialog.ExpandedText) +
    ' expandcaption=' + Hex(Dialog.ExpandButtonCaption) + ' footertext=' + Hex(Dialog.FooterText) +
    ' footericon=' + IntToStr(Ord(Dialog.FooterIcon));
  {$IFNDEF VCL_STANDIN}
  Line := Line + ' writtenback=' + Hex(WrittenBack(Dialog));
  {$ENDIF}
  WriteLn(Line);
end;

var
  I: Integer;
  Source, Binary: TMemoryStream;
  Dialog: TTaskDialog;
begin
  for I := 1 to ParamCount do
  begin
    Source := TMemoryStream.Create;
    Binary := TMemoryStream.Create;
    Dialog := TTaskDialog.Create(nil);
    try
      try
        Source.LoadFromFile(ParamStr(I));
        {$IFDEF VCL_STANDIN}
        ObjectTextToBinary(Source, Binary);
        {$ELSE}
        LRSObjectTextToBinary(Source, Binary);
        {$ENDIF}
        Binary.Position := 0;
        Binary.ReadComponent(Dialog);
        Dump(I - 1, Dialog);
      except
        on E: Exception do WriteLn('component case=', I - 1, ' error=', Hex(AnsiString(E.Message)));
      end;
    finally
      Dialog.Free;
      Binary.Free;
      Source.Free;
    end;
  end;
end.
