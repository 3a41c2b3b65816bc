#include "reading/call_finder.hpp"

#include <algorithm>
#include <array>
#include <tuple>

#include "literals/c_string_reader.hpp"
#include "literals/delphi_string_reader.hpp"
#include "reading/style_reader.hpp"

namespace quillora {

namespace {

struct CallName {
    std::string_view name;
    CalledFunction function;
};

constexpr std::array<CallName, 3> callNames{{
    {"MessageBox", CalledFunction::MessageBox},
    {"MessageBoxA", CalledFunction::MessageBoxA},
    {"MessageBoxW", CalledFunction::MessageBoxW},
}};
constexpr std::string_view application = "Application";

struct SymbolSign {
    std::string_view symbol;
    SourceLanguage language;
};

// Symbols that one language only writes around a call: its quotes, Delphi's
// #codes and $numbers, each language's own comments, C's scopes and members.
// The style operators that join with "or" are added from their tables (+ is
// both languages').
constexpr SymbolSign symbolSigns[] = {
    {"'", SourceLanguage::Delphi}, {"#", SourceLanguage::Delphi},  {"$", SourceLanguage::Delphi},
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

// A name of the code, maybe qualified (its parts joined by dots).
struct CodeName {
    std::size_t start;
    std::size_t end;
    std::string_view qualifier;  // the part before the last, if any
    std::string_view name;       // the last part
    bool member;                 // qualified, or after ->
};

// The names of a text that stand in code under one language's rules, in
// order: comments and literals are passed over, numbers too.
class CodeWalker {
public:
    CodeWalker(std::string_view text, SourceLanguage language) : text_(text), language_(language) {}

    std::optional<CodeName> next() {
        bool afterArrow = false;
        while (i_ < text_.size()) {
            if (const std::size_t end = commentEnd(text_, i_, language_); end != i_) {
                if (end == notClosed) break;
                i_ = end;
            } else if (const std::size_t end = literalEnd(text_, i_, language_); end != i_) {
                i_ = end == notClosed ? lineEnd(text_, i_) : end;
                afterArrow = false;
            } else if (isSpace(text_[i_])) {
                ++i_;
            } else if (isDigit(text_[i_])) {
                i_ = nameEnd(text_, i_);
                afterArrow = false;
            } else if (!isNameStart(text_[i_])) {
                afterArrow = text_.substr(i_).starts_with("->");
                i_ += afterArrow ? 2 : 1;
            } else {
                return name(afterArrow);
            }
        }
        i_ = text_.size();
        return std::nullopt;
    }

private:
    CodeName name(bool afterArrow) {
        CodeName found{i_, i_, {}, {}, afterArrow};
        for (;;) {
            const std::size_t end = nameEnd(text_, i_);
            found.qualifier = found.name;
            found.name = text_.substr(i_, end - i_);
            i_ = end;
            if (i_ + 1 >= text_.size() || text_[i_] != '.' || !isNameStart(text_[i_ + 1])) break;
            ++i_;
        }
        found.end = i_;
        found.member = found.member || !found.qualifier.empty();
        return found;
    }

    std::string_view text_;
    SourceLanguage language_;
    std::size_t i_ = 0;
};

// The calls that one language's rules see in code, in order.
class CallsInCode {
public:
    CallsInCode(std::string_view text, SourceLanguage language)
        : text_(text), language_(language), names_(text, language) {}

    SourceLanguage language() const { return language_; }

    std::optional<FoundCall> next() {
        while (const std::optional<CodeName> found = names_.next()) {
            const auto called = std::find_if(callNames.begin(), callNames.end(), [&](const CallName& call) {
                return sameName(call.name, found->name, language_);
            });
            if (called == callNames.end()) continue;
            const std::size_t open = spaceEnd(text_, found->end, language_);
            if (open == text_.size() || text_[open] != '(') continue;
            if (language_ == SourceLanguage::C) {
                if (found->member) continue;
                return FoundCall{language_, called->function, found->name, found->start, open + 1};
            }
            const CalledFunction function = sameName(found->qualifier, application, language_)
                                                ? CalledFunction::ApplicationMessageBox
                                                : called->function;
            return FoundCall{language_, function, text_.substr(found->start, found->end - found->start), found->start,
                             open + 1};
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    SourceLanguage language_;
    CodeWalker names_;
};

SourceLanguage otherLanguage(SourceLanguage language) {
    return language == SourceLanguage::C ? SourceLanguage::Delphi : SourceLanguage::C;
}

// Whether `language`'s rules see a name start at `offset`, not inside a
// comment or a literal.
bool nameInCodeAt(std::string_view text, std::size_t offset, SourceLanguage language) {
    CodeWalker walker(text, language);
    while (const std::optional<CodeName> found = walker.next()) {
        if (found->start >= offset) return found->start == offset;
    }
    return false;
}

// A language's first call that counts, and whether it shows that language's
// signs (rather than none).
struct OfferedCall {
    FoundCall call;
    bool showsItsLanguage;
};

std::optional<OfferedCall> offeredCall(std::string_view text, CallsInCode& calls, std::optional<FoundCall> first) {
    const SourceLanguage other = otherLanguage(calls.language());
    for (std::optional<FoundCall> call = first; call; call = calls.next()) {
        const std::optional<SourceLanguage> shown = languageShownFrom(text, call->arguments);
        if (shown == other) continue;
        return OfferedCall{*call, shown.has_value()};
    }
    return std::nullopt;
}

}  // namespace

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
    CallsInCode delphiCalls(text, SourceLanguage::Delphi);
    CallsInCode cCalls(text, SourceLanguage::C);
    const std::optional<FoundCall> delphi = delphiCalls.next();
    const std::optional<FoundCall> c = cCalls.next();
    // Both see it in code: whichever language offers it alone, or both do, it
    // wins, in the language its signs show.
    if (delphi && c && delphi->start == c->start) {
        return languageShownFrom(text, c->arguments) == SourceLanguage::C ? c : delphi;
    }
    const std::optional<OfferedCall> delphiOffer = offeredCall(text, delphiCalls, delphi);
    const std::optional<OfferedCall> cOffer = offeredCall(text, cCalls, c);
    if (!delphiOffer || !cOffer) {
        if (delphiOffer) return delphiOffer->call;
        if (cOffer) return cOffer->call;
        return std::nullopt;
    }
    const auto rank = [&](const OfferedCall& offer, const OfferedCall& against) {
        const bool inCodeOfBoth = nameInCodeAt(text, offer.call.start, otherLanguage(offer.call.language));
        return std::tuple(offer.showsItsLanguage, inCodeOfBoth, against.call.start);
    };
    return rank(*delphiOffer, *cOffer) > rank(*cOffer, *delphiOffer) ? delphiOffer->call : cOffer->call;
}

}  // namespace quillora
