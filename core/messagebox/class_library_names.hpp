// The names Delphi's VCL and Lazarus's LCL give the parts of their message
// dialogs (MessageDlg, CreateMessageDialog, QuestionDlg), each with the
// designer's choice it stands for: the dialog types, the buttons
// (TMsgDlgBtn) and the library's constants for sets of them, and the modal
// results of QuestionDlg. The MessageDlg writer (message_dlg.hpp) and the
// reader (reading/class_library_call_reader.hpp) both take them from here. A modal result of the designer's buttons equals
// the MessageBox answer (mrYes is IDYES, 6; mrTryAgain 10, mrContinue 11).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "messagebox/choices.hpp"

namespace quillora {

struct MsgDlgTypeInfo {
    std::string_view name;  // TMsgDlgType
    IconKind icon;
};

inline constexpr std::array<MsgDlgTypeInfo, 5> msgDlgTypes{{
    {"mtWarning", IconKind::Warning},
    {"mtError", IconKind::Error},
    {"mtInformation", IconKind::Information},
    {"mtConfirmation", IconKind::Question},
    {"mtCustom", IconKind::None},
}};

// TMsgDlgBtn in the order of its values; the designer has no Help, Close,
// All, Yes to all or No to all button.
struct MsgDlgButtonInfo {
    std::string_view name;
    std::optional<Response> response;
};

inline constexpr std::array<MsgDlgButtonInfo, 12> msgDlgButtons{{
    {"mbYes", Response::Yes},
    {"mbNo", Response::No},
    {"mbOK", Response::Ok},
    {"mbCancel", Response::Cancel},
    {"mbAbort", Response::Abort},
    {"mbRetry", Response::Retry},
    {"mbIgnore", Response::Ignore},
    {"mbAll", std::nullopt},
    {"mbNoToAll", std::nullopt},
    {"mbYesToAll", std::nullopt},
    {"mbHelp", std::nullopt},
    {"mbClose", std::nullopt},
}};

// The libraries' constants for sets of buttons.
struct MsgDlgButtonSetInfo {
    std::string_view name;
    ButtonSet set;
};

inline constexpr std::array<MsgDlgButtonSetInfo, 4> msgDlgButtonSets{{
    {"mbYesNo", ButtonSet::YesNo},
    {"mbYesNoCancel", ButtonSet::YesNoCancel},
    {"mbOKCancel", ButtonSet::OkCancel},
    {"mbAbortRetryIgnore", ButtonSet::AbortRetryIgnore},
}};

// The modal results of the designer's buttons; others (mrClose, mrAll…)
// it has not.
struct ModalResultInfo {
    std::string_view name;
    Response response;
};

inline constexpr std::array<ModalResultInfo, 9> modalResults{{
    {"mrOk", Response::Ok},
    {"mrCancel", Response::Cancel},
    {"mrAbort", Response::Abort},
    {"mrRetry", Response::Retry},
    {"mrIgnore", Response::Ignore},
    {"mrYes", Response::Yes},
    {"mrNo", Response::No},
    {"mrTryAgain", Response::TryAgain},
    {"mrContinue", Response::Continue},
}};

// The writer's way through the tables: the dialog type that shows an icon,
// the button of an answer (none for Try Again and Continue, which neither
// library has) and its modal result's name.
constexpr std::string_view msgDlgTypeOf(IconKind icon) {
    for (const MsgDlgTypeInfo& type : msgDlgTypes) {
        if (type.icon == icon) return type.name;
    }
    return {};
}

constexpr std::string_view msgDlgButtonOf(Response response) {
    for (const MsgDlgButtonInfo& button : msgDlgButtons) {
        if (button.response == response) return button.name;
    }
    return {};
}

constexpr std::string_view modalResultOf(Response response) {
    for (const ModalResultInfo& result : modalResults) {
        if (result.response == response) return result.name;
    }
    return {};
}

static_assert([] {
    for (const IconKindInfo& icon : iconKinds) {
        if (msgDlgTypeOf(icon.value).empty()) return false;
    }
    for (const ResponseInfo& response : responses) {
        if (modalResultOf(response.value).empty()) return false;
    }
    return true;
}(), "a dialog type for every icon, a modal result for every answer");

// The default button each library gives MessageDlg when the call names
// none: the first of its list that the dialog shows (VCL: CreateMessageDialog;
// LCL: ModalDefaultButton of messagedialogs.inc).
inline constexpr std::array<Response, 3> vclDefaultOrder{Response::Ok, Response::Yes, Response::Retry};
inline constexpr std::array<Response, 7> lclDefaultOrder{Response::Yes,  Response::Ok,    Response::Retry, Response::Cancel,
                                                         Response::No,   Response::Abort, Response::Ignore};

}  // namespace quillora
