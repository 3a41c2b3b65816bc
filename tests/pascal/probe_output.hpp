// What the Pascal test programs write out, read back: a line of key=value
// fields for each dialog, texts as hexadecimal digits of what the library
// holds.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "taskdialog/code_target.hpp"
#include "taskdialog/design.hpp"

namespace quillora::testing {

using ProbeFields = std::multimap<std::string, std::string>;

// A text as the library holds it: UTF-16 in Delphi, UTF-8 in the LCL.
// `target` is Delphi or Lazarus.
std::string hexOf(const std::string& text, CodeTarget target);

// The bytes hexadecimal digits stand for, two a byte.
std::string bytesOfHex(const std::string& hex);

std::string digit(bool b);

// The fields of a line; a key given several times keeps each value.
ProbeFields fieldsOf(const std::string& line);
std::vector<std::string> all(const ProbeFields& fields, const std::string& key);
// The first value of a key, or "<none>".
std::string one(const ProbeFields& fields, const std::string& key);

// A test failure for each property that every probe writes alike (texts,
// icons, common buttons, flags) and that `library`'s TTaskDialog (Delphi or
// Lazarus) does not hold as the design says, its ExpandButtonCaption
// `expandButtonCaption`.
void expectDialogFields(const TaskDialogDesign& design, const std::string& expandButtonCaption, CodeTarget library,
                        const ProbeFields& fields);

}  // namespace quillora::testing
