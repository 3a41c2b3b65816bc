// The snippet in English: the same frames with the variable, the comments and
// the buttons' names in English, as Windows' English boxes name the buttons.
#include <gtest/gtest.h>

#include "checked_snippet.hpp"
#include "language/texts.hpp"
#include "reading/call_reader.hpp"

namespace quillora {
namespace {

using Lines = std::vector<std::string>;

const DesignerChoices yesNoCancel{IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, "T", "M", {}};

struct EnglishCase {
    const char* name;
    CodeForm form;
    Lines lines;
};

TEST(EnglishSnippet, WritesEachFrameWithEnglishWords) {
    const std::string placeholder = "              //type your code here";
    const EnglishCase cases[] = {
        {"classic", {},
         {"var choice: integer;", "begin",
          "choice:=MessageBox(Handle, pchar('M') , pchar('T'), 291);     //MessageBox call", " ",
          "     If choice=6 then     //if Yes is clicked", "     begin", placeholder, "     end;", " ",
          "     If choice=7 then     //if No is clicked", "     begin", placeholder, "     end;", " ",
          "     If choice=2 then     //if Cancel is clicked", "     begin", placeholder, "     end;", " ", "end;"}},
        {"Application.MessageBox, named values, case",
         {CallForm::ApplicationMessageBox, ValueForm::Constants, AnswerForm::Case},
         {"var choice: integer;", "begin",
          "choice:=Application.MessageBox(pchar('M'), pchar('T'), MB_YESNOCANCEL or MB_ICONQUESTION or "
          "MB_DEFBUTTON2);     //MessageBox call",
          " ", "     case choice of", "     IDYES: begin     //if Yes is clicked", placeholder, "     end;", " ",
          "     IDNO: begin     //if No is clicked", placeholder, "     end;", " ",
          "     IDCANCEL: begin     //if Cancel is clicked", placeholder, "     end;", "     end;", " ", "end;"}},
        {"C, named values, switch", {CallForm::MessageBoxW, ValueForm::Constants, AnswerForm::Case},
         {"int choice = MessageBoxW(hWnd, L\"M\", L\"T\", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);     "
          "//MessageBox call",
          " ", "     switch (choice) {", "     case IDYES:     //if Yes is clicked", placeholder, "              break;",
          " ", "     case IDNO:     //if No is clicked", placeholder, "              break;", " ",
          "     case IDCANCEL:     //if Cancel is clicked", placeholder, "              break;", "     }"}},
        {"C, numbers, if", {CallForm::MessageBoxW, ValueForm::Numbers, AnswerForm::If},
         {"int choice = MessageBoxW(hWnd, L\"M\", L\"T\", 291);     //MessageBox call", " ",
          "     if (choice == 6) {     //if Yes is clicked", placeholder, "     }", " ",
          "     if (choice == 7) {     //if No is clicked", placeholder, "     }", " ",
          "     if (choice == 2) {     //if Cancel is clicked", placeholder, "     }"}},
    };
    for (const EnglishCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkedSnippet(yesNoCancel, c.form, Language::English), c.lines);
    }
    EXPECT_EQ(placeholderLine(Language::English), placeholder);
}

TEST(EnglishSnippet, NamesEachButtonAsWindowsEnglishBoxesDo) {
    const std::pair<ButtonSet, Lines> cases[] = {
        {ButtonSet::Ok, {"OK"}},
        {ButtonSet::OkCancel, {"OK", "Cancel"}},
        {ButtonSet::AbortRetryIgnore, {"Abort", "Retry", "Ignore"}},
        {ButtonSet::YesNoCancel, {"Yes", "No", "Cancel"}},
        {ButtonSet::YesNo, {"Yes", "No"}},
        {ButtonSet::RetryCancel, {"Retry", "Cancel"}},
        {ButtonSet::CancelTryContinue, {"Cancel", "Try Again", "Continue"}},
    };
    for (const auto& [set, words] : cases) {
        const auto responses = info(set).responses();
        ASSERT_EQ(responses.size(), words.size());
        for (std::size_t b = 0; b < words.size(); ++b) {
            const Lines block = responseBlock(responses[b], set, {CallForm::MessageBoxW}, Language::English);
            EXPECT_TRUE(block.back().ends_with("     }")) << words[b];
            EXPECT_TRUE(block[b == 0 ? 0 : 1].ends_with(") {     //if " + words[b] + " is clicked")) << words[b];
        }
    }
}

// Continuation lines stand under the message's first quote, one column
// further than in French: "choice:=" is one character longer than "choix:=".
TEST(EnglishSnippet, TextsOnSeveralLinesStandUnderTheirFirstPiece) {
    const DesignerChoices twoLines{IconKind::None, ButtonSet::Ok, DefaultButton::First, "T", "a\r\nb", {}};
    EXPECT_EQ(checkedCallExpression(twoLines, {}, Language::English),
              "MessageBox(Handle, pchar('a'#13#10 +\r\n"
              "                                 'b') , pchar('T'), 0);");
    EXPECT_EQ(checkedCallExpression(twoLines, {CallForm::MessageBoxW}, Language::English),
              "MessageBoxW(hWnd, L\"a\\r\\n\"\r\n"
              "                               L\"b\", L\"T\", 0);");
}

// Every French text of the table that `line` holds, replaced by its English one.
std::string inEnglish(std::string line, std::initializer_list<std::pair<std::string, std::string>> texts) {
    for (const auto& [french, english] : texts) {
        for (std::size_t at = line.find(french); at != std::string::npos; at = line.find(french, at + english.size())) {
            line.replace(at, french.size(), english);
        }
    }
    return line;
}

std::pair<std::string, std::string> bothLanguages(TextId id) {
    return {std::string(textOf(id, Language::French)), std::string(textOf(id, Language::English))};
}

std::pair<std::string, std::string> bothBlockComments(Response response) {
    const auto comment = [response](Language language) {
        return formatText(TextId::CodeBlockComment, language, {textOf(info(response).word, language)});
    };
    return {comment(Language::French), comment(Language::English)};
}

Lines inEnglish(const Lines& lines, std::initializer_list<std::pair<std::string, std::string>> texts) {
    Lines english;
    for (const std::string& line : lines) english.push_back(inEnglish(line, texts));
    return english;
}

// The same design in every form of the Windows call and set, once in each
// language: the same lines but for the words of the table, and the same
// design read back.
TEST(EnglishSnippet, DiffersFromTheFrenchOnlyInItsWords) {
    const auto variable = bothLanguages(TextId::CodeAnswerVariable);
    const auto placeholder = bothLanguages(TextId::CodePlaceholderComment);
    for (const auto& call : callForms) {
        if (callsClassLibrary(call.value)) continue;
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) {
                const CodeForm form{call.value, values.value, answers.value};
                for (const ButtonSetInfo& set : buttonSets) {
                    SCOPED_TRACE(std::string(call.storedWord) + " " + std::string(values.storedWord) + " " +
                                 std::string(answers.storedWord) + " " + std::string(set.radioName));
                    const DesignerChoices choices{IconKind::Error, set.value, DefaultButton::First, "T", "M", {}};
                    EXPECT_EQ(snippetOpening(choices, form, Language::English),
                              inEnglish(snippetOpening(choices, form),
                                        {bothLanguages(TextId::CodeCallComment),
                                         bothLanguages(TextId::CodeConstantsMissingFromFreePascal), variable}));
                    for (Response response : set.responses()) {
                        EXPECT_EQ(responseBlock(response, set.value, form, Language::English),
                                  inEnglish(responseBlock(response, set.value, form),
                                            {bothBlockComments(response), placeholder, variable}));
                    }
                    EXPECT_EQ(snippetClosing(form, Language::English), snippetClosing(form));

                    const CallReading reading = readMessageBoxCall(joinLines(checkedSnippet(choices, form, Language::English)), Language::English);
                    ASSERT_TRUE(std::holds_alternative<ReadDesign>(reading));
                    EXPECT_EQ(std::get<ReadDesign>(reading).texts, (CallTexts{"T", "M"}));
                    EXPECT_EQ(std::get<ReadDesign>(reading).choices.buttons, set.value);
                }
            }
        }
    }
}

}  // namespace
}  // namespace quillora
