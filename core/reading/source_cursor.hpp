// A reading position in the text of a MessageBox call, under the rules of
// its language. What cannot be read is thrown as a ReadFailure: a reason, in
// the language the refusal is written in, and the offset where it stands,
// which the reader turns into the refusal shown to the user.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "language/texts.hpp"
#include "reading/source_lexis.hpp"

namespace quillora {

struct ReadFailure {
    std::string reason;                 // a sentence without its final period
    std::optional<std::size_t> offset;  // where in the text, if anywhere
};

// Lines and columns from 1; a column counts characters, a line break is CR
// LF, a lone CR or a lone LF.
struct TextPosition {
    std::size_t line;
    std::size_t column;

    bool operator==(const TextPosition&) const = default;
};

TextPosition positionIn(std::string_view text, std::size_t offset);

// The refusal shown to the user: the reason, then where it stands in `text`.
std::string refusalText(std::string_view text, const ReadFailure& failure, Language language);

class SourceCursor {
public:
    // `language` is the source's, Delphi or C; `refusalLanguage` the one
    // refusals are written in.
    SourceCursor(std::string_view text, SourceLanguage language, Language refusalLanguage, std::size_t offset = 0);

    SourceLanguage language() const { return language_; }
    Language refusalLanguage() const { return refusalLanguage_; }
    std::string_view text() const { return text_; }
    std::size_t offset() const { return offset_; }
    bool atEnd() const { return offset_ >= text_.size(); }
    // The byte `ahead` of the cursor, or '\0' past the end.
    char peek(std::size_t ahead = 0) const;
    void advance(std::size_t count = 1) { offset_ += count; }

    // Moves past white space and comments.
    void skipSpace();
    // After white space: takes `symbol` if the text goes on with it.
    bool take(std::string_view symbol);
    // After white space: takes the name `name` if it is the next token.
    bool takeName(std::string_view name);
    bool atName() const { return !atEnd() && isNameStart(text_[offset_]); }
    std::string_view readName();
    bool sameName(std::string_view a, std::string_view b) const { return quillora::sameName(a, b, language_); }

    // A digit, or Delphi's $ of a hexadecimal number.
    bool atNumber() const;
    // Delphi: decimal or $hexadecimal. C: decimal, 0x hexadecimal or 0
    // octal, with u and l suffixes. At most 32 bits.
    std::uint32_t readNumber();

    // Skips an argument of any form, brackets balanced, up to the , or ) after it.
    void skipArgument();

    // The next token as a refusal names it: « MB_FOO », or "la fin du texte".
    std::string nextTokenName() const;
    // A name as a refusal quotes it: cut when very long.
    static std::string shortened(std::string_view name);
    // A token in the quotes of the refusal's language: « , ».
    std::string quoted(std::string_view token) const;
    // A text of the table, in the refusal's language, maybe with its
    // placeholders filled.
    std::string_view phrase(TextId id) const { return textOf(id, refusalLanguage_); }
    std::string phrase(TextId id, std::initializer_list<std::string_view> arguments) const {
        return formatText(id, refusalLanguage_, arguments);
    }

    // Held while reading inside brackets: readers recurse into them, and a
    // text of brackets alone must not exhaust the stack.
    class Nesting {
    public:
        explicit Nesting(SourceCursor& cursor);
        ~Nesting() { --cursor_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        SourceCursor& cursor_;
    };

    // Refuses with the reason `id`, its placeholders filled by `arguments`,
    // at the cursor or at `offset`.
    [[noreturn]] void fail(TextId id, std::initializer_list<std::string_view> arguments = {}) const {
        failAt(offset_, id, arguments);
    }
    [[noreturn]] void failAt(std::size_t offset, TextId id,
                             std::initializer_list<std::string_view> arguments = {}) const;
    // "Quillora attendait <what> et a trouvé <the next token>", at the next token.
    [[noreturn]] void failExpecting(std::string_view what);

private:
    std::uint32_t readDigits(unsigned base, std::size_t numberStart);
    std::string nextTokenNameAt(std::size_t offset) const;

    std::string_view text_;
    SourceLanguage language_;
    Language refusalLanguage_;
    std::size_t offset_;
    std::size_t depth_ = 0;
};

}  // namespace quillora
