#include "c_decoder.hpp"

#include <string>

#include "decode_cursor.hpp"

namespace quillora::testing {

namespace {

bool isOctal(char c) { return c >= '0' && c <= '7'; }

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Parser : DecodeCursor {
public:
    explicit Parser(std::string_view source) : DecodeCursor(source) {}

    DecodedWideCall call() {
        DecodedWideCall result;
        for (std::string_view token : {"MessageBoxW", "(", "hWnd", ","}) expect(token);
        result.message = literals(result.literals);
        expect(",");
        result.title = literals(result.literals);
        expect(",");
        result.style = number();
        expect(")");
        expect(";");
        end();
        return result;
    }

    DecodedWideLiterals literalsOnly() {
        DecodedWideLiterals result;
        result.text = literals(result.literals);
        end();
        return result;
    }

private:
    // One or more adjacent literals; they concatenate.
    std::u16string literals(std::vector<std::string_view>& pieces) {
        std::u16string text;
        skipSpace();
        if (peek() != 'L') fail("expected a wide string literal");
        while (skipSpace(), peek() == 'L') {
            ++p_;
            if (peek() != '"') fail("expected '\"' after L");
            const std::size_t start = ++p_;
            while (peek() != '"') character(text);
            pieces.push_back(s_.substr(start, p_ - start));
            ++p_;
        }
        return text;
    }

    void character(std::u16string& text) {
        if (p_ >= s_.size()) fail("unterminated literal");
        const auto c = static_cast<unsigned char>(s_[p_]);
        if (c < 0x20 || c > 0x7E) fail("a byte other than printable ASCII in a literal");
        if (c == '?' && s_.substr(p_, 2) == "??" && p_ + 2 < s_.size() &&
            std::string_view("=(/)'<!>-").find(s_[p_ + 2]) != std::string_view::npos) {
            fail("a trigraph");
        }
        ++p_;
        if (c != '\\') {
            text += static_cast<char16_t>(c);
            return;
        }
        escape(text);
    }

    void escape(std::u16string& text) {
        if (p_ >= s_.size()) fail("unterminated escape");
        const char c = s_[p_++];
        const std::string_view simple = "'\"?\\abfnrtv";
        const char16_t simpleValues[] = {u'\'', u'"', u'?', u'\\', 7, 8, 12, 10, 13, 9, 11};
        if (const std::size_t k = simple.find(c); k != std::string_view::npos) {
            text += simpleValues[k];
        } else if (isOctal(c)) {
            // Up to three octal digits, as many as follow.
            unsigned value = static_cast<unsigned>(c - '0');
            for (int more = 0; more < 2 && p_ < s_.size() && isOctal(s_[p_]); ++more) {
                value = value * 8 + static_cast<unsigned>(s_[p_++] - '0');
            }
            text += static_cast<char16_t>(value);
        } else if (c == 'x') {
            // Every hex digit that follows belongs to it.
            unsigned long value = 0;
            const std::size_t start = p_;
            while (p_ < s_.size() && hexValue(s_[p_]) >= 0) {
                value = value * 16 + static_cast<unsigned long>(hexValue(s_[p_++]));
                if (value > 0xFFFF) fail("a hexadecimal escape too large for wchar_t");
            }
            if (p_ == start) fail("\\x without digits");
            text += static_cast<char16_t>(value);
        } else if (c == 'u' || c == 'U') {
            universalCharacterName(text, c == 'u' ? 4 : 8);
        } else {
            fail(std::string("unknown escape \\") + c);
        }
    }

    // C11 6.4.3 and C++11 [lex.charset]: no surrogate, nothing above
    // U+10FFFF, nothing below U+00A0 but $, @ and `.
    void universalCharacterName(std::u16string& text, int digits) {
        std::uint32_t value = 0;
        for (int i = 0; i < digits; ++i) {
            const int digit = p_ < s_.size() ? hexValue(s_[p_]) : -1;
            if (digit < 0) fail("a universal character name without its digits");
            value = value * 16 + static_cast<std::uint32_t>(digit);
            ++p_;
        }
        if (value < 0xA0 && value != 0x24 && value != 0x40 && value != 0x60) fail("a universal character name below U+00A0");
        if ((value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) fail("a universal character name out of range");
        if (value < 0x10000) {
            text += static_cast<char16_t>(value);
        } else {
            text += static_cast<char16_t>(0xD800 + ((value - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((value - 0x10000) & 0x3FF));
        }
    }

    void end() {
        skipSpace();
        if (p_ != s_.size()) fail("text after the end");
    }
};

}  // namespace

DecodedWideCall decodeWideCall(std::string_view source) { return Parser(source).call(); }

DecodedWideLiterals decodeWideLiterals(std::string_view source) { return Parser(source).literalsOnly(); }

}  // namespace quillora::testing
