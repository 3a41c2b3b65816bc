// The code window: shows the generated snippet, which the user may read,
// edit and copy from, and closes with "Fermer". Under it, for a form's
// component, a read-only line says what the component cannot hold.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "application.hpp"
#include "controls.hpp"
#include "form.hpp"

namespace quillora {

class Tapercu : public ui::Form {
public:
    Tapercu();

    ui::Button Button1{*this, "Button1"};
    ui::Memo Memo1{*this, "Memo1"};
    ui::Edit Edit1{*this, "Edit1"};

    void Button1Click(ui::Control& sender);

    // Writes the lines of some code into the text area and their text onto
    // the clipboard, `owner` holding it meanwhile; `remark`, when there is
    // one, in the line under the text, which is hidden otherwise.
    void Publish(const std::vector<std::string>& lines, HWND owner, std::string_view remark = {});
};

extern Tapercu* apercu;

}  // namespace quillora
