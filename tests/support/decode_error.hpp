// What the tests' readers of generated source throw when it is not what a
// compiler would read as the texts typed.
#pragma once

#include <stdexcept>

namespace quillora::testing {

struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace quillora::testing
