#include "taskdialog/markup.hpp"

namespace quillora {

bool holdsLinkMarkup(std::string_view text) {
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        if (open + 2 >= text.size() || (text[open + 1] != 'a' && text[open + 1] != 'A')) continue;
        const char after = text[open + 2];
        if (after == ' ' || after == '\t' || after == '\r' || after == '\n' || after == '>') return true;
    }
    return false;
}

}  // namespace quillora
