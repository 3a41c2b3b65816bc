// The values Pascal code gives TTaskDialog's members, read at the tokens'
// cursor up to the end of the statement: texts as string expressions, icons
// by name or number, sets of flags and of common buttons with + - * and
// ranges, the common button by name, booleans and modal results. `member`
// is the member as written, which a refusal names: what cannot be
// evaluated (a variable, a function, an unknown name) is refused with
// ReadingCannotEvaluate, but a text computed at run time is answered as
// such, to be left aside.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "literals/delphi_string_reader.hpp"
#include "reading/library_signs.hpp"
#include "reading/pascal_sets.hpp"
#include "reading/pascal_tokens.hpp"
#include "reading/taskdialog_pascal_names.hpp"

namespace quillora {

std::variant<std::string, ComputedText> readTextValue(PascalTokens& tokens);

// A place in pascalIcons; none for a number the libraries do not name (an
// icon of the program's own).
std::optional<std::size_t> readIconValue(PascalTokens& tokens, std::string_view member, LibrarySigns& signs);

// `current` stands for the member itself in the expression (Flags + [tfX]).
PascalFlagSet readFlagsValue(PascalTokens& tokens, std::string_view member, PascalFlagSet current, LibrarySigns& signs);
CommonButtonSet readCommonButtonsValue(PascalTokens& tokens, std::string_view member, CommonButtonSet current);

CommonButton readCommonButtonValue(PascalTokens& tokens, std::string_view member);

// One flag or common button, as Include and Exclude take it: its bit.
std::size_t readFlagElement(PascalTokens& tokens, std::string_view member, LibrarySigns& signs);
std::size_t readCommonButtonElement(PascalTokens& tokens, std::string_view member);

// True or False; none for anything else, which is then passed over.
std::optional<bool> readBooleanValue(PascalTokens& tokens);

// A modal result as FindButton compares them: a number in decimal, or a
// name in lower case; empty for an expression, which is passed over.
std::string readModalResultValue(PascalTokens& tokens);

// Refuses what stands at the cursor unless the statement ends there.
void expectStatementEnd(PascalTokens& tokens, std::string_view member);
bool atStatementEnd(PascalTokens& tokens);

}  // namespace quillora
