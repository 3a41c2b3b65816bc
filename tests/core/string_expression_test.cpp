// Long and odd texts: the call must decode back to exactly the texts typed and
// stay within what Delphi accepts (character strings of at most 255
// characters, lines of at most 1023), which Free Pascal does not check.
#include <gtest/gtest.h>

#include <random>

#include "delphi_decoder.hpp"
#include "checked_snippet.hpp"

namespace quillora {
namespace {

using testing::decodeCall;

bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

std::string repeat(std::string_view piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// Checks everything the snippet promises about the texts of one choice, with
// either Delphi call: their continuation lines start at different columns
// (checkedSnippet holds them to Delphi's limits).
void expectExactAndWithinDelphiLimits(const DesignerChoices& choices) {
    for (CallForm form : {CallForm::WindowsMessageBox, CallForm::ApplicationMessageBox}) {
        SCOPED_TRACE(info(form).storedWord);
        const std::vector<std::string> lines = checkedSnippet(choices, {form});
        ASSERT_EQ(lines.size(), 5 + 5 * info(choices.buttons).buttonCount);
        const std::string& callLine = lines[2];
        const std::string prefix = "choix:=";
        const std::string comment = "     //appel de la MessageBox";
        ASSERT_EQ(callLine.substr(0, prefix.size()), prefix);
        ASSERT_EQ(callLine.substr(callLine.size() - comment.size()), comment);

        const testing::DecodedCall call =
            decodeCall(std::string_view(callLine).substr(prefix.size(), callLine.size() - prefix.size() - comment.size()));
        EXPECT_EQ(call.message, choices.message);
        EXPECT_EQ(call.title, choices.title);
        EXPECT_EQ(call.style, composeStyle(choices));
        for (std::string_view literal : call.literals) {
            EXPECT_TRUE(isValidUtf8(literal)) << "a quoted piece was cut inside a character";
        }
    }
}

TEST(StringExpression, LongTextsAreCutIntoPiecesWithinDelphiLimits) {
    const std::string mixed = "Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80 l'";
    const std::vector<std::pair<const char*, DesignerChoices>> cases{
        {"300 characters", {IconKind::None, ButtonSet::Ok, DefaultButton::First, "", std::string(300, 'a'), {}}},
        {"5,000 characters", {IconKind::None, ButtonSet::Ok, DefaultButton::First, std::string(5000, 't'), std::string(5000, 'm'), {}}},
        {"exactly 255", {IconKind::None, ButtonSet::Ok, DefaultButton::First, std::string(255, 't'), std::string(255, 'm'), {}}},
        {"apostrophe at the cut", {IconKind::None, ButtonSet::Ok, DefaultButton::First, "", std::string(254, 'a') + "'b", {}}},
        {"apostrophes only", {IconKind::None, ButtonSet::Ok, DefaultButton::First, repeat("'", 700), repeat("'", 1000), {}}},
        {"multi-byte characters at every cut", {IconKind::Information, ButtonSet::YesNo, DefaultButton::Second, repeat(mixed, 60), repeat(mixed, 400), {}}},
        {"many control characters on one line", {IconKind::None, ButtonSet::Ok, DefaultButton::First, repeat("\t", 2000), repeat("a\tb\x01", 1500), {}}},
        {"long lines of many lines", {IconKind::Error, ButtonSet::CancelTryContinue, DefaultButton::Third, "T", repeat(std::string(600, 'x') + "\r\n", 20), {}}},
        {"long message line then a long title", {IconKind::None, ButtonSet::Ok, DefaultButton::First, std::string(250, 't'), repeat("\t", 330) + std::string(250, 'm'), {}}},
    };
    for (const auto& [name, choices] : cases) {
        SCOPED_TRACE(name);
        expectExactAndWithinDelphiLimits(choices);
    }
}

TEST(StringExpression, PlainTextUpToTheLimitStaysOnOneLiteral) {
    DesignerChoices choices;
    choices.title = std::string(255, 't');
    choices.message = std::string(255, 'm');
    EXPECT_EQ(checkedCallExpression(choices),
              "MessageBox(Handle, pchar('" + choices.message + "') , pchar('" + choices.title + "'), 0);");
}

TEST(StringExpression, RandomTextsDecodeBackExactly) {
    const std::vector<std::string> alphabet{"a", "Z", " ", "'", "''", "\r\n", "\r", "\n", "\t", "\x01", "\x1F",
                                            "\xC3\xA9", "\xE2\x82\xAC", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80", ");"};
    std::mt19937 random(20261216);
    for (int round = 0; round < 300; ++round) {
        std::uniform_int_distribution<std::size_t> length(0, round % 10 == 0 ? 4000 : 300);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        std::uniform_int_distribution<std::size_t> set(0, buttonSets.size() - 1);
        auto text = [&] {
            std::string s;
            for (std::size_t n = length(random); n > 0; --n) s += alphabet[pick(random)];
            return s;
        };
        DesignerChoices choices{IconKind::Question, buttonSets[set(random)].value, DefaultButton::First, text(), text(), {}};
        SCOPED_TRACE(round);
        expectExactAndWithinDelphiLimits(choices);
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace quillora
