// A top-level window built from a layout table, as a form file describes a
// form: its controls, their positions at 96 DPI, captions, tab order and
// initial states are data. A form class declares one field per control and
// its event handlers; the layout binds them by name.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "controls.hpp"
#include "handles.hpp"
#include "language/texts.hpp"
#include "menu.hpp"

namespace quillora::ui {

class Form;
class Picture;

// A handler of a form's event: a plain function, so that the layout tables
// that name them are constants; Form::Handler makes one of a method.
using ClickHandler = void (*)(Form& form, Control& sender);

struct Bounds {
    int left, top, width, height;  // in the parent's client area, at 96 DPI
};

inline constexpr int noTabStop = -1;

enum ControlOption : unsigned {
    InitiallyChecked = 1,    // the selected radio button of its group
    InitiallyDisabled = 2,
    BoldFont = 4,            // the form's font in bold
    VerticalScrollBar = 8,   // for a memo
    TransparentCorner = 16,  // a picture whose bottom-left colour is transparent
    CenteredText = 32,       // for a label
    FieldLabel = 64,         // a label naming the field after it: "Texte :", "Text:"
    ReadOnly = 128,          // an edit whose text is read, selected and copied, not typed
    InitiallyHidden = 256,   // shown by the program when it has something to show
};

struct StatusPanel {
    int width;  // the last panel runs to the end of the bar whatever its width
    std::optional<TextId> text;  // none: the program writes it
};

struct ControlLayout {
    std::string_view name;
    ControlKind kind;
    std::string_view parent;  // empty: the form itself
    Bounds bounds;
    // A caption follows the interface's language; an edit's or a memo's text
    // is its first content, which the user's then replaces.
    std::optional<TextId> text;
    int tabOrder = noTabStop; // within the parent
    unsigned options = 0;
    ClickHandler onClick = nullptr;  // a radio button's fires only when it becomes checked
    const wchar_t* image = nullptr;  // a picture's RCDATA resource
    std::span<const StatusPanel> panels = {};
    // An edit's text changed (by the program too), or the user selected
    // another item of a list.
    ClickHandler onChange = nullptr;
};

enum class BorderStyle {
    Single,  // fixed size, system menu and minimize button
    Dialog,  // fixed dialog frame, no minimize or maximize button
};

struct FormLayout {
    const wchar_t* className;
    TextId caption;
    int clientWidth, clientHeight;  // at 96 DPI
    BorderStyle border;
    const wchar_t* icon;  // resource name, or null
    std::span<const ControlLayout> controls;
    std::span<const MenuLayout> menu = {};  // none when empty
};

// The font of every form: 8 points, which is 11 pixels high at 96 DPI.
inline constexpr const wchar_t* formFontName = L"MS Sans Serif";
inline constexpr int formFontPoints = 8;

namespace handlers {

template <typename Method>
struct MethodTraits;
template <typename DerivedForm, typename Argument>
struct MethodTraits<void (DerivedForm::*)(Argument)> {
    using Derived = DerivedForm;
    using Parameter = Argument;
};

// Calls `method` on the form, which is of the class that declares it.
template <auto method>
void invoke(Form& form, typename MethodTraits<decltype(method)>::Parameter argument) {
    (static_cast<typename MethodTraits<decltype(method)>::Derived&>(form).*method)(argument);
}

}  // namespace handlers

class Form {
public:
    explicit Form(const FormLayout& layout);
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    HWND Handle() const { return handle_; }
    // Destroys the window while the controls of the derived form still exist.
    void Destroy();
    void Show();
    void Hide();
    // The main form's closing ends the program; a modal form's ends its
    // ShowModal; any other form is hidden.
    void Close();
    // Shows the form over its owner, which takes no input until it closes.
    void ShowModal();

    // Shows every caption of the form, its menu and its status bar in the
    // application's language.
    void ApplyLanguage();

    // Selects a radio button as a click on it does: its click handler runs
    // only if it was not the selected one.
    void ClickRadio(RadioButton& radio);

    MenuBar& Menu() { return menuBar_; }
    const MenuBar& Menu() const { return menuBar_; }

    // The handler that calls `method` of a derived form, for the layout
    // tables: Form::Handler<&TPrincipal::BtcodeClick>.
    template <auto method>
    static constexpr auto Handler = &handlers::invoke<method>;

protected:
    // Called once the window, its controls and its menu exist, before it shows.
    virtual void FormCreate() {}
    // Called once the layout's captions are in another language, for the
    // texts the form writes itself.
    virtual void LanguageChanged() {}

    template <typename ControlType>
    ControlType& FindControl(std::string_view name) const {
        return static_cast<ControlType&>(find(name));
    }

private:
    friend class Application;
    friend class Control;
    friend class RadioButton;

    struct Placed {
        const ControlLayout* entry;
        Control* control;
        Bounds bounds;  // in the form's client area, at 96 DPI
    };

    void RegisterControl(Control& control) { controls_.push_back(&control); }
    // Records `radio` as its group's checked button; false if it already was.
    bool NoteSelection(const RadioButton& radio);
    void Create(HWND owner);
    // What a form draws with at one DPI.
    struct DpiResources {
        GdiObject<HFONT> font;
        GdiObject<HFONT> boldFont;
        GdiObject<HFONT> statusFont;
        OwnedIcon bigIcon;
        OwnedIcon smallIcon;
    };
    DpiResources CreateDpiResources(UINT dpi) const;
    void ApplyIcons() const;
    void CreateControls(UINT dpi);
    void CreateControl(const ControlLayout& entry, const Bounds& parentBounds, UINT dpi);
    // Fonts, status-bar panels and pictures of a control at a DPI.
    void FitToDpi(const Placed& placed, UINT dpi);
    void ShowPanelTexts(const Placed& statusBar) const;
    // A control's caption as it shows in the application's language.
    static std::wstring CaptionOf(const ControlLayout& entry);
    // Everything again at another DPI.
    void LayOut(UINT dpi);
    void SizeToClient(UINT dpi);
    static RECT scaledRect(const Bounds& bounds, UINT dpi);
    void CenterOnScreen();
    void RestoreFocus();
    Control& find(std::string_view name) const;
    const ControlLayout& layoutOf(const Control& control) const;
    Control* controlAt(HWND window) const;

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(WPARAM wParam, LPARAM lParam);

    const FormLayout& layout_;
    HWND handle_ = nullptr;
    std::vector<Control*> controls_;  // the fields, as they registered
    std::vector<Placed> placed_;      // in creation (tab) order
    std::vector<const RadioButton*> groupSelections_;  // the checked radio button of each group
    DpiResources dpiResources_;
    MenuBar menuBar_;
    HWND savedFocus_ = nullptr;
    bool shownBefore_ = false;
    bool modal_ = false;
    bool modalEnded_ = false;
};

}  // namespace quillora::ui
