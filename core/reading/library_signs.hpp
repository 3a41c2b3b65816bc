// Delphi's VCL or Lazarus's LCL: which class library a Pascal text is
// written for, from the signs only one of them shows. A strong sign is a
// name the other library does not have (tdiQuestion, Buttons.FindButton,
// a Vcl. unit); a weak one is the other library's usual way only (a note
// after \n in a button's caption, a units comment naming Dialogs without
// Vcl., a component's '' for an apostrophe). The text is Lazarus's when it
// shows a strong sign of the LCL, or weak signs of the LCL and none of the
// VCL; otherwise it is Delphi's.
#pragma once

#include <string_view>

#include "taskdialog/code_target.hpp"

namespace quillora {

enum class SignStrength { Weak, Strong };

class LibrarySigns {
public:
    void lcl(SignStrength strength) { (strength == SignStrength::Strong ? strongLcl_ : weakLcl_) = true; }
    void vcl(SignStrength strength) { (strength == SignStrength::Strong ? strongVcl_ : weakVcl_) = true; }
    void add(const LibrarySigns& other);

    bool showsLcl() const { return strongLcl_ || (!strongVcl_ && weakLcl_ && !weakVcl_); }
    // Delphi or Lazarus.
    CodeTarget target() const { return showsLcl() ? CodeTarget::Lazarus : CodeTarget::Delphi; }

private:
    bool strongLcl_ = false;
    bool strongVcl_ = false;
    bool weakLcl_ = false;
    bool weakVcl_ = false;
};

// The signs of the units a text names, in its code (a uses clause, a
// qualified name) or in the comments before its code (a units comment),
// and of its directives: a unit of Delphi's namespaces (Vcl.Dialogs,
// Winapi.Windows) is a strong sign of the VCL, {$R *.dfm} a weak one; a
// unit only Lazarus has (LCLType, LCLIntf, LazUTF8…), Free Pascal's
// {$mode …} and {$R *.lfm} strong signs of the LCL; Dialogs without Vcl. in
// a units comment (as Quillora's Lazarus code names it) a weak one, taken as
// written, capital D. Dialogs in code is no sign: Delphi code names it so
// too. The comments after the code starts say other things (a button's
// caption in an answer's comment), which are no signs.
LibrarySigns unitSigns(std::string_view text);

}  // namespace quillora
