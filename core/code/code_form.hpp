// The form of the code the program writes, chosen in the "Code" menu and
// remembered between runs: which call, numbers or named values, and one If
// per button or one case.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "indexed_table.hpp"
#include "language/texts.hpp"

namespace quillora {

// The classic call is not named MessageBox here: Windows' headers make that
// name a macro for MessageBoxW, which would quietly turn one choice into the
// other wherever both are seen. Windows' MessageBox comes first, then the
// class library's MessageDlg and its family, in Delphi's VCL and Lazarus's LCL.
enum class CallForm { WindowsMessageBox, ApplicationMessageBox, MessageBoxW, MessageDlgVCL, MessageDlgLCL };
enum class ValueForm { Numbers, Constants };
enum class AnswerForm { If, Case };

// The default is the classic snippet.
struct CodeForm {
    CallForm call = CallForm::WindowsMessageBox;
    ValueForm values = ValueForm::Numbers;
    AnswerForm answers = AnswerForm::If;

    bool operator==(const CodeForm&) const = default;
};

// One radio item of the "Code" menu: the word the settings store for it and
// the item's caption.
template <typename Value>
struct CodeFormChoice {
    Value value;
    std::string_view storedWord;
    TextId caption;  // & before the mnemonic
};

// The settings' value names, one per group.
inline constexpr std::string_view callFormSetting = "Appel";
inline constexpr std::string_view valueFormSetting = "Valeurs";
inline constexpr std::string_view answerFormSetting = "Reponses";

// Each group in menu order, the default first, which is also the order of the
// enumeration.
inline constexpr std::array<CodeFormChoice<CallForm>, 5> callForms{{
    {CallForm::WindowsMessageBox, "MessageBox", TextId::CallMessageBoxItem},
    {CallForm::ApplicationMessageBox, "Application.MessageBox", TextId::CallApplicationItem},
    {CallForm::MessageBoxW, "MessageBoxW", TextId::CallCItem},
    {CallForm::MessageDlgVCL, "MessageDlgVCL", TextId::CallMessageDlgVclItem},
    {CallForm::MessageDlgLCL, "MessageDlgLCL", TextId::CallMessageDlgLclItem},
}};

inline constexpr std::array<CodeFormChoice<ValueForm>, 2> valueForms{{
    {ValueForm::Numbers, "Nombres", TextId::NumbersItem},
    {ValueForm::Constants, "Constantes", TextId::ConstantsItem},
}};

inline constexpr std::array<CodeFormChoice<AnswerForm>, 2> answerForms{{
    {AnswerForm::If, "If", TextId::IfItem},
    {AnswerForm::Case, "Case", TextId::CaseItem},
}};

static_assert(indexedByValue(callForms) && indexedByValue(valueForms) && indexedByValue(answerForms));

// Whether the call is the class library's (MessageDlg and its family) rather
// than Windows' MessageBox.
constexpr bool callsClassLibrary(CallForm call) { return call == CallForm::MessageDlgVCL || call == CallForm::MessageDlgLCL; }

constexpr const CodeFormChoice<CallForm>& info(CallForm value) { return callForms[static_cast<std::size_t>(value)]; }
constexpr const CodeFormChoice<ValueForm>& info(ValueForm value) { return valueForms[static_cast<std::size_t>(value)]; }
constexpr const CodeFormChoice<AnswerForm>& info(AnswerForm value) {
    return answerForms[static_cast<std::size_t>(value)];
}

}  // namespace quillora
