// Another program that wants the clipboard: in a tight loop it opens it,
// keeps it a few milliseconds as a program reading it would, and closes it,
// never changing what it holds, until its thread receives WM_QUIT. Its exit
// code is the number of times it had the clipboard open.
#include <windows.h>

// Long enough that, now and then, the program's quarter second of retries
// runs out; short enough that most of its copies get through.
constexpr DWORD holdMilliseconds = 5;

int main() {
    // Opened for a window of its own, as programs do: Wine 8 lets a second
    // OpenClipboard(nullptr) of another process take over a clipboard opened
    // with nullptr, which would hide the contention this program is for.
    const HWND window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    if (!window) return -1;
    MSG message{};
    // Gives the thread its message queue, so that the test can post to it.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    DWORD timesHeld = 0;
    for (;;) {
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) return static_cast<int>(timesHeld);
            DispatchMessageW(&message);
        }
        if (OpenClipboard(window)) {
            ++timesHeld;
            Sleep(holdMilliseconds);
            CloseClipboard();
        }
    }
}
