#include "Unit3_layout.hpp"

#include "Unit3.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

namespace {

using ui::ControlKind;
using ui::Form;

constexpr unsigned label = ui::FieldLabel;

constexpr ui::StatusPanel statusPanels[] = {
    {400, std::nullopt},  // the rules' verdict
    {50, std::nullopt},   // what the preview answered
};

// The handlers every field of the design shares.
constexpr ui::ClickHandler fieldChange = Form::Handler<&Ttache::ChampChange>;

constexpr ui::ControlLayout field(std::string_view name, ControlKind kind, std::string_view parent, ui::Bounds bounds, int tab,
                                  ui::ClickHandler onChange = fieldChange, unsigned options = 0) {
    return {name, kind, parent, bounds, std::nullopt, tab, options, nullptr, nullptr, {}, onChange};
}

constexpr ui::ControlLayout checkBox(std::string_view name, std::string_view parent, ui::Bounds bounds, TextId caption, int tab) {
    return {name, ControlKind::CheckBox, parent, bounds, caption, tab, 0, fieldChange};
}

constexpr ui::ControlLayout button(std::string_view name, std::string_view parent, ui::Bounds bounds, TextId caption, int tab,
                                   ui::ClickHandler onClick) {
    return {name, ControlKind::Button, parent, bounds, caption, tab, 0, onClick};
}

constexpr ui::ControlLayout fieldLabel(std::string_view name, std::string_view parent, ui::Bounds bounds, TextId caption, int tab) {
    return {name, ControlKind::Label, parent, bounds, caption, tab, label};
}

constexpr ui::ControlLayout commonBox(CommonButton button, ui::Bounds bounds) {
    const auto index = static_cast<std::size_t>(button);
    return checkBox(commonButtonBoxes[index], "GBboutons", bounds, info(button).caption, static_cast<int>(index));
}

constexpr ui::ControlLayout optionBox(TaskDialogOption option) {
    const auto index = static_cast<int>(option);
    return checkBox(optionBoxes[index], "GBoptions", {8, 18 + 21 * index, 230, 17}, info(option).caption, index);
}

constexpr ui::ControlLayout codeRadio(CodeTarget target, unsigned options = 0) {
    const auto index = static_cast<int>(target);
    return {codeRadios[index], ControlKind::RadioButton, "GBcode", {8, 18 + 20 * index, 230, 17}, info(target).caption, index,
            options, Form::Handler<&Ttache::RBcodeClick>};
}

constexpr ui::ControlLayout controls[] = {
    // name, kind, parent, {left, top, width, height}, text, tab order, options, handlers
    {"GBtextes", ControlKind::GroupBox, "", {4, 0, 316, 240}, TextId::TaskGroupTexts, 0},
    fieldLabel("LbTitre", "GBtextes", {8, 16, 300, 13}, TextId::TaskDialogFieldWindowTitle, 0),
    field("EdTitre", ControlKind::Edit, "GBtextes", {8, 30, 300, 21}, 1),
    fieldLabel("LbInstruction", "GBtextes", {8, 56, 300, 13}, TextId::TaskDialogFieldMainInstruction, 2),
    field("EdInstruction", ControlKind::Edit, "GBtextes", {8, 70, 300, 21}, 3),
    fieldLabel("LbContenu", "GBtextes", {8, 96, 300, 13}, TextId::TaskDialogFieldContent, 4),
    field("MmContenu", ControlKind::Memo, "GBtextes", {8, 110, 300, 78}, 5, fieldChange, ui::VerticalScrollBar),
    fieldLabel("LbIcone", "GBtextes", {8, 194, 300, 13}, TextId::TaskFieldMainIcon, 6),
    field("CbIcone", ControlKind::ComboBox, "GBtextes", {8, 208, 300, 150}, 7),

    {"GBboutons", ControlKind::GroupBox, "", {324, 0, 496, 240}, TextId::TaskGroupButtons, 1},
    commonBox(CommonButton::Ok, {8, 16, 78, 17}),
    commonBox(CommonButton::Yes, {88, 16, 78, 17}),
    commonBox(CommonButton::No, {168, 16, 70, 17}),
    commonBox(CommonButton::Retry, {8, 34, 78, 17}),
    commonBox(CommonButton::Cancel, {88, 34, 78, 17}),
    commonBox(CommonButton::Close, {168, 34, 70, 17}),
    fieldLabel("LbPerso", "GBboutons", {8, 56, 230, 13}, TextId::TaskFieldCustomButtons, 6),
    field("LsPerso", ControlKind::ListBox, "GBboutons", {8, 70, 230, 162}, 7, Form::Handler<&Ttache::LsPersoChange>),
    fieldLabel("LbTexte", "GBboutons", {252, 16, 236, 13}, TextId::TaskFieldText, 8),
    field("EdTexte", ControlKind::Edit, "GBboutons", {252, 30, 236, 21}, 9, Form::Handler<&Ttache::BoutonTexteChange>),
    fieldLabel("LbNote", "GBboutons", {252, 56, 236, 13}, TextId::TaskFieldNote, 10),
    field("EdNote", ControlKind::Edit, "GBboutons", {252, 70, 236, 21}, 11, Form::Handler<&Ttache::BoutonTexteChange>),
    button("BtAjouter", "GBboutons", {252, 98, 116, 23}, TextId::TaskAdd, 12, Form::Handler<&Ttache::BtAjouterClick>),
    button("BtSupprimer", "GBboutons", {372, 98, 116, 23}, TextId::TaskRemove, 13, Form::Handler<&Ttache::BtSupprimerClick>),
    button("BtMonter", "GBboutons", {252, 124, 116, 23}, TextId::TaskMoveUp, 14, Form::Handler<&Ttache::BtMonterClick>),
    button("BtDescendre", "GBboutons", {372, 124, 116, 23}, TextId::TaskMoveDown, 15, Form::Handler<&Ttache::BtDescendreClick>),
    checkBox("CkLiens", "GBboutons", {252, 154, 236, 17}, TextId::TaskCommandLinks, 16),
    checkBox("CkSansFleche", "GBboutons", {252, 172, 236, 17}, TextId::TaskWithoutArrow, 17),
    fieldLabel("LbDefaut", "GBboutons", {252, 194, 236, 13}, TextId::TaskFieldDefaultButton, 18),
    field("CbDefaut", ControlKind::ComboBox, "GBboutons", {252, 208, 236, 150}, 19, Form::Handler<&Ttache::CbDefautChange>),

    {"GBradios", ControlKind::GroupBox, "", {4, 242, 316, 304}, TextId::TaskGroupRadioButtons, 2},
    fieldLabel("LbRadios", "GBradios", {8, 16, 300, 13}, TextId::TaskGroupRadioButtons, 0),
    field("LsRadios", ControlKind::ListBox, "GBradios", {8, 30, 300, 130}, 1, Form::Handler<&Ttache::LsRadiosChange>),
    fieldLabel("LbRadioTexte", "GBradios", {8, 166, 300, 13}, TextId::TaskFieldText, 2),
    field("EdRadioTexte", ControlKind::Edit, "GBradios", {8, 180, 300, 21}, 3, Form::Handler<&Ttache::EdRadioTexteChange>),
    button("BtRadioAjouter", "GBradios", {8, 206, 148, 23}, TextId::TaskRadioAdd, 4, Form::Handler<&Ttache::BtRadioAjouterClick>),
    button("BtRadioSupprimer", "GBradios", {160, 206, 148, 23}, TextId::TaskRadioRemove, 5,
           Form::Handler<&Ttache::BtRadioSupprimerClick>),
    button("BtRadioMonter", "GBradios", {8, 232, 148, 23}, TextId::TaskRadioMoveUp, 6, Form::Handler<&Ttache::BtRadioMonterClick>),
    button("BtRadioDescendre", "GBradios", {160, 232, 148, 23}, TextId::TaskRadioMoveDown, 7,
           Form::Handler<&Ttache::BtRadioDescendreClick>),
    fieldLabel("LbRadioDefaut", "GBradios", {8, 260, 300, 13}, TextId::TaskFieldDefaultRadioButton, 8),
    field("CbRadioDefaut", ControlKind::ComboBox, "GBradios", {8, 274, 300, 150}, 9, Form::Handler<&Ttache::CbRadioDefautChange>),

    {"GBplus", ControlKind::GroupBox, "", {324, 242, 246, 304}, TextId::TaskGroupMore, 3},
    fieldLabel("LbCase", "GBplus", {8, 16, 230, 13}, TextId::TaskDialogFieldVerification, 0),
    field("EdCase", ControlKind::Edit, "GBplus", {8, 30, 230, 21}, 1),
    checkBox("CkCochee", "GBplus", {8, 54, 230, 17}, TextId::TaskCheckedAtStart, 2),
    fieldLabel("LbDetails", "GBplus", {8, 76, 230, 13}, TextId::TaskDialogFieldExpandedText, 3),
    field("MmDetails", ControlKind::Memo, "GBplus", {8, 90, 230, 48}, 4, fieldChange, ui::VerticalScrollBar),
    fieldLabel("LbAfficher", "GBplus", {8, 144, 112, 13}, TextId::TaskDialogFieldCollapsedCaption, 5),
    field("EdAfficher", ControlKind::Edit, "GBplus", {8, 158, 112, 21}, 6),
    fieldLabel("LbMasquer", "GBplus", {126, 144, 112, 13}, TextId::TaskDialogFieldExpandedCaption, 7),
    field("EdMasquer", ControlKind::Edit, "GBplus", {126, 158, 112, 21}, 8),
    checkBox("CkAffichees", "GBplus", {8, 182, 230, 17}, TextId::TaskShownAtStart, 9),
    checkBox("CkPiedDePage", "GBplus", {8, 200, 230, 17}, TextId::TaskInFooter, 10),
    fieldLabel("LbPied", "GBplus", {8, 222, 230, 13}, TextId::TaskDialogFieldFooter, 11),
    field("EdPied", ControlKind::Edit, "GBplus", {8, 236, 230, 21}, 12),
    fieldLabel("LbIconePied", "GBplus", {8, 262, 230, 13}, TextId::TaskFieldFooterIcon, 13),
    field("CbIconePied", ControlKind::ComboBox, "GBplus", {8, 276, 230, 150}, 14),

    {"GBoptions", ControlKind::GroupBox, "", {574, 242, 246, 150}, TextId::TaskGroupOptions, 4},
    optionBox(TaskDialogOption::Hyperlinks),
    optionBox(TaskDialogOption::Cancellation),
    optionBox(TaskDialogOption::Minimizable),
    optionBox(TaskDialogOption::RightToLeft),
    optionBox(TaskDialogOption::SizeToContent),
    optionBox(TaskDialogOption::CentredOnOwner),

    {"GBcode", ControlKind::GroupBox, "", {574, 396, 246, 126}, TextId::TaskGroupCode, 5},
    codeRadio(CodeTarget::Delphi, ui::InitiallyChecked),
    codeRadio(CodeTarget::Lazarus),
    codeRadio(CodeTarget::C),
    codeRadio(CodeTarget::DelphiDfm),
    codeRadio(CodeTarget::LazarusLfm),

    button("BtReprendre", "", {4, 552, 168, 25}, TextId::TaskTakeOverButton, 6, Form::Handler<&Ttache::BtReprendreClick>),
    button("BtApercu", "", {176, 552, 113, 25}, TextId::TaskPreviewBoxButton, 7, Form::Handler<&Ttache::BtApercuClick>),
    button("BtCode", "", {293, 552, 121, 25}, TextId::TaskPreviewCodeButton, 8, Form::Handler<&Ttache::BtCodeClick>),
    button("BtCopier", "", {418, 552, 121, 25}, TextId::TaskCopyCodeButton, 9, Form::Handler<&Ttache::BtCopierClick>),
    button("BtLire", "", {543, 552, 128, 25}, TextId::TaskReadButton, 10, Form::Handler<&Ttache::BtLireClick>),
    button("BtFermer", "", {745, 552, 75, 25}, TextId::TaskCloseButton, 11, Form::Handler<&Ttache::BtFermerClick>),
    {"StatusBar1", ControlKind::StatusBar, "", {0, 582, 824, 19}, std::nullopt, ui::noTabStop, 0, nullptr, nullptr, statusPanels},
};

constexpr ui::FormLayout form{L"Ttache", TextId::TaskWindowCaption, 824, 601, ui::BorderStyle::Single, L"MAINICON", controls};

}  // namespace

const ui::FormLayout& taskWindowLayout() { return form; }

}  // namespace quillora
