// The code window: shows the generated snippet, which the user may read,
// edit and copy from, and closes with "Fermer".
#pragma once

#include <windows.h>

#include <string>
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

    void Button1Click(ui::Control& sender);

    // Writes the lines of some code into the text area and their text onto
    // the clipboard, `owner` holding it meanwhile.
    void Publish(const std::vector<std::string>& lines, HWND owner);
};

extern Tapercu* apercu;

}  // namespace quillora
