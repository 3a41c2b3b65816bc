#include "reading/pascal_statements.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "reading/pascal_sets.hpp"

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

constexpr std::array<std::string_view, 6> statementsEnds{"end", "until", "finally", "except", "else", "otherwise"};
// Keywords outside statements, passed over where declarations are read.
constexpr std::array<std::string_view, 26> declarationKeywords{
    "var",         "const",        "type",      "uses",      "unit",       "program",   "library",
    "interface",   "implementation", "initialization", "finalization", "procedure", "function", "constructor",
    "destructor",  "class",        "record",    "object",    "private",    "protected", "public",
    "published",   "strict",       "property",  "resourcestring", "threadvar"};
// More statements one inside another than this are refused.
constexpr int deepestStatement = 100;

bool same(std::string_view a, std::string_view b) { return sameName(a, b, delphi); }

template <std::size_t Count>
bool isOneOf(const std::array<std::string_view, Count>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return same(n, name); });
}

}  // namespace

// Held while reading a branch of code that runs or not.
class PascalStatements::Branch {
public:
    Branch(PascalStatements& walk, bool skipped) : count_(skipped ? walk.branches_.skipped : walk.branches_.branches) {
        ++count_;
    }
    ~Branch() { --count_; }
    Branch(const Branch&) = delete;
    Branch& operator=(const Branch&) = delete;

private:
    int& count_;
};

// Held while reading a statement: statements hold statements, and a text of
// them alone must not exhaust the stack.
class PascalStatements::Depth {
public:
    explicit Depth(PascalStatements& walk) : walk_(walk) {
        if (walk_.depth_ == deepestStatement) {
            walk_.walked_.cursor().fail(TextId::ReadingTooDeepStatements, {std::to_string(deepestStatement)});
        }
        ++walk_.depth_;
    }
    ~Depth() { --walk_.depth_; }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;

private:
    PascalStatements& walk_;
};

void PascalStatements::walk() {
    while (!walked_.atEnd()) {
        const std::size_t before = walked_.offset();
        declarationOrStatement();
        if (walked_.offset() == before) walked_.skipToken();
    }
}

void PascalStatements::declarationOrStatement() {
    const std::string_view name = walked_.peekName();
    if (name.empty() || isOneOf(declarationKeywords, name) || same(name, "end")) {
        walked_.skipToken();
        return;
    }
    const std::string_view text = walked_.cursor().text();
    const std::size_t after = spaceEnd(text, nameEnd(text, walked_.offset()), delphi);
    const char next = after < text.size() ? text[after] : '\0';
    if (next == ',' || (next == ':' && text.substr(after, 2) != ":=")) {
        declaration();
    } else if (next == '=') {
        walked_.skipToken();  // a type's or a constant's name, then its =
        walked_.skipToken();
    } else {
        statement();
    }
}

// names : Type [= value | := value]
void PascalStatements::declaration() {
    std::vector<DeclaredName> names;
    do {
        walked_.skipSpace();
        if (!walked_.cursor().atName()) return;
        const std::size_t offset = walked_.offset();
        names.push_back({walked_.cursor().readName(), offset});
    } while (walked_.takeSymbol(","));
    if (walked_.takeSymbol(":")) declared(names, readDottedName(walked_));
    if ((walked_.takeSymbol(":=") || walked_.takeSymbol("=")) && names.size() == 1) initialized(names.front());
    skipRest();
}

void PascalStatements::statement() {
    const Depth depth(*this);
    const std::string_view keyword = walked_.peekName();
    if (same(keyword, "begin")) {
        walked_.skipToken();
        statements();
        walked_.takeName("end");
    } else if (same(keyword, "try")) {
        tryStatement();
    } else if (same(keyword, "with")) {
        withStatement();
    } else if (same(keyword, "if")) {
        ifStatement();
    } else if (same(keyword, "case")) {
        caseStatement();
    } else if (same(keyword, "for") || same(keyword, "while")) {
        walked_.skipToken();
        skipTo("do");
        const Branch branch(*this, false);
        statement();
    } else if (same(keyword, "repeat")) {
        walked_.skipToken();
        statements();
        if (walked_.takeName("until")) skipRest();
    } else if (same(keyword, "asm")) {
        walked_.skipToken();
        walked_.skipBlock();
    } else if (same(keyword, "var")) {
        walked_.skipToken();
        declaration();
    } else if (!keyword.empty() && endsExpression(keyword)) {
        return;  // an empty statement before end, else, until…
    } else if (!keyword.empty() || walked_.atSymbol("(")) {
        simpleStatement();
        skipRest();
    } else if (!walked_.atSymbol(";")) {
        walked_.skipToken();
    }
}

// Statements separated by ; up to a keyword that ends them.
void PascalStatements::statements() {
    for (;;) {
        if (walked_.atEnd() || isOneOf(statementsEnds, walked_.peekName())) return;
        const std::size_t before = walked_.offset();
        statement();
        if (!walked_.takeSymbol(";") && walked_.offset() == before) walked_.skipToken();
    }
}

void PascalStatements::tryStatement() {
    walked_.skipToken();
    statements();
    if (walked_.takeName("finally")) {
        statements();
        walked_.takeName("end");
    } else if (walked_.takeName("except")) {
        walked_.skipBlock();
    } else {
        walked_.takeName("end");
    }
}

void PascalStatements::withStatement() {
    walked_.skipToken();
    std::size_t objects = 0;
    do {
        withObject();
        ++objects;
    } while (walked_.takeSymbol(","));
    if (walked_.takeName("do")) statement();
    withEnd(objects);
}

void PascalStatements::ifStatement() {
    walked_.skipToken();
    skipTo("then");
    {
        const Branch branch(*this, false);
        statement();
    }
    if (walked_.takeName("else")) {
        const Branch branch(*this, true);
        statement();
    }
}

void PascalStatements::caseStatement() {
    walked_.skipToken();
    skipTo("of");
    for (bool first = true;; first = false) {
        if (walked_.atEnd() || walked_.takeName("end")) return;
        const Branch branch(*this, !first);
        if (walked_.atAnyName({"else", "otherwise"})) {
            walked_.skipToken();
            statements();
            walked_.takeName("end");
            return;
        }
        const std::size_t before = walked_.offset();
        do walked_.skipExpression(nameSeen());
        while (walked_.takeSymbol(","));
        if (walked_.takeSymbol(":")) statement();
        if (!walked_.takeSymbol(";") && walked_.offset() == before) walked_.skipToken();
    }
}

// Past a condition or a loop's head, to the keyword after it.
void PascalStatements::skipTo(std::string_view keyword) {
    while (!walked_.atEnd() && !walked_.atName(keyword)) {
        walked_.skipExpression(nameSeen());
        if (walked_.atSymbol(";") || walked_.atName("end")) return;
        if (!walked_.atName(keyword)) walked_.skipToken();
    }
    walked_.takeName(keyword);
}

}  // namespace quillora
