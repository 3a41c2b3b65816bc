#include "reading/c_definitions.hpp"

#include <algorithm>
#include <array>

#include "reading/c_token_lists.hpp"

namespace quillora {

namespace {

constexpr std::array<std::string_view, 52> keywords{
    "if",       "else",      "while",     "for",      "do",        "switch",      "case",     "default",
    "return",   "goto",      "break",     "continue", "sizeof",    "typedef",     "struct",   "class",
    "union",    "enum",      "namespace", "template", "typename",  "using",       "operator", "new",
    "delete",   "throw",     "try",       "catch",    "const",     "volatile",    "static",   "extern",
    "inline",   "auto",      "register",  "constexpr", "public",   "private",     "protected", "virtual",
    "explicit", "friend",    "this",      "true",     "false",     "nullptr",     "decltype", "alignof",
    "static_assert", "noexcept", "co_return", "co_yield",
};

// Keywords after which a name is no declaration's: return x = …, case X:, struct S {.
constexpr std::array<std::string_view, 14> notBeforeDeclared{
    "return", "case",  "goto",      "else",  "throw", "new",    "delete",
    "sizeof", "using", "namespace", "struct", "class", "union", "enum",
};

bool isPunctuator(const CTokens& tokens, const CToken& token, std::string_view spelling) {
    return token.kind == CTokenKind::Punctuator && tokens.textOf(token) == spelling;
}

// Whether the token before a name lets it be declared there: a type's last
// word, or *, & or the > of a template.
bool endsType(const CTokens& tokens, const CToken& token) {
    if (token.kind == CTokenKind::Name) {
        const std::string_view name = tokens.textOf(token);
        return std::find(notBeforeDeclared.begin(), notBeforeDeclared.end(), name) == notBeforeDeclared.end();
    }
    return isPunctuator(tokens, token, "*") || isPunctuator(tokens, token, "&") ||
           isPunctuator(tokens, token, "&&") || isPunctuator(tokens, token, ">");
}

CDefinition defined(const CTokens& tokens, const CToken& name, CDefinitionKind kind) {
    CDefinition definition;
    definition.name = tokens.textOf(name);
    definition.offset = name.offset;
    definition.kind = kind;
    definition.inConditional = name.inConditional;
    return definition;
}

// Declarations have short types: a longer run is no type.
constexpr std::size_t longestType = 12;

}  // namespace

bool isCKeyword(std::string_view name) { return std::find(keywords.begin(), keywords.end(), name) != keywords.end(); }

CDefinitions::CDefinitions(const CTokens& tokens) : tokens_(tokens) {
    const std::vector<CToken>& code = tokens.code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i].kind != CTokenKind::Name) continue;
        const std::string_view name = tokens.textOf(code[i]);
        if (name == "enum") {
            enumeration(i);
        } else if (i > 0 && !isCKeyword(name) &&
                   (endsType(tokens, code[i - 1]) || isPunctuator(tokens, code[i - 1], "::"))) {
            declarations(i);
        }
    }
    macros();
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
        byName_[definitions_[i].name].push_back(static_cast<std::uint32_t>(i));
    }
    for (auto& [name, indices] : byName_) {
        std::stable_sort(indices.begin(), indices.end(), [this](std::uint32_t a, std::uint32_t b) {
            return definitions_[a].offset < definitions_[b].offset;
        });
    }
}

void CDefinitions::declarations(std::size_t i) {
    const std::vector<CToken>& code = tokens_.code;
    const std::size_t end = code.size();
    std::size_t typeBegin = i;
    while (typeBegin > 0 && i - typeBegin < longestType &&
           (code[typeBegin - 1].kind == CTokenKind::Name || endsType(tokens_, code[typeBegin - 1]) ||
            isPunctuator(tokens_, code[typeBegin - 1], "::") || isPunctuator(tokens_, code[typeBegin - 1], "<"))) {
        --typeBegin;
    }
    const CTokenRange type{&code, typeBegin, i};
    // Each declarator of the declaration: int a = 1, b = 2;
    for (std::size_t at = i; at + 1 < end && code[at].kind == CTokenKind::Name;) {
        CDefinition definition = defined(tokens_, code[at], CDefinitionKind::Variable);
        definition.type = type;
        std::size_t next = at + 1;
        if (isPunctuator(tokens_, code[next], "(")) {
            // A function: its parameters, maybe const, noexcept or -> type, then its body.
            if (code[next].match == noMatch) return;
            std::size_t body = code[next].match + 1;
            while (body < end && body - code[next].match < longestType && !isPunctuator(tokens_, code[body], "{") &&
                   !isPunctuator(tokens_, code[body], ";") && !isPunctuator(tokens_, code[body], "=")) {
                ++body;
            }
            if (body == end || !isPunctuator(tokens_, code[body], "{") || code[body].match == noMatch) return;
            definition.kind = CDefinitionKind::Function;
            definition.value = {&code, body, code[body].match + 1u};
            definitions_.push_back(definition);
            return;
        }
        while (next < end && isPunctuator(tokens_, code[next], "[")) {
            if (code[next].match == noMatch) return;
            if (!definition.isArray) definition.arraySize = {&code, next + 1, code[next].match};
            definition.isArray = true;
            next = code[next].match + 1;
        }
        if (next >= end) return;
        if (isPunctuator(tokens_, code[next], "=")) {
            const std::size_t valueEnd = expressionEnd(tokens_, code, next + 1, end);
            definition.value = {&code, next + 1, valueEnd};
            next = valueEnd;
        } else if (isPunctuator(tokens_, code[next], "{") && code[next].match != noMatch) {
            definition.value = {&code, next, code[next].match + 1u};
            next = code[next].match + 1;
        } else if (!definition.isArray) {
            return;
        }
        definitions_.push_back(definition);
        if (next + 1 >= end || !isPunctuator(tokens_, code[next], ",")) return;
        at = next + 1;
        while (at < end && (isPunctuator(tokens_, code[at], "*") || isPunctuator(tokens_, code[at], "&"))) ++at;
    }
}

void CDefinitions::enumeration(std::size_t i) {
    const std::vector<CToken>& code = tokens_.code;
    std::size_t open = i + 1;
    while (open < code.size() && open - i < longestType && !isPunctuator(tokens_, code[open], "{") &&
           !isPunctuator(tokens_, code[open], ";")) {
        ++open;
    }
    if (open >= code.size() || !isPunctuator(tokens_, code[open], "{") || code[open].match == noMatch) return;
    const std::size_t close = code[open].match;
    std::optional<std::size_t> base;
    std::int64_t step = 0;
    for (std::size_t at = open + 1; at < close && code[at].kind == CTokenKind::Name;) {
        CDefinition definition = defined(tokens_, code[at], CDefinitionKind::Enumerator);
        std::size_t next = at + 1;
        if (next < close && isPunctuator(tokens_, code[next], "=")) {
            const std::size_t valueEnd = expressionEnd(tokens_, code, next + 1, close);
            definition.value = {&code, next + 1, valueEnd};
            next = valueEnd;
            base = definitions_.size();
            step = 0;
        } else {
            ++step;
        }
        definition.base = base;
        definition.step = step;
        definitions_.push_back(definition);
        if (next >= close || !isPunctuator(tokens_, code[next], ",")) return;
        at = next + 1;
    }
}

void CDefinitions::macros() {
    for (const CMacro& macro : tokens_.macros) {
        CDefinition definition;
        definition.name = macro.name;
        definition.offset = macro.offset;
        definition.kind = CDefinitionKind::Macro;
        definition.value = {&tokens_.directives, macro.bodyBegin, macro.bodyEnd};
        definition.inConditional = macro.inConditional;
        if (macro.functionLike) {
            // Its body after its parameters.
            definition.kind = CDefinitionKind::FunctionMacro;
            if (!definition.value.empty() && definition.value.front().match != noMatch) {
                definition.value.begin = definition.value.front().match + 1u;
            }
        }
        definitions_.push_back(definition);
    }
}

const CDefinition* CDefinitions::find(std::string_view name, std::size_t offset) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) return nullptr;
    const std::vector<std::uint32_t>& indices = found->second;
    const auto after = std::partition_point(indices.begin(), indices.end(),
                                            [&](std::uint32_t i) { return definitions_[i].offset < offset; });
    return &definitions_[after == indices.begin() ? indices.front() : *(after - 1)];
}

}  // namespace quillora
