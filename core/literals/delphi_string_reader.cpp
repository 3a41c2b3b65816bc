#include "literals/delphi_string_reader.hpp"

#include <algorithm>
#include <cstdint>

#include "encoding/windows1252.hpp"

namespace quillora {

namespace {

constexpr std::uint32_t largestCharacter = 0xFFFF;  // a Delphi Char is 16 bits

class DelphiTextReader {
public:
    DelphiTextReader(SourceCursor& cursor, TextRole role, bool answersComputed = false)
        : cursor_(cursor), role_(role), answersComputed_(answersComputed), text_(cursor, role) {}

    std::string read() {
        sum();
        return text_.finish();
    }

private:
    // sum := term { "+" term }
    void sum() {
        term();
        while (cursor_.take("+")) term();
    }

    // term := string constant | "(" sum ")" | cast "(" sum ")" | sLineBreak
    void term() {
        cursor_.skipSpace();
        const char c = cursor_.peek();
        if (c == '\'' || c == '#') {
            stringConstant();
        } else if (c == '(') {
            cursor_.advance();
            const SourceCursor::Nesting nesting(cursor_);
            sum();
            closeParenthesis();
        } else if (cursor_.atName()) {
            name();
        } else {
            refuseNoText(cursor_, role_);
        }
    }

    void name() {
        const std::size_t start = cursor_.offset();
        const std::string_view name = cursor_.readName();
        const auto isCast = [&](std::string_view cast) { return cursor_.sameName(name, cast); };
        if (std::any_of(delphiTextCasts.begin(), delphiTextCasts.end(), isCast) && cursor_.take("(")) {
            const SourceCursor::Nesting nesting(cursor_);
            sum();
            closeParenthesis();
        } else if (cursor_.sameName(name, delphiLineBreak)) {
            text_.appendCode('\r', start);
            text_.appendCode('\n', start);
        } else if (cursor_.sameName(name, delphiNil)) {
            refuseNullText(cursor_, role_, start, delphiNil);
        } else if (answersComputed_) {
            throw ComputedText{start, std::string(name)};
        } else {
            refuseComputedText(cursor_, role_, start, name);
        }
    }

    void closeParenthesis() {
        if (!cursor_.take(")")) cursor_.failExpecting(cursor_.quoted(")"));
    }

    // Quoted pieces and #codes with nothing between them.
    void stringConstant() {
        for (;;) {
            if (cursor_.peek() == '\'') {
                quoted();
            } else if (cursor_.peek() == '#') {
                code();
            } else {
                return;
            }
        }
    }

    void quoted() { readQuotedPiece(cursor_, text_); }

    // #N or #$N as Delphi reads them by default, {$HIGHCHARUNICODE OFF}: a
    // decimal code and a hexadecimal one of two digits from 128 to 255 stand
    // for a byte of the ANSI code page; every other code is a UTF-16 unit.
    void code() {
        const std::size_t start = cursor_.offset();
        cursor_.advance();
        if (!cursor_.atNumber()) cursor_.failAt(start, TextId::ReadingCodeMissing);
        const bool hexadecimal = cursor_.peek() == '$';
        const std::uint32_t code = cursor_.readNumber();
        const std::size_t digits = cursor_.offset() - start - (hexadecimal ? 2 : 1);
        if (code > largestCharacter) {
            const std::string_view written = cursor_.text().substr(start, cursor_.offset() - start);
            cursor_.failAt(start, TextId::ReadingDelphiCodeOver16Bits, {SourceCursor::shortened(written)});
        }
        const bool ansi = code >= 0x80 && code <= 0xFF && (!hexadecimal || digits <= 2);
        text_.appendCode(ansi ? fromWindows1252(static_cast<unsigned char>(code)) : code, start);
    }

    SourceCursor& cursor_;
    TextRole role_;
    bool answersComputed_;
    TextBuilder text_;
};

}  // namespace

std::string readDelphiText(SourceCursor& cursor, TextRole role) { return DelphiTextReader(cursor, role).read(); }

std::variant<std::string, ComputedText> readDelphiTextOrComputed(SourceCursor& cursor, TextRole role) {
    try {
        return DelphiTextReader(cursor, role, true).read();
    } catch (ComputedText& computed) {
        return std::move(computed);
    }
}

void readQuotedPiece(SourceCursor& cursor, TextBuilder& text) {
    const std::size_t start = cursor.offset();
    const std::size_t end = literalEnd(cursor.text(), start, SourceLanguage::Delphi);
    if (end == notClosed) cursor.failAt(start, TextId::ReadingStringNotClosed);
    // Between the quotes, each '' stands for one.
    const std::size_t inside = start + 1;
    const std::string_view typed = cursor.text().substr(inside, end - 1 - inside);
    for (std::size_t from = 0;;) {
        const std::size_t quote = typed.find('\'', from);
        if (quote == std::string_view::npos) {
            text.appendTyped(typed.substr(from), inside + from);
            break;
        }
        text.appendTyped(typed.substr(from, quote + 1 - from), inside + from);
        from = quote + 2;
    }
    cursor.advance(end - start);
}

}  // namespace quillora
