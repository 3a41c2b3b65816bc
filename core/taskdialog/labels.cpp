#include "taskdialog/labels.hpp"

#include "encoding/utf8.hpp"
#include "language/texts.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

namespace {

constexpr std::size_t labelCharacters = 60;

}  // namespace

std::string shownLabel(std::string_view text) {
    std::string label;
    std::size_t pos = 0;
    for (std::size_t characters = 0; pos < text.size(); ++characters) {
        if (characters == labelCharacters) {
            label += "…";
            break;
        }
        CodePoint c = decodeUtf8At(text, pos);
        pos += c.length;
        if (c.value == '&' && pos < text.size()) {
            c = decodeUtf8At(text, pos);  // the access key, or the second & of &&
            pos += c.length;
        }
        const bool control = c.value < 0x20 || (c.value >= 0x7F && c.value < 0xA0);
        appendUtf8(label, control ? U' ' : c.value);
    }
    return label;
}

std::string quotedLabel(std::string_view text, Language language) {
    return formatText(TextId::Quoted, language, {shownLabel(text)});
}

std::string buttonLabel(const TaskDialogDesign& design, const DialogButton& button, Language language) {
    if (const auto* custom = std::get_if<CustomButtonRef>(&button)) {
        return quotedLabel(design.customButtons[custom->index].text, language);
    }
    return std::string(textOf(info(std::get<CommonButton>(button)).caption, language));
}

}  // namespace quillora
