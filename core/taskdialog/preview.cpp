#include "taskdialog/preview.hpp"

#include "language/texts.hpp"
#include "taskdialog/labels.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

namespace {

int iconValue(TaskDialogIcon icon) { return info(icon).cIcon ? info(icon).cIcon->value : 0; }

int answerOf(const DialogButton& button) {
    if (const auto* custom = std::get_if<CustomButtonRef>(&button)) return customButtonId(custom->index);
    return info(std::get<CommonButton>(button)).cAnswer->value;
}

// The button of the design that gives `answer`, if any.
std::optional<DialogButton> buttonAnswering(const TaskDialogDesign& design, int answer) {
    for (const DialogButton& button : dialogButtons(design)) {
        if (answerOf(button) == answer) return button;
    }
    return std::nullopt;
}

}  // namespace

TaskDialogPreview previewOf(const TaskDialogDesign& design) {
    TaskDialogPreview preview;
    for (TaskDialogFlag flag : flagsOf(design)) preview.flags |= static_cast<std::uint32_t>(info(flag).cFlag->value);
    for (const CommonButtonInfo& button : commonButtons) {
        if (design.has(button.value)) preview.commonButtons |= static_cast<std::uint32_t>(button.cFlag->value);
    }
    preview.mainIcon = iconValue(design.mainIcon);
    preview.footerIcon = iconValue(design.footerIcon);
    for (std::size_t i = 0; i < design.customButtons.size(); ++i) {
        preview.buttons.push_back({customButtonId(i), customButtonCaption(design, i)});
    }
    for (std::size_t i = 0; i < design.radioButtons.size(); ++i) {
        preview.radioButtons.push_back({radioButtonId(i), design.radioButtons[i]});
    }
    preview.defaultButton = answerOf(effectiveDefaultButton(design));
    if (design.defaultRadioButton) preview.defaultRadioButton = radioButtonId(*design.defaultRadioButton);
    return preview;
}

PartedText answerDescription(const TaskDialogDesign& design, const PreviewAnswer& answer, Language language) {
    const std::optional<DialogButton> answered = buttonAnswering(design, answer.button);
    TextPart name;
    if (const auto* custom = answered ? std::get_if<CustomButtonRef>(&*answered) : nullptr) {
        name = typedPart(shownLabel(design.customButtons[custom->index].text));
    } else if (answered) {
        name.text = textOf(info(std::get<CommonButton>(*answered)).caption, language);
    } else {
        name.text = textOf(TextId::TaskPreviewClosed, language);  // by Escape or the close box
    }
    PartedText text = formatParts(TextId::TaskPreviewAnswer, language, {{std::to_string(answer.button)}, name});
    const auto add = [&](TextId id, std::initializer_list<TextPart> arguments) {
        text.push_back({std::string(textOf(TextId::TaskPreviewSeparator, language))});
        for (TextPart& part : formatParts(id, language, arguments)) text.push_back(std::move(part));
    };
    if (!design.radioButtons.empty()) add(TextId::TaskPreviewRadio, {{std::to_string(answer.radioButton)}});
    if (!design.verificationText.empty()) add(answer.verified ? TextId::TaskPreviewChecked : TextId::TaskPreviewUnchecked, {});
    if (answer.link) add(TextId::TaskPreviewLastLink, {typedPart(*answer.link)});
    return text;
}

}  // namespace quillora
