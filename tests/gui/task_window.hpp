// The task dialog designer of a running program, driven as a person drives
// it: its controls found by their captions (a field by the label before it),
// its lists and drop-down lists read through memory lent to the program, and
// whole designs typed in.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "driver.hpp"
#include "language/texts.hpp"
#include "taskdialog/code_target.hpp"
#include "taskdialog/design.hpp"

namespace quillora::gui {

class TaskWindow {
public:
    // The program's task dialog window, once it is shown; it is not opened here.
    explicit TaskWindow(const Program& program);

    // Whether the window exists and shows; null when it never opened.
    static HWND find(const Program& program);

    HWND handle() const { return window_; }
    const Program& program() const { return program_; }

    // The n-th control of a class and caption, in creation order (the lists'
    // buttons have the same captions).
    HWND control(const wchar_t* windowClass, TextId caption, std::size_t nth = 0) const;
    HWND button(TextId caption, std::size_t nth = 0) const { return control(L"Button", caption, nth); }
    // The field the label of `name` stands before.
    HWND field(TextId name, std::size_t nth = 0) const;
    HWND closeButton() const { return button(TextId::TaskCloseButton); }
    HWND statusBar() const;
    std::wstring statusText(int panel) const;
    // The length of a panel's text, centring tab included: it needs no
    // memory lent to the program, which emulation hides.
    std::size_t statusTextLength(int panel) const;
    // The target whose radio button is checked; none when none is.
    std::optional<CodeTarget> checkedTarget() const;

    // Clicks and returns once the program handled it.
    void click(HWND control) const;
    void setChecked(TextId caption, bool checked) const;
    void setText(TextId field, const std::string& utf8, std::size_t nth = 0) const;
    // Selects an item of a list or a drop-down list as a click on it does.
    void select(HWND list, std::size_t index) const;

    std::vector<std::wstring> items(HWND list) const;
    std::optional<std::size_t> selected(HWND list) const;

    // Types `design` into the window, which must show the starting design.
    void enter(const TaskDialogDesign& design) const;

    // Brings the window back to the starting design as a person can: sets
    // the MessageBox designer to "Abandonner - Réessayer - Ignorer" with no
    // icon and no texts, takes it over, then removes its three buttons.
    void emptyDesign() const;
    void chooseTarget(CodeTarget target) const;
    // Presses "Copier le code" and waits until the clipboard changed and the
    // window answers again.
    bool copyCode() const;
    // Presses "Aperçu de la boite" and returns its dialog, a box of the
    // program that the window owns, once it answers; null if none came.
    HWND openPreview() const;

private:
    const Program& program_;
    HWND window_ = nullptr;
};

// Opens the window from the Fichier menu and waits until it shows.
TaskWindow openTaskWindow(const Program& program);

}  // namespace quillora::gui
