#include "reading/c_statement_walker.hpp"

#include <algorithm>
#include <utility>

namespace quillora {

std::size_t CStatementWalker::statementEnd(std::size_t i) const {
    const std::vector<CToken>& code = context_.tokens.code;
    for (;;) {
        if (i >= code.size()) return code.size();
        if (context_.codeIs(i, "{")) return code[i].match == noMatch ? code.size() : code[i].match + 1;
        const bool headed = context_.codeIsOneOf(i, {"if", "while", "for", "switch"});
        if (headed && context_.codeIs(i + 1, "(") && code[i + 1].match != noMatch) {
            i = code[i + 1].match + 1;  // the statement it runs follows
        } else if (headed || context_.codeIsOneOf(i, {"do", "else"})) {
            ++i;
        } else {
            break;
        }
    }
    for (std::size_t j = i; j < code.size(); ++j) {
        if (context_.codeIs(j, ";")) return j + 1;
        if (context_.codeIsOneOf(j, {")", "]", "}"})) return j;
        if (context_.codeIsOneOf(j, {"(", "[", "{"}) && code[j].match != noMatch) j = code[j].match;
    }
    return code.size();
}

std::size_t CStatementWalker::afterElse(std::size_t i) {
    std::size_t end = statementEnd(i + 1);
    while (context_.codeIs(end, "else")) end = statementEnd(end + 1);
    sayIfNamed(i + 1, end);
    return end;
}

std::size_t CStatementWalker::afterLaterCases(std::size_t i) {
    const LaterCases later = laterCases_.back();
    laterCases_.pop_back();
    if (i >= later.to) return i;
    sayIfNamed(i, later.to);
    return later.to;
}

void CStatementWalker::sayIfNamed(std::size_t from, std::size_t to) {
    for (std::size_t k = from; k < to; ++k) {
        if (context_.codeIsName(k) && watched(context_.textOf(context_.tokens.code[k]))) {
            context_.leave(LeftAside::ConditionalCode);
            return;
        }
    }
}

void CStatementWalker::enterSwitch(std::size_t i) {
    const std::vector<CToken>& code = context_.tokens.code;
    if (!context_.codeIs(i + 1, "(") || code[i + 1].match == noMatch) return;
    const std::size_t open = code[i + 1].match + 1;
    if (!context_.codeIs(open, "{") || code[open].match == noMatch) return;
    const std::size_t close = code[open].match;
    if (i >= conditionalUntil_) conditionalUntil_ = close + 1;
    // The second label of the switch's own block; a nested block's are its own.
    bool first = true;
    for (std::size_t k = open + 1; k < close; ++k) {
        if (context_.codeIsOneOf(k, {"{", "("}) && code[k].match != noMatch) {
            k = code[k].match;
        } else if (context_.codeIsOneOf(k, {"case", "default"}) && !std::exchange(first, false)) {
            laterCases_.push_back({k, close});
            return;
        }
    }
}

void CStatementWalker::enterIf(std::size_t i) {
    // An if inside the branch of another ends inside it too.
    if (i < conditionalUntil_ || !context_.codeIs(i + 1, "(")) return;
    const std::uint32_t close = context_.tokens.code[i + 1].match;
    if (close != noMatch) conditionalUntil_ = statementEnd(close + 1);
}

void CStatementWalker::sayLeftOutText(std::size_t from, std::size_t to) {
    const CTokens& tokens = context_.tokens;
    const std::size_t begin = from < tokens.code.size() ? tokens.code[from].offset : tokens.text.size();
    const std::size_t end = to < tokens.code.size() ? tokens.code[to].offset : tokens.text.size();
    auto skipped = std::lower_bound(tokens.skipped.begin(), tokens.skipped.end(), begin,
                                    [](const CSkippedText& s, std::size_t offset) { return s.begin < offset; });
    for (; skipped != tokens.skipped.end() && skipped->begin < end; ++skipped) {
        for (std::size_t i = skipped->begin; i < skipped->end;) {
            if (const std::size_t after = commentEnd(tokens.text, i, SourceLanguage::C); after != i) {
                i = after == notClosed ? skipped->end : after;
            } else if (const std::size_t after = literalEnd(tokens.text, i, SourceLanguage::C); after != i) {
                i = after == notClosed ? lineEnd(tokens.text, i) : after;
            } else if (isNameStart(tokens.text[i])) {
                const std::size_t nameStop = nameEnd(tokens.text, i);
                if (watched(tokens.text.substr(i, nameStop - i))) {
                    context_.leave(LeftAside::ConditionalCode);
                    return;
                }
                i = nameStop;
            } else {
                ++i;
            }
        }
    }
}

bool CStatementWalker::watched(std::string_view name) const { return watched_.contains(name); }

}  // namespace quillora
