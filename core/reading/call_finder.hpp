// Finds the first MessageBox call of a text, and the language it is written
// in. A Delphi call is MessageBox, MessageBoxA or MessageBoxW in any case,
// maybe qualified (Windows.MessageBox), or Application.MessageBox, before an
// opening parenthesis, outside Delphi's comments and strings; a C / C++ call
// is one of the three names as spelled, not a member (after . or ->),
// outside C's comments and literals. Each language's rules find their first
// call. Where both find the same, its own signs (quotes, casts, operators)
// tell its language. Where they differ, one of them stands in a comment or
// a string of the other language, or is written as only one language
// writes it (messagebox, Application.MessageBox): the call taken is the one
// the other language too sees in code, then the one whose signs are those of
// the language that found it, then the earlier. A call written in the other
// language's signs and standing in its comment or string is no call.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "messagebox/code_form.hpp"
#include "reading/source_lexis.hpp"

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
