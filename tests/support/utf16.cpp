#include "utf16.hpp"

#include <cstdint>

namespace quillora::testing {

namespace {

// Unicode's table of well-formed byte sequences: for each lead byte, the
// number of bytes and the range of the second; later bytes are 80..BF.
struct SequenceKind {
    unsigned char leadLow, leadHigh;
    int length;
    unsigned char secondLow, secondHigh;
};

constexpr SequenceKind wellFormed[] = {
    {0x00, 0x7F, 1, 0, 0},       {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

void appendUnits(std::u16string& out, std::uint32_t codePoint) {
    if (codePoint < 0x10000) {
        out += static_cast<char16_t>(codePoint);
    } else {
        codePoint -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (codePoint >> 10));
        out += static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF));
    }
}

}  // namespace

std::u16string utf16Of(std::string_view utf8) {
    std::u16string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const SequenceKind* kind = nullptr;
        for (const SequenceKind& k : wellFormed) {
            if (lead >= k.leadLow && lead <= k.leadHigh) kind = &k;
        }
        if (!kind) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        std::uint32_t codePoint = kind->length == 1 ? lead : lead & (0xFF >> (kind->length + 1));
        int taken = 1;
        for (; taken < kind->length && i + taken < utf8.size(); ++taken) {
            const auto next = static_cast<unsigned char>(utf8[i + taken]);
            const unsigned char low = taken == 1 ? kind->secondLow : 0x80;
            const unsigned char high = taken == 1 ? kind->secondHigh : 0xBF;
            if (next < low || next > high) break;
            codePoint = codePoint << 6 | (next & 0x3F);
        }
        if (taken == kind->length) {
            appendUnits(out, codePoint);
        } else {
            out += u'\uFFFD';  // the bytes taken so far are one maximal subpart
        }
        i += taken;
    }
    return out;
}

std::string utf8Of(std::u16string_view utf16) {
    std::string out;
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        std::uint32_t code = utf16[i];
        const bool pairs = code >= 0xD800 && code <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
                           utf16[i + 1] <= 0xDFFF;
        if (pairs) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[++i] - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

std::string hexUnits(std::u16string_view units) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (char16_t unit : units) {
        for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 0xF];
    }
    return out;
}

}  // namespace quillora::testing
