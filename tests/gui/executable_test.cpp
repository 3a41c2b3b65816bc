// What the executable declares about itself, read back from the built file.
#include <gtest/gtest.h>

#include "driver.hpp"
#include "program_image.hpp"

#include <cstring>
#include <set>
#include <utility>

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

// The colour depth an icon image really has: a DIB's bits per pixel, or a
// PNG's (8-bit RGBA is 32 bits, 8-bit RGB 24).
int storedBitsPerPixel(std::string_view image) {
    constexpr std::string_view pngSignature = "\x89PNG\r\n\x1a\n";
    if (image.starts_with(pngSignature)) {
        if (image.size() < 26) return 0;
        const int depth = static_cast<unsigned char>(image[24]), colourType = static_cast<unsigned char>(image[25]);
        const int channels = colourType == 6 ? 4 : colourType == 2 ? 3 : 0;
        return depth * channels;
    }
    BITMAPINFOHEADER header{};
    if (image.size() < sizeof header) return 0;
    std::memcpy(&header, image.data(), sizeof header);
    return header.biBitCount;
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
        EXPECT_EQ(storedBitsPerPixel(pixels), entry.bitCount) << size << " px: the image holds what the icon says";
        EXPECT_NE(CreateIconFromResourceEx(reinterpret_cast<PBYTE>(const_cast<char*>(pixels.data())),
                                           static_cast<DWORD>(pixels.size()), TRUE, 0x00030000, size, size, 0),
                  nullptr);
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
