// The tokens both readers of generated source share: spaces and line breaks,
// fixed tokens, decimal numbers, and failures that say at which byte.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "decode_error.hpp"

namespace quillora::testing {

class DecodeCursor {
protected:
    explicit DecodeCursor(std::string_view source) : s_(source) {}

    std::uint32_t number() {
        skipSpace();
        std::uint64_t n = 0;
        const std::size_t start = p_;
        while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9') {
            n = n * 10 + static_cast<std::uint64_t>(s_[p_++] - '0');
            if (n > UINT32_MAX) fail("number too large");
        }
        if (p_ == start) fail("expected a number");
        return static_cast<std::uint32_t>(n);
    }

    void expect(std::string_view token) {
        skipSpace();
        if (s_.substr(p_, token.size()) != token) fail("expected '" + std::string(token) + "'");
        p_ += token.size();
    }

    void skipSpace() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\r' || s_[p_] == '\n')) ++p_;
    }

    char peek() const { return p_ < s_.size() ? s_[p_] : '\0'; }

    [[noreturn]] void fail(const std::string& what) const {
        throw DecodeError(what + " at byte " + std::to_string(p_));
    }

    std::string_view s_;
    std::size_t p_ = 0;
};

}  // namespace quillora::testing
