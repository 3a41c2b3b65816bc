// Stand-in for Delphi's Winapi.ShellAPI: ShellExecute, as Delphi 2009 and
// later declare it, reports what it was asked to open.
unit Winapi.ShellAPI;

interface

uses Winapi.Windows;

function ShellExecute(hWnd: HWND; Operation, FileName, Parameters, Directory: PChar; ShowCmd: Integer): HINST;

implementation

uses SysUtils, TaskDialogProbe;

function ShellExecute(hWnd: HWND; Operation, FileName, Parameters, Directory: PChar; ShowCmd: Integer): HINST;
begin
  if FirstRun then
    WriteLn('open case=', CaseNumber, ' url=', Hex(FileName), ' operation=', Hex(Operation), ' show=', ShowCmd,
      ' owner=', hWnd, ' parameters=', Parameters = nil, ' directory=', Directory = nil);
  Result := 33;
end;

end.
