#include "reading/c_config_design.hpp"

#include <algorithm>

#include "reading/c_button_arrays.hpp"
#include "reading/c_header_names.hpp"
#include "reading/c_taskdialog_values.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

namespace {

std::uint64_t headerFlag(std::string_view name) { return static_cast<std::uint64_t>(*headerValue(name)); }

// The flags the design holds, and those it leaves aside by name.
std::uint64_t flagsRead() {
    std::uint64_t flags = headerFlag("TDF_USE_HICON_MAIN") | headerFlag("TDF_USE_HICON_FOOTER");
    for (const TaskDialogFlagInfo& flag : taskDialogFlags) flags |= static_cast<std::uint64_t>(flag.cFlag->value);
    return flags;
}

struct FlagLeftAside {
    std::string_view flag;
    LeftAside what;
};

constexpr FlagLeftAside flagsLeftAside[] = {
    {"TDF_SHOW_PROGRESS_BAR", LeftAside::ProgressBar},
    {"TDF_SHOW_MARQUEE_PROGRESS_BAR", LeftAside::ProgressBar},
    {"TDF_CALLBACK_TIMER", LeftAside::Timer},
};

class DesignBuilder {
public:
    DesignBuilder(CEvaluator& evaluator, const CMemberAssignments& members, std::size_t end)
        : evaluator_(evaluator), context_(evaluator.context()), members_(members), end_(end) {}

    TaskDialogDesign build() {
        flags_ = static_cast<std::uint64_t>(integer(ConfigField::Flags));
        commonButtons(static_cast<std::uint64_t>(integer(ConfigField::CommonButtons)));
        design_.windowTitle = text(ConfigField::WindowTitle);
        design_.mainIcon = icon(ConfigField::MainIcon, "TDF_USE_HICON_MAIN");
        design_.mainInstruction = text(ConfigField::MainInstruction);
        design_.content = text(ConfigField::Content);
        options();
        customButtons();
        radioButtons();
        design_.verificationText = text(ConfigField::VerificationText);
        design_.verificationChecked = !design_.verificationText.empty() && has(TaskDialogFlag::VerificationChecked);
        design_.expanded.text = text(ConfigField::ExpandedInformation);
        if (!design_.expanded.text.empty()) {
            design_.expanded.expandedCaption = text(ConfigField::ExpandedControlText);
            design_.expanded.collapsedCaption = text(ConfigField::CollapsedControlText);
            design_.expanded.shownAtStart = has(TaskDialogFlag::ExpandedByDefault);
            design_.expanded.inFooter = has(TaskDialogFlag::ExpandFooterArea);
        }
        design_.footerIcon = icon(ConfigField::FooterIcon, "TDF_USE_HICON_FOOTER");
        design_.footerText = text(ConfigField::Footer);
        if (const std::optional<CTokenRange> callback = value(ConfigField::Callback)) {
            readCallback(evaluator_, *callback);
        }
        if (integer(ConfigField::Width) != 0) context_.leave(LeftAside::OtherOption);
        return std::move(design_);
    }

private:
    const std::vector<CMemberAssignment>& assignments(ConfigField field) const {
        return members_[memberOf(field).place];
    }

    // The value of a member set once by =; none when it was not set.
    std::optional<CTokenRange> value(ConfigField field) const {
        const std::vector<CMemberAssignment>& set = assignments(field);
        if (set.empty()) return std::nullopt;
        return set.back().value;
    }

    std::int64_t integer(ConfigField field) {
        std::uint64_t result = 0;
        const std::string_view name = memberOf(field).name;
        for (const CMemberAssignment& assignment : assignments(field)) {
            const auto operand = static_cast<std::uint64_t>(evaluator_.integer(assignment.value, name));
            if (assignment.op == "=") result = operand;
            if (assignment.op == "|=") result |= operand;
            if (assignment.op == "&=") result &= operand;
            if (assignment.op == "^=") result ^= operand;
            if (assignment.op == "+=") result += operand;
            if (assignment.op == "-=") result -= operand;
        }
        return static_cast<std::int64_t>(result);
    }

    std::string text(ConfigField field) {
        const std::vector<CMemberAssignment>& set = assignments(field);
        if (set.empty()) return {};
        if (set.size() == 1) return textValue(evaluator_, set.front().value);
        context_.leave(LeftAside::RunTimeText);  // a pointer moved along its text
        return {};
    }

    TaskDialogIcon icon(ConfigField field, std::string_view handleFlag) {
        const std::optional<CTokenRange> set = value(field);
        return set ? iconValue(evaluator_, *set, (flags_ & headerFlag(handleFlag)) != 0) : TaskDialogIcon::None;
    }

    bool has(TaskDialogFlag flag) const { return (flags_ & static_cast<std::uint64_t>(info(flag).cFlag->value)) != 0; }

    void commonButtons(std::uint64_t buttons) {
        std::uint64_t known = 0;
        for (const CommonButtonInfo& button : quillora::commonButtons) {
            const auto bit = static_cast<std::uint64_t>(button.cFlag->value);
            design_.commonButtons[static_cast<std::size_t>(button.value)] = (buttons & bit) != 0;
            known |= bit;
        }
        if ((buttons & ~known) != 0) context_.leave(LeftAside::OtherOption);
    }

    void options() {
        for (const TaskDialogOptionInfo& option : taskDialogOptions) {
            design_.options[static_cast<std::size_t>(option.value)] = has(option.flag);
        }
        design_.commandLinks = has(TaskDialogFlag::UseCommandLinks) || has(TaskDialogFlag::UseCommandLinksNoIcon);
        design_.commandLinksWithoutArrow = has(TaskDialogFlag::UseCommandLinksNoIcon);
        std::uint64_t left = flags_ & ~flagsRead();
        for (const FlagLeftAside& flag : flagsLeftAside) {
            if ((left & headerFlag(flag.flag)) != 0) context_.leave(flag.what);
            left &= ~headerFlag(flag.flag);
        }
        if (left != 0) context_.leave(LeftAside::OtherOption);
    }

    std::vector<ReadButton> buttons(ConfigField array, ConfigField count) {
        std::optional<ButtonCount> counted;
        if (const std::optional<CTokenRange> set = value(count)) {
            counted = ButtonCount{integer(count), set->front().offset};
        }
        return readButtonArray(evaluator_, value(array), counted, memberOf(array).name, memberOf(count).name, end_);
    }

    void customButtons() {
        const std::vector<ReadButton> read = buttons(ConfigField::Buttons, ConfigField::ButtonCount);
        for (const ReadButton& button : read) {
            // A command link's note follows its first line break (LF, or CR
            // LF), as Windows shows it.
            const std::size_t lineBreak = design_.commandLinks ? button.text.find('\n') : std::string::npos;
            if (lineBreak == std::string::npos) {
                design_.customButtons.push_back({button.text, {}});
                continue;
            }
            const std::size_t textEnd = lineBreak > 0 && button.text[lineBreak - 1] == '\r' ? lineBreak - 1 : lineBreak;
            design_.customButtons.push_back({button.text.substr(0, textEnd), button.text.substr(lineBreak + 1)});
        }
        const std::optional<CTokenRange> chosen = value(ConfigField::DefaultButton);
        if (!chosen) return;
        const ButtonId id = idValue(evaluator_, *chosen);
        std::optional<DialogButton> button;
        for (std::size_t i = 0; i < read.size() && !button; ++i) {
            if (read[i].id == id) button = CustomButtonRef{i};
        }
        if (!button) {
            const std::int64_t number = integer(ConfigField::DefaultButton);  // refuses an id the run time gives
            for (const DialogButton& shown : dialogButtons(design_)) {
                const auto* common = std::get_if<CommonButton>(&shown);
                if (common && info(*common).cAnswer->value == number) button = shown;
            }
        }
        // A default that Windows takes anyway is no choice; one it ignores neither.
        if (!button || *button == effectiveDefaultButton(design_)) return;
        if (const auto* custom = std::get_if<CustomButtonRef>(&*button)) {
            design_.defaultButton = *custom;
        } else {
            design_.defaultButton = std::get<CommonButton>(*button);
        }
    }

    void radioButtons() {
        const std::vector<ReadButton> read = buttons(ConfigField::RadioButtons, ConfigField::RadioButtonCount);
        for (const ReadButton& radio : read) design_.radioButtons.push_back(radio.text);
        if (read.empty() || has(TaskDialogFlag::NoDefaultRadioButton)) return;
        // Windows selects the first when the default is none of them.
        design_.defaultRadioButton = 0;
        const std::optional<CTokenRange> chosen = value(ConfigField::DefaultRadioButton);
        if (!chosen) return;
        const ButtonId id = idValue(evaluator_, *chosen);
        const auto found =
            std::find_if(read.begin(), read.end(), [&](const ReadButton& radio) { return radio.id == id; });
        if (found != read.end()) {
            design_.defaultRadioButton = static_cast<std::size_t>(found - read.begin());
        } else {
            integer(ConfigField::DefaultRadioButton);  // refuses an id the run time gives
        }
    }

    CEvaluator& evaluator_;
    CReadingContext& context_;
    const CMemberAssignments& members_;
    std::size_t end_;
    std::uint64_t flags_ = 0;
    TaskDialogDesign design_;
};

}  // namespace

const ConfigMember& memberOf(ConfigField field) {
    return *std::find_if(configMembers.begin(), configMembers.end(),
                         [&](const ConfigMember& member) { return member.field == field; });
}

TaskDialogDesign designOf(CEvaluator& evaluator, const CMemberAssignments& members, std::size_t end) {
    return DesignBuilder(evaluator, members, end).build();
}

}  // namespace quillora
