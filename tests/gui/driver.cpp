#include "driver.hpp"

#include <psapi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <stdexcept>

#include "language/texts.hpp"

namespace quillora::gui {

std::chrono::milliseconds scaledTimeout(std::chrono::milliseconds bound) {
    const char* scale = std::getenv("QUILLORA_TIMEOUT_SCALE");
    const long factor = scale ? std::strtol(scale, nullptr, 10) : 1;
    return bound * std::max(factor, 1L);
}

std::wstring windowText(HWND window) {
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::size_t textLength(HWND window) { return static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)); }

std::wstring className(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

LONG_PTR windowStyle(HWND window) { return GetWindowLongPtrW(window, GWL_STYLE); }

RECT rectInParent(HWND child) {
    RECT rect{};
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

SIZE clientSize(HWND window) {
    RECT rect{};
    GetClientRect(window, &rect);
    return {rect.right, rect.bottom};
}

bool isChecked(HWND button) { return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED; }

bool isEnabled(HWND window) { return IsWindowEnabled(window) != FALSE; }

namespace {

struct WindowSearch {
    DWORD processId;
    std::vector<HWND> found;
};

BOOL CALLBACK collectWindowOfProcess(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search.processId) search.found.push_back(window);
    return TRUE;
}

}  // namespace

std::vector<HWND> topLevelWindows(DWORD processId) {
    WindowSearch search{processId, {}};
    EnumWindows(collectWindowOfProcess, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

std::vector<HWND> childrenOfClass(HWND parent, std::wstring_view windowClass) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (className(child) == windowClass) children.push_back(child);
    }
    return children;
}

namespace {

template <typename Char>
std::optional<std::basic_string<Char>> clipboardText(UINT format) {
    if (!waitFor([] { return OpenClipboard(nullptr) != FALSE; })) throw std::runtime_error("clipboard busy");
    std::optional<std::basic_string<Char>> text;
    if (HANDLE data = GetClipboardData(format)) {
        if (const auto* chars = static_cast<const Char*>(GlobalLock(data))) {
            // Text without its terminating zero counts as no text.
            const std::basic_string_view<Char> block(chars, GlobalSize(data) / sizeof(Char));
            if (const std::size_t end = block.find(Char{}); end != block.npos) text.emplace(block.substr(0, end));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace

std::optional<std::wstring> clipboardUnicodeText() { return clipboardText<wchar_t>(CF_UNICODETEXT); }

std::optional<std::string> clipboardAnsiText() { return clipboardText<char>(CF_TEXT); }

void putOnClipboard(std::wstring_view text) {
    if (!waitFor([] { return OpenClipboard(nullptr) != FALSE; })) throw std::runtime_error("clipboard busy");
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
    std::memcpy(chars, text.data(), text.size() * sizeof(wchar_t));
    chars[text.size()] = L'\0';
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

bool sendWithin(HWND window, UINT message, WPARAM wParam, LPARAM lParam, std::chrono::milliseconds timeout) {
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, static_cast<UINT>(timeout.count()), &ignored) != 0;
}

std::wstring programPath() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path = self;
    path.erase(path.find_last_of(L"\\/") + 1);
    return path + L"Quillora.exe";
}

void deleteSettings() { RegDeleteTreeW(HKEY_CURRENT_USER, settingsKey); }

std::wstring storedSetting(const wchar_t* name) {
    wchar_t value[64] = {};
    DWORD size = sizeof value;
    const LSTATUS status = RegGetValueW(HKEY_CURRENT_USER, settingsKey, name, RRF_RT_REG_SZ, nullptr, value, &size);
    return status == ERROR_SUCCESS ? value : L"(none)";
}

Program::Program(const std::wstring& path, Settings settings) {
    if (settings == Settings::Deleted) deleteSettings();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring commandLine = L"\"" + path + L"\"";
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
        throw std::runtime_error("cannot start the program");
    }
    const bool shown = waitFor([this] {
        for (HWND window : topLevelWindows(processId())) {
            if (className(window) == L"TPrincipal" && IsWindowVisible(window)) designer_ = window;
        }
        return designer_ != nullptr;
    });
    if (!shown) throw std::runtime_error("the designer window did not appear");
    // Ready for input: a control of the designer has the focus.
    if (!waitFor([this] { return focus() != nullptr; })) throw std::runtime_error("the designer took no focus");
}

Program::~Program() {
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, static_cast<DWORD>(defaultTimeout.count()));
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND Program::control(std::wstring_view windowClass, std::wstring_view caption) const {
    for (HWND child : childrenOfClass(designer_, windowClass)) {
        if (windowText(child) == caption) return child;
    }
    return nullptr;
}

HWND Program::edit(int index) const {
    const std::vector<HWND> edits = childrenOfClass(designer_, L"Edit");
    return static_cast<std::size_t>(index) < edits.size() ? edits[static_cast<std::size_t>(index)] : nullptr;
}

std::vector<std::wstring> Program::loadedModules() const {
    std::vector<HMODULE> modules(1024);
    DWORD bytes = 0;
    if (!EnumProcessModules(process(), modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)), &bytes)) {
        return {};
    }
    modules.resize(std::min<std::size_t>(bytes / sizeof(HMODULE), modules.size()));
    std::vector<std::wstring> names;
    for (HMODULE module : modules) {
        wchar_t name[MAX_PATH] = {};
        GetModuleBaseNameW(process(), module, name, MAX_PATH);
        std::wstring lower = name;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](wchar_t c) { return std::towlower(c); });
        names.push_back(lower);
    }
    return names;
}

HWND Program::codeWindow() const {
    for (HWND window : topLevelWindows(processId())) {
        if (className(window) == L"Tapercu") return window;
    }
    return nullptr;
}

HWND Program::codeText() const { return FindWindowExW(codeWindow(), nullptr, L"Edit", nullptr); }

HWND Program::closeButton() const {
    return FindWindowExW(codeWindow(), nullptr, L"Button", widen(textOf(TextId::CloseButton, language_)).c_str());
}

void Program::chooseMenuItem(int commandId) const { sendWithin(designer_, WM_COMMAND, static_cast<WPARAM>(commandId), 0); }

void Program::chooseMenuItemLater(int commandId) const {
    PostMessageW(designer_, WM_COMMAND, static_cast<WPARAM>(commandId), 0);
}

HWND Program::openMenu() const {
    for (HWND window : topLevelWindows(processId())) {
        if (className(window) == L"#32768" && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

std::size_t Program::openMenus() const {
    std::size_t count = 0;
    for (HWND window : topLevelWindows(processId())) count += className(window) == L"#32768" && IsWindowVisible(window);
    return count;
}

HWND Program::messageBox() const {
    for (HWND window : topLevelWindows(processId())) {
        if (className(window) == L"#32770" && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

HWND Program::waitForMessageBox() const {
    HWND box = nullptr;
    waitFor([&] { return (box = messageBox()) != nullptr; });
    return box;
}

void Program::click(HWND button) const { SendMessageW(button, BM_CLICK, 0, 0); }

void Program::clickLater(HWND button) const { PostMessageW(button, BM_CLICK, 0, 0); }

void Program::setText(HWND window, std::wstring_view text) const {
    const std::wstring copy(text);
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy.c_str()));
}

bool Program::paste(HWND edit, std::wstring_view text, std::chrono::milliseconds timeout) const {
    putOnClipboard(text);
    return sendWithin(edit, WM_PASTE, 0, 0, timeout);
}

std::wstring Program::text(HWND window) const { return windowText(window); }

HWND Program::focus() const {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(process_.dwThreadId, &info);
    return info.hwndFocus;
}

void Program::pressKeys(std::initializer_list<WORD> chord) const {
    // The keys go to the window a person would type into: the one with the
    // focus, once no other window of the program is taking it (a modal window
    // opening disables its owner before it takes the focus; one closing hides
    // itself before its owner takes the focus back).
    HWND root = nullptr;
    waitFor([&] {
        root = GetAncestor(focus(), GA_ROOT);
        return root && isEnabled(root) && IsWindowVisible(root);
    });
    // A window that just closed hands the foreground back on its own; made
    // from here, the change would reach the program late, and an activation
    // arriving while a menu is open closes the menu.
    if (root && !waitFor([root] { return GetForegroundWindow() == root; }, scaledTimeout(1s))) {
        SetForegroundWindow(root);
        waitFor([root] { return GetForegroundWindow() == root; });
    }
    std::vector<INPUT> keys(2 * chord.size());
    std::size_t i = 0;
    for (WORD key : chord) keys[i++].ki.wVk = key;
    for (auto key = std::rbegin(chord); key != std::rend(chord); ++key) {
        keys[i].ki.wVk = *key;
        keys[i++].ki.dwFlags = KEYEVENTF_KEYUP;
    }
    for (INPUT& key : keys) key.type = INPUT_KEYBOARD;
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

std::optional<DWORD> Program::waitForExit(std::chrono::milliseconds timeout) const {
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return code;
}

}  // namespace quillora::gui
