// Starts the program in the language given, designs a box, and writes PNG
// pictures of the designer window, its Code menu, the code window and the box
// preview, then of the task dialog window and its preview, into the folder
// given; the English ones' names end in -en.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <wincodec.h>
#include <wrl/client.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "driver.hpp"
#include "language/texts.hpp"
#include "task_window.hpp"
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

// What the pictures show, in each language the program speaks.
struct Scene {
    Language language;
    const wchar_t* suffix;  // of the files' names
    const wchar_t* title;
    const wchar_t* message;
    TaskDialogDesign task;
};

// A task dialog as people design one: command links with notes, Cancel, a
// check box and a footer.
TaskDialogDesign taskDesign(std::string title, std::string instruction, std::string content,
                            std::vector<CustomButton> buttons, std::string verification, std::string footer) {
    TaskDialogDesign design;
    design.windowTitle = std::move(title);
    design.mainInstruction = std::move(instruction);
    design.content = std::move(content);
    design.mainIcon = TaskDialogIcon::Warning;
    design.customButtons = std::move(buttons);
    design.commandLinks = true;
    design.commonButtons[static_cast<std::size_t>(CommonButton::Cancel)] = true;
    design.verificationText = std::move(verification);
    design.footerText = std::move(footer);
    design.footerIcon = TaskDialogIcon::Information;
    return design;
}

const Scene scenes[] = {
    {Language::French, L"", L"Enregistrer",
     L"Voulez-vous enregistrer les modifications de l'image ?\r\nElles seront perdues sinon.",
     taskDesign("Enregistrement", "Voulez-vous enregistrer l'image ?", "Elle a chang\xC3\xA9 depuis son ouverture.",
                {{"&Enregistrer", "Sous le m\xC3\xAAme nom"}, {"&Ne pas enregistrer", "Les changements seront perdus"}},
                "Ne plus demander", "Les copies de s\xC3\xA9" "curit\xC3\xA9 restent dans le dossier de l'image.")},
    {Language::English, L"-en", L"Save", L"Do you want to save the changes to the picture?\r\nThey will be lost otherwise.",
     taskDesign("Saving", "Do you want to save the picture?", "It has changed since it was opened.",
                {{"&Save", "Under the same name"}, {"&Don't save", "The changes will be lost"}}, "Don't ask again",
                "Backup copies stay in the picture's folder.")},
};

// The task dialog designer with the scene's design, and its preview.
void takeTaskScreenshots(const Program& program, const std::wstring& in, const Scene& scene) {
    const TaskWindow window = openTaskWindow(program);
    window.enter(scene.task);
    program.click(window.field(TextId::TaskDialogFieldWindowTitle));
    writePng(in + L"task-window" + scene.suffix + L".png", window.handle());
    program.clickLater(window.button(TextId::TaskPreviewBoxButton));
    HWND dialog = nullptr;
    waitFor([&] {
        for (HWND top : topLevelWindows(program.processId())) {
            if (className(top) == L"#32770" && IsWindowVisible(top)) dialog = top;
        }
        return dialog != nullptr;
    });
    writePng(in + L"task-preview" + scene.suffix + L".png", dialog);
    PostMessageW(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0);
    waitFor([&] { return isEnabled(window.handle()); });
    window.click(window.closeButton());
}

std::wstring shown(TextId id, Language language) { return widen(textOf(id, language)); }

void takeScreenshots(const std::wstring& folder, const Scene& scene) {
    const Language language = scene.language;
    deleteSettings();
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, settingsKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    const std::wstring word = widen(info(language).storedWord);
    RegSetValueExW(key, L"Langue", 0, REG_SZ, reinterpret_cast<const BYTE*>(word.c_str()),
                   static_cast<DWORD>((word.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    Program program(Settings::Kept);
    program.expectLanguage(language);
    for (TextId choice : {TextId::IconQuestion, TextId::ButtonsYesNoCancel, TextId::DefaultSecond}) {
        program.click(program.button(shown(choice, language)));
    }
    program.setText(program.edit(0), scene.title);
    program.setText(program.edit(1), scene.message);
    program.click(program.edit(0));
    const std::wstring in = folder + L"\\";
    writePng(in + L"designer" + scene.suffix + L".png", program.designer());

    // The designer with its "Code" menu open.
    program.pressKeys({VK_MENU, 'C'});
    HWND menu = nullptr;
    waitFor([&] { return (menu = program.openMenu()) != nullptr; });
    RECT designer{}, popup{}, both{};
    GetWindowRect(program.designer(), &designer);
    GetWindowRect(menu, &popup);
    UnionRect(&both, &designer, &popup);
    writePng(in + L"menu" + scene.suffix + L".png", both);
    program.pressKey(VK_ESCAPE);
    program.pressKey(VK_ESCAPE);
    waitFor([&] { return program.openMenu() == nullptr; });

    program.clickLater(program.button(shown(TextId::BoxPreviewButton, language)));
    const HWND box = program.waitForMessageBox();
    writePng(in + L"box-preview" + scene.suffix + L".png", box);
    closeMessageBox(box, IDYES);
    waitFor([&] { return program.messageBox() == nullptr; });

    program.clickLater(program.button(shown(TextId::CodePreviewButton, language)));
    waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; });
    writePng(in + L"code-window" + scene.suffix + L".png", program.codeWindow());
    program.clickLater(program.closeButton());
    waitFor([&] { return !IsWindowVisible(program.codeWindow()); });
    takeTaskScreenshots(program, in, scene);
    deleteSettings();
}

}  // namespace
}  // namespace quillora::gui

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const auto scene = argc == 3 ? std::find_if(std::begin(quillora::gui::scenes), std::end(quillora::gui::scenes),
                                                [&](const quillora::gui::Scene& s) {
                                                    return quillora::gui::widen(info(s.language).storedWord) == argv[2];
                                                })
                                 : std::end(quillora::gui::scenes);
    if (scene == std::end(quillora::gui::scenes)) {
        std::fprintf(stderr, "usage: quillora_screenshots <folder> <fr|en>\n");
        return 2;
    }
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    int status = 0;
    try {
        quillora::gui::takeScreenshots(argv[1], *scene);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "screenshots failed: %s\n", error.what());
        status = 1;
    }
    CoUninitialize();
    LocalFree(argv);
    return status;
}
