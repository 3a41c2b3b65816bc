// A C / C++ text as the task dialog reader walks it: its tokens, with each
// bracket paired with the one that closes it, as the first branch of every
// preprocessor conditional shows it. The lexis is source_lexis.hpp's (names,
// comments, literals); raw strings, R"(…)" and their prefixed forms, are
// added here. Directives stand apart: a #define keeps its body's tokens, a
// conditional (#if, #ifdef, #ifndef) keeps where its first branch runs and
// where the branches that follow (#elif, #else) were left out. The text is
// read once, from start to end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace quillora {

enum class CTokenKind : std::uint8_t {
    Name,
    Number,           // digits, letters and dots after a digit, as the preprocessor takes them
    String,           // "…", maybe prefixed (L, u, U, u8)
    RawString,        // R"delimiter(…)delimiter", maybe prefixed
    Character,        // '…'
    Punctuator,       // one to three characters: ( -> |= …
    UnclosedLiteral,  // a literal its line ends inside of
};

inline constexpr std::uint32_t noMatch = 0xFFFFFFFF;

struct CToken {
    std::uint32_t offset;
    std::uint32_t length;
    std::uint32_t match = noMatch;  // for a bracket, the index of the one that pairs with it
    CTokenKind kind;
    bool inConditional = false;  // in the first branch of a preprocessor conditional

    std::size_t end() const { return std::size_t{offset} + length; }
};

// A token list and a range of it, [begin, end).
struct CTokenRange {
    const std::vector<CToken>* tokens = nullptr;
    std::size_t begin = 0;
    std::size_t end = 0;

    bool empty() const { return begin >= end; }
    std::size_t size() const { return empty() ? 0 : end - begin; }
    const CToken& operator[](std::size_t i) const { return (*tokens)[begin + i]; }
    const CToken& front() const { return (*tokens)[begin]; }
    const CToken& back() const { return (*tokens)[end - 1]; }
};

struct CMacro {
    std::string_view name;
    std::size_t offset;        // of the name
    bool functionLike;         // NAME( right after the name
    std::size_t bodyBegin;     // in CTokens::directives; for a function-like macro, its parameters too
    std::size_t bodyEnd;
    bool inConditional;
};

// Text left out: a branch after the first one of a conditional.
struct CSkippedText {
    std::size_t begin;
    std::size_t end;
};

struct CTokens {
    std::string_view text;
    std::vector<CToken> code;        // the code, first branches only, no directive
    // For each code token, where an expression that starts there ends: the
    // first , ; or closing bracket outside the brackets it opens, or the end.
    std::vector<std::uint32_t> expressionStops;
    std::vector<CToken> directives;  // the tokens of the #define bodies
    std::vector<CMacro> macros;      // in the order of the text
    std::vector<CSkippedText> skipped;
    std::optional<std::size_t> unclosedComment;  // where a comment opens that never closes: the text stops there

    std::string_view textOf(const CToken& token) const { return text.substr(token.offset, token.length); }
    CTokenRange all() const { return {&code, 0, code.size()}; }
};

// The text's tokens; texts of 4 GiB and more are taken up to there.
CTokens tokenizeC(std::string_view text);

// Whether the token is the punctuator or name `spelling`.
bool isToken(const CTokens& tokens, const CToken& token, std::string_view spelling);

}  // namespace quillora
