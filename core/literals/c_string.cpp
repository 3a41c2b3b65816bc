#include "literals/c_string.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "encoding/byte_scan.hpp"
#include "encoding/line_breaks.hpp"
#include "encoding/utf8.hpp"

namespace quillora {

namespace {

constexpr std::size_t widestEscape = 10;  // \U0001F600
// What a literal costs beyond its text: L and its quotes, then CR LF before
// the next one; the indent's spaces are counted apart.
constexpr std::size_t literalOverhead = 5;

// The bytes a literal cannot hold as they are: controls, DEL, the quote, the
// backslash, every byte of a non-ASCII character, and the ? (plain unless it
// follows another).
constexpr std::array<bool, 256> specialBytes = [] {
    std::array<bool, 256> special{};
    for (std::size_t c = 0; c < special.size(); ++c) special[c] = c < 0x20 || c >= 0x7F;
    special['"'] = special['\\'] = special['?'] = true;
    return special;
}();

class Escape {
public:
    std::string_view text() const { return {chars_.data(), size_}; }

    static Escape of(std::string_view plain) {
        Escape escape;
        for (char c : plain) escape.add(c);
        return escape;
    }

    // A character that cannot stand as it is: octal below U+00A0, a
    // universal character name from there.
    static Escape of(char32_t c) {
        Escape escape;
        escape.add('\\');
        if (c < 0xA0) {
            escape.add(static_cast<char>('0' + (c >> 6)));
            escape.add(static_cast<char>('0' + ((c >> 3) & 7)));
            escape.add(static_cast<char>('0' + (c & 7)));
        } else if (c <= 0xFFFF) {
            escape.add('u');
            escape.addHex4(c);
        } else {
            escape.add('U');
            escape.addHex4(c >> 16);
            escape.addHex4(c & 0xFFFF);
        }
        return escape;
    }

private:
    void add(char c) { chars_[size_++] = c; }

    void addHex4(char32_t c) {
        constexpr std::string_view digits = "0123456789ABCDEF";
        add(digits[(c >> 12) & 0xF]);
        add(digits[(c >> 8) & 0xF]);
        add(digits[(c >> 4) & 0xF]);
        add(digits[c & 0xF]);
    }

    std::array<char, widestEscape> chars_{};
    std::size_t size_ = 0;
};

class WideLiteralWriter {
public:
    WideLiteralWriter(std::string& out, std::string_view text, std::size_t column)
        : out_(out), text_(text), column_(column), literalStart_(out.size()) {}

    std::size_t write() {
        out_ += "L\"";
        std::size_t pos = 0;
        while (pos < text_.size()) {
            const std::size_t budgetEnd = std::min(text_.size(), pos + (maxWideLiteralChars - used_));
            const std::size_t special = nextSpecial(pos, budgetEnd);
            writePlain(pos, special);
            pos = special;
            if (pos == text_.size()) break;
            if (pos == budgetEnd) {
                startLiteral();  // a run longer than a literal
                continue;
            }
            pos = writeSpecial(pos);
        }
        out_ += '"';
        return column_ + (out_.size() - literalStart_);
    }

private:
    // Writes the special byte at `pos` and what belongs to it; returns where
    // the text goes on.
    std::size_t writeSpecial(std::size_t pos) {
        const char c = text_[pos];
        if (isLineBreak(c)) {
            const bool crlf = c == '\r' && pos + 1 < text_.size() && text_[pos + 1] == '\n';
            writeEscape(Escape::of(crlf ? "\\r\\n" : c == '\r' ? "\\r" : "\\n"));
            pos += crlf ? 2 : 1;
            if (pos < text_.size()) startLiteral();
            return pos;
        }
        switch (c) {
            case '\t': writeEscape(Escape::of("\\t")); return pos + 1;
            case '"': writeEscape(Escape::of("\\\"")); return pos + 1;
            case '\\': writeEscape(Escape::of("\\\\")); return pos + 1;
            case '?':  // as it is, unless it follows another
                writeEscape(Escape::of(pos > 0 && text_[pos - 1] == '?' ? "\\?" : "?"));
                return pos + 1;
            default: break;
        }
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            writeEscape(Escape::of(char32_t{byte}));  // a control character or DEL
            return pos + 1;
        }
        const CodePoint character = decodeUtf8At(text_, pos);
        writeEscape(Escape::of(character.value));
        return pos + character.length;
    }

    void writePlain(std::size_t begin, std::size_t end) {
        out_.append(text_.data() + begin, end - begin);
        used_ += end - begin;
    }

    void writeEscape(const Escape& escape) {
        if (used_ + escape.text().size() > maxWideLiteralChars) startLiteral();
        out_ += escape.text();
        used_ += escape.text().size();
    }

    void startLiteral() {
        out_ += "\"\r\n";
        out_.append(column_, ' ');
        literalStart_ = out_.size();
        out_ += "L\"";
        used_ = 0;
    }

    // The first special byte in [pos, end), or `end`. Eight bytes are tested
    // at once, as in the Delphi writer: the control characters, the bytes
    // from 0x80 (bit 7 itself), and DEL, '"', '\\' and '?'.
    std::size_t nextSpecial(std::size_t pos, std::size_t end) const {
        return findSpecialByte(
            text_, pos, end,
            [](std::uint64_t bytes) {
                return controlBytes(bytes) | (bytes & highBits) | zeroBytes(bytes ^ (everyByte * 0x7F)) |
                       zeroBytes(bytes ^ (everyByte * '"')) | zeroBytes(bytes ^ (everyByte * '\\')) |
                       zeroBytes(bytes ^ (everyByte * '?'));
            },
            [](unsigned char c) { return specialBytes[c]; });
    }

    std::string& out_;
    std::string_view text_;
    std::size_t column_;        // where each literal starts on its line
    std::size_t literalStart_;  // where the current literal starts in out_
    std::size_t used_ = 0;      // characters between the current literal's quotes
};

}  // namespace

std::size_t writeWideStringLiterals(std::string& out, std::string_view text, std::size_t column) {
    return WideLiteralWriter(out, text, column).write();
}

std::size_t wideLiteralsSizeHint(std::string_view text, std::size_t column) {
    // Accented letters take three times their bytes, other characters less,
    // and each line break a new line; twice the text covers ordinary texts
    // without reading them twice.
    return 2 * text.size() + literalOverhead + column;
}

}  // namespace quillora
