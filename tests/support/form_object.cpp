#include "form_object.hpp"

#include <cstdint>

#include "decode_cursor.hpp"
#include "utf16.hpp"

namespace quillora::testing {

namespace {

constexpr std::size_t delphiUnitsPerLine = 64;

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

void appendCharacter(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

class FormReader : DecodeCursor {
public:
    FormReader(std::string_view text, FormDialect dialect) : DecodeCursor(text), dialect_(dialect) {}

    FormObject read() {
        FormObject object;
        expectWord("object");
        object.name = name();
        expect(":");
        object.className = name();
        readProperties(object.properties, "");
        expectWord("end");
        skipSpace();
        if (p_ != s_.size()) fail("text after the object's end");
        return object;
    }

private:
    void readProperties(std::vector<std::string>& properties, const std::string& prefix) {
        for (;;) {
            skipSpace();
            const std::size_t start = p_;
            const std::string property = name();
            if (property == "end" || property == "object") {
                p_ = start;
                return;
            }
            expect("=");
            readValue(properties, prefix + property);
        }
    }

    void readValue(std::vector<std::string>& properties, const std::string& property) {
        const std::size_t lineStart = s_.rfind('\n', p_ == 0 ? 0 : p_ - 1);
        const std::size_t indent = s_.find_first_not_of(' ', lineStart == std::string_view::npos ? 0 : lineStart + 1) -
                                   (lineStart == std::string_view::npos ? 0 : lineStart + 1);
        skipInlineSpace();
        const bool onNextLine = peek() == '\r' || peek() == '\n';
        skipSpace();
        const char c = peek();
        if (c == '\'' || c == '#') {
            properties.push_back(property + " = " + formString(readString(indent, onNextLine)));
            return;
        }
        if (onNextLine) fail("a value other than a string on the line after its name");
        if (c == '[') {
            ++p_;
            std::string set;
            skipSpace();
            while (peek() != ']') {
                if (!set.empty()) {
                    expect(",");
                    set += ", ";
                }
                set += name();
                skipSpace();
            }
            ++p_;
            properties.push_back(property + " = [" + set + "]");
        } else if (c == '<') {
            ++p_;
            std::vector<std::string> items;
            std::size_t count = 0;
            for (skipSpace(); peek() != '>'; skipSpace(), ++count) {
                expectWord("item");
                readProperties(items, property + "[" + std::to_string(count) + "].");
                expectWord("end");
            }
            ++p_;
            properties.push_back(property + " = <" + std::to_string(count) + ">");
            properties.insert(properties.end(), items.begin(), items.end());
        } else if (c >= '0' && c <= '9') {
            properties.push_back(property + " = " + std::to_string(number()));
        } else {
            properties.push_back(property + " = " + name());
        }
    }

    // The string expression at the cursor, `indent` being its property's;
    // each IDE's rules are checked as it goes.
    std::string readString(std::size_t indent, bool onNextLine) {
        std::u16string units;  // Delphi's codes are units
        std::string bytes;     // Lazarus keeps quoted bytes as they are
        std::vector<std::size_t> lineUnits{0};
        for (;;) {
            if (peek() == '\'') {
                readQuoted(units, bytes, lineUnits.back());
            } else if (peek() == '#') {
                ++p_;
                const std::uint32_t code = number();
                readCode(code, units, bytes);
                ++lineUnits.back();
            } else {
                skipInlineSpace();
                if (peek() != '+') break;
                if (dialect_ == FormDialect::Lazarus) fail("a Lazarus string cut with +");
                ++p_;
                if (peek() != '\r' && peek() != '\n') fail("no line break after +");
                skipSpace();
                const std::size_t lineStart = s_.rfind('\n', p_ - 1) + 1;
                if (p_ - lineStart != indent + 2) fail("a continued string not indented two spaces more than its property");
                lineUnits.push_back(0);
            }
        }
        if (dialect_ == FormDialect::Delphi) checkDelphiLines(lineUnits, onNextLine);
        return dialect_ == FormDialect::Delphi ? utf8Of(units) : bytes;
    }

    void readQuoted(std::u16string& units, std::string& bytes, std::size_t& lineUnits) {
        const std::size_t start = ++p_;
        std::string quoted;
        for (;;) {
            if (p_ >= s_.size() || s_[p_] == '\r' || s_[p_] == '\n') fail("a string not closed on its line");
            if (s_[p_] == '\'') {
                if (p_ + 1 < s_.size() && s_[p_ + 1] == '\'') {
                    if (dialect_ == FormDialect::Delphi) fail("an apostrophe doubled where Delphi writes #39");
                    quoted += '\'';
                    p_ += 2;
                    continue;
                }
                ++p_;
                break;
            }
            const auto c = static_cast<unsigned char>(s_[p_]);
            if (c < 0x20) fail("a control character inside quotes");
            if (dialect_ == FormDialect::Delphi && c >= 0x7F) fail("a character past ASCII inside Delphi's quotes");
            quoted += s_[p_++];
        }
        if (p_ - start == 1 && !(bytes.empty() && units.empty() && peek() != '#' && peek() != '+')) {
            fail("an empty quoted piece inside a string");
        }
        const std::u16string quotedUnits = utf16Of(quoted);
        units += quotedUnits;
        bytes += quoted;
        lineUnits += quotedUnits.size();
    }

    void readCode(std::uint32_t code, std::u16string& units, std::string& bytes) {
        if (dialect_ == FormDialect::Lazarus) {
            if (code >= 0x20) fail("a Lazarus code for a character it writes as it is");
            appendCharacter(bytes, code);
            return;
        }
        if (code > 0xFFFF) fail("a Delphi code past a UTF-16 unit");
        if (code >= 0x20 && code < 0x7F && code != '\'') fail("a Delphi code for a character it writes as it is");
        units += static_cast<char16_t>(code);
    }

    void checkDelphiLines(const std::vector<std::size_t>& lineUnits, bool onNextLine) const {
        std::size_t total = 0;
        for (std::size_t units : lineUnits) total += units;
        if (onNextLine != (total > delphiUnitsPerLine)) fail("a Delphi string on the wrong line for its length");
        for (std::size_t i = 0; i + 1 < lineUnits.size(); ++i) {
            if (lineUnits[i] != delphiUnitsPerLine) fail("a Delphi string line of " + std::to_string(lineUnits[i]) + " units");
        }
        if ((lineUnits.size() > 1 && lineUnits.back() == 0) || lineUnits.back() > delphiUnitsPerLine) {
            fail("a Delphi string's last line of the wrong length");
        }
    }

    std::string name() {
        skipSpace();
        const std::size_t start = p_;
        while (p_ < s_.size() && (isNameCharacter(s_[p_]) || (p_ > start && s_[p_] == '.'))) ++p_;
        if (p_ == start) fail("expected a name");
        return std::string(s_.substr(start, p_ - start));
    }

    void expectWord(std::string_view word) {
        if (name() != word) fail("expected " + std::string(word));
    }

    void skipInlineSpace() {
        while (p_ < s_.size() && s_[p_] == ' ') ++p_;
    }

    FormDialect dialect_;
};

}  // namespace

std::string formString(std::string_view utf8) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "'";
    for (char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (byte < 0x20) {
            out += std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
        } else {
            out += c;
        }
    }
    return out + "'";
}

FormObject readFormObject(std::string_view text, FormDialect dialect) { return FormReader(text, dialect).read(); }

}  // namespace quillora::testing
