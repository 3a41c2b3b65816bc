// The part of a form that its layout table drives: the controls created
// from it where they stand at a DPI, in their fonts, and laid out again when
// the DPI changes.
#include "form.hpp"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "application.hpp"
#include "combo_box.hpp"
#include "dpi.hpp"
#include "error.hpp"
#include "picture.hpp"
#include "text.hpp"

namespace quillora::ui {

namespace {

constexpr int firstControlId = 100;  // clear of IDOK and IDCANCEL, which the dialog keys send

struct KindTraits {
    const wchar_t* windowClass;
    DWORD style;
    DWORD exStyle;
    bool takesFocus;
};

KindTraits traitsOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::GroupBox: return {L"BUTTON", BS_GROUPBOX, 0, false};
    case ControlKind::RadioButton: return {L"BUTTON", BS_AUTORADIOBUTTON, 0, true};
    case ControlKind::CheckBox: return {L"BUTTON", BS_AUTOCHECKBOX, 0, true};
    case ControlKind::Edit: return {L"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, true};
    case ControlKind::Memo: return {L"EDIT", ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL, WS_EX_CLIENTEDGE, true};
    case ControlKind::Button: return {L"BUTTON", BS_PUSHBUTTON | BS_NOTIFY, 0, true};
    case ControlKind::Label: return {L"STATIC", SS_LEFT | SS_NOPREFIX, 0, false};
    case ControlKind::Picture: return {L"STATIC", SS_OWNERDRAW, 0, false};
    case ControlKind::StatusBar: return {STATUSCLASSNAMEW, CCS_NOPARENTALIGN | CCS_NORESIZE, 0, false};
    case ControlKind::ListBox:
        return {L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL, WS_EX_CLIENTEDGE, true};
    // Its height is the list's that drops down; the field's follows its items.
    case ControlKind::ComboBox:
        return {L"COMBOBOX", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL, 0, true};
    }
    throw std::logic_error("Type de contrôle inconnu");
}

std::vector<const ControlLayout*> childrenInTabOrder(std::span<const ControlLayout> controls, std::string_view parent) {
    std::vector<const ControlLayout*> children;
    for (const ControlLayout& entry : controls) {
        if (entry.parent == parent) children.push_back(&entry);
    }
    // Controls that take no focus go last; the rest in their tab order.
    std::stable_sort(children.begin(), children.end(), [](const ControlLayout* a, const ControlLayout* b) {
        return static_cast<unsigned>(a->tabOrder) < static_cast<unsigned>(b->tabOrder);
    });
    return children;
}

}  // namespace

void Form::CreateControls(UINT dpi) {
    for (const ControlLayout* entry : childrenInTabOrder(layout_.controls, {})) {
        CreateControl(*entry, {0, 0, 0, 0}, dpi);
        for (const ControlLayout* child : childrenInTabOrder(layout_.controls, entry->name)) CreateControl(*child, entry->bounds, dpi);
    }
    if (placed_.size() != controls_.size()) throw std::logic_error("Les contrôles de la fiche diffèrent de sa disposition");
}

void Form::CreateControl(const ControlLayout& entry, const Bounds& parentBounds, UINT dpi) {
    Control& control = find(entry.name);
    if (control.Kind() != entry.kind) throw std::logic_error("Le type d'un contrôle diffère de sa disposition");
    const KindTraits traits = traitsOf(entry.kind);

    // A radio button that follows another of the same parent continues its
    // group; every other control starts a new one.
    const bool continuesGroup = entry.kind == ControlKind::RadioButton && !placed_.empty() &&
                                placed_.back().entry->kind == ControlKind::RadioButton && placed_.back().entry->parent == entry.parent;
    const bool tabStop = traits.takesFocus && entry.tabOrder != noTabStop &&
                         (entry.kind != ControlKind::RadioButton || (entry.options & InitiallyChecked));
    DWORD style = WS_CHILD | traits.style;
    if (!(entry.options & InitiallyHidden)) style |= WS_VISIBLE;
    if (entry.options & ReadOnly) style |= ES_READONLY;
    if (!continuesGroup) style |= WS_GROUP;
    if (tabStop) style |= WS_TABSTOP;
    if (entry.options & InitiallyDisabled) style |= WS_DISABLED;
    if (entry.options & VerticalScrollBar) style |= WS_VSCROLL;
    if (entry.options & CenteredText) style |= SS_CENTER;

    // A child shows only inside its group box: what would cover the frame is
    // cut off, but for a drop-down list's list, which drops over the rest.
    const Bounds& b = entry.bounds;
    const bool inParent = !entry.parent.empty();
    const bool clipHeight = inParent && entry.kind != ControlKind::ComboBox;
    constexpr int frame = 2;
    const Placed placed{&entry, &control,
                        {parentBounds.left + b.left, parentBounds.top + b.top,
                         inParent ? std::min(b.width, parentBounds.width - frame - b.left) : b.width,
                         clipHeight ? std::min(b.height, parentBounds.height - frame - b.top) : b.height}};

    const std::wstring text = CaptionOf(entry);
    const int id = firstControlId + static_cast<int>(placed_.size());
    const RECT rect = scaledRect(placed.bounds, dpi);
    control.handle_ = CreateWindowExW(traits.exStyle, traits.windowClass, text.c_str(), style, rect.left, rect.top,
                                      rect.right - rect.left, rect.bottom - rect.top, handle_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    if (!control.handle_) throw PlatformError(TextId::CannotCreateControl);

    switch (entry.kind) {
    case ControlKind::RadioButton:
        if (entry.options & InitiallyChecked) {
            SendMessageW(control.handle_, BM_SETCHECK, BST_CHECKED, 0);
            groupSelections_.push_back(&static_cast<RadioButton&>(control));
        }
        break;
    case ControlKind::Memo:
        static_cast<Memo&>(control).Subclass();
        [[fallthrough]];
    case ControlKind::Edit:
        SendMessageW(control.handle_, EM_SETLIMITTEXT, 0, 0);  // no limit but the system's
        break;
    case ControlKind::Picture:
        static_cast<Picture&>(control).Load(entry.image, (entry.options & TransparentCorner) != 0);
        break;
    default:
        break;
    }
    placed_.push_back(placed);
    FitToDpi(placed, dpi);
}

Form::DpiResources Form::CreateDpiResources(UINT dpi) const {
    DpiResources resources;
    LOGFONTW font{};
    font.lfHeight = -MulDiv(formFontPoints, static_cast<int>(dpi), 72);
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(font.lfFaceName, formFontName, LF_FACESIZE);
    resources.font.reset(CreateFontIndirectW(&font));
    font.lfWeight = FW_BOLD;
    resources.boldFont.reset(CreateFontIndirectW(&font));
    const LOGFONTW status = statusBarFont(dpi);
    resources.statusFont.reset(CreateFontIndirectW(&status));
    if (!resources.font || !resources.boldFont || !resources.statusFont) throw PlatformError(TextId::CannotCreateFonts);
    if (layout_.icon) {
        // Icons drawn for the DPI rather than stretched from the system's size.
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        const int big = scale(32, dpi), small = scale(16, dpi);
        resources.bigIcon.reset(static_cast<HICON>(LoadImageW(instance, layout_.icon, IMAGE_ICON, big, big, 0)));
        resources.smallIcon.reset(static_cast<HICON>(LoadImageW(instance, layout_.icon, IMAGE_ICON, small, small, 0)));
    }
    return resources;
}

void Form::ApplyIcons() const {
    if (!layout_.icon) return;
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(dpiResources_.bigIcon.get()));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(dpiResources_.smallIcon.get()));
}

RECT Form::scaledRect(const Bounds& b, UINT dpi) {
    return {scale(b.left, dpi), scale(b.top, dpi), scale(b.left + b.width, dpi), scale(b.top + b.height, dpi)};
}

void Form::FitToDpi(const Placed& placed, UINT dpi) {
    const HWND window = placed.control->Handle();
    switch (placed.entry->kind) {
    case ControlKind::StatusBar: {
        // The bar has the system's status-bar font, at the window's DPI.
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(dpiResources_.statusFont.get()), FALSE);
        std::vector<int> edges;
        int right = 0;
        for (const StatusPanel& panel : placed.entry->panels) edges.push_back(right += scale(panel.width, dpi));
        if (!edges.empty()) edges.back() = -1;
        SendMessageW(window, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
        static_cast<StatusBar*>(placed.control)->ScaleTo(dpi);
        ShowPanelTexts(placed);
        break;
    }
    case ControlKind::Picture:
        static_cast<Picture*>(placed.control)->ScaleTo(dpi);
        break;
    default: {
        const HFONT chosen = (placed.entry->options & BoldFont) ? dpiResources_.boldFont.get() : dpiResources_.font.get();
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(chosen), FALSE);
        if (placed.entry->kind == ControlKind::ComboBox) static_cast<ComboBox*>(placed.control)->ScaleTo(dpi);
    }
    }
}

std::wstring Form::CaptionOf(const ControlLayout& entry) {
    if (!entry.text) return {};
    const Language language = application.CurrentLanguage();
    if (entry.options & FieldLabel) return widen(formatText(TextId::FieldLabel, language, {textOf(*entry.text, language)}));
    return widen(textOf(*entry.text, language));
}

void Form::ShowPanelTexts(const Placed& statusBar) const {
    const std::span<const StatusPanel> panels = statusBar.entry->panels;
    auto& bar = static_cast<StatusBar&>(*statusBar.control);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        if (panels[i].text) bar.SetPanelText(static_cast<int>(i), textOf(*panels[i].text, application.CurrentLanguage()));
    }
}

void Form::LayOut(UINT dpi) {
    // The old fonts and icons are freed only once nothing uses them any more.
    DpiResources previous = std::exchange(dpiResources_, CreateDpiResources(dpi));
    ApplyIcons();
    for (const Placed& placed : placed_) {
        const RECT rect = scaledRect(placed.bounds, dpi);
        SetWindowPos(placed.control->Handle(), nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        FitToDpi(placed, dpi);
    }
    SizeToClient(dpi);
    RedrawWindow(handle_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Form::SizeToClient(UINT dpi) {
    const int clientWidth = scale(layout_.clientWidth, dpi), clientHeight = scale(layout_.clientHeight, dpi);
    const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(handle_, GWL_EXSTYLE));
    const RECT frame = windowRectForClient(clientWidth, clientHeight, style, exStyle, GetMenu(handle_) != nullptr, dpi);
    SIZE size{frame.right - frame.left, frame.bottom - frame.top};
    SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Where the frame is not drawn for the new DPI yet, or the menu bar takes
    // two lines, correct by what the client area lacks.
    RECT client{};
    GetClientRect(handle_, &client);
    if (client.right != clientWidth || client.bottom != clientHeight) {
        size.cx += clientWidth - client.right;
        size.cy += clientHeight - client.bottom;
        SetWindowPos(handle_, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

}  // namespace quillora::ui
