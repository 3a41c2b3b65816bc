// Windows-1252, the ANSI code page of French (and English) Windows: what a
// byte of an ANSI string stands for. Both readers of calls need it: a
// narrow C literal's escapes and Delphi's #128 to #255 are such bytes.
#pragma once

#include <array>

namespace quillora {

// The characters of the bytes 0x80 to 0x9F, where the code page has its
// own (0x80 is the euro sign); Windows gives the five bytes it leaves out
// the C1 control of the same value.
inline constexpr std::array<char32_t, 32> windows1252From80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte's character; every byte outside 0x80 to 0x9F is the Latin-1
// character of its value.
constexpr char32_t fromWindows1252(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? windows1252From80[byte - 0x80] : byte;
}

}  // namespace quillora
