// The title or the message of a call, built in UTF-8 from the pieces of its
// string expression: characters typed in a literal, which stand for
// themselves, and characters given by their code. It refuses what the
// designer cannot hold: a null character, which would cut the text, a line
// break in the title, whose field holds one line, and half of a UTF-16
// surrogate pair, which no UTF-8 text can hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillora {

enum class TextRole { Message, Title };

// "le message" or "le titre", as a refusal names the text.
std::string_view textRoleName(TextRole role);
// The same at the start of a sentence.
std::string capitalizedTextRoleName(TextRole role);

class TextBuilder {
public:
    explicit TextBuilder(TextRole role) : role_(role) {}

    // Characters typed in a literal, which start at `offset` in the source;
    // never a line break, which ends a literal.
    void appendTyped(std::string_view bytes, std::size_t offset);
    // A character by its code, at most U+10FFFF, given at `offset`; a UTF-16
    // surrogate waits for the other half of its pair.
    void appendCode(std::uint32_t code, std::size_t offset);
    // The text, once no surrogate waits for its other half.
    std::string finish();

private:
    struct Surrogate {
        std::uint32_t code;
        std::size_t offset;
    };

    [[noreturn]] void refuseLoneSurrogate(std::uint32_t code, std::size_t offset) const;
    [[noreturn]] void refuseNull(std::size_t offset) const;
    [[noreturn]] void refuseLineBreak(std::size_t offset) const;

    TextRole role_;
    std::string text_;
    std::optional<Surrogate> highSurrogate_;
};

}  // namespace quillora
