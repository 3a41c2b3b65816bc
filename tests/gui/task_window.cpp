#include "task_window.hpp"

#include <commctrl.h>

#include <stdexcept>

#include "menu_commands.hpp"
#include "messagebox/choices.hpp"
#include "remote.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora::gui {

namespace {

// A drop-down list or a list box tells its form of a selection by the mouse;
// the program handles the notification as it comes.
void notifySelection(HWND list) {
    const bool comboBox = className(list) == L"ComboBox";
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(list), comboBox ? CBN_SELCHANGE : LBN_SELCHANGE);
    SendMessageW(GetParent(list), WM_COMMAND, command, reinterpret_cast<LPARAM>(list));
}

}  // namespace

HWND TaskWindow::find(const Program& program) {
    for (HWND window : topLevelWindows(program.processId())) {
        if (className(window) == L"Ttache") return window;
    }
    return nullptr;
}

TaskWindow::TaskWindow(const Program& program) : program_(program) {
    if (!waitFor([&] { return (window_ = find(program)) != nullptr && IsWindowVisible(window_); })) {
        throw std::runtime_error("the task dialog window did not show");
    }
}

TaskWindow openTaskWindow(const Program& program) {
    program.chooseMenuItem(commands::taskDialog);
    return TaskWindow(program);
}

HWND TaskWindow::control(const wchar_t* windowClass, TextId caption, std::size_t nth) const {
    const std::wstring text = widen(textOf(caption, program_.language()));
    for (HWND child : childrenOfClass(window_, windowClass)) {
        if (windowText(child) == text && nth-- == 0) return child;
    }
    return nullptr;
}

HWND TaskWindow::field(TextId name, std::size_t nth) const {
    const Language language = program_.language();
    const std::wstring label = widen(formatText(TextId::FieldLabel, language, {textOf(name, language)}));
    for (HWND child : childrenOfClass(window_, L"Static")) {
        if (windowText(child) == label && nth-- == 0) return GetWindow(child, GW_HWNDNEXT);
    }
    return nullptr;
}

HWND TaskWindow::statusBar() const { return FindWindowExW(window_, nullptr, L"msctls_statusbar32", nullptr); }

std::wstring TaskWindow::statusText(int panel) const {
    const std::wstring text = statusBarText(program_, statusBar(), panel);
    return text.starts_with(L"\t") ? text.substr(1) : text;  // the tab that centres it
}

std::size_t TaskWindow::statusTextLength(int panel) const {
    return LOWORD(SendMessageW(statusBar(), SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel), 0));
}

std::optional<CodeTarget> TaskWindow::checkedTarget() const {
    for (const CodeTargetInfo& target : codeTargets) {
        if (isChecked(button(target.caption))) return target.value;
    }
    return std::nullopt;
}

void TaskWindow::click(HWND control) const { SendMessageW(control, BM_CLICK, 0, 0); }

void TaskWindow::setChecked(TextId caption, bool checked) const {
    const HWND box = button(caption);
    if (isChecked(box) != checked) click(box);
}

void TaskWindow::setText(TextId name, const std::string& utf8, std::size_t nth) const {
    program_.setText(field(name, nth), widen(utf8));
}

void TaskWindow::select(HWND list, std::size_t index) const {
    SendMessageW(list, className(list) == L"ComboBox" ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
    notifySelection(list);
}

std::vector<std::wstring> TaskWindow::items(HWND list) const {
    // The system carries the texts of its own lists across processes.
    const bool comboBox = className(list) == L"ComboBox";
    const UINT count = comboBox ? CB_GETCOUNT : LB_GETCOUNT, length = comboBox ? CB_GETLBTEXTLEN : LB_GETTEXTLEN,
               text = comboBox ? CB_GETLBTEXT : LB_GETTEXT;
    std::vector<std::wstring> items;
    const auto size = static_cast<std::size_t>(SendMessageW(list, count, 0, 0));
    for (std::size_t i = 0; i < size; ++i) {
        // The program may be filling the list again meanwhile: what is read
        // then is its items so far.
        const LRESULT characters = SendMessageW(list, length, i, 0);
        if (characters < 0) break;
        std::vector<wchar_t> item(static_cast<std::size_t>(characters) + 1);
        if (SendMessageW(list, text, i, reinterpret_cast<LPARAM>(item.data())) < 0) break;
        items.emplace_back(item.data());
    }
    return items;
}

std::optional<std::size_t> TaskWindow::selected(HWND list) const {
    const LRESULT index = SendMessageW(list, className(list) == L"ComboBox" ? CB_GETCURSEL : LB_GETCURSEL, 0, 0);
    return index < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(index));
}

void TaskWindow::enter(const TaskDialogDesign& design) const {
    setText(TextId::TaskDialogFieldWindowTitle, design.windowTitle);
    setText(TextId::TaskDialogFieldMainInstruction, design.mainInstruction);
    setText(TextId::TaskDialogFieldContent, design.content);
    select(field(TextId::TaskFieldMainIcon), static_cast<std::size_t>(design.mainIcon));
    for (const CommonButtonInfo& common : commonButtons) setChecked(common.caption, design.has(common.value));
    for (const CustomButton& custom : design.customButtons) {
        click(button(TextId::TaskAdd, 0));
        setText(TextId::TaskFieldText, custom.text);
        setText(TextId::TaskFieldNote, custom.note);
    }
    setChecked(TextId::TaskCommandLinks, design.commandLinks);
    setChecked(TextId::TaskWithoutArrow, design.commandLinksWithoutArrow);
    if (!std::holds_alternative<std::monostate>(design.defaultButton)) {
        const std::vector<DialogButton> buttons = dialogButtons(design);
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const bool chosen = std::visit(
                [&](const auto& button) {
                    using Chosen = std::decay_t<decltype(button)>;
                    if constexpr (std::is_same_v<Chosen, std::monostate>) {
                        return false;
                    } else {
                        return buttons[i] == DialogButton(button);
                    }
                },
                design.defaultButton);
            if (chosen) select(field(TextId::TaskFieldDefaultButton), i);
        }
    }
    for (const std::string& radio : design.radioButtons) {
        click(button(TextId::TaskRadioAdd));
        setText(TextId::TaskFieldText, radio, 1);
    }
    select(field(TextId::TaskFieldDefaultRadioButton), design.defaultRadioButton ? *design.defaultRadioButton + 1 : 0);
    setText(TextId::TaskDialogFieldVerification, design.verificationText);
    setChecked(TextId::TaskCheckedAtStart, design.verificationChecked);
    setText(TextId::TaskDialogFieldExpandedText, design.expanded.text);
    setText(TextId::TaskDialogFieldCollapsedCaption, design.expanded.collapsedCaption);
    setText(TextId::TaskDialogFieldExpandedCaption, design.expanded.expandedCaption);
    setChecked(TextId::TaskShownAtStart, design.expanded.shownAtStart);
    setChecked(TextId::TaskInFooter, design.expanded.inFooter);
    setText(TextId::TaskDialogFieldFooter, design.footerText);
    select(field(TextId::TaskFieldFooterIcon), static_cast<std::size_t>(design.footerIcon));
    for (const TaskDialogOptionInfo& option : taskDialogOptions) setChecked(option.caption, design.has(option.value));
}

void TaskWindow::emptyDesign() const {
    const Language language = program_.language();
    for (TextId caption : {info(IconKind::None).caption, info(ButtonSet::AbortRetryIgnore).caption,
                           info(DefaultButton::First).caption}) {
        program_.click(program_.button(widen(textOf(caption, language))));
    }
    program_.setText(program_.edit(0), L"");
    program_.setText(program_.edit(1), L"");
    click(button(TextId::TaskTakeOverButton));
    // Removing the default button leaves none chosen, as at the start.
    for (int removed = 0; removed < 3; ++removed) click(button(TextId::TaskRemove, 0));
}

void TaskWindow::chooseTarget(CodeTarget target) const { click(button(info(target).caption)); }

HWND TaskWindow::openPreview() const {
    program_.clickLater(button(TextId::TaskPreviewBoxButton));
    HWND dialog = nullptr;
    const bool shown = waitFor([&] {
        for (HWND top : topLevelWindows(program_.processId())) {
            if (className(top) == L"#32770" && IsWindowVisible(top) && GetWindow(top, GW_OWNER) == window_) dialog = top;
        }
        return dialog != nullptr;
    });
    return shown && answers(dialog) ? dialog : nullptr;
}

bool TaskWindow::copyCode() const {
    const DWORD before = GetClipboardSequenceNumber();
    PostMessageW(button(TextId::TaskCopyCodeButton), BM_CLICK, 0, 0);
    return waitFor([&] { return GetClipboardSequenceNumber() != before; }) && answers(window_);
}

}  // namespace quillora::gui
