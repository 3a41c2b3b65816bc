// The strings of form files (Delphi's .dfm, Lazarus's .lfm) as each IDE
// writes them: quoted runs of characters and #N codes, which a property
// whose value is a string joins, as a Pascal string expression does. Each
// IDE's rules are data, for the writer of components and the readers of
// form files alike.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillora {

// What a #N code of a form file stands for.
enum class FormCodeMeaning {
    Utf16Unit,  // Delphi's parser: a unit, two of which may make a surrogate pair
    CodePoint,  // the LCL's (LRSObjectTextToBinary): a character, written back in UTF-8
};

struct FormStringRules {
    // Characters beyond ASCII as #N of their UTF-16 units (Delphi), or as
    // they are in UTF-8 (Lazarus). Control characters are #N in both.
    bool codesBeyondAscii;
    // An apostrophe as #39 (Delphi), or doubled inside quotes (Lazarus).
    bool apostropheAsCode;
    // A string of more UTF-16 units starts on the line after "Name = ", in
    // pieces of that many units, each line but the last ending in " +" and
    // indented two spaces more than the property; 0: never cut.
    std::size_t unitsPerLine;
    FormCodeMeaning codes;
};

// Delphi's ObjectBinaryToText, as real .dfm files show it.
inline constexpr FormStringRules delphiFormStrings{true, true, 64, FormCodeMeaning::Utf16Unit};
// The LCL's LRSObjectBinaryToText (lcl/lresources.pp).
inline constexpr FormStringRules lazarusFormStrings{false, false, 0, FormCodeMeaning::CodePoint};

// The lines that give the string property `name` the UTF-8 text `text`, the
// property at `indent`: "Name = 'text'", or for a string the rules cut,
// "Name = " then the pieces on lines of their own. Ill-formed UTF-8 is
// written as U+FFFD where the rules write codes, as it is elsewhere.
std::vector<std::string> formStringProperty(std::string_view indent, std::string_view name, std::string_view text,
                                            const FormStringRules& rules);

}  // namespace quillora
