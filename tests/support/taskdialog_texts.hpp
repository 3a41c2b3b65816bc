// The texts that task dialog code sets, read back from its statements with
// the tests' own decoders, knowing only the code's shape: Delphi's
// "<target>:=<expression>;" and C's "config.<member> = <literals>;" and
// "{<id>, <literals>}" array entries. Each statement is one element of the
// code's lines, as the writers give them.
#pragma once

#include <string>
#include <vector>

#include "decode_error.hpp"

namespace quillora::testing {

struct DelphiText {
    std::string target;  // what is set: "dialogue.Caption", "bouton.Caption"…
    std::string text;
    std::vector<std::string> literals;  // each quoted piece as written
};

struct CText {
    std::string target;  // "config.pszContent", or the id of an array's entry: "{100"
    std::u16string text;
    std::vector<std::string> literals;  // each literal between its quotes
};

// Throws DecodeError when a statement's text does not read back.
std::vector<DelphiText> readDelphiTexts(const std::vector<std::string>& statements);
std::vector<CText> readCTexts(const std::vector<std::string>& statements);

}  // namespace quillora::testing
