// Stand-in for Delphi's Vcl.Forms, as far as the message dialog that
// CreateMessageDialog returns goes: a TForm with Caption and ShowModal, and
// Free from TObject, nothing else, so that code using more of the form, or
// naming TForm without this unit, does not compile.
unit Vcl.Forms;

interface

type
  TForm = class
  private
    FCaption: string;
  public
    function ShowModal: Integer; virtual;
    property Caption: string read FCaption write FCaption;
  end;

implementation

function TForm.ShowModal: Integer;
begin
  Result := 0;
end;

end.
