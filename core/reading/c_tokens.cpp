#include "reading/c_tokens.hpp"

#include <algorithm>
#include <array>
#include <limits>

#include "encoding/utf8.hpp"
#include "reading/source_lexis.hpp"

namespace quillora {

namespace {

constexpr std::string_view longPunctuators[] = {
    "<<=", ">>=", "...", "->*", "->", "::", "++", "--", "<<", ">>", "<=", ">=", "==",
    "!=",  "&&",  "||",  "+=",  "-=", "*=", "/=", "%=", "&=", "|=", "^=", "##", ".*",
};

constexpr std::string_view stringPrefixes[] = {"L", "u", "U", "u8"};
constexpr std::string_view rawPrefixes[] = {"R", "LR", "uR", "UR", "u8R"};
// A raw string's delimiter is at most 16 characters long.
constexpr std::size_t longestRawDelimiter = 16;

bool isLineBreak(char c) { return c == '\r' || c == '\n'; }

// Pairs the brackets of `tokens` from `first` on: each closing one with the
// nearest opening one of its kind still open; a closing one of a kind none
// of which is open pairs with nothing, and opening ones that its pair leaves
// inside stay unpaired.
void pairBrackets(const CTokens& all, std::vector<CToken>& tokens, std::size_t first) {
    constexpr std::string_view opening = "([{";
    constexpr std::string_view closing = ")]}";
    std::vector<std::uint32_t> open;
    std::array<std::size_t, 3> openOfKind{};
    for (std::size_t i = first; i < tokens.size(); ++i) {
        if (tokens[i].kind != CTokenKind::Punctuator || tokens[i].length != 1) continue;
        const char c = all.text[tokens[i].offset];
        if (const std::size_t kind = opening.find(c); kind != std::string_view::npos) {
            open.push_back(static_cast<std::uint32_t>(i));
            ++openOfKind[kind];
            continue;
        }
        const std::size_t kind = closing.find(c);
        if (kind == std::string_view::npos || openOfKind[kind] == 0) continue;
        for (;;) {
            const std::uint32_t last = open.back();
            open.pop_back();
            const std::size_t lastKind = opening.find(all.text[tokens[last].offset]);
            --openOfKind[lastKind];
            if (lastKind == kind) {
                tokens[last].match = static_cast<std::uint32_t>(i);
                tokens[i].match = last;
                break;
            }
        }
    }
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) {
        constexpr std::size_t longest = std::numeric_limits<std::uint32_t>::max() - 1;
        tokens_.text = text.substr(0, std::min(text.size(), longest));
    }

    CTokens run() {
        const std::string_view text = tokens_.text;
        while (i_ < text.size()) {
            const char c = text[i_];
            if (isLineBreak(c)) {
                endDirective();
                atLineStart_ = true;
                ++i_;
            } else if (isSpace(c)) {
                ++i_;
            } else if (c == '\\' && i_ + 1 < text.size() && isLineBreak(text[i_ + 1])) {
                // A line splice: the line goes on.
                i_ += text.substr(i_ + 1, 2) == "\r\n" ? 3 : 2;
            } else if (const std::size_t end = commentEnd(text, i_, SourceLanguage::C); end != i_) {
                if (end == notClosed) {
                    tokens_.unclosedComment = i_;
                    break;
                }
                i_ = end;
            } else if (c == '#' && atLineStart_ && directive_ == Directive::None) {
                hash_ = i_++;
                directive_ = Directive::Name;
            } else {
                atLineStart_ = false;
                if (!token()) break;
            }
        }
        endDirective();
        if (skippingFrom_) tokens_.skipped.push_back({skippedBegin_, text.size()});
        pairBrackets(tokens_, tokens_.code, 0);
        findExpressionStops();
        return std::move(tokens_);
    }

private:
    enum class Directive { None, Name, DefineName, DefineBody, Ignored };

    // One token at i_; false when the text ends inside it.
    bool token() {
        const std::string_view text = tokens_.text;
        const char c = text[i_];
        if (isNameStart(c)) return name();
        if (isDigit(c) || (c == '.' && i_ + 1 < text.size() && isDigit(text[i_ + 1]))) {
            std::size_t end = i_ + 1;
            while (end < text.size()) {
                const char d = text[end];
                if ((d == '+' || d == '-') && std::string_view("eEpP").find(text[end - 1]) != std::string_view::npos) {
                    ++end;
                } else if (isNameCharacter(d) || d == '.') {
                    ++end;
                } else if (d == '\'' && end + 1 < text.size() && isNameCharacter(text[end + 1])) {
                    end += 2;  // a digit separator
                } else {
                    break;
                }
            }
            emit(CTokenKind::Number, i_, end);
            return true;
        }
        if (c == '"' || c == '\'') return literal(i_, i_, c == '"' ? CTokenKind::String : CTokenKind::Character);
        for (std::string_view punctuator : longPunctuators) {
            if (text.substr(i_).starts_with(punctuator)) {
                emit(CTokenKind::Punctuator, i_, i_ + punctuator.size());
                return true;
            }
        }
        // A character beyond ASCII stands whole as one token.
        emit(CTokenKind::Punctuator, i_, i_ + std::max<std::size_t>(1, decodeUtf8At(text, i_).length));
        return true;
    }

    bool name() {
        const std::string_view text = tokens_.text;
        const std::size_t end = nameEnd(text, i_);
        const std::string_view spelling = text.substr(i_, end - i_);
        const char next = end < text.size() ? text[end] : '\0';
        const auto among = [spelling](const auto& prefixes) {
            return std::find(std::begin(prefixes), std::end(prefixes), spelling) != std::end(prefixes);
        };
        if (next == '"' && among(rawPrefixes)) return rawString(end);
        if ((next == '"' || next == '\'') && among(stringPrefixes)) {
            return literal(i_, end, next == '"' ? CTokenKind::String : CTokenKind::Character);
        }
        emit(CTokenKind::Name, i_, end);
        return true;
    }

    bool literal(std::size_t start, std::size_t quote, CTokenKind kind) {
        const std::size_t end = literalEnd(tokens_.text, quote, SourceLanguage::C);
        if (end == notClosed) {
            emit(CTokenKind::UnclosedLiteral, start, lineEnd(tokens_.text, quote));
            return true;
        }
        emit(kind, start, end);
        return true;
    }

    // R"delimiter(…)delimiter", its quote at `quote`.
    bool rawString(std::size_t quote) {
        const std::string_view text = tokens_.text;
        const std::size_t open = text.find_first_of("( )\\\t\r\n\"", quote + 1);
        if (open == std::string_view::npos || text[open] != '(' || open - quote - 1 > longestRawDelimiter) {
            emit(CTokenKind::UnclosedLiteral, i_, lineEnd(text, quote));
            return true;
        }
        std::string closing(1, ')');
        closing.append(text.substr(quote + 1, open - quote - 1)).push_back('"');
        const std::size_t close = text.find(closing, open + 1);
        if (close == std::string_view::npos) {
            emit(CTokenKind::UnclosedLiteral, i_, text.size());
            return false;
        }
        emit(CTokenKind::RawString, i_, close + closing.size());
        return true;
    }

    void emit(CTokenKind kind, std::size_t start, std::size_t end) {
        const CToken token{static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(end - start), noMatch, kind,
                           openConditionals_ > 0};
        const std::string_view spelling = tokens_.text.substr(start, end - start);
        i_ = end;
        switch (directive_) {
            case Directive::None:
                if (!skippingFrom_) tokens_.code.push_back(token);
                return;
            case Directive::Name: return directiveName(kind == CTokenKind::Name ? spelling : std::string_view());
            case Directive::DefineName:
                if (kind != CTokenKind::Name) {
                    directive_ = Directive::Ignored;
                    return;
                }
                tokens_.macros.push_back({spelling, start, end < tokens_.text.size() && tokens_.text[end] == '(',
                                          tokens_.directives.size(), tokens_.directives.size(), openConditionals_ > 0});
                directive_ = Directive::DefineBody;
                return;
            case Directive::DefineBody: tokens_.directives.push_back(token); return;
            case Directive::Ignored: return;
        }
    }

    void directiveName(std::string_view name) {
        directive_ = Directive::Ignored;
        if (name == "define") {
            if (!skippingFrom_) directive_ = Directive::DefineName;
        } else if (name == "if" || name == "ifdef" || name == "ifndef") {
            ++openConditionals_;
        } else if ((name == "elif" || name == "else") && openConditionals_ > 0 && !skippingFrom_) {
            // The first branch ends: what follows, up to the #endif, is left out.
            skippingFrom_ = openConditionals_;
            skippedBegin_ = hash_;
        } else if (name == "endif" && openConditionals_ > 0) {
            if (skippingFrom_ == openConditionals_) {
                tokens_.skipped.push_back({skippedBegin_, hash_});
                skippingFrom_.reset();
            }
            --openConditionals_;
        }
    }

    // From the last token back, so that each is known in one step.
    void findExpressionStops() {
        const std::vector<CToken>& code = tokens_.code;
        std::vector<std::uint32_t>& stops = tokens_.expressionStops;
        stops.resize(code.size() + 1);
        stops[code.size()] = static_cast<std::uint32_t>(code.size());
        for (std::size_t i = code.size(); i-- > 0;) {
            const CToken& token = code[i];
            const bool single = token.kind == CTokenKind::Punctuator && token.length == 1;
            const char c = single ? tokens_.text[token.offset] : '\0';
            if (c == '(' || c == '[' || c == '{') {
                stops[i] = token.match == noMatch ? static_cast<std::uint32_t>(code.size()) : stops[token.match + 1];
            } else if (c == ')' || c == ']' || c == '}' || c == ',' || c == ';') {
                stops[i] = static_cast<std::uint32_t>(i);
            } else {
                stops[i] = stops[i + 1];
            }
        }
    }

    void endDirective() {
        if (directive_ == Directive::DefineBody) {
            CMacro& macro = tokens_.macros.back();
            macro.bodyEnd = tokens_.directives.size();
            pairBrackets(tokens_, tokens_.directives, macro.bodyBegin);
        }
        directive_ = Directive::None;
    }

    CTokens tokens_;
    std::size_t i_ = 0;
    bool atLineStart_ = true;
    Directive directive_ = Directive::None;
    std::size_t hash_ = 0;             // where the directive's # stands
    std::size_t openConditionals_ = 0;
    std::optional<std::size_t> skippingFrom_;  // how many were open when the skipped branch began
    std::size_t skippedBegin_ = 0;
};

}  // namespace

CTokens tokenizeC(std::string_view text) { return Tokenizer(text).run(); }

bool isToken(const CTokens& tokens, const CToken& token, std::string_view spelling) {
    return (token.kind == CTokenKind::Punctuator || token.kind == CTokenKind::Name) && tokens.textOf(token) == spelling;
}

}  // namespace quillora
