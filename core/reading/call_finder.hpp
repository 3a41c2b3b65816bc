// Finds the first MessageBox call of a text, and the language it is written
// in. A Delphi call is MessageBox, MessageBoxA or MessageBoxW in any case,
// maybe qualified (Windows.MessageBox), or Application.MessageBox, before an
// opening parenthesis, outside Delphi's comments and strings; a C / C++ call
// is one of the three names as spelled, not a member (after . or ->),
// outside C's comments and literals.
//
// Delphi and C do not agree on what a comment or a string is ({ } is a
// block in C, "…" no string in Delphi), so the text is read once with each
// language's rules into the calls that language sees in code. A call counts
// for the language that sees it unless its own signs (quotes, casts,
// operators: see languageShownFrom) are the other language's: then it
// stands in a comment or a string of its own language, or is that
// language's call read with the wrong rules. The call read is the first
// that counts in the language of the text:
//
// - where both languages see the same first call, its signs tell its
//   language (Delphi where they tell none);
// - otherwise each language offers its first call that counts, and of the
//   two, the one that shows its own language's signs is taken, then the one
//   the other language too sees in code (not in one of its comments or
//   strings), then the earlier.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "reading/source_lexis.hpp"

namespace quillora {

// The function a call names. Plain MessageBox is ANSI or Unicode as the
// program is built; Application.MessageBox is Delphi's method of three
// arguments, the last optional.
enum class CalledFunction { MessageBox, MessageBoxA, MessageBoxW, ApplicationMessageBox };

struct FoundCall {
    SourceLanguage language;
    CalledFunction function;
    std::string_view name;  // as written, qualified
    std::size_t start;      // of the name
    std::size_t arguments;  // after the opening parenthesis
};

std::optional<FoundCall> findFirstCall(std::string_view text);

// The language that the first telling sign from `offset` belongs to: a quote,
// a #code or a $number, a comment of one language only, a cast or a macro of
// a text, nil or NULL, a style operator. It looks no further than the
// parenthesis that closes the one before `offset`; none when nothing tells.
std::optional<SourceLanguage> languageShownFrom(std::string_view text, std::size_t offset);

}  // namespace quillora
