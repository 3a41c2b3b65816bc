// Where a control stands, checked in one line with a readable failure.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver.hpp"

namespace quillora::gui {

inline std::string describe(const RECT& rect) {
    std::ostringstream text;
    text << "(" << rect.left << ", " << rect.top << ")-(" << rect.right << ", " << rect.bottom << ")";
    return text.str();
}

// Whether `control` covers exactly `expected` (left, top, right, bottom) in
// its parent's client area.
inline ::testing::AssertionResult standsAt(HWND control, const RECT& expected) {
    const RECT actual = rectInParent(control);
    if (EqualRect(&actual, &expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "stands at " << describe(actual) << " instead of " << describe(expected);
}

}  // namespace quillora::gui
