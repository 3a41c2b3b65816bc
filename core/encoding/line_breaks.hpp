// Line breaks as the user types them: CR LF, or a lone CR or LF.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillora {

inline bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// How many line breaks `text` holds, CR LF counting once.
inline std::size_t countLineBreaks(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t lf = text.find('\n'); lf != std::string_view::npos; lf = text.find('\n', lf + 1)) ++count;
    for (std::size_t cr = text.find('\r'); cr != std::string_view::npos; cr = text.find('\r', cr + 1)) {
        count += cr + 1 == text.size() || text[cr + 1] != '\n';
    }
    return count;
}

}  // namespace quillora
