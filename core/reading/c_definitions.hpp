// What a C / C++ text defines that the values of a task dialog may name:
// variables and constants with their initializer (const int, const
// wchar_t*, arrays of buttons, lambdas), object-like and function-like
// macros, enumerators, and functions with their body. Found in one pass over
// the tokens, by their shapes, without knowing the types: a name after a
// type (or *, &, >) and before =, { or [ is a variable; before (…) { a
// function. Each is read only when a value needs it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reading/c_tokens.hpp"

namespace quillora {

enum class CDefinitionKind { Variable, Macro, FunctionMacro, Enumerator, Function };

struct CDefinition {
    std::string_view name;
    std::size_t offset = 0;  // of the name
    CDefinitionKind kind = CDefinitionKind::Variable;
    // A variable's initializer (after =, or its braces), a macro's body, an
    // enumerator's explicit value (maybe none), a function's body with its braces.
    CTokenRange value;
    CTokenRange type;  // a variable's: the tokens before its name
    bool isArray = false;
    CTokenRange arraySize;  // between its brackets; empty for []
    bool inConditional = false;
    // An enumerator without a value of its own is `step` more than the
    // enumerator `base` (an index into the definitions), or `step` - 1.
    std::optional<std::size_t> base;
    std::int64_t step = 0;
};

class CDefinitions {
public:
    explicit CDefinitions(const CTokens& tokens);

    // The definition of `name` the code at `offset` sees: the last one
    // before it, else the first one after it (a function or a constant
    // defined further on); none when the text does not define it.
    const CDefinition* find(std::string_view name, std::size_t offset) const;

    const CDefinition& operator[](std::size_t index) const { return definitions_[index]; }
    std::size_t indexOf(const CDefinition& definition) const {
        return static_cast<std::size_t>(&definition - definitions_.data());
    }
    std::size_t size() const { return definitions_.size(); }

private:
    void declarations(std::size_t i);
    void enumeration(std::size_t i);
    void macros();

    const CTokens& tokens_;
    std::vector<CDefinition> definitions_;
    std::unordered_map<std::string_view, std::vector<std::uint32_t>> byName_;  // in the order of the text
};

// Whether `name` is a keyword of C or C++ that a definition cannot take.
bool isCKeyword(std::string_view name);

}  // namespace quillora
