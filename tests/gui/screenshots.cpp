// Starts the program, designs a box, and writes PNG pictures of the designer
// window, the code window and the box preview into the folder given.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "driver.hpp"
#include "message_box.hpp"
#include "screen.hpp"

namespace quillora::gui {
namespace {

using Microsoft::WRL::ComPtr;

void check(HRESULT result, const char* what) {
    if (FAILED(result)) throw std::runtime_error(what);
}

// What the screen shows in `rect`, taken again until two takes agree, so
// that it has finished painting.
std::vector<DWORD> capture(const RECT& rect, SIZE& size) {
    size = {rect.right - rect.left, rect.bottom - rect.top};
    Pixels pixels(size.cx, size.cy);
    std::vector<DWORD> previous, taken;
    waitFor([&] {
        pixels.takeFromScreen({rect.left, rect.top});
        taken = pixels.values();
        const bool settled = taken == previous;
        previous = taken;
        std::this_thread::sleep_for(150ms);
        return settled;
    });
    return taken;
}

void writePng(const std::wstring& path, const RECT& rect) {
    SIZE size{};
    std::vector<DWORD> pixels = capture(rect, size);
    for (DWORD& pixel : pixels) pixel |= 0xFF000000;  // opaque
    ComPtr<IWICImagingFactory> factory;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory)), "imaging");
    ComPtr<IWICStream> stream;
    check(factory->CreateStream(&stream), "stream");
    check(stream->InitializeFromFilename(path.c_str(), GENERIC_WRITE), "file");
    ComPtr<IWICBitmapEncoder> encoder;
    check(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder), "encoder");
    check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache), "encoder");
    ComPtr<IWICBitmapFrameEncode> frame;
    check(encoder->CreateNewFrame(&frame, nullptr), "frame");
    check(frame->Initialize(nullptr), "frame");
    check(frame->SetSize(static_cast<UINT>(size.cx), static_cast<UINT>(size.cy)), "size");
    WICPixelFormatGUID format = GUID_WICPixelFormat32bppBGRA;
    check(frame->SetPixelFormat(&format), "format");
    check(frame->WritePixels(static_cast<UINT>(size.cy), static_cast<UINT>(size.cx) * 4,
                             static_cast<UINT>(pixels.size() * 4), reinterpret_cast<BYTE*>(pixels.data())),
          "pixels");
    check(frame->Commit(), "commit");
    check(encoder->Commit(), "commit");
    std::printf("wrote %ls\n", path.c_str());
}

void writePng(const std::wstring& path, HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    writePng(path, rect);
}

void takeScreenshots(const std::wstring& folder) {
    Program program;
    for (const wchar_t* choice : {L"Question", L"Oui - Non - Annuler", L"Deuxi\u00e8me bouton"}) program.click(program.button(choice));
    program.setText(program.edit(0), L"Enregistrer");
    program.setText(program.edit(1), L"Voulez-vous enregistrer les modifications de l'image ?\r\nElles seront perdues sinon.");
    program.click(program.edit(0));
    writePng(folder + L"\\designer.png", program.designer());

    // The designer with its "Code" menu open.
    program.pressKeys({VK_MENU, 'C'});
    HWND menu = nullptr;
    waitFor([&] { return (menu = program.openMenu()) != nullptr; });
    RECT designer{}, popup{}, both{};
    GetWindowRect(program.designer(), &designer);
    GetWindowRect(menu, &popup);
    UnionRect(&both, &designer, &popup);
    writePng(folder + L"\\menu.png", both);
    program.pressKey(VK_ESCAPE);
    program.pressKey(VK_ESCAPE);
    waitFor([&] { return program.openMenu() == nullptr; });

    program.clickLater(program.button(L"Aper\u00e7u de la boite"));
    const HWND box = program.waitForMessageBox();
    writePng(folder + L"\\box-preview.png", box);
    closeMessageBox(box, IDYES);
    waitFor([&] { return program.messageBox() == nullptr; });

    program.clickLater(program.button(L"Aper\u00e7u du code"));
    waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; });
    writePng(folder + L"\\code-window.png", program.codeWindow());
    program.clickLater(program.closeButton());
}

}  // namespace
}  // namespace quillora::gui

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argc != 2) {
        std::fprintf(stderr, "usage: quillora_screenshots <folder>\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = 0;
    try {
        quillora::gui::takeScreenshots(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshots failed: %s\n", error.what());
        status = 1;
    }
    CoUninitialize();
    LocalFree(argv);
    return status;
}
