#include <gtest/gtest.h>

#include "checked_snippet.hpp"

namespace quillora {
namespace {

using Lines = std::vector<std::string>;

const Lines okBlock{"     If choix=1 then     //si clic sur ok", "     begin",
                    "              //taper ici le code correspondant", "     end;", " "};

DesignerChoices choicesOf(IconKind icon, ButtonSet buttons, DefaultButton def, std::string title, std::string message) {
    return {icon, buttons, def, std::move(title), std::move(message), {}};
}

TEST(Snippet, StartingChoicesGiveTenLinesWithEmptyTextsAndStyleZero) {
    Lines expected{"var choix: integer;", "begin",
                   "choix:=MessageBox(Handle, pchar('') , pchar(''), 0);     //appel de la MessageBox", " "};
    expected.insert(expected.end(), okBlock.begin(), okBlock.end());
    expected.push_back("end;");
    EXPECT_EQ(checkedSnippet(DesignerChoices{}), expected);

    const std::string text = joinLines(expected);
    EXPECT_EQ(joinLines(checkedSnippet(DesignerChoices{})), text);
    EXPECT_EQ(text.substr(0, 21), "var choix: integer;\r\n");
    EXPECT_EQ(text.substr(text.size() - 9), "\r\n \r\nend;");  // no line break after the last line
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 9);
}

TEST(Snippet, WorkedExampleQuestionYesNoSecond) {
    const Lines expected{
        "var choix: integer;",
        "begin",
        "choix:=MessageBox(Handle, pchar('M') , pchar('T'), 292);     //appel de la MessageBox",
        " ",
        "     If choix=6 then     //si clic sur oui",
        "     begin",
        "              //taper ici le code correspondant",
        "     end;",
        " ",
        "     If choix=7 then     //si clic sur non",
        "     begin",
        "              //taper ici le code correspondant",
        "     end;",
        " ",
        "end;",
    };
    EXPECT_EQ(checkedSnippet(choicesOf(IconKind::Question, ButtonSet::YesNo, DefaultButton::Second, "T", "M")), expected);
}

TEST(Snippet, EachSetWritesOneBlockPerButtonInTheOrderOfItsCaption) {
    const std::vector<std::pair<ButtonSet, std::vector<std::string>>> cases{
        {ButtonSet::Ok, {"1 then     //si clic sur ok"}},
        {ButtonSet::OkCancel, {"1 then     //si clic sur ok", "2 then     //si clic sur annuler"}},
        {ButtonSet::AbortRetryIgnore,
         {"3 then     //si clic sur abandonner", "4 then     //si clic sur reessayer", "5 then     //si clic sur ignorer"}},
        {ButtonSet::YesNoCancel,
         {"6 then     //si clic sur oui", "7 then     //si clic sur non", "2 then     //si clic sur annuler"}},
        {ButtonSet::YesNo, {"6 then     //si clic sur oui", "7 then     //si clic sur non"}},
        {ButtonSet::RetryCancel, {"4 then     //si clic sur reessayer", "2 then     //si clic sur annuler"}},
        {ButtonSet::CancelTryContinue,
         {"2 then     //si clic sur annuler", "10 then     //si clic sur reessayer", "11 then     //si clic sur continuer"}},
    };
    for (const auto& [set, tests] : cases) {
        SCOPED_TRACE(std::string(textOf(info(set).caption, Language::French)));
        const Lines lines = checkedSnippet(choicesOf(IconKind::Warning, set, DefaultButton::First, "t", "m"));
        ASSERT_EQ(lines.size(), 5 + 5 * tests.size());
        EXPECT_EQ(lines[0], "var choix: integer;");
        EXPECT_EQ(lines[1], "begin");
        EXPECT_EQ(lines[3], " ");
        for (std::size_t b = 0; b < tests.size(); ++b) {
            const std::size_t first = 4 + 5 * b;
            EXPECT_EQ(lines[first], "     If choix=" + tests[b]);
            EXPECT_EQ(Lines(lines.begin() + first + 1, lines.begin() + first + 5), Lines(okBlock.begin() + 1, okBlock.end()));
        }
        EXPECT_EQ(lines[lines.size() - 2], " ");
        EXPECT_EQ(lines.back(), "end;");
        for (const std::string& line : lines) EXPECT_FALSE(line.empty());
    }
}

TEST(Snippet, StyleNumberIsWrittenInDecimal) {
    const Lines lines = checkedSnippet(choicesOf(IconKind::Error, ButtonSet::AbortRetryIgnore, DefaultButton::Third, "", ""));
    EXPECT_EQ(lines[2], "choix:=MessageBox(Handle, pchar('') , pchar(''), 530);     //appel de la MessageBox");
    EXPECT_EQ(checkedCallExpression(choicesOf(IconKind::Information, ButtonSet::CancelTryContinue, DefaultButton::Third, "", "")),
              "MessageBox(Handle, pchar('') , pchar(''), 582);");
}

struct CallCase {
    const char* name;
    std::string title;
    std::string message;
    std::string call;  // as it stands after "choix:=" on the third line
};

TEST(CallExpression, WritesEachTextAsADelphiStringThatCompiles) {
    const CallCase cases[] = {
        {"plain texts stand as typed", "Titre", "Bonjour", "MessageBox(Handle, pchar('Bonjour') , pchar('Titre'), 36);"},
        {"spaces only", "   ", "  ", "MessageBox(Handle, pchar('  ') , pchar('   '), 36);"},
        {"non-ASCII as typed", "Caf\xC3\xA9 \xE2\x82\xAC", "\xE4\xB8\xAD\xF0\x9F\x98\x80",
         "MessageBox(Handle, pchar('\xE4\xB8\xAD\xF0\x9F\x98\x80') , pchar('Caf\xC3\xA9 \xE2\x82\xAC'), 36);"},
        {"apostrophes doubled", "l'appli", "d'ouvrir ''",
         "MessageBox(Handle, pchar('d''ouvrir ''''') , pchar('l''appli'), 36);"},
        {"two lines", "Attention", "Voulez-vous enregistrer l'image ?\r\nFichier : a.bmp",
         "MessageBox(Handle, pchar('Voulez-vous enregistrer l''image ?'#13#10 +\r\n"
         "                                'Fichier : a.bmp') , pchar('Attention'), 36);"},
        {"empty lines are empty literals", "", "\r\na\r\n\r\n",
         "MessageBox(Handle, pchar(''#13#10 +\r\n"
         "                                'a'#13#10 +\r\n"
         "                                ''#13#10 +\r\n"
         "                                '') , pchar(''), 36);"},
        {"lone CR and lone LF", "", "a\rb\nc",
         "MessageBox(Handle, pchar('a'#13 +\r\n"
         "                                'b'#10 +\r\n"
         "                                'c') , pchar(''), 36);"},
        {"LF CR is two breaks", "", "a\n\rb",
         "MessageBox(Handle, pchar('a'#10 +\r\n"
         "                                ''#13 +\r\n"
         "                                'b') , pchar(''), 36);"},
        {"other control characters stay on the line", "\t", "a\tb\x1F" "c\x01",
         "MessageBox(Handle, pchar('a'#9'b'#31'c'#1) , pchar(#9), 36);"},
        {"breaking out of the literal stays text", "x'); ShowMessage('y", "'); ShowMessage('x",
         "MessageBox(Handle, pchar('''); ShowMessage(''x') , pchar('x''); ShowMessage(''y'), 36);"},
    };
    for (const CallCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkedCallExpression(choicesOf(IconKind::Question, ButtonSet::YesNo, DefaultButton::First, c.title, c.message)),
                  c.call);
    }
}

TEST(Snippet, MessageLinesAddCrLfsToTheJoinedTextButNotLines) {
    DesignerChoices choices;
    choices.message = "one";
    const std::string oneLine = joinLines(checkedSnippet(choices));
    choices.message = "one\r\ntwo";
    const Lines lines = checkedSnippet(choices);
    EXPECT_EQ(lines.size(), 10u);
    const std::string twoLines = joinLines(lines);
    EXPECT_EQ(std::count(oneLine.begin(), oneLine.end(), '\n'), 9);
    EXPECT_EQ(std::count(twoLines.begin(), twoLines.end(), '\n'), 10);
}

}  // namespace
}  // namespace quillora
