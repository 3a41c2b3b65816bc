// The system clipboard.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

namespace quillora::ui {

class Clipboard {
public:
    // Replaces the clipboard's content with `text` as Unicode text; the system
    // offers it as ANSI text too. Another program may hold the clipboard for a
    // moment, so opening is retried for about a quarter of a second before it
    // fails with PlatformError.
    static void setText(HWND owner, std::wstring_view text);
    // The clipboard's Unicode text (the system offers ANSI text as Unicode
    // too), up to its first null; nullopt when it holds none. Opening is
    // retried as for setText.
    static std::optional<std::wstring> text(HWND owner);
};

}  // namespace quillora::ui
