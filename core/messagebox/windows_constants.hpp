// The names Windows' headers give to MessageBox's style bits and answers, with
// their values: the snippet's named forms write them, the tables of choices
// take their codes from here, so that each value is written once, and the
// reader of calls reads them back.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace quillora {

// The part of MessageBox's style a constant sets, or, for the ID… names, its
// return value. A style holds at most one value of each of the first four
// parts; the options are bits of their own, any of them together. A mask
// names all the bits of a part: it is how a style is taken apart, never a
// value to give.
enum class ConstantField { Buttons, Icon, DefaultButton, Modality, Option, Answer, Mask };

struct WindowsConstant {
    std::string_view name;
    std::uint32_t value;
    ConstantField field;
    // A second name: for another constant's value (MB_ICONSTOP is
    // MB_ICONERROR) or for no bit at all (MB_DEFBUTTON1, MB_APPLMODAL). Read,
    // never written.
    bool alias;
};

inline constexpr std::array<WindowsConstant, 46> windowsConstants{{
    {"MB_OK", 0x0, ConstantField::Buttons, false},
    {"MB_OKCANCEL", 0x1, ConstantField::Buttons, false},
    {"MB_ABORTRETRYIGNORE", 0x2, ConstantField::Buttons, false},
    {"MB_YESNOCANCEL", 0x3, ConstantField::Buttons, false},
    {"MB_YESNO", 0x4, ConstantField::Buttons, false},
    {"MB_RETRYCANCEL", 0x5, ConstantField::Buttons, false},
    {"MB_CANCELTRYCONTINUE", 0x6, ConstantField::Buttons, false},

    {"MB_ICONERROR", 0x10, ConstantField::Icon, false},
    {"MB_ICONHAND", 0x10, ConstantField::Icon, true},
    {"MB_ICONSTOP", 0x10, ConstantField::Icon, true},
    {"MB_ICONQUESTION", 0x20, ConstantField::Icon, false},
    {"MB_ICONWARNING", 0x30, ConstantField::Icon, false},
    {"MB_ICONEXCLAMATION", 0x30, ConstantField::Icon, true},
    {"MB_ICONINFORMATION", 0x40, ConstantField::Icon, false},
    {"MB_ICONASTERISK", 0x40, ConstantField::Icon, true},

    {"MB_DEFBUTTON1", 0x0, ConstantField::DefaultButton, true},
    {"MB_DEFBUTTON2", 0x100, ConstantField::DefaultButton, false},
    {"MB_DEFBUTTON3", 0x200, ConstantField::DefaultButton, false},

    {"MB_APPLMODAL", 0x0, ConstantField::Modality, true},
    {"MB_SYSTEMMODAL", 0x1000, ConstantField::Modality, false},
    {"MB_TASKMODAL", 0x2000, ConstantField::Modality, false},

    {"MB_SETFOREGROUND", 0x10000, ConstantField::Option, false},
    {"MB_TOPMOST", 0x40000, ConstantField::Option, false},
    {"MB_RIGHT", 0x80000, ConstantField::Option, false},
    {"MB_RTLREADING", 0x100000, ConstantField::Option, false},
    // Windows took MB_SERVICE_NOTIFICATION's first value for MB_TOPMOST.
    {"MB_SERVICE_NOTIFICATION_NT3X", 0x40000, ConstantField::Option, true},

    // Values the designer has no choice for: named so that a call using them
    // is refused by their name, not as an unknown one.
    {"MB_USERICON", 0x80, ConstantField::Icon, false},
    {"MB_DEFBUTTON4", 0x300, ConstantField::DefaultButton, false},
    {"MB_HELP", 0x4000, ConstantField::Option, false},
    {"MB_NOFOCUS", 0x8000, ConstantField::Option, false},
    {"MB_DEFAULT_DESKTOP_ONLY", 0x20000, ConstantField::Option, false},
    {"MB_SERVICE_NOTIFICATION", 0x200000, ConstantField::Option, false},

    {"MB_TYPEMASK", 0xF, ConstantField::Mask, false},
    {"MB_ICONMASK", 0xF0, ConstantField::Mask, false},
    {"MB_DEFMASK", 0xF00, ConstantField::Mask, false},
    {"MB_MODEMASK", 0x3000, ConstantField::Mask, false},
    {"MB_MISCMASK", 0xC000, ConstantField::Mask, false},

    {"IDOK", 1, ConstantField::Answer, false},
    {"IDCANCEL", 2, ConstantField::Answer, false},
    {"IDABORT", 3, ConstantField::Answer, false},
    {"IDRETRY", 4, ConstantField::Answer, false},
    {"IDIGNORE", 5, ConstantField::Answer, false},
    {"IDYES", 6, ConstantField::Answer, false},
    {"IDNO", 7, ConstantField::Answer, false},
    {"IDTRYAGAIN", 10, ConstantField::Answer, false},
    {"IDCONTINUE", 11, ConstantField::Answer, false},
}};

constexpr std::size_t indexOfConstant(std::string_view name) {
    std::size_t i = 0;
    while (i < windowsConstants.size() && windowsConstants[i].name != name) ++i;
    return i;
}

// The constant of that name, spelled exactly as in the Windows headers, or null.
constexpr const WindowsConstant* findWindowsConstant(std::string_view name) {
    const std::size_t i = indexOfConstant(name);
    return i < windowsConstants.size() ? &windowsConstants[i] : nullptr;
}

// For the tables of choices, which name the constant each choice stands for,
// or none (an empty name) for a choice that sets no bit. A name missing from
// the table stops the compilation of the table that names it.
constexpr std::size_t indexOfNamedConstant(std::string_view name) {
    const std::size_t i = indexOfConstant(name);
    if (i == windowsConstants.size()) throw std::invalid_argument("not a name of the table of Windows constants");
    return i;
}

constexpr const WindowsConstant* namedConstant(std::string_view name) {
    return name.empty() ? nullptr : &windowsConstants[indexOfNamedConstant(name)];
}

// Its value, 0 for none. (By name: GCC 12 cannot test these addresses against
// null in a constant expression.)
constexpr std::uint32_t namedConstantValue(std::string_view name) {
    return name.empty() ? 0 : windowsConstants[indexOfNamedConstant(name)].value;
}

}  // namespace quillora
