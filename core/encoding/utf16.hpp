// UTF-16's surrogates: the two halves of a pair that together stand for one
// character beyond U+FFFF, and that stand for nothing alone.
#pragma once

#include <cstdint>

namespace quillora {

constexpr bool isHighSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool isLowSurrogate(std::uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool isSurrogate(std::uint32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }

// The character of a high and a low surrogate, in that order.
constexpr char32_t fromSurrogatePair(std::uint32_t high, std::uint32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

}  // namespace quillora
