#include "reading/source_lexis.hpp"

namespace quillora {

namespace {

char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// After `closing`, searched from `from`; notClosed when the text ends first.
std::size_t after(std::string_view text, std::size_t from, std::string_view closing) {
    const std::size_t found = text.find(closing, from);
    return found == std::string_view::npos ? notClosed : found + closing.size();
}

// After a line break at `offset`, CR LF counting as one.
std::size_t afterLineBreak(std::string_view text, std::size_t offset) {
    return offset + (text[offset] == '\r' && offset + 1 < text.size() && text[offset + 1] == '\n' ? 2 : 1);
}

}  // namespace

std::size_t nameEnd(std::string_view text, std::size_t offset) {
    while (offset < text.size() && isNameCharacter(text[offset])) ++offset;
    return offset;
}

std::size_t lineEnd(std::string_view text, std::size_t offset) {
    const std::size_t found = text.find_first_of("\r\n", offset);
    return found == std::string_view::npos ? text.size() : found;
}

bool sameName(std::string_view a, std::string_view b, SourceLanguage language) {
    if (language == SourceLanguage::C || a.size() != b.size()) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    }
    return true;
}

std::size_t commentEnd(std::string_view text, std::size_t offset, SourceLanguage language) {
    const std::string_view rest = text.substr(offset);
    if (rest.starts_with("//")) return lineEnd(text, offset);
    if (language == SourceLanguage::Delphi) {
        if (rest.starts_with("{")) return after(text, offset + 1, "}");
        if (rest.starts_with("(*")) return after(text, offset + 2, "*)");
    } else if (rest.starts_with("/*")) {
        return after(text, offset + 2, "*/");
    }
    return offset;
}

std::size_t spaceEnd(std::string_view text, std::size_t offset, SourceLanguage language) {
    while (offset < text.size()) {
        if (isSpace(text[offset])) {
            ++offset;
            continue;
        }
        const std::size_t end = commentEnd(text, offset, language);
        if (end == offset || end == notClosed) return offset;
        offset = end;
    }
    return offset;
}

std::size_t literalEnd(std::string_view text, std::size_t offset, SourceLanguage language) {
    if (offset >= text.size()) return offset;
    const char quote = text[offset];
    if (language == SourceLanguage::Delphi) {
        if (quote != '\'') return offset;
        for (std::size_t i = offset + 1;;) {
            i = text.find_first_of("'\r\n", i);
            if (i == std::string_view::npos || text[i] != '\'') return notClosed;
            if (i + 1 < text.size() && text[i + 1] == '\'') {
                i += 2;  // a doubled quote stands for one
                continue;
            }
            return i + 1;
        }
    }
    if (quote != '"' && quote != '\'') return offset;
    const char stops[] = {quote, '\\', '\r', '\n'};
    for (std::size_t i = offset + 1;;) {
        i = text.find_first_of(std::string_view(stops, sizeof stops), i);
        if (i == std::string_view::npos || text[i] == '\r' || text[i] == '\n') return notClosed;
        if (text[i] == quote) return i + 1;
        // A backslash escapes what follows, a line break included.
        if (i + 1 == text.size()) return notClosed;
        i = text[i + 1] == '\r' || text[i + 1] == '\n' ? afterLineBreak(text, i + 1) : i + 2;
    }
}

}  // namespace quillora
