#include "reading/taskdialog_builder.hpp"

#include <algorithm>

namespace quillora {

namespace {

// The LCL's command link note, after the two characters \n of a caption.
constexpr std::string_view lazarusNoteSeparator = "\\n";

bool inSet(std::uint32_t set, std::size_t bit) { return (set >> bit) & 1; }

// What the design's options and elements make of a flag it has.
void applyFlag(TaskDialogFlag flag, TaskDialogDesign& design, bool& noDefaultRadio) {
    for (const TaskDialogOptionInfo& option : taskDialogOptions) {
        if (option.flag == flag) design.options[static_cast<std::size_t>(option.value)] = true;
    }
    switch (flag) {
        case TaskDialogFlag::UseCommandLinks: design.commandLinks = true; break;
        case TaskDialogFlag::UseCommandLinksNoIcon:
            design.commandLinks = true;
            design.commandLinksWithoutArrow = true;
            break;
        case TaskDialogFlag::ExpandFooterArea: design.expanded.inFooter = true; break;
        case TaskDialogFlag::ExpandedByDefault: design.expanded.shownAtStart = true; break;
        case TaskDialogFlag::VerificationChecked: design.verificationChecked = true; break;
        case TaskDialogFlag::NoDefaultRadioButton: noDefaultRadio = true; break;
        default: break;
    }
}

}  // namespace

void TaskDialogBuilder::setIcon(DialogIconSlot slot, std::optional<std::size_t> pascalIcon) {
    (slot == DialogIconSlot::Main ? mainIcon_ : footerIcon_) = pascalIcon.value_or(pascalIcons.size());
}

void TaskDialogBuilder::setAside(const DialogMemberInfo& member) {
    leaveAside(static_cast<LeftAside>(member.detail));
    if (member.vclSign) signs_.vcl(*member.vclSign);
}

void TaskDialogBuilder::handle(std::string_view event) {
    if (const std::optional<LeftAside> aside = eventLeftAside(event)) {
        leaveAside(*aside);
    } else {
        signs_.vcl(SignStrength::Weak);  // Lazarus 2.2 has no link event
    }
}

std::size_t TaskDialogBuilder::addItem(ButtonCollection collection) {
    items(collection).emplace_back();
    return items(collection).size() - 1;
}

void TaskDialogBuilder::setDefaultItem(ButtonCollection collection, std::size_t index, bool isDefault) {
    std::optional<std::size_t>& current = defaultItem(collection);
    if (isDefault) {
        current = index;
    } else if (current == index) {
        current.reset();
    }
}

void TaskDialogBuilder::setDefaultItem(ButtonCollection collection, std::optional<std::size_t> index) {
    defaultItem(collection) = index;
}

void TaskDialogBuilder::setModalResult(ButtonCollection collection, std::size_t index, std::string modalResult) {
    byModalResult_[static_cast<std::size_t>(collection)].try_emplace(modalResult, index);
    items(collection)[index].modalResult = std::move(modalResult);
}

std::optional<std::size_t> TaskDialogBuilder::findItem(ButtonCollection collection, std::string_view modalResult) const {
    const std::vector<DialogItem>& all = items(collection);
    const auto& first = byModalResult_[static_cast<std::size_t>(collection)];
    const auto known = first.find(std::string(modalResult));
    // An item given another ModalResult since: the items are searched.
    if (known != first.end() && all[known->second].modalResult == modalResult) return known->second;
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const DialogItem& item) { return item.modalResult == modalResult; });
    return found == all.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - all.begin()));
}

TaskDialogRead TaskDialogBuilder::read(Source source) const {
    TaskDialogRead result{{}, CodeTarget::Delphi, {}};
    TaskDialogDesign& design = result.design;
    std::array<bool, leftAsideWords.size()> leftAside = leftAside_;
    LibrarySigns signs = signs_;
    for (const DialogItem& button : buttons_) {
        if (button.caption.find(lazarusNoteSeparator) != std::string::npos) signs.lcl(SignStrength::Weak);
    }
    const bool lazarus = signs.target() == CodeTarget::Lazarus;
    result.target = source == Source::Component ? componentOf(signs.target()) : signs.target();

    const auto text = [this](DialogText field) { return texts_[static_cast<std::size_t>(field)]; };
    design.windowTitle = text(DialogText::Caption);
    design.mainInstruction = text(DialogText::Title);
    design.content = text(DialogText::Text);
    design.verificationText = text(DialogText::VerificationText);
    design.expanded.text = text(DialogText::ExpandedText);
    design.expanded.collapsedCaption = text(DialogText::ExpandButtonCaption);
    design.expanded.expandedCaption = text(DialogText::CollapseButtonCaption);
    design.footerText = text(DialogText::FooterText);

    const auto icon = [&leftAside](std::size_t pascalIcon) {
        if (pascalIcon < pascalIcons.size() && pascalIcons[pascalIcon].icon) return *pascalIcons[pascalIcon].icon;
        leftAside[static_cast<std::size_t>(LeftAside::CustomIcon)] = true;
        return TaskDialogIcon::None;
    };
    design.mainIcon = icon(mainIcon_);
    design.footerIcon = icon(footerIcon_);

    for (std::size_t ordinal = 0; ordinal < pascalCommonButtonOrder.size(); ++ordinal) {
        design.commonButtons[static_cast<std::size_t>(pascalCommonButtonOrder[ordinal])] = inSet(commonButtons_, ordinal);
    }

    bool noDefaultRadio = false;
    for (std::size_t bit = 0; bit < pascalFlags.size(); ++bit) {
        if (!inSet(flags_, bit)) continue;
        if (pascalFlags[bit].flag) applyFlag(*pascalFlags[bit].flag, design, noDefaultRadio);
        if (pascalFlags[bit].leftAside) leftAside[static_cast<std::size_t>(*pascalFlags[bit].leftAside)] = true;
    }
    // What has no effect without its element is not the design's.
    if (design.expanded.text.empty()) design.expanded = {};
    if (design.verificationText.empty()) design.verificationChecked = false;

    for (const DialogItem& button : buttons_) {
        CustomButton custom{button.caption, button.commandLinkHint};
        const std::size_t separator = button.caption.find(lazarusNoteSeparator);
        if (lazarus && separator != std::string::npos) {
            custom.text = button.caption.substr(0, separator);
            if (custom.note.empty()) custom.note = button.caption.substr(separator + lazarusNoteSeparator.size());
        }
        design.customButtons.push_back(std::move(custom));
    }
    for (const DialogItem& radio : radioButtons_) design.radioButtons.push_back(radio.caption);

    // The default button the library asks for, none when Windows takes it anyway.
    if (defaultButton_) {
        design.defaultButton = CustomButtonRef{*defaultButton_};
    } else if (design.has(defaultCommon_)) {
        design.defaultButton = defaultCommon_;
    }
    if (effectiveDefaultButton(design) == dialogButtons(design).front()) design.defaultButton = {};

    if (!design.radioButtons.empty() && !noDefaultRadio) design.defaultRadioButton = defaultRadioButton_.value_or(0);

    for (const LeftAsideInfo& word : leftAsideWords) {
        if (leftAside[static_cast<std::size_t>(word.value)]) result.leftAside.push_back(word.value);
    }
    return result;
}

}  // namespace quillora
