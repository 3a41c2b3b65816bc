#include "reading/source_cursor.hpp"

#include <algorithm>

#include "encoding/digits.hpp"
#include "encoding/utf8.hpp"

namespace quillora {

namespace {

constexpr std::uint64_t largestNumber = 0xFFFFFFFF;
constexpr std::size_t deepestNesting = 100;
// Longer tokens are cut in a refusal's text.
constexpr std::size_t longestQuotedToken = 40;

}  // namespace

TextPosition positionIn(std::string_view text, std::size_t offset) {
    TextPosition position{1, 1};
    const std::size_t end = std::min(offset, text.size());
    for (std::size_t i = 0; i < end; ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < end && text[i + 1] == '\n') ++i;
            ++position.line;
            position.column = 1;
        } else if (!isContinuationByte(c)) {
            ++position.column;
        }
    }
    return position;
}

std::string refusalText(std::string_view text, const ReadFailure& failure, Language language) {
    if (!failure.offset) return formatText(TextId::ReadingRefusal, language, {failure.reason});
    const TextPosition position = positionIn(text, *failure.offset);
    return formatText(TextId::ReadingRefusalAt, language,
                      {failure.reason, std::to_string(position.line), std::to_string(position.column)});
}

SourceCursor::SourceCursor(std::string_view text, SourceLanguage language, Language refusalLanguage,
                           std::size_t offset)
    : text_(text), language_(language), refusalLanguage_(refusalLanguage), offset_(offset) {}

char SourceCursor::peek(std::size_t ahead) const {
    return offset_ + ahead < text_.size() ? text_[offset_ + ahead] : '\0';
}

void SourceCursor::skipSpace() {
    offset_ = spaceEnd(text_, offset_, language_);
    if (commentEnd(text_, offset_, language_) == notClosed) fail(TextId::ReadingCommentNotClosed);
}

bool SourceCursor::take(std::string_view symbol) {
    skipSpace();
    if (!text_.substr(offset_).starts_with(symbol)) return false;
    offset_ += symbol.size();
    return true;
}

bool SourceCursor::takeName(std::string_view name) {
    skipSpace();
    if (!atName()) return false;
    const std::size_t end = nameEnd(text_, offset_);
    if (!sameName(text_.substr(offset_, end - offset_), name)) return false;
    offset_ = end;
    return true;
}

std::string_view SourceCursor::readName() {
    const std::size_t start = offset_;
    offset_ = nameEnd(text_, offset_);
    return text_.substr(start, offset_ - start);
}

bool SourceCursor::atNumber() const {
    return isDigit(peek()) || (language_ == SourceLanguage::Delphi && peek() == '$');
}

std::uint32_t SourceCursor::readNumber() {
    const std::size_t start = offset_;
    unsigned base = 10;
    if (language_ == SourceLanguage::Delphi && peek() == '$') {
        base = 16;
        advance();
    } else if (language_ == SourceLanguage::C && peek() == '0' && (peek(1) == 'x' || peek(1) == 'X')) {
        base = 16;
        advance(2);
    } else if (language_ == SourceLanguage::C && peek() == '0') {
        base = 8;  // the 0 is its first digit
    }
    const std::uint32_t value = readDigits(base, start);
    if (language_ == SourceLanguage::C) {
        while (std::string_view("uUlL").find(peek()) != std::string_view::npos) advance();
    }
    if (isNameCharacter(peek())) failAt(start, TextId::ReadingNumberMalformed, {nextTokenNameAt(start)});
    return value;
}

std::uint32_t SourceCursor::readDigits(unsigned base, std::size_t numberStart) {
    std::uint64_t value = 0;
    const std::size_t digitsStart = offset_;
    for (int digit; (digit = digitValue(peek())) >= 0 && static_cast<unsigned>(digit) < base; advance()) {
        value = value * base + static_cast<unsigned>(digit);
        if (value > largestNumber) failAt(numberStart, TextId::ReadingNumberOver32Bits, {nextTokenNameAt(numberStart)});
    }
    if (offset_ == digitsStart) failAt(numberStart, TextId::ReadingNumberMalformed, {nextTokenNameAt(numberStart)});
    return static_cast<std::uint32_t>(value);
}

void SourceCursor::skipArgument() {
    std::size_t depth = 0;
    for (;;) {
        skipSpace();
        if (atEnd()) return;
        const char c = peek();
        if (depth == 0 && (c == ',' || c == ')')) return;
        if (c == '(' || c == '[' || c == '{') {
            ++depth;
        } else if ((c == ')' || c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (const std::size_t end = literalEnd(text_, offset_, language_); end != offset_) {
            if (end == notClosed) fail(TextId::ReadingStringNotClosed);
            offset_ = end;
            continue;
        } else if (isNameCharacter(c)) {
            offset_ = nameEnd(text_, offset_);
            continue;
        }
        advance();
    }
}

std::string SourceCursor::nextTokenName() const { return nextTokenNameAt(offset_); }

std::string SourceCursor::nextTokenNameAt(std::size_t offset) const {
    if (offset >= text_.size()) return std::string(phrase(TextId::ReadingEndOfText));
    const char c = text_[offset];
    if (static_cast<unsigned char>(c) < 0x20) {
        return phrase(TextId::ReadingControlCharacter, {std::to_string(static_cast<int>(c))});
    }
    const std::size_t nameStart = offset + (c == '$' ? 1 : 0);
    std::size_t end = nameEnd(text_, nameStart);
    if (end == nameStart) {
        const CodePoint character = decodeUtf8At(text_, offset);
        if (!character.wellFormed) return quoted("\xEF\xBF\xBD");  // U+FFFD stands for what is not UTF-8
        end = offset + character.length;
    }
    return quoted(shortened(text_.substr(offset, end - offset)));
}

std::string SourceCursor::shortened(std::string_view name) {
    if (name.size() <= longestQuotedToken) return std::string(name);
    std::size_t cut = longestQuotedToken;
    while (cut > 0 && isContinuationByte(name[cut])) --cut;
    return std::string(name.substr(0, cut)) + "…";
}

std::string SourceCursor::quoted(std::string_view token) const {
    return phrase(TextId::Quoted, {token});
}

SourceCursor::Nesting::Nesting(SourceCursor& cursor) : cursor_(cursor) {
    if (cursor_.depth_ == deepestNesting) cursor_.fail(TextId::ReadingTooDeep, {std::to_string(deepestNesting)});
    ++cursor_.depth_;
}

void SourceCursor::failAt(std::size_t offset, TextId id, std::initializer_list<std::string_view> arguments) const {
    throw ReadFailure{phrase(id, arguments), offset};
}

void SourceCursor::failExpecting(std::string_view what) {
    skipSpace();
    fail(TextId::ReadingExpected, {what, nextTokenName()});
}

}  // namespace quillora
