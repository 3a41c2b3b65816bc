// The system's task dialog (TaskDialogIndirect, common controls 6), shown
// over its owner until the user answers. Every text is UTF-8; an empty one
// is left out, as a program that does not set it leaves it out: no check box
// without its text, the system's captions on the expando without theirs.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::ui {

struct TaskDialogButton {
    int id;
    std::string text;  // a command link's note on the lines after its text
};

struct TaskDialogRequest {
    std::string windowTitle;
    std::string mainInstruction;
    std::string content;
    std::string verificationText;
    std::string expandedInformation;
    std::string expandedControlText;
    std::string collapsedControlText;
    std::string footer;
    int mainIcon = 0;  // one of the TD_…_ICON resources, or 0 for none
    int footerIcon = 0;
    DWORD flags = 0;          // TDF_…
    DWORD commonButtons = 0;  // TDCBF_…
    std::vector<TaskDialogButton> buttons;
    std::vector<TaskDialogButton> radioButtons;
    int defaultButton = 0;
    int defaultRadioButton = 0;
};

struct TaskDialogAnswer {
    int button = 0;
    int radioButton = 0;  // 0 when none was chosen
    bool verified = false;
};

// Shows the dialog; `onLink` is told of every link clicked in it, which the
// dialog itself opens nothing for. Fails with PlatformError when the system
// cannot show it.
TaskDialogAnswer showTaskDialog(HWND owner, const TaskDialogRequest& request,
                                const std::function<void(std::wstring_view)>& onLink);

}  // namespace quillora::ui
