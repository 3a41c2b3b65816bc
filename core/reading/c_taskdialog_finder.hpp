// Where the task dialogs of a C / C++ text stand. A dialog is one of:
//
// - a TASKDIALOGCONFIG the text fills: declared there (a variable, a
//   parameter, a member) and given members by its initializer or by
//   assignments, or, declared elsewhere, given members only TASKDIALOGCONFIG
//   has (pszMainInstruction, pButtons…); through a pointer or a reference to
//   it too (TASKDIALOGCONFIG* p = &config; auto& c = config;). It starts at
//   its declaration, or at the first statement that zeroes it or sets one of
//   its members;
// - a call of the short TaskDialog(…), outside Delphi (whose signs,
//   languageShownFrom's, it does not show).
//
// A text with neither, whose TaskDialogIndirect takes a structure it does
// not fill, holds a dialog that cannot be read. Found in one pass over the
// tokens; a name stands for the TASKDIALOGCONFIG declared under it last
// before it, else for the one of that name the text only fills.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reading/c_reading_context.hpp"

namespace quillora {

struct CConfig {
    std::string_view name;
    std::size_t startToken;                       // its declaration, or its first statement
    std::optional<std::size_t> declarationName;   // its name in its declaration
    bool filled = false;
};

struct CTaskDialogPlace {
    enum class Kind { Config, ShortCall, UnfilledConfig } kind;
    std::size_t token;   // the config's first token, TaskDialog, or TaskDialogIndirect
    std::size_t config;  // for a config, its index
};

class CConfigIndex {
public:
    explicit CConfigIndex(const CReadingContext& context);

    // The config the name at code token `i` stands for.
    std::optional<std::size_t> configAt(std::size_t i) const;
    // The config whose declaration names it at `i`.
    std::optional<std::size_t> declaredAt(std::size_t i) const;
    const CConfig& operator[](std::size_t config) const { return configs_[config]; }
    // Every name that stands for the config: its own and its aliases'.
    std::vector<std::string_view> namesOf(std::size_t config) const;

    // The dialog that starts first.
    std::optional<CTaskDialogPlace> firstDialog() const;

private:
    struct Declared {
        std::size_t token;   // of the name
        std::size_t config;
    };

    void declaration(std::size_t i);
    void alias(std::size_t i);
    void memberSet(std::size_t i);
    void call(std::size_t i);
    void touch(std::size_t nameToken, std::size_t statementToken, bool telling);

    const CReadingContext& context_;
    std::vector<CConfig> configs_;
    std::unordered_map<std::string_view, std::vector<Declared>> declared_;  // in the order of the text
    std::unordered_map<std::string_view, std::size_t> undeclared_;         // configs the text only fills
    std::unordered_map<std::string_view, std::size_t> firstTouch_;         // a name's first zeroing or setting
    std::optional<std::size_t> shortCall_;
    std::size_t weighedUntil_ = 0;  // the end of the last call whose language was weighed
    std::vector<std::pair<std::size_t, std::optional<std::size_t>>> indirectCalls_;  // TaskDialogIndirect, its config
};

// The last name of the argument that starts at `i`: x, &x, &p->x, this->x…
// when the argument is such a path and nothing else, up to a , ) or ;.
std::optional<std::size_t> pathArgument(const CReadingContext& context, std::size_t i);

// Whether the name at `i` opens an assignment to one of its members:
// name.member = …, name->member |= …; the member's token.
std::optional<std::size_t> assignedMember(const CReadingContext& context, std::size_t i);

// Functions that zero a structure: ZeroMemory(&config, sizeof config)…
bool zeroes(std::string_view function);

}  // namespace quillora
