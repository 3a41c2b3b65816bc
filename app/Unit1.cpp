#include "Unit1.hpp"

#include <array>
#include <utility>

#include "Unit2.hpp"
#include "clipboard.hpp"
#include "snippet.hpp"
#include "text.hpp"

namespace quillora {

TPrincipal* Principal = nullptr;

namespace {

using ui::ControlKind;
using ui::Form;

// Radio buttons take their names and captions from the tables of choices.
constexpr ui::ControlLayout iconRadio(IconKind kind, ui::Bounds bounds, int tab, unsigned options = 0) {
    return {info(kind).radioName, ControlKind::RadioButton, "GBtypemessage", bounds, info(kind).caption, tab, options};
}

constexpr ui::ControlLayout setRadio(ButtonSet set, ui::Bounds bounds, int tab, ui::ClickHandler onClick, unsigned options = 0) {
    return {info(set).radioName, ControlKind::RadioButton, "GBbutton", bounds, info(set).caption, tab, options, onClick};
}

constexpr ui::ControlLayout defaultRadio(DefaultButton button, ui::Bounds bounds, int tab, unsigned options) {
    return {info(button).radioName, ControlKind::RadioButton, "GBdefaut", bounds, info(button).caption, tab, options};
}

constexpr ui::StatusPanel statusPanels[] = {
    {200, "Quillora by Varnholt"},
    {50, "© 2026 Varnholt"},
};

constexpr unsigned boldLabel = ui::BoldFont | ui::CenteredText;

const ui::ControlLayout controls[] = {
    // name, kind, parent, {left, top, width, height}, text, tab order, options, handler, picture
    {"GBtypemessage", ControlKind::GroupBox, "", {4, 0, 145, 209}, "Type de message", 0},
    {"Image1", ControlKind::Picture, "GBtypemessage", {4, 16, 41, 149}, "", ui::noTabStop, ui::TransparentCorner, nullptr,
     L"MESSAGE_ICONS"},
    {"Label1", ControlKind::Label, "GBtypemessage", {5, 168, 46, 26}, "   sans\r\nillustration"},
    iconRadio(IconKind::Information, {52, 24, 113, 17}, 0),
    iconRadio(IconKind::Error, {52, 60, 113, 17}, 1),
    iconRadio(IconKind::Question, {52, 96, 113, 17}, 2),
    iconRadio(IconKind::Warning, {52, 136, 113, 17}, 3),
    iconRadio(IconKind::None, {52, 172, 113, 17}, 4, ui::InitiallyChecked),

    {"GBbutton", ControlKind::GroupBox, "", {152, 0, 185, 209}, "Choix des buttons", 1},
    setRadio(ButtonSet::Ok, {12, 16, 113, 17}, 0, Form::Handler(&TPrincipal::RBokClick), ui::InitiallyChecked),
    setRadio(ButtonSet::OkCancel, {12, 44, 113, 17}, 1, Form::Handler(&TPrincipal::RBokaClick)),
    setRadio(ButtonSet::AbortRetryIgnore, {12, 72, 209, 17}, 2, Form::Handler(&TPrincipal::RBariClick)),
    setRadio(ButtonSet::YesNoCancel, {12, 100, 113, 17}, 3, Form::Handler(&TPrincipal::RBonaClick)),
    setRadio(ButtonSet::YesNo, {12, 128, 113, 17}, 4, Form::Handler(&TPrincipal::RBonClick)),
    setRadio(ButtonSet::RetryCancel, {12, 156, 113, 17}, 5, Form::Handler(&TPrincipal::RBraClick)),
    setRadio(ButtonSet::CancelTryContinue, {12, 184, 173, 17}, 6, Form::Handler(&TPrincipal::RBarcClick)),

    {"GBdefaut", ControlKind::GroupBox, "", {340, 0, 157, 101}, "Boutton par défaut", 2},
    defaultRadio(DefaultButton::First, {12, 16, 113, 17}, 0, ui::InitiallyChecked),
    defaultRadio(DefaultButton::Second, {12, 44, 113, 17}, 1, ui::InitiallyDisabled),
    defaultRadio(DefaultButton::Third, {12, 72, 113, 17}, 2, ui::InitiallyDisabled),

    {"GBtitre", ControlKind::GroupBox, "", {4, 209, 333, 52}, "Titre de la MessageBox", 3},
    {"Mstitre", ControlKind::Edit, "GBtitre", {8, 20, 313, 21}, "", 0},
    {"GBmessage", ControlKind::GroupBox, "", {4, 261, 333, 121}, "Message de la MessageBox", 4},
    {"MMessage", ControlKind::Memo, "GBmessage", {8, 20, 313, 89}, "", 0, ui::VerticalScrollBar},

    {"Image2", ControlKind::Picture, "", {340, 104, 157, 157}, "", ui::noTabStop, 0, nullptr, L"LOGO"},
    {"Label5", ControlKind::Label, "", {364, 268, 111, 13}, "Quillora", ui::noTabStop, boldLabel},
    {"Label6", ControlKind::Label, "", {404, 284, 26, 13}, "v1.0", ui::noTabStop, boldLabel},
    {"Label3", ControlKind::Label, "", {340, 312, 157, 13}, "Générateur de MessageBox", ui::noTabStop, boldLabel},
    {"Label4", ControlKind::Label, "", {392, 328, 66, 13}, "pour Delphi", ui::noTabStop, boldLabel},
    {"Label2", ControlKind::Label, "", {368, 360, 103, 13}, "varnholt.example", ui::noTabStop, boldLabel},

    {"Btapercu", ControlKind::Button, "", {4, 384, 121, 25}, "Aperçu de la boite", 5, 0, Form::Handler(&TPrincipal::BtapercuClick)},
    {"Btcode", ControlKind::Button, "", {128, 384, 121, 25}, "Aperçu du code", 6, 0, Form::Handler(&TPrincipal::BtcodeClick)},
    {"Btcopier", ControlKind::Button, "", {252, 384, 121, 25}, "Copier le code", 9, 0, Form::Handler(&TPrincipal::BtcopierClick)},
    {"Btquitter", ControlKind::Button, "", {376, 384, 121, 25}, "Quitter", 7, 0, Form::Handler(&TPrincipal::BtquitterClick)},
    {"StatusBar1", ControlKind::StatusBar, "", {0, 410, 500, 19}, "", ui::noTabStop, 0, nullptr, nullptr, statusPanels},
};

const ui::FormLayout form{L"TPrincipal", "Quillora - Varnholt", 500, 429, ui::BorderStyle::Single, L"MAINICON", controls};

// The block writers, indexed by Response.
using ResponseMethod = void (TPrincipal::*)();
constexpr std::array<ResponseMethod, responses.size()> responseMethods{
    &TPrincipal::repok,        &TPrincipal::repannuler, &TPrincipal::repabandon,
    &TPrincipal::repreessayer, &TPrincipal::repignorer, &TPrincipal::repoui,
    &TPrincipal::repnon,       &TPrincipal::repretenter, &TPrincipal::repcontinuer,
};

}  // namespace

TPrincipal::TPrincipal() : Form(form) {}

void TPrincipal::BtquitterClick(ui::Control&) { Close(); }

template <typename ChoiceTable>
auto TPrincipal::checkedChoice(const ChoiceTable& table) const {
    for (const auto& choice : table) {
        if (FindControl<ui::RadioButton>(choice.radioName).Checked()) return choice.value;
    }
    return table.front().value;  // unreachable: a group always has one checked
}

DesignerChoices TPrincipal::readChoices() const {
    return {checkedChoice(iconKinds), checkedChoice(buttonSets), checkedChoice(defaultButtons), Mstitre.Text(),
            MMessage.Text(), {}};
}

void TPrincipal::generateur(int mode) {
    const DesignerChoices choices = readChoices();
    if (mode == 0) {
        // Empty texts are passed as such: an absent caption would show the system's own.
        MessageBoxW(Handle(), ui::widen(choices.message).c_str(), ui::widen(choices.title).c_str(), composeStyle(choices));
        return;
    }
    apercu->Memo1.Clear();
    snippet_.clear();
    writeLines(snippetOpening(choices));
    for (Response response : info(choices.buttons).responses()) (this->*responseMethods[static_cast<std::size_t>(response)])();
    writeLines(snippetClosing());
    publishSnippet();
}

template <typename Lines>
void TPrincipal::writeLines(Lines&& lines) {
    for (std::string& line : lines) {
        apercu->Memo1.AddLine(line);
        snippet_.push_back(std::move(line));
    }
}

void TPrincipal::publishSnippet() {
    // The clipboard gets the snippet's own text, not the code window's.
    const std::wstring text = ui::widen(joinLines(std::exchange(snippet_, {})));
    ui::Clipboard::setText(Handle(), text);
}

void TPrincipal::BtapercuClick(ui::Control&) { generateur(0); }

void TPrincipal::showDefaultButtons(const DefaultButtonState& state) {
    for (const DefaultButtonInfo& button : defaultButtons) {
        if (button.value != state.selected) continue;
        auto& radio = FindControl<ui::RadioButton>(button.radioName);
        radio.SetEnabled(true);
        radio.Check();
    }
    for (const DefaultButtonInfo& button : defaultButtons) {
        FindControl<ui::RadioButton>(button.radioName).SetEnabled(state.available[static_cast<std::size_t>(button.value)]);
    }
}

void TPrincipal::defaut1() { showDefaultButtons(defaultButtonRule(1)); }
void TPrincipal::defaut2() { showDefaultButtons(defaultButtonRule(2)); }
void TPrincipal::defaut3() { showDefaultButtons(defaultButtonRule(3)); }

void TPrincipal::RBokClick(ui::Control&) { defaut1(); }
void TPrincipal::RBokaClick(ui::Control&) { defaut2(); }
void TPrincipal::RBariClick(ui::Control&) { defaut3(); }
void TPrincipal::RBonaClick(ui::Control&) { defaut3(); }
void TPrincipal::RBonClick(ui::Control&) { defaut2(); }
void TPrincipal::RBraClick(ui::Control&) { defaut2(); }
void TPrincipal::RBarcClick(ui::Control&) { defaut3(); }

void TPrincipal::BtcodeClick(ui::Control&) {
    generateur(1);
    apercu->ShowModal();
}

void TPrincipal::appendResponseBlock(Response response) { writeLines(responseBlock(response, checkedChoice(buttonSets))); }

void TPrincipal::repannuler() { appendResponseBlock(Response::Cancel); }
void TPrincipal::repok() { appendResponseBlock(Response::Ok); }
void TPrincipal::repoui() { appendResponseBlock(Response::Yes); }
void TPrincipal::repnon() { appendResponseBlock(Response::No); }
void TPrincipal::repabandon() { appendResponseBlock(Response::Abort); }
void TPrincipal::repignorer() { appendResponseBlock(Response::Ignore); }
void TPrincipal::repreessayer() { appendResponseBlock(Response::Retry); }
void TPrincipal::repretenter() { appendResponseBlock(Response::TryAgain); }
void TPrincipal::repcontinuer() { appendResponseBlock(Response::Continue); }

void TPrincipal::BtcopierClick(ui::Control&) { generateur(1); }

}  // namespace quillora
