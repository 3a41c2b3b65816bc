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
            if (atStringPart()) {
                longest = std::max(longest, characterString());
            } else if (!skipComment()) {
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

    std::size_t quotedPiece() {
        const std::size_t start = ++p_;
        for (;; ++p_) {
            if (p_ == s_.size() || s_[p_] == '\r' || s_[p_] == '\n') {
                throw DecodeError("a quoted piece left open at byte " + std::to_string(start - 1));
            }
            if (s_[p_] != '\'') continue;
            if (peek(1) != '\'') break;
            ++p_;  // a doubled apostrophe, two bytes of the piece
        }
        return p_++ - start;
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
