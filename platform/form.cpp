#include "form.hpp"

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

DWORD windowStyle(BorderStyle border) {
    return border == BorderStyle::Single ? WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX
                                         : WS_POPUP | WS_CAPTION | WS_SYSMENU;
}

DWORD windowExStyle(BorderStyle border) { return border == BorderStyle::Single ? 0 : WS_EX_DLGMODALFRAME; }

}  // namespace

Form::Form(const FormLayout& layout) : layout_(layout) {}

Form::~Form() {
    // Normally destroyed already, by its owner or by Destroy, while its
    // controls were still there. If not, no message may reach what is left
    // of this object as the window goes.
    if (handle_) {
        SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
        // The menu bar is destroyed by its owner, below: not by the window too.
        if (menuBar_.Handle()) SetMenu(handle_, nullptr);
        DestroyWindow(std::exchange(handle_, nullptr));
    }
}

void Form::Destroy() {
    if (handle_) DestroyWindow(handle_);
}

void Form::Create(HWND owner) {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (!GetClassInfoExW(instance, layout_.className, &windowClass)) {
        windowClass.lpfnWndProc = &Form::WindowProc;
        windowClass.hInstance = instance;
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = layout_.className;
        if (!RegisterClassExW(&windowClass)) throw PlatformError(TextId::CannotRegisterWindowClass);
    }
    const std::wstring caption = localized(layout_.caption);
    CreateWindowExW(windowExStyle(layout_.border), layout_.className, caption.c_str(), windowStyle(layout_.border), CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, instance, this);
    if (!handle_) throw PlatformError(TextId::CannotCreateWindow);
    // Controls are created where they stand at this DPI, in their font: each
    // window operation costs, so none is done twice.
    if (!layout_.menu.empty()) {
        menuBar_.Create(layout_.menu, application.CurrentLanguage());
        SetMenu(handle_, menuBar_.Handle());
    }
    const UINT dpi = windowDpi(handle_);
    dpiResources_ = CreateDpiResources(dpi);
    ApplyIcons();
    CreateControls(dpi);
    SizeToClient(dpi);
    FormCreate();
}

void Form::CenterOnScreen() {
    // An owned form opens on its owner's monitor, the main form on the
    // primary one: its first position is the system's default, anywhere.
    const HWND owner = GetWindow(handle_, GW_OWNER);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(owner ? MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST) : MonitorFromWindow(handle_, MONITOR_DEFAULTTOPRIMARY),
                    &monitor);
    RECT window{};
    GetWindowRect(handle_, &window);
    const RECT& area = monitor.rcWork;
    const int width = window.right - window.left, height = window.bottom - window.top;
    SetWindowPos(handle_, nullptr, area.left + (area.right - area.left - width) / 2,
                 area.top + (area.bottom - area.top - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Show() {
    for (Control* control : controls_) {
        if (control->Kind() == ControlKind::Memo) static_cast<Memo*>(control)->Flush();
    }
    if (!shownBefore_) {
        CenterOnScreen();
        shownBefore_ = true;
    }
    ShowWindow(handle_, IsIconic(handle_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(handle_);
}

void Form::Hide() { ShowWindow(handle_, SW_HIDE); }

void Form::Close() {
    if (modal_) {
        modalEnded_ = true;
    } else if (this == application.MainForm()) {
        DestroyWindow(handle_);
    } else {
        Hide();
    }
}

void Form::ShowModal() {
    // The form it was opened from is the one to come back to, whichever owns it.
    const HWND openedFrom = GetActiveWindow();
    ModalScope modal(handle_);
    modal_ = true;
    modalEnded_ = false;
    Show();
    const bool quitting = !application.ProcessMessagesUntil([this] { return modalEnded_; });
    modal_ = false;
    // The other forms take input again before this one hides, so that its
    // owner, and not another program, becomes the active window.
    modal.End();
    Hide();
    if (openedFrom && IsWindowVisible(openedFrom)) SetActiveWindow(openedFrom);
    if (quitting) PostQuitMessage(0);
}

void Form::RestoreFocus() {
    if (!savedFocus_ || !IsWindow(savedFocus_) || !IsWindowEnabled(savedFocus_)) {
        savedFocus_ = GetNextDlgTabItem(handle_, nullptr, FALSE);
    }
    if (savedFocus_) ::SetFocus(savedFocus_);
}

void Form::ApplyLanguage() {
    SetWindowTextW(handle_, localized(layout_.caption).c_str());
    for (const Placed& placed : placed_) {
        switch (placed.entry->kind) {
        case ControlKind::Edit:
        case ControlKind::Memo:
        case ControlKind::ListBox:
        case ControlKind::ComboBox:
            break;  // the user's texts, or the form's own
        case ControlKind::StatusBar:
            ShowPanelTexts(placed);
            break;
        default:
            if (placed.entry->text) SetWindowTextW(placed.control->Handle(), CaptionOf(*placed.entry).c_str());
        }
    }
    if (menuBar_.Handle()) {
        menuBar_.ApplyLanguage(application.CurrentLanguage());
        DrawMenuBar(handle_);
        SizeToClient(windowDpi(handle_));  // the bar may take another number of lines
    }
    LanguageChanged();
}

void Form::ClickRadio(RadioButton& radio) {
    if (radio.Checked()) return;
    radio.Check();
    if (const ClickHandler onClick = layoutOf(radio).onClick) onClick(*this, radio);
}

Control& Form::find(std::string_view name) const {
    for (Control* control : controls_) {
        if (control->Name() == name) return *control;
    }
    throw std::logic_error("La disposition de la fiche nomme un contrôle absent de la fiche");
}

const ControlLayout& Form::layoutOf(const Control& control) const {
    for (const Placed& placed : placed_) {
        if (placed.control == &control) return *placed.entry;
    }
    throw std::logic_error("Contrôle absent de la disposition de sa fiche");
}

bool Form::NoteSelection(const RadioButton& radio) {
    const std::string_view group = layoutOf(radio).parent;
    for (const RadioButton*& selected : groupSelections_) {
        if (layoutOf(*selected).parent != group) continue;
        if (selected == &radio) return false;
        selected = &radio;
        return true;
    }
    groupSelections_.push_back(&radio);
    return true;
}

Control* Form::controlAt(HWND window) const {
    for (Control* control : controls_) {
        if (control->Handle() == window) return control;
    }
    return nullptr;
}

LRESULT CALLBACK Form::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form) return DefWindowProcW(window, message, wParam, lParam);
    try {
        return form->HandleMessage(message, wParam, lParam);
    } catch (...) {
        application.HandleException();
        return 0;
    }
}

LRESULT Form::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return 0;
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        Control* control = controlAt(item.hwndItem);
        if (control && control->Kind() == ControlKind::Picture) {
            static_cast<Picture*>(control)->Paint(item);
            return TRUE;
        }
        if (control && control->Kind() == ControlKind::ComboBox) {
            static_cast<ComboBox*>(control)->Paint(item);
            return TRUE;
        }
        break;
    }
    case WM_ACTIVATE:
        // Like a dialog: the focused control is remembered while the form is
        // inactive or hidden, and gets the focus back.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && IsChild(handle_, focus)) savedFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            RestoreFocus();
        }
        return 0;
    case WM_SETFOCUS:
        RestoreFocus();
        return 0;
    case WM_DPICHANGED: {
        LayOut(LOWORD(wParam));
        const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(handle_, nullptr, suggested.left, suggested.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case DM_GETDEFID: {
        // The focused push button is the default one, so that Enter presses it.
        const HWND focus = GetFocus();
        const Control* control = controlAt(focus);
        if (control && control->Kind() == ControlKind::Button) return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        return 0;
    }
    case WM_CLOSE:
        Close();
        return 0;
    case WM_DESTROY:
        // The menu bar is the form's: the window must not destroy it too.
        if (menuBar_.Handle()) SetMenu(handle_, nullptr);
        if (this == application.MainForm()) PostQuitMessage(0);
        break;
    case WM_NCDESTROY: {
        const HWND window = std::exchange(handle_, nullptr);
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

void Form::OnCommand(WPARAM wParam, LPARAM lParam) {
    Control* control = controlAt(reinterpret_cast<HWND>(lParam));
    if (!control) {
        // A menu item's command, chosen or by its shortcut; Enter and Escape
        // arrive as IDOK and IDCANCEL, no item's, and are ignored.
        if (lParam != 0 || HIWORD(wParam) > 1) return;
        if (const MenuItemLayout* item = menuBar_.Choose(LOWORD(wParam)); item && item->onClick) item->onClick(*this, item->commandId);
        return;
    }
    const WORD code = HIWORD(wParam);
    ClickHandler handler = layoutOf(*control).onClick;
    switch (control->Kind()) {
    case ControlKind::RadioButton: {
        // Clicking the checked one changes nothing and fires nothing.
        auto& radio = static_cast<RadioButton&>(*control);
        if (code != BN_CLICKED || !radio.Checked() || !NoteSelection(radio)) return;
        radio.BecomeGroupSelection();
        break;
    }
    case ControlKind::Button:
        // The focused push button looks like the default one, as it is.
        if (code == BN_SETFOCUS || code == BN_KILLFOCUS) {
            SendMessageW(control->Handle(), BM_SETSTYLE, code == BN_SETFOCUS ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
            return;
        }
        if (code != BN_CLICKED) return;
        break;
    case ControlKind::CheckBox:
        if (code != BN_CLICKED) return;
        break;
    case ControlKind::Edit:
    case ControlKind::Memo:
        if (code != EN_CHANGE) return;
        handler = layoutOf(*control).onChange;
        break;
    case ControlKind::ListBox:
        if (code != LBN_SELCHANGE) return;
        handler = layoutOf(*control).onChange;
        break;
    case ControlKind::ComboBox:
        if (code != CBN_SELCHANGE) return;
        handler = layoutOf(*control).onChange;
        break;
    default:
        return;
    }
    if (handler) handler(*this, *control);
}

}  // namespace quillora::ui
