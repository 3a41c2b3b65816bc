// Stand-in for Delphi's Vcl.ComCtrls, as far as the task dialog's progress
// bar goes: the documented states of a progress bar.
unit Vcl.ComCtrls;

interface

type
  TProgressBarState = (pbsNormal, pbsError, pbsPaused);

implementation

end.
