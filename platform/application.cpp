#include "application.hpp"

#include <new>

#include "error.hpp"
#include "language/texts.hpp"
#include "text.hpp"

namespace quillora::ui {

Application application;

namespace {

constexpr const wchar_t* applicationWindowClass = L"TApplication";

}  // namespace

Application::~Application() {
    // The windows go first, the owned ones before their owner, while every
    // form's controls still exist; then the forms.
    for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) (*form)->Destroy();
    forms_.clear();
    if (window_) DestroyWindow(window_);
}

void Application::Initialize() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = applicationWindowClass;
    RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, applicationWindowClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

void Application::SetTitle(std::string_view utf8) {
    title_ = utf8;
    SetWindowTextW(window_, widen(title_).c_str());
}

ModalScope::ModalScope(HWND owner) {
    for (HWND form : application.FormWindows()) {
        if (form != owner && IsWindowEnabled(form)) {
            EnableWindow(form, FALSE);
            disabled_.push_back(form);
        }
    }
}

void ModalScope::End() {
    for (HWND form : disabled_) EnableWindow(form, TRUE);
    disabled_.clear();
}

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style) {
    const std::wstring wideText = widen(text), wideCaption = widen(caption);
    const ModalScope modal(owner);
    return MessageBoxW(owner, wideText.c_str(), wideCaption.c_str(), style);
}

std::vector<HWND> Application::FormWindows() const {
    std::vector<HWND> windows;
    for (const auto& form : forms_) {
        if (form->Handle()) windows.push_back(form->Handle());
    }
    return windows;
}

std::wstring localized(TextId id) { return widen(textOf(id, application.CurrentLanguage())); }

void Application::SetLanguage(quillora::Language language) {
    language_ = language;
    for (const auto& form : forms_) form->ApplyLanguage();
}

int Application::Run() {
    if (!mainForm_) return 0;
    mainForm_->Show();
    MSG message{};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) Dispatch(message);
    return static_cast<int>(message.wParam);
}

bool Application::ProcessMessagesUntil(const std::function<bool()>& done) {
    MSG message{};
    while (!done()) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) return false;
        Dispatch(message);
    }
    return true;
}

void Application::Dispatch(MSG& message) {
    // Tab, the arrow keys, Enter and Escape work in every form as in a dialog.
    const HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    for (const auto& form : forms_) {
        if (root && form->Handle() == root) {
            // The main form's shortcuts work in every form but a modal one.
            const HACCEL shortcuts = mainForm_->Menu().Accelerators();
            if (shortcuts && !form->modal_ && TranslateAcceleratorW(mainForm_->Handle(), shortcuts, &message)) return;
            if (IsDialogMessageW(root, &message)) return;
            break;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Application::HandleException() noexcept {
    std::string message;
    try {
        try {
            throw;
        } catch (const PlatformError& error) {
            message = textOf(error.Reason(), language_);
        } catch (const std::bad_alloc&) {
            message = textOf(TextId::OutOfMemory, language_);
        } catch (const std::exception& error) {
            message = formatText(TextId::UnexpectedErrorBecause, language_, {error.what()});
        } catch (...) {
            message = textOf(TextId::UnexpectedError, language_);
        }
    } catch (...) {
        // Not even the message could be made.
        MessageBeep(MB_ICONERROR);
        return;
    }
    ShowError(message);
}

void Application::ShowError(const std::string& utf8Message) noexcept {
    try {
        std::string text = utf8Message;
        if (text.empty() || text.back() != '.') text += '.';
        HWND owner = GetActiveWindow();
        if (!owner && mainForm_) owner = mainForm_->Handle();
        ShowMessageBox(owner, text, title_, MB_OK | MB_ICONERROR);
    } catch (...) {
        MessageBeep(MB_ICONERROR);
    }
}

}  // namespace quillora::ui
