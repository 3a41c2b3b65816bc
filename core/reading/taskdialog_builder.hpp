// A TTaskDialog as Pascal code or a form component sets it up, from the
// class's defaults (OK and Cancel, the information icon, closing by Escape)
// to the design the window shows. Both Pascal readers feed it the values
// they read, in their order; it answers the design as the library would
// show the dialog, with what the design has no place for left aside.
//
// The default button is what the library asks Windows for: a button whose
// Default is set, else DefaultButton (tcbOk unless set) if the dialog shows
// it; when that is the button Windows takes anyway (the first custom
// button, else the first common one), none is chosen. The first radio
// button is selected unless another is the default or tfNoDefaultRadioButton
// is set. A Lazarus button's note follows \n in its caption.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reading/library_signs.hpp"
#include "reading/taskdialog_pascal_names.hpp"
#include "reading/taskdialog_reading.hpp"

namespace quillora {

// A button or radio button as the code or the component gives it.
struct DialogItem {
    std::string caption;
    std::string commandLinkHint;
    std::string modalResult;  // as written, for FindButton; empty if not given
};

class TaskDialogBuilder {
public:
    void setText(DialogText field, std::string text) { texts_[static_cast<std::size_t>(field)] = std::move(text); }
    // An icon by its place in pascalIcons, or one the design cannot hold.
    void setIcon(DialogIconSlot slot, std::optional<std::size_t> pascalIcon);

    PascalFlagSet flags() const { return flags_; }
    void setFlags(PascalFlagSet flags) { flags_ = flags; }
    CommonButtonSet commonButtons() const { return commonButtons_; }
    void setCommonButtons(CommonButtonSet buttons) { commonButtons_ = buttons; }
    void setDefaultButton(CommonButton button) { defaultCommon_ = button; }

    std::size_t addItem(ButtonCollection collection);
    std::size_t itemCount(ButtonCollection collection) const { return items(collection).size(); }
    DialogItem& item(ButtonCollection collection, std::size_t index) { return items(collection)[index]; }
    // Default := True on an item, or False (none when it was the default);
    // Buttons.DefaultButton := an item, or nil.
    void setDefaultItem(ButtonCollection collection, std::size_t index, bool isDefault);
    void setDefaultItem(ButtonCollection collection, std::optional<std::size_t> index);
    void setModalResult(ButtonCollection collection, std::size_t index, std::string modalResult);
    // The first item whose ModalResult is written as `modalResult`.
    std::optional<std::size_t> findItem(ButtonCollection collection, std::string_view modalResult) const;

    void leaveAside(LeftAside what) { leftAside_[static_cast<std::size_t>(what)] = true; }
    // A member the design has no place for, set: left aside, and the sign
    // of its library.
    void setAside(const DialogMemberInfo& member);
    // An event given a handler: left aside, but for the link handler, which
    // the hyperlink option stands for.
    void handle(std::string_view event);
    LibrarySigns& signs() { return signs_; }

    // The design as the library shows the dialog, the library from the
    // signs seen (those of the captions added), its code or its component
    // as `source` says, and what was left aside in the table's order.
    enum class Source { Code, Component };
    TaskDialogRead read(Source source) const;

private:
    std::vector<DialogItem>& items(ButtonCollection collection) {
        return collection == ButtonCollection::Buttons ? buttons_ : radioButtons_;
    }
    const std::vector<DialogItem>& items(ButtonCollection collection) const {
        return collection == ButtonCollection::Buttons ? buttons_ : radioButtons_;
    }
    std::optional<std::size_t>& defaultItem(ButtonCollection collection) {
        return collection == ButtonCollection::Buttons ? defaultButton_ : defaultRadioButton_;
    }

    std::array<std::string, dialogTextCount> texts_;
    std::size_t mainIcon_ = defaultMainIcon;
    std::size_t footerIcon_ = defaultFooterIcon;
    PascalFlagSet flags_ = defaultPascalFlags;
    CommonButtonSet commonButtons_ = defaultCommonButtons;
    CommonButton defaultCommon_ = defaultCommonButton;
    std::vector<DialogItem> buttons_;
    std::vector<DialogItem> radioButtons_;
    // Where the first item given each ModalResult stands, for FindButton.
    std::array<std::unordered_map<std::string, std::size_t>, 2> byModalResult_;
    std::optional<std::size_t> defaultButton_;
    std::optional<std::size_t> defaultRadioButton_;
    std::array<bool, leftAsideWords.size()> leftAside_{};
    LibrarySigns signs_;
};

}  // namespace quillora
