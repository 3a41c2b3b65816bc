// The third writer for the designer's box, beside the Windows call's: the
// class library's own message dialogs, MessageDlg and its family, in
// Delphi's VCL and Lazarus's LCL. The snippet's frame (the variable, one
// block per button, the closing) is the MessageBox snippet's
// (messagebox/snippet.hpp); this writer gives what differs: the comments
// that open it, the statement that shows the box, and the answers' values.
//
// - Delphi, with a title: Delphi's MessageDlg takes no caption, so the box is
//   made by CreateMessageDialog and captioned before ShowModal:
//       with CreateMessageDialog(<message>, mtConfirmation, [mbYes, mbNo], mbNo) do
//       try
//            Caption:=<title>;
//            choix:=ShowModal;
//       finally
//            Free;
//       end;
// - Delphi without a title: choix:=MessageDlg(<message>, <type>, <buttons>, 0, <default>);
// - Lazarus: choix:=MessageDlg(<title>, <message>, <type>, <buttons>, 0, <default>);
//   an empty title is passed as ''. For "Annuler - Réessayer - Continuer",
//   which TMsgDlgBtn lacks, QuestionDlg with each result and its caption:
//       choix:=QuestionDlg(<title>, <message>, <type>, [mrCancel, 'Annuler',
//              'IsDefault', 10, 'Réessayer', 11, 'Continuer'], 0);
// - Delphi has no Try Again or Continue button: that set is refused.
//
// The default button is always passed: without it the LCL picks by its own
// priority, not the first button. The texts are Delphi string expressions
// (literals/delphi_string.hpp), no line over Delphi's 1023 bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "code/code_form.hpp"
#include "language/language.hpp"
#include "messagebox/choices.hpp"

namespace quillora {

// Why the design cannot be written with that class library's call, or none.
// `call` is one of the class library's (callsClassLibrary).
std::optional<TextId> classLibraryRefusal(const DesignerChoices& choices, CallForm call);

// The function the code calls for the design: "MessageDlg",
// "CreateMessageDialog" or "QuestionDlg".
std::string_view classLibraryFunction(const DesignerChoices& choices, CallForm call);

// The comment lines that open the snippet: the units it needs, then, where
// they apply, Delphi's 32-bit compiler's refusal of long texts (E2283),
// how the box is titled without a title, why QuestionDlg's answers are
// numbers, and the box options the call cannot show.
std::vector<std::string> classLibraryNotes(const DesignerChoices& choices, CallForm call, Language language);

// The call from the function's name to what ends it on its line: ";" after
// MessageDlg and QuestionDlg, " do" after CreateMessageDialog. It may span
// several physical lines (CR LF inside), continuation lines under its first
// argument; written from `column`, it leaves `roomAfter` bytes on its last line.
std::string classLibraryCall(const DesignerChoices& choices, CallForm call, Language language, std::size_t column = 0,
                             std::size_t roomAfter = 0);

// The statement that shows the box and puts its answer in the variable:
// `assignment` ("choix:=") before the answer, `comment` at the end of the
// call's line. One line, or CreateMessageDialog's several.
std::vector<std::string> classLibraryStatement(const DesignerChoices& choices, CallForm call, Language language,
                                               std::string_view assignment, std::string_view comment);

// What a block tests the answer against: the modal result's name (mrYes…)
// or its number; always the number for Try Again and Continue, which Free
// Pascal's System.UITypes does not name.
std::string classLibraryAnswer(Response response, ValueForm values);

}  // namespace quillora
