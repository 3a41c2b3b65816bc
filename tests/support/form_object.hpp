// An independent reader of one object of a form file (.dfm, .lfm), for the
// tests: it knows nothing of how the program writes components, only the
// form files' syntax and how each IDE writes strings, which it holds the
// text to. It gives every property as a line, in the order written, so that
// a test compares a whole component with what a design must give.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "decode_error.hpp"

namespace quillora::testing {

enum class FormDialect {
    // Delphi: #N codes are UTF-16 units, apostrophes and every character
    // past ASCII are codes, and a string of more than 64 units starts on the
    // line after "Name = " in lines of exactly 64 units but the last.
    Delphi,
    // Lazarus: #N codes are characters, for control characters only; other
    // characters raw in UTF-8, apostrophes doubled, no string cut.
    Lazarus,
};

struct FormObject {
    std::string name;
    std::string className;
    // "Caption = 'text'", "MainIcon = 1", "Flags = [tfA, tfB]",
    // "Buttons = <2>", then each item's as "Buttons[0].Caption = 'text'".
    // A string is its characters, UTF-8, between apostrophes, with
    // control characters and \ escaped as formString writes them.
    std::vector<std::string> properties;
};

// A text as `properties` shows a string: '…', with \\, \r, \n, \t and \xNN
// for the other control characters.
std::string formString(std::string_view utf8);

// Reads "object Name: Class … end", the whole of `text` but white space.
// Throws DecodeError where the text is not a form file's object, or not
// written as that IDE writes strings.
FormObject readFormObject(std::string_view text, FormDialect dialect);

}  // namespace quillora::testing
