// Hundreds of box previews, code windows and copies leave the program's use
// of system objects and memory where it was after a few rounds of warm-up.
#include <gtest/gtest.h>

#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "driver.hpp"
#include "actions.hpp"

namespace quillora::gui {
namespace {

// The first rounds fill what the system and the program build once and keep:
// the box's dialog template, fonts, icons, the code window's text buffer.
constexpr int warmUpRounds = 5;
constexpr int measuredRounds = 300;

// What the program holds of the system, as far as another process can see it.
struct ResourceUse {
    // Counts the system keeps for each process; nullopt where it does not:
    // Wine 8 answers GetGuiResources with 0 and ERROR_CALL_NOT_IMPLEMENTED, and
    // GetProcessHandleCount with success and 0, for any process. A program with
    // windows, fonts and a clipboard owner always holds some of each.
    std::optional<DWORD> gdiObjects, userObjects, kernelHandles;
    // Private memory committed. Windows gives it as PrivateUsage and documents
    // PagefileUsage as the same value; Wine 8 fills in only the basic counters
    // (PrivateUsage stays 0) and gives as PagefileUsage the process's resident
    // anonymous memory (RssAnon in /proc), which a leak grows as well.
    SIZE_T privateBytes = 0;
    // The windows of the process, top-level and children: the USER objects
    // that Wine lets another process count.
    std::size_t windows = 0;
    std::size_t threads = 0;
};

std::optional<DWORD> counted(DWORD count) { return count == 0 ? std::nullopt : std::optional<DWORD>(count); }

BOOL CALLBACK countWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<std::size_t*>(count);
    return TRUE;
}

std::size_t windowCount(DWORD processId) {
    std::size_t count = 0;
    for (HWND window : topLevelWindows(processId)) {
        ++count;
        EnumChildWindows(window, countWindow, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

class Snapshot {
public:
    explicit Snapshot(DWORD flags) : handle_(CreateToolhelp32Snapshot(flags, 0)) {}
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    ~Snapshot() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

std::size_t threadCount(DWORD processId) {
    const Snapshot snapshot(TH32CS_SNAPTHREAD);
    std::size_t count = 0;
    THREADENTRY32 thread{};
    thread.dwSize = sizeof thread;
    for (BOOL more = Thread32First(snapshot.get(), &thread); more; more = Thread32Next(snapshot.get(), &thread)) {
        if (thread.th32OwnerProcessID == processId) ++count;
    }
    return count;
}

ResourceUse resourceUse(const Program& program) {
    ResourceUse use;
    use.gdiObjects = counted(GetGuiResources(program.process(), GR_GDIOBJECTS));
    use.userObjects = counted(GetGuiResources(program.process(), GR_USEROBJECTS));
    DWORD handles = 0;
    if (GetProcessHandleCount(program.process(), &handles)) use.kernelHandles = counted(handles);
    PROCESS_MEMORY_COUNTERS_EX memory{};
    if (GetProcessMemoryInfo(program.process(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory)) {
        use.privateBytes = memory.PrivateUsage != 0 ? memory.PrivateUsage : memory.PagefileUsage;
    }
    use.windows = windowCount(program.processId());
    use.threads = threadCount(program.processId());
    return use;
}

std::string shown(const std::optional<DWORD>& count) {
    return count ? std::to_string(*count) : std::string("not counted by this system");
}

// A leaked object per round would add `measuredRounds` of them. The allowance
// is for what the system creates on its own schedule rather than per action
// (a cached brush or cursor, a thread-pool worker).
constexpr DWORD objectAllowance = 8;
constexpr std::size_t threadAllowance = 2;
// Heap pages settle unevenly: under Wine the program's memory moved by 28 to
// 90 KB over the 300 rounds. One leaked copy of this message per round adds
// 3.4 MB (seen with such a fault put in on purpose), one of the snippet more;
// the allowance catches any leak of 2 KB or more per round.
constexpr SIZE_T memoryAllowance = 512 << 10;

void expectFlat(const char* what, const std::optional<DWORD>& before, const std::optional<DWORD>& after) {
    std::cout << what << ": " << shown(before) << " -> " << shown(after) << '\n';
    if (before && after) {
        EXPECT_LE(*after, *before + objectAllowance) << what;
    }
}

TEST(Leaks, HundredsOfPreviewsCodeWindowsAndCopiesLeaveObjectsAndMemoryFlat) {
    Program program;
    program.setText(program.edit(0), L"Confirmation d'envoi");
    program.setText(program.edit(1), frenchText(4000));

    const auto round = [&program](int number) {
        SCOPED_TRACE("round " + std::to_string(number));
        const HWND box = openBoxPreview(program);
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(closeBox(program, box));
        ASSERT_TRUE(openCodeWindow(program));
        ASSERT_TRUE(closeCodeWindow(program));
        ASSERT_TRUE(copyCode(program));
    };
    for (int number = 1; number <= warmUpRounds; ++number) {
        round(number);
        if (testing::Test::HasFatalFailure()) return;
    }
    const ResourceUse before = resourceUse(program);
    const auto start = std::chrono::steady_clock::now();
    for (int number = warmUpRounds + 1; number <= warmUpRounds + measuredRounds; ++number) {
        round(number);
        if (testing::Test::HasFatalFailure()) return;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const ResourceUse after = resourceUse(program);

    std::cout << measuredRounds << " rounds in " << seconds << " s\n";
    expectFlat("GDI objects", before.gdiObjects, after.gdiObjects);
    expectFlat("USER objects", before.userObjects, after.userObjects);
    expectFlat("kernel handles", before.kernelHandles, after.kernelHandles);
    std::cout << "private bytes: " << before.privateBytes << " -> " << after.privateBytes << '\n'
              << "windows: " << before.windows << " -> " << after.windows << '\n'
              << "threads: " << before.threads << " -> " << after.threads << '\n';
    ASSERT_GT(before.privateBytes, 0u) << "the system tells the program's memory";
    EXPECT_LE(after.privateBytes, before.privateBytes + memoryAllowance);
    EXPECT_EQ(after.windows, before.windows) << "every box is destroyed, the code window is only hidden";
    EXPECT_LE(after.threads, before.threads + threadAllowance);
}

}  // namespace
}  // namespace quillora::gui
