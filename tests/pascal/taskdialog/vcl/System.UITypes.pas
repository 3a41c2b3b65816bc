// Stand-in for Delphi's System.UITypes, as far as modal results and the
// message dialogs' types go, with the values Delphi documents for
// System.UITypes.TModalResult, TMsgDlgType and TMsgDlgBtn. Free Pascal's own
// unit of that name numbers the modal results after mrNo otherwise.
unit System.UITypes;

interface

type
  TModalResult = Low(Integer)..High(Integer);

// Scoped, as Delphi's are: Vcl.Dialogs names their values for the code.
{$SCOPEDENUMS ON}
  TMsgDlgType = (mtWarning, mtError, mtInformation, mtConfirmation, mtCustom);
  TMsgDlgBtn = (mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose);
{$SCOPEDENUMS OFF}
  TMsgDlgButtons = set of TMsgDlgBtn;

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
