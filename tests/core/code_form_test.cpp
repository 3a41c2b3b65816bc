#include <gtest/gtest.h>

#include "code/code_form.hpp"

namespace quillora {
namespace {

TEST(CodeForm, DefaultsToTheClassicSnippet) {
    const CodeForm form;
    EXPECT_EQ(form, (CodeForm{CallForm::WindowsMessageBox, ValueForm::Numbers, AnswerForm::If}));
    EXPECT_EQ(callForms.front().value, form.call);
    EXPECT_EQ(valueForms.front().value, form.values);
    EXPECT_EQ(answerForms.front().value, form.answers);
}

TEST(CodeForm, TablesHoldTheStoredWordsAndMenuCaptionsInMenuOrder) {
    using Rows = std::vector<std::pair<std::string_view, std::string_view>>;
    const auto rowsOf = [](const auto& group) {
        Rows rows;
        for (const auto& choice : group) rows.emplace_back(choice.storedWord, textOf(choice.caption, Language::French));
        return rows;
    };
    EXPECT_EQ(rowsOf(callForms), (Rows{{"MessageBox", "&MessageBox(Handle, \xE2\x80\xA6)"},
                                       {"Application.MessageBox", "&Application.MessageBox(\xE2\x80\xA6)"},
                                       {"MessageBoxW", "&C / C++ : MessageBoxW(hWnd, \xE2\x80\xA6)"},
                                       {"MessageDlgVCL", "MessageDlg(\xE2\x80\xA6) : &Delphi (VCL)"},
                                       {"MessageDlgLCL", "MessageDlg(\xE2\x80\xA6) : &Lazarus (LCL)"}}));
    EXPECT_EQ(rowsOf(valueForms), (Rows{{"Nombres", "&Nombres"}, {"Constantes", "Cons&tantes nomm\xC3\xA9" "es"}}));
    EXPECT_EQ(rowsOf(answerForms), (Rows{{"If", "Un bloc &If par bouton"}, {"Case", "Un ca&se (switch en C / C++)"}}));
    EXPECT_EQ(callFormSetting, "Appel");
    EXPECT_EQ(valueFormSetting, "Valeurs");
    EXPECT_EQ(answerFormSetting, "Reponses");
}

template <typename Value>
struct WordCase {
    std::string_view word;
    std::optional<Value> value;
};

TEST(CodeForm, StoredWordsReadBackOnlyAsWritten) {
    const WordCase<CallForm> calls[] = {
        {"MessageBox", CallForm::WindowsMessageBox},
        {"Application.MessageBox", CallForm::ApplicationMessageBox},
        {"MessageBoxW", CallForm::MessageBoxW},
        {"MessageDlgVCL", CallForm::MessageDlgVCL},
        {"MessageDlgLCL", CallForm::MessageDlgLCL},
        {"MessageDlg", std::nullopt},
        {"messagedlglcl", std::nullopt},
        {"MessageDlgVCL ", std::nullopt},
        {"messagebox", std::nullopt},
        {"MessageBoxA", std::nullopt},
        {"MessageBox ", std::nullopt},
        {"Application", std::nullopt},
        {"", std::nullopt},
        {"If", std::nullopt},
        {std::string_view("MessageBox\0", 11), std::nullopt},
    };
    for (const auto& c : calls) EXPECT_EQ(fromStoredWord(callForms, c.word), c.value) << c.word;

    const WordCase<ValueForm> values[] = {
        {"Nombres", ValueForm::Numbers}, {"Constantes", ValueForm::Constants}, {"constantes", std::nullopt},
        {"NOMBRES", std::nullopt},       {"Constantes nomm\xC3\xA9" "es", std::nullopt}, {"", std::nullopt},
    };
    for (const auto& c : values) EXPECT_EQ(fromStoredWord(valueForms, c.word), c.value) << c.word;

    const WordCase<AnswerForm> answers[] = {
        {"If", AnswerForm::If}, {"Case", AnswerForm::Case}, {"if", std::nullopt},
        {"CASE", std::nullopt}, {"Switch", std::nullopt},    {"Nombres", std::nullopt},
    };
    for (const auto& c : answers) EXPECT_EQ(fromStoredWord(answerForms, c.word), c.value) << c.word;
}

}  // namespace
}  // namespace quillora
