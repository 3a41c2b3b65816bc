// C and C++ task dialogs written by hand, in the shapes real projects give
// them: each row, the clipboard's text, the design it reads to and what was
// left aside, whatever the language of the refusals.
#include "reading/c_taskdialog_reader.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "taskdialog_reading_cases.hpp"

namespace quillora {
namespace {

using enum CommonButton;
using enum TaskDialogIcon;
using enum LeftAside;

// Marks each listed common button in the design's flag array, indexed by the enum's value; listing
// a button twice leaves it set.
void common(TaskDialogDesign& design, std::initializer_list<CommonButton> buttons) {
    for (CommonButton button : buttons) design.commonButtons[static_cast<std::size_t>(button)] = true;
}

// Sets the listed options the same way in the design's options array.
void option(TaskDialogDesign& design, std::initializer_list<TaskDialogOption> options) {
    for (TaskDialogOption o : options) design.options[static_cast<std::size_t>(o)] = true;
}

// One snippet and what reading it must give. The design is built by a function run on a default
// design, and leftAside lists the kinds of content the reader must report it could not place in
// the design.
struct ReadCase {
    const char* name;
    std::string text;
    std::function<void(TaskDialogDesign&)> design;  // from an empty design
    std::vector<LeftAside> leftAside;
};

// Every case is read once for each entry of languages, and each time must give the same C reading,
// with the same design and list, so the result must not depend on the language passed.
void expectReadings(std::span<const ReadCase> cases) {
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a default-constructed design, so any field a case does not set must come out
        // at its default.
        TaskDialogDesign expected;
        c.design(expected);
        for (const LanguageInfo& language : languages) {
            // The snippet is printed on failure, since the scoped trace names only the case.
            EXPECT_EQ(readCTaskDialog(c.text, language.value),
                      TaskDialogReading(TaskDialogRead{expected, CodeTarget::C, c.leftAside}))
                << c.text;
        }
    }
}

TEST(CTaskDialogReader, ReadsAConfigFilledByAssignments) {
    // These snippets fill one config member by member after zeroing it in different ways. Members
    // the design has no place for, such as cbSize, hwndParent and hInstance, are dropped without
    // any entry in leftAside.
    const ReadCase cases[] = {
        {"zeroed, then member after member, command links from a named array",
         R"c(void CMainFrame::OnFileClose()
{
    TASKDIALOGCONFIG tdc;
    ZeroMemory(&tdc, sizeof(tdc));

    const TASKDIALOG_BUTTON buttons[] = {
        { IDYES, L"&Save\nSaves the changes to the document" },
        { IDNO,  L"&Don't save" },
    };

    tdc.cbSize = sizeof(tdc);
    tdc.hwndParent = m_hWnd;
    tdc.hInstance = AfxGetResourceHandle();
    tdc.dwFlags = TDF_USE_COMMAND_LINKS | TDF_ALLOW_DIALOG_CANCELLATION;
    tdc.dwCommonButtons = TDCBF_CANCEL_BUTTON;
    tdc.pszWindowTitle = L"Notepad";
    tdc.pszMainIcon = TD_WARNING_ICON;
    tdc.pszMainInstruction = L"Do you want to save changes to Untitled?";
    tdc.cButtons = ARRAYSIZE(buttons);
    tdc.pButtons = buttons;
    tdc.nDefaultButton = IDCANCEL;

    int nButton = 0;
    HRESULT hr = TaskDialogIndirect(&tdc, &nButton, NULL, NULL);
    if (SUCCEEDED(hr) && nButton == IDYES)
        OnFileSave();
})c",
         [](TaskDialogDesign& d) {
             d.windowTitle = "Notepad";
             d.mainInstruction = "Do you want to save changes to Untitled?";
             d.mainIcon = Warning;
             common(d, {Cancel});
             // With TDF_USE_COMMAND_LINKS set, the text after \n in a button becomes the command
             // link's note.
             d.customButtons = {{"&Save", "Saves the changes to the document"}, {"&Don't save", ""}};
             d.commandLinks = true;
             // IDCANCEL names the Cancel common button here, since neither custom button has that
             // id.
             d.defaultButton = Cancel;
             option(d, {TaskDialogOption::Cancellation});
         },
         {}},
        {"= {0}, sizeof of the type, TEXT(), the buttons given one member at a time",
         R"c(TASKDIALOGCONFIG tdc = { 0 };
tdc.cbSize = sizeof(TASKDIALOGCONFIG);

TASKDIALOG_BUTTON buttons[2] = {};
buttons[0].pszButtonText = TEXT("Restart now");
buttons[0].nButtonID = 1000;
buttons[1].pszButtonText = TEXT("Restart later");
buttons[1].nButtonID = 1001;

tdc.cButtons = ARRAYSIZE(buttons);
tdc.pButtons = buttons;
tdc.nDefaultButton = 1001;
tdc.dwFlags = TDF_SIZE_TO_CONTENT;
tdc.pszWindowTitle = TEXT("Restart");
tdc.pszMainInstruction = TEXT("Restart to apply the changes");
tdc.pszContent = TEXT("The changes apply after a restart.");
tdc.pszMainIcon = TD_INFORMATION_ICON;

int button = 0;
if (SUCCEEDED(TaskDialogIndirect(&tdc, &button, NULL, NULL)) && button == 1000)
    Restart();)c",
         [](TaskDialogDesign& d) {
             d.windowTitle = "Restart";
             d.mainInstruction = "Restart to apply the changes";
             d.content = "The changes apply after a restart.";
             d.mainIcon = Information;
             d.customButtons = {{"Restart now", ""}, {"Restart later", ""}};
             // The ids 1000 and 1001 come from the buttons[i].nButtonID assignments, so the
             // default 1001 is the second custom button, index 1.
             d.defaultButton = CustomButtonRef{1};
             option(d, {TaskDialogOption::SizeToContent});
         },
         {}},
        {"memset, names the text defines, radio buttons, the expanded information and the footer",
         R"c(#define IDC_KEEP   101
#define IDC_REPLACE (IDC_KEEP + 1)
enum { IDR_ALL = 200, IDR_NEWER, IDR_NONE };

static const TASKDIALOG_BUTTON radioButtons[] = {
    { IDR_ALL,   L"Replace all files" },
    { IDR_NEWER, L"Replace older files only" },
    { IDR_NONE,  L"Replace nothing" }
};

void AskReplace(HWND hwnd)
{
    TASKDIALOG_BUTTON buttons[] = { { IDC_KEEP, L"Keep both" }, { IDC_REPLACE, L"Replace" } };
    TASKDIALOGCONFIG config;
    memset(&config, 0, sizeof config);
    config.cbSize = sizeof config;
    config.hwndParent = hwnd;
    config.dwFlags = TDF_EXPAND_FOOTER_AREA | TDF_VERIFICATION_FLAG_CHECKED | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszWindowTitle = L"Copy";
    config.pszMainInstruction = L"3 files already exist";
    config.pButtons = buttons;
    config.cButtons = sizeof buttons / sizeof buttons[0];
    config.nDefaultButton = IDC_REPLACE;
    config.pRadioButtons = radioButtons;
    config.cRadioButtons = sizeof(radioButtons) / sizeof(TASKDIALOG_BUTTON);
    config.nDefaultRadioButton = IDR_NEWER;
    config.pszVerificationText = L"Do this for every conflict";
    config.pszExpandedInformation = L"C:\\Temp\\a.txt\nC:\\Temp\\b.txt";
    config.pszCollapsedControlText = L"See the files";
    config.pszExpandedControlText = L"Hide the files";
    config.pszFooterIcon = TD_SHIELD_ICON;
    config.pszFooter = L"Replacing needs administrator rights.";
    TaskDialogIndirect(&config, &g_button, &g_radio, &g_all);
})c",
         [](TaskDialogDesign& d) {
             d.windowTitle = "Copy";
             d.mainInstruction = "3 files already exist";
             d.customButtons = {{"Keep both", ""}, {"Replace", ""}};
             // IDC_REPLACE is IDC_KEEP + 1, so the default evaluates through the #defines to 102,
             // the second custom button.
             d.defaultButton = CustomButtonRef{1};
             d.radioButtons = {"Replace all files", "Replace older files only", "Replace nothing"};
             // IDR_NEWER counts on from IDR_ALL = 200 in the enum to 201, which is the second
             // radio button.
             d.defaultRadioButton = 1;
             d.verificationText = "Do this for every conflict";
             // TDF_VERIFICATION_FLAG_CHECKED gives the checked box, and
             // TDF_POSITION_RELATIVE_TO_WINDOW gives CentredOnOwner.
             d.verificationChecked = true;
             // The collapsed and expanded control texts join the expanded information; of its two
             // flags, only TDF_EXPAND_FOOTER_AREA is set in the snippet.
             d.expanded = {"C:\\Temp\\a.txt\nC:\\Temp\\b.txt", "See the files", "Hide the files", false, true};
             d.footerIcon = Shield;
             d.footerText = "Replacing needs administrator rights.";
             option(d, {TaskDialogOption::CentredOnOwner});
         },
         {}},
        {"flags as numbers in any order, |= and &= ~, casts and parentheses",
         R"c(TASKDIALOGCONFIG tdc = { sizeof(TASKDIALOGCONFIG) };
tdc.dwFlags = (TASKDIALOG_FLAGS)(0x8000 | TDF_RTL_LAYOUT);
tdc.dwFlags |= (TDF_ENABLE_HYPERLINKS | TDF_NO_DEFAULT_RADIO_BUTTON);
tdc.dwFlags &= ~TDF_ENABLE_HYPERLINKS;
tdc.dwCommonButtons = (TDCBF_RETRY_BUTTON) | 1 | 0x08u;
tdc.pszMainIcon = MAKEINTRESOURCE(-2);
tdc.pszFooterIcon = MAKEINTRESOURCEW(0xFFFC);
tdc.nDefaultButton = 4;
tdc.pszFooter = L"Code 0x80070005";
TaskDialogIndirect(&tdc, NULL, NULL, NULL);)c",
         [](TaskDialogDesign& d) {
             // MAKEINTRESOURCE(-2) is TD_ERROR_ICON, and 0xFFFC is -4 as a 16-bit value, the same
             // as TD_SHIELD_ICON, so both icons are found from plain numbers.
             d.mainIcon = Error;
             // TDCBF_RETRY_BUTTON | 1 | 0x08 sets Retry, OK and Cancel, and the default 4 is
             // IDRETRY.
             common(d, {Ok, Cancel, Retry});
             d.defaultButton = Retry;
             d.footerIcon = Shield;
             d.footerText = "Code 0x80070005";
             // 0x8000 gives Minimizable. The hyperlink flag added by |= is taken off again by &=
             // ~, so only Minimizable and RightToLeft stay.
             option(d, {TaskDialogOption::Minimizable, TaskDialogOption::RightToLeft});
         },
         {}},
    };
    // The array converts to the span that expectReadings takes.
    expectReadings(cases);
}

TEST(CTaskDialogReader, ReadsInitializersInEveryForm) {
    // Members are given by designator, by their position in the structure, or left to later
    // assignments, and each form must give the same kind of design.
    const ReadCase cases[] = {
        {"C99 designated initializers, _countof, a named constant of the snippet",
         R"c(static const wchar_t* const kTitle = L"Backup";
static const TASKDIALOG_BUTTON kButtons[] = {
    { .nButtonID = 100, .pszButtonText = L"Back up now" },
    { .pszButtonText = L"Remind me tomorrow", .nButtonID = 101 },
};

int ask_backup(HWND owner)
{
    TASKDIALOGCONFIG config = {
        .cbSize = sizeof(TASKDIALOGCONFIG),
        .hwndParent = owner,
        .dwFlags = TDF_ALLOW_DIALOG_CANCELLATION,
        .pszWindowTitle = kTitle,
        .pszMainIcon = TD_INFORMATION_ICON,
        .pszMainInstruction = L"Your files were last backed up 12 days ago",
        .cButtons = _countof(kButtons),
        .pButtons = kButtons,
        .nDefaultButton = 101,
    };
    int button = 0;
    TaskDialogIndirect(&config, &button, NULL, NULL);
    return button;
})c",
         [](TaskDialogDesign& d) {
             // kTitle is a constant declared in the snippet, so its literal becomes the title;
             // designators may also name members in any order, as the second button shows.
             d.windowTitle = "Backup";
             d.mainIcon = Information;
             d.mainInstruction = "Your files were last backed up 12 days ago";
             option(d, {TaskDialogOption::Cancellation});
             d.customButtons = {{"Back up now", ""}, {"Remind me tomorrow", ""}};
             // The default 101 matches the second entry of kButtons, whose designators give the id
             // after the text.
             d.defaultButton = CustomButtonRef{1};
         },
         {}},
        {"a C++ aggregate in the structure's order, nullptr, braces around the union",
         R"c(TASKDIALOGCONFIG config{
    sizeof(config), hwnd, nullptr,
    TDF_ALLOW_DIALOG_CANCELLATION | TDF_CAN_BE_MINIMIZED,
    TDCBF_YES_BUTTON | TDCBF_NO_BUTTON,
    L"Update",
    { TD_SHIELD_ICON },
    L"Install the update now?",
    L"The program restarts after the update.",
    0, nullptr,
    IDNO,
};
TaskDialogIndirect(&config, &result, nullptr, nullptr);)c",
         [](TaskDialogDesign& d) {
             // Read by position: cbSize, hwndParent, hInstance, dwFlags, dwCommonButtons, the
             // title, the braced icon union, the instruction, the content, a zero count with no
             // buttons, and then the default button.
             d.windowTitle = "Update";
             d.mainIcon = Shield;
             d.mainInstruction = "Install the update now?";
             d.content = "The program restarts after the update.";
             common(d, {Yes, No});
             // IDNO answers the No common button that TDCBF_NO_BUTTON sets.
             d.defaultButton = No;
             option(d, {TaskDialogOption::Cancellation, TaskDialogOption::Minimizable});
         },
         {}},
        {"{ sizeof } then assignments, buttons in a compound literal",
         R"c(TASKDIALOGCONFIG c = { sizeof c };
c.pszMainInstruction = L"Choose a format";
c.pButtons = (const TASKDIALOG_BUTTON[]){ { 10, L"PNG" }, { 11, L"JPEG" }, { 12, L"WebP" } };
c.cButtons = 3;
TaskDialogIndirect(&c, &id, 0, 0);)c",
         [](TaskDialogDesign& d) {
             // The compound literal's three buttons are read in place; no default is set, so
             // defaultButton keeps its default.
             d.mainInstruction = "Choose a format";
             d.customButtons = {{"PNG", ""}, {"JPEG", ""}, {"WebP", ""}};
         },
         {}},
        {"{} in C++, a std::array with .data() and .size(), constexpr ids",
         R"c(constexpr int kOpenAtLogin = 1000;
void PromptOpenAtLogin()
{
    std::array<TASKDIALOG_BUTTON, 2> buttons{{
        {kOpenAtLogin, L"Open at login"},
        {IDCANCEL, L"Not now"},
    }};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION | TDF_POSITION_RELATIVE_TO_WINDOW;
    config.pszMainIcon = TD_INFORMATION_ICON;
    config.pszMainInstruction = L"Open the app at login?";
    config.pButtons = buttons.data();
    config.cButtons = static_cast<UINT>(buttons.size());
    config.nDefaultButton = IDCANCEL;
    int pressed = 0;
    if (SUCCEEDED(TaskDialogIndirect(&config, &pressed, nullptr, nullptr)) && pressed == kOpenAtLogin)
        SetOpenAtLogin(true);
})c",
         [](TaskDialogDesign& d) {
             d.mainInstruction = "Open the app at login?";
             d.mainIcon = Information;
             // buttons.data() and buttons.size() refer to the std::array, so its two entries
             // become the custom buttons.
             d.customButtons = {{"Open at login", ""}, {"Not now", ""}};
             // IDCANCEL is the id of "Not now", so the default points at that custom button, index
             // 1, and no common button is added.
             d.defaultButton = CustomButtonRef{1};
             option(d, {TaskDialogOption::Cancellation, TaskDialogOption::CentredOnOwner});
         },
         {}},
    };
    expectReadings(cases);
}

TEST(CTaskDialogReader, ReadsThroughPointersReferencesAndEveryCall) {
    // The config is reached through a pointer, a reference, a member not declared in the snippet,
    // or the short TaskDialog call, and the call that shows it may be a function pointer or a
    // wrapper.
    const ReadCase cases[] = {
        {"through a pointer, shown by a function found with GetProcAddress",
         R"c(typedef HRESULT (WINAPI *TaskDialogIndirectProc)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);

HMODULE comctl = LoadLibraryW(L"comctl32.dll");
TaskDialogIndirectProc show = (TaskDialogIndirectProc)GetProcAddress(comctl, "TaskDialogIndirect");
if (show) {
    TASKDIALOGCONFIG tc;
    TASKDIALOGCONFIG *p = &tc;
    SecureZeroMemory(p, sizeof *p);
    p->cbSize = sizeof *p;
    p->pszWindowTitle = L"Setup";
    p->pszMainInstruction = L"Setup is complete";
    p->dwCommonButtons = TDCBF_CLOSE_BUTTON;
    show(&tc, NULL, NULL, NULL);
})c",
         [](TaskDialogDesign& d) {
             // p points at tc and show comes from GetProcAddress, so the p-> assignments fill the
             // config that show(&tc, ...) displays.
             d.windowTitle = "Setup";
             d.mainInstruction = "Setup is complete";
             common(d, {Close});
         },
         {}},
        {"through a reference, then handed to a wrapper of the project",
         R"c(TASKDIALOGCONFIG config = {};
auto& c = config;
c.cbSize = sizeof(c);
c.pszMainInstruction = L"Delete 4 items?";
c.dwCommonButtons = TDCBF_YES_BUTTON | TDCBF_NO_BUTTON;
c.pszMainIcon = TD_WARNING_ICON;
const int answer = ShowTaskDialog(*this, &config);)c",
         [](TaskDialogDesign& d) {
             // c is a reference to config, so its assignments count, and handing &config to
             // ShowTaskDialog is read as showing it although TaskDialogIndirect is never called.
             d.mainInstruction = "Delete 4 items?";
             d.mainIcon = Warning;
             common(d, {Yes, No});
         },
         {}},
        {"a member of a class filled in a method: what the text fills is read",
         R"c(void CConfirmDialog::Show()
{
    m_config.pszWindowTitle = L"Confirm";
    m_config.pszContent = L"Discard the draft?";
    m_config.dwCommonButtons = TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON;
    m_config.nDefaultButton = IDCANCEL;
    ::TaskDialogIndirect(&m_config, &m_result, nullptr, nullptr);
})c",
         [](TaskDialogDesign& d) {
             // m_config is neither declared nor zeroed in the snippet, so only the members
             // assigned here make up the design.
             d.windowTitle = "Confirm";
             d.content = "Discard the draft?";
             common(d, {Ok, Cancel});
             d.defaultButton = Cancel;
         },
         {}},
        {"the short TaskDialog, texts in _T(), NULL title",
         R"c(int nButtonPressed = 0;
TaskDialog(m_hWnd, NULL, NULL, _T("The file could not be opened."), _T("It may be in use by another program."),
           TDCBF_RETRY_BUTTON | TDCBF_CANCEL_BUTTON, TD_ERROR_ICON, &nButtonPressed);
if (nButtonPressed == IDRETRY) Retry();)c",
         [](TaskDialogDesign& d) {
             // TaskDialog's arguments are read by position: owner, instance, title, main
             // instruction, content, common buttons, icon; the NULL title leaves windowTitle at
             // its default and _T() is unwrapped.
             d.mainInstruction = "The file could not be opened.";
             d.content = "It may be in use by another program.";
             d.mainIcon = Error;
             common(d, {Retry, Cancel});
         },
         {}},
        {"the first of two dialogs; a config zeroed again before it is filled",
         R"c(TASKDIALOGCONFIG first = { sizeof(first) };
first.pszMainInstruction = L"Stale";
ZeroMemory(&first, sizeof(first));
first.cbSize = sizeof(first);
first.pszMainInstruction = L"First";
TaskDialogIndirect(&first, NULL, NULL, NULL);
first.pszMainInstruction = L"After the call";
TASKDIALOGCONFIG second = { sizeof(second) };
second.pszMainInstruction = L"Second";
TaskDialogIndirect(&second, NULL, NULL, NULL);)c",
         [](TaskDialogDesign& d) { d.mainInstruction = "First"; }, {}},
    };
    // In the last case, ZeroMemory wipes the stale instruction, the assignment after the first
    // call is ignored, and the second dialog is not read, so only "First" remains.
    expectReadings(cases);
}

TEST(CTaskDialogReader, ReadsTextsInEveryForm) {
    // Texts come as L or u literals, joined over lines, wrapped in casts or split by comments;
    // each is decoded and kept in the design as UTF-8.
    const ReadCase cases[] = {
        {"u, joined over lines, escapes and universal character names, comments between",
         R"c(TASKDIALOGCONFIG tdc = { sizeof tdc };   // the size first
tdc.pszWindowTitle = /* le titre */ L"R\u00E9seau";
tdc.pszMainInstruction = L"Connexion perdue.\n"
                         L"R\x00E9" L"essayer ?";
tdc.pszContent = (PCWSTR)u"\U0001F600 \"cit\u00E9\" \\ \t\101";
tdc.pszFooter = reinterpret_cast<PCWSTR>(u"pied");
TaskDialogIndirect(&tdc, nullptr, nullptr, nullptr);)c",
         [](TaskDialogDesign& d) {
             d.windowTitle = "R\xC3\xA9seau";
             // L"R\x00E9" has to end before "essayer", since a hex escape would also take the e as
             // a digit; the joined literals give a single instruction.
             d.mainInstruction = "Connexion perdue.\nR\xC3\xA9" "essayer ?";
             // \U0001F600 is one character outside the BMP, and the octal \101 is 'A'.
             d.content = "\xF0\x9F\x98\x80 \"cit\xC3\xA9\" \\ \tA";
             d.footerText = "pied";
         },
         {}},
        {"texts held by constants and #defines of the snippet, raw strings, std::wstring",
         R"c(#define APP_NAME L"Quillora"
const wchar_t content[] = L"Line one" L" continues";
static const std::wstring kFooter = LR"(C:\Program Files\Quillora)";
TASKDIALOGCONFIG cfg = { sizeof(cfg) };
cfg.pszWindowTitle = APP_NAME;
cfg.pszContent = content;
cfg.pszFooter = kFooter.c_str();
cfg.pszMainInstruction = LR"x(Two
lines)x";
TaskDialogIndirect(&cfg, 0, 0, 0);)c",
         [](TaskDialogDesign& d) {
             // A #define, a const array of joined literals, and a std::wstring read through
             // c_str() all give their literal text.
             d.windowTitle = "Quillora";
             d.content = "Line one continues";
             d.footerText = "C:\\Program Files\\Quillora";
             // The raw string's delimiter x lets it span a line, which gives "Two\nlines".
             d.mainInstruction = "Two\nlines";
         },
         {}},
        {"texts known only at run time: resources, buffers, functions, parameters",
         R"c(HRESULT ShowError(HWND hwnd, PCWSTR detail)
{
    wchar_t title[64];
    LoadStringW(g_instance, IDS_APP_TITLE, title, ARRAYSIZE(title));
    TASKDIALOGCONFIG config = { sizeof(config) };
    config.pszWindowTitle = title;
    config.pszMainInstruction = MAKEINTRESOURCEW(IDS_ERROR);
    config.pszContent = detail;
    config.pszFooter = FormatMessageText(GetLastError()).c_str();
    config.pszVerificationText = L"Send a report";
    config.dwCommonButtons = TDCBF_CLOSE_BUTTON;
    return TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
})c",
         [](TaskDialogDesign& d) {
             // The title buffer, the resource id, the parameter and the function result show no
             // text, so they stay empty and a single RunTimeText entry is expected for all four;
             // the literal verification text is still read.
             d.verificationText = "Send a report";
             common(d, {Close});
         },
         {RunTimeText}},
    };
    expectReadings(cases);
}

TEST(CTaskDialogReader, ReadsConditionalCodeAsWrittenAndSaysSo) {
    // In each case the reader follows the first branch as written and lists ConditionalCode.
    const ReadCase cases[] = {
        {"#ifdef: the first branch",
         R"c(TASKDIALOGCONFIG tdc = { sizeof(tdc) };
#ifdef _DEBUG
tdc.pszMainInstruction = L"Debug build";
#else
tdc.pszMainInstruction = L"Release build";
#endif
TaskDialogIndirect(&tdc, NULL, NULL, NULL);)c",
         [](TaskDialogDesign& d) { d.mainInstruction = "Debug build"; }, {ConditionalCode}},
        {"if and else: the first branch; ?: its first choice",
         R"c(TASKDIALOGCONFIG tdc = { sizeof(tdc) };
if (IsIconic(hwnd)) {
    tdc.hwndParent = GetDesktopWindow();
} else {
    tdc.hwndParent = hwnd;
    tdc.dwFlags = TDF_POSITION_RELATIVE_TO_WINDOW;
}
tdc.pszContent = installed ? L"Update" : L"Install";
TaskDialogIndirect(&tdc, NULL, NULL, NULL);)c",
         [](TaskDialogDesign& d) { d.content = "Update"; }, {ConditionalCode}},
        {"switch: the first case",
         R"c(TASKDIALOGCONFIG config = { 0 };
config.cbSize = sizeof(TASKDIALOGCONFIG);
config.pszMainInstruction = L"Saved";
switch (severity) {
case Severity::Warning:
    config.pszMainIcon = TD_WARNING_ICON;
    break;
case Severity::Error: {
    config.pszMainIcon = TD_ERROR_ICON;
    break;
}
default:
    config.pszMainIcon = TD_INFORMATION_ICON;
}
config.dwCommonButtons = TDCBF_OK_BUTTON;
TaskDialogIndirect(&config, nullptr, nullptr, nullptr);)c",
         [](TaskDialogDesign& d) {
             // switch takes its first case, Warning, even though the later case and default set
             // other icons.
             d.mainInstruction = "Saved";
             d.mainIcon = Warning;
             common(d, {Ok});
         },
         {ConditionalCode}},
        {"a guard around a constant the old headers lack; an if around the whole dialog says nothing",
         R"c(#ifndef TDF_SIZE_TO_CONTENT
#define TDF_SIZE_TO_CONTENT 0x01000000
#endif
if (IsWindowsVistaOrGreater()) {
    TASKDIALOGCONFIG tdc = { sizeof(tdc) };
    tdc.dwFlags = TDF_SIZE_TO_CONTENT;
    tdc.pszMainInstruction = L"Sized";
    TaskDialogIndirect(&tdc, NULL, NULL, NULL);
} else {
    MessageBox(NULL, L"Sized", L"", MB_OK);
})c",
         [](TaskDialogDesign& d) {
             // TDF_SIZE_TO_CONTENT is read as SizeToContent although the snippet also defines it
             // under #ifndef; one ConditionalCode entry is expected for the snippet.
             d.mainInstruction = "Sized";
             option(d, {TaskDialogOption::SizeToContent});
         },
         {ConditionalCode}},
    };
    // In the if/else case, the first branch only sets hwndParent, so the else's
    // TDF_POSITION_RELATIVE_TO_WINDOW never reaches the design.
    expectReadings(cases);
}

TEST(CTaskDialogReader, ReadsCallbacksAndLeavesAsideWhatTheDesignCannotHold) {
    // A callback is judged by what its body does. One that only opens links on
    // TDN_HYPERLINK_CLICKED adds nothing to leftAside, while one that also answers other
    // notifications or sends TDM messages is listed as EventHandler.
    const ReadCase cases[] = {
        {"a callback that only opens links is the hyperlink option",
         R"c(static HRESULT CALLBACK TaskDialogCallbackProc(HWND hwnd, UINT uNotification, WPARAM wParam,
                                               LPARAM lParam, LONG_PTR dwRefData)
{
    switch (uNotification)
    {
    case TDN_HYPERLINK_CLICKED:
        ShellExecute(hwnd, _T("open"), (LPCTSTR)lParam, NULL, NULL, SW_SHOW);
        break;
    }
    return S_OK;
}

void ShowAbout(HWND hwnd)
{
    TASKDIALOGCONFIG tdc = { sizeof(tdc) };
    tdc.hwndParent = hwnd;
    tdc.dwFlags = TDF_ENABLE_HYPERLINKS;
    tdc.pfCallback = TaskDialogCallbackProc;
    tdc.pszContent = L"Visit <a href=\"https://example.com\">the site</a>.";
    TaskDialogIndirect(&tdc, NULL, NULL, NULL);
})c",
         [](TaskDialogDesign& d) {
             d.content = "Visit <a href=\"https://example.com\">the site</a>.";
             // TDF_ENABLE_HYPERLINKS gives the Hyperlinks option, and the pfCallback assignment
             // leaves nothing behind.
             option(d, {TaskDialogOption::Hyperlinks});
         },
         {}},
        {"a long lambda between the assignments is passed over; one that opens links too",
         R"c(TASKDIALOGCONFIG config = { sizeof(config) };
config.pszMainInstruction = L"Shutting down";
config.pfCallback = [](HWND hwnd, UINT msg, WPARAM, LPARAM lParam, LONG_PTR) -> HRESULT {
    if (msg == TDN_HYPERLINK_CLICKED) {
        const auto url = reinterpret_cast<LPCWSTR>(lParam);
        if (wcsncmp(url, L"https://", 8) == 0) {
            ShellExecuteW(hwnd, L"open", url, nullptr, nullptr, SW_SHOWNORMAL);
        }
    }
    return S_OK;
};
config.dwFlags = TDF_ENABLE_HYPERLINKS | TDF_ALLOW_DIALOG_CANCELLATION;
config.pszContent = L"<a href=\"https://example.com/why\">Why?</a>";
TaskDialogIndirect(&config, nullptr, nullptr, nullptr);)c",
         [](TaskDialogDesign& d) {
             // The lambda's body, with its own braces and string literals, is passed over as part
             // of one assignment, and reading goes on with dwFlags after it.
             d.mainInstruction = "Shutting down";
             d.content = "<a href=\"https://example.com/why\">Why?</a>";
             option(d, {TaskDialogOption::Hyperlinks, TaskDialogOption::Cancellation});
         },
         {}},
        {"a progress bar, a timer, a callback that does more, a custom icon by handle, a width",
         R"c(HRESULT CALLBACK Progress(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LONG_PTR data)
{
    if (msg == TDN_CREATED) SendMessage(hwnd, TDM_SET_PROGRESS_BAR_RANGE, 0, MAKELPARAM(0, 100));
    if (msg == TDN_TIMER) SendMessage(hwnd, TDM_SET_PROGRESS_BAR_POS, ((Job*)data)->percent(), 0);
    return S_OK;
}

TASKDIALOGCONFIG tdConfig;
ZeroMemory(&tdConfig, sizeof(tdConfig));
tdConfig.cbSize = sizeof(TASKDIALOGCONFIG);
tdConfig.dwFlags = TDF_SHOW_PROGRESS_BAR | TDF_CALLBACK_TIMER | TDF_USE_HICON_MAIN | TDF_NO_SET_FOREGROUND;
tdConfig.hMainIcon = LoadIcon(hInstance, MAKEINTRESOURCE(IDI_APP));
tdConfig.pszMainInstruction = L"Copying";
tdConfig.dwCommonButtons = TDCBF_CANCEL_BUTTON;
tdConfig.pfCallback = Progress;
tdConfig.lpCallbackData = (LONG_PTR)&job;
tdConfig.cxWidth = 300;
TaskDialogIndirect(&tdConfig, NULL, NULL, NULL);)c",
         [](TaskDialogDesign& d) {
             // Of this config, only the instruction and the Cancel button fit the design; the
             // expected leftAside names the progress bar, the timer, the custom icon, the event
             // handler and other options.
             d.mainInstruction = "Copying";
             common(d, {Cancel});
         },
         {ProgressBar, Timer, CustomIcon, EventHandler, OtherOption}},
        {"the shield and a disabled button set in a callback the text does not hold, an icon of the program",
         R"c(TASKDIALOGCONFIG tdc = { sizeof(tdc) };
tdc.pszMainIcon = MAKEINTRESOURCE(IDI_MAINFRAME);
tdc.pszMainInstruction = L"Elevate";
tdc.pfCallback = &CElevationDialog::Callback;
TaskDialogIndirect(&tdc, NULL, NULL, NULL);

HRESULT CALLBACK CElevationDialog::Callback(HWND hwnd, UINT msg, WPARAM, LPARAM, LONG_PTR)
{
    if (msg == TDN_CREATED) {
        SendMessage(hwnd, TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE, IDOK, TRUE);
        SendMessage(hwnd, TDM_ENABLE_BUTTON, IDCANCEL, FALSE);
    }
    return S_OK;
})c",
         [](TaskDialogDesign& d) { d.mainInstruction = "Elevate"; },
         {CustomIcon, ElevationShield, DisabledButton, EventHandler}},
    };
    // In the last case the callback is defined after the call and is still read: its TDM messages
    // give ElevationShield and DisabledButton, and MAKEINTRESOURCE(IDI_MAINFRAME), an icon of the
    // program, gives CustomIcon.
    expectReadings(cases);
}

TEST(CTaskDialogReader, MatchesIdsToButtonsAsWindowsDoes) {
    // Default ids are matched against the buttons the config shows; a default that matches
    // nothing, or one the dialog would pick anyway, leaves the design's default as it is.
    const ReadCase cases[] = {
        {"ids the text does not define match by their spelling; a custom button answering IDCANCEL",
         R"c(TASKDIALOG_BUTTON buttons[] = {
    {kOpenButton, L"Open"},
    {IDCANCEL, L"Not now"},
};
TASKDIALOGCONFIG config{};
config.cbSize = sizeof(config);
config.pButtons = buttons;
config.cButtons = ARRAYSIZE(buttons);
config.nDefaultButton = IDCANCEL;
config.dwCommonButtons = TDCBF_CANCEL_BUTTON;
TaskDialogIndirect(&config, &pressed, nullptr, nullptr);)c",
         [](TaskDialogDesign& d) {
             // kOpenButton is defined nowhere in the snippet, so it is matched by its spelling and
             // differs from IDCANCEL. IDCANCEL belongs to the custom "Not now", so the default is
             // index 1, not the Cancel common button.
             d.customButtons = {{"Open", ""}, {"Not now", ""}};
             d.defaultButton = CustomButtonRef{1};
             common(d, {Cancel});
         },
         {}},
        {"a default Windows takes anyway is none chosen; one no button answers is ignored",
         R"c(TASKDIALOG_BUTTON radios[] = {{1, L"A"}, {2, L"B"}};
TASKDIALOGCONFIG config = {sizeof(config)};
config.dwCommonButtons = TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON;
config.nDefaultButton = IDOK;
config.pRadioButtons = radios;
config.cRadioButtons = 2;
config.nDefaultRadioButton = 7;
TaskDialogIndirect(&config, nullptr, &radio, nullptr);)c",
         [](TaskDialogDesign& d) {
             // IDOK is the first of OK and Cancel, so no default is recorded. The radio default 7
             // matches neither id 1 nor id 2, so the first radio, index 0, is expected.
             common(d, {Ok, Cancel});
             d.radioButtons = {"A", "B"};
             d.defaultRadioButton = 0;
         },
         {}},
        {"ids of an enum that opens the text, matched by their value",
         R"c(enum { IDR_FAST = 10, IDR_SAFE };
TASKDIALOG_BUTTON radios[] = { { IDR_FAST, L"Fast" }, { IDR_SAFE, L"Safe" } };
TASKDIALOGCONFIG c = { sizeof c };
c.pRadioButtons = radios;
c.cRadioButtons = ARRAYSIZE(radios);
c.nDefaultRadioButton = 11;
TaskDialogIndirect(&c, NULL, &radio, NULL);)c",
         [](TaskDialogDesign& d) {
             // IDR_SAFE follows IDR_FAST = 10 in the enum, so it is 11, and the default is the
             // second radio.
             d.radioButtons = {"Fast", "Safe"};
             d.defaultRadioButton = 1;
         },
         {}},
        {"no radio button selected, a count smaller than the array, a command link's note after CR LF",
         R"c(TASKDIALOG_BUTTON radios[] = {{1, L"A"}, {2, L"B"}, {3, L"C"}};
TASKDIALOG_BUTTON links[] = {{10, L"Install\r\nRecommended"}};
TASKDIALOGCONFIG config = {sizeof(config)};
config.dwFlags = TDF_USE_COMMAND_LINKS_NO_ICON | TDF_NO_DEFAULT_RADIO_BUTTON;
config.pRadioButtons = radios;
config.cRadioButtons = 2;
config.nDefaultRadioButton = 2;
config.pButtons = links;
config.cButtons = 1;
TaskDialogIndirect(&config, nullptr, &radio, nullptr);)c",
         [](TaskDialogDesign& d) {
             // cRadioButtons is 2, so C is not read, and TDF_NO_DEFAULT_RADIO_BUTTON leaves
             // defaultRadioButton at its default although nDefaultRadioButton is 2.
             d.radioButtons = {"A", "B"};
             // The note is the part of the link's text after the CR LF.
             d.customButtons = {{"Install", "Recommended"}};
             d.commandLinks = true;
             // TDF_USE_COMMAND_LINKS_NO_ICON gives command links without the arrow.
             d.commandLinksWithoutArrow = true;
         },
         {}},
    };
    expectReadings(cases);
}

TEST(CTaskDialogReader, FindsWhereTheFirstDialogStarts) {
    // Each row gives a text and the offset where its first dialog starts, or none.
    struct FindCase {
        const char* name;
        std::string text;
        std::optional<std::size_t> start;
    };
    // Offsets count from the start of the text. "int a;\n" and "x = 1; " are seven characters
    // each, so the dialog starts at 7, and the short call starts at 0 although a config follows. A
    // name inside a comment or a string, or a Pascal call with quoted characters and @R, starts
    // nothing.
    const FindCase cases[] = {
        {"its declaration", "int a;\nTASKDIALOGCONFIG c = {sizeof c};\nc.pszContent = L\"x\";", 7},
        {"its first statement", "x = 1; m_tdc.cbSize = sizeof m_tdc; m_tdc.pszContent = L\"x\";", 7},
        {"the short call, before a config", "TaskDialog(h, 0, L\"a\", L\"b\", L\"c\", 1, 0, &r); TASKDIALOGCONFIG c = {};",
         0},
        {"none in a comment, a string or a Pascal call",
         "// TASKDIALOGCONFIG c = {};\n\"TaskDialog(\";\nTaskDialog(Handle, 0, 'a', 'b', 'c', 1, 0, @R);", std::nullopt},
        {"none", "MessageBoxW(hWnd, L\"a\", L\"b\", MB_OK);", std::nullopt},
    };
    for (const FindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // findCTaskDialog gives an empty optional when the text holds no dialog.
        EXPECT_EQ(findCTaskDialog(c.text), c.start);
    }
}

}  // namespace
}  // namespace quillora
