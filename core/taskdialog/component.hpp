// A task dialog as a form's component: the text of a TTaskDialog that the
// Delphi or the Lazarus IDE pastes onto a form, in the form files' own
// syntax (.dfm, .lfm). One object, TaskDialog1, holds every element of the
// design as the class publishes it: a property only when it differs from
// the class's default, the collections even when empty, in the order both
// IDEs write them, two spaces an indentation level, and no Left or Top (the
// IDE places what it pastes). What the component cannot hold is listed
// apart, for the code window's line: the text is exactly the component.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "indexed_table.hpp"
#include "language/language.hpp"
#include "language/texts.hpp"
#include "taskdialog/code_target.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

// The component's name and class.
inline constexpr std::string_view componentName = "TaskDialog1";
inline constexpr std::string_view componentClass = "TTaskDialog";

// TTaskDialog's defaults, the same in both libraries (a property holding its
// default is not written): MainIcon tdiInformation, CommonButtons [tcbOk,
// tcbCancel], DefaultButton tcbOk, Flags [tfAllowDialogCancellation].
inline constexpr TaskDialogIcon defaultMainIcon = TaskDialogIcon::Information;
inline constexpr TaskDialogIcon defaultFooterIcon = TaskDialogIcon::None;
inline constexpr CommonButton defaultCommonDefaultButton = CommonButton::Ok;

// Delphi's TTaskDialogIcon is an integer, which its form files hold as a
// number: tdiNone 0, tdiWarning 1, tdiError 2, tdiInformation 3, tdiShield
// 4. Lazarus's is an enumeration, written by name.
constexpr int delphiIconNumber(TaskDialogIcon icon) {
    constexpr int numbers[] = {0, 3, 1, 2, 4};  // in TaskDialogIcon's order
    return numbers[static_cast<std::size_t>(icon)];
}

// What a component cannot hold, or holds otherwise than the design says.
enum class ComponentLimit {
    LinkHandler,             // Delphi: the handler that opens a link is the form's method to add
    NoLinkEvent,             // Lazarus: no event for links
    SizeToContent,           // Delphi: tfSizeToContent, which versions before 10.3 refuse
    NoSizeToContent,         // Lazarus: no tfSizeToContent, left out
    OneExpandCaption,        // one caption for both states of the details' control
    DefaultRadioButton,      // Lazarus: a radio button other than the first selected at first
    CloseDefault,            // Lazarus: Close as the default button
    EmptyInstruction,        // Lazarus: an empty main instruction beside an icon
    OkCancels,               // Lazarus: Escape closes a dialog whose only button is OK
    ControlCharacters,       // Lazarus: in a button's caption, made spaces
    BlankCaption,            // Lazarus: a caption without a visible character, made a no-break space
    BackslashN,              // Lazarus: \n typed in a caption, a line break
};

struct ComponentLimitInfo {
    ComponentLimit value;
    TextId words;  // {0}: the library, {1}: the quoted caption left out, where they apply
};

inline constexpr std::array<ComponentLimitInfo, 12> componentLimits{{
    {ComponentLimit::LinkHandler, TextId::ComponentLinkHandler},
    {ComponentLimit::NoLinkEvent, TextId::TaskDialogCodeLazarusNoLinkEvent},
    {ComponentLimit::SizeToContent, TextId::ComponentSizeToContent},
    {ComponentLimit::NoSizeToContent, TextId::TaskDialogCodeLazarusNoSizeToContent},
    {ComponentLimit::OneExpandCaption, TextId::ComponentOneExpandCaption},
    {ComponentLimit::DefaultRadioButton, TextId::ComponentLazarusDefaultRadioButton},
    {ComponentLimit::CloseDefault, TextId::TaskDialogCodeLazarusCloseDefault},
    {ComponentLimit::EmptyInstruction, TextId::TaskDialogCodeLazarusEmptyInstruction},
    {ComponentLimit::OkCancels, TextId::TaskDialogCodeLazarusOkCancels},
    {ComponentLimit::ControlCharacters, TextId::TaskDialogCodeLazarusControlCharacters},
    {ComponentLimit::BlankCaption, TextId::TaskDialogCodeLazarusBlankCaption},
    {ComponentLimit::BackslashN, TextId::TaskDialogCodeLazarusBackslashN},
}};
static_assert(indexedByValue(componentLimits));

struct TaskDialogComponent {
    std::vector<std::string> lines;      // joinLines makes the text to copy
    std::vector<ComponentLimit> limits;  // each once, in the table's order
};

// The component for `target`, DelphiDfm or LazarusLfm. Whatever the design,
// refused ones included, the text is written.
TaskDialogComponent buildTaskDialogComponent(const TaskDialogDesign& design, CodeTarget target);

// The code window's line: each limit in `language`, in one line; empty
// when the component holds the whole design.
std::string componentLimitsLine(const TaskDialogDesign& design, CodeTarget target,
                                const std::vector<ComponentLimit>& limits, Language language);

}  // namespace quillora
