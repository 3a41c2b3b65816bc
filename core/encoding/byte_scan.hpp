// Finding the first byte of a kind in a long text, eight bytes at a time:
// the writers of literals look for the few bytes they must escape.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quillora {

inline constexpr std::uint64_t everyByte = 0x0101010101010101;
inline constexpr std::uint64_t highBits = everyByte * 0x80;

// Flags (bit 7 of each byte) the zero bytes of x: (x - 0x0101..) & ~x & 0x8080..
// The lowest flag is always right; those above it may not be.
constexpr std::uint64_t zeroBytes(std::uint64_t x) { return (x - everyByte) & ~x & highBits; }

// Flags the bytes of x below 0x20, the control characters, the same way.
constexpr std::uint64_t controlBytes(std::uint64_t x) { return (x - everyByte * 0x20) & ~x & highBits; }

// The first byte in [pos, end) of `text` that `isSpecial` accepts, or `end`.
// `flagsOf` flags the special bytes of eight bytes read as one word, its
// lowest flag always right; on a little-endian machine that flag is the
// first byte in memory, elsewhere the byte loop finds it.
template <class FlagsOf, class IsSpecial>
std::size_t findSpecialByte(std::string_view text, std::size_t pos, std::size_t end, FlagsOf flagsOf,
                            IsSpecial isSpecial) {
    for (; end - pos >= sizeof(std::uint64_t); pos += sizeof(std::uint64_t)) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + pos, sizeof bytes);
        const std::uint64_t flags = flagsOf(bytes);
        if (flags == 0) continue;
        // One branch or the other, so that no compiler sees code after a
        // return (MSVC's C4702).
        if constexpr (std::endian::native == std::endian::little) {
            return pos + static_cast<std::size_t>(std::countr_zero(flags)) / 8;
        } else {
            break;
        }
    }
    while (pos < end && !isSpecial(static_cast<unsigned char>(text[pos]))) ++pos;
    return pos;
}

}  // namespace quillora
