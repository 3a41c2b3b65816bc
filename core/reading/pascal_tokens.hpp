// Delphi code a token at a time, for the readers that follow its statements
// and declarations (task dialog code, class-library calls). White space and
// comments are passed over; so is conditional compilation, read as written:
// an {$IFDEF}, {$IFNDEF}, {$IF} or {$IFOPT} is noted where it stands, and
// its {$ELSE} or {$ELSEIF} part is skipped up to its {$ENDIF} or {$IFEND},
// so that only the first branch is read. Names and keywords in any case.
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "reading/source_cursor.hpp"

namespace quillora {

class PascalTokens {
public:
    // `cursor` reads Delphi; refusals go through it.
    explicit PascalTokens(SourceCursor& cursor) : cursor_(cursor) {}

    SourceCursor& cursor() { return cursor_; }
    std::size_t offset() const { return cursor_.offset(); }

    // Moves past white space, comments and directives; refuses a comment
    // that is never closed.
    void skipSpace();
    // After white space: the end of the text.
    bool atEnd();
    // After white space: the name at the cursor, or nothing.
    std::string_view peekName();
    // After white space: whether the next token is that name (in any case),
    // or one of those names.
    bool atName(std::string_view name);
    bool atAnyName(std::initializer_list<std::string_view> names);
    bool takeName(std::string_view name);
    std::string_view readName();
    // After white space: whether the text goes on with that symbol, which
    // is not the start of a longer one (":" is not ":=", "." is not "..").
    bool atSymbol(std::string_view symbol);
    bool takeSymbol(std::string_view symbol);
    // After white space: whether a string constant starts here (' or #).
    bool atString();

    // Moves past one token: a name, a number, a string constant with its
    // codes, a symbol. At the end of the text, nothing.
    void skipToken();
    // Moves past an expression, brackets balanced, up to what ends it at
    // its own depth: ; , ) ] : or a keyword that ends an expression or a
    // statement (then, do, of, else, end…). Anonymous methods' blocks are
    // passed whole. `onName`, if given, sees each dotted name passed
    // (dlg.Execute as one) and where it starts.
    using NameSeen = std::function<void(std::string_view name, std::size_t start)>;
    void skipExpression(const NameSeen& onName = nullptr);
    // Moves past the statements up to the "end" that closes the block just
    // opened, and past it.
    void skipBlock();

    // Whether a conditional directive read stands in [from, to).
    bool conditionalBetween(std::size_t from, std::size_t to) const;

private:
    void directive(std::size_t start, std::size_t end);
    std::size_t stringEnd(std::size_t from) const;

    SourceCursor& cursor_;
    std::vector<std::size_t> conditionals_;  // in the order of the text
};

// A Delphi keyword that no expression holds: it ends one.
bool endsExpression(std::string_view name);

// Where the dotted name starting at `start` ends: Vcl.Dialogs as one.
std::size_t dottedNameEnd(std::string_view text, std::size_t start);

// A name in lower case: Pascal's names compare in any case.
std::string lowerCaseName(std::string_view name);

}  // namespace quillora
