#include "literals/c_string_reader.hpp"

#include <algorithm>
#include <cstdint>

#include "encoding/digits.hpp"
#include "encoding/utf16.hpp"
#include "encoding/windows1252.hpp"

namespace quillora {

namespace {

constexpr std::uint32_t largestNarrowUnit = 0xFF;
constexpr std::uint32_t largestWideUnit = 0xFFFF;
constexpr std::uint32_t largestCode = 0x10FFFF;

bool isOctalDigit(char c) { return c >= '0' && c <= '7'; }

// L"…", and u"…", UTF-16 as a Windows wchar_t is.
bool isWidePrefix(char c) { return c == 'L' || c == 'u'; }

struct SimpleEscape {
    char letter;
    char value;
};

constexpr SimpleEscape simpleEscapes[] = {{'n', '\n'},  {'r', '\r'}, {'t', '\t'}, {'a', '\a'},
                                          {'b', '\b'},  {'f', '\f'}, {'v', '\v'}, {'\\', '\\'},
                                          {'\'', '\''}, {'"', '"'},  {'?', '?'}};

class CTextReader {
public:
    CTextReader(SourceCursor& cursor, TextRole role, CharacterWidth inMacros)
        : cursor_(cursor), role_(role), inMacros_(inMacros), text_(cursor, role) {}

    std::string read() {
        text();
        return text_.finish();
    }

private:
    // text := "(" text ")" | literals
    void text() {
        if (cursor_.take("(")) {
            const SourceCursor::Nesting nesting(cursor_);
            text();
            if (!cursor_.take(")")) cursor_.failExpecting(cursor_.quoted(")"));
            return;
        }
        wide_ = isWideString(cursor_.offset());
        if (!literals()) refuse();
    }

    // Adjacent literals, some maybe in a macro; whether there was one.
    bool literals() {
        bool any = false;
        for (;; any = true) {
            cursor_.skipSpace();
            if (cursor_.peek() == '"' || (isWidePrefix(cursor_.peek()) && cursor_.peek(1) == '"')) {
                literal();
            } else if (const std::size_t inside = macroAt(cursor_.offset()); inside != notMacro) {
                cursor_.advance(inside - cursor_.offset());
                const SourceCursor::Nesting nesting(cursor_);
                if (!literals()) cursor_.failExpecting(cursor_.phrase(TextId::ReadingLiteralExpected));
                if (!cursor_.take(")")) cursor_.failExpecting(cursor_.quoted(")"));
            } else {
                return any;
            }
        }
    }

    // Whether the adjacent literals from `offset` make a wide string: their
    // concatenation takes the width of any wide one among them, and its
    // escapes are read at that width ("\x80" after L"" is U+0080).
    bool isWideString(std::size_t offset) const {
        const std::string_view text = cursor_.text();
        std::size_t openMacros = 0;
        for (;;) {
            offset = spaceEnd(text, offset, SourceLanguage::C);
            if (offset == text.size()) return false;
            if (isWidePrefix(text[offset]) && offset + 1 < text.size() && text[offset + 1] == '"') return true;
            if (text[offset] == '"') {
                if (openMacros > 0 && inMacros_ == CharacterWidth::Wide) return true;
                offset = literalEnd(text, offset, SourceLanguage::C);
                if (offset == notClosed) return false;
            } else if (const std::size_t inside = macroAt(offset); inside != notMacro) {
                offset = inside;
                ++openMacros;
            } else if (text[offset] == ')' && openMacros > 0) {
                ++offset;
                --openMacros;
            } else {
                return false;
            }
        }
    }

    static constexpr std::size_t notMacro = std::string_view::npos;

    // After the opening parenthesis of TEXT( or another macro of a text at
    // `offset`; notMacro when none is there.
    std::size_t macroAt(std::size_t offset) const {
        const std::string_view text = cursor_.text();
        if (offset == text.size() || !isNameStart(text[offset])) return notMacro;
        const std::size_t end = nameEnd(text, offset);
        const std::string_view name = text.substr(offset, end - offset);
        const std::size_t next = spaceEnd(text, end, SourceLanguage::C);
        const bool macro = std::find(cTextMacros.begin(), cTextMacros.end(), name) != cTextMacros.end() &&
                           next < text.size() && text[next] == '(';
        return macro ? next + 1 : notMacro;
    }

    [[noreturn]] void refuse() {
        if (!cursor_.atName()) refuseNoText(cursor_, role_);
        const std::size_t start = cursor_.offset();
        const std::string_view name = cursor_.readName();
        if (std::find(cNullNames.begin(), cNullNames.end(), name) != cNullNames.end()) {
            refuseNullText(cursor_, role_, start, name);
        }
        refuseComputedText(cursor_, role_, start, name);
    }

    void literal() {
        const std::size_t start = cursor_.offset();
        cursor_.advance(isWidePrefix(cursor_.peek()) ? 2 : 1);
        const std::string_view text = cursor_.text();
        for (;;) {
            const std::size_t from = cursor_.offset();
            std::size_t stop = text.find_first_of("\"\\\r\n", from);
            if (stop == std::string_view::npos) stop = text.size();
            text_.appendTyped(text.substr(from, stop - from), from);
            cursor_.advance(stop - from);
            if (cursor_.peek() == '"') {
                cursor_.advance();
                return;
            }
            if (cursor_.peek() != '\\') {
                cursor_.failAt(start, TextId::ReadingStringNotClosed);
            }
            escape();
        }
    }

    void escape() {
        const std::size_t start = cursor_.offset();
        cursor_.advance();  // the backslash
        const char c = cursor_.peek();
        if (c == '\r' || c == '\n') {
            // A backslash before a line break joins the lines.
            cursor_.advance(c == '\r' && cursor_.peek(1) == '\n' ? 2 : 1);
            return;
        }
        for (const SimpleEscape& simple : simpleEscapes) {
            if (c == simple.letter) {
                cursor_.advance();
                text_.appendCode(static_cast<unsigned char>(simple.value), start);
                return;
            }
        }
        if (isOctalDigit(c)) {
            std::uint32_t value = 0;
            for (int digits = 0; digits < 3 && isOctalDigit(cursor_.peek()); ++digits, cursor_.advance()) {
                value = value * 8 + static_cast<std::uint32_t>(cursor_.peek() - '0');
            }
            appendUnit(value, start);
        } else if (c == 'x') {
            cursor_.advance();
            if (digitValue(cursor_.peek()) < 0) refuseEscape(start, TextId::ReadingEscapeWithoutHexDigit);
            std::uint32_t value = 0;
            while (digitValue(cursor_.peek()) >= 0) {
                value = value * 16 + static_cast<std::uint32_t>(digitValue(cursor_.peek()));
                cursor_.advance();
                if (value > largestWideUnit) refuseEscape(start, TextId::ReadingEscapeTooLarge);
            }
            appendUnit(value, start);
        } else if (c == 'u' || c == 'U') {
            cursor_.advance();
            std::uint32_t value = 0;
            const int digits = c == 'u' ? 4 : 8;
            for (int read = 0; read < digits; ++read, cursor_.advance()) {
                if (digitValue(cursor_.peek()) < 0) {
                    refuseEscape(start, TextId::ReadingEscapeWithoutItsDigits, std::to_string(digits));
                }
                value = value * 16 + static_cast<std::uint32_t>(digitValue(cursor_.peek()));
            }
            if (value > largestCode || isSurrogate(value)) refuseEscape(start, TextId::ReadingEscapeOfNoCharacter);
            text_.appendCode(value, start);
        } else if (c >= ' ' && c <= '~') {
            cursor_.advance();
            refuseEscape(start, TextId::ReadingEscapeUnknown);
        } else {
            cursor_.failAt(start, TextId::ReadingBackslashOfNoEscape, {cursor_.nextTokenName()});
        }
    }

    void appendUnit(std::uint32_t value, std::size_t start) {
        if (value > (wide_ ? largestWideUnit : largestNarrowUnit)) {
            refuseEscape(start, TextId::ReadingEscapeTooLarge);
        }
        text_.appendCode(wide_ ? value : fromWindows1252(static_cast<unsigned char>(value)), start);
    }

    // "La séquence d'échappement « \x12345 » …", the sequence as far as read.
    [[noreturn]] void refuseEscape(std::size_t start, TextId id, std::string_view digits = {}) const {
        const std::string_view sequence = cursor_.text().substr(start, cursor_.offset() - start);
        cursor_.failAt(start, id, {SourceCursor::shortened(sequence), digits});
    }

    SourceCursor& cursor_;
    TextRole role_;
    CharacterWidth inMacros_;
    bool wide_ = false;  // the string being read
    TextBuilder text_;
};

}  // namespace

std::string readCText(SourceCursor& cursor, TextRole role, CharacterWidth inMacros) {
    return CTextReader(cursor, role, inMacros).read();
}

}  // namespace quillora
