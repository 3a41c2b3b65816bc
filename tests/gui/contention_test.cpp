// "Copier le code" while another program keeps opening and closing the
// clipboard: each press either places the whole snippet or says, in the
// program's error box, that the clipboard could not be opened.
#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <string>

#include "driver.hpp"
#include "message_box.hpp"
#include "actions.hpp"

namespace quillora::gui {
namespace {

// The helper program built beside the tests, running until stopped.
class ClipboardHolder {
public:
    ClipboardHolder() {
        std::wstring path = programPath();
        path.replace(path.find_last_of(L"\\/") + 1, std::wstring::npos, L"quillora_clipboard_holder.exe");
        std::wstring commandLine = L"\"" + path + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                       &process_);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;
    ~ClipboardHolder() {
        if (!process_.hProcess) return;
        if (!stop()) TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    // Posting to its thread succeeds once the thread has a message queue,
    // just before its loop starts.
    bool started() const {
        return process_.hProcess &&
               waitFor([this] { return PostThreadMessageW(process_.dwThreadId, WM_NULL, 0, 0) != FALSE; });
    }

    // Stops it; how many times it held the clipboard, nullopt if it did not end.
    std::optional<DWORD> stop() {
        PostThreadMessageW(process_.dwThreadId, WM_QUIT, 0, 0);
        if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(defaultTimeout.count())) != WAIT_OBJECT_0) {
            return std::nullopt;
        }
        DWORD timesHeld = 0;
        GetExitCodeProcess(process_.hProcess, &timesHeld);
        return timesHeld;
    }

private:
    PROCESS_INFORMATION process_{};
};

constexpr int presses = 100;

TEST(ClipboardContention, EachCopyPlacesTheWholeSnippetOrShowsTheErrorBoxAndChangesNothing) {
    Program program;
    putOnClipboard(L"avant");
    std::wstring onClipboard = L"avant";
    int placed = 0, refused = 0;
    ClipboardHolder holder;
    ASSERT_TRUE(holder.started());
    for (int press = 1; press <= presses; ++press) {
        SCOPED_TRACE("press " + std::to_string(press));
        // A message of its own for each press, so that an earlier snippet cannot pass for this one.
        const std::wstring message = L"Appui n\u00b0 " + std::to_wstring(press) + L" : l'\u00e9t\u00e9 co\u00fbte 3 \u20ac";
        program.setText(program.edit(1), message);
        const std::wstring snippet = snippetText(L"", message);

        const DWORD sequence = GetClipboardSequenceNumber();
        program.clickLater(program.button(copyCodeCaption));
        HWND box = nullptr;
        ASSERT_TRUE(waitFor([&] { return GetClipboardSequenceNumber() != sequence || (box = program.messageBox()) != nullptr; }));
        if (box) {
            ++refused;
            EXPECT_EQ(windowText(box), L"Quillora v1.0");
            EXPECT_EQ(messageBoxText(box), L"Impossible d'ouvrir le Presse-papiers.");
            ASSERT_TRUE(closeBox(program, box));
            EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "a refused copy leaves the clipboard alone";
        } else {
            ++placed;
            ASSERT_TRUE(answers(program.designer()));
            EXPECT_EQ(program.messageBox(), nullptr);
            onClipboard = snippet;
        }
        EXPECT_EQ(clipboardUnicodeText(), onClipboard);
    }
    const std::optional<DWORD> timesHeld = holder.stop();
    std::cout << placed << " copies placed, " << refused << " refused; the other program held the clipboard "
              << timesHeld.value_or(0) << " times\n";
    ASSERT_TRUE(timesHeld.has_value()) << "the other program ended when asked";
    EXPECT_GT(*timesHeld, 0u) << "the other program did compete";
}

}  // namespace
}  // namespace quillora::gui
