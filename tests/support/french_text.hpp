// Long messages for the tests and the benchmarks: French sentences as a user
// types them, the same text on every run and every platform.
#pragma once

#include <cstddef>
#include <string>

namespace quillora::testing {

// Lines of one to three sentences separated by CR LF, with now and then a
// blank line: apostrophes, accents, the euro sign, CJK characters and an
// emoji, so that every kind of character is on the path. UTF-8, cut to
// `bytes` at a character boundary.
std::string frenchText(std::size_t bytes);

}  // namespace quillora::testing
