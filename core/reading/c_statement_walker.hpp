// Walks C / C++ code as it runs when every condition holds: the first
// branch of each if (and of each #if, which the tokens already are), never
// an else; the first case of each switch, never the cases after it. Whether
// a statement stands in a conditional's first branch, and whether a branch
// left out (an else, a later case, an #elif, an #else) names what the reader
// watches, is what makes it say that it read conditional code.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "reading/c_reading_context.hpp"

namespace quillora {

class CStatementWalker {
public:
    // `watched`: the names whose mention in a branch left out is said.
    CStatementWalker(CReadingContext& context, const std::vector<std::string_view>& watched)
        : context_(context), watched_(watched.begin(), watched.end()) {}

    // Calls `visit(i)` on each code token from `from` to `to` that runs;
    // `visit` answers where to go on (after i), or none to stop there.
    // Returns where the walk stopped.
    template <typename Visit>
    std::size_t walk(std::size_t from, std::size_t to, Visit visit) {
        std::size_t i = from;
        while (i < to) {
            if (context_.codeIs(i, "else")) {
                i = afterElse(i);
                continue;
            }
            if (!laterCases_.empty() && i >= laterCases_.back().from) {
                i = afterLaterCases(i);
                continue;
            }
            if (context_.codeIs(i, "if")) enterIf(i);
            if (context_.codeIs(i, "switch")) enterSwitch(i);
            const std::optional<std::size_t> next = visit(i);
            if (!next) break;
            i = *next;
        }
        sayLeftOutText(from, std::min(i, to));
        return i;
    }

    // Whether code token `i` runs only if a condition holds.
    bool conditional(std::size_t i) const {
        return i < conditionalUntil_ || context_.tokens.code[i].inConditional;
    }

    // Where the statement that starts at `i` ends: after its ; or its block.
    std::size_t statementEnd(std::size_t i) const;

private:
    // The cases of a switch after its first: from the second's label to the
    // switch's closing brace.
    struct LaterCases {
        std::size_t from;
        std::size_t to;
    };

    std::size_t afterElse(std::size_t i);
    std::size_t afterLaterCases(std::size_t i);
    void enterIf(std::size_t i);
    void enterSwitch(std::size_t i);
    void sayIfNamed(std::size_t from, std::size_t to);
    void sayLeftOutText(std::size_t from, std::size_t to);
    bool watched(std::string_view name) const;

    CReadingContext& context_;
    std::unordered_set<std::string_view> watched_;
    std::size_t conditionalUntil_ = 0;
    std::vector<LaterCases> laterCases_;  // of the switches entered, the innermost last
};

}  // namespace quillora
