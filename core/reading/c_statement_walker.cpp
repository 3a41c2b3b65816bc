#include "reading/c_statement_walker.hpp"

#include <algorithm>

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
    for (std::size_t k = i + 1; k < end; ++k) {
        if (context_.codeIsName(k) && watched(context_.textOf(context_.tokens.code[k]))) {
            context_.leave(LeftAside::ConditionalCode);
            break;
        }
    }
    return end;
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
