// Drives the real program from another process, as a person would: it finds
// windows and controls by their kinds and captions, clicks, types, presses
// keys and reads the clipboard. Every wait polls a condition with a bound.
#pragma once

#include <windows.h>

#include <chrono>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "language/language.hpp"
#include "text.hpp"

namespace quillora::gui {

using namespace std::chrono_literals;

// A bound for waits, multiplied by the environment's QUILLORA_TIMEOUT_SCALE
// (a whole number, 1 when unset): a program run under emulation is many times
// slower than one run natively.
std::chrono::milliseconds scaledTimeout(std::chrono::milliseconds bound);
inline const std::chrono::milliseconds defaultTimeout = scaledTimeout(15s);
// Under emulation, polling less leaves the processor to the program.
inline const std::chrono::milliseconds pollInterval = scaledTimeout(5ms);

// Polls `condition` until it holds; false if it did not within `timeout`.
template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout = defaultTimeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(pollInterval);
    }
    return true;
}

std::wstring windowText(HWND window);
// Asked of the window itself: GetWindowTextLength gives only the caption the
// system keeps for a window of another process, which an edit's typing leaves as it was.
std::size_t textLength(HWND window);
std::wstring className(HWND window);
LONG_PTR windowStyle(HWND window);
// A child's rectangle in its parent's client area.
RECT rectInParent(HWND child);
SIZE clientSize(HWND window);
bool isChecked(HWND button);
bool isEnabled(HWND window);

// The top-level windows of a process, visible or not.
std::vector<HWND> topLevelWindows(DWORD processId);
// Children of `parent` of a window class, in creation order.
std::vector<HWND> childrenOfClass(HWND parent, std::wstring_view windowClass);

// Text on the clipboard in one format; nullopt when there is none.
std::optional<std::wstring> clipboardUnicodeText();
std::optional<std::string> clipboardAnsiText();
void putOnClipboard(std::wstring_view text);

// The program's own conversions, which refuse a text rather than cut it.
using ui::narrow;
using ui::widen;

// Sends a message that carries no pointer; false if the window's thread did
// not handle it within `timeout`.
bool sendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                std::chrono::milliseconds timeout = defaultTimeout);
// Whether the thread of `window` handles a message within `timeout`: a
// program that is busy or hung does not.
inline bool answers(HWND window, std::chrono::milliseconds timeout = defaultTimeout) {
    return sendWithin(window, WM_NULL, 0, 0, timeout);
}

// The program's path: it is built beside the test programs.
std::wstring programPath();

// Where the program keeps its settings, under HKEY_CURRENT_USER.
inline constexpr const wchar_t* settingsKey = L"Software\\Varnholt\\Quillora";
void deleteSettings();
// A text the program keeps in its settings; "(none)" when it keeps none.
std::wstring storedSetting(const wchar_t* name);

// Whether a program starts with the settings an earlier run left.
enum class Settings { Deleted, Kept };

// A running instance of the program.
class Program {
public:
    // Starts the program (by default the one built beside the tests) and
    // waits until its designer window is shown and ready for input. Unless
    // told to keep them, its settings are deleted first, so that no test
    // sees the choices another left.
    explicit Program(const std::wstring& path = programPath(), Settings settings = Settings::Deleted);
    explicit Program(Settings settings) : Program(programPath(), settings) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    DWORD processId() const { return process_.dwProcessId; }

    // The language the program's windows are expected to speak, French at
    // start: the actions find the controls by their captions in it.
    Language language() const { return language_; }
    void expectLanguage(Language language) { language_ = language; }
    HANDLE process() const { return process_.hProcess; }
    // The file names of the modules its process has loaded, in lower case.
    std::vector<std::wstring> loadedModules() const;
    HWND designer() const { return designer_; }

    // The designer's child window of a class and caption; null if none.
    HWND control(std::wstring_view windowClass, std::wstring_view caption) const;
    HWND button(std::wstring_view caption) const { return control(L"Button", caption); }
    HWND edit(int index) const;  // 0: the title, 1: the message

    // The code window (hidden or shown) and its controls.
    HWND codeWindow() const;
    HWND codeText() const;
    HWND closeButton() const;

    // A visible system message box of the program; null if none.
    HWND messageBox() const;
    HWND waitForMessageBox() const;

    // Clicks and returns once the program has handled it.
    void click(HWND button) const;
    // Clicks without waiting: for what opens a modal window.
    void clickLater(HWND button) const;
    void setText(HWND window, std::wstring_view text) const;
    // Pastes `text` into an edit through the clipboard, as Ctrl+V does; false
    // if the program did not finish within `timeout`. Texts over about 1 MB
    // must come this way: Wine fails to carry a WM_SETTEXT that large from
    // another process, and leaves the edit empty.
    bool paste(HWND edit, std::wstring_view text, std::chrono::milliseconds timeout = defaultTimeout) const;
    std::wstring text(HWND window) const;

    // The window with the keyboard focus in the program.
    HWND focus() const;
    // A key pressed and released on the keyboard, to the program's focused window.
    void pressKey(WORD virtualKey) const { pressKeys({virtualKey}); }
    // Keys pressed together, in order, and released in the reverse order (Alt+F4).
    void pressKeys(std::initializer_list<WORD> chord) const;

    // Chooses a menu item of the designer as a click on it does; returns once
    // the program has handled it.
    void chooseMenuItem(int commandId) const;
    // The same without waiting: for an item that opens a modal box.
    void chooseMenuItemLater(int commandId) const;
    // The program's visible popup menu; null if none is open.
    HWND openMenu() const;
    // How many of its popup menus are open: a submenu opens beside its menu.
    std::size_t openMenus() const;

    // The exit code once the process ended within the timeout.
    std::optional<DWORD> waitForExit(std::chrono::milliseconds timeout = defaultTimeout) const;

private:
    PROCESS_INFORMATION process_{};
    HWND designer_ = nullptr;
    Language language_ = Language::French;
};



}  // namespace quillora::gui
