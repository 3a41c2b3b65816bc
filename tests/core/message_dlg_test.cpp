// The class library's calls, MessageDlg and its family, written from the
// designer's box: a few forms character for character, the refused set,
// and Delphi's limits held on every text of a table of designs. That the
// code compiles against the libraries and each answer runs its block is
// tests/pascal's (message_dlg_pascal_test.cpp).
#include <gtest/gtest.h>

#include "checked_snippet.hpp"
#include "french_text.hpp"

namespace quillora {
namespace {

using Lines = std::vector<std::string>;

constexpr CodeForm vclNumbersIf{CallForm::MessageDlgVCL, ValueForm::Numbers, AnswerForm::If};
constexpr CodeForm vclNamedCase{CallForm::MessageDlgVCL, ValueForm::Constants, AnswerForm::Case};
constexpr CodeForm lclNumbersIf{CallForm::MessageDlgLCL, ValueForm::Numbers, AnswerForm::If};
constexpr CodeForm lclNamedCase{CallForm::MessageDlgLCL, ValueForm::Constants, AnswerForm::Case};

const std::string ifBlockEnd = "     begin\n              //taper ici le code correspondant\n     end;\n \n";

struct PinnedCase {
    const char* name;
    DesignerChoices choices;
    CodeForm form;
    Language language;
    std::string code;  // lines joined by \n
};

// A line of the snippet may span physical lines, joined by CR LF: the lines
// are joined by LF here, so that the literal shows both.
std::string joinedByNewLines(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(MessageDlgCode, PinnedFormsAreWrittenCharacterForCharacter) {
    DesignerChoices titled{IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, "Attention",
                           "Voulez-vous enregistrer l'image ?\r\nFichier : \xC3\xA9t\xC3\xA9.bmp", {}};
    titled.options.flags[static_cast<std::size_t>(BoxFlag::TopMost)] = true;
    DesignerChoices systemModal{IconKind::Error, ButtonSet::RetryCancel, DefaultButton::First, "L'appli",
                                "R\xC3\xA9seau perdu.", {}};
    systemModal.options.modality = Modality::System;
    const PinnedCase cases[] = {
        {"Delphi with a title: CreateMessageDialog, captioned", titled, vclNumbersIf, Language::French,
         "//Unit\xC3\xA9s n\xC3\xA9" "cessaires : Vcl.Dialogs, System.UITypes (Dialogs, Controls avant Delphi XE2)\n"
         "//CreateMessageDialog ne montre pas ces options de la bo\xC3\xAEte : \xC2\xAB Toujours au premier plan \xC2\xBB\n"
         "var choix: integer;\n"
         "begin\n"
         "with CreateMessageDialog('Voulez-vous enregistrer l''image ?'#13#10 +\r\n"
         "                         'Fichier : \xC3\xA9t\xC3\xA9.bmp', mtConfirmation, [mbYes, mbNo, mbCancel], mbNo) do"
         "     //appel de CreateMessageDialog\n"
         "try\n"
         "     Caption:='Attention';\n"
         "     choix:=ShowModal;\n"
         "finally\n"
         "     Free;\n"
         "end;\n"
         " \n"
         "     If choix=6 then     //si clic sur oui\n" + ifBlockEnd +
         "     If choix=7 then     //si clic sur non\n" + ifBlockEnd +
         "     If choix=2 then     //si clic sur annuler\n" + ifBlockEnd +
         "end;\n"},
        {"Delphi without a title: MessageDlg, in English",
         {IconKind::Information, ButtonSet::OkCancel, DefaultButton::First, "", "Saved.", {}},
         vclNamedCase,
         Language::English,
         "//Units needed: Vcl.Dialogs, System.UITypes (Dialogs, Controls before Delphi XE2)\n"
         "//Without a title, the box takes its type's (for mtCustom, the application's)\n"
         "var choice: integer;\n"
         "begin\n"
         "choice:=MessageDlg('Saved.', mtInformation, [mbOK, mbCancel], 0, mbOK);     //MessageDlg call\n"
         " \n"
         "     case choice of\n"
         "     mrOk: begin     //if OK is clicked\n"
         "              //type your code here\n"
         "     end;\n"
         " \n"
         "     mrCancel: begin     //if Cancel is clicked\n"
         "              //type your code here\n"
         "     end;\n"
         "     end;\n"
         " \n"
         "end;\n"},
        {"Lazarus with a title and an option MessageDlg cannot show", systemModal, lclNumbersIf, Language::French,
         "//Unit\xC3\xA9s n\xC3\xA9" "cessaires : Dialogs, Controls\n"
         "//MessageDlg ne montre pas ces options de la bo\xC3\xAEte : \xC2\xAB Modale pour le syst\xC3\xA8me \xC2\xBB\n"
         "var choix: integer;\n"
         "begin\n"
         "choix:=MessageDlg('L''appli', 'R\xC3\xA9seau perdu.', mtError, [mbRetry, mbCancel], 0, mbRetry);"
         "     //appel de MessageDlg\n"
         " \n"
         "     If choix=4 then     //si clic sur reessayer\n" + ifBlockEnd +
         "     If choix=2 then     //si clic sur annuler\n" + ifBlockEnd +
         "end;\n"},
        {"Lazarus, Cancel - Try Again - Continue: QuestionDlg, its answers as numbers",
         {IconKind::Warning, ButtonSet::CancelTryContinue, DefaultButton::Second, "", "Connection lost.", {}}, lclNamedCase,
         Language::English,
         "//Units needed: Dialogs, Controls\n"
         "//Without a title, the box takes its type's (for mtCustom, the application's)\n"
         "//Free Pascal's System.UITypes has no mrTryAgain or mrContinue, and its mrClose is 11: answers as numbers\n"
         "var choice: integer;\n"
         "begin\n"
         "choice:=QuestionDlg('', 'Connection lost.', mtWarning, [mrCancel, 'Cancel', 10, 'Try Again', 'IsDefault', 11, "
         "'Continue'], 0);     //QuestionDlg call\n"
         " \n"
         "     case choice of\n"
         "     mrCancel: begin     //if Cancel is clicked\n"
         "              //type your code here\n"
         "     end;\n"
         " \n"
         "     10: begin     //if Try Again is clicked\n"
         "              //type your code here\n"
         "     end;\n"
         " \n"
         "     11: begin     //if Continue is clicked\n"
         "              //type your code here\n"
         "     end;\n"
         "     end;\n"
         " \n"
         "end;\n"},
    };
    for (const PinnedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(joinedByNewLines(checkedSnippet(c.choices, c.form, c.language)), c.code);
    }
}

TEST(MessageDlgCode, DelphiRefusesCancelTryAgainContinueAndWritesNothing) {
    const DesignerChoices choices{IconKind::Warning, ButtonSet::CancelTryContinue, DefaultButton::First, "T", "M", {}};
    for (const auto& values : valueForms) {
        for (const auto& answers : answerForms) {
            const CodeForm vcl{CallForm::MessageDlgVCL, values.value, answers.value};
            EXPECT_EQ(codeRefusal(choices, vcl), TextId::ClassLibraryRefusesTryContinue);
            EXPECT_EQ(buildSnippet(choices, vcl), Lines{});
            EXPECT_EQ(snippetOpening(choices, vcl), Lines{});
            EXPECT_EQ(codeRefusal(choices, {CallForm::MessageDlgLCL, values.value, answers.value}), std::nullopt);
        }
    }
    EXPECT_EQ(textOf(TextId::ClassLibraryRefusesTryContinue, Language::French),
              "MessageDlg n'a pas de bouton R\xC3\xA9" "essayer ni Continuer : utilisez MessageBox ou une bo\xC3\xAEte de "
              "dialogue de t\xC3\xA2" "che.");
    for (const ButtonSetInfo& set : buttonSets) {
        if (set.value == ButtonSet::CancelTryContinue) continue;
        EXPECT_EQ(codeRefusal({IconKind::None, set.value, DefaultButton::First, "", "", {}}, vclNumbersIf), std::nullopt)
            << set.radioName;
    }
}

struct TextsCase {
    const char* name;
    std::string title;
    std::string message;
};

// Every set and default, titled or not, with texts that take the writer to
// Delphi's limits: each text of each class-library form stays within 255
// characters a string and 1023 bytes a line (checkedSnippet, with the tests'
// own counters) and holds no empty line.
TEST(MessageDlgCode, EveryTextStaysWithinDelphisLimits) {
    const TextsCase texts[] = {
        {"short", "Titre", "Message"},
        {"untitled", "", "Message"},
        {"apostrophes", "L'appli d'''", std::string(400, '\'')},
        {"line breaks", "T", "\r\n\r\nmilieu\rx\ny\r\n"},
        {"French past 255 bytes", testing::frenchText(300), testing::frenchText(900)},
        {"a line of 2,000 letters", std::string(2000, 't'), std::string(2000, 'm')},
        {"French of 20,000 bytes", "Titre", testing::frenchText(20'000)},
        {"tabs past 255", "", std::string(600, '\t')},
    };
    for (const auto& call : callForms) {
        if (!callsClassLibrary(call.value)) continue;
        for (const auto& answers : answerForms) {
            for (const ButtonSetInfo& set : buttonSets) {
                for (const DefaultButtonInfo& defaultButton : defaultButtons) {
                    if (static_cast<std::size_t>(defaultButton.value) >= set.buttonCount) continue;
                    for (const TextsCase& t : texts) {
                        const DesignerChoices choices{IconKind::Question, set.value, defaultButton.value, t.title, t.message, {}};
                        const CodeForm form{call.value, ValueForm::Constants, answers.value};
                        SCOPED_TRACE(std::string(call.storedWord) + " " + std::string(answers.storedWord) + " " +
                                     std::string(set.radioName) + " " + std::string(defaultButton.radioName) + ", " + t.name);
                        for (const std::string& line : checkedSnippet(choices, form, Language::English)) {
                            EXPECT_FALSE(line.empty());
                        }
                    }
                }
            }
        }
    }
}

struct WarningCase {
    const char* name;
    CallForm call;
    bool warned;
};

// Delphi's 32-bit compiler refuses the texts past 65,535 bytes of UTF-16:
// the Delphi code says so on its second line; Free Pascal has no such limit.
TEST(MessageDlgCode, OnlyDelphisCodeWarnsOfTheDelphi32Limit) {
    const DesignerChoices choices{IconKind::Error, ButtonSet::OkCancel, DefaultButton::First, "Titre",
                                  std::string(33'000, 'M'), {}};
    for (Language language : {Language::French, Language::English}) {
        const Lines vcl = checkedSnippet(choices, vclNumbersIf, language);
        ASSERT_GE(vcl.size(), 2u);
        EXPECT_EQ(vcl[1], "// " + std::string(textOf(TextId::CodeRejectedByDelphi32, language)));
        for (const std::string& line : checkedSnippet(choices, lclNumbersIf, language)) {
            EXPECT_EQ(line.find("E2283"), std::string::npos);
        }
    }
}

}  // namespace
}  // namespace quillora
