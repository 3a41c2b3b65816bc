// Reading a task dialog back from source, into the task dialog window: the
// design, the target it was written for, and what the design has no place
// for, set aside and listed by the window in fixed words. A reader per
// source language (Pascal code and form components, C / C++ code) answers
// with this; what it cannot take whole is refused, as the MessageBox
// reader refuses, with a sentence saying why and where.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "indexed_table.hpp"
#include "language/language.hpp"
#include "language/texts.hpp"
#include "reading/call_reader.hpp"
#include "taskdialog/code_target.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

// What a dialog's source may hold that its design cannot: read past, and
// named in the list of what was left aside, each once, in this order.
enum class LeftAside {
    ProgressBar,
    Timer,
    CustomIcon,
    ElevationShield,
    DisabledButton,
    EventHandler,
    RunTimeText,
    OtherOption,
    ConditionalCode,  // read as written, its first branch
};

struct LeftAsideInfo {
    LeftAside value;
    TextId word;
};

inline constexpr std::array<LeftAsideInfo, 9> leftAsideWords{{
    {LeftAside::ProgressBar, TextId::LeftAsideProgressBar},
    {LeftAside::Timer, TextId::LeftAsideTimer},
    {LeftAside::CustomIcon, TextId::LeftAsideCustomIcon},
    {LeftAside::ElevationShield, TextId::LeftAsideElevationShield},
    {LeftAside::DisabledButton, TextId::LeftAsideDisabledButton},
    {LeftAside::EventHandler, TextId::LeftAsideEventHandler},
    {LeftAside::RunTimeText, TextId::LeftAsideRunTimeText},
    {LeftAside::OtherOption, TextId::LeftAsideOtherOption},
    {LeftAside::ConditionalCode, TextId::LeftAsideConditionalCode},
}};
static_assert(indexedByValue(leftAsideWords));

struct TaskDialogRead {
    TaskDialogDesign design;
    CodeTarget target;  // the code's language, or a component's library (DelphiDfm, LazarusLfm)
    std::vector<LeftAside> leftAside;

    bool operator==(const TaskDialogRead&) const = default;
};

using TaskDialogReading = std::variant<TaskDialogRead, ReadRefusal>;

}  // namespace quillora
