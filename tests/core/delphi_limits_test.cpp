// What every Delphi accepts, which Free Pascal does not check: character
// strings of at most 255 characters.
#include <gtest/gtest.h>

#include "checked_snippet.hpp"

namespace quillora {
namespace {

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

}  // namespace
}  // namespace quillora
