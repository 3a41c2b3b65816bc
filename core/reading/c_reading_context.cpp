#include "reading/c_reading_context.hpp"

namespace quillora {

std::vector<LeftAside> CReadingContext::leftAside() const {
    std::vector<LeftAside> list;
    for (const LeftAsideInfo& word : leftAsideWords) {
        if (leftAside_[static_cast<std::size_t>(word.value)]) list.push_back(word.value);
    }
    return list;
}

std::string CReadingContext::tokenName(const CTokenRange& range, std::size_t i) const {
    const std::size_t at = range.begin + i;
    const std::size_t offset = at < range.tokens->size() ? (*range.tokens)[at].offset : tokens.text.size();
    return cursorAt(offset).nextTokenName();
}

void CReadingContext::failCutShort(std::size_t offset) const {
    if (tokens.unclosedComment) failAt(*tokens.unclosedComment, TextId::ReadingCommentNotClosed);
    failAt(offset, TextId::TaskReadingCutShort);
}

void CReadingContext::failExpecting(const CTokenRange& range, std::size_t i, std::string_view what) const {
    const std::size_t at = range.begin + i;
    if (at >= range.tokens->size()) failCutShort(range.tokens->empty() ? 0 : range.front().offset);
    failAt((*range.tokens)[at].offset, TextId::ReadingExpected, {what, tokenName(range, i)});
}

}  // namespace quillora
