// The link markup of a task dialog's texts, <a href="…">…</a>, which
// Windows shows as links when the hyperlink option is on.
#pragma once

#include <string_view>

namespace quillora {

// Whether the text opens a link: "<a" followed by a space, a tab, a line
// break or ">", in either case.
bool holdsLinkMarkup(std::string_view text);

}  // namespace quillora
