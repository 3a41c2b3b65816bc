// Pascal code walked as declarations and statements: a unit, a method or a
// few lines of one. The walk follows blocks, try, with, if, case and loops,
// and hands what it meets to the reader that derives from it: each
// declaration of names with their type, each simple statement (an
// assignment or a call), each object of a with. Code that may not run is
// read as written: the first branch of an if or a case, and a loop's body,
// are read as branches; the other branches are passed as skipped branches,
// which the reader is told of (BranchState) to say them without reading
// them; what runs on an error (except) is passed over.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "reading/pascal_tokens.hpp"

namespace quillora {

struct BranchState {
    int branches = 0;  // read branches the cursor is in
    int skipped = 0;   // skipped branches the cursor is in
};

// A name declared, and where.
struct DeclaredName {
    std::string_view name;
    std::size_t offset;
};

class PascalStatements {
public:
    explicit PascalStatements(PascalTokens& tokens) : walked_(tokens) {}
    virtual ~PascalStatements() = default;
    PascalStatements(const PascalStatements&) = delete;
    PascalStatements& operator=(const PascalStatements&) = delete;

    // Walks the whole text; refuses (ReadFailure) what its tokens refuse, and
    // statements nested beyond reason.
    void walk();

    const BranchState& branchState() const { return branches_; }

protected:
    // names : Type, the type's dotted name as written.
    virtual void declared(std::span<const DeclaredName> names, std::string_view type) = 0;
    // var name := value, or name : Type = value: the cursor at the value.
    virtual void initialized(const DeclaredName& name) = 0;
    // An assignment or a call at the cursor, which it leaves anywhere in it.
    virtual void simpleStatement() = 0;
    // One object of a with at the cursor; then, after the with's statement,
    // the end of that many.
    virtual void withObject() = 0;
    virtual void withEnd(std::size_t objects) = 0;
    // What sees the names of the code passed over (a condition, the rest of
    // a statement).
    virtual PascalTokens::NameSeen nameSeen() { return nullptr; }

    // The rest of a statement, its names seen.
    void skipRest() { walked_.skipExpression(nameSeen()); }

private:
    class Branch;
    class Depth;

    void declarationOrStatement();
    void declaration();
    void statement();
    void statements();
    void tryStatement();
    void withStatement();
    void ifStatement();
    void caseStatement();
    void skipTo(std::string_view keyword);

    PascalTokens& walked_;
    BranchState branches_;
    int depth_ = 0;
};

}  // namespace quillora
