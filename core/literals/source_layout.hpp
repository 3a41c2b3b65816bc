// Writes Delphi source onto physical lines that Delphi accepts: it refuses a
// line of more than 1023 characters (F2069), so the writer tracks the current
// line's width and breaks before a token that would not fit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillora {

class SourceLayout {
public:
    // Widths are in UTF-8 bytes: never fewer than the characters Delphi counts.
    static constexpr std::size_t maxLineBytes = 1023;

    // Appends to `out`, whose current line already holds `column` bytes; every
    // continuation line starts with `indent` spaces.
    SourceLayout(std::string& out, std::size_t column, std::size_t indent);

    std::size_t room() const { return maxLineBytes - column_; }

    void write(std::string_view token);
    void write(char c);

    // Writes `token` on this line if it leaves `roomAfter` bytes free, and on a
    // new line otherwise.
    void writeToken(std::string_view token, std::size_t roomAfter);

    // Ends the current line: a plain break, or one inside a string expression
    // (" +" joins the pieces on either side).
    void breakLine();
    void breakLineWithPlus();

    static constexpr std::size_t plusWidth = 2;  // " +"

private:
    std::string& out_;
    std::size_t column_;
    std::size_t indent_;
};

}  // namespace quillora
