#include "reading/c_reading_context.hpp"

#include "encoding/utf8.hpp"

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

std::string CReadingContext::quoted(std::string_view text) const {
    const std::string shortened = SourceCursor::shortened(text);
    std::string wellFormed;
    for (std::size_t i = 0; i < shortened.size();) {
        const CodePoint character = decodeUtf8At(shortened, i);
        appendUtf8(wellFormed, character.wellFormed ? character.value : replacementCharacter);
        i += character.length;
    }
    return cursor_.quoted(wellFormed);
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
