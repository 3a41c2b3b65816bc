// What the executable declares about itself, read back from the built file.
#include <gtest/gtest.h>

#include "driver.hpp"
#include "program_image.hpp"
#include "screen.hpp"

#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace quillora::gui {
namespace {

#pragma pack(push, 2)
struct IconGroupEntry {
    BYTE width, height, colors, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

bool isPng(std::string_view image) { return image.starts_with("\x89PNG\r\n\x1a\n"); }

// The colour depth of a DIB icon image: its bits per pixel.
int dibBitsPerPixel(std::string_view image) {
    BITMAPINFOHEADER header{};
    if (image.size() < sizeof header) return 0;
    std::memcpy(&header, image.data(), sizeof header);
    return header.biBitCount;
}

// Whether the system draws the icon as an image with a 1-bit mask: each
// pixel is the same over white and over black, or is the background itself,
// and some are.
bool drawnWithAMaskOnly(HICON icon, int size) {
    std::vector<DWORD> drawn[2];
    const COLORREF backgrounds[2] = {RGB(255, 255, 255), RGB(0, 0, 0)};
    for (int i = 0; i < 2; ++i) {
        Pixels pixels(size, size);
        const HBRUSH brush = CreateSolidBrush(backgrounds[i]);
        const RECT all{0, 0, size, size};
        FillRect(pixels.dc(), &all, brush);
        DeleteObject(brush);
        DrawIconEx(pixels.dc(), 0, 0, icon, size, size, 0, nullptr, DI_NORMAL);
        GdiFlush();
        drawn[i] = pixels.values();
    }
    std::size_t clear = 0;
    for (std::size_t pixel = 0; pixel < drawn[0].size(); ++pixel) {
        const DWORD overWhite = drawn[0][pixel] & 0xFFFFFF, overBlack = drawn[1][pixel] & 0xFFFFFF;
        if (overWhite == 0xFFFFFF && overBlack == 0) {
            ++clear;
        } else if (overWhite != overBlack) {
            return false;
        }
    }
    return clear > 0 && clear < drawn[0].size();  // the icon's corners are clear, its middle is not
}

TEST(Executable, IconHoldsTenImagesInTwoColourDepths) {
    ProgramImage image;
    const std::string_view group = image.resource(RT_GROUP_ICON, L"MAINICON");
    ASSERT_GE(group.size(), 6u);
    WORD count = 0;
    std::memcpy(&count, group.data() + 4, sizeof count);
    ASSERT_EQ(count, 10);
    ASSERT_EQ(group.size(), 6 + count * sizeof(IconGroupEntry));

    std::set<std::pair<int, int>> images;  // size, bits per pixel
    for (WORD i = 0; i < count; ++i) {
        IconGroupEntry entry{};
        std::memcpy(&entry, group.data() + 6 + i * sizeof entry, sizeof entry);
        const int size = entry.width == 0 ? 256 : entry.width;
        EXPECT_EQ(entry.width, entry.height);
        images.insert({size, entry.bitCount});
        const std::string_view pixels = image.resource(RT_ICON, MAKEINTRESOURCEW(entry.id));
        EXPECT_EQ(pixels.size(), entry.bytes);
        // From 48 px on the images are PNG, RGBA whatever their depth: a
        // 24-bit one carries its mask as an alpha of 0 or 255.
        if (size >= 48) {
            ASSERT_TRUE(isPng(pixels)) << size << " px";
            EXPECT_EQ(pixels.substr(24, 2), std::string_view("\x08\x06", 2)) << size << " px: 8-bit RGBA";
        } else {
            EXPECT_EQ(dibBitsPerPixel(pixels), entry.bitCount) << size << " px: the image holds what the icon says";
        }
        const HICON icon = CreateIconFromResourceEx(reinterpret_cast<PBYTE>(const_cast<char*>(pixels.data())),
                                                    static_cast<DWORD>(pixels.size()), TRUE, 0x00030000, size, size, 0);
        ASSERT_NE(icon, nullptr) << size << " px, " << entry.bitCount << " bits";
        if (entry.bitCount == 24) {
            EXPECT_TRUE(drawnWithAMaskOnly(icon, size)) << size << " px";
        }
        DestroyIcon(icon);
    }
    const std::set<std::pair<int, int>> expected{{16, 24}, {16, 32}, {24, 24}, {24, 32}, {32, 24},
                                                 {32, 32}, {48, 24}, {48, 32}, {128, 24}, {128, 32}};
    EXPECT_EQ(images, expected);
}

TEST(Executable, ManifestAsksForCommonControls6VisualStylesAndPerMonitorDpi) {
    ProgramImage image;
    const std::string manifest(image.resource(RT_MANIFEST, MAKEINTRESOURCEW(1)));
    ASSERT_FALSE(manifest.empty());
    for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\"", "version=\"6.0.0.0\"",
                             "processorArchitecture=\"*\"", "language=\"*\"", "publicKeyToken=\"6595b64144ccf1df\"",
                             "PerMonitorV2", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"}) {
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
    }
}

TEST(Executable, VersionInformationIsFrenchWithItsStrings) {
    const std::wstring path = programPath();
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, block.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0u);

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    EXPECT_EQ(translation[0], 0x040C);  // French
    EXPECT_EQ(translation[1], 1252);

    const std::pair<const wchar_t*, const wchar_t*> strings[] = {
        {L"FileVersion", L"1.0.0.0"},          {L"ProductVersion", L"1.0.0.0"}, {L"FileDescription", L"MessageBox pour Delphi"},
        {L"InternalName", L"Quillora"},        {L"OriginalFilename", L"Quillora"}, {L"ProductName", L"Quillora"},
    };
    for (const auto& [name, value] : strings) {
        wchar_t* text = nullptr;
        const std::wstring query = std::wstring(L"\\StringFileInfo\\040C04E4\\") + name;
        ASSERT_TRUE(VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&text), &length)) << narrow(name);
        EXPECT_EQ(std::wstring(text), value) << narrow(name);
    }
}

}  // namespace
}  // namespace quillora::gui
