// The designer's two pictures as the screen shows them: each drawn from its
// control's top-left corner at its own size (96 DPI here), cut off where the
// control ends, the message icons' grey background showing the window through.
#include <gtest/gtest.h>

#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <cstring>
#include <functional>
#include <sstream>

#include "driver.hpp"
#include "program_image.hpp"
#include "screen.hpp"

namespace quillora::gui {
namespace {

using Microsoft::WRL::ComPtr;
using Colour = DWORD;  // 0x00RRGGBB

// A picture's expected colour at a pixel of its control.
using Expected = std::function<Colour(int x, int y)>;

// The pixels of a 24-bit bottom-up BMP file.
Expected bmpPixels(std::string_view file) {
    BITMAPFILEHEADER fileHeader{};
    BITMAPINFOHEADER header{};
    std::memcpy(&fileHeader, file.data(), sizeof fileHeader);
    std::memcpy(&header, file.data() + sizeof fileHeader, sizeof header);
    const std::size_t stride = (static_cast<std::size_t>(header.biWidth) * 3 + 3) / 4 * 4;
    const int height = header.biHeight;
    return [file, fileHeader, stride, height](int x, int y) -> Colour {
        const auto* pixel = reinterpret_cast<const unsigned char*>(file.data() + fileHeader.bfOffBits +
                                                                  static_cast<std::size_t>(height - 1 - y) * stride + x * 3);
        return static_cast<Colour>(pixel[2]) << 16 | static_cast<Colour>(pixel[1]) << 8 | pixel[0];
    };
}

// The first frame of an image file, decoded by the system's imaging component.
std::vector<Colour> decodedPixels(std::string_view file, UINT& width) {
    ComPtr<IWICImagingFactory> factory;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT height = 0;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))) ||
        FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(reinterpret_cast<BYTE*>(const_cast<char*>(file.data())), static_cast<DWORD>(file.size()))) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height))) {
        return {};
    }
    std::vector<Colour> pixels(static_cast<std::size_t>(width) * height);
    converter->CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data()));
    for (Colour& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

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
    }, 5s);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << difference.str();
}

std::vector<HWND> pictureControls(const Program& program) {
    std::vector<HWND> pictures;
    for (HWND child : childrenOfClass(program.designer(), L"Static")) {
        if ((windowStyle(child) & SS_TYPEMASK) == SS_OWNERDRAW) pictures.push_back(child);
    }
    return pictures;
}

TEST(Pictures, MessageIconsShowUnscaledOverTheWindowsOwnBackground) {
    const ProgramImage image;
    const std::string_view bmp = image.resource(RT_RCDATA, L"MESSAGE_ICONS");
    ASSERT_FALSE(bmp.empty());
    const Expected bitmap = bmpPixels(bmp);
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
    const ProgramImage image;
    const std::string_view gif = image.resource(RT_RCDATA, L"LOGO");
    ASSERT_FALSE(gif.empty());
    ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    UINT width = 0;
    const std::vector<Colour> logo = decodedPixels(gif, width);
    CoUninitialize();
    ASSERT_EQ(width, 157u);
    ASSERT_EQ(logo.size(), 157u * 157u);

    Program program;
    const std::vector<HWND> pictures = pictureControls(program);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(showsPicture(pictures[1], [&](int x, int y) { return logo[static_cast<std::size_t>(y) * width + x]; }));
}

}  // namespace
}  // namespace quillora::gui
