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

// A text of the table in the application's language, as the W functions take it.
std::wstring localized(TextId id);

}  // namespace quillora::ui
