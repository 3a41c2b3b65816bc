// An independent reader of the C / C++ snippet's call, for the tests: it reads
// the wide string literals back as a C11 or C++11 compiler with trigraphs on
// would, knowing nothing of how the program wrote them, and refuses what such
// a compiler would refuse or read otherwise than the program meant.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "decode_error.hpp"

namespace quillora::testing {

struct DecodedWideCall {
    std::u16string message;
    std::u16string title;
    std::uint32_t style = 0;
    std::vector<std::string_view> literals;  // each literal between its quotes, as written
};

// Reads "MessageBoxW(hWnd, <literals>, <literals>, <n>);" with any white space
// or line breaks between tokens, each text one or more adjacent L"…"
// literals. Throws DecodeError.
DecodedWideCall decodeWideCall(std::string_view source);

struct DecodedWideLiterals {
    std::u16string text;
    std::vector<std::string_view> literals;
};

// Reads the adjacent L"…" literals that make up all of `source`.
DecodedWideLiterals decodeWideLiterals(std::string_view source);

}  // namespace quillora::testing
