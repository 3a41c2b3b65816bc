// Stand-in for Delphi's System.UITypes, as far as modal results go, with
// the values Delphi documents for System.UITypes.TModalResult. Free
// Pascal's own unit of that name numbers those after mrNo otherwise.
unit System.UITypes;

interface

type
  TModalResult = Low(Integer)..High(Integer);

const
  mrNone = 0;
  mrOk = 1;
  mrCancel = 2;
  mrAbort = 3;
  mrRetry = 4;
  mrIgnore = 5;
  mrYes = 6;
  mrNo = 7;
  mrClose = 8;
  mrHelp = 9;
  mrTryAgain = 10;
  mrContinue = 11;
  mrAll = mrContinue + 1;
  mrNoToAll = mrAll + 1;
  mrYesToAll = mrNoToAll + 1;

implementation

end.
