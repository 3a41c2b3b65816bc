#include "picture.hpp"

#include <algorithm>
#include <cstring>

#include "dpi.hpp"
#include "error.hpp"

namespace quillora::ui {

namespace {

using Pixel = std::uint32_t;

[[noreturn]] void unreadable() { throw PlatformError(TextId::UnreadablePicture); }

// A 32-bit top-down DIB section, as GdiAlphaBlend takes it, and where its pixels are.
GdiObject<HBITMAP> createSection(SIZE size, Pixel*& pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    GdiObject<HBITMAP> section(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section) throw PlatformError(TextId::NoMemoryForPicture);
    pixels = static_cast<Pixel*>(bits);
    return section;
}

// The pixels of a BITMAP resource, opaque, converted by GDI from whatever
// depth and compression the resource has.
std::vector<Pixel> decodeBitmapResource(const wchar_t* name, SIZE& size) {
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(2) /* RT_BITMAP */);
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const auto* info = loaded ? static_cast<const BITMAPINFO*>(LockResource(loaded)) : nullptr;
    const DWORD resourceSize = resource ? SizeofResource(module, resource) : 0;
    if (!info || resourceSize < sizeof(BITMAPINFOHEADER)) unreadable();

    const BITMAPINFOHEADER& header = info->bmiHeader;
    const DWORD paletteEntries =
        header.biClrUsed != 0 ? header.biClrUsed : (header.biBitCount <= 8 ? 1u << header.biBitCount : 0);
    const DWORD colourMasks = header.biSize == sizeof(BITMAPINFOHEADER) && header.biCompression == BI_BITFIELDS ? 3 : 0;
    const DWORD bitsOffset = header.biSize + (paletteEntries + colourMasks) * sizeof(RGBQUAD);
    if (header.biWidth <= 0 || header.biHeight == 0 || bitsOffset >= resourceSize) unreadable();

    size = {header.biWidth, header.biHeight < 0 ? -header.biHeight : header.biHeight};
    Pixel* bits = nullptr;
    const GdiObject<HBITMAP> section = createSection(size, bits);
    const MemoryDC dc(CreateCompatibleDC(nullptr));
    if (SetDIBits(dc.get(), section.get(), 0, static_cast<UINT>(size.cy), reinterpret_cast<const BYTE*>(info) + bitsOffset,
                  info, DIB_RGB_COLORS) == 0) {
        unreadable();
    }
    GdiFlush();
    std::vector<Pixel> pixels(bits, bits + static_cast<std::size_t>(size.cx) * size.cy);
    for (Pixel& pixel : pixels) pixel |= 0xFF000000;  // GDI leaves the alpha byte empty
    return pixels;
}

// The share of each source pixel in each target pixel when `source` pixels
// are averaged down or spread out to `target` ones.
struct Coverage {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Coverage> coverages(int source, int target) {
    std::vector<Coverage> result(static_cast<std::size_t>(target));
    const double step = static_cast<double>(source) / target;
    for (int t = 0; t < target; ++t) {
        const double begin = t * step;
        const double end = (t + 1) * step;
        Coverage& coverage = result[static_cast<std::size_t>(t)];
        coverage.first = static_cast<int>(begin);
        for (int s = coverage.first; s < source && s < end; ++s) {
            coverage.weights.push_back(static_cast<float>((std::min(end, s + 1.0) - std::max(begin, double(s))) / step));
        }
    }
    return result;
}

// Resamples premultiplied pixels by area averaging, so that a picture keeps
// its weight of colour at every scale; rows then columns.
void resample(const std::vector<Pixel>& source, SIZE from, Pixel* target, SIZE to) {
    const std::vector<Coverage> across = coverages(from.cx, to.cx);
    const std::vector<Coverage> down = coverages(from.cy, to.cy);
    std::vector<float> rows(static_cast<std::size_t>(to.cx) * from.cy * 4);
    for (int y = 0; y < from.cy; ++y) {
        for (int x = 0; x < to.cx; ++x) {
            float* out = &rows[(static_cast<std::size_t>(y) * to.cx + x) * 4];
            const Coverage& coverage = across[static_cast<std::size_t>(x)];
            for (std::size_t i = 0; i < coverage.weights.size(); ++i) {
                const Pixel pixel = source[static_cast<std::size_t>(y) * from.cx + coverage.first + i];
                for (int channel = 0; channel < 4; ++channel) {
                    out[channel] += coverage.weights[i] * static_cast<float>((pixel >> (8 * channel)) & 0xFF);
                }
            }
        }
    }
    for (int y = 0; y < to.cy; ++y) {
        const Coverage& coverage = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < to.cx; ++x) {
            float sum[4] = {};
            for (std::size_t i = 0; i < coverage.weights.size(); ++i) {
                const float* in = &rows[((coverage.first + i) * to.cx + x) * 4];
                for (int channel = 0; channel < 4; ++channel) sum[channel] += coverage.weights[i] * in[channel];
            }
            Pixel pixel = 0;
            for (int channel = 0; channel < 4; ++channel) {
                pixel |= static_cast<Pixel>(std::clamp(sum[channel] + 0.5f, 0.0f, 255.0f)) << (8 * channel);
            }
            target[static_cast<std::size_t>(y) * to.cx + x] = pixel;
        }
    }
}

}  // namespace

void Picture::Load(const wchar_t* resourceName, bool transparentCorner) {
    pixels_ = decodeBitmapResource(resourceName, naturalSize_);
    if (transparentCorner) {
        const Pixel key = pixels_[static_cast<std::size_t>(naturalSize_.cy - 1) * naturalSize_.cx];
        std::replace(pixels_.begin(), pixels_.end(), key, Pixel{0});
    }
}

void Picture::ScaleTo(UINT dpi) {
    const SIZE scaled{scale(naturalSize_.cx, dpi), scale(naturalSize_.cy, dpi)};
    Pixel* bits = nullptr;
    GdiObject<HBITMAP> section = createSection(scaled, bits);
    if (scaled.cx == naturalSize_.cx && scaled.cy == naturalSize_.cy) {
        std::memcpy(bits, pixels_.data(), pixels_.size() * sizeof(Pixel));
    } else {
        resample(pixels_, naturalSize_, bits, scaled);
    }
    bitmap_ = std::move(section);
    size_ = scaled;
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Picture::Paint(const DRAWITEMSTRUCT& item) const {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (!bitmap_) return;
    const MemoryDC memory(CreateCompatibleDC(item.hDC));
    SelectedObject selected(memory.get(), bitmap_.get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    // GDI's own entry point of AlphaBlend: msimg32.dll, one more library to
    // load at start, only forwards to it.
    GdiAlphaBlend(item.hDC, item.rcItem.left, item.rcItem.top, size_.cx, size_.cy, memory.get(), 0, 0, size_.cx,
                  size_.cy, blend);
}

}  // namespace quillora::ui
