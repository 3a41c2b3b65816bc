// Code as a user pastes it, one physical line at a time: the harnesses that
// paste task dialog code into their programs read it line by line, whether
// it comes from the core or from the clipboard.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillora::testing {

// The lines of `code`, which separates them with CR LF.
inline std::vector<std::string> physicalLines(std::string_view code) {
    std::vector<std::string> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = code.find("\r\n", start);
        lines.emplace_back(code.substr(start, end - start));
        if (end == std::string_view::npos) return lines;
        start = end + 2;
    }
}

}  // namespace quillora::testing
