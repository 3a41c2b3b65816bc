// The designer's two pictures as the screen shows them: each drawn from its
// control's top-left corner at its own size (96 DPI here), cut off where the
// control ends, the message icons' grey background showing the window through;
// decoded without the system's imaging component.
#include <gtest/gtest.h>

#include <windows.h>


#include <functional>
#include <sstream>

#include "driver.hpp"
#include "pictures.hpp"
#include "screen.hpp"

namespace quillora::gui {
namespace {


// A picture's expected colour at a pixel of its control.
using Expected = std::function<Colour(int x, int y)>;

// Compares the screen under `control` with the expected picture until they
// agree; describes the first difference if they never do.
::testing::AssertionResult showsPicture(HWND control, const Expected& expected) {
    RECT rect{};
    GetWindowRect(control, &rect);
    Pixels shown(rect.right - rect.left, rect.bottom - rect.top);
    std::ostringstream difference;
    const bool same = waitFor([&] {
        shown.takeFromScreen({rect.left, rect.top});
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.at(x, y) == expected(x, y)) continue;
                difference.str("");
                difference << std::hex << "at (" << std::dec << x << ", " << y << ") the screen shows " << std::hex
                           << shown.at(x, y) << " instead of " << expected(x, y);
                return false;
            }
        }
        return true;
    });
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference.str();
}

TEST(Pictures, MessageIconsShowUnscaledOverTheWindowsOwnBackground) {
    UINT width = 0;
    const std::vector<Colour> icons = resourcePixels(L"MESSAGE_ICONS", width);
    ASSERT_EQ(width, 43u);
    ASSERT_EQ(icons.size(), 43u * 150u);
    const auto bitmap = [&](int x, int y) { return icons[static_cast<std::size_t>(y) * width + x]; };
    const Colour background = bitmap(0, 149);  // the bitmap's bottom-left colour stands for "transparent"
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const Colour window = static_cast<Colour>(GetRValue(face)) << 16 | GetGValue(face) << 8 | GetBValue(face);

    Program program;
    const std::vector<HWND> pictures = pictureControls(program);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(showsPicture(pictures[0], [&](int x, int y) {
        const Colour colour = bitmap(x, y);
        return colour == background ? window : colour;
    }));
}

TEST(Pictures, TheLogoShowsAsTheSystemDecodesIt) {
    UINT width = 0;
    const std::vector<Colour> logo = resourcePixels(L"LOGO", width);
    ASSERT_EQ(width, 157u);
    ASSERT_EQ(logo.size(), 157u * 157u);

    Program program;
    const std::vector<HWND> pictures = pictureControls(program);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(showsPicture(pictures[1], [&](int x, int y) { return logo[static_cast<std::size_t>(y) * width + x]; }));
}

// Loading the imaging component would cost every start several milliseconds:
// the program decodes its bitmaps with GDI alone.
TEST(Pictures, ShowingThemLoadsNoImageDecoder) {
    Program program;
    ASSERT_EQ(pictureControls(program).size(), 2u);
    const std::vector<std::wstring> modules = program.loadedModules();
    for (const std::wstring& module : modules) EXPECT_NE(module, L"windowscodecs.dll");
    EXPECT_GT(modules.size(), 3u);  // the program, ntdll, kernel32 and more: the list was read
}

}  // namespace
}  // namespace quillora::gui
