// Finds the first MessageBox call of a text, and the language it is written
// in. A Delphi call is MessageBox, MessageBoxA or MessageBoxW in any case,
// maybe qualified (Windows.MessageBox), or Application.MessageBox, before an
// opening parenthesis, outside Delphi's comments and strings; a C / C++ call
// is one of the three names as spelled, not a member (after . or ->),
// outside C's comments and literals. Each language's rule finds its first
// call; where they differ, the earlier is taken unless its own signs (quotes,
// casts, operators) say it is written in the other language: then it stands
// in that language's comment or string, and the later one is the call.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "code_form.hpp"
#include "source_lexis.hpp"

namespace quillora {

struct FoundCall {
    CallForm form;          // MessageBoxW stands for every C / C++ call
    std::string_view name;  // as written, qualified
    std::size_t start;      // of the name
    std::size_t arguments;  // after the opening parenthesis
};

std::optional<FoundCall> findFirstCall(std::string_view text);

// The language of the call's form.
SourceLanguage languageOf(CallForm form);

// The language that the first telling sign from `offset` belongs to: a quote,
// a #code or a $number, a comment of one language only, a cast or a macro of
// a text, nil or NULL, a style operator. It looks no further than the
// parenthesis that closes the one before `offset`; none when nothing tells.
std::optional<SourceLanguage> languageShownFrom(std::string_view text, std::size_t offset);

}  // namespace quillora
