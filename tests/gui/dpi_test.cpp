// At another DPI setting the whole layout scales; it scales again when the
// window moves to a monitor of another DPI.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "driver.hpp"
#include "pictures.hpp"
#include "placement.hpp"
#include "remote.hpp"
#include "screen.hpp"

namespace quillora::gui {
namespace {

// The system's DPI setting for the programs started while it lives.
class DpiSetting {
public:
    explicit DpiSetting(DWORD dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
        DWORD size = sizeof previous_;
        hadValue_ = RegQueryValueExW(key_, L"LogPixels", nullptr, nullptr, reinterpret_cast<BYTE*>(&previous_), &size) == ERROR_SUCCESS;
        RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    DpiSetting(const DpiSetting&) = delete;
    DpiSetting& operator=(const DpiSetting&) = delete;
    ~DpiSetting() {
        if (hadValue_)
            RegSetValueExW(key_, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&previous_), sizeof previous_);
        else
            RegDeleteValueW(key_, L"LogPixels");
        RegCloseKey(key_);
    }

private:
    HKEY key_ = nullptr;
    DWORD previous_ = 96;
    bool hadValue_ = false;
};

// The mean of each colour channel, 0 to 255.
std::array<double, 3> meanColour(const std::vector<Colour>& pixels) {
    std::array<double, 3> sums{};
    for (const Colour pixel : pixels) {
        for (int channel = 0; channel < 3; ++channel) sums[channel] += (pixel >> (8 * channel)) & 0xFF;
    }
    for (double& sum : sums) sum /= static_cast<double>(pixels.size());
    return sums;
}

// The logo fills its control, 157 pixels scaled to 236, and averaging keeps
// its weight of colour: its mean is that of the 96 DPI pixels.
void expectLogoScaledBy150Percent(const Program& program) {
    UINT width = 0;
    const std::vector<Colour> natural = resourcePixels(L"LOGO", width);
    ASSERT_EQ(width, 157u);
    const std::vector<HWND> pictures = pictureControls(program);
    ASSERT_EQ(pictures.size(), 2u);
    RECT rect{};
    GetWindowRect(pictures[1], &rect);
    ASSERT_EQ(rect.right - rect.left, 236);
    ASSERT_EQ(rect.bottom - rect.top, 236);
    Pixels shown(236, 236);
    const std::array<double, 3> expected = meanColour(natural);
    std::array<double, 3> mean{};
    const bool same = waitFor([&] {
        shown.takeFromScreen({rect.left, rect.top});
        mean = meanColour(shown.values());
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(mean[channel] - expected[channel]) > 1.0) return false;
        }
        return true;
    });
    EXPECT_TRUE(same) << "mean colour shown " << mean[2] << ", " << mean[1] << ", " << mean[0] << " instead of "
                      << expected[2] << ", " << expected[1] << ", " << expected[0];
}

// Positions at 96 DPI, scaled to 144 DPI by the layout: half a pixel rounds up.
void expectScaledBy150Percent(const Program& program) {
    const SIZE client = clientSize(program.designer());
    EXPECT_EQ(client.cx, 750);
    EXPECT_EQ(client.cy, 644);
    const std::pair<const wchar_t*, RECT> controls[] = {
        {L"Quitter", {564, 576, 746, 614}},
        {L"Choix des buttons", {228, 0, 506, 314}},
        {L"OK - Annuler", {246, 66, 416, 92}},
        {L"Deuxi\u00e8me bouton", {528, 66, 698, 92}},
    };
    for (const auto& [caption, expected] : controls) {
        EXPECT_TRUE(standsAt(program.button(caption), expected)) << narrow(caption);
    }
    expectLogoScaledBy150Percent(program);
}

TEST(Dpi, AtAnotherSettingTheWholeLayoutScales) {
    const DpiSetting setting(144);
    Program program;
    expectScaledBy150Percent(program);
}

TEST(Dpi, MovingToAMonitorOfAnotherDpiScalesTheLayoutAgain) {
    Program program;
    ASSERT_EQ(clientSize(program.designer()).cx, 500);
    const RECT suggested{10, 20, 10 + 760, 20 + 680};
    sendDpiChanged(program, program.designer(), 144, suggested);
    expectScaledBy150Percent(program);
    RECT window{};
    GetWindowRect(program.designer(), &window);
    EXPECT_EQ(window.left, 10);
    EXPECT_EQ(window.top, 20);
}

}  // namespace
}  // namespace quillora::gui
