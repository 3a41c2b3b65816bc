// The Windows program measured from another process, as a person meets it,
// each figure beside its floor, the two measured in alternation in one run:
//
//   quillora_windows_bench startup [runs]
//       Start-up to the designer window ready for input, and the peak working
//       set then, against two floors: a bare program that opens one empty
//       window (what the design costs), and the designer's content built the
//       plainest way (what the program's own code adds). In the same runs, the
//       first opening of the task dialog window by Ctrl+T, until it shows
//       with the keyboard focus in it, against the program's own start-up.
//   quillora_windows_bench copy [runs]
//       "Copier le code" with a 1 MB message, from the click to the clipboard
//       holding the snippet, against reading the same snippet from an edit
//       control and placing it on the clipboard once; then the program's peak
//       working set against the bare program's.
//
// The machine is noisy: every figure is the median of the runs, shown with
// their range. Each run waits for its conditions with a bound.
#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "driver.hpp"
#include "french_text.hpp"
#include "messagebox/snippet.hpp"

namespace quillora::bench {
namespace {

using namespace std::chrono_literals;
using gui::Program;
using Clock = std::chrono::steady_clock;

constexpr int defaultStartupRuns = 15;
constexpr int defaultCopyRuns = 11;
constexpr std::size_t copiedMessageBytes = 1'000'000;
constexpr std::chrono::milliseconds idleTimeout = 30s;
constexpr std::chrono::milliseconds copyTimeout = 60s;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The values of one figure over the runs.
class Runs {
public:
    void add(double value) { values_.push_back(value); }
    double median() const {
        std::vector<double> sorted = values_;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t middle = sorted.size() / 2;
        return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
    }
    double lowest() const { return *std::min_element(values_.begin(), values_.end()); }
    double highest() const { return *std::max_element(values_.begin(), values_.end()); }
    double operator[](std::size_t run) const { return values_[run]; }
    std::size_t size() const { return values_.size(); }

private:
    std::vector<double> values_;
};

void printRuns(const char* label, const Runs& runs, const char* unit) {
    std::printf("  %-34s %9.1f %s   (%zu runs, %.1f to %.1f)\n", label, runs.median(), unit, runs.size(), runs.lowest(),
                runs.highest());
}

// A figure's upper bound: this release's, and the long-term one where it differs.
struct Goal {
    const char* name;
    double most;
};

std::string verdicts(double figure, std::initializer_list<Goal> goals, const char* unitFormat) {
    std::string text;
    for (const Goal& goal : goals) {
        char line[96];
        char bound[32];
        std::snprintf(bound, sizeof bound, unitFormat, goal.most);
        std::snprintf(line, sizeof line, "; %s at most %s: %s", goal.name, bound, figure <= goal.most ? "met" : "MISSED");
        text += line;
    }
    return text;
}

// The ratio of the medians, and the median of the ratios of runs measured side by side.
void printRatio(const Runs& measured, const Runs& floor, std::initializer_list<Goal> goals, const char* floorName = "the floor") {
    Runs pairedRatios;
    for (std::size_t run = 0; run < measured.size() && run < floor.size(); ++run) pairedRatios.add(measured[run] / floor[run]);
    const double ratio = pairedRatios.median();
    std::printf("  ratio to %s: %.2f (ratio of the medians %.2f)%s\n", floorName, ratio, measured.median() / floor.median(),
                verdicts(ratio, goals, "%.2f").c_str());
}

double peakWorkingSetMiB(HANDLE process) {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(process, &counters, sizeof counters)) throw std::runtime_error("cannot read a process's memory counters");
    return static_cast<double>(counters.PeakWorkingSetSize) / (1024.0 * 1024.0);
}

// Its start-up's work is done: the peak working set holds what start-up used.
void waitUntilIdle(HANDLE process) {
    if (WaitForInputIdle(process, static_cast<DWORD>(idleTimeout.count())) != 0) {
        throw std::runtime_error("the program did not become idle");
    }
}

// A floor program, started and waited for as Program waits for the designer:
// its window of `windowClass` visible and the keyboard focus in it.
class FloorProgram {
public:
    FloorProgram(const wchar_t* executable, const wchar_t* windowClass) {
        std::wstring path = gui::programPath();
        path.replace(path.find_last_of(L"\\/") + 1, std::wstring::npos, executable);
        std::wstring commandLine = L"\"" + path + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_)) {
            throw std::runtime_error("cannot start a floor program");
        }
        const bool shown = gui::waitFor([&] {
            for (HWND window : gui::topLevelWindows(process_.dwProcessId)) {
                if (gui::className(window) == windowClass && IsWindowVisible(window)) return true;
            }
            return false;
        });
        if (!shown || !gui::waitFor([this] { return focus() != nullptr; })) throw std::runtime_error("a floor program was not ready");
    }
    FloorProgram(const FloorProgram&) = delete;
    FloorProgram& operator=(const FloorProgram&) = delete;
    ~FloorProgram() {
        TerminateProcess(process_.hProcess, 0);
        WaitForSingleObject(process_.hProcess, static_cast<DWORD>(gui::defaultTimeout.count()));
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }

    HANDLE process() const { return process_.hProcess; }

private:
    HWND focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        GetGUIThreadInfo(process_.dwThreadId, &info);
        return info.hwndFocus;
    }

    PROCESS_INFORMATION process_{};
};

struct BareWindow : FloorProgram {
    BareWindow() : FloorProgram(L"quillora_bare_window.exe", L"QuilloraBareWindow") {}
};

struct PlainDesigner : FloorProgram {
    PlainDesigner() : FloorProgram(L"quillora_plain_designer.exe", L"QuilloraPlainDesigner") {}
};

struct StartFigures {
    Runs milliseconds;
    Runs peakMiB;
};

// One start of Program or a floor, whose constructors return once it is
// ready; `afterStart` then runs on the started program.
template <typename Started, typename AfterStart>
void measureStart(StartFigures& figures, AfterStart afterStart) {
    const Clock::time_point start = Clock::now();
    Started program;
    figures.milliseconds.add(millisecondsSince(start));
    waitUntilIdle(program.process());
    figures.peakMiB.add(peakWorkingSetMiB(program.process()));
    afterStart(program);
}

template <typename Started>
void measureStart(StartFigures& figures) {
    measureStart<Started>(figures, [](const Started&) {});
}

// Ctrl+T in the designer, until the task dialog window shows with the
// keyboard focus in it.
double millisecondsToOpenTaskWindow(const Program& program) {
    const Clock::time_point start = Clock::now();
    program.pressKeys({VK_CONTROL, 'T'});
    const bool ready = gui::waitFor([&] {
        const HWND focus = program.focus();
        const HWND window = focus ? GetAncestor(focus, GA_ROOT) : nullptr;
        return window && gui::className(window) == L"Ttache" && IsWindowVisible(window);
    });
    if (!ready) throw std::runtime_error("the task dialog window did not open");
    return millisecondsSince(start);
}

void printAboveFloor(double measured, const Runs& floor, std::initializer_list<Goal> goals) {
    std::printf("  above the floor: %+.1f MiB%s\n", measured - floor.median(),
                verdicts(measured - floor.median(), goals, "+%.1f MiB").c_str());
}

void benchmarkStartup(int runs) {
    // The first starts of a session load the system's files from disk: not counted.
    StartFigures warmUp;
    measureStart<BareWindow>(warmUp);
    measureStart<PlainDesigner>(warmUp);
    measureStart<Program>(warmUp, millisecondsToOpenTaskWindow);

    StartFigures quillora, bare, plain;
    Runs taskWindow;
    const auto startQuillora = [&] {
        measureStart<Program>(quillora, [&](const Program& program) { taskWindow.add(millisecondsToOpenTaskWindow(program)); });
    };
    // Each goes first in turn, so that none always follows another.
    const std::function<void()> starts[] = {[&] { measureStart<BareWindow>(bare); },
                                             [&] { measureStart<PlainDesigner>(plain); }, startQuillora};
    for (int run = 0; run < runs; ++run) {
        for (std::size_t i = 0; i < std::size(starts); ++i) starts[(static_cast<std::size_t>(run) + i) % std::size(starts)]();
    }
    std::printf("Start-up, from process creation to the window shown with the keyboard focus in it:\n");
    printRuns("Quillora.exe, designer window", quillora.milliseconds, "ms");
    printRuns("floor: bare program, one window", bare.milliseconds, "ms");
    printRatio(quillora.milliseconds, bare.milliseconds, {{"release goal", 1.45}, {"long-term goal", 1.3}});
    printRuns("floor: the designer built plainly", plain.milliseconds, "ms");
    printRatio(quillora.milliseconds, plain.milliseconds, {{"release goal", 1.10}, {"long-term goal", 1.05}});
    std::printf("First opening of the task dialog window, Ctrl+T to the window shown with the focus in it:\n");
    printRuns("Quillora.exe, task dialog window", taskWindow, "ms");
    printRatio(taskWindow, quillora.milliseconds, {{"goal", 0.5}}, "the program's start-up");
    std::printf("Peak working set once started and idle:\n");
    printRuns("Quillora.exe", quillora.peakMiB, "MiB");
    printRuns("floor: bare program, one window", bare.peakMiB, "MiB");
    printAboveFloor(quillora.peakMiB.median(), bare.peakMiB, {{"release goal", 4.5}, {"long-term goal", 4}});
    printRuns("floor: the designer built plainly", plain.peakMiB, "MiB");
    printAboveFloor(quillora.peakMiB.median(), plain.peakMiB, {{"goal", 0.5}});
}

using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)>;

// The floor's edit control, holding the snippet: a hidden multi-line edit of this process.
OwnedWindow editHolding(const std::wstring& text) {
    OwnedWindow edit(CreateWindowExW(0, L"EDIT", nullptr, WS_POPUP | ES_MULTILINE | ES_AUTOVSCROLL, 0, 0, 600, 300, nullptr,
                                     nullptr, GetModuleHandleW(nullptr), nullptr),
                     &DestroyWindow);
    if (!edit) throw std::runtime_error("cannot create the floor's edit control");
    SendMessageW(edit.get(), EM_SETLIMITTEXT, 0, 0);
    SetWindowTextW(edit.get(), text.c_str());
    if (gui::windowText(edit.get()) != text) throw std::runtime_error("the floor's edit control does not hold the snippet");
    return edit;
}

// Runs `action` and returns the milliseconds until the clipboard changed.
template <typename Action>
double millisecondsToClipboardChange(Action action) {
    const DWORD before = GetClipboardSequenceNumber();
    const Clock::time_point start = Clock::now();
    action();
    if (!gui::waitFor([before] { return GetClipboardSequenceNumber() != before; }, copyTimeout)) {
        throw std::runtime_error("the clipboard did not change");
    }
    return millisecondsSince(start);
}

void benchmarkCopy(int runs) {
    DesignerChoices choices;  // the designer's starting choices, with the long message
    choices.message = testing::frenchText(copiedMessageBytes);
    const std::wstring message = gui::widen(choices.message);
    const std::wstring snippet = gui::widen(joinLines(buildSnippet(choices)));

    Program program;
    // Typed as a person would: pasted into the message field. (A WM_SETTEXT this
    // long from another process fails without a word under Wine.)
    gui::putOnClipboard(message);
    const HWND messageField = program.edit(1);
    SendMessageW(messageField, WM_PASTE, 0, 0);
    if (static_cast<std::size_t>(SendMessageW(messageField, WM_GETTEXTLENGTH, 0, 0)) != message.size()) {
        throw std::runtime_error("the message field does not hold the pasted message");
    }
    const OwnedWindow floorEdit = editHolding(snippet);
    const HWND copyButton = program.button(L"Copier le code");

    const auto programCopy = [&] {
        waitUntilIdle(program.process());
        const double milliseconds = millisecondsToClipboardChange([&] { program.clickLater(copyButton); });
        if (program.messageBox()) throw std::runtime_error("the program showed a box instead of copying");
        if (gui::clipboardUnicodeText() != snippet) throw std::runtime_error("the clipboard does not hold the snippet");
        return milliseconds;
    };
    const auto floorCopy = [&] {
        return millisecondsToClipboardChange([&] { gui::putOnClipboard(gui::windowText(floorEdit.get())); });
    };

    programCopy();  // the first copy allocates what the later ones reuse: not counted
    floorCopy();
    Runs quillora, floor;
    for (int run = 0; run < runs; ++run) {
        if (run % 2 == 0) {
            floor.add(floorCopy());
            quillora.add(programCopy());
        } else {
            quillora.add(programCopy());
            floor.add(floorCopy());
        }
    }
    std::printf("\"Copier le code\" with a %zu-byte message (%zu characters of snippet), from the click to the clipboard\n"
                "holding the snippet:\n",
                choices.message.size(), snippet.size());
    printRuns("Quillora.exe", quillora, "ms");
    printRuns("floor: read the edit, set clipboard", floor, "ms");
    printRatio(quillora, floor, {{"goal", 3}});

    waitUntilIdle(program.process());
    const double afterCopies = peakWorkingSetMiB(program.process());
    StartFigures bare;
    for (int run = 0; run < 3; ++run) measureStart<BareWindow>(bare);
    std::printf("Peak working set after the message was pasted and copied %d times:\n", runs + 1);
    std::printf("  %-34s %9.1f MiB\n", "Quillora.exe", afterCopies);
    printRuns("floor: bare program, one window", bare.peakMiB, "MiB");
    std::printf("  above the floor: %+.1f MiB (the message and its snippet alone take %.1f MiB as UTF-16)\n",
                afterCopies - bare.peakMiB.median(),
                static_cast<double>((message.size() + snippet.size()) * sizeof(wchar_t)) / (1024.0 * 1024.0));
}

int usage() {
    std::fprintf(stderr, "usage: quillora_windows_bench startup [runs]   (default %d)\n"
                         "       quillora_windows_bench copy [runs]      (default %d)\n",
                 defaultStartupRuns, defaultCopyRuns);
    return 2;
}

}  // namespace
}  // namespace quillora::bench

int main(int argc, char** argv) {
    using namespace quillora::bench;
    if (argc < 2 || argc > 3) return usage();
    const std::string mode = argv[1];
    const int runs = argc == 3 ? std::atoi(argv[2]) : mode == "copy" ? defaultCopyRuns : defaultStartupRuns;
    if (runs < 1) return usage();
    try {
        if (mode == "startup") {
            benchmarkStartup(runs);
        } else if (mode == "copy") {
            benchmarkCopy(runs);
        } else {
            return usage();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillora_windows_bench: %s\n", error.what());
        return 1;
    }
    std::fflush(stdout);
    return 0;
}
