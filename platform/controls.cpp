#include "controls.hpp"

#include <commctrl.h>

#include "form.hpp"
#include "text.hpp"

namespace quillora::ui {

Control::Control(Form& owner, std::string_view name, ControlKind kind) : owner_(owner), name_(name), kind_(kind) {
    owner.RegisterControl(*this);
}

std::wstring Control::WideText() const {
    const int length = GetWindowTextLengthW(handle_);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(handle_, text.data(), length + 1)));
    return text;
}

std::string Control::Text() const { return narrow(WideText()); }

void Control::SetEnabled(bool enabled) { EnableWindow(handle_, enabled ? TRUE : FALSE); }

namespace {

bool startsGroup(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_GROUP) != 0; }

void setTabStop(HWND window, bool tabStop) {
    LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    style = tabStop ? (style | WS_TABSTOP) : (style & ~static_cast<LONG_PTR>(WS_TABSTOP));
    SetWindowLongPtrW(window, GWL_STYLE, style);
}

// Calls `visit` for every window of the dialog group that holds `member`:
// from the sibling that starts the group up to the next one that starts another.
template <typename Visit>
void forEachInGroup(HWND member, Visit visit) {
    HWND first = member;
    while (!startsGroup(first)) {
        HWND previous = GetWindow(first, GW_HWNDPREV);
        if (!previous) break;
        first = previous;
    }
    for (HWND window = first; window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (window != first && startsGroup(window)) break;
        visit(window);
    }
}

}  // namespace

bool RadioButton::Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void RadioButton::BecomeGroupSelection() {
    forEachInGroup(Handle(), [this](HWND window) {
        if (window != Handle()) SendMessageW(window, BM_SETCHECK, BST_UNCHECKED, 0);
        setTabStop(window, window == Handle());
    });
}

void RadioButton::Check() {
    SendMessageW(Handle(), BM_SETCHECK, BST_CHECKED, 0);
    BecomeGroupSelection();
    Owner().NoteSelection(*this);
}

std::wstring& Memo::Pending() {
    if (!hasPending_) {
        pending_ = Control::WideText();
        hasPending_ = true;
    }
    return pending_;
}

void Memo::Clear() {
    Pending().clear();
    if (IsWindowVisible(Handle())) Flush();
}

void Memo::AddLine(std::string_view utf8) {
    std::wstring& text = Pending();
    if (!text.empty()) text += L"\r\n";
    text += widen(utf8);
    if (IsWindowVisible(Handle())) Flush();
}

std::wstring Memo::WideText() const { return hasPending_ ? pending_ : Control::WideText(); }

void Memo::Flush() {
    if (!hasPending_) return;
    hasPending_ = false;  // first, as setting the text sends the control messages
    SetWindowTextW(Handle(), pending_.c_str());
    pending_ = std::wstring();
}

XPManifest::XPManifest() {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
}

}  // namespace quillora::ui
