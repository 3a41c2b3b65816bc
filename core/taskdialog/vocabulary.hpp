// The words of a task dialog in each language the code is written in: the
// icons, the common buttons, the flags and the options, each with its name
// in C / C++ (from the table of Windows constants), its name in Delphi's
// and Lazarus's TTaskDialog, and its caption where the user sees one.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "indexed_table.hpp"
#include "language/texts.hpp"
#include "taskdialog/c_constants.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

struct TaskDialogIconInfo {
    TaskDialogIcon value;
    const TaskDialogConstant* cIcon;  // null for no icon
    std::string_view pascalName;
    TextId caption;

    constexpr TaskDialogIconInfo(TaskDialogIcon value, std::string_view cName, std::string_view pascalName, TextId caption)
        : value(value), cIcon(cName.empty() ? nullptr : &taskDialogConstant(cName)), pascalName(pascalName),
          caption(caption) {}
};

inline constexpr std::array<TaskDialogIconInfo, 5> taskDialogIcons{{
    {TaskDialogIcon::None, "", "tdiNone", TextId::TaskDialogIconNone},
    {TaskDialogIcon::Information, "TD_INFORMATION_ICON", "tdiInformation", TextId::TaskDialogIconInformation},
    {TaskDialogIcon::Warning, "TD_WARNING_ICON", "tdiWarning", TextId::TaskDialogIconWarning},
    {TaskDialogIcon::Error, "TD_ERROR_ICON", "tdiError", TextId::TaskDialogIconError},
    {TaskDialogIcon::Shield, "TD_SHIELD_ICON", "tdiShield", TextId::TaskDialogIconShield},
}};

struct CommonButtonInfo {
    CommonButton value;
    const TaskDialogConstant* cFlag;    // TDCBF_…
    const TaskDialogConstant* cAnswer;  // ID…, what TaskDialogIndirect answers
    std::string_view pascalName;        // in TTaskDialogCommonButton
    std::string_view modalResultName;   // what ModalResult holds after it
    int lazarusModalResult;             // the LCL numbers mrClose otherwise than Delphi
    TextId caption;

    constexpr CommonButtonInfo(CommonButton value, std::string_view cFlag, std::string_view cAnswer,
                               std::string_view pascalName, std::string_view modalResultName, int lazarusModalResult,
                               TextId caption)
        : value(value), cFlag(&taskDialogConstant(cFlag)), cAnswer(&taskDialogConstant(cAnswer)), pascalName(pascalName),
          modalResultName(modalResultName), lazarusModalResult(lazarusModalResult), caption(caption) {}

    // Delphi's ModalResult is the answer's own number (System.UITypes).
    constexpr int delphiModalResult() const { return cAnswer->value; }
};

inline constexpr std::array<CommonButtonInfo, commonButtonCount> commonButtons{{
    {CommonButton::Ok, "TDCBF_OK_BUTTON", "IDOK", "tcbOk", "mrOk", 1, TextId::CommonButtonOk},
    {CommonButton::Yes, "TDCBF_YES_BUTTON", "IDYES", "tcbYes", "mrYes", 6, TextId::CommonButtonYes},
    {CommonButton::No, "TDCBF_NO_BUTTON", "IDNO", "tcbNo", "mrNo", 7, TextId::CommonButtonNo},
    {CommonButton::Retry, "TDCBF_RETRY_BUTTON", "IDRETRY", "tcbRetry", "mrRetry", 4, TextId::CommonButtonRetry},
    {CommonButton::Cancel, "TDCBF_CANCEL_BUTTON", "IDCANCEL", "tcbCancel", "mrCancel", 2, TextId::CommonButtonCancel},
    {CommonButton::Close, "TDCBF_CLOSE_BUTTON", "IDCLOSE", "tcbClose", "mrClose", 11, TextId::CommonButtonClose},
}};

// TTaskDialogCommonButton's order, Delphi's and the LCL's alike: the order
// in which the IDEs write a set of common buttons.
inline constexpr std::array<CommonButton, commonButtonCount> pascalCommonButtonOrder{
    CommonButton::Ok, CommonButton::Yes, CommonButton::No, CommonButton::Cancel, CommonButton::Retry, CommonButton::Close};

// The Pascal names of the design's common buttons, in that order.
std::vector<std::string_view> pascalCommonButtonNames(const TaskDialogDesign& design);

// The flags the code sets, in the order of their bits, which is also the
// order of Delphi's and Lazarus's TTaskDialogFlag.
enum class TaskDialogFlag {
    EnableHyperlinks,
    AllowCancellation,
    UseCommandLinks,
    UseCommandLinksNoIcon,
    ExpandFooterArea,
    ExpandedByDefault,
    VerificationChecked,
    PositionRelativeToWindow,
    RtlLayout,
    NoDefaultRadioButton,
    CanBeMinimized,
    SizeToContent,
};

struct TaskDialogFlagInfo {
    TaskDialogFlag value;
    const TaskDialogConstant* cFlag;
    std::string_view pascalName;
    bool inLazarus;  // the LCL's TTaskDialogFlag has it

    constexpr TaskDialogFlagInfo(TaskDialogFlag value, std::string_view cFlag, std::string_view pascalName, bool inLazarus)
        : value(value), cFlag(&taskDialogConstant(cFlag)), pascalName(pascalName), inLazarus(inLazarus) {}
};

inline constexpr std::array<TaskDialogFlagInfo, 12> taskDialogFlags{{
    {TaskDialogFlag::EnableHyperlinks, "TDF_ENABLE_HYPERLINKS", "tfEnableHyperlinks", true},
    {TaskDialogFlag::AllowCancellation, "TDF_ALLOW_DIALOG_CANCELLATION", "tfAllowDialogCancellation", true},
    {TaskDialogFlag::UseCommandLinks, "TDF_USE_COMMAND_LINKS", "tfUseCommandLinks", true},
    {TaskDialogFlag::UseCommandLinksNoIcon, "TDF_USE_COMMAND_LINKS_NO_ICON", "tfUseCommandLinksNoIcon", true},
    {TaskDialogFlag::ExpandFooterArea, "TDF_EXPAND_FOOTER_AREA", "tfExpandFooterArea", true},
    {TaskDialogFlag::ExpandedByDefault, "TDF_EXPANDED_BY_DEFAULT", "tfExpandedByDefault", true},
    {TaskDialogFlag::VerificationChecked, "TDF_VERIFICATION_FLAG_CHECKED", "tfVerificationFlagChecked", true},
    {TaskDialogFlag::PositionRelativeToWindow, "TDF_POSITION_RELATIVE_TO_WINDOW", "tfPositionRelativeToWindow", true},
    {TaskDialogFlag::RtlLayout, "TDF_RTL_LAYOUT", "tfRtlLayout", true},
    {TaskDialogFlag::NoDefaultRadioButton, "TDF_NO_DEFAULT_RADIO_BUTTON", "tfNoDefaultRadioButton", true},
    {TaskDialogFlag::CanBeMinimized, "TDF_CAN_BE_MINIMIZED", "tfCanBeMinimized", true},
    {TaskDialogFlag::SizeToContent, "TDF_SIZE_TO_CONTENT", "tfSizeToContent", false},
}};

struct TaskDialogOptionInfo {
    TaskDialogOption value;
    TaskDialogFlag flag;
    TextId caption;
};

inline constexpr std::array<TaskDialogOptionInfo, taskDialogOptionCount> taskDialogOptions{{
    {TaskDialogOption::Hyperlinks, TaskDialogFlag::EnableHyperlinks, TextId::TaskDialogOptionHyperlinks},
    {TaskDialogOption::Cancellation, TaskDialogFlag::AllowCancellation, TextId::TaskDialogOptionCancellation},
    {TaskDialogOption::Minimizable, TaskDialogFlag::CanBeMinimized, TextId::TaskDialogOptionMinimizable},
    {TaskDialogOption::RightToLeft, TaskDialogFlag::RtlLayout, TextId::TaskDialogOptionRightToLeft},
    {TaskDialogOption::SizeToContent, TaskDialogFlag::SizeToContent, TextId::TaskDialogOptionSizeToContent},
    {TaskDialogOption::CentredOnOwner, TaskDialogFlag::PositionRelativeToWindow, TextId::TaskDialogOptionCentredOnOwner},
}};

static_assert(indexedByValue(taskDialogIcons) && indexedByValue(commonButtons) && indexedByValue(taskDialogFlags) &&
              indexedByValue(taskDialogOptions));

constexpr const TaskDialogIconInfo& info(TaskDialogIcon value) { return taskDialogIcons[static_cast<std::size_t>(value)]; }
constexpr const CommonButtonInfo& info(CommonButton value) { return commonButtons[static_cast<std::size_t>(value)]; }
constexpr const TaskDialogFlagInfo& info(TaskDialogFlag value) { return taskDialogFlags[static_cast<std::size_t>(value)]; }
constexpr const TaskDialogOptionInfo& info(TaskDialogOption value) {
    return taskDialogOptions[static_cast<std::size_t>(value)];
}

// The flags the design sets, in table order.
std::vector<TaskDialogFlag> flagsOf(const TaskDialogDesign& design);

}  // namespace quillora
