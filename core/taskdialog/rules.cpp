#include "taskdialog/rules.hpp"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "language/texts.hpp"
#include "taskdialog/markup.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

namespace {

// A text of the design and how the rules name it.
struct NamedText {
    std::string_view text;
    std::string name;
};

std::string numbered(TextId id, Language language, std::size_t index) {
    return formatText(id, language, {std::to_string(index + 1)});
}

std::vector<NamedText> everyText(const TaskDialogDesign& design, Language language) {
    const auto named = [language](std::string_view text, TextId field) {
        return NamedText{text, std::string(textOf(field, language))};
    };
    std::vector<NamedText> texts{
        named(design.windowTitle, TextId::TaskDialogFieldWindowTitle),
        named(design.mainInstruction, TextId::TaskDialogFieldMainInstruction),
        named(design.content, TextId::TaskDialogFieldContent),
    };
    for (std::size_t i = 0; i < design.customButtons.size(); ++i) {
        texts.push_back({design.customButtons[i].text, numbered(TextId::TaskDialogFieldButtonText, language, i)});
        texts.push_back({design.customButtons[i].note, numbered(TextId::TaskDialogFieldButtonNote, language, i)});
    }
    for (std::size_t i = 0; i < design.radioButtons.size(); ++i) {
        texts.push_back({design.radioButtons[i], numbered(TextId::TaskDialogFieldRadioButton, language, i)});
    }
    texts.push_back(named(design.verificationText, TextId::TaskDialogFieldVerification));
    texts.push_back(named(design.expanded.text, TextId::TaskDialogFieldExpandedText));
    texts.push_back(named(design.expanded.collapsedCaption, TextId::TaskDialogFieldCollapsedCaption));
    texts.push_back(named(design.expanded.expandedCaption, TextId::TaskDialogFieldExpandedCaption));
    texts.push_back(named(design.footerText, TextId::TaskDialogFieldFooter));
    return texts;
}

// The texts where Windows shows links when the option is on.
std::vector<NamedText> linkableTexts(const TaskDialogDesign& design, Language language) {
    return {{design.content, std::string(textOf(TextId::TaskDialogFieldContent, language))},
            {design.expanded.text, std::string(textOf(TextId::TaskDialogFieldExpandedText, language))},
            {design.footerText, std::string(textOf(TextId::TaskDialogFieldFooter, language))}};
}

class RuleChecker {
public:
    RuleChecker(const TaskDialogDesign& design, Language language) : design_(design), language_(language) {}

    std::vector<RuleFinding> check() {
        if (!defaultButtonIsShown(design_)) refuse(TaskDialogRule::DefaultButtonNotShown, TextId::TaskDialogRuleDefaultButton);
        if (design_.defaultRadioButton && *design_.defaultRadioButton >= design_.radioButtons.size()) {
            refuse(TaskDialogRule::DefaultRadioButtonMissing, TextId::TaskDialogRuleDefaultRadioButton);
        }
        checkSharedIds();
        for (const NamedText& text : everyText(design_, language_)) {
            if (text.text.find('\0') != std::string_view::npos) {
                refuse(TaskDialogRule::NullCharacter, TextId::TaskDialogRuleNullCharacter, {text.name});
            }
        }
        if (design_.customButtons.empty() && std::ranges::none_of(design_.commonButtons, std::identity{})) {
            say(TaskDialogRule::NoButton, TextId::TaskDialogRuleNoButton);
        }
        if (design_.commandLinks && design_.customButtons.empty()) {
            say(TaskDialogRule::CommandLinksWithoutCustomButtons, TextId::TaskDialogRuleCommandLinksWithoutButtons);
        }
        if (!design_.has(TaskDialogOption::Hyperlinks)) {
            const std::string option(textOf(info(TaskDialogOption::Hyperlinks).caption, language_));
            for (const NamedText& text : linkableTexts(design_, language_)) {
                if (holdsLinkMarkup(text.text)) {
                    say(TaskDialogRule::MarkupWithoutHyperlinks, TextId::TaskDialogRuleMarkupWithoutHyperlinks,
                        {text.name, option});
                }
            }
        }
        if (!design_.commandLinks &&
            std::ranges::any_of(design_.customButtons, [](const CustomButton& button) { return !button.note.empty(); })) {
            say(TaskDialogRule::NotesWithoutCommandLinks, TextId::TaskDialogRuleNotesWithoutCommandLinks);
        }
        return std::move(findings_);
    }

private:
    // A custom button past the hundredth takes the id of a radio button.
    void checkSharedIds() {
        for (std::size_t button = 0; button < design_.customButtons.size(); ++button) {
            const int id = customButtonId(button);
            if (id < firstRadioButtonId) continue;
            const auto radio = static_cast<std::size_t>(id - firstRadioButtonId);
            if (radio >= design_.radioButtons.size()) break;
            refuse(TaskDialogRule::SharedId, TextId::TaskDialogRuleSharedId,
                   {std::to_string(button + 1), std::to_string(radio + 1), std::to_string(id)});
        }
    }

    void refuse(TaskDialogRule rule, TextId message, std::initializer_list<std::string_view> arguments = {}) {
        findings_.push_back({rule, true, formatText(message, language_, arguments)});
    }

    void say(TaskDialogRule rule, TextId message, std::initializer_list<std::string_view> arguments = {}) {
        findings_.push_back({rule, false, formatText(message, language_, arguments)});
    }

    const TaskDialogDesign& design_;
    Language language_;
    std::vector<RuleFinding> findings_;
};

}  // namespace

std::vector<RuleFinding> checkRules(const TaskDialogDesign& design, Language language) {
    return RuleChecker(design, language).check();
}

bool refusesCode(const std::vector<RuleFinding>& findings) {
    return std::ranges::any_of(findings, &RuleFinding::refused);
}

}  // namespace quillora
