// What the message dialog test programs share with the dialogs they answer:
// the answer the test chose for the next dialog, the fields of what each
// dialog received, and what the answer found missing.
unit MessageDlgProbe;

interface

var
  // The modal result of the button to click.
  PlanAnswer: Integer;
  // ' call=… caption=… text=…' for each dialog shown, in the order shown.
  Received: AnsiString;
  Missing: AnsiString;

implementation

end.
