#include "task_dialog.hpp"

#include <commctrl.h>

#include "error.hpp"
#include "text.hpp"

namespace quillora::ui {

namespace {

// A text the dialog takes, or none when it is empty.
class OptionalText {
public:
    explicit OptionalText(std::string_view utf8) : text_(widen(utf8)) {}
    PCWSTR get() const { return text_.empty() ? nullptr : text_.c_str(); }

private:
    std::wstring text_;
};

// The buttons as the dialog takes them, their texts kept alive beside.
class ButtonArray {
public:
    explicit ButtonArray(const std::vector<TaskDialogButton>& buttons) {
        for (const TaskDialogButton& button : buttons) texts_.push_back(widen(button.text));
        for (std::size_t i = 0; i < buttons.size(); ++i) buttons_.push_back({buttons[i].id, texts_[i].c_str()});
    }
    UINT count() const { return static_cast<UINT>(buttons_.size()); }
    const TASKDIALOG_BUTTON* get() const { return buttons_.empty() ? nullptr : buttons_.data(); }

private:
    std::vector<std::wstring> texts_;
    std::vector<TASKDIALOG_BUTTON> buttons_;
};

PCWSTR iconResource(int icon) { return icon == 0 ? nullptr : MAKEINTRESOURCEW(icon); }

HRESULT CALLBACK notify(HWND, UINT notification, WPARAM, LPARAM lParam, LONG_PTR data) {
    if (notification == TDN_HYPERLINK_CLICKED) {
        try {
            (*reinterpret_cast<const std::function<void(std::wstring_view)>*>(data))(reinterpret_cast<PCWSTR>(lParam));
        } catch (...) {
            // The link is only reported: nothing of it may cross the system's frames.
        }
    }
    return S_OK;
}

}  // namespace

TaskDialogAnswer showTaskDialog(HWND owner, const TaskDialogRequest& request,
                                const std::function<void(std::wstring_view)>& onLink) {
    const OptionalText windowTitle(request.windowTitle), mainInstruction(request.mainInstruction),
        content(request.content), verification(request.verificationText), expanded(request.expandedInformation),
        expandedControl(request.expandedControlText), collapsedControl(request.collapsedControlText),
        footer(request.footer);
    const ButtonArray buttons(request.buttons), radioButtons(request.radioButtons);

    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = request.flags;
    config.dwCommonButtons = request.commonButtons;
    config.pszWindowTitle = windowTitle.get();
    config.pszMainIcon = iconResource(request.mainIcon);
    config.pszMainInstruction = mainInstruction.get();
    config.pszContent = content.get();
    config.cButtons = buttons.count();
    config.pButtons = buttons.get();
    config.nDefaultButton = request.defaultButton;
    config.cRadioButtons = radioButtons.count();
    config.pRadioButtons = radioButtons.get();
    config.nDefaultRadioButton = request.defaultRadioButton;
    config.pszVerificationText = verification.get();
    config.pszExpandedInformation = expanded.get();
    config.pszExpandedControlText = expandedControl.get();
    config.pszCollapsedControlText = collapsedControl.get();
    config.pszFooterIcon = iconResource(request.footerIcon);
    config.pszFooter = footer.get();
    config.pfCallback = &notify;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(&onLink);

    TaskDialogAnswer answer;
    BOOL verified = FALSE;
    if (FAILED(TaskDialogIndirect(&config, &answer.button, &answer.radioButton, &verified))) {
        throw PlatformError(TextId::CannotShowTaskDialog);
    }
    answer.verified = verified != FALSE;
    return answer;
}

}  // namespace quillora::ui
