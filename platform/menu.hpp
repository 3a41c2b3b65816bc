// A form's menu bar, built from a table as a form file describes it: each
// menu's items with their captions and mnemonics, command ids, submenus, and
// how they check: not at all, on and off (a check item), or one of a group
// (radio items; the radio items that follow each other in a menu form one
// group). Choosing an item checks it as it should, then calls its handler.
#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <vector>

#include "handles.hpp"
#include "language/texts.hpp"

namespace quillora::ui {

class Form;

using MenuHandler = void (*)(Form& form, int commandId);

enum class MenuCheck { None, Toggle, Radio };

struct MenuItemLayout {
    std::optional<TextId> caption;  // "&" before the mnemonic; none: a separator
    int commandId = 0;              // from firstMenuCommandId on; none for a submenu
    MenuCheck check = MenuCheck::None;
    bool initiallyChecked = false;
    MenuHandler onClick = nullptr;
    std::span<const MenuItemLayout> submenu = {};  // its items, if it opens one
    char shortcut = 0;  // a capital letter: Ctrl and it choose the item too
};

struct MenuLayout {
    TextId caption;
    std::span<const MenuItemLayout> items;
};

// Clear of the dialog keys' IDOK and IDCANCEL and of the controls' ids.
inline constexpr int firstMenuCommandId = 1000;

class MenuBar {
public:
    MenuBar() = default;
    MenuBar(const MenuBar&) = delete;
    MenuBar& operator=(const MenuBar&) = delete;

    void Create(std::span<const MenuLayout> menus, Language language);
    HMENU Handle() const { return menu_.get(); }

    // Every caption again, in `language`; checks stay as they are.
    void ApplyLanguage(Language language);

    // The items' shortcuts, for the event loop to turn into their commands;
    // null when none has one.
    HACCEL Accelerators() const { return accelerators_.get(); }

    bool Checked(int commandId) const;
    // A check item on or off; a radio item checked, the rest of its group not.
    void SetChecked(int commandId, bool checked = true);

    // The item of a command, checked as choosing it checks it; null if the
    // command is no item of this bar.
    const MenuItemLayout* Choose(int commandId);

private:
    struct Item {
        const MenuItemLayout* layout;
        HMENU popup;
        UINT position;
        UINT groupFirst, groupLast;  // positions of its radio group
    };
    // Where each caption stands, for another language.
    struct Caption {
        HMENU menu;
        UINT position;
        TextId text;
        char shortcut;
    };

    void AppendItems(HMENU popup, std::span<const MenuItemLayout> items, Language language);
    const Item* find(int commandId) const;

    OwnedMenu menu_;
    OwnedAccelerators accelerators_;
    std::vector<Item> items_;
    std::vector<Caption> captions_;
};

}  // namespace quillora::ui
