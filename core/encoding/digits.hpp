// Digits as source code writes numbers and escapes.
#pragma once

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

}  // namespace quillora
