#include "picture.hpp"

#include <wincodec.h>
#include <wrl/client.h>

#include <cstring>
#include <vector>

#include "dpi.hpp"
#include "error.hpp"

namespace quillora::ui {

namespace {

using Microsoft::WRL::ComPtr;

void check(HRESULT result) {
    if (FAILED(result)) throw PlatformError("Image illisible dans les ressources du programme");
}

ComPtr<IWICImagingFactory> imagingFactory() {
    ComPtr<IWICImagingFactory> factory;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)));
    return factory;
}

// Decodes an RCDATA resource into premultiplied 32-bit BGRA pixels.
ComPtr<IWICBitmapSource> decodeResource(IWICImagingFactory& factory, const wchar_t* name) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC resource = FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data) check(E_FAIL);

    ComPtr<IWICStream> stream;
    check(factory.CreateStream(&stream));
    check(stream->InitializeFromMemory(static_cast<BYTE*>(data), SizeofResource(module, resource)));
    ComPtr<IWICBitmapDecoder> decoder;
    check(factory.CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder));
    ComPtr<IWICBitmapFrameDecode> frame;
    check(decoder->GetFrame(0, &frame));
    ComPtr<IWICFormatConverter> converter;
    check(factory.CreateFormatConverter(&converter));
    check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                WICBitmapPaletteTypeCustom));
    return converter;
}

std::vector<BYTE> copyPixels(IWICBitmapSource& source, UINT width, UINT height) {
    std::vector<BYTE> pixels(static_cast<std::size_t>(width) * height * 4);
    check(source.CopyPixels(nullptr, width * 4, static_cast<UINT>(pixels.size()), pixels.data()));
    return pixels;
}

// Makes every pixel of the bottom-left pixel's colour fully transparent.
void clearCornerColour(std::vector<BYTE>& pixels, UINT width, UINT height) {
    if (pixels.empty()) return;
    BYTE key[4];
    std::memcpy(key, &pixels[static_cast<std::size_t>(height - 1) * width * 4], 4);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        if (std::memcmp(&pixels[i], key, 4) == 0) std::memset(&pixels[i], 0, 4);
    }
}

}  // namespace

void Picture::Load(const wchar_t* resourceName, bool transparentCorner) {
    resourceName_ = resourceName;
    transparentCorner_ = transparentCorner;
}

void Picture::ScaleTo(UINT dpi) {
    const ComPtr<IWICImagingFactory> factory = imagingFactory();
    const ComPtr<IWICBitmapSource> decoded = decodeResource(*factory.Get(), resourceName_);
    UINT width = 0, height = 0;
    check(decoded->GetSize(&width, &height));
    std::vector<BYTE> pixels = copyPixels(*decoded.Get(), width, height);
    if (transparentCorner_) clearCornerColour(pixels, width, height);

    ComPtr<IWICBitmapSource> source;
    {
        ComPtr<IWICBitmap> bitmap;
        check(factory->CreateBitmapFromMemory(width, height, GUID_WICPixelFormat32bppPBGRA, width * 4,
                                              static_cast<UINT>(pixels.size()), pixels.data(), &bitmap));
        source = bitmap;
    }
    const UINT scaledWidth = static_cast<UINT>(scale(static_cast<int>(width), dpi));
    const UINT scaledHeight = static_cast<UINT>(scale(static_cast<int>(height), dpi));
    if (scaledWidth != width || scaledHeight != height) {
        ComPtr<IWICBitmapScaler> scaler;
        check(factory->CreateBitmapScaler(&scaler));
        check(scaler->Initialize(source.Get(), scaledWidth, scaledHeight, WICBitmapInterpolationModeFant));
        source = scaler;
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = static_cast<LONG>(scaledWidth);
    info.bmiHeader.biHeight = -static_cast<LONG>(scaledHeight);  // top-down, as WIC delivers
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    GdiObject<HBITMAP> section(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!section) check(E_OUTOFMEMORY);
    check(source->CopyPixels(nullptr, scaledWidth * 4, scaledWidth * scaledHeight * 4, static_cast<BYTE*>(bits)));
    bitmap_ = std::move(section);
    size_ = {static_cast<LONG>(scaledWidth), static_cast<LONG>(scaledHeight)};
    InvalidateRect(Handle(), nullptr, TRUE);
}

void Picture::Paint(const DRAWITEMSTRUCT& item) const {
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    if (!bitmap_) return;
    const MemoryDC memory(CreateCompatibleDC(item.hDC));
    SelectedObject selected(memory.get(), bitmap_.get());
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(item.hDC, item.rcItem.left, item.rcItem.top, size_.cx, size_.cy, memory.get(), 0, 0, size_.cx, size_.cy,
               blend);
}

}  // namespace quillora::ui
