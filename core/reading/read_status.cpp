#include "reading/read_status.hpp"

#include <iterator>
#include <string>

namespace quillora {

namespace {

constexpr TextId sourceWords[] = {TextId::ReadFromDelphiCode, TextId::ReadFromLazarusCode, TextId::ReadFromCCode,
                                  TextId::ReadFromDelphiComponent, TextId::ReadFromLazarusComponent};
static_assert(std::size(sourceWords) == codeTargets.size(), "a word for each target, in CodeTarget's order");

}  // namespace

std::vector<PartedText> taskDialogReadStatus(const TaskDialogRead& read, Language language) {
    const TextPart source{std::string(textOf(sourceWords[static_cast<std::size_t>(read.target)], language))};
    const std::size_t count = read.leftAside.size();
    if (count == 0) return {formatParts(TextId::ReadStatus, language, {source})};
    std::vector<PartedText> forms;
    std::string words;
    std::vector<std::string> firstWords;  // the list of the first n words, by n
    for (LeftAside what : read.leftAside) {
        if (!words.empty()) words += textOf(TextId::ReadStatusWordSeparator, language);
        words += textOf(leftAsideWords[static_cast<std::size_t>(what)].word, language);
        firstWords.push_back(words);
    }
    forms.push_back(formatParts(TextId::ReadStatusLeftAside, language, {source, {words}}));
    for (std::size_t shown = count - 1; shown > 0; --shown) {
        const std::size_t others = count - shown;
        const std::string list =
            others == 1 ? formatText(TextId::ReadStatusOneMore, language, {firstWords[shown - 1]})
                        : formatText(TextId::ReadStatusMore, language, {firstWords[shown - 1], std::to_string(others)});
        forms.push_back(formatParts(TextId::ReadStatusLeftAside, language, {source, {list}}));
    }
    if (count > 1) forms.push_back(formatParts(TextId::ReadStatusLeftAsideCount, language, {source, {std::to_string(count)}}));
    return forms;
}

}  // namespace quillora
