#include "literals/form_string.hpp"

#include "encoding/utf8.hpp"

namespace quillora {

namespace {

// The pieces of one string, each a run of quoted characters and #N codes
// written together.
class PieceWriter {
public:
    explicit PieceWriter(std::size_t unitsPerLine) : unitsPerLine_(unitsPerLine) { pieces_.emplace_back(); }

    // Characters of `units` UTF-16 units, written inside quotes.
    void quoted(std::string_view bytes, std::size_t units) {
        makeRoom(units);
        if (!inQuotes_) pieces_.back() += '\'';
        inQuotes_ = true;
        pieces_.back() += bytes;
    }

    // One UTF-16 unit or character as its code.
    void code(char32_t value) {
        makeRoom(1);
        if (inQuotes_) pieces_.back() += '\'';
        inQuotes_ = false;
        pieces_.back() += '#' + std::to_string(static_cast<unsigned long>(value));
    }

    std::vector<std::string> finish() {
        if (inQuotes_) pieces_.back() += '\'';
        if (pieces_.back().empty()) pieces_.back() = "''";
        return std::move(pieces_);
    }

private:
    // A full piece is closed and the next one begun.
    void makeRoom(std::size_t units) {
        if (unitsPerLine_ != 0 && units_ + units > unitsPerLine_ && units_ != 0) {
            if (inQuotes_) pieces_.back() += '\'';
            inQuotes_ = false;
            pieces_.emplace_back();
            units_ = 0;
        }
        units_ += units;
    }

    std::size_t unitsPerLine_;
    std::size_t units_ = 0;
    bool inQuotes_ = false;
    std::vector<std::string> pieces_;
};

constexpr char32_t apostrophe = U'\'';
constexpr char32_t firstPrintable = 0x20;
constexpr char32_t firstBeyondAscii = 0x7F;  // DEL, a control character, is coded too
constexpr char32_t firstBeyondBmp = 0x10000;

void writeCodes(PieceWriter& pieces, char32_t character) {
    if (character < firstBeyondBmp) {
        pieces.code(character);
        return;
    }
    const char32_t offset = character - firstBeyondBmp;
    pieces.code(0xD800 + (offset >> 10));
    pieces.code(0xDC00 + (offset & 0x3FF));
}

std::vector<std::string> pieces(std::string_view text, const FormStringRules& rules) {
    PieceWriter pieces(rules.unitsPerLine);
    for (std::size_t pos = 0; pos < text.size();) {
        const CodePoint character = decodeUtf8At(text, pos);
        const std::string_view bytes = text.substr(pos, character.length);
        pos += character.length;
        if (character.value < firstPrintable) {
            pieces.code(character.value);
        } else if (character.value == apostrophe) {
            if (rules.apostropheAsCode)
                pieces.code(apostrophe);
            else
                pieces.quoted("''", 1);
        } else if (character.value >= firstBeyondAscii && rules.codesBeyondAscii) {
            writeCodes(pieces, character.value);
        } else {
            pieces.quoted(bytes, character.value >= firstBeyondBmp ? 2 : 1);
        }
    }
    return pieces.finish();
}

}  // namespace

std::vector<std::string> formStringProperty(std::string_view indent, std::string_view name, std::string_view text,
                                            const FormStringRules& rules) {
    std::vector<std::string> values = pieces(text, rules);
    const std::string property = std::string(indent) + std::string(name) + " = ";
    if (values.size() == 1) return {property + values.front()};
    std::vector<std::string> lines{property};
    for (std::size_t i = 0; i < values.size(); ++i) {
        lines.push_back(std::string(indent) + "  " + values[i] + (i + 1 < values.size() ? " +" : ""));
    }
    return lines;
}

}  // namespace quillora
