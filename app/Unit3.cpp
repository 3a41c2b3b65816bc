#include "Unit3.hpp"

#include <windows.h>

#include "Unit1.hpp"
#include "Unit2.hpp"
#include "clipboard.hpp"
#include "preferences.hpp"
#include "reading/clipboard_reader.hpp"
#include "reading/read_status.hpp"
#include "task_dialog.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog/component.hpp"
#include "taskdialog/editing.hpp"
#include "taskdialog/labels.hpp"
#include "taskdialog/preview.hpp"
#include "taskdialog/rules.hpp"
#include "taskdialog/takeover.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

Ttache* tache = nullptr;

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

// The check boxes of the common buttons and of the options, in the order of
// their tables: the common buttons in the order the dialog shows them.
constexpr std::string_view commonButtonBoxes[] = {"CkOk", "CkOui", "CkNon", "CkReessayer", "CkAnnuler", "CkFermer"};
constexpr std::string_view optionBoxes[] = {"CkLiensHypertexte", "CkEchap", "CkReductible",
                                            "CkDroiteAGauche", "CkTaille", "CkCentree"};
constexpr std::string_view codeRadios[] = {"RBdelphi", "RBlazarus", "RBc", "RBdelphiDfm", "RBlazarusLfm"};
static_assert(std::size(commonButtonBoxes) == commonButtonCount && std::size(optionBoxes) == taskDialogOptionCount &&
              std::size(codeRadios) == codeTargets.size());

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

// The icons' drop-down lists show the system's own icons.
const wchar_t* const systemIcons[] = {nullptr, IDI_INFORMATION, IDI_WARNING, IDI_ERROR, IDI_SHIELD};
static_assert(std::size(systemIcons) == taskDialogIcons.size());

std::vector<ui::ComboItem> iconItems(Language language) {
    std::vector<ui::ComboItem> items;
    for (const TaskDialogIconInfo& icon : taskDialogIcons) {
        items.push_back({std::string(textOf(icon.caption, language)), systemIcons[static_cast<std::size_t>(icon.value)]});
    }
    return items;
}

Language language() { return ui::application.CurrentLanguage(); }

// What a custom button's place in the list shows: its text as typed.
std::vector<std::string> customButtonTexts(const TaskDialogDesign& design) {
    std::vector<std::string> texts;
    for (const CustomButton& button : design.customButtons) texts.push_back(button.text);
    return texts;
}

std::string newName(TextId name, std::size_t count) { return formatText(name, language(), {std::to_string(count + 1)}); }

// After a removal the item that took the removed one's place is selected, or
// the new last one.
std::optional<std::size_t> selectedAfterRemoval(std::size_t removed, std::size_t left) {
    if (left == 0) return std::nullopt;
    return std::min(removed, left - 1);
}

}  // namespace

Ttache::Ttache() : Form(form) {}

void Ttache::Open() {
    if (!tache) ui::application.CreateForm(tache);
    tache->Show();
}

void Ttache::OpenWith(const TaskDialogRead& read) {
    Open();
    tache->takeRead(read);
}

void Ttache::FormCreate() {
    const std::optional<std::string> word = preferences.Read(codeTargetSetting);
    if (const std::optional<CodeTarget> target = word ? fromStoredWord(codeTargets, *word) : std::nullopt) {
        FindControl<ui::RadioButton>(codeRadios[static_cast<std::size_t>(*target)]).Check();
    }
    showDesign();
}

void Ttache::LanguageChanged() {
    showing_ = true;
    CbIcone.SetItems(iconItems(language()), static_cast<std::size_t>(design_.mainIcon));
    CbIconePied.SetItems(iconItems(language()), static_cast<std::size_t>(design_.footerIcon));
    showing_ = false;
    showDefaultButton();
    showDefaultRadioButton();
    checkRules();
    StatusBar1.SetPanelText(1, "");
}

void Ttache::showDesign() {
    showing_ = true;
    EdTitre.SetText(design_.windowTitle);
    EdInstruction.SetText(design_.mainInstruction);
    MmContenu.SetText(design_.content);
    CbIcone.SetItems(iconItems(language()), static_cast<std::size_t>(design_.mainIcon));
    for (const CommonButtonInfo& common : commonButtons) {
        FindControl<ui::CheckBox>(commonButtonBoxes[static_cast<std::size_t>(common.value)]).SetChecked(design_.has(common.value));
    }
    CkLiens.SetChecked(design_.commandLinks);
    CkSansFleche.SetChecked(design_.commandLinksWithoutArrow);
    EdCase.SetText(design_.verificationText);
    CkCochee.SetChecked(design_.verificationChecked);
    MmDetails.SetText(design_.expanded.text);
    EdAfficher.SetText(design_.expanded.collapsedCaption);
    EdMasquer.SetText(design_.expanded.expandedCaption);
    CkAffichees.SetChecked(design_.expanded.shownAtStart);
    CkPiedDePage.SetChecked(design_.expanded.inFooter);
    EdPied.SetText(design_.footerText);
    CbIconePied.SetItems(iconItems(language()), static_cast<std::size_t>(design_.footerIcon));
    for (const TaskDialogOptionInfo& option : taskDialogOptions) {
        FindControl<ui::CheckBox>(optionBoxes[static_cast<std::size_t>(option.value)]).SetChecked(design_.has(option.value));
    }
    showing_ = false;
    showCustomButtons(design_.customButtons.empty() ? std::nullopt : std::optional<std::size_t>(0));
    showRadioButtons(design_.radioButtons.empty() ? std::nullopt : std::optional<std::size_t>(0));
    checkRules();
}

void Ttache::showCustomButtons(std::optional<std::size_t> selected) {
    showing_ = true;
    LsPerso.SetItems(customButtonTexts(design_), selected);
    EdTexte.SetText(selected ? design_.customButtons[*selected].text : std::string());
    EdNote.SetText(selected ? design_.customButtons[*selected].note : std::string());
    EdTexte.SetEnabled(selected.has_value());
    EdNote.SetEnabled(selected.has_value());
    showing_ = false;
    showDefaultButton();
}

void Ttache::showRadioButtons(std::optional<std::size_t> selected) {
    showing_ = true;
    LsRadios.SetItems(design_.radioButtons, selected);
    EdRadioTexte.SetText(selected ? design_.radioButtons[*selected] : std::string());
    EdRadioTexte.SetEnabled(selected.has_value());
    showing_ = false;
    showDefaultRadioButton();
}

const Ttache::ListEditing& Ttache::editing(DesignList list) {
    static constexpr ListEditing lists[] = {
        {&Ttache::LsPerso, &Ttache::EdTexte, TextId::TaskNewCustomButton,
         [](TaskDialogDesign& design, std::string name) { return addCustomButton(design, {std::move(name), {}}); },
         removeCustomButton, quillora::moveCustomButton,
         [](const TaskDialogDesign& design) { return design.customButtons.size(); }, &Ttache::showCustomButtons},
        {&Ttache::LsRadios, &Ttache::EdRadioTexte, TextId::TaskNewRadioButton, addRadioButton, removeRadioButton,
         quillora::moveRadioButton, [](const TaskDialogDesign& design) { return design.radioButtons.size(); },
         &Ttache::showRadioButtons},
    };
    return lists[static_cast<std::size_t>(list)];
}

void Ttache::addItem(DesignList list) {
    const ListEditing& edit = editing(list);
    (this->*edit.show)(edit.add(design_, newName(edit.newName, edit.size(design_))));
    checkRules();
    // The name given is there to be typed over.
    (this->*edit.text).Focus();
    (this->*edit.text).SelectAll();
}

void Ttache::removeItem(DesignList list) {
    const ListEditing& edit = editing(list);
    const std::optional<std::size_t> selected = (this->*edit.list).Selected();
    if (!selected) return;
    edit.remove(design_, *selected);
    (this->*edit.show)(selectedAfterRemoval(*selected, edit.size(design_)));
    checkRules();
}

void Ttache::moveItem(DesignList list, MoveDirection direction) {
    const ListEditing& edit = editing(list);
    if (const std::optional<std::size_t> selected = (this->*edit.list).Selected()) {
        (this->*edit.show)(edit.move(design_, *selected, direction));
        checkRules();
    }
}

void Ttache::showDefaultButton() {
    std::vector<ui::ComboItem> items;
    std::optional<std::size_t> selected;
    const std::vector<DialogButton> buttons = dialogButtons(design_);
    const DialogButton defaultButton = effectiveDefaultButton(design_);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        items.push_back({buttonLabel(design_, buttons[i], language())});
        if (buttons[i] == defaultButton) selected = i;
    }
    // A default the design lacks is no item: the first panel says so.
    if (!defaultButtonIsShown(design_)) selected.reset();
    CbDefaut.SetItems(items, selected);
}

void Ttache::showDefaultRadioButton() {
    std::vector<ui::ComboItem> items{{std::string(textOf(TextId::TaskNoDefaultRadioButton, language()))}};
    for (const std::string& radio : design_.radioButtons) items.push_back({radio});
    CbRadioDefaut.SetItems(items, design_.defaultRadioButton ? *design_.defaultRadioButton + 1 : 0);
}

void Ttache::checkRules() {
    const std::vector<RuleFinding> findings = quillora::checkRules(design_, language());
    StatusBar1.SetPanelText(0, findings.empty() ? std::string() : findings.front().message);
    const bool refused = refusesCode(findings);
    BtCode.SetEnabled(!refused);
    BtCopier.SetEnabled(!refused);
}

void Ttache::readFields() {
    design_.windowTitle = EdTitre.Text();
    design_.mainInstruction = EdInstruction.Text();
    design_.content = MmContenu.Text();
    design_.mainIcon = taskDialogIcons[CbIcone.Selected().value_or(0)].value;
    for (const CommonButtonInfo& common : commonButtons) {
        design_.commonButtons[static_cast<std::size_t>(common.value)] =
            FindControl<ui::CheckBox>(commonButtonBoxes[static_cast<std::size_t>(common.value)]).Checked();
    }
    design_.commandLinks = CkLiens.Checked();
    design_.commandLinksWithoutArrow = CkSansFleche.Checked();
    design_.verificationText = EdCase.Text();
    design_.verificationChecked = CkCochee.Checked();
    design_.expanded = {MmDetails.Text(), EdAfficher.Text(), EdMasquer.Text(), CkAffichees.Checked(), CkPiedDePage.Checked()};
    design_.footerText = EdPied.Text();
    design_.footerIcon = taskDialogIcons[CbIconePied.Selected().value_or(0)].value;
    for (const TaskDialogOptionInfo& option : taskDialogOptions) {
        design_.options[static_cast<std::size_t>(option.value)] =
            FindControl<ui::CheckBox>(optionBoxes[static_cast<std::size_t>(option.value)]).Checked();
    }
}

void Ttache::ChampChange(ui::Control&) {
    if (showing_) return;
    readFields();
    showDefaultButton();
    checkRules();
}

void Ttache::LsPersoChange(ui::Control&) { showCustomButtons(LsPerso.Selected()); }

void Ttache::BoutonTexteChange(ui::Control&) {
    const std::optional<std::size_t> selected = LsPerso.Selected();
    if (showing_ || !selected) return;
    design_.customButtons[*selected] = {EdTexte.Text(), EdNote.Text()};
    LsPerso.SetItem(*selected, design_.customButtons[*selected].text);
    showDefaultButton();
    checkRules();
}

void Ttache::BtAjouterClick(ui::Control&) { addItem(DesignList::CustomButtons); }

void Ttache::BtSupprimerClick(ui::Control&) { removeItem(DesignList::CustomButtons); }

void Ttache::BtMonterClick(ui::Control&) { moveItem(DesignList::CustomButtons, MoveDirection::Up); }

void Ttache::BtDescendreClick(ui::Control&) { moveItem(DesignList::CustomButtons, MoveDirection::Down); }

void Ttache::CbDefautChange(ui::Control&) {
    const std::optional<std::size_t> selected = CbDefaut.Selected();
    if (showing_ || !selected) return;
    const DialogButton chosen = dialogButtons(design_)[*selected];
    if (const auto* custom = std::get_if<CustomButtonRef>(&chosen)) {
        design_.defaultButton = *custom;
    } else {
        design_.defaultButton = std::get<CommonButton>(chosen);
    }
    checkRules();
}

void Ttache::LsRadiosChange(ui::Control&) { showRadioButtons(LsRadios.Selected()); }

void Ttache::EdRadioTexteChange(ui::Control&) {
    const std::optional<std::size_t> selected = LsRadios.Selected();
    if (showing_ || !selected) return;
    design_.radioButtons[*selected] = EdRadioTexte.Text();
    LsRadios.SetItem(*selected, design_.radioButtons[*selected]);
    showDefaultRadioButton();
    checkRules();
}

void Ttache::BtRadioAjouterClick(ui::Control&) { addItem(DesignList::RadioButtons); }

void Ttache::BtRadioSupprimerClick(ui::Control&) { removeItem(DesignList::RadioButtons); }

void Ttache::BtRadioMonterClick(ui::Control&) { moveItem(DesignList::RadioButtons, MoveDirection::Up); }

void Ttache::BtRadioDescendreClick(ui::Control&) { moveItem(DesignList::RadioButtons, MoveDirection::Down); }

void Ttache::CbRadioDefautChange(ui::Control&) {
    const std::optional<std::size_t> selected = CbRadioDefaut.Selected();
    if (showing_ || !selected) return;
    design_.defaultRadioButton = *selected == 0 ? std::nullopt : std::optional<std::size_t>(*selected - 1);
    checkRules();
}

CodeTarget Ttache::checkedTarget() const {
    for (const CodeTargetInfo& target : codeTargets) {
        if (FindControl<ui::RadioButton>(codeRadios[static_cast<std::size_t>(target.value)]).Checked()) return target.value;
    }
    return CodeTarget::Delphi;  // unreachable: a group always has one checked
}

void Ttache::RBcodeClick(ui::Control&) { preferences.Write(codeTargetSetting, info(checkedTarget()).storedWord); }

void Ttache::takeRead(const TaskDialogRead& read) {
    design_ = read.design;
    showDesign();
    FindControl<ui::RadioButton>(codeRadios[static_cast<std::size_t>(read.target)]).Check();
    RBcodeClick(BtLire);
    StatusBar1.SetPanelForms(1, taskDialogReadStatus(read, language()));
}

void Ttache::BtReprendreClick(ui::Control&) {
    const MessageBoxTakeOver takeOver = takeOverMessageBox(Principal->CurrentDesign(), language());
    design_ = takeOver.design;
    showDesign();
    if (takeOver.questionIconDropped) StatusBar1.SetPanelText(0, textOf(TextId::TaskDialogTakeOverQuestionIcon, language()));
}

void Ttache::BtApercuClick(ui::Control&) {
    const TaskDialogPreview preview = previewOf(design_);
    ui::TaskDialogRequest request{design_.windowTitle,
                                  design_.mainInstruction,
                                  design_.content,
                                  design_.verificationText,
                                  design_.expanded.text,
                                  design_.expanded.text.empty() ? std::string() : design_.expanded.expandedCaption,
                                  design_.expanded.text.empty() ? std::string() : design_.expanded.collapsedCaption,
                                  design_.footerText,
                                  preview.mainIcon,
                                  preview.footerIcon,
                                  preview.flags,
                                  preview.commonButtons,
                                  {},
                                  {},
                                  preview.defaultButton,
                                  preview.defaultRadioButton};
    for (const PreviewButton& button : preview.buttons) request.buttons.push_back({button.id, button.text});
    for (const PreviewButton& radio : preview.radioButtons) request.radioButtons.push_back({radio.id, radio.text});
    // A link clicked opens nothing: the status bar says where it leads, and
    // the answer keeps the last one.
    std::optional<std::string> lastLink;
    const auto showLink = [this, &lastLink](std::wstring_view address) {
        lastLink = ui::narrow(address);
        StatusBar1.SetPanelText(1, formatParts(TextId::TaskPreviewLink, language(), {typedPart(*lastLink)}));
    };
    ui::ModalScope modal(Handle());
    const ui::TaskDialogAnswer answer = ui::showTaskDialog(Handle(), request, showLink);
    modal.End();
    StatusBar1.SetPanelText(
        1, answerDescription(design_, {answer.button, answer.radioButton, answer.verified, lastLink}, language()));
}

bool Ttache::publishCode() {
    if (refusesCode(quillora::checkRules(design_, language()))) return false;
    const CodeTarget target = checkedTarget();
    if (isComponent(target)) {
        // The clipboard gets exactly the component, the line the rest.
        const TaskDialogComponent component = buildTaskDialogComponent(design_, target);
        apercu->Publish(component.lines, Handle(), componentLimitsLine(design_, target, component.limits, language()));
        return true;
    }
    const CodeForm codeForm = Principal->CurrentCodeForm();
    const std::vector<std::string> lines = buildTaskDialogCode(design_, {target, codeForm.values, codeForm.answers, language()});
    apercu->Publish(lines, Handle());
    return true;
}

void Ttache::BtCodeClick(ui::Control&) {
    if (publishCode()) apercu->ShowModal();
}

void Ttache::BtCopierClick(ui::Control&) { publishCode(); }

void Ttache::BtLireClick(ui::Control&) {
    const std::optional<std::wstring> text = ui::Clipboard::text(Handle());
    const TaskDialogReading reading = text ? readTaskDialog(ui::narrow(*text), language()) : clipboardWithoutText(language());
    if (const auto* refusal = std::get_if<ReadRefusal>(&reading)) {
        ui::ShowMessageBox(Handle(), refusal->message, ui::application.Title(), MB_OK | MB_ICONWARNING);
    } else {
        takeRead(std::get<TaskDialogRead>(reading));
    }
}

void Ttache::BtFermerClick(ui::Control&) { Close(); }

}  // namespace quillora
