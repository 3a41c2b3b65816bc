// Reads a string value of a form file (.dfm for Delphi, .lfm for Lazarus)
// back into its text: quoted pieces with '' inside, #N and #$N codes right
// beside them, pieces joined by + and cut over lines anywhere, even inside
// a word. Unlike in code, every code is a UTF-16 unit, as both IDEs write
// and read them (#233 is é, #128 is U+0080), two codes of a surrogate pair
// making one character; characters typed between the quotes stand for
// themselves (Lazarus writes raw UTF-8). Form files have no comments: only
// white space stands between the pieces.
//
// The string rules of each IDE's writer: Delphi writes an apostrophe and
// every character beyond ASCII as #N, Lazarus '' and raw UTF-8; what a
// string shows of them is a sign of its IDE.
#pragma once

#include <string>

#include "literals/text_builder.hpp"
#include "reading/source_cursor.hpp"

namespace quillora {

struct FormString {
    std::string text;
    bool doubledQuote = false;   // '' between quotes, as Lazarus writes an apostrophe
    bool typedNonAscii = false;  // a character beyond ASCII typed between quotes, as Lazarus writes it
    bool codedByDelphi = false;  // #39 or a code beyond ASCII, as Delphi writes them
};

// Reads the string at the cursor, which stops after it (and the white
// space after it); refuses what is not one, as the code's readers do.
FormString readFormString(SourceCursor& cursor, TextRole role);

// Moves past white space: a form file's only separator.
void skipFormSpace(SourceCursor& cursor);

}  // namespace quillora
