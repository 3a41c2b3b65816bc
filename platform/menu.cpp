#include "menu.hpp"

#include "error.hpp"
#include "text.hpp"

namespace quillora::ui {

namespace {

[[noreturn]] void refuseMenu() { throw PlatformError(TextId::CannotCreateMenu); }

void append(HMENU menu, UINT flags, UINT_PTR id, const std::wstring& caption) {
    if (!AppendMenuW(menu, flags, id, caption.empty() ? nullptr : caption.c_str())) refuseMenu();
}

// A caption with its shortcut on the right, as menus show them.
std::wstring captionIn(TextId text, char shortcut, Language language) {
    std::wstring caption = widen(textOf(text, language));
    if (shortcut) caption += std::wstring(L"\tCtrl+") + static_cast<wchar_t>(shortcut);
    return caption;
}

// A new popup menu appended to `parent`, which owns it from then on.
HMENU appendPopup(HMENU parent, const std::wstring& caption) {
    const HMENU popup = CreatePopupMenu();
    if (!popup) refuseMenu();
    if (!AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popup), caption.c_str())) {
        DestroyMenu(popup);
        refuseMenu();
    }
    return popup;
}

UINT itemCount(HMENU menu) { return static_cast<UINT>(GetMenuItemCount(menu)); }

}  // namespace

void MenuBar::Create(std::span<const MenuLayout> menus, Language language) {
    menu_.reset(CreateMenu());
    if (!menu_) refuseMenu();
    items_.clear();
    captions_.clear();
    for (const MenuLayout& layout : menus) {
        captions_.push_back({menu_.get(), itemCount(menu_.get()), layout.caption, 0});
        AppendItems(appendPopup(menu_.get(), captionIn(layout.caption, 0, language)), layout.items, language);
    }
    std::vector<ACCEL> shortcuts;
    for (const Item& item : items_) {
        if (item.layout->shortcut) {
            shortcuts.push_back({FVIRTKEY | FCONTROL, static_cast<WORD>(item.layout->shortcut), static_cast<WORD>(item.layout->commandId)});
        }
    }
    if (!shortcuts.empty()) {
        accelerators_.reset(CreateAcceleratorTableW(shortcuts.data(), static_cast<int>(shortcuts.size())));
        if (!accelerators_) refuseMenu();
    }
    for (const Item& item : items_) {
        if (item.layout->initiallyChecked) SetChecked(item.layout->commandId);
    }
}

void MenuBar::AppendItems(HMENU popup, std::span<const MenuItemLayout> items, Language language) {
    std::size_t groupStart = items_.size();  // the first item of the current run of radio items
    bool afterRadio = false;
    for (const MenuItemLayout& entry : items) {
        const UINT position = itemCount(popup);
        if (!entry.caption) {
            append(popup, MF_SEPARATOR, 0, {});
            afterRadio = false;
            continue;
        }
        captions_.push_back({popup, position, *entry.caption, entry.shortcut});
        if (!entry.submenu.empty()) {
            AppendItems(appendPopup(popup, captionIn(*entry.caption, 0, language)), entry.submenu, language);
            afterRadio = false;
            continue;
        }
        append(popup, MF_STRING, static_cast<UINT_PTR>(entry.commandId), captionIn(*entry.caption, entry.shortcut, language));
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

void MenuBar::ApplyLanguage(Language language) {
    for (const Caption& caption : captions_) {
        std::wstring text = captionIn(caption.text, caption.shortcut, language);
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STRING;
        item.dwTypeData = text.data();
        SetMenuItemInfoW(caption.menu, caption.position, TRUE, &item);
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
