#include "literals/source_layout.hpp"

namespace quillora {

SourceLayout::SourceLayout(std::string& out, std::size_t column, std::size_t indent)
    : out_(out), column_(column), indent_(indent) {}

void SourceLayout::write(std::string_view token) {
    out_ += token;
    column_ += token.size();
}

void SourceLayout::write(char c) {
    out_ += c;
    ++column_;
}

void SourceLayout::writeToken(std::string_view token, std::size_t roomAfter) {
    if (room() < token.size() + roomAfter) breakLine();
    write(token);
}

void SourceLayout::breakLine() {
    out_ += "\r\n";
    out_.append(indent_, ' ');
    column_ = indent_;
}

void SourceLayout::breakLineWithPlus() {
    out_ += " +";
    breakLine();
}

}  // namespace quillora
