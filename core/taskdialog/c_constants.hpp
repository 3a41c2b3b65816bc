// The Windows names the C / C++ code of a task dialog writes, with their
// values in <commctrl.h> and <winuser.h>. The C writer names them, or
// writes their values in the numbers form; the tests compile the table
// against MinGW-w64's headers, where most are enumerators.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace quillora {

enum class ConstantKind {
    Integer,   // an integer constant expression
    Resource,  // MAKEINTRESOURCEW(value), a pointer
};

struct TaskDialogConstant {
    std::string_view name;
    std::int32_t value;
    ConstantKind kind = ConstantKind::Integer;
};

inline constexpr std::array<TaskDialogConstant, 29> taskDialogConstants{{
    {"TDF_ENABLE_HYPERLINKS", 0x1},
    {"TDF_ALLOW_DIALOG_CANCELLATION", 0x8},
    {"TDF_USE_COMMAND_LINKS", 0x10},
    {"TDF_USE_COMMAND_LINKS_NO_ICON", 0x20},
    {"TDF_EXPAND_FOOTER_AREA", 0x40},
    {"TDF_EXPANDED_BY_DEFAULT", 0x80},
    {"TDF_VERIFICATION_FLAG_CHECKED", 0x100},
    {"TDF_POSITION_RELATIVE_TO_WINDOW", 0x1000},
    {"TDF_RTL_LAYOUT", 0x2000},
    {"TDF_NO_DEFAULT_RADIO_BUTTON", 0x4000},
    {"TDF_CAN_BE_MINIMIZED", 0x8000},
    {"TDF_SIZE_TO_CONTENT", 0x1000000},

    {"TDCBF_OK_BUTTON", 0x1},
    {"TDCBF_YES_BUTTON", 0x2},
    {"TDCBF_NO_BUTTON", 0x4},
    {"TDCBF_CANCEL_BUTTON", 0x8},
    {"TDCBF_RETRY_BUTTON", 0x10},
    {"TDCBF_CLOSE_BUTTON", 0x20},

    {"TD_WARNING_ICON", -1, ConstantKind::Resource},
    {"TD_ERROR_ICON", -2, ConstantKind::Resource},
    {"TD_INFORMATION_ICON", -3, ConstantKind::Resource},
    {"TD_SHIELD_ICON", -4, ConstantKind::Resource},

    {"IDOK", 1},
    {"IDCANCEL", 2},
    {"IDRETRY", 4},
    {"IDYES", 6},
    {"IDNO", 7},
    {"IDCLOSE", 8},
    {"TDN_HYPERLINK_CLICKED", 3},
}};

// The constant of that name; a name missing from the table stops the
// compilation of the table that names it.
constexpr const TaskDialogConstant& taskDialogConstant(std::string_view name) {
    for (const TaskDialogConstant& constant : taskDialogConstants) {
        if (constant.name == name) return constant;
    }
    throw std::invalid_argument("not a name of the table of task dialog constants");
}

}  // namespace quillora
