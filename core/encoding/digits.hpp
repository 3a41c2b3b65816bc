// Digits as source code writes numbers and escapes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quillora {

// 0 to 15 for a decimal or hexadecimal digit, in either case; -1 for any
// other character. Callers reading another base stop at a digit's value
// beyond it.
constexpr int digitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// 50, 1F600 or, with four digits at least, 00E9: upper-case hexadecimal
// without a prefix, as refusals and the style's values show codes.
inline std::string upperHex(std::uint32_t value, std::size_t minDigits = 1) {
    std::string text;
    do {
        text.insert(text.begin(), "0123456789ABCDEF"[value % 16]);
        value /= 16;
    } while (value != 0);
    if (text.size() < minDigits) text.insert(0, minDigits - text.size(), '0');
    return text;
}

}  // namespace quillora
