// The values of a task dialog's C / C++ code that are not plain integers:
// its texts, its icons, the ids of its buttons and its callback. What the
// design has no place for is left aside rather than refused: a text known
// only at run time, a custom icon, a callback that does more than open
// links.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "reading/c_evaluator.hpp"
#include "taskdialog/design.hpp"

namespace quillora {

// A text: literals in any of their forms ("…", L"…", u"…", TEXT("…"), raw
// strings, joined), maybe cast or in parentheses, or a name of the text
// that holds them (a constant, a #define, a std::wstring and its c_str()),
// maybe chosen by a ?: (its first branch, said); NULL is no text. Anything
// else (a resource's number, a variable, a function's result) is only known
// at run time: left aside, no text.
std::string textValue(CEvaluator& evaluator, const CTokenRange& range);

// An icon: TD_…_ICON, MAKEINTRESOURCE(-n), -n or its 16 bits, NULL; any
// other resource, a handle when `handle` (TDF_USE_HICON_…), or what the text
// does not define, is a custom icon, left aside.
TaskDialogIcon iconValue(CEvaluator& evaluator, const CTokenRange& range, bool handle);

// A button's id: its value, or when only the run time knows it, its
// spelling, which another id spelled the same way matches.
using ButtonId = std::variant<std::int64_t, std::string>;
ButtonId idValue(CEvaluator& evaluator, const CTokenRange& range);

// What the callback does: nothing left aside when it only opens the links
// clicked (TDN_HYPERLINK_CLICKED), otherwise what it shows that the design
// has no place for (a progress bar, a timer, a shield, a disabled button),
// or an event handler. A callback the text does not hold is an event handler.
void readCallback(CEvaluator& evaluator, const CTokenRange& range);

}  // namespace quillora
