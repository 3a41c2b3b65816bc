#include "pictures.hpp"

#include <objbase.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <cstring>
#include <string>
#include <string_view>

#include "program_image.hpp"

namespace quillora::gui {
namespace {

using Microsoft::WRL::ComPtr;

// A BITMAP resource as a .bmp file: the file header, then the resource.
std::string bmpFile(std::string_view packedBitmap) {
    BITMAPINFOHEADER header{};
    std::memcpy(&header, packedBitmap.data(), sizeof header);
    const DWORD paletteEntries =
        header.biClrUsed != 0 ? header.biClrUsed : (header.biBitCount <= 8 ? 1u << header.biBitCount : 0);
    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42;  // "BM"
    fileHeader.bfSize = static_cast<DWORD>(sizeof fileHeader + packedBitmap.size());
    fileHeader.bfOffBits = static_cast<DWORD>(sizeof fileHeader + header.biSize + paletteEntries * sizeof(RGBQUAD));
    std::string file(reinterpret_cast<const char*>(&fileHeader), sizeof fileHeader);
    file += packedBitmap;
    return file;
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

}  // namespace

std::vector<Colour> resourcePixels(const wchar_t* name, UINT& width) {
    const ProgramImage image;
    const std::string_view resource = image.resource(RT_BITMAP, name);
    if (resource.size() < sizeof(BITMAPINFOHEADER)) return {};
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return {};
    std::vector<Colour> pixels = decodedPixels(bmpFile(resource), width);
    CoUninitialize();
    return pixels;
}

std::vector<HWND> pictureControls(const Program& program) {
    std::vector<HWND> pictures;
    for (HWND child : childrenOfClass(program.designer(), L"Static")) {
        if ((windowStyle(child) & SS_TYPEMASK) == SS_OWNERDRAW) pictures.push_back(child);
    }
    return pictures;
}

}  // namespace quillora::gui
