#include "language/parted_text.hpp"

#include <algorithm>

#include "encoding/utf8.hpp"

namespace quillora {

namespace {

constexpr std::string_view ellipsis = "…";

void append(PartedText& text, TextPart part) {
    if (part.text.empty()) return;
    if (!part.typed && !text.empty() && !text.back().typed) {
        text.back().text += part.text;
    } else {
        text.push_back(std::move(part));
    }
}

// A typed part on one line, and where each of its characters ends.
struct TypedLine {
    std::string text;
    std::vector<std::size_t> ends;  // in bytes
};

TypedLine oneLine(std::string_view typed) {
    TypedLine line;
    for (std::size_t pos = 0; pos < typed.size();) {
        const CodePoint c = decodeUtf8At(typed, pos);
        const bool control = c.value < 0x20 || (c.value >= 0x7F && c.value < 0xA0);
        if (control) {
            line.text += ' ';
        } else {
            line.text.append(typed.substr(pos, c.length));
        }
        line.ends.push_back(line.text.size());
        pos += c.length;
    }
    return line;
}

// Its first `characters` characters, then "…" when that cut it.
std::string shortened(const TypedLine& line, std::size_t characters) {
    if (characters >= line.ends.size()) return line.text;
    std::string cut = line.text.substr(0, characters == 0 ? 0 : line.ends[characters - 1]);
    while (!cut.empty() && cut.back() == ' ') cut.pop_back();
    return cut + std::string(ellipsis);
}

}  // namespace

PartedText formatParts(TextId id, Language language, std::initializer_list<TextPart> arguments) {
    PartedText text;
    forEachPatternPiece(
        textOf(id, language), arguments.size(), [&text](std::string_view run) { append(text, {std::string(run), false}); },
        [&](std::size_t argument) { append(text, arguments.begin()[argument]); });
    return text;
}

std::string joinedText(const PartedText& text) {
    std::string joined;
    for (const TextPart& part : text) joined += part.text;
    return joined;
}

std::string fitText(const PartedText& text, int width, const TextMeasure& measure) {
    // No character is narrower than half a unit: a longer part never fits
    // whole, and is cut before anything is measured.
    const std::size_t mostCharacters = 2 * static_cast<std::size_t>(std::max(width, 1));
    std::vector<TypedLine> typed;
    std::size_t longest = 0;
    for (const TextPart& part : text) {
        if (!part.typed) continue;
        typed.push_back(oneLine(part.text));
        longest = std::max(longest, typed.back().ends.size());
    }
    const auto shown = [&](std::size_t characters) {
        std::string line;
        auto next = typed.begin();
        for (const TextPart& part : text) line += part.typed ? shortened(*next++, characters) : part.text;
        return line;
    };
    std::size_t fits = 0, tooLong = std::min(longest, mostCharacters);
    if (longest <= mostCharacters) {
        std::string whole = shown(longest);
        if (longest == 0 || measure(whole) <= width) return whole;
    }
    // The longest length that fits, by halves: `fits` is 0 or fits,
    // `tooLong` does not.
    while (tooLong - fits > 1) {
        const std::size_t middle = fits + (tooLong - fits) / 2;
        (measure(shown(middle)) <= width ? fits : tooLong) = middle;
    }
    return shown(fits);
}

std::string fitForms(std::span<const PartedText> forms, int width, const TextMeasure& measure) {
    for (std::size_t i = 0; i + 1 < forms.size(); ++i) {
        std::string whole = joinedText(forms[i]);
        if (measure(whole) <= width) return whole;
    }
    return forms.empty() ? std::string() : fitText(forms.back(), width, measure);
}

}  // namespace quillora
