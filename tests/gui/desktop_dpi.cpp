// The GUI tests know the windows' places, sizes and pictures at 96 DPI, a
// desktop at 100 % scaling. On a desktop scaled otherwise every one of them
// would fail on some pixel; the test program stops before the first instead,
// and says why. (The DPI tests set another DPI themselves, later, in their
// own Wine prefix.)
#include <windows.h>

#include <gtest/gtest.h>

namespace quillora::gui {
namespace {

constexpr int testedDpi = 96;

// The desktop's DPI as the program sees it. The test program itself declares
// no DPI awareness, and Windows tells such a program 96 whatever the
// scaling, so it asks as a system-aware thread for a moment, where Windows
// (10 from version 1607) can say so.
int desktopDpi() {
    using SetThreadDpiAwarenessContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto setContext = reinterpret_cast<SetThreadDpiAwarenessContextFunction>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
    const DPI_AWARENESS_CONTEXT previous = setContext ? setContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE) : nullptr;
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    if (previous) setContext(previous);
    return dpi;
}

class DesktopAt100Percent : public ::testing::Environment {
public:
    void SetUp() override {
        const int dpi = desktopDpi();
        ASSERT_EQ(dpi, testedDpi) << "The desktop is scaled to " << dpi * 100 / testedDpi << " % (" << dpi
                                  << " DPI): these tests know the windows' places, sizes and pictures at 100 % ("
                                  << testedDpi << " DPI). Run them on a display set to 100 % scaling.";
    }
};

const ::testing::Environment* const desktopCheck = ::testing::AddGlobalTestEnvironment(new DesktopAt100Percent);

}  // namespace
}  // namespace quillora::gui
