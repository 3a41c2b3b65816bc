// The TASKDIALOG_BUTTON arrays of a task dialog's C / C++ code, for its
// buttons and its radio buttons: named (an array of the text, a pointer to
// one, &a[0], a.data(), a std::array or std::vector) or written in place (a
// compound literal, (TASKDIALOG_BUTTON[]){…}), their elements given in
// order ({id, text}), by designators ({.nButtonID = id, .pszButtonText =
// text}) or assigned one by one (a[0].nButtonID = id; a[1] = {id, text};),
// as many of them as the count asks for.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/c_taskdialog_values.hpp"

namespace quillora {

struct ReadButton {
    ButtonId id;
    std::string text;
};

// How many of the array's buttons the dialog shows, and where that is said.
struct ButtonCount {
    std::int64_t value;
    std::size_t offset;
};

// The buttons that `array` (the pointer's value) gives, as many as `count`
// asks for, the arrays' assignments read up to code token `end` (the
// dialog's call); `arrayMember` and `countMember` name them in refusals. No
// array is no button; no count, none of the array's.
std::vector<ReadButton> readButtonArray(CEvaluator& evaluator, const std::optional<CTokenRange>& array,
                                        const std::optional<ButtonCount>& count, std::string_view arrayMember,
                                        std::string_view countMember, std::size_t end);

}  // namespace quillora
