#include "literals/form_string_reader.hpp"

#include <algorithm>
#include <cstdint>

#include "literals/delphi_string_reader.hpp"

namespace quillora {

namespace {

constexpr std::uint32_t largestCode = 0xFFFF;  // a code is one UTF-16 unit
constexpr std::uint32_t apostrophe = '\'';

bool isNonAscii(char c) { return static_cast<unsigned char>(c) >= 0x80; }

class FormStringReader {
public:
    FormStringReader(SourceCursor& cursor, TextRole role) : cursor_(cursor), role_(role), text_(cursor, role) {}

    FormString read() {
        skipFormSpace(cursor_);
        if (!atPiece()) refuseNoText(cursor_, role_);
        for (;;) {
            while (atPiece()) cursor_.peek() == '\'' ? quoted() : code();
            skipFormSpace(cursor_);
            if (cursor_.peek() != '+') break;
            cursor_.advance();
            skipFormSpace(cursor_);
            if (!atPiece()) refuseNoText(cursor_, role_);
        }
        result_.text = text_.finish();
        return std::move(result_);
    }

private:
    bool atPiece() const { return cursor_.peek() == '\'' || cursor_.peek() == '#'; }

    void quoted() {
        const std::size_t start = cursor_.offset();
        readQuotedPiece(cursor_, text_);
        const std::string_view inside = cursor_.text().substr(start + 1, cursor_.offset() - start - 2);
        result_.doubledQuote = result_.doubledQuote || inside.find("''") != std::string_view::npos;
        result_.typedNonAscii = result_.typedNonAscii || std::any_of(inside.begin(), inside.end(), isNonAscii);
    }

    void code() {
        const std::size_t start = cursor_.offset();
        cursor_.advance();
        if (!cursor_.atNumber()) cursor_.failAt(start, TextId::ReadingCodeMissing);
        const std::uint32_t code = cursor_.readNumber();
        if (code > largestCode) {
            const std::string_view written = cursor_.text().substr(start, cursor_.offset() - start);
            cursor_.failAt(start, TextId::ReadingDelphiCodeOver16Bits, {SourceCursor::shortened(written)});
        }
        result_.codedByDelphi = result_.codedByDelphi || code == apostrophe || code >= 0x80;
        text_.appendCode(code, start);
    }

    SourceCursor& cursor_;
    TextRole role_;
    TextBuilder text_;
    FormString result_;
};

}  // namespace

FormString readFormString(SourceCursor& cursor, TextRole role) { return FormStringReader(cursor, role).read(); }

void skipFormSpace(SourceCursor& cursor) {
    while (isSpace(cursor.peek())) cursor.advance();
}

}  // namespace quillora
