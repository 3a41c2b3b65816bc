// An independent reader of the snippet's MessageBox call, for the tests: it
// parses the Delphi string expressions back into the texts they stand for,
// knowing nothing of how the program wrote them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "decode_error.hpp"

namespace quillora::testing {

struct DecodedCall {
    std::string message;
    std::string title;
    std::uint32_t style = 0;
    std::vector<std::string_view> literals;  // each quoted piece as written, quotes excluded
};

// Reads "MessageBox(Handle, pchar(<expr>) , pchar(<expr>), <n>);" or
// "Application.MessageBox(pchar(<expr>), pchar(<expr>), <n>);" with any white
// space or line breaks between tokens. Throws DecodeError.
DecodedCall decodeCall(std::string_view source);

struct DecodedExpression {
    std::string text;
    std::vector<std::string_view> literals;  // each quoted piece as written, quotes excluded
};

// Reads the string expression that is all of `source`: quoted pieces and
// #N codes, joined by + across lines. Throws DecodeError.
DecodedExpression decodeExpression(std::string_view source);

// The lengths, in bytes, of the physical lines of a CR LF separated text.
std::vector<std::size_t> physicalLineLengths(std::string_view text);

}  // namespace quillora::testing
