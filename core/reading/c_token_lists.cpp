#include "reading/c_token_lists.hpp"

#include <algorithm>
#include <string_view>

namespace quillora {

namespace {

bool isBracket(const CTokens& tokens, const CToken& token, std::string_view brackets) {
    return token.kind == CTokenKind::Punctuator && token.length == 1 &&
           brackets.find(tokens.text[token.offset]) != std::string_view::npos;
}

}  // namespace

std::size_t expressionEnd(const CTokens& tokens, const std::vector<CToken>& list, std::size_t from, std::size_t end) {
    if (&list == &tokens.code) return from >= end ? end : std::min<std::size_t>(tokens.expressionStops[from], end);
    for (std::size_t i = from; i < end;) {
        const CToken& token = list[i];
        if (isBracket(tokens, token, "([{")) {
            if (token.match == noMatch || token.match >= end) return end;
            i = token.match + 1;
        } else if (isBracket(tokens, token, ")]},;")) {
            return i;
        } else {
            ++i;
        }
    }
    return end;
}

bool isBraced(const CTokens& tokens, const CTokenRange& range) {
    return !range.empty() && isToken(tokens, range.front(), "{") && range.front().match == range.end - 1;
}

std::vector<CTokenRange> bracedElements(const CTokens& tokens, const CTokenRange& range) {
    std::vector<CTokenRange> elements;
    const std::size_t close = range.front().match;
    for (std::size_t i = range.begin + 1; i < close;) {
        const std::size_t end = expressionEnd(tokens, *range.tokens, i, close);
        if (end > i) elements.push_back({range.tokens, i, end});
        i = end + 1;
    }
    return elements;
}

std::vector<CTokenRange> listedElements(const CTokens& tokens, const CDefinition& definition) {
    if (!isBraced(tokens, definition.value)) return {};
    std::vector<CTokenRange> elements = bracedElements(tokens, definition.value);
    if (!definition.isArray && elements.size() == 1 && isBraced(tokens, elements.front())) {
        std::vector<CTokenRange> inside = bracedElements(tokens, elements.front());
        if (!inside.empty() && isBraced(tokens, inside.front())) return inside;
    }
    return elements;
}

CTokenRange withoutParentheses(const CTokens& tokens, CTokenRange range) {
    while (!range.empty() && isToken(tokens, range.front(), "(") && range.front().match == range.end - 1) {
        ++range.begin;
        --range.end;
    }
    return range;
}

}  // namespace quillora
