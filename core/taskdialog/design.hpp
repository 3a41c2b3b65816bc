// The task dialog the user designs: its texts and icons, its buttons, radio
// buttons and check box, the information that unfolds, the footer and the
// options. A plain value: the window edits it, the rules check it and the
// writers turn it into code, the same code for the same design.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quillora {

enum class TaskDialogIcon { None, Information, Warning, Error, Shield };

// The buttons Windows labels itself, in the order it shows them (Wine's
// comctl32 and the message box's "Réessayer - Annuler" agree), which is not
// the order of their flags: Retry comes before Cancel.
enum class CommonButton { Ok, Yes, No, Retry, Cancel, Close };
inline constexpr std::size_t commonButtonCount = 6;

enum class TaskDialogOption { Hyperlinks, Cancellation, Minimizable, RightToLeft, SizeToContent, CentredOnOwner };
inline constexpr std::size_t taskDialogOptionCount = 6;

// A button of the user's own. In its text & marks the access key and &&
// shows one &, as on any Windows button; the note shows under the text of a
// command link.
struct CustomButton {
    std::string text;
    std::string note;

    bool operator==(const CustomButton&) const = default;
};

// A custom button by its place in the design's list.
struct CustomButtonRef {
    std::size_t index;

    bool operator==(const CustomButtonRef&) const = default;
};

// The button the user made the default; none chosen means Windows' rule
// (effectiveDefaultButton).
using DefaultButtonChoice = std::variant<std::monostate, CommonButton, CustomButtonRef>;

struct ExpandedInformation {
    std::string text;
    std::string collapsedCaption;  // on the control that shows it; empty: the system's
    std::string expandedCaption;   // on the control that hides it; empty: the system's
    bool shownAtStart = false;
    bool inFooter = false;

    bool operator==(const ExpandedInformation&) const = default;
};

// Texts are UTF-8; the multi-line ones separate their lines with CR LF.
struct TaskDialogDesign {
    std::string windowTitle;
    std::string mainInstruction;
    std::string content;
    TaskDialogIcon mainIcon = TaskDialogIcon::None;

    std::array<bool, commonButtonCount> commonButtons{};  // indexed by CommonButton
    std::vector<CustomButton> customButtons;
    bool commandLinks = false;
    bool commandLinksWithoutArrow = false;
    DefaultButtonChoice defaultButton;

    std::vector<std::string> radioButtons;
    std::optional<std::size_t> defaultRadioButton;  // none: no radio button selected at first

    std::string verificationText;  // empty: no check box
    bool verificationChecked = false;

    ExpandedInformation expanded;  // no text: nothing unfolds

    std::string footerText;
    TaskDialogIcon footerIcon = TaskDialogIcon::None;

    std::array<bool, taskDialogOptionCount> options{};  // indexed by TaskDialogOption

    bool operator==(const TaskDialogDesign&) const = default;

    bool has(CommonButton button) const { return commonButtons[static_cast<std::size_t>(button)]; }
    bool has(TaskDialogOption option) const { return options[static_cast<std::size_t>(option)]; }
};

// The ids the dialog answers with: custom buttons 100, 101… and radio
// buttons 200, 201… in their order (the ids Lazarus's TTaskDialog gives
// them, so that every language agrees); common buttons have Windows' own.
inline constexpr int firstCustomButtonId = 100;
inline constexpr int firstRadioButtonId = 200;

constexpr int customButtonId(std::size_t index) { return firstCustomButtonId + static_cast<int>(index); }
constexpr int radioButtonId(std::size_t index) { return firstRadioButtonId + static_cast<int>(index); }

// One of the buttons the dialog shows, which is one of its answers.
using DialogButton = std::variant<CommonButton, CustomButtonRef>;

// The buttons the dialog shows, in the order Windows shows them, which is
// the order of their answer blocks: the custom ones, then the common ones;
// OK alone when the design has none, since Windows adds it.
std::vector<DialogButton> dialogButtons(const TaskDialogDesign& design);

// The default button: the one chosen, when it is one of the dialog's
// buttons; otherwise what Windows takes, the first custom button, else the
// first common one.
DialogButton effectiveDefaultButton(const TaskDialogDesign& design);

// Whether the chosen default is one of the dialog's buttons (none chosen is).
bool defaultButtonIsShown(const TaskDialogDesign& design);

// What Windows shows on a custom button: a command link's note on the lines
// after its text.
std::string customButtonCaption(const TaskDialogDesign& design, std::size_t index);

// Whether Escape and the close box close the dialog without a Cancel button
// of its own: the dialog then answers as Cancel would.
bool closesWithoutCancelButton(const TaskDialogDesign& design);

}  // namespace quillora
