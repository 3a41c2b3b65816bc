#include "pascal_strings.hpp"

#include <algorithm>
#include <string>

#include "decode_error.hpp"

namespace quillora::testing {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }

class StringScanner {
public:
    explicit StringScanner(std::string_view source) : s_(source) {}

    std::size_t longest() {
        std::size_t longest = 0;
        while (p_ < s_.size()) {
            const char c = s_[p_];
            if ((c == '\'' || c == '#') && atStringPart()) {
                longest = std::max(longest, characterString());
            } else if ((c != '/' && c != '{' && c != '(') || !skipComment()) {
                ++p_;
            }
        }
        return longest;
    }

private:
    bool atStringPart() const { return peek() == '\'' || (peek() == '#' && (isDigit(peek(1)) || peek(1) == '$')); }

    // The quoted pieces and codes from here up to the first character that is neither.
    std::size_t characterString() {
        std::size_t length = 0;
        while (atStringPart()) length += peek() == '\'' ? quotedPiece() : code();
        return length;
    }

    // Its bytes between the quotes; a piece is most of a snippet, so it is
    // crossed an apostrophe at a time.
    std::size_t quotedPiece() {
        const std::size_t start = ++p_;
        for (;;) {
            const std::size_t quote = s_.find('\'', p_);
            const std::string_view run = s_.substr(p_, quote == std::string_view::npos ? s_.size() : quote - p_);
            if (quote == std::string_view::npos || run.find('\r') != std::string_view::npos ||
                run.find('\n') != std::string_view::npos) {
                throw DecodeError("a quoted piece left open at byte " + std::to_string(start - 1));
            }
            p_ = quote + 1;
            if (peek() != '\'') return quote - start;
            ++p_;  // a doubled apostrophe, two bytes of the piece
        }
    }

    std::size_t code() {
        ++p_;
        if (peek() == '$') {
            ++p_;
            while (isHexDigit(peek())) ++p_;
        } else {
            while (isDigit(peek())) ++p_;
        }
        return 1;
    }

    bool skipComment() {
        if (peek() == '/' && peek(1) == '/') return skipPast("\n", 2);
        if (peek() == '{') return skipPast("}", 1);
        if (peek() == '(' && peek(1) == '*') return skipPast("*)", 2);
        return false;
    }

    bool skipPast(std::string_view end, std::size_t opening) {
        const std::size_t found = s_.find(end, p_ + opening);
        p_ = found == std::string_view::npos ? s_.size() : found + end.size();
        return true;
    }

    char peek(std::size_t ahead = 0) const { return p_ + ahead < s_.size() ? s_[p_ + ahead] : '\0'; }

    std::string_view s_;
    std::size_t p_ = 0;
};

}  // namespace

std::size_t longestCharacterString(std::string_view source) { return StringScanner(source).longest(); }

}  // namespace quillora::testing
