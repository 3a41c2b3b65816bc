// The task dialog designer: a window of its own, owned by the MessageBox
// designer and not modal, created the first time it is opened. It edits one
// task dialog design, checks it against the rules as the user types, shows
// it for real, writes its code in Delphi, Lazarus or C / C++, and reads a
// task dialog back from the clipboard.
#pragma once

#include "application.hpp"
#include "combo_box.hpp"
#include "controls.hpp"
#include "form.hpp"
#include "list_box.hpp"
#include "reading/taskdialog_reading.hpp"
#include "taskdialog/code_target.hpp"
#include "taskdialog/design.hpp"
#include "taskdialog/editing.hpp"

namespace quillora {

class Ttache : public ui::Form {
public:
    Ttache();

    ui::GroupBox GBtextes{*this, "GBtextes"};
    ui::Label LbTitre{*this, "LbTitre"};
    ui::Edit EdTitre{*this, "EdTitre"};
    ui::Label LbInstruction{*this, "LbInstruction"};
    ui::Edit EdInstruction{*this, "EdInstruction"};
    ui::Label LbContenu{*this, "LbContenu"};
    ui::Memo MmContenu{*this, "MmContenu"};
    ui::Label LbIcone{*this, "LbIcone"};
    ui::ComboBox CbIcone{*this, "CbIcone"};

    ui::GroupBox GBboutons{*this, "GBboutons"};
    ui::CheckBox CkOk{*this, "CkOk"};
    ui::CheckBox CkOui{*this, "CkOui"};
    ui::CheckBox CkNon{*this, "CkNon"};
    ui::CheckBox CkReessayer{*this, "CkReessayer"};
    ui::CheckBox CkAnnuler{*this, "CkAnnuler"};
    ui::CheckBox CkFermer{*this, "CkFermer"};
    ui::Label LbPerso{*this, "LbPerso"};
    ui::ListBox LsPerso{*this, "LsPerso"};
    ui::Label LbTexte{*this, "LbTexte"};
    ui::Edit EdTexte{*this, "EdTexte"};
    ui::Label LbNote{*this, "LbNote"};
    ui::Edit EdNote{*this, "EdNote"};
    ui::Button BtAjouter{*this, "BtAjouter"};
    ui::Button BtSupprimer{*this, "BtSupprimer"};
    ui::Button BtMonter{*this, "BtMonter"};
    ui::Button BtDescendre{*this, "BtDescendre"};
    ui::CheckBox CkLiens{*this, "CkLiens"};
    ui::CheckBox CkSansFleche{*this, "CkSansFleche"};
    ui::Label LbDefaut{*this, "LbDefaut"};
    ui::ComboBox CbDefaut{*this, "CbDefaut"};

    ui::GroupBox GBradios{*this, "GBradios"};
    ui::Label LbRadios{*this, "LbRadios"};
    ui::ListBox LsRadios{*this, "LsRadios"};
    ui::Label LbRadioTexte{*this, "LbRadioTexte"};
    ui::Edit EdRadioTexte{*this, "EdRadioTexte"};
    ui::Button BtRadioAjouter{*this, "BtRadioAjouter"};
    ui::Button BtRadioSupprimer{*this, "BtRadioSupprimer"};
    ui::Button BtRadioMonter{*this, "BtRadioMonter"};
    ui::Button BtRadioDescendre{*this, "BtRadioDescendre"};
    ui::Label LbRadioDefaut{*this, "LbRadioDefaut"};
    ui::ComboBox CbRadioDefaut{*this, "CbRadioDefaut"};

    ui::GroupBox GBplus{*this, "GBplus"};
    ui::Label LbCase{*this, "LbCase"};
    ui::Edit EdCase{*this, "EdCase"};
    ui::CheckBox CkCochee{*this, "CkCochee"};
    ui::Label LbDetails{*this, "LbDetails"};
    ui::Memo MmDetails{*this, "MmDetails"};
    ui::Label LbAfficher{*this, "LbAfficher"};
    ui::Edit EdAfficher{*this, "EdAfficher"};
    ui::Label LbMasquer{*this, "LbMasquer"};
    ui::Edit EdMasquer{*this, "EdMasquer"};
    ui::CheckBox CkAffichees{*this, "CkAffichees"};
    ui::CheckBox CkPiedDePage{*this, "CkPiedDePage"};
    ui::Label LbPied{*this, "LbPied"};
    ui::Edit EdPied{*this, "EdPied"};
    ui::Label LbIconePied{*this, "LbIconePied"};
    ui::ComboBox CbIconePied{*this, "CbIconePied"};

    ui::GroupBox GBoptions{*this, "GBoptions"};
    ui::CheckBox CkLiensHypertexte{*this, "CkLiensHypertexte"};
    ui::CheckBox CkEchap{*this, "CkEchap"};
    ui::CheckBox CkReductible{*this, "CkReductible"};
    ui::CheckBox CkDroiteAGauche{*this, "CkDroiteAGauche"};
    ui::CheckBox CkTaille{*this, "CkTaille"};
    ui::CheckBox CkCentree{*this, "CkCentree"};

    ui::GroupBox GBcode{*this, "GBcode"};
    ui::RadioButton RBdelphi{*this, "RBdelphi"};
    ui::RadioButton RBlazarus{*this, "RBlazarus"};
    ui::RadioButton RBc{*this, "RBc"};
    ui::RadioButton RBdelphiDfm{*this, "RBdelphiDfm"};
    ui::RadioButton RBlazarusLfm{*this, "RBlazarusLfm"};

    ui::Button BtReprendre{*this, "BtReprendre"};
    ui::Button BtApercu{*this, "BtApercu"};
    ui::Button BtCode{*this, "BtCode"};
    ui::Button BtCopier{*this, "BtCopier"};
    ui::Button BtLire{*this, "BtLire"};
    ui::Button BtFermer{*this, "BtFermer"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};

    // Any field or check box: the design takes it, and the rules are checked.
    void ChampChange(ui::Control& sender);
    void LsPersoChange(ui::Control& sender);
    void BoutonTexteChange(ui::Control& sender);
    void BtAjouterClick(ui::Control& sender);
    void BtSupprimerClick(ui::Control& sender);
    void BtMonterClick(ui::Control& sender);
    void BtDescendreClick(ui::Control& sender);
    void CbDefautChange(ui::Control& sender);
    void LsRadiosChange(ui::Control& sender);
    void EdRadioTexteChange(ui::Control& sender);
    void BtRadioAjouterClick(ui::Control& sender);
    void BtRadioSupprimerClick(ui::Control& sender);
    void BtRadioMonterClick(ui::Control& sender);
    void BtRadioDescendreClick(ui::Control& sender);
    void CbRadioDefautChange(ui::Control& sender);
    // A language of the code: remembered for the next runs.
    void RBcodeClick(ui::Control& sender);
    void BtReprendreClick(ui::Control& sender);
    void BtApercuClick(ui::Control& sender);
    void BtCodeClick(ui::Control& sender);
    void BtCopierClick(ui::Control& sender);
    // Takes the first task dialog of the clipboard's text, Pascal or C, or
    // says in a warning box why it cannot.
    void BtLireClick(ui::Control& sender);
    void BtFermerClick(ui::Control& sender);

    // Shows the window over the other, created on the first call.
    static void Open();
    // The same, then takes a task dialog read from the clipboard: its
    // design replaces the window's, the target it was read from becomes the
    // code's (remembered), and the second panel says what was read and what
    // was left aside.
    static void OpenWith(const TaskDialogRead& read);

protected:
    // Selects the language of the code remembered from earlier runs.
    void FormCreate() override;
    void LanguageChanged() override;

private:
    // Every control from the design; the fields' change events it causes
    // change nothing.
    void showDesign();
    void showCustomButtons(std::optional<std::size_t> selected);
    void showRadioButtons(std::optional<std::size_t> selected);
    void showDefaultButton();
    void showDefaultRadioButton();
    // The two lists of the design, custom buttons and radio buttons, edited
    // alike: the list box, the field of the selected item's text, and the
    // core's editing of that list.
    enum class DesignList { CustomButtons, RadioButtons };
    struct ListEditing {
        ui::ListBox Ttache::*list;
        ui::Edit Ttache::*text;
        TextId newName;
        std::size_t (*add)(TaskDialogDesign&, std::string name);
        void (*remove)(TaskDialogDesign&, std::size_t index);
        std::size_t (*move)(TaskDialogDesign&, std::size_t index, MoveDirection direction);
        std::size_t (*size)(const TaskDialogDesign&);
        void (Ttache::*show)(std::optional<std::size_t> selected);
    };
    static const ListEditing& editing(DesignList list);
    void addItem(DesignList list);
    void removeItem(DesignList list);
    void moveItem(DesignList list, MoveDirection direction);
    // The rules' verdict in the first panel; the code's buttons only for a
    // design they accept.
    void checkRules();
    void readFields();
    CodeTarget checkedTarget() const;
    void takeRead(const TaskDialogRead& read);
    // The code of the design, written into the code window and onto the
    // clipboard; false when the rules refuse it.
    bool publishCode();

    TaskDialogDesign design_;
    bool showing_ = false;  // the controls are being set from the design
};

extern Ttache* tache;

}  // namespace quillora
