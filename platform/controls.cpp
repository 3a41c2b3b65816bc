#include "controls.hpp"

#include <commctrl.h>

#include "application.hpp"
#include "dpi.hpp"
#include "form.hpp"
#include "handles.hpp"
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

void Control::SetWideText(const std::wstring& text) { SetWindowTextW(handle_, text.c_str()); }

void Control::SetEnabled(bool enabled) { EnableWindow(handle_, enabled ? TRUE : FALSE); }

void Control::SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }

void Control::Focus() { SetFocus(handle_); }

void Edit::SelectAll() { SendMessageW(Handle(), EM_SETSEL, 0, -1); }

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

bool CheckBox::Checked() const { return SendMessageW(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void CheckBox::SetChecked(bool checked) { SendMessageW(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0); }

void StatusBar::SetPanelForms(int panel, std::vector<PartedText> forms) {
    const auto index = static_cast<std::size_t>(panel);
    if (texts_.size() <= index) texts_.resize(index + 1);
    texts_[index] = std::move(forms);
    Show(index);
}

int StatusBar::PanelTextWidth(std::size_t panel) const {
    RECT part{};
    SendMessageW(Handle(), SB_GETRECT, panel, reinterpret_cast<LPARAM>(&part));
    // The bar draws a panel's sunken edge, one pixel, and leaves three
    // pixels before its text; as much is kept after it.
    constexpr int edge = 1, margin = 3;
    return part.right - part.left - 2 * (edge + scale(margin, dpi_));
}

void StatusBar::ScaleTo(UINT dpi) {
    dpi_ = dpi;
    for (std::size_t panel = 0; panel < texts_.size(); ++panel) Show(panel);
}

void StatusBar::Show(std::size_t panel) const {
    std::wstring text;
    {
        const WindowDC dc(Handle());
        const SelectedObject font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(Handle(), WM_GETFONT, 0, 0)));
        const auto measure = [&dc](std::string_view utf8) {
            const std::wstring wide = widen(utf8);
            SIZE size{};
            GetTextExtentPoint32W(dc.get(), wide.c_str(), static_cast<int>(wide.size()), &size);
            return static_cast<int>(size.cx);
        };
        text = L"\t" + widen(fitForms(texts_[panel], PanelTextWidth(panel), measure));  // a leading tab centres it
    }
    SendMessageW(Handle(), SB_SETTEXTW, panel, reinterpret_cast<LPARAM>(text.c_str()));
}

Memo::~Memo() {
    if (subclassed_) RemoveWindowSubclass(Handle(), &SubclassProc, 0);
}

void Memo::Subclass() { subclassed_ = SetWindowSubclass(Handle(), &SubclassProc, 0, reinterpret_cast<DWORD_PTR>(this)) != FALSE; }

// Brings the text up to date before the control handles anything. Tab and
// Escape are left to the dialog keys: Tab moves the focus on while Enter
// still starts a new line, and Escape must never reach the control, which in
// a dialog closes its parent window on Escape, and the typed text with it.
LRESULT CALLBACK Memo::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR self) {
    try {
        auto& memo = *reinterpret_cast<Memo*>(self);
        switch (message) {
        case WM_NCDESTROY:
            RemoveWindowSubclass(window, &SubclassProc, id);
            memo.subclassed_ = false;
            return DefSubclassProc(window, message, wParam, lParam);
        case WM_KEYDOWN:
        case WM_CHAR:
            if (wParam == VK_ESCAPE) return 0;
            break;
        default:
            break;
        }
        memo.Flush();
        LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (message == WM_GETDLGCODE && (wParam == VK_TAB || wParam == VK_ESCAPE)) {
            result &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS | DLGC_WANTTAB);
        }
        return result;
    } catch (...) {
        application.HandleException();
        return 0;
    }
}

std::wstring& Memo::Pending() {
    if (!hasPending_) {
        pending_ = Control::WideText();
        hasPending_ = true;
    }
    return pending_;
}

void Memo::Clear() {
    // Nothing of the old text is kept, so none of it is read back.
    pending_.clear();
    hasPending_ = true;
    if (IsWindowVisible(Handle())) Flush();
}

void Memo::AddLine(std::string_view utf8) {
    std::wstring& text = Pending();
    if (!text.empty()) text += L"\r\n";
    text += widen(utf8);
    if (IsWindowVisible(Handle())) Flush();
}

void Memo::SetWideText(const std::wstring& text) {
    pending_ = text;
    hasPending_ = true;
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
