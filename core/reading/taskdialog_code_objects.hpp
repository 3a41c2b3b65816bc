// The objects Pascal code names while it sets up task dialogs: dialogs,
// their button collections and items, read from designators (name { .name
// | (arguments) | [index] | ^ }, Self., casts, ( x as T )), variables that
// hold them, and withs. Any object the code sets a member of may be a
// TTaskDialog (TaskDialog1 of a form, declared elsewhere): each is a
// candidate, with the dialog it would be, until the code shows which are
// dialogs (declared or created as one, a member only a TTaskDialog has).
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "reading/pascal_statements.hpp"
#include "reading/pascal_tokens.hpp"
#include "reading/taskdialog_builder.hpp"

namespace quillora {

enum class RefKind { None, Created, Dialog, Collection, Item, Part };

// An object of the code: a dialog being created, a dialog (its candidate),
// one of its collections, an item of one, or a part whose use is left aside
// (ProgressBar…).
struct ObjectRef {
    RefKind kind = RefKind::None;
    std::size_t dialog = 0;
    ButtonCollection collection = ButtonCollection::Buttons;
    std::size_t detail = 0;  // Item: its index; Part: what it leaves aside
};

// What a designator names so far: nothing yet, an object, or a path of
// names that may be a dialog (TaskDialog1, Form1.TaskDialog1).
struct Named {
    enum class State { Nothing, Object, Path } state = State::Nothing;
    ObjectRef object;
    std::string path;  // lower case

    static Named of(ObjectRef object) { return {State::Object, object, {}}; }
    static Named at(std::string path) { return {State::Path, {}, std::move(path)}; }
};

// A designator read: what its last name belongs to, and that name.
struct Target {
    Named owner;
    std::string_view member;  // empty when the designator ends with brackets
};

// An object of the code that may be a TTaskDialog.
struct Candidate {
    TaskDialogBuilder builder;
    std::optional<std::size_t> evidence;  // where it shows it is one
    bool used = false;                    // a member set, an item added
    bool conditional = false;             // in a branch
    std::optional<std::size_t> shownAt;   // Execute
    std::optional<ReadFailure> failure;   // the first member it could not take
};

class TaskDialogCodeObjects {
public:
    TaskDialogCodeObjects(PascalTokens& tokens, const BranchState& branches) : tokens_(tokens), branches_(branches) {}

    Candidate& candidate(std::size_t dialog) { return candidates_[dialog]; }
    const std::deque<Candidate>& candidates() const { return candidates_; }

    // The designator at the cursor, resolved up to its last name; the
    // designator as an object (an assignment's value, a with's object).
    Target readDesignator(std::size_t start);
    Named readObject(std::size_t start);
    // The member `name` of `owner`, as an object: Buttons.Add adds an item,
    // Execute shows the dialog, a member only a dialog has tells one.
    Named resolveStep(const Named& owner, std::string_view name, std::size_t start);
    // What the designator's last name belongs to: the innermost with that
    // has it for a bare name, a dialog for a path whose member a dialog has.
    Named ownerOf(const Target& target, std::size_t start);

    // key := the object at the cursor (a new dialog, an item), or anything
    // else, which unbinds it.
    void bind(const std::string& key, std::size_t start);
    // The object of a with at the cursor, which holds until popWiths.
    void pushWith();
    void popWiths(std::size_t count) { scopes_.resize(scopes_.size() - count); }

    // The dialog a name or path stands for, made a candidate if none yet;
    // one named as the IDEs name a form's TTaskDialog (TaskDialog1) is one
    // from `start` on.
    std::size_t candidateFor(const std::string& path, std::size_t start);
    void evidenceAt(std::size_t dialog, std::size_t offset);
    // Whether what the code does to the dialog now applies: not once it is
    // shown, nor in a skipped branch; in a branch, it is said.
    bool applies(std::size_t dialog);

    // Sees Execute in what is passed over (if dlg.Execute then…).
    PascalTokens::NameSeen nameSeen();

private:
    std::optional<ObjectRef> scopeWith(std::string_view name) const;
    Named first(std::string_view name);
    void arguments(Target& target);
    ObjectRef found(const ObjectRef& collection, const std::string& modalResult);
    Named indexed(const Named& owner);
    ObjectRef created(const std::optional<std::string>& key, std::size_t start);
    ObjectRef addItem(const ObjectRef& collection);
    void show(std::size_t dialog);
    void skipArguments(bool opening = true);

    PascalTokens& tokens_;
    const BranchState& branches_;
    std::deque<Candidate> candidates_;                  // a deque: a candidate stays where it is
    std::unordered_map<std::string, ObjectRef> names_;  // variables and paths, lower case
    std::vector<ObjectRef> scopes_;                     // the withs, innermost last
};

}  // namespace quillora
