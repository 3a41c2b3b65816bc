// The C / C++ wide literals: each rule as written, character for character,
// then long and random texts read back by an independent reader as a
// compiler with trigraphs on reads them.
#include <gtest/gtest.h>

#include <random>

#include "c_decoder.hpp"
#include "literals/c_string.hpp"
#include "utf16.hpp"

namespace quillora {
namespace {

using testing::decodeWideLiterals;
using testing::utf16Of;

// Starts a continuation line with a CR LF, then as many spaces as the column the first literal
// began at, so each further literal lines up under the first.
std::string pad(std::size_t column) { return "\r\n" + std::string(column, ' '); }

// One row of the rule table: the text in UTF-8, the column the writer starts at, the exact
// literals it must append, and the column it must report after the last one.
struct LiteralCase {
    const char* name;
    std::string text;
    std::size_t column;
    std::string literals;
    // The column just past the closing quote of the last literal: the start column plus that
    // literal's length, e.g. 30 + 7 for L"deux", or 0 + 3 for L"".
    std::size_t endColumn;
};

TEST(WideLiterals, WriteEachRuleAsTheCompilerReadsIt) {
    const LiteralCase cases[] = {
        {"empty text", "", 0, R"(L"")", 3},
        {"plain text as typed", "Bonjour, l'ami ! 100 % $ @ `", 5, R"(L"Bonjour, l'ami ! 100 % $ @ `")", 36},
        {"quote and backslash", "dit \"oui\" \\ C:\\tmp", 0, R"(L"dit \"oui\" \\ C:\\tmp")", 25},
        {"tab", "a\tb", 0, R"(L"a\tb")", 7},
        {"CR LF ends the literal", "un\r\ndeux", 30, R"(L"un\r\n")" + pad(30) + R"(L"deux")", 37},
        {"lone CR and lone LF", "a\rb\nc", 2, R"(L"a\r")" + pad(2) + R"(L"b\n")" + pad(2) + R"(L"c")", 6},
        {"LF CR is two breaks", "a\n\rb", 0, R"(L"a\n")" + pad(0) + R"(L"\r")" + pad(0) + R"(L"b")", 4},
        {"a final line break opens no literal", "fin\r\n", 0, R"(L"fin\r\n")", 10},
        {"blank lines", "\r\n\r\n", 1, R"(L"\r\n")" + pad(1) + R"(L"\r\n")", 8},
        {"control characters as three octal digits", std::string("a\0b\x01" "7\x1B\x1F", 7), 0,
         R"(L"a\000b\0017\033\037")", 22},
        {"DEL", "x\x7Fy", 0, R"(L"x\177y")", 9},
        {"U+0080 to U+009F in octal", "\xC2\x80\xC2\x85\xC2\x9F" "0", 0, R"(L"\200\205\2370")", 16},
        {"U+00A0 and above as names", "\xC2\xA0\xC3\xA9" "A \xE2\x82\xAC \xE4\xB8\xAD \xEF\xBF\xBF", 0,
         R"(L"\u00A0\u00E9A \u20AC \u4E2D \uFFFF")", 37},
        {"outside the BMP", "\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", 0, R"(L"\U0001F600\U0010FFFF")", 23},
        {"trigraph bait", "?\?= ?\?/ ?\?' ?\?( ?\? ?\?\?", 0, R"(L"?\?= ?\?/ ?\?' ?\?( ?\? ?\?\?")", 32},
        {"a lone ? stays", "Quoi ? Vraiment ?", 0, R"(L"Quoi ? Vraiment ?")", 20},
        {"what could close the literal stays inside", "\"); system(\"x", 0, R"(L"\"); system(\"x")", 18},
        {"a stray continuation byte", "a\x80z", 0, R"(L"a\uFFFDz")", 11},
        {"a cut character at the end", "a\xC3", 0, R"(L"a\uFFFD")", 10},
        {"a cut three-byte character is one U+FFFD", "\xE2\x82x", 0, R"(L"\uFFFDx")", 10},
        {"a cut four-byte character before ASCII", "\xF0\x9F\x98?", 0, R"(L"\uFFFD?")", 10},
        {"an overlong form", "\xC0\xAF", 0, R"(L"\uFFFD\uFFFD")", 15},
        {"a surrogate", "\xED\xA0\x80", 0, R"(L"\uFFFD\uFFFD\uFFFD")", 21},
        {"above U+10FFFF", "\xF4\x90\x80\x80", 0, R"(L"\uFFFD\uFFFD\uFFFD\uFFFD")", 27},
        {"bytes that never start a character", "\xF8\xFF", 0, R"(L"\uFFFD\uFFFD")", 15},
    };
    for (const LiteralCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The output starts non-empty so the test checks that the writer appends after what is
        // already there instead of replacing it.
        std::string out = "prefix";
        // The returned column is where the caller goes on writing after the last literal.
        EXPECT_EQ(writeWideStringLiterals(out, c.text, c.column), c.endColumn);
        EXPECT_EQ(out, "prefix" + c.literals);
        // Reads back the row's expected literals, not the writer's output, so a row whose spelled
        // literals do not mean its text fails by itself even when the writer matches it.
        EXPECT_EQ(decodeWideLiterals(c.literals).text, utf16Of(c.text));
    }
}

// The lengths of the literals, between their quotes.
std::vector<std::size_t> literalLengths(const std::string& literals) {
    std::vector<std::size_t> lengths;
    for (std::string_view literal : decodeWideLiterals(literals).literals) lengths.push_back(literal.size());
    return lengths;
}

// A row of the cut table: the lengths, in written characters, that the successive literals must
// have.
struct CutCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> lengths;
};

// as(n) is n plain 'a's, each written as one character, so the expected lengths count the escapes
// exactly.
std::string as(std::size_t count) { return std::string(count, 'a'); }

TEST(WideLiterals, HoldAtMost2000CharactersCutBetweenEscapes) {
    const CutCase cases[] = {
        {"exactly 2,000", as(2000), {2000}},
        {"2,001", as(2001), {2000, 1}},
        {"5,000", as(5000), {2000, 2000, 1000}},
        {"an escape that would cross the limit", as(1999) + "\xC3\xA9", {1999, 6}},
        {"an escape that ends at the limit", as(1994) + "\xC3\xA9" "b", {2000, 1}},
        {"an escape that would end one past the limit", as(1995) + "\xC3\xA9", {1995, 6}},
        {"octal that would end one past the limit", as(1997) + "\x01", {1997, 4}},
        {"octal after 1,998", as(1998) + "\x01" "7", {1998, 5}},
        {"octal that ends at the limit", as(1996) + "\x01" "7", {2000, 1}},
        {"a ? then \\? across the limit", as(1999) + "??", {2000, 2}},
        {"a line break that does not fit", as(1998) + "\r\nb", {1998, 4, 1}},
        {"a line break that ends at the limit", as(1996) + "\r\nb", {2000, 1}},
        {"a character outside the BMP at the limit", as(1995) + "\xF0\x9F\x98\x80", {1995, 10}},
        {"escapes only", std::string(7000, '"'), {2000, 2000, 2000, 2000, 2000, 2000, 2000}},
        {"two-byte characters", [] {
             // 1,000 é at six written characters each: 333 fit in 1,998, since 334 would reach
             // 2,004, and the last literal holds the one left over.
             std::string s;
             for (int i = 0; i < 1000; ++i) s += "\xC3\xA9";
             return s;
         }(), {1998, 1998, 1998, 6}},
        {"long lines of many lines", [] {
             std::string s;
             for (int i = 0; i < 3; ++i) s += as(2500) + "\r\n";
             return s;
         }(), {2000, 504, 2000, 504, 2000, 504}},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        // The returned end column is not checked here; only the cut points and the read-back text
        // are.
        writeWideStringLiterals(out, c.text, 12);
        EXPECT_EQ(literalLengths(out), c.lengths);
        EXPECT_EQ(decodeWideLiterals(out).text, utf16Of(c.text));
    }
}

TEST(WideLiterals, ContinuationLinesStandUnderTheFirstLiteral) {
    std::string out;
    // The 2,500 a's fill one literal with 2,000 and leave 500 for the next one, which then ends at
    // the CR LF; the text after the break gets a third literal.
    const std::size_t end = writeWideStringLiterals(out, as(2500) + "\r\nb\xC3\xA9", 17);
    const std::string expected = "L\"" + as(2000) + "\"" + pad(17) + "L\"" + as(500) + "\\r\\n\"" + pad(17) + R"(L"b\u00E9")";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(end, 17 + std::string_view(R"(L"b\u00E9")").size());
}

// Texts of every kind of piece, valid or not, in random order: the literals
// always read back as the text's UTF-16 form and keep within their limit.
TEST(WideLiterals, RandomTextsReadBackExactly) {
    const std::vector<std::string> alphabet{"a",  "Z",  " ",  "?",  "??", "\"", "\\", "\r\n", "\r",   "\n",
                                            "\t", "7",  "0",  "\x01", "\x7F", std::string(1, '\0'), "\xC2\x80",
                                            "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\x80", "\xE2\x82",
                                            "\xF0\x9F", "\xED\xA0\x80", "\xC0", "\xFF", "L\"", "*/"};
    // A fixed seed makes every run draw the same texts, so a failing round can be replayed.
    std::mt19937 random(20261216);
    for (int round = 0; round < 300; ++round) {
        // One round in ten allows up to 3,000 pieces so that texts pass the literal limit; the
        // other rounds stay at up to 300.
        std::uniform_int_distribution<std::size_t> length(0, round % 10 == 0 ? 3000 : 300);
        std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) text += alphabet[pick(random)];
        SCOPED_TRACE(round);
        std::string out;
        writeWideStringLiterals(out, text, 30);
        testing::DecodedWideLiterals decoded;
        // The decoder may throw on literals it cannot read; the output is printed so the failing
        // spelling shows.
        ASSERT_NO_THROW(decoded = decodeWideLiterals(out)) << out;
        EXPECT_EQ(decoded.text, utf16Of(text));
        // Each literal's written length must stay within maxWideLiteralChars, the limit the writer
        // keeps.
        for (std::string_view literal : decoded.literals) EXPECT_LE(literal.size(), maxWideLiteralChars);
        // Stops at the first failing round so one fault does not flood the log across up to 300
        // rounds.
        if (HasFailure()) return;
    }
}

}  // namespace
}  // namespace quillora
