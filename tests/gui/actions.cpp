#include "actions.hpp"

#include "french_text.hpp"
#include "message_box.hpp"
#include "snippet.hpp"

namespace quillora::gui {

void design(const Program& program, const std::vector<const wchar_t*>& clicks, const std::wstring& title,
            const std::wstring& message) {
    for (const wchar_t* caption : clicks) program.click(program.button(caption));
    program.setText(program.edit(0), title);
    program.setText(program.edit(1), message);
}

HWND openBoxPreview(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.button(boxPreviewCaption));
    HWND box = nullptr;
    waitFor([&] { return (box = program.messageBox()) != nullptr; }, timeout);
    return box;
}

bool closeBox(const Program& program, HWND box, std::chrono::milliseconds timeout) {
    closeMessageBox(box, IDOK);
    return waitFor([&] { return program.messageBox() == nullptr && isEnabled(program.designer()); }, timeout);
}

bool openCodeWindow(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.button(showCodeCaption));
    return waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }, timeout);
}

bool closeCodeWindow(const Program& program, std::chrono::milliseconds timeout) {
    program.clickLater(program.closeButton());
    return waitFor([&] { return !IsWindowVisible(program.codeWindow()) && isEnabled(program.designer()); }, timeout);
}

bool copyCode(const Program& program, std::chrono::milliseconds timeout) {
    const DWORD before = GetClipboardSequenceNumber();
    program.clickLater(program.button(copyCodeCaption));
    return waitFor([&] { return GetClipboardSequenceNumber() != before; }, timeout) && answers(program.designer(), timeout);
}

std::wstring snippetText(const std::wstring& title, const std::wstring& message, IconKind icon, ButtonSet buttons,
                         DefaultButton defaultButton) {
    return widen(joinLines(buildSnippet({icon, buttons, defaultButton, narrow(title), narrow(message)})));
}

std::wstring frenchText(std::size_t utf8Bytes) { return widen(quillora::testing::frenchText(utf8Bytes)); }

}  // namespace quillora::gui
