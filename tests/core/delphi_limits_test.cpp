// What every Delphi accepts, which Free Pascal does not check: character
// strings of at most 255 characters, a warning where the 32-bit compiler
// refuses a routine's texts, and the answers' constants that Free Pascal's
// Windows unit lacks declared by the snippet itself.
#include <gtest/gtest.h>

#include "checked_snippet.hpp"

namespace quillora {
namespace {

using Lines = std::vector<std::string>;

std::string repeat(std::string_view piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

struct SourceCase {
    const char* source;
    std::size_t longest;
};

TEST(CharacterStrings, TheTestsCountThemAsDelphiDoes) {
    const SourceCase cases[] = {
        {"'abc'#13#10'def'", 8},
        {"'l''a' + 'b'", 4},
        {"#$0D#10'x' #9", 3},
        {"x := 'ab' +\r\n     'cde';", 3},
        {"{ 'a long string in a comment' } (* 'another' *) 'ab' // 'and a third'\r\n#9", 2},
        {"begin end;", 0},
    };
    for (const SourceCase& c : cases) EXPECT_EQ(testing::longestCharacterString(c.source), c.longest) << c.source;
}

struct JoinedCase {
    const char* name;
    std::string title;
    std::string message;
    std::string call;
};

TEST(CharacterStrings, APieceOrCodeThatWouldPass255StartsANewString) {
    const std::string next = " +\r\n" + std::string(32, ' ');  // the continuation under the message's quote
    const JoinedCase cases[] = {
        {"a line of 255 characters, then a line break", "", std::string(255, 'a') + "\r\nb",
         "MessageBox(Handle, pchar('" + std::string(255, 'a') + "'" + next + "#13#10" + next + "'b') , pchar(''), 0);"},
        {"300 tabs", "", repeat("\t", 300),
         "MessageBox(Handle, pchar(" + repeat("#9", 255) + next + repeat("#9", 45) + ") , pchar(''), 0);"},
        {"254 letters, a tab, 254 letters", "", std::string(254, 'x') + "\t" + std::string(254, 'y'),
         "MessageBox(Handle, pchar('" + std::string(254, 'x') + "'#9" + next + "'" + std::string(254, 'y') +
             "') , pchar(''), 0);"},
        {"253 characters and a line break: 255, one string", "", std::string(253, 'a') + "\r\nb",
         "MessageBox(Handle, pchar('" + std::string(253, 'a') + "'#13#10" + next + "'b') , pchar(''), 0);"},
        {"doubled apostrophes count twice", "", repeat("'", 127) + "\tx",
         "MessageBox(Handle, pchar('" + repeat("''", 127) + "'#9" + next + "'x') , pchar(''), 0);"},
        {"codes in the title", std::string(200, 't') + repeat("\x01", 100), "m",
         "MessageBox(Handle, pchar('m') , pchar('" + std::string(200, 't') + "'" + repeat("#1", 55) + next +
             repeat("#1", 45) + "), 0);"},
    };
    for (const JoinedCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkedCallExpression({IconKind::None, ButtonSet::Ok, DefaultButton::First, c.title, c.message, {}}), c.call);
    }
}

struct WarningCase {
    const char* name;
    std::string title;
    std::string message;
    bool warned;
};

// 65,535 bytes of UTF-16, two a unit: the warning comes at 32,768 units of
// title and message together.
TEST(Delphi32Warning, ComesWhenTheTextsPass65535BytesOfUtf16) {
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
    const WarningCase cases[] = {
        {"32,767 units: 65,534 bytes", "", std::string(32767, 'a'), false},
        {"32,768 units: 65,536 bytes", "", std::string(32768, 'a'), true},
        {"the title counts too", "T", std::string(32767, 'a'), true},
        {"accents are one unit each", "", repeat("\xC3\xA9", 32767), false},
        {"characters outside the BMP are two", "", repeat(emoji, 16383) + "a", false},
        {"characters outside the BMP at the threshold", "", repeat(emoji, 16384), true},
        {"line breaks are their characters", "", repeat("\r\n", 16384), true},
    };
    for (const WarningCase& c : cases) {
        SCOPED_TRACE(c.name);
        const DesignerChoices choices{IconKind::None, ButtonSet::Ok, DefaultButton::First, c.title, c.message, {}};
        for (CallForm call : {CallForm::WindowsMessageBox, CallForm::ApplicationMessageBox}) {
            const Lines french = checkedSnippet(choices, {call});
            EXPECT_EQ(french[0], c.warned ? "// Attention : le compilateur Delphi 32 bits refuse ce code (E2283)."
                                          : "var choix: integer;");
            EXPECT_EQ(french[c.warned ? 1 : 0], "var choix: integer;");
            const Lines english = checkedSnippet(choices, {call}, Language::English);
            EXPECT_EQ(english[0] == "// Warning: the 32-bit Delphi compiler rejects this code (E2283).", c.warned);
        }
        EXPECT_EQ(checkedSnippet(choices, {CallForm::MessageBoxW})[0].substr(0, 12), "int choix = ");
    }
}

TEST(Delphi32Warning, NeverCutsTheText) {
    DesignerChoices choices;
    choices.message = repeat("Voulez-vous enregistrer l'image ?\r\n", 2000);
    const Lines lines = checkedSnippet(choices);
    ASSERT_EQ(lines[0], "// Attention : le compilateur Delphi 32 bits refuse ce code (E2283).");
    const std::string prefix = "choix:=";
    const std::string comment = "     //appel de la MessageBox";
    const std::string& callLine = lines[3];
    EXPECT_EQ(testing::decodeCall(std::string_view(callLine).substr(prefix.size(), callLine.size() - prefix.size() -
                                                                                     comment.size()))
                  .message,
              choices.message);
}

TEST(FreePascalConstants, NamedDelphiFormsDeclareTheAnswersItLacks) {
    const DesignerChoices tryContinue{IconKind::Warning, ButtonSet::CancelTryContinue, DefaultButton::Second, "T", "M", {}};
    const std::string declarations = "const IDTRYAGAIN = 10; IDCONTINUE = 11;     //absentes de l'unité Windows de Free Pascal";
    for (CallForm call : {CallForm::WindowsMessageBox, CallForm::ApplicationMessageBox}) {
        for (AnswerForm answers : {AnswerForm::If, AnswerForm::Case}) {
            SCOPED_TRACE(std::string(info(call).storedWord) + " " + std::string(info(answers).storedWord));
            const Lines lines = checkedSnippet(tryContinue, {call, ValueForm::Constants, answers});
            EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3), (Lines{declarations, "var choix: integer;", "begin"}));
            EXPECT_EQ(checkedSnippet(tryContinue, {call, ValueForm::Constants, answers}, Language::English)[0],
                      "const IDTRYAGAIN = 10; IDCONTINUE = 11;     //missing from Free Pascal's Windows unit");
            EXPECT_EQ(checkedSnippet(tryContinue, {call, ValueForm::Numbers, answers})[0], "var choix: integer;");
        }
    }
    EXPECT_EQ(checkedSnippet(tryContinue, {CallForm::MessageBoxW, ValueForm::Constants})[0].substr(0, 12), "int choix = ");
    for (const ButtonSetInfo& set : buttonSets) {
        if (set.value == ButtonSet::CancelTryContinue) continue;
        const DesignerChoices choices{IconKind::None, set.value, DefaultButton::First, "", "", {}};
        EXPECT_EQ(checkedSnippet(choices, {CallForm::WindowsMessageBox, ValueForm::Constants})[0], "var choix: integer;")
            << set.radioName;
    }

    DesignerChoices both = tryContinue;
    both.message = std::string(40000, 'm');
    const Lines lines = checkedSnippet(both, {CallForm::WindowsMessageBox, ValueForm::Constants});
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 3),
              (Lines{"// Attention : le compilateur Delphi 32 bits refuse ce code (E2283).", declarations,
                     "var choix: integer;"}));
}

}  // namespace
}  // namespace quillora
