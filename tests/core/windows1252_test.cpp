// The Windows-1252 table against glibc's own converter, which leaves the
// five bytes the code page does not define unconverted: Windows gives each
// the C1 control of its value.
#include <gtest/gtest.h>

#include <iconv.h>

#include <cstdint>

#include "encoding/windows1252.hpp"

namespace quillora {
namespace {

TEST(Windows1252, EveryByteIsTheCharacterIconvGivesOrItsC1Control) {
    const iconv_t converter = iconv_open("UTF-32LE", "CP1252");
    ASSERT_NE(converter, reinterpret_cast<iconv_t>(-1));
    int undefined = 0;
    for (unsigned byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[4]{};
        char* inPointer = &in;
        char* outPointer = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        const auto converted = iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft);
        const char32_t expected = converted == static_cast<std::size_t>(-1)
                                      ? static_cast<char32_t>(byte)
                                      : static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
        undefined += converted == static_cast<std::size_t>(-1);
        EXPECT_EQ(fromWindows1252(static_cast<unsigned char>(byte)), expected) << "byte " << byte;
    }
    EXPECT_EQ(undefined, 5) << "0x81, 0x8D, 0x8F, 0x90 and 0x9D";
    iconv_close(converter);
}

}  // namespace
}  // namespace quillora
