#include "call_finder.hpp"

#include <algorithm>
#include <array>

#include "c_string_reader.hpp"
#include "delphi_string_reader.hpp"
#include "style_reader.hpp"

namespace quillora {

namespace {

constexpr std::array<std::string_view, 3> callNames{"MessageBox", "MessageBoxA", "MessageBoxW"};
constexpr std::string_view application = "Application";

struct SymbolSign {
    std::string_view symbol;
    SourceLanguage language;
};

// Symbols that one language only writes around a call: its quotes, Delphi's
// #codes and $numbers, each language's own comments, C's scopes and members.
// The style operators are added from their tables.
constexpr SymbolSign symbolSigns[] = {
    {"'", SourceLanguage::Delphi}, {"#", SourceLanguage::Delphi}, {"$", SourceLanguage::Delphi},
    {"{", SourceLanguage::Delphi}, {"(*", SourceLanguage::Delphi}, {"\"", SourceLanguage::C},
    {"/*", SourceLanguage::C},     {"::", SourceLanguage::C},      {"->", SourceLanguage::C},
    {"0x", SourceLanguage::C},     {"0X", SourceLanguage::C},
};

template <std::size_t Count>
bool holdsName(const std::array<std::string_view, Count>& names, std::string_view name, SourceLanguage language) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return sameName(n, name, language); });
}

template <std::size_t Count>
std::optional<SourceLanguage> operatorLanguage(const std::array<StyleOperator, Count>& operators, std::string_view text,
                                               bool word, SourceLanguage language) {
    for (const StyleOperator& op : operators) {
        if (op.isWord == word && (word ? sameName(op.symbol, text, language) : text.starts_with(op.symbol)) &&
            op.operation == StyleOperation::Or) {
            return language;
        }
    }
    return std::nullopt;
}

// The language a name is written in: a cast or macro of a text, nil or NULL,
// a keyword among the style's operators.
std::optional<SourceLanguage> wordLanguage(std::string_view name) {
    constexpr auto delphi = SourceLanguage::Delphi;
    if (holdsName(delphiTextCasts, name, delphi) || sameName(delphiLineBreak, name, delphi) ||
        sameName(delphiNil, name, delphi)) {
        return delphi;
    }
    if (holdsName(cTextMacros, name, SourceLanguage::C) || holdsName(cNullNames, name, SourceLanguage::C)) {
        return SourceLanguage::C;
    }
    if (auto language = operatorLanguage(delphiStyleOperators, name, true, delphi)) return language;
    return operatorLanguage(cStyleOperators, name, true, SourceLanguage::C);
}

std::optional<SourceLanguage> symbolLanguage(std::string_view rest) {
    for (const SymbolSign& sign : symbolSigns) {
        if (rest.starts_with(sign.symbol)) return sign.language;
    }
    if (auto language = operatorLanguage(delphiStyleOperators, rest, false, SourceLanguage::Delphi)) return language;
    return operatorLanguage(cStyleOperators, rest, false, SourceLanguage::C);
}

// The first call that `language`'s rules find.
std::optional<FoundCall> firstCall(std::string_view text, SourceLanguage language) {
    bool afterArrow = false;  // C: the next name is a member
    for (std::size_t i = 0; i < text.size();) {
        if (const std::size_t end = commentEnd(text, i, language); end != i) {
            if (end == notClosed) return std::nullopt;
            i = end;
            continue;
        }
        if (const std::size_t end = literalEnd(text, i, language); end != i) {
            i = end == notClosed ? lineEnd(text, i) : end;
            afterArrow = false;
            continue;
        }
        if (isSpace(text[i])) {
            ++i;
            continue;
        }
        if (!isNameCharacter(text[i])) {
            afterArrow = text.substr(i).starts_with("->");
            i += afterArrow ? 2 : 1;
            continue;
        }
        const std::size_t start = i;
        // A name, maybe qualified: its parts joined by dots.
        std::string_view qualifier, name;
        for (;;) {
            const std::size_t end = nameEnd(text, i);
            qualifier = name;
            name = text.substr(i, end - i);
            i = end;
            if (i + 1 >= text.size() || text[i] != '.' || !isNameStart(text[i + 1])) break;
            ++i;
        }
        const bool member = afterArrow || !qualifier.empty();
        afterArrow = false;
        if (isDigit(text[start]) || !holdsName(callNames, name, language)) continue;
        const std::size_t open = spaceEnd(text, i, language);
        if (open == text.size() || text[open] != '(') continue;
        if (language == SourceLanguage::C) {
            if (member) continue;
            return FoundCall{CallForm::MessageBoxW, name, start, open + 1};
        }
        const CallForm form = sameName(qualifier, application, language) ? CallForm::ApplicationMessageBox
                                                                          : CallForm::WindowsMessageBox;
        return FoundCall{form, text.substr(start, i - start), start, open + 1};
    }
    return std::nullopt;
}

}  // namespace

SourceLanguage languageOf(CallForm form) {
    return form == CallForm::MessageBoxW ? SourceLanguage::C : SourceLanguage::Delphi;
}

std::optional<SourceLanguage> languageShownFrom(std::string_view text, std::size_t offset) {
    std::size_t depth = 0;
    for (std::size_t i = offset; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with("//")) {
            i = lineEnd(text, i);
            continue;
        }
        if (auto language = symbolLanguage(rest)) return language;
        if (isNameCharacter(text[i])) {
            const std::size_t end = nameEnd(text, i);
            if (!isDigit(text[i])) {
                if (auto language = wordLanguage(text.substr(i, end - i))) return language;
            }
            i = end;
            continue;
        }
        if (text[i] == '(') ++depth;
        if (text[i] == ')' && depth-- == 0) return std::nullopt;
        ++i;
    }
    return std::nullopt;
}

std::optional<FoundCall> findFirstCall(std::string_view text) {
    const std::optional<FoundCall> delphi = firstCall(text, SourceLanguage::Delphi);
    const std::optional<FoundCall> c = firstCall(text, SourceLanguage::C);
    if (!delphi || !c) return delphi ? delphi : c;
    if (delphi->start == c->start) {
        return languageShownFrom(text, c->arguments) == SourceLanguage::C ? c : delphi;
    }
    const bool delphiFirst = delphi->start < c->start;
    const FoundCall& first = delphiFirst ? *delphi : *c;
    const std::optional<SourceLanguage> shown = languageShownFrom(text, first.arguments);
    return shown && *shown != languageOf(first.form) ? (delphiFirst ? c : delphi) : first;
}

}  // namespace quillora
