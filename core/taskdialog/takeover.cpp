#include "taskdialog/takeover.hpp"

#include <array>
#include <cstddef>
#include <optional>

#include "indexed_table.hpp"
#include "language/texts.hpp"

namespace quillora {

namespace {

// What each of a message box's answers becomes: a common button, or a custom
// button with that text.
struct ResponseTakeOver {
    Response value;
    std::optional<CommonButton> common;
    TextId customText;
};

constexpr std::array<ResponseTakeOver, 9> responseTakeOvers{{
    {Response::Ok, CommonButton::Ok, {}},
    {Response::Cancel, CommonButton::Cancel, TextId::TaskDialogTakeOverCancel},
    {Response::Abort, std::nullopt, TextId::TaskDialogTakeOverAbort},
    {Response::Retry, CommonButton::Retry, TextId::TaskDialogTakeOverRetry},
    {Response::Ignore, std::nullopt, TextId::TaskDialogTakeOverIgnore},
    {Response::Yes, CommonButton::Yes, {}},
    {Response::No, CommonButton::No, {}},
    {Response::TryAgain, std::nullopt, TextId::TaskDialogTakeOverTryAgain},
    {Response::Continue, std::nullopt, TextId::TaskDialogTakeOverContinue},
}};
static_assert(indexedByValue(responseTakeOvers));

constexpr std::array<TaskDialogIcon, 5> iconTakeOvers{
    TaskDialogIcon::Information,  // IconKind::Information
    TaskDialogIcon::Error,        // IconKind::Error
    TaskDialogIcon::None,         // IconKind::Question: task dialogs have no such icon
    TaskDialogIcon::Warning,      // IconKind::Warning
    TaskDialogIcon::None,         // IconKind::None
};
static_assert(iconTakeOvers.size() == iconKinds.size());

// A set keeps its common buttons only if it is made of them alone.
bool madeOfCommonButtons(ButtonSet set) {
    for (Response response : info(set).responses()) {
        if (!responseTakeOvers[static_cast<std::size_t>(response)].common) return false;
    }
    return true;
}

}  // namespace

MessageBoxTakeOver takeOverMessageBox(const DesignerChoices& choices, Language language) {
    MessageBoxTakeOver result;
    TaskDialogDesign& design = result.design;
    design.windowTitle = choices.title;
    design.content = choices.message;
    design.mainIcon = iconTakeOvers[static_cast<std::size_t>(choices.icon)];
    result.questionIconDropped = choices.icon == IconKind::Question;

    const auto responses = info(choices.buttons).responses();
    const auto defaultIndex = static_cast<std::size_t>(choices.defaultButton);
    const bool common = madeOfCommonButtons(choices.buttons);
    for (std::size_t i = 0; i < responses.size(); ++i) {
        const ResponseTakeOver& takeOver = responseTakeOvers[static_cast<std::size_t>(responses[i])];
        if (common) {
            design.commonButtons[static_cast<std::size_t>(*takeOver.common)] = true;
            if (i == defaultIndex) design.defaultButton = *takeOver.common;
        } else {
            design.customButtons.push_back({std::string(textOf(takeOver.customText, language)), {}});
            if (i == defaultIndex) design.defaultButton = CustomButtonRef{i};
        }
    }
    return result;
}

}  // namespace quillora
