// The integer values of a task dialog's C / C++ code, computed as the
// compiler would before the program runs: numbers (decimal, 0x, octal, with
// their suffixes), the Windows headers' names (c_header_names.hpp), the
// text's own constants (#define, enum, const and constexpr variables), every
// operator of C with its precedence, casts, MAKEINTRESOURCE, sizeof of an
// array and of its element, and the number of elements of an array of the
// text however it is asked (ARRAYSIZE, _countof, any macro of the array,
// std::size, .size()). A conditional's value is its first branch's, and
// said. What only the run time knows (a variable, a function's result, a
// name neither the text nor the headers define) cannot be computed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/c_reading_context.hpp"
#include "reading/c_token_lists.hpp"

namespace quillora {

class CEvaluator {
public:
    explicit CEvaluator(CReadingContext& context);

    CReadingContext& context() const { return context_; }

    // The value of `range`, which is the value of `what` (a member, an
    // index) in refusals; refuses what cannot be computed.
    std::int64_t integer(const CTokenRange& range, std::string_view what);
    // The same; none when the value depends on what only the run time knows.
    std::optional<std::int64_t> tryInteger(const CTokenRange& range);

    // How many elements the array `definition` has; none for no array.
    std::optional<std::int64_t> arrayLength(const CDefinition& definition);

    // The definition that the name at `offset` stands for there.
    const CDefinition* definitionOf(std::string_view name, std::size_t offset) const {
        return context_.definitions.find(name, offset);
    }

    // Held while following a definition or a bracket: refuses past a depth
    // that only a text made to exhaust the reader reaches.
    class Depth {
    public:
        explicit Depth(CEvaluator& evaluator, std::size_t offset);
        ~Depth() { --evaluator_.depth_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        CEvaluator& evaluator_;
    };

    // What cannot be computed before run time: the token that makes it so.
    struct Unknowable {
        std::size_t offset;
        std::string token;  // as refusals quote it
        bool divisionByZero = false;
    };

    // Used by the parser of expressions.
    std::int64_t definitionValue(const CDefinition& definition, std::size_t offset);

private:
    struct Memo {
        enum class State { NotYet, Busy, Known, Unknowable } state = State::NotYet;
        std::int64_t value = 0;
        Unknowable why;
    };

    std::int64_t definitionValueOnce(const CDefinition& definition, std::size_t offset);

    CReadingContext& context_;
    std::vector<Memo> memos_;  // by definition
    std::size_t depth_ = 0;
};

}  // namespace quillora
