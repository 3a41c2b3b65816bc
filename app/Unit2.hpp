// The code window: shows the generated snippet, which the user may read,
// edit and copy from, and closes with "Fermer".
#pragma once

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
};

extern Tapercu* apercu;

}  // namespace quillora
