// Delphi's limit on character strings, checked in any Pascal source for the
// tests: Free Pascal has no such limit, so compiling a snippet cannot show it.
#pragma once

#include <cstddef>
#include <string_view>

namespace quillora::testing {

// Delphi before version 12 refuses more than 255 characters in one character
// string (E2056).
inline constexpr std::size_t delphiCharacterStringLimit = 255;

// The length of the longest character string of `source`: every quoted piece
// and #N code written together with no separator ('a'#13#10'b' is one),
// counted as each quoted piece's bytes between its quotes (a doubled
// apostrophe as two) plus one for each #N code. Comments ({ }, (* *), //) are
// skipped. Throws DecodeError on a quoted piece left open at the end of its
// line.
std::size_t longestCharacterString(std::string_view source);

}  // namespace quillora::testing
