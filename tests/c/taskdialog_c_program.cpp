#include "taskdialog_c_program.hpp"

#include <algorithm>
#include <utility>

#include "language/texts.hpp"
#include "source_lines.hpp"
#include "taskdialog/c_constants.hpp"

namespace quillora::testing {

namespace {

// Each static_assert compares the core's value with the header's.
std::string constantChecks() {
    std::string source = "static int resourceConstantsHold(void) {\n    return 1";
    std::string asserts;
    for (const TaskDialogConstant& constant : taskDialogConstants) {
        const std::string name(constant.name);
        const std::string value = std::to_string(constant.value);
        if (constant.kind == ConstantKind::Resource) {
            source += "\n        && " + name + " == MAKEINTRESOURCEW(" + value + ")";
        } else {
            asserts += "STATIC_ASSERT(" + name + " == " + value + ", \"" + name + "\");\n";
        }
    }
    return asserts + "\n" + source + ";\n}\n\n";
}

constexpr const char* prologue = R"(#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <stdio.h>

#ifdef __cplusplus
#define STATIC_ASSERT(condition, name) static_assert(condition, name)
#else
#define STATIC_ASSERT(condition, name) _Static_assert(condition, name)
#endif

)";

// The driver: it takes TaskDialogIndirect's place in the pasted code, calls
// the real one with a callback of its own in front of the code's, and once
// the dialog is up acts from a timer: lists the controls, clicks the links,
// picks the radio button, clicks the check box and the answer, each looked up among
// the dialog's controls first; a dialog still open a minute later is
// closed with an answer no code tests.
constexpr const char* driver = R"(
static int caseNumber, firstRun, planRadio, planToggle, planAnswer;
static int hitBlock, hitRadio, hitChecked, answered;
static char missing[256];
static HWND dialog;
static const TASKDIALOGCONFIG *pastedConfig;
static UINT_PTR actTimer, watchdogTimer;

static void printUnits(const wchar_t *text) {
    for (; *text; ++text) printf("%04X", (unsigned)*text);
}

static void printText(HWND window) {
    int length = GetWindowTextLengthW(window);
    wchar_t *text = (wchar_t *)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, (length + 1) * sizeof(wchar_t));
    GetWindowTextW(window, text, length + 1);
    printUnits(text);
    HeapFree(GetProcessHeap(), 0, text);
}

static void hit(int block, int radio, int checked) {
    hitBlock = block;
    hitRadio = radio;
    hitChecked = checked;
}

static HINSTANCE stubShellExecuteW(HWND owner, LPCWSTR operation, LPCWSTR file, LPCWSTR parameters, LPCWSTR folder,
                                   INT show) {
    (void)owner;
    (void)parameters;
    (void)folder;
    printf("open case=%d url=", caseNumber);
    printUnits(file);
    printf(" operation=");
    printUnits(operation);
    printf(" show=%d\n", show);
    return (HINSTANCE)(ULONG_PTR)33;
}

static BOOL CALLBACK listControl(HWND control, LPARAM unused) {
    wchar_t name[64];
    (void)unused;
    GetClassNameW(control, name, 64);
    printf(" child=");
    printUnits(name);
    printf(",%d,%ld,%d,%ld,", GetDlgCtrlID(control), (long)(GetWindowLongW(control, GWL_STYLE) & 0xF),
           IsWindowVisible(control) ? 1 : 0,
           lstrcmpW(name, L"Button") == 0 ? (long)SendMessageW(control, BM_GETCHECK, 0, 0) : 0L);
    printText(control);
    return TRUE;
}

static BOOL CALLBACK clickLinks(HWND control, LPARAM unused) {
    wchar_t name[64];
    NMLINK click;
    (void)unused;
    GetClassNameW(control, name, 64);
    if (lstrcmpW(name, L"SysLink") != 0) return TRUE;
    ZeroMemory(&click, sizeof click);
    click.hdr.hwndFrom = control;
    click.hdr.code = NM_CLICK;
    click.item.mask = LIF_ITEMINDEX | LIF_URL;
    for (click.item.iLink = 0; SendMessageW(control, LM_GETITEM, 0, (LPARAM)&click.item); ++click.item.iLink) {
        SendMessageW(dialog, WM_NOTIFY, 0, (LPARAM)&click);
    }
    return TRUE;
}

static HWND checkBoxOf(HWND window) {
    HWND control;
    for (control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        wchar_t name[64];
        GetClassNameW(control, name, 64);
        if (lstrcmpW(name, L"Button") == 0 && (GetWindowLongW(control, GWL_STYLE) & 0xF) == BS_AUTOCHECKBOX) return control;
    }
    return NULL;
}

static void note(const char *what) {
    if (lstrlenA(missing) + lstrlenA(what) + 2 < (int)sizeof missing) {
        lstrcatA(missing, what);
        lstrcatA(missing, ";");
    }
}

static void CALLBACK giveUp(HWND window, UINT message, UINT_PTR timer, DWORD time) {
    (void)window;
    (void)message;
    (void)time;
    KillTimer(NULL, timer);
    watchdogTimer = 0;
    note("still-open");
    PostMessageW(dialog, TDM_CLICK_BUTTON, 9999, 0);
}

static void CALLBACK act(HWND window, UINT message, UINT_PTR timer, DWORD time) {
    HWND control;
    (void)window;
    (void)message;
    (void)time;
    KillTimer(NULL, timer);
    actTimer = 0;
    if (firstRun) {
        wchar_t name[64];
        GetClassNameW(dialog, name, 64);
        printf("dump case=%d class=", caseNumber);
        printUnits(name);
        printf(" style=%lx exstyle=%lx title=", (unsigned long)GetWindowLongW(dialog, GWL_STYLE),
               (unsigned long)GetWindowLongW(dialog, GWL_EXSTYLE));
        printText(dialog);
        EnumChildWindows(dialog, listControl, 0);
        printf("\n");
        EnumChildWindows(dialog, clickLinks, 0);
    }
    if (planRadio) {
        /* With the space bar: Wine lays out a radio button without text
           zero pixels high, where no click lands. */
        control = GetDlgItem(dialog, planRadio);
        if (control) {
            SendMessageW(control, WM_KEYDOWN, VK_SPACE, 0);
            SendMessageW(control, WM_KEYUP, VK_SPACE, 0);
        } else {
            note("radio");
        }
    }
    if (planToggle) {
        control = checkBoxOf(dialog);
        if (control) SendMessageW(control, BM_CLICK, 0, 0); else note("check-box");
    }
    watchdogTimer = SetTimer(NULL, 0, 60000, giveUp);
    if (planAnswer == -1) {
        PostMessageW(dialog, WM_CLOSE, 0, 0);
    } else {
        control = GetDlgItem(dialog, planAnswer);
        if (control) PostMessageW(control, BM_CLICK, 0, 0); else note("button");
    }
}

static HRESULT CALLBACK drive(HWND window, UINT notification, WPARAM wParam, LPARAM lParam, LONG_PTR data) {
    if (notification == TDN_CREATED) {
        dialog = window;
        actTimer = SetTimer(NULL, 0, 1, act);
    }
    return pastedConfig->pfCallback ? pastedConfig->pfCallback(window, notification, wParam, lParam, data) : S_OK;
}

static HRESULT drivenTaskDialogIndirect(const TASKDIALOGCONFIG *config, int *button, int *radio, BOOL *checked) {
    TASKDIALOGCONFIG copy = *config;
    HRESULT result;
    pastedConfig = config;
    copy.pfCallback = drive;
    result = TaskDialogIndirect(&copy, button, radio, checked);
    if (watchdogTimer) KillTimer(NULL, watchdogTimer);
    watchdogTimer = 0;
    if (button) answered = *button;
    return result;
}

#define ShellExecuteW stubShellExecuteW
#define TaskDialogIndirect drivenTaskDialogIndirect

typedef void (*Case)(HWND);

static void run(int number, int runNumber, int first, int radio, int toggle, int answer, Case body) {
    (void)stubShellExecuteW; /* only the cases with links call it */
    caseNumber = number;
    firstRun = first;
    planRadio = radio;
    planToggle = toggle;
    planAnswer = answer;
    hitBlock = 0;
    hitRadio = hitChecked = -2;
    answered = -1;
    missing[0] = 0;
    body(NULL);
    printf("run case=%d run=%d answer=%d block=%d radio=%d checked=%d missing=%s\n", number, runNumber, answered, hitBlock,
           hitRadio, hitChecked, missing);
    fflush(stdout);
}

)";

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// The case's code: what goes at file scope, then its function. The test
// gives the link callback a name of the case's own, and the placeholders a
// call that says which block ran with what the code read.
std::string pastedCase(std::size_t number, const TaskDialogCodeCase& c) {
    const Language language = c.form.language;
    const std::string functionScope = "//" + std::string(textOf(TextId::TaskDialogCodeCFunctionScope, language));
    const std::string placeholder = "              //" + std::string(textOf(TextId::CodePlaceholderComment, language));
    const std::string handler(textOf(TextId::TaskDialogNameLinkHandler, language));
    const std::string hitArguments =
        std::string(c.design.radioButtons.empty() ? "-1" : "radio") + ", " +
        (c.design.verificationText.empty() ? std::string("-1") : std::string(textOf(TextId::TaskDialogNameChecked, language)));
    const std::vector<std::string> lines = physicalLines(c.code);
    const bool hasFileScope = std::find(lines.begin(), lines.end(), functionScope) != lines.end();
    std::string fileScope;
    std::string body;
    bool inFunction = !hasFileScope;
    int block = 0;
    for (std::string line : lines) {
        if (line == placeholder) line = "              hit(" + std::to_string(++block) + ", " + hitArguments + ");";
        if (line.starts_with("static HRESULT CALLBACK " + handler + "(") || line.starts_with("config.pfCallback = ")) {
            line = replaceAll(line, handler, handler + "_" + std::to_string(number));
        }
        (inFunction ? body : fileScope) += line + "\r\n";
        if (line == functionScope) inFunction = true;
    }
    return fileScope + "static void case" + std::to_string(number) + "(HWND hWnd) {\r\n" + body + "}\r\n\r\n";
}

}  // namespace

std::string taskDialogCProgram(const std::vector<TaskDialogCodeCase>& cases, RunChoice runChoice) {
    std::string source = prologue + constantChecks() + driver;
    for (std::size_t i = 0; i < cases.size(); ++i) source += pastedCase(i, cases[i]);
    source += "int main(void) {\n    printf(\"resources=%d\\n\", resourceConstantsHold());\n";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TaskDialogCodeCase& c = cases[i];
        const std::vector<DialogRun> runs = dialogRuns(c.design, c.design.has(TaskDialogOption::Cancellation));
        bool first = true;
        for (std::size_t r : chosenRuns(runs.size(), runChoice)) {
            const DialogRun& run = runs[r];
            const int radio = run.radioClicked ? 200 + static_cast<int>(*run.radioClicked) : 0;
            const int answer = run.answer.kind == DialogAnswer::Kind::CloseBox ? -1 : run.answer.windowsId();
            source += "    run(" + std::to_string(i) + ", " + std::to_string(r) + ", " + (std::exchange(first, false) ? "1" : "0") +
                      ", " + std::to_string(radio) + ", " +
                      std::to_string(run.toggleCheck ? 1 : 0) + ", " + std::to_string(answer) + ", case" +
                      std::to_string(i) + ");\n";
        }
    }
    return source + "    return 0;\n}\n";
}

}  // namespace quillora::testing
