// A Pascal set expression, read into its bits: [a, b, c..d], sets joined by
// + (union), - (difference) and * (intersection), in parentheses or a cast
// of the set's type, and names that stand for a whole set (a constant such
// as mbYesNo, or the member being set, as in Flags := Flags + [tfX]).
// `member` names what is set in a refusal: what cannot be evaluated (an
// unknown name, a variable, a function) is refused with
// ReadingCannotEvaluate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "reading/pascal_tokens.hpp"

namespace quillora {

struct SetNames {
    // An element's bit by its name (the last part of a dotted name).
    std::function<std::optional<std::size_t>(std::string_view name)> element;
    // A whole set by its name; none for a name that is not one.
    std::function<std::optional<std::uint32_t>(std::string_view name)> whole;
    // The casts to the set's type: TTaskDialogFlags(…).
    std::function<bool(std::string_view name)> isCast;
};

std::uint32_t readPascalSet(PascalTokens& tokens, std::string_view member, const SetNames& names);

// One element, as Include and Exclude take it: its bit.
std::size_t readPascalSetElement(PascalTokens& tokens, std::string_view member, const SetNames& names);

// Refuses the value of `member` that starts at `at`: it cannot be evaluated.
[[noreturn]] void cannotEvaluate(PascalTokens& tokens, std::size_t at, std::string_view member);

// The dotted name at the cursor (Vcl.Dialogs.mbYes), and its last part.
std::string_view readDottedName(PascalTokens& tokens);
std::string_view lastPart(std::string_view dotted);

}  // namespace quillora
