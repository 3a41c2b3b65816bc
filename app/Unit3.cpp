#include "Unit3.hpp"

#include <windows.h>

#include "Unit1.hpp"
#include "Unit2.hpp"
#include "Unit3_layout.hpp"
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

Ttache::Ttache() : Form(taskWindowLayout()) {}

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
