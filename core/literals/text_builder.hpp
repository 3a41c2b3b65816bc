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

#include "language/texts.hpp"

namespace quillora {

class SourceCursor;

// A title holds one line; a message and any text of a task dialog, as many
// as they like.
enum class TextRole { Message, Title, TaskDialogText };

// What both readers refuse where a text should be: "Quillora attendait le
// message, un texte écrit dans l'appel, et a trouvé …" at the cursor; a text
// that is `nullName` (nil, NULL), or computed from the name `name`, at `start`.
[[noreturn]] void refuseNoText(SourceCursor& cursor, TextRole role);
[[noreturn]] void refuseNullText(const SourceCursor& cursor, TextRole role, std::size_t start,
                                 std::string_view nullName);
[[noreturn]] void refuseComputedText(const SourceCursor& cursor, TextRole role, std::size_t start,
                                     std::string_view name);

class TextBuilder {
public:
    // Refuses through `cursor`, in its refusal language.
    TextBuilder(const SourceCursor& cursor, TextRole role) : cursor_(cursor), role_(role) {}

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

    const SourceCursor& cursor_;
    TextRole role_;
    std::string text_;
    std::optional<Surrogate> highSurrogate_;
};

}  // namespace quillora
