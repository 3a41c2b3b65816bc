#include "menu.hpp"

#include "error.hpp"
#include "text.hpp"

namespace quillora::ui {

namespace {

[[noreturn]] void refuseMenu() { throw PlatformError("Impossible de créer le menu"); }

void append(HMENU menu, UINT flags, UINT_PTR id, const std::wstring& caption) {
    if (!AppendMenuW(menu, flags, id, caption.empty() ? nullptr : caption.c_str())) refuseMenu();
}

}  // namespace

void MenuBar::Create(std::span<const MenuLayout> menus) {
    menu_.reset(CreateMenu());
    if (!menu_) refuseMenu();
    items_.clear();
    for (const MenuLayout& layout : menus) {
        // Owned by the bar once appended to it, so that it goes with the bar.
        const HMENU popup = CreatePopupMenu();
        if (!popup) refuseMenu();
        if (!AppendMenuW(menu_.get(), MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), widen(layout.caption).c_str())) {
            DestroyMenu(popup);
            refuseMenu();
        }
        std::size_t groupStart = items_.size();  // the first item of the current run of radio items
        bool afterRadio = false;
        for (const MenuItemLayout& entry : layout.items) {
            const UINT position = static_cast<UINT>(GetMenuItemCount(popup));
            if (entry.caption.empty()) {
                append(popup, MF_SEPARATOR, 0, {});
                afterRadio = false;
                continue;
            }
            append(popup, MF_STRING, static_cast<UINT_PTR>(entry.commandId), widen(entry.caption));
            const bool radio = entry.check == MenuCheck::Radio;
            items_.push_back({&entry, popup, position, position, position});
            if (radio) {
                if (!afterRadio) groupStart = items_.size() - 1;
                for (std::size_t i = groupStart; i < items_.size(); ++i) {
                    items_[i].groupFirst = items_[groupStart].position;
                    items_[i].groupLast = position;
                }
            }
            afterRadio = radio;
        }
    }
    for (const Item& item : items_) {
        if (item.layout->initiallyChecked) SetChecked(item.layout->commandId);
    }
}

const MenuBar::Item* MenuBar::find(int commandId) const {
    for (const Item& item : items_) {
        if (item.layout->commandId == commandId) return &item;
    }
    return nullptr;
}

bool MenuBar::Checked(int commandId) const {
    const Item* item = find(commandId);
    return item && (GetMenuState(item->popup, item->position, MF_BYPOSITION) & MF_CHECKED) != 0;
}

void MenuBar::SetChecked(int commandId, bool checked) {
    const Item* item = find(commandId);
    if (!item) return;
    if (item->layout->check == MenuCheck::Radio) {
        CheckMenuRadioItem(item->popup, item->groupFirst, item->groupLast, item->position, MF_BYPOSITION);
    } else {
        CheckMenuItem(item->popup, item->position, MF_BYPOSITION | (checked ? MF_CHECKED : MF_UNCHECKED));
    }
}

const MenuItemLayout* MenuBar::Choose(int commandId) {
    const Item* item = find(commandId);
    if (!item) return nullptr;
    switch (item->layout->check) {
    case MenuCheck::Toggle: SetChecked(commandId, !Checked(commandId)); break;
    case MenuCheck::Radio: SetChecked(commandId); break;
    case MenuCheck::None: break;
    }
    return item->layout;
}

}  // namespace quillora::ui
