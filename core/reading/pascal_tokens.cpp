#include "reading/pascal_tokens.hpp"

#include <algorithm>
#include <array>

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

constexpr std::array<std::string_view, 11> expressionEnds{"then", "do",      "of",    "else",   "end",   "until",
                                                          "to",   "downto",  "finally", "except", "otherwise"};

// Keywords that open a block closed by "end" inside a statement.
constexpr std::array<std::string_view, 4> blockOpeners{"begin", "case", "try", "asm"};

constexpr std::array<std::string_view, 4> conditionalOpenings{"IF", "IFDEF", "IFNDEF", "IFOPT"};
constexpr std::array<std::string_view, 2> conditionalElses{"ELSE", "ELSEIF"};
constexpr std::array<std::string_view, 2> conditionalEnds{"ENDIF", "IFEND"};

constexpr std::array<std::string_view, 5> twoCharacterSymbols{":=", "<>", "<=", ">=", ".."};

template <std::size_t Count>
bool isOneOf(const std::array<std::string_view, Count>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return sameName(n, name, delphi); });
}

// The directive's name in the comment [start, end): "IFDEF" of {$IFDEF X}.
std::string_view directiveName(std::string_view text, std::size_t start, std::size_t end) {
    const std::size_t dollar = start + (text[start] == '{' ? 1 : 2);
    if (dollar >= end || text[dollar] != '$') return {};
    return text.substr(dollar + 1, nameEnd(text, dollar + 1) - dollar - 1);
}

}  // namespace

bool endsExpression(std::string_view name) { return isOneOf(expressionEnds, name); }

std::string lowerCaseName(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::size_t dottedNameEnd(std::string_view text, std::size_t start) {
    std::size_t end = nameEnd(text, start);
    while (end + 1 < text.size() && text[end] == '.' && isNameStart(text[end + 1])) end = nameEnd(text, end + 1);
    return end;
}

void PascalTokens::skipSpace() {
    const std::string_view text = cursor_.text();
    for (;;) {
        std::size_t at = cursor_.offset();
        while (at < text.size() && isSpace(text[at])) ++at;
        cursor_.advance(at - cursor_.offset());
        const std::size_t end = commentEnd(text, at, delphi);
        if (end == at) return;
        if (end == notClosed) cursor_.fail(TextId::ReadingCommentNotClosed);
        cursor_.advance(end - at);
        directive(at, end);
    }
}

void PascalTokens::directive(std::size_t start, std::size_t end) {
    const std::string_view text = cursor_.text();
    const std::string_view name = directiveName(text, start, end);
    if (name.empty()) return;
    if (isOneOf(conditionalOpenings, name)) {
        if (conditionals_.empty() || conditionals_.back() < start) conditionals_.push_back(start);
        return;
    }
    if (!isOneOf(conditionalElses, name)) return;
    // The other branches are not read: past the {$ENDIF} of this one.
    std::size_t depth = 0;
    for (std::size_t at = end; at < text.size();) {
        const std::size_t commentClose = commentEnd(text, at, delphi);
        if (commentClose == notClosed) cursor_.failAt(at, TextId::ReadingCommentNotClosed);
        if (commentClose != at) {
            const std::string_view inner = directiveName(text, at, commentClose);
            if (isOneOf(conditionalOpenings, inner)) ++depth;
            if (isOneOf(conditionalEnds, inner) && depth-- == 0) {
                cursor_.advance(commentClose - cursor_.offset());
                return;
            }
            at = commentClose;
        } else if (const std::size_t literalClose = literalEnd(text, at, delphi); literalClose != at) {
            at = literalClose == notClosed ? lineEnd(text, at) : literalClose;
        } else {
            ++at;
        }
    }
    cursor_.advance(text.size() - cursor_.offset());
}

bool PascalTokens::conditionalBetween(std::size_t from, std::size_t to) const {
    const auto found = std::lower_bound(conditionals_.begin(), conditionals_.end(), from);
    return found != conditionals_.end() && *found < to;
}

bool PascalTokens::atEnd() {
    skipSpace();
    return cursor_.atEnd();
}

std::string_view PascalTokens::peekName() {
    skipSpace();
    if (!cursor_.atName()) return {};
    const std::size_t start = cursor_.offset();
    return cursor_.text().substr(start, nameEnd(cursor_.text(), start) - start);
}

bool PascalTokens::atName(std::string_view name) {
    const std::string_view next = peekName();
    return !next.empty() && sameName(next, name, delphi);
}

bool PascalTokens::atAnyName(std::initializer_list<std::string_view> names) {
    const std::string_view next = peekName();
    return !next.empty() && std::any_of(names.begin(), names.end(),
                                        [&](std::string_view name) { return sameName(next, name, delphi); });
}

bool PascalTokens::takeName(std::string_view name) {
    if (!atName(name)) return false;
    cursor_.advance(name.size());
    return true;
}

std::string_view PascalTokens::readName() {
    skipSpace();
    return cursor_.readName();
}

bool PascalTokens::atSymbol(std::string_view symbol) {
    skipSpace();
    const std::string_view rest = cursor_.text().substr(cursor_.offset());
    if (!rest.starts_with(symbol)) return false;
    for (std::string_view longer : twoCharacterSymbols) {
        if (longer.size() > symbol.size() && longer.starts_with(symbol) && rest.starts_with(longer)) return false;
    }
    return true;
}

bool PascalTokens::takeSymbol(std::string_view symbol) {
    if (!atSymbol(symbol)) return false;
    cursor_.advance(symbol.size());
    return true;
}

bool PascalTokens::atString() {
    skipSpace();
    return cursor_.peek() == '\'' || cursor_.peek() == '#';
}

std::size_t PascalTokens::stringEnd(std::size_t from) const {
    const std::string_view text = cursor_.text();
    std::size_t at = from;
    while (at < text.size()) {
        if (text[at] == '\'') {
            const std::size_t end = literalEnd(text, at, delphi);
            if (end == notClosed) cursor_.failAt(at, TextId::ReadingStringNotClosed);
            at = end;
        } else if (text[at] == '#') {
            const std::size_t digits = at + 1 + (at + 1 < text.size() && text[at + 1] == '$' ? 1 : 0);
            at = nameEnd(text, digits);
        } else {
            break;
        }
    }
    return at;
}

void PascalTokens::skipToken() {
    skipSpace();
    if (cursor_.atEnd()) return;
    const std::string_view text = cursor_.text();
    const std::size_t start = cursor_.offset();
    const char c = text[start];
    std::size_t end = start + 1;
    if (isNameCharacter(c)) {
        end = nameEnd(text, start);
        // A decimal fraction goes on after its point, a range's .. does not.
        if (isDigit(c) && end + 1 < text.size() && text[end] == '.' && isDigit(text[end + 1])) {
            end = nameEnd(text, end + 1);
        }
    } else if (c == '$') {
        end = nameEnd(text, start + 1);
    } else if (c == '\'' || c == '#') {
        end = stringEnd(start);
    } else {
        for (std::string_view symbol : twoCharacterSymbols) {
            if (text.substr(start).starts_with(symbol)) end = start + symbol.size();
        }
    }
    cursor_.advance(end - start);
}

void PascalTokens::skipExpression(const NameSeen& onName) {
    std::size_t depth = 0;
    for (;;) {
        skipSpace();
        if (cursor_.atEnd()) return;
        const char c = cursor_.peek();
        if (depth == 0 && (c == ';' || c == ',' || c == ')' || c == ']' || atSymbol(":"))) return;
        if (const std::string_view name = peekName(); !name.empty()) {
            if (depth == 0 && endsExpression(name)) return;
            if (isOneOf(blockOpeners, name)) {
                skipToken();
                skipBlock();
                continue;
            }
            if (onName) {
                const std::size_t start = cursor_.offset();
                const std::size_t end = dottedNameEnd(cursor_.text(), start);
                onName(cursor_.text().substr(start, end - start), start);
                cursor_.advance(end - start);
                continue;
            }
        }
        if (c == '(' || c == '[') ++depth;
        if ((c == ')' || c == ']') && depth > 0) --depth;
        skipToken();
    }
}

void PascalTokens::skipBlock() {
    std::size_t depth = 1;
    while (!atEnd()) {
        if (const std::string_view name = peekName(); !name.empty()) {
            if (isOneOf(blockOpeners, name)) ++depth;
            if (sameName(name, "end", delphi) && --depth == 0) {
                skipToken();
                return;
            }
        }
        skipToken();
    }
}

}  // namespace quillora
