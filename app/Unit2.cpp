#include "Unit2.hpp"

#include "clipboard.hpp"
#include "code/lines.hpp"
#include "text.hpp"

namespace quillora {

Tapercu* apercu = nullptr;

namespace {

using ui::ControlKind;

constexpr ui::ControlLayout controls[] = {
    // name      kind                 parent  left, top, width, height  text      tab  options  handler
    {"Button1", ControlKind::Button, "", {504, 296, 75, 25}, TextId::CloseButton, 0, 0, ui::Form::Handler<&Tapercu::Button1Click>},
    {"Memo1", ControlKind::Memo, "", {4, 4, 581, 289}, TextId::CodeWindowInitialText, 1},
    {"Edit1", ControlKind::Edit, "", {4, 298, 494, 21}, std::nullopt, 2, ui::ReadOnly | ui::InitiallyHidden},
};

constexpr ui::FormLayout form{L"Tapercu", TextId::CodeWindowCaption, 588, 324, ui::BorderStyle::Dialog, nullptr, controls};

}  // namespace

Tapercu::Tapercu() : Form(form) {}

void Tapercu::Button1Click(ui::Control&) { Close(); }

void Tapercu::Publish(const std::vector<std::string>& lines, HWND owner, std::string_view remark) {
    Memo1.Clear();
    for (const std::string& line : lines) Memo1.AddLine(line);
    Edit1.SetText(remark);
    Edit1.SetVisible(!remark.empty());
    // The clipboard gets the code's own text, not the text area's.
    ui::Clipboard::setText(owner, ui::widen(joinLines(lines)));
}

}  // namespace quillora
