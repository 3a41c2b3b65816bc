// The application object: the program's title, its forms and its event loop,
// and the default error handling, which shows an error in a box captioned
// with the title and ends the action that raised it.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form.hpp"
#include "language/texts.hpp"

namespace quillora::ui {

class Application {
public:
    Application() = default;
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    void Initialize();
    // Also the caption of the hidden application window, where the system
    // and other programs can read it.
    void SetTitle(std::string_view utf8);
    const std::string& Title() const { return title_; }

    // The language of every text the program shows from now on: each form
    // takes it at once, and the error boxes speak it.
    void SetLanguage(quillora::Language language);
    quillora::Language CurrentLanguage() const { return language_; }

    // Every form created so far, the main one first.
    std::vector<HWND> FormWindows() const;

    // Creates a form, owned by the application until the program ends. The
    // first one created is the main form; the others are owned by it.
    template <typename FormType>
    void CreateForm(FormType*& reference) {
        auto form = std::make_unique<FormType>();
        try {
            form->Create(mainForm_ ? mainForm_->Handle() : nullptr);
        } catch (...) {
            form->Destroy();
            throw;
        }
        reference = form.get();
        if (!mainForm_) mainForm_ = form.get();
        forms_.push_back(std::move(form));
    }
    Form* MainForm() const { return mainForm_; }

    // Shows the main form and runs the event loop until it closes; returns
    // the process's exit code.
    int Run();
    // Dispatches messages until `done` holds; false when the program is to quit.
    bool ProcessMessagesUntil(const std::function<bool()>& done);

    // The default error handling, for use in a catch block.
    void HandleException() noexcept;

private:
    void ShowError(const std::string& utf8Message) noexcept;
    void Dispatch(MSG& message);

    std::string title_;
    quillora::Language language_ = quillora::Language::French;
    HWND window_ = nullptr;
    Form* mainForm_ = nullptr;
    std::vector<std::unique_ptr<Form>> forms_;
};

extern Application application;

// While it lives, no form of the application takes input but `owner`, which
// the system's own box or dialog disables and enables again itself: the
// other windows of the program wait for the box as its owner does.
class ModalScope {
public:
    explicit ModalScope(HWND owner);
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
    ~ModalScope() { End(); }
    // Gives the forms back their input before the scope ends.
    void End();

private:
    std::vector<HWND> disabled_;
};

// The system's message box over `owner`, as a user sees it: the texts as
// given, even empty, and the other forms waiting for it. Returns its answer.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT style);

// A text of the table in the application's language, as the W functions take it.
std::wstring localized(TextId id);

}  // namespace quillora::ui
