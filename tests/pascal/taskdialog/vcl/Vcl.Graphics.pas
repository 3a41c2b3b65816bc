// Stand-in for Delphi's Vcl.Graphics, as far as the task dialog's published
// icons go: TIcon, whose picture a form file holds as binary data, which no
// component of Quillora's has.
unit Vcl.Graphics;

interface

uses Classes;

type
  TIcon = class(TPersistent)
  public
    procedure Assign(Source: TPersistent); override;
  end;

implementation

procedure TIcon.Assign(Source: TPersistent);
begin
  if not (Source is TIcon) then inherited Assign(Source);
end;

end.
