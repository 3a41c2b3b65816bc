// A text the program shows in a place of fixed width, a panel of a status
// bar: the table's words and every number, and the parts the user typed (a
// button's caption, a link's address). Where it is too wide for its place,
// only the typed parts are shortened, each ending in "…": what the program
// says always shows whole.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "language/texts.hpp"

namespace quillora {

struct TextPart {
    std::string text;    // UTF-8
    bool typed = false;  // the user's: it may be shortened, and shows on one line

    bool operator==(const TextPart&) const = default;
};

using PartedText = std::vector<TextPart>;

inline TextPart typedPart(std::string text) { return {std::move(text), true}; }

// The table's text with each {n} replaced by arguments[n], which keep their
// kind; the table's own words are fixed parts.
PartedText formatParts(TextId id, Language language, std::initializer_list<TextPart> arguments);

// The text whole, the typed parts as they were typed.
std::string joinedText(const PartedText& text);

// How wide a UTF-8 text shows, in the unit of the width given to fitText.
using TextMeasure = std::function<int(std::string_view)>;

// The text as it shows in `width`: whole when it fits; otherwise each typed
// part longer than the longest length that lets the text fit is cut to that
// length and ends in "…". The fixed parts stay whole even where they alone
// are too wide. The control characters of typed parts show as spaces.
std::string fitText(const PartedText& text, int width, const TextMeasure& measure);

// A text said in shorter and shorter forms, the fullest first, where a
// fixed part may go (a list that ends in "and 3 more"): the first form
// that shows whole in `width`, else the last one fitted as above.
std::string fitForms(std::span<const PartedText> forms, int width, const TextMeasure& measure);

}  // namespace quillora
