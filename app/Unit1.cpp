#include "Unit1.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "Unit2.hpp"
#include "Unit3.hpp"
#include "clipboard.hpp"
#include "menu_commands.hpp"
#include "preferences.hpp"
#include "messagebox/snippet.hpp"
#include "reading/clipboard_reader.hpp"
#include "text.hpp"
#include "version_info.hpp"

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
    {200, TextId::StatusProduct},
    {50, TextId::Notice},
};

constexpr unsigned boldLabel = ui::BoldFont | ui::CenteredText;

constexpr ui::ControlLayout controls[] = {
    // name, kind, parent, {left, top, width, height}, text, tab order, options, handler, picture
    {"GBtypemessage", ControlKind::GroupBox, "", {4, 0, 145, 209}, TextId::MessageTypeGroup, 0},
    {"Image1", ControlKind::Picture, "GBtypemessage", {4, 16, 41, 149}, {}, ui::noTabStop, ui::TransparentCorner, nullptr,
     L"MESSAGE_ICONS"},
    {"Label1", ControlKind::Label, "GBtypemessage", {5, 168, 46, 26}, TextId::NoIconLabel},
    iconRadio(IconKind::Information, {52, 24, 113, 17}, 0),
    iconRadio(IconKind::Error, {52, 60, 113, 17}, 1),
    iconRadio(IconKind::Question, {52, 96, 113, 17}, 2),
    iconRadio(IconKind::Warning, {52, 136, 113, 17}, 3),
    iconRadio(IconKind::None, {52, 172, 113, 17}, 4, ui::InitiallyChecked),

    {"GBbutton", ControlKind::GroupBox, "", {152, 0, 185, 209}, TextId::ButtonsGroup, 1},
    setRadio(ButtonSet::Ok, {12, 16, 113, 17}, 0, Form::Handler<&TPrincipal::RBokClick>, ui::InitiallyChecked),
    setRadio(ButtonSet::OkCancel, {12, 44, 113, 17}, 1, Form::Handler<&TPrincipal::RBokaClick>),
    setRadio(ButtonSet::AbortRetryIgnore, {12, 72, 209, 17}, 2, Form::Handler<&TPrincipal::RBariClick>),
    setRadio(ButtonSet::YesNoCancel, {12, 100, 113, 17}, 3, Form::Handler<&TPrincipal::RBonaClick>),
    setRadio(ButtonSet::YesNo, {12, 128, 113, 17}, 4, Form::Handler<&TPrincipal::RBonClick>),
    setRadio(ButtonSet::RetryCancel, {12, 156, 113, 17}, 5, Form::Handler<&TPrincipal::RBraClick>),
    setRadio(ButtonSet::CancelTryContinue, {12, 184, 173, 17}, 6, Form::Handler<&TPrincipal::RBarcClick>),

    {"GBdefaut", ControlKind::GroupBox, "", {340, 0, 157, 101}, TextId::DefaultButtonGroup, 2},
    defaultRadio(DefaultButton::First, {12, 16, 113, 17}, 0, ui::InitiallyChecked),
    defaultRadio(DefaultButton::Second, {12, 44, 113, 17}, 1, ui::InitiallyDisabled),
    defaultRadio(DefaultButton::Third, {12, 72, 113, 17}, 2, ui::InitiallyDisabled),

    {"GBtitre", ControlKind::GroupBox, "", {4, 209, 333, 52}, TextId::TitleGroup, 3},
    {"Mstitre", ControlKind::Edit, "GBtitre", {8, 20, 313, 21}, {}, 0},
    {"GBmessage", ControlKind::GroupBox, "", {4, 261, 333, 121}, TextId::MessageGroup, 4},
    {"MMessage", ControlKind::Memo, "GBmessage", {8, 20, 313, 89}, {}, 0, ui::VerticalScrollBar},

    {"Image2", ControlKind::Picture, "", {340, 104, 157, 157}, {}, ui::noTabStop, 0, nullptr, L"LOGO"},
    {"Label5", ControlKind::Label, "", {364, 268, 111, 13}, TextId::ProductName, ui::noTabStop, boldLabel},
    {"Label6", ControlKind::Label, "", {404, 284, 26, 13}, TextId::ProductVersionLabel, ui::noTabStop, boldLabel},
    {"Label3", ControlKind::Label, "", {340, 312, 157, 13}, TextId::GeneratorLabel, ui::noTabStop, boldLabel},
    {"Label4", ControlKind::Label, "", {392, 328, 66, 13}, TextId::ForDelphiLabel, ui::noTabStop, boldLabel},
    {"Label2", ControlKind::Label, "", {368, 360, 103, 13}, TextId::WebAddress, ui::noTabStop, boldLabel},

    {"Btapercu", ControlKind::Button, "", {4, 384, 121, 25}, TextId::BoxPreviewButton, 5, 0, Form::Handler<&TPrincipal::BtapercuClick>},
    {"Btcode", ControlKind::Button, "", {128, 384, 121, 25}, TextId::CodePreviewButton, 6, 0, Form::Handler<&TPrincipal::BtcodeClick>},
    {"Btcopier", ControlKind::Button, "", {252, 384, 121, 25}, TextId::CopyCodeButton, 9, 0, Form::Handler<&TPrincipal::BtcopierClick>},
    {"Btquitter", ControlKind::Button, "", {376, 384, 121, 25}, TextId::QuitButton, 7, 0, Form::Handler<&TPrincipal::BtquitterClick>},
    {"StatusBar1", ControlKind::StatusBar, "", {0, 410, 500, 19}, {}, ui::noTabStop, 0, nullptr, nullptr, statusPanels},
};

static_assert(commands::quit >= ui::firstMenuCommandId);

// Radio items for a table's choices, from `firstId` on, the first checked.
template <typename Table>
constexpr auto radioItems(const Table& table, int firstId, ui::MenuHandler onClick) {
    std::array<ui::MenuItemLayout, std::tuple_size_v<Table>> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = {table[i].caption, firstId + static_cast<int>(i), ui::MenuCheck::Radio, i == 0, onClick};
    }
    return items;
}

// The groups of a menu one after the other, a separator between two.
template <std::size_t... Sizes>
constexpr auto withSeparators(const std::array<ui::MenuItemLayout, Sizes>&... groups) {
    std::array<ui::MenuItemLayout, (Sizes + ...) + sizeof...(Sizes) - 1> items{};
    auto next = items.begin();
    const auto append = [&](const auto& group) {
        if (next != items.begin()) ++next;  // a separator: an item with no caption
        next = std::copy(group.begin(), group.end(), next);
    };
    (append(groups), ...);
    return items;
}

// Each language named in its own words, whatever the interface speaks.
constexpr TextId languageCaptions[] = {TextId::LanguageFrench, TextId::LanguageEnglish};
static_assert(std::size(languageCaptions) == languages.size());

constexpr auto languageItems = [] {
    std::array<ui::MenuItemLayout, languages.size()> items{};
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = {languageCaptions[i], commands::firstLanguage + static_cast<int>(i), ui::MenuCheck::Radio, i == 0,
                    Form::Handler<&TPrincipal::Langue1Click>};
    }
    return items;
}();

constexpr ui::MenuItemLayout fileItems[] = {
    {TextId::TaskDialogItem, commands::taskDialog, ui::MenuCheck::None, false, Form::Handler<&TPrincipal::Tache1Click>, {}, 'T'},
    {},
    {TextId::LanguageMenu, 0, ui::MenuCheck::None, false, nullptr, languageItems},
    {},
    {TextId::QuitItem, commands::quit, ui::MenuCheck::None, false, Form::Handler<&TPrincipal::Quitter1Click>},
};

constexpr auto codeItems = withSeparators(radioItems(callForms, commands::firstCallForm, Form::Handler<&TPrincipal::Code1Click>),
                                      radioItems(valueForms, commands::firstValueForm, Form::Handler<&TPrincipal::Code1Click>),
                                      radioItems(answerForms, commands::firstAnswerForm, Form::Handler<&TPrincipal::Code1Click>));

// The box's options are read from their items when the box or its code is made.
constexpr auto boxItems = withSeparators(
    [] {
        std::array<ui::MenuItemLayout, boxFlags.size()> items{};
        for (std::size_t i = 0; i < items.size(); ++i) {
            items[i] = {boxFlags[i].caption, commands::firstBoxFlag + static_cast<int>(i), ui::MenuCheck::Toggle};
        }
        return items;
    }(),
    radioItems(modalities, commands::firstModality, nullptr));

constexpr ui::MenuItemLayout editItems[] = {
    {TextId::ReadCallItem, commands::readCall, ui::MenuCheck::None, false,
     Form::Handler<&TPrincipal::Lireunappel1Click>},
};

constexpr ui::MenuItemLayout helpItems[] = {
    {TextId::AboutItem, commands::about, ui::MenuCheck::None, false, Form::Handler<&TPrincipal::Apropos1Click>},
};

constexpr ui::MenuLayout menu[] = {
    {TextId::FileMenu, fileItems},
    {TextId::EditMenu, editItems},
    {TextId::CodeMenu, codeItems},
    {TextId::BoxMenu, boxItems},
    {TextId::HelpMenu, helpItems},
};

constexpr ui::FormLayout form{L"TPrincipal", TextId::DesignerCaption, 500, 429, ui::BorderStyle::Single, L"MAINICON", controls, menu};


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

template <typename ChoiceTable>
auto TPrincipal::checkedMenuChoice(const ChoiceTable& table, int firstId) const {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (Menu().Checked(firstId + static_cast<int>(i))) return table[i].value;
    }
    return table.front().value;  // unreachable: a group always has one checked
}

DesignerChoices TPrincipal::readChoices() const {
    BoxOptions options;
    for (std::size_t i = 0; i < boxFlags.size(); ++i) options.flags[i] = Menu().Checked(commands::firstBoxFlag + static_cast<int>(i));
    options.modality = checkedMenuChoice(modalities, commands::firstModality);
    return {checkedChoice(iconKinds), checkedChoice(buttonSets), checkedChoice(defaultButtons), Mstitre.Text(), MMessage.Text(),
            options};
}

CodeForm TPrincipal::readCodeForm() const {
    return {checkedMenuChoice(callForms, commands::firstCallForm), checkedMenuChoice(valueForms, commands::firstValueForm),
            checkedMenuChoice(answerForms, commands::firstAnswerForm)};
}

bool TPrincipal::generateur(int mode) {
    const DesignerChoices choices = readChoices();
    if (mode == 0) {
        // Empty texts are passed as such: an absent caption would show the system's own.
        ui::ShowMessageBox(Handle(), choices.message, choices.title, composeStyle(choices));
        return false;
    }
    const CodeForm form = readCodeForm();
    const Language language = ui::application.CurrentLanguage();
    // A form that cannot show the design writes nothing: the code window and
    // the clipboard keep what they hold.
    if (const std::optional<TextId> refusal = codeRefusal(choices, form)) {
        ui::ShowMessageBox(Handle(), textOf(*refusal, language), ui::application.Title(), MB_OK | MB_ICONWARNING);
        return false;
    }
    writing_ = {choices.buttons, form, language, {}};
    apercu->Memo1.Clear();
    writeLines(snippetOpening(choices, writing_.form, writing_.language));
    for (Response response : info(choices.buttons).responses()) (this->*responseMethods[static_cast<std::size_t>(response)])();
    writeLines(snippetClosing(writing_.form, writing_.language));
    publishSnippet();
    return true;
}

template <typename Lines>
void TPrincipal::writeLines(Lines&& lines) {
    for (std::string& line : lines) {
        apercu->Memo1.AddLine(line);
        writing_.lines.push_back(std::move(line));
    }
}

void TPrincipal::publishSnippet() {
    // The clipboard gets the snippet's own text, not the code window's.
    const std::wstring text = ui::widen(joinLines(std::exchange(writing_.lines, {})));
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
    if (generateur(1)) apercu->ShowModal();
}

void TPrincipal::appendResponseBlock(Response response) {
    writeLines(responseBlock(response, writing_.buttons, writing_.form, writing_.language));
}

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

template <typename ChoiceTable>
void TPrincipal::selectRemembered(const ChoiceTable& table, std::string_view setting, int firstId) {
    const std::optional<std::string> word = preferences.Read(setting);
    if (const auto value = word ? fromStoredWord(table, *word) : std::nullopt) {
        Menu().SetChecked(firstId + static_cast<int>(*value));
    }
}

void TPrincipal::FormCreate() {
    selectRemembered(callForms, callFormSetting, commands::firstCallForm);
    selectRemembered(valueForms, valueFormSetting, commands::firstValueForm);
    selectRemembered(answerForms, answerFormSetting, commands::firstAnswerForm);
    const std::optional<std::string> word = preferences.Read(languageSetting);
    if (const std::optional<Language> language = word ? fromStoredWord(languages, *word) : std::nullopt) {
        Menu().SetChecked(commands::firstLanguage + static_cast<int>(*language));
        ui::application.SetLanguage(*language);
        ApplyLanguage();  // this form is the application's only once created
    }
}

void TPrincipal::Quitter1Click(int) { Close(); }

void TPrincipal::Tache1Click(int) { Ttache::Open(); }

void TPrincipal::Langue1Click(int commandId) {
    const LanguageInfo& chosen = languages[static_cast<std::size_t>(commandId - commands::firstLanguage)];
    preferences.Write(languageSetting, chosen.storedWord);
    ui::application.SetLanguage(chosen.value);
}

void TPrincipal::Code1Click(int) {
    // A registry that cannot be written just keeps nothing.
    const CodeForm form = readCodeForm();
    preferences.Write(callFormSetting, info(form.call).storedWord);
    preferences.Write(valueFormSetting, info(form.values).storedWord);
    preferences.Write(answerFormSetting, info(form.answers).storedWord);
}

void TPrincipal::Lireunappel1Click(int) {
    const Language language = ui::application.CurrentLanguage();
    const std::optional<std::wstring> text = ui::Clipboard::text(Handle());
    const DesignerReading reading = text ? readForDesigner(ui::narrow(*text), language) : clipboardWithoutText(language);
    if (const auto* refusal = std::get_if<ReadRefusal>(&reading)) {
        ui::ShowMessageBox(Handle(), refusal->message, ui::application.Title(), MB_OK | MB_ICONWARNING);
    } else if (const auto* call = std::get_if<ReadDesign>(&reading)) {
        showCall(*call);
    } else if (const auto* libraryCall = std::get_if<ClassLibraryCallRead>(&reading)) {
        showCall(libraryCall->design);
        const CallForm form = libraryCall->library == ClassLibrary::Lcl ? CallForm::MessageDlgLCL : CallForm::MessageDlgVCL;
        Menu().SetChecked(commands::firstCallForm + static_cast<int>(form));
        Code1Click(commands::firstCallForm + static_cast<int>(form));
    } else {
        Ttache::OpenWith(std::get<TaskDialogRead>(reading));
    }
}

void TPrincipal::showCall(const ReadDesign& read) {
    // As a person would: the set first, whose rule resets the default button,
    // then the default button, the icon, the options; the texts last.
    ClickRadio(FindControl<ui::RadioButton>(info(read.choices.buttons).radioName));
    ClickRadio(FindControl<ui::RadioButton>(info(read.choices.defaultButton).radioName));
    ClickRadio(FindControl<ui::RadioButton>(info(read.choices.icon).radioName));
    for (std::size_t i = 0; i < boxFlags.size(); ++i) {
        Menu().SetChecked(commands::firstBoxFlag + static_cast<int>(i), read.choices.options.flags[i]);
    }
    Menu().SetChecked(commands::firstModality + static_cast<int>(read.choices.options.modality));
    if (read.texts) {
        Mstitre.SetText(read.texts->title);
        MMessage.SetText(read.texts->message);
    }
}

void TPrincipal::Apropos1Click(int) {
    const Language language = ui::application.CurrentLanguage();
    const std::string text = formatText(TextId::AboutText, language,
                                        {ui::programVersion(), textOf(TextId::Notice, language), textOf(TextId::WebAddress, language)});
    ui::ShowMessageBox(Handle(), text, textOf(TextId::AboutCaption, language), MB_OK | MB_ICONINFORMATION);
}

}  // namespace quillora
