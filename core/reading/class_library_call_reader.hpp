// Reads the first call of the class libraries' message dialogs in a Pascal
// text back into the MessageBox designer's design, and says whose call it
// is, so that the Code menu can take its form:
//
// - MessageDlg(Msg, DlgType, Buttons, HelpCtx [, DefaultButton]), and the
//   LCL's MessageDlg(Caption, Msg, …) with a caption first;
// - CreateMessageDialog(Msg, DlgType, Buttons [, DefaultButton]) (the LCL's
//   with a caption first), its title from the Caption set before ShowModal,
//   in a with or through the variable that holds the form;
// - the LCL's QuestionDlg(Caption, Msg, DlgType, [results, their captions,
//   'IsDefault', 'IsCancel'], HelpCtx), its captions passed over (the
//   designer shows Windows' own).
//
// DlgType gives the icon; Buttons a set written [mbYes, mbNo] or with the
// libraries' constants (mbYesNo, mbYesNoCancel, mbOKCancel,
// mbAbortRetryIgnore), which must be one of the designer's; the help
// context may be anything. Without a default button the library's own
// rule picks one (class_library_names.hpp). Texts follow every rule of
// Delphi's string expressions; a computed one is refused, as the
// MessageBox reader refuses it. Names in any case, maybe qualified.
//
// The library is the LCL when the call shows it (a caption first,
// QuestionDlg) or the text's units do (library_signs.hpp), else the VCL.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>

#include "language/language.hpp"
#include "reading/call_reader.hpp"

namespace quillora {

enum class ClassLibrary { Vcl, Lcl };

struct ClassLibraryCallRead {
    ReadDesign design;  // always with its texts
    ClassLibrary library;

    bool operator==(const ClassLibraryCallRead&) const = default;
};

using ClassLibraryCallReading = std::variant<ClassLibraryCallRead, ReadRefusal>;

// A reading and where in the text its call starts.
struct PlacedClassLibraryCall {
    std::size_t start;
    ClassLibraryCallReading reading;
};

// None when the text holds no such call.
std::optional<PlacedClassLibraryCall> readClassLibraryCall(std::string_view text, Language language);

// The same, a text without such a call refused.
ClassLibraryCallReading readMessageDlgCall(std::string_view text, Language language);

}  // namespace quillora
