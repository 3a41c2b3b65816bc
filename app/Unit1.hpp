// The designer window: the user's choices of icon, buttons and default button,
// the box's title and message, and the four actions: show the box, show the
// code, copy the code, quit.
#pragma once

#include <string>
#include <vector>

#include "application.hpp"
#include "controls.hpp"
#include "form.hpp"
#include "messagebox/choices.hpp"
#include "code/code_form.hpp"
#include "picture.hpp"
#include "reading/call_reader.hpp"

namespace quillora {

class TPrincipal : public ui::Form {
public:
    TPrincipal();

    ui::GroupBox GBtypemessage{*this, "GBtypemessage"};
    ui::RadioButton RBinfo{*this, "RBinfo"};
    ui::RadioButton RBerreur{*this, "RBerreur"};
    ui::RadioButton RBquestion{*this, "RBquestion"};
    ui::RadioButton RBavertir{*this, "RBavertir"};
    ui::RadioButton RBrien{*this, "RBrien"};
    ui::Picture Image1{*this, "Image1"};
    ui::Label Label1{*this, "Label1"};
    ui::GroupBox GBbutton{*this, "GBbutton"};
    ui::XPManifest XPManifest1;
    ui::RadioButton RBok{*this, "RBok"};
    ui::RadioButton RBoka{*this, "RBoka"};
    ui::RadioButton RBari{*this, "RBari"};
    ui::RadioButton RBona{*this, "RBona"};
    ui::RadioButton RBon{*this, "RBon"};
    ui::RadioButton RBra{*this, "RBra"};
    ui::RadioButton RBarc{*this, "RBarc"};
    ui::GroupBox GBdefaut{*this, "GBdefaut"};
    ui::RadioButton RBdef1{*this, "RBdef1"};
    ui::RadioButton RBdef2{*this, "RBdef2"};
    ui::RadioButton RBdef3{*this, "RBdef3"};
    ui::GroupBox GBtitre{*this, "GBtitre"};
    ui::Edit Mstitre{*this, "Mstitre"};
    ui::GroupBox GBmessage{*this, "GBmessage"};
    ui::Memo MMessage{*this, "MMessage"};
    ui::Picture Image2{*this, "Image2"};
    ui::Button Btapercu{*this, "Btapercu"};
    ui::Button Btcode{*this, "Btcode"};
    ui::Button Btquitter{*this, "Btquitter"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label5{*this, "Label5"};
    ui::Label Label6{*this, "Label6"};
    ui::StatusBar StatusBar1{*this, "StatusBar1"};
    ui::Button Btcopier{*this, "Btcopier"};

    void BtquitterClick(ui::Control& sender);
    // Mode 0 shows the designed box; mode 1 writes its code into the code
    // window and onto the clipboard, or says in a warning box why the code
    // form chosen cannot. Whether code was written.
    bool generateur(int mode);
    void BtapercuClick(ui::Control& sender);
    // The default-button rule for a set of one, two or three buttons.
    void defaut1();
    void defaut2();
    void defaut3();
    void RBokClick(ui::Control& sender);
    void RBokaClick(ui::Control& sender);
    void RBariClick(ui::Control& sender);
    void RBonaClick(ui::Control& sender);
    void RBonClick(ui::Control& sender);
    void RBraClick(ui::Control& sender);
    void RBarcClick(ui::Control& sender);
    void BtcodeClick(ui::Control& sender);
    // Each appends the If block of one button to the code window's text.
    void repannuler();
    void repok();
    void repoui();
    void repnon();
    void repabandon();
    void repignorer();
    void repreessayer();
    void repretenter();
    void repcontinuer();
    void BtcopierClick(ui::Control& sender);
    // The menu's items.
    void Quitter1Click(int commandId);
    // A language of "Langue / Language": every text changes at once, and
    // the choice is remembered for the next runs.
    void Langue1Click(int commandId);
    // Any "Code" item: the choices are remembered for the next runs.
    void Code1Click(int commandId);
    // Takes the first call of the clipboard's text into the design, a
    // MessageBox call, or a MessageDlg, CreateMessageDialog or QuestionDlg
    // call, whose library's form becomes the Code menu's call; or opens the
    // task dialog window with a task dialog that comes first; or says in a
    // warning box why it cannot.
    void Lireunappel1Click(int commandId);
    void Apropos1Click(int commandId);
    // Opens the task dialog designer, or brings it forward.
    void Tache1Click(int commandId);

    // The design and the code form as the controls and the menu hold them now.
    DesignerChoices CurrentDesign() const { return readChoices(); }
    CodeForm CurrentCodeForm() const { return readCodeForm(); }

protected:
    // Selects the "Code" choices and the language remembered from earlier runs.
    void FormCreate() override;

private:
    template <typename ChoiceTable>
    auto checkedChoice(const ChoiceTable& table) const;
    template <typename ChoiceTable>
    auto checkedMenuChoice(const ChoiceTable& table, int firstId) const;
    template <typename ChoiceTable>
    void selectRemembered(const ChoiceTable& table, std::string_view setting, int firstId);
    DesignerChoices readChoices() const;
    CodeForm readCodeForm() const;
    void showDefaultButtons(const DefaultButtonState& state);
    void showCall(const ReadDesign& read);
    void appendResponseBlock(Response response);
    // Each line goes into the code window and into the snippet being written.
    template <typename Lines>
    void writeLines(Lines&& lines);
    void publishSnippet();

    // The snippet being written, from its first line to the clipboard.
    struct Writing {
        ButtonSet buttons = ButtonSet::Ok;
        CodeForm form;
        Language language = Language::French;
        std::vector<std::string> lines;
    } writing_;
};

extern TPrincipal* Principal;

}  // namespace quillora
