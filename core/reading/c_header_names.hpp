// The names of the Windows headers that a task dialog's C / C++ code may
// use for a value, beyond those the C writer writes (c_constants.hpp): the
// flags the design has no place for, the other answers, TRUE and FALSE.
// The tests hold them against MinGW-w64's commctrl.h and winuser.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "taskdialog/c_constants.hpp"

namespace quillora {

struct CHeaderName {
    std::string_view name;
    std::int64_t value;
};

inline constexpr std::array<CHeaderName, 14> cReadingHeaderNames{{
    {"TDF_USE_HICON_MAIN", 0x2},
    {"TDF_USE_HICON_FOOTER", 0x4},
    {"TDF_SHOW_PROGRESS_BAR", 0x200},
    {"TDF_SHOW_MARQUEE_PROGRESS_BAR", 0x400},
    {"TDF_CALLBACK_TIMER", 0x800},
    {"TDF_NO_SET_FOREGROUND", 0x10000},
    {"IDABORT", 3},
    {"IDIGNORE", 5},
    {"IDHELP", 9},
    {"IDTRYAGAIN", 10},
    {"IDCONTINUE", 11},
    {"TRUE", 1},
    {"FALSE", 0},
    {"NULL", 0},
}};

// A resource's number, as MAKEINTRESOURCE keeps it: its low 16 bits.
constexpr std::int64_t resourceNumber(std::int64_t value) { return value & 0xFFFF; }

// The value of a header's name: a resource (TD_WARNING_ICON) as its number.
constexpr std::optional<std::int64_t> headerValue(std::string_view name) {
    for (const TaskDialogConstant& constant : taskDialogConstants) {
        if (constant.name == name) {
            return constant.kind == ConstantKind::Resource ? resourceNumber(constant.value) : constant.value;
        }
    }
    for (const CHeaderName& extra : cReadingHeaderNames) {
        if (extra.name == name) return extra.value;
    }
    return std::nullopt;
}

}  // namespace quillora
