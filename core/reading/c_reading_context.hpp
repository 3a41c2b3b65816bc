// What the parts of the C / C++ task dialog reader share while they read
// one text: its tokens and definitions, what was left aside so far, and the
// refusals, in the language asked for, at an offset of the text.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "language/language.hpp"
#include "reading/c_definitions.hpp"
#include "reading/c_tokens.hpp"
#include "reading/source_cursor.hpp"
#include "reading/taskdialog_reading.hpp"

namespace quillora {

class CReadingContext {
public:
    CReadingContext(std::string_view text, Language language)
        : tokens(tokenizeC(text)), definitions(tokens), cursor_(text, SourceLanguage::C, language) {}

    const CTokens tokens;
    const CDefinitions definitions;

    std::string_view textOf(const CToken& token) const { return tokens.textOf(token); }
    bool is(const CToken& token, std::string_view spelling) const { return isToken(tokens, token, spelling); }
    // Whether the code's token `i` exists and is `spelling`.
    bool codeIs(std::size_t i, std::string_view spelling) const {
        return i < tokens.code.size() && is(tokens.code[i], spelling);
    }
    bool codeIsOneOf(std::size_t i, std::initializer_list<std::string_view> spellings) const {
        for (std::string_view spelling : spellings) {
            if (codeIs(i, spelling)) return true;
        }
        return false;
    }
    bool codeIsName(std::size_t i) const { return i < tokens.code.size() && tokens.code[i].kind == CTokenKind::Name; }

    void leave(LeftAside what) { leftAside_[static_cast<std::size_t>(what)] = true; }
    // What was left aside, each once, in the order of LeftAside.
    std::vector<LeftAside> leftAside() const;

    std::string_view phrase(TextId id) const { return cursor_.phrase(id); }
    std::string phrase(TextId id, std::initializer_list<std::string_view> arguments) const {
        return cursor_.phrase(id, arguments);
    }
    // A token as refusals name it: « MB_FOO », or the end of the text.
    std::string tokenName(const CTokenRange& range, std::size_t i) const;
    // Text of the source as refusals quote it: cut when long, U+FFFD for what is not UTF-8.
    std::string quoted(std::string_view text) const;

    [[noreturn]] void failAt(std::size_t offset, TextId id,
                             std::initializer_list<std::string_view> arguments = {}) const {
        cursor_.failAt(offset, id, arguments);
    }
    // Where the tokens run out inside a statement begun at `offset`: the
    // comment that never closes and hides the rest, or the text cut short.
    [[noreturn]] void failCutShort(std::size_t offset) const;
    // "Quillora attendait <what> et a trouvé <token i of range>".
    [[noreturn]] void failExpecting(const CTokenRange& range, std::size_t i, std::string_view what) const;

    // A cursor on the text at `offset`, for the readers of literals and numbers.
    SourceCursor cursorAt(std::size_t offset) const {
        return SourceCursor(tokens.text, SourceLanguage::C, cursor_.refusalLanguage(), offset);
    }

private:
    SourceCursor cursor_;
    std::array<bool, leftAsideWords.size()> leftAside_{};
};

}  // namespace quillora
