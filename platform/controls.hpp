// The controls a form is made of. Each is a non-owning view of a child window
// that its form creates from the form's layout table; a form declares one
// field per control, named as in its layout.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "language/parted_text.hpp"
#include "text.hpp"

namespace quillora::ui {

class Form;

enum class ControlKind { GroupBox, RadioButton, CheckBox, Edit, Memo, Button, Label, Picture, StatusBar, ListBox, ComboBox };

class Control {
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string_view Name() const { return name_; }
    ControlKind Kind() const { return kind_; }
    HWND Handle() const { return handle_; }

    std::string Text() const;  // UTF-8
    virtual std::wstring WideText() const;
    void SetText(std::string_view utf8) { SetWideText(widen(utf8)); }
    virtual void SetWideText(const std::wstring& text);

    void SetEnabled(bool enabled);
    void SetVisible(bool visible);
    // Gives it the keyboard focus, as Tab would.
    void Focus();

protected:
    Control(Form& owner, std::string_view name, ControlKind kind);
    ~Control() = default;
    Form& Owner() const { return owner_; }

private:
    friend class Form;
    Form& owner_;
    std::string_view name_;
    ControlKind kind_;
    HWND handle_ = nullptr;
};

class GroupBox : public Control {
public:
    GroupBox(Form& owner, std::string_view name) : Control(owner, name, ControlKind::GroupBox) {}
};

// Radio buttons with the same parent in the layout form one group, in which
// exactly one is checked. Only the checked one is a tab stop, so that Tab
// lands on it.
class RadioButton : public Control {
public:
    RadioButton(Form& owner, std::string_view name) : Control(owner, name, ControlKind::RadioButton) {}
    bool Checked() const;
    // Checks this button and unchecks the others of its group; no click event.
    void Check();

private:
    friend class Form;
    void BecomeGroupSelection();
};

class CheckBox : public Control {
public:
    CheckBox(Form& owner, std::string_view name) : Control(owner, name, ControlKind::CheckBox) {}
    bool Checked() const;
    // No click event.
    void SetChecked(bool checked);
};

class Edit : public Control {
public:
    Edit(Form& owner, std::string_view name) : Control(owner, name, ControlKind::Edit) {}
    // Selects the whole text, to be typed over.
    void SelectAll();
};

// A multi-line text area. Lines added while it is hidden are kept aside and
// reach the control when it is shown or asked anything: laying out a long
// text takes the system a while, and a text nobody sees need not wait for it.
// Its window is subclassed from its creation until whichever goes first, the
// window or this object.
class Memo : public Control {
public:
    Memo(Form& owner, std::string_view name) : Control(owner, name, ControlKind::Memo) {}
    Memo(const Memo&) = delete;
    Memo& operator=(const Memo&) = delete;
    ~Memo();

    void Clear();
    // The first line set into an empty memo, or a new last line.
    void AddLine(std::string_view utf8);
    std::wstring WideText() const override;
    void SetWideText(const std::wstring& text) override;
    // Puts the lines kept aside into the control.
    void Flush();

private:
    friend class Form;
    // Called by the form once the window exists.
    void Subclass();
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                         DWORD_PTR self);
    std::wstring& Pending();

    bool subclassed_ = false;
    bool hasPending_ = false;
    std::wstring pending_;
};

class Button : public Control {
public:
    Button(Form& owner, std::string_view name) : Control(owner, name, ControlKind::Button) {}
};

class Label : public Control {
public:
    Label(Form& owner, std::string_view name) : Control(owner, name, ControlKind::Label) {}
};

class StatusBar : public Control {
public:
    StatusBar(Form& owner, std::string_view name) : Control(owner, name, ControlKind::StatusBar) {}
    // A panel's text, centred, its typed parts shortened where it is too
    // wide for the panel in the bar's font (fitText); for the panels whose
    // text the program writes.
    void SetPanelText(int panel, PartedText text) { SetPanelForms(panel, {std::move(text)}); }
    void SetPanelText(int panel, std::string_view utf8) { SetPanelText(panel, PartedText{{std::string(utf8)}}); }
    // A text said in shorter and shorter forms: the first that fits (fitForms).
    void SetPanelForms(int panel, std::vector<PartedText> forms);

private:
    friend class Form;
    // Every panel's text fitted again at the form's new DPI, once the panels
    // and the font are set for it.
    void ScaleTo(UINT dpi);
    // How wide a text may be in a panel, in pixels: its part of the bar but
    // for the edges and margins the bar draws around the text.
    int PanelTextWidth(std::size_t panel) const;
    void Show(std::size_t panel) const;

    std::vector<std::vector<PartedText>> texts_;  // by panel, its forms
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
};

// Gives the program the system's visual-styles controls; the manifest linked
// into the executable asks for them.
class XPManifest {
public:
    XPManifest();
};

}  // namespace quillora::ui
