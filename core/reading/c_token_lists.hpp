// Ranges of a C / C++ text's tokens as its brackets make them: where an
// expression ends, the elements of a braced list, a range without the
// parentheses that hold it whole.
#pragma once

#include <cstddef>
#include <vector>

#include "reading/c_definitions.hpp"
#include "reading/c_tokens.hpp"

namespace quillora {

// The end of the expression that starts at `from`: the first , or ; outside
// brackets, or the bracket that closes one opened before `from`, or the end.
std::size_t expressionEnd(const CTokens& tokens, const std::vector<CToken>& list, std::size_t from, std::size_t end);

// Whether the range is a braced list, whole: { … }.
bool isBraced(const CTokens& tokens, const CTokenRange& range);

// The elements of the braced list at the start of `range`, {a, b, c},
// split at its top-level commas; a last comma closes no element.
std::vector<CTokenRange> bracedElements(const CTokens& tokens, const CTokenRange& range);

// The elements a variable's braced initializer lists: a std::array's
// {{ … }} is the list inside the list. None when it has no such initializer.
std::vector<CTokenRange> listedElements(const CTokens& tokens, const CDefinition& definition);

// The range without the brackets that hold it whole: ((x)) is x.
CTokenRange withoutParentheses(const CTokens& tokens, CTokenRange range);

}  // namespace quillora
