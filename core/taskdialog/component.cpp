#include "taskdialog/component.hpp"

#include <algorithm>

#include "literals/form_string.hpp"
#include "taskdialog/labels.hpp"
#include "taskdialog/pascal_library.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

namespace {

// What the two libraries' classes and IDEs differ in.
struct ComponentLibrary {
    std::string_view name;  // in the line's words
    const FormStringRules& strings;
    bool iconsAsNumbers;  // Delphi's TTaskDialogIcon is an integer
    // The LCL's writer leaves the property's indentation after "<" and
    // after each "end" of a collection but the last.
    bool indentAfterItems;
    // The LCL's class: a command link's note follows \n in its caption, no
    // tfSizeToContent, and its ways with captions and defaults
    // (pascal_library.hpp).
    bool lcl;
};

constexpr ComponentLibrary vclComponent{"Delphi", delphiFormStrings, true, false, false};
constexpr ComponentLibrary lclComponent{"Lazarus", lazarusFormStrings, false, true, true};

constexpr std::string_view propertyIndent = "  ";
constexpr std::string_view itemIndent = "    ";
constexpr std::string_view itemPropertyIndent = "      ";

class ComponentWriter {
public:
    ComponentWriter(const TaskDialogDesign& design, const ComponentLibrary& library)
        : design_(design), library_(library) {}

    TaskDialogComponent write() {
        lines_.push_back("object " + std::string(componentName) + ": " + std::string(componentClass));
        writeButtons();
        text(propertyIndent, "Caption", design_.windowTitle);
        writeCommonButtons();
        if (!design_.expanded.text.empty()) {
            if (!expandCaptionLeftOut(design_.expanded).empty()) limit(ComponentLimit::OneExpandCaption);
            text(propertyIndent, "ExpandButtonCaption", expandButtonCaption(design_.expanded));
            text(propertyIndent, "ExpandedText", design_.expanded.text);
        }
        writeFlags();
        if (design_.footerIcon != defaultFooterIcon) property("FooterIcon", icon(design_.footerIcon));
        text(propertyIndent, "FooterText", design_.footerText);
        if (design_.mainIcon != defaultMainIcon) property("MainIcon", icon(design_.mainIcon));
        writeRadioButtons();
        text(propertyIndent, "Text", design_.content);
        if (library_.lcl && design_.mainInstruction.empty() && design_.mainIcon != TaskDialogIcon::None) {
            limit(ComponentLimit::EmptyInstruction);
        }
        text(propertyIndent, "Title", design_.mainInstruction);
        text(propertyIndent, "VerificationText", design_.verificationText);
        lines_.emplace_back("end");

        std::vector<ComponentLimit> limits;
        for (const ComponentLimitInfo& info : componentLimits) {
            if (std::ranges::find(limits_, info.value) != limits_.end()) limits.push_back(info.value);
        }
        return {std::move(lines_), std::move(limits)};
    }

private:
    void writeButtons() {
        const DialogButton defaultButton = effectiveDefaultButton(design_);
        beginCollection("Buttons", design_.customButtons.size());
        for (std::size_t i = 0; i < design_.customButtons.size(); ++i) {
            const CustomButton& button = design_.customButtons[i];
            const std::string_view note = design_.commandLinks ? std::string_view(button.note) : std::string_view();
            beginItem();
            caption(button.text, library_.lcl ? note : std::string_view());
            if (defaultButton == DialogButton(CustomButtonRef{i})) itemProperty("Default", "True");
            if (!library_.lcl && !note.empty()) text(itemPropertyIndent, "CommandLinkHint", note);
            itemProperty("ModalResult", std::to_string(customButtonId(i)));
            endItem(i, design_.customButtons.size());
        }
    }

    void writeCommonButtons() {
        const std::vector<std::string_view> set = pascalCommonButtonNames(design_);
        if (set != std::vector<std::string_view>{info(CommonButton::Ok).pascalName, info(CommonButton::Cancel).pascalName}) {
            property("CommonButtons", setOf(set));
        }
        const DialogButton defaultButton = effectiveDefaultButton(design_);
        const auto* common = std::get_if<CommonButton>(&defaultButton);
        if (!common) return;
        if (library_.lcl && *common == CommonButton::Close) limit(ComponentLimit::CloseDefault);
        if (*common != defaultCommonDefaultButton) property("DefaultButton", std::string(info(*common).pascalName));
    }

    void writeFlags() {
        if (design_.has(TaskDialogOption::Hyperlinks)) limit(library_.lcl ? ComponentLimit::NoLinkEvent : ComponentLimit::LinkHandler);
        if (library_.lcl && lclAllowsCancellation(design_) && !design_.has(TaskDialogOption::Cancellation)) {
            limit(ComponentLimit::OkCancels);
        }
        std::vector<std::string_view> set;
        for (TaskDialogFlag flag : flagsOf(design_)) {
            if (flag == TaskDialogFlag::SizeToContent) limit(library_.lcl ? ComponentLimit::NoSizeToContent : ComponentLimit::SizeToContent);
            if (!library_.lcl || info(flag).inLazarus) set.push_back(info(flag).pascalName);
        }
        if (set != std::vector<std::string_view>{info(TaskDialogFlag::AllowCancellation).pascalName}) property("Flags", setOf(set));
    }

    // Both libraries take the radio button selected at first from Default;
    // the LCL asks Windows for it by the item's ModalResult, 100 + its
    // index, which no radio button has (theirs are 200 and up): Windows
    // selects the first.
    void writeRadioButtons() {
        const std::size_t count = design_.radioButtons.size();
        beginCollection("RadioButtons", count);
        for (std::size_t i = 0; i < count; ++i) {
            beginItem();
            caption(design_.radioButtons[i], {});
            if (design_.defaultRadioButton == i) {
                itemProperty("Default", "True");
                if (library_.lcl && i > 0) limit(ComponentLimit::DefaultRadioButton);
            }
            endItem(i, count);
        }
    }

    void beginCollection(std::string_view name, std::size_t count) {
        std::string line = std::string(propertyIndent) + std::string(name) + " = <";
        if (count == 0) line += '>';
        if (count != 0 && library_.indentAfterItems) line += propertyIndent;
        lines_.push_back(std::move(line));
    }

    void beginItem() { lines_.push_back(std::string(itemIndent) + "item"); }

    void endItem(std::size_t index, std::size_t count) {
        std::string line = std::string(itemIndent) + "end";
        if (index + 1 == count)
            line += '>';
        else if (library_.indentAfterItems)
            line += propertyIndent;
        lines_.push_back(std::move(line));
    }

    // An item's caption, written even when empty (a new item has one of
    // its own), mended for the LCL.
    void caption(std::string_view text, std::string_view note) {
        if (!library_.lcl) {
            captionText(text);
            return;
        }
        const LazarusCaption mended = lazarusCaption(text, note);
        if (mended.hadControlCharacters) limit(ComponentLimit::ControlCharacters);
        if (mended.wasBlank) limit(ComponentLimit::BlankCaption);
        if (mended.holdsBackslashN) limit(ComponentLimit::BackslashN);
        captionText(mended.text);
    }

    void captionText(std::string_view text) {
        for (std::string& line : formStringProperty(itemPropertyIndent, "Caption", text, library_.strings)) {
            lines_.push_back(std::move(line));
        }
    }

    // A string property, written when it is not empty, the class's default.
    void text(std::string_view indent, std::string_view name, std::string_view value) {
        if (value.empty()) return;
        for (std::string& line : formStringProperty(indent, name, value, library_.strings)) lines_.push_back(std::move(line));
    }

    void property(std::string_view name, const std::string& value) {
        lines_.push_back(std::string(propertyIndent) + std::string(name) + " = " + value);
    }

    void itemProperty(std::string_view name, const std::string& value) {
        lines_.push_back(std::string(itemPropertyIndent) + std::string(name) + " = " + value);
    }

    static std::string setOf(const std::vector<std::string_view>& names) {
        std::string set = "[";
        for (std::string_view name : names) set += (set.size() > 1 ? ", " : "") + std::string(name);
        return set + "]";
    }

    std::string icon(TaskDialogIcon value) const {
        return library_.iconsAsNumbers ? std::to_string(delphiIconNumber(value)) : std::string(info(value).pascalName);
    }

    void limit(ComponentLimit value) { limits_.push_back(value); }

    const TaskDialogDesign& design_;
    const ComponentLibrary& library_;
    std::vector<std::string> lines_;
    std::vector<ComponentLimit> limits_;
};

const ComponentLibrary& libraryOf(CodeTarget target) { return target == CodeTarget::LazarusLfm ? lclComponent : vclComponent; }

}  // namespace

TaskDialogComponent buildTaskDialogComponent(const TaskDialogDesign& design, CodeTarget target) {
    return ComponentWriter(design, libraryOf(target)).write();
}

std::string componentLimitsLine(const TaskDialogDesign& design, CodeTarget target,
                                const std::vector<ComponentLimit>& limits, Language language) {
    const std::string leftOut = quotedLabel(expandCaptionLeftOut(design.expanded), language);
    std::string line;
    for (ComponentLimit limit : limits) {
        if (!line.empty()) line += textOf(TextId::ComponentLimitSeparator, language);
        line += formatText(componentLimits[static_cast<std::size_t>(limit)].words, language, {libraryOf(target).name, leftOut});
    }
    return line;
}

}  // namespace quillora
