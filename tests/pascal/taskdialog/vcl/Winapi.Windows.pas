// Stand-in for Delphi's Winapi.Windows: the types and constant the task
// dialog code uses.
unit Winapi.Windows;

interface

type
  HWND = PtrUInt;
  HINST = PtrUInt;

const
  SW_SHOWNORMAL = 1;

implementation

end.
