#include "reading/read_status.hpp"

namespace quillora {

namespace {

// What was read, by its target and whether it was a component.
TextId sourceWord(const TaskDialogRead& read) {
    switch (read.target) {
        case CodeTarget::Lazarus: return read.component ? TextId::ReadFromLazarusComponent : TextId::ReadFromLazarusCode;
        case CodeTarget::C: return TextId::ReadFromCCode;
        case CodeTarget::DelphiDfm: return TextId::ReadFromDelphiComponent;
        case CodeTarget::LazarusLfm: return TextId::ReadFromLazarusComponent;
        case CodeTarget::Delphi: break;
    }
    return read.component ? TextId::ReadFromDelphiComponent : TextId::ReadFromDelphiCode;
}

}  // namespace

std::string taskDialogReadStatus(const TaskDialogRead& read, Language language) {
    const std::string_view source = textOf(sourceWord(read), language);
    if (read.leftAside.empty()) return formatText(TextId::ReadStatus, language, {source});
    std::string words;
    for (LeftAside what : read.leftAside) {
        if (!words.empty()) words += ", ";
        words += textOf(leftAsideWords[static_cast<std::size_t>(what)].word, language);
    }
    return formatText(TextId::ReadStatusLeftAside, language, {source, words});
}

}  // namespace quillora
