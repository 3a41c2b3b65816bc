#include "delphi_decoder.hpp"

#include "decode_cursor.hpp"

namespace quillora::testing {

namespace {

class Parser : DecodeCursor {
public:
    explicit Parser(std::string_view source) : DecodeCursor(source) {}

    DecodedCall call() {
        DecodedCall result;
        skipSpace();
        const bool application = s_.substr(p_).starts_with("Application");
        if (application) {
            for (std::string_view token : {"Application", ".", "MessageBox", "(", "pchar", "("}) expect(token);
        } else {
            for (std::string_view token : {"MessageBox", "(", "Handle", ",", "pchar", "("}) expect(token);
        }
        result.message = expression(result.literals);
        for (std::string_view token : {")", ",", "pchar", "("}) expect(token);
        result.title = expression(result.literals);
        expect(")");
        expect(",");
        result.style = number();
        expect(")");
        expect(";");
        skipSpace();
        if (p_ != s_.size()) fail("text after the call");
        return result;
    }

    DecodedExpression expressionOnly() {
        DecodedExpression result;
        result.text = expression(result.literals);
        skipSpace();
        if (p_ != s_.size()) fail("text after the expression");
        return result;
    }

private:
    // expression := term { "+" term }
    std::string expression(std::vector<std::string_view>& literals) {
        std::string value;
        term(value, literals);
        while (skipSpace(), peek() == '+') {
            ++p_;
            term(value, literals);
        }
        return value;
    }

    // term := one or more quoted strings and #N codes, with nothing between.
    void term(std::string& value, std::vector<std::string_view>& literals) {
        skipSpace();
        bool any = false;
        for (;; any = true) {
            if (peek() == '\'') {
                literals.push_back(quoted(value));
            } else if (peek() == '#') {
                ++p_;
                const std::uint32_t code = number();
                if (code > 255) fail("character code above 255");
                value += static_cast<char>(code);
            } else {
                break;
            }
        }
        if (!any) fail("expected a string");
    }

    std::string_view quoted(std::string& value) {
        const std::size_t start = ++p_;
        for (;;) {
            if (p_ >= s_.size()) fail("unterminated string");
            const char c = s_[p_];
            if (c == '\r' || c == '\n') fail("line break inside a quoted string");
            if (c == '\'') {
                if (p_ + 1 < s_.size() && s_[p_ + 1] == '\'') {
                    value += '\'';
                    p_ += 2;
                    continue;
                }
                return s_.substr(start, p_++ - start);
            }
            value += c;
            ++p_;
        }
    }
};

}  // namespace

DecodedCall decodeCall(std::string_view source) { return Parser(source).call(); }

DecodedExpression decodeExpression(std::string_view source) { return Parser(source).expressionOnly(); }

std::vector<std::size_t> physicalLineLengths(std::string_view text) {
    std::vector<std::size_t> lengths;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find("\r\n", start);
        lengths.push_back((end == std::string_view::npos ? text.size() : end) - start);
        if (end == std::string_view::npos) return lengths;
        start = end + 2;
    }
}

}  // namespace quillora::testing
