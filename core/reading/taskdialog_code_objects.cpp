/*
 * Resolves Pascal designators into dialog candidates, their button collections, items and
 * left-aside parts for the statement walk, which calls readDesignator, readObject, ownerOf, bind
 * and pushWith. A designator is read left to right. Each '.', '[' or call resolves the pending
 * name against what came before through resolveStep, which keeps unknown names as lower-case paths
 * until a dialog member shows that the path is a dialog. Three tables are shared: candidates_,
 * which here only grows, so indices stay valid; names_, which binds variables and paths to
 * objects; and scopes_, the withs. Item adds and member writes first ask applies, which refuses
 * once the candidate is shown or inside a skipped branch.
 */
#include "reading/taskdialog_code_objects.hpp"

#include <algorithm>
#include <array>

#include "reading/pascal_sets.hpp"
#include "reading/taskdialog_code_values.hpp"

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

constexpr std::string_view taskDialogClass = "TTaskDialog";
// Type names whose call form T(x) is read as a cast: the object inside the parentheses stands for
// the whole.
constexpr std::array<std::string_view, 6> objectCasts{"TTaskDialog",        "TCustomTaskDialog",
                                                      "TTaskDialogButtons", "TTaskDialogBaseButtonItem",
                                                      "TTaskDialogButtonItem", "TTaskDialogRadioButtonItem"};

// The name the IDEs give a TTaskDialog dropped on a form, maybe after the
// form's: TaskDialog1, Self.TaskDialog2, Form1.taskdialog1 (lower case).
bool isComponentName(std::string_view path) {
    // Only the last dotted part counts, and callers pass lower-case paths, so the prefix match is
    // exact. For example, form1.taskdialog12 passes, while taskdialog alone and taskdialogx fail.
    const std::size_t dot = path.rfind('.');
    const std::string_view name = dot == std::string_view::npos ? path : path.substr(dot + 1);
    constexpr std::string_view prefix = "taskdialog";
    if (name.size() <= prefix.size() || !name.starts_with(prefix)) return false;
    return name.substr(prefix.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

// Members that a collection named by a with answers for as bare names, so in 'with Buttons do Add'
// the Add resolves to that collection.
constexpr std::array<std::string_view, 5> collectionMembers{"Add", "Items", "DefaultButton", "FindButton", "Count"};
// The longest dotted path of names taken for an object (Form1.TaskDialog1).
constexpr std::size_t longestPath = 256;

bool same(std::string_view a, std::string_view b) { return sameName(a, b, delphi); }

template <std::size_t Count>
bool isOneOf(const std::array<std::string_view, Count>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return same(n, name); });
}

ObjectRef dialogRef(std::size_t dialog) { return {RefKind::Dialog, dialog, {}, 0}; }

// Events count as dialog members, so assigning an event to a path makes that path a dialog
// candidate.
bool isDialogMember(std::string_view name) { return dialogMember(name) || isEventName(name); }

}  // namespace

// Reads one of three openings: a parenthesised object; a name, with Self. dropped and a cast
// unwrapped; or anything else, which names nothing. The loop resolves a pending name only when
// another step follows it, so the last name stays unresolved in member for the caller to assign or
// call.
Target TaskDialogCodeObjects::readDesignator(std::size_t start) {
    Target target;
    tokens_.skipSpace();
    SourceCursor& cursor = tokens_.cursor();
    if (tokens_.takeSymbol("(")) {
        const SourceCursor::Nesting nesting(cursor);
        target.owner = readObject(start);
        if (tokens_.takeName("as")) tokens_.skipExpression();
        tokens_.takeSymbol(")");
    } else if (cursor.atName()) {
        target.member = cursor.readName();
        if (same(target.member, "Self") && tokens_.takeSymbol(".")) target.member = tokens_.readName();
        if (isOneOf(objectCasts, target.member) && tokens_.takeSymbol("(")) {
            const SourceCursor::Nesting nesting(cursor);
            target.owner = readObject(start);
            // After a cast the member is cleared, so T(x).Caption resolves Caption against x, and
            // skipArguments(false) passes whatever follows x up to the closing parenthesis.
            target.member = {};
            skipArguments(false);
        }
    } else {
        return target;
    }
    for (;;) {
        if (tokens_.takeSymbol(".")) {
            if (!target.member.empty()) target.owner = resolveStep(target.owner, target.member, start);
            target.member = tokens_.readName();
            if (target.member.empty()) return target;
        } else if (tokens_.atSymbol("(")) {
            arguments(target);
        } else if (tokens_.takeSymbol("[")) {
            if (!target.member.empty()) target.owner = resolveStep(target.owner, target.member, start);
            target.member = {};
            // Brackets leave no pending name, so in 'Buttons[0] := …' the member is empty and
            // assign ignores the statement.
            target.owner = indexed(target.owner);
        } else if (!tokens_.takeSymbol("^")) {
            return target;
        }
    }
}

// The arguments after the designator's last name: TTaskDialog.Create makes
// a dialog, FindButton finds an item, the others are passed.
void TaskDialogCodeObjects::arguments(Target& target) {
    const Named& owner = target.owner;
    // Only Create on a path whose last part is TTaskDialog (Vcl.Dialogs.TTaskDialog.Create too)
    // yields Created. That becomes a candidate only when bind or pushWith receives it.
    if (same(target.member, "Create") && owner.state == Named::State::Path &&
        same(lastPart(owner.path), taskDialogClass)) {
        skipArguments();
        target = {Named::of({RefKind::Created}), {}};
        return;
    }
    if (same(target.member, "FindButton")) {
        // A bare FindButton inside 'with Buttons do' takes the innermost with that has it; after a
        // dot, the owner must already be the collection, or found gives nothing.
        const std::optional<ObjectRef> scope =
            owner.state == Named::State::Nothing ? scopeWith(target.member) : std::nullopt;
        const ObjectRef collection = scope ? *scope : owner.object;
        tokens_.takeSymbol("(");
        const std::string modalResult = readModalResultValue(tokens_);
        skipArguments(false);
        target = {Named::of(found(collection, modalResult)), {}};
        return;
    }
    skipArguments();
}

ObjectRef TaskDialogCodeObjects::found(const ObjectRef& collection, const std::string& modalResult) {
    if (collection.kind != RefKind::Collection) return {};
    TaskDialogBuilder& dialog = candidates_[collection.dialog].builder;
    dialog.signs().lcl(SignStrength::Strong);  // the VCL's collections have no FindButton
    const std::optional<std::size_t> item = dialog.findItem(collection.collection, modalResult);
    return item ? ObjectRef{RefKind::Item, collection.dialog, collection.collection, *item} : ObjectRef{};
}

Named TaskDialogCodeObjects::indexed(const Named& owner) {
    tokens_.skipSpace();
    SourceCursor& cursor = tokens_.cursor();
    std::optional<std::size_t> index;
    // Only a numeric literal at the start of the index is taken, so Buttons[i] names no item. With
    // two buttons, Buttons[1] is the second item and Buttons[2] names nothing.
    if (cursor.atNumber()) index = cursor.readNumber();
    tokens_.skipExpression();
    tokens_.takeSymbol("]");
    const ObjectRef& collection = owner.object;
    if (owner.state != Named::State::Object || collection.kind != RefKind::Collection || !index ||
        *index >= candidates_[collection.dialog].builder.itemCount(collection.collection)) {
        return {};
    }
    return Named::of({RefKind::Item, collection.dialog, collection.collection, *index});
}

Named TaskDialogCodeObjects::readObject(std::size_t start) {
    const Target target = readDesignator(start);
    if (target.member.empty()) return target.owner;
    return resolveStep(target.owner, target.member, start);
}

Named TaskDialogCodeObjects::resolveStep(const Named& owner, std::string_view name, std::size_t start) {
    switch (owner.state) {
        case Named::State::Nothing: return first(name);
        case Named::State::Path: {
            // A path followed by a dialog member, as in Form1.TaskDialog1.Caption, is taken as a
            // dialog from here on, and the member is resolved on it.
            if (isDialogMember(name)) return resolveStep(Named::of(dialogRef(candidateFor(owner.path, start))), name, start);
            // No object of the code is named by so long a path: it is passed over.
            if (owner.path.size() > longestPath) return {};
            std::string path = owner.path + "." + lowerCaseName(name);
            if (const auto known = names_.find(path); known != names_.end()) return Named::of(known->second);
            return Named::at(std::move(path));
        }
        case Named::State::Object: break;
    }
    const ObjectRef& object = owner.object;
    if (object.kind == RefKind::Collection) {
        if (same(name, "Add")) return Named::of(addItem(object));
        // Items gives the collection back, so Buttons.Items[0] indexes the same collection as
        // Buttons[0]; any other member names nothing.
        return same(name, "Items") ? owner : Named{};
    }
    if (object.kind != RefKind::Dialog) return {};
    const DialogMemberInfo* member = dialogMember(name);
    if (!member) return {};
    // Evidence and the VCL sign are recorded even when the member is only passed through, with no
    // applies check.
    if (member->taskDialogOnly) evidenceAt(object.dialog, start);
    if (member->vclSign) candidates_[object.dialog].builder.signs().vcl(*member->vclSign);
    switch (member->kind) {
        case MemberKind::Collection:
            return Named::of({RefKind::Collection, object.dialog, static_cast<ButtonCollection>(member->detail), 0});
        case MemberKind::LeftAside: return Named::of({RefKind::Part, object.dialog, {}, member->detail});
        case MemberKind::Execute: show(object.dialog); return {};
        default: return {};
    }
}

// The first name of a designator: a member of the innermost with that has
// it, a variable, or the start of a path.
Named TaskDialogCodeObjects::first(std::string_view name) {
    if (const std::optional<ObjectRef> scope = scopeWith(name)) {
        return resolveStep(Named::of(*scope), name, tokens_.offset());
    }
    if (const auto known = names_.find(lowerCaseName(name)); known != names_.end()) return Named::of(known->second);
    return Named::at(lowerCaseName(name));
}

std::optional<ObjectRef> TaskDialogCodeObjects::scopeWith(std::string_view name) const {
    // Searched from the end, so the innermost with that has the name wins: in 'with TaskDialog1 do
    // with Buttons do Add', Add belongs to Buttons.
    for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
        const bool has = (scope->kind == RefKind::Dialog && isDialogMember(name)) ||
                         (scope->kind == RefKind::Collection && isOneOf(collectionMembers, name)) ||
                         (scope->kind == RefKind::Item && itemMember(name));
        if (has) return *scope;
    }
    return std::nullopt;
}

Named TaskDialogCodeObjects::ownerOf(const Target& target, std::size_t start) {
    if (target.owner.state == Named::State::Nothing) {
        const std::optional<ObjectRef> scope = scopeWith(target.member);
        return scope ? Named::of(*scope) : Named{};
    }
    // A path given a dialog member, as in TaskDialog1.Title := …, becomes a dialog candidate; a
    // path with any other member stays a path, and assign binds it as a variable key.
    if (target.owner.state == Named::State::Path && isDialogMember(target.member)) {
        return Named::of(dialogRef(candidateFor(target.owner.path, start)));
    }
    return target.owner;
}

void TaskDialogCodeObjects::bind(const std::string& key, std::size_t start) {
    const Named value = readObject(start);
    // 'dlg := TTaskDialog.Create(nil)' binds dlg to a dialog, and any other object is bound as it
    // is. A value that names nothing removes the old binding, so later uses of dlg no longer reach
    // it.
    if (value.state == Named::State::Object && value.object.kind == RefKind::Created) {
        names_[key] = created(key, start);
    } else if (value.state == Named::State::Object && value.object.kind != RefKind::None) {
        names_[key] = value.object;
    } else {
        names_.erase(key);
    }
}

void TaskDialogCodeObjects::pushWith() {
    tokens_.skipSpace();
    const std::size_t start = tokens_.offset();
    Named object = readObject(start);
    // A with on an unbound path is assumed to be a dialog. A with on TTaskDialog.Create(…) gives a
    // dialog that no name holds, reachable only inside that with.
    if (object.state == Named::State::Path) object = Named::of(dialogRef(candidateFor(object.path, start)));
    if (object.object.kind == RefKind::Created) object = Named::of(created(std::nullopt, start));
    scopes_.push_back(object.object);
}

std::size_t TaskDialogCodeObjects::candidateFor(const std::string& path, std::size_t start) {
    // A binding to anything but a dialog, such as an item, is overwritten with a new candidate.
    if (const auto known = names_.find(path); known != names_.end() && known->second.kind == RefKind::Dialog) {
        return known->second.dialog;
    }
    candidates_.emplace_back();
    names_[path] = dialogRef(candidates_.size() - 1);
    // A name shaped as the IDEs name a form's dialog counts as evidence at start, with no
    // dialog-only member needed.
    if (isComponentName(path)) evidenceAt(candidates_.size() - 1, start);
    return candidates_.size() - 1;
}

// A dialog created for `key`: the one declared there if nothing was set in
// it yet, else a new one.
ObjectRef TaskDialogCodeObjects::created(const std::optional<std::string>& key, std::size_t start) {
    // In a skipped branch nothing is created, so bind erases the name instead of binding it.
    if (branches_.skipped > 0) return {};
    if (key) {
        const auto known = names_.find(*key);
        if (known != names_.end() && known->second.kind == RefKind::Dialog) {
            const Candidate& declared = candidates_[known->second.dialog];
            // A declared 'd: TTaskDialog' is reused by its first Create. A Create after members
            // were set, or after Execute, starts a new candidate, so a reused variable is read as
            // a second dialog.
            if (!declared.used && !declared.shownAt) {
                evidenceAt(known->second.dialog, start);
                return known->second;
            }
        }
    }
    candidates_.emplace_back();
    evidenceAt(candidates_.size() - 1, start);
    return dialogRef(candidates_.size() - 1);
}

ObjectRef TaskDialogCodeObjects::addItem(const ObjectRef& collection) {
    // An Add that does not apply returns None, so assignments to the members of that item reach
    // nothing.
    if (!applies(collection.dialog)) return {};
    const std::size_t index = candidates_[collection.dialog].builder.addItem(collection.collection);
    return {RefKind::Item, collection.dialog, collection.collection, index};
}

void TaskDialogCodeObjects::evidenceAt(std::size_t dialog, std::size_t offset) {
    std::optional<std::size_t>& evidence = candidates_[dialog].evidence;
    // Keeps the earliest offset, which choose compares and at which the reading is placed.
    if (!evidence || offset < *evidence) evidence = offset;
}

void TaskDialogCodeObjects::show(std::size_t dialog) {
    // Only the first Execute outside a skipped branch counts; from then on, applies refuses
    // further changes.
    if (branches_.skipped == 0 && !candidates_[dialog].shownAt) candidates_[dialog].shownAt = tokens_.offset();
}

bool TaskDialogCodeObjects::applies(std::size_t dialog) {
    Candidate& candidate = candidates_[dialog];
    if (candidate.shownAt) return false;
    // A candidate touched in a skipped branch is still marked used and conditional, though the
    // change itself is not applied.
    candidate.used = true;
    if (branches_.skipped > 0 || branches_.branches > 0) candidate.conditional = true;
    return branches_.skipped == 0;
}

PascalTokens::NameSeen TaskDialogCodeObjects::nameSeen() {
    // Called for each name that is passed over: 'if TaskDialog1.Execute then' shows TaskDialog1,
    // and a bare Execute shows the innermost with's object when that object is a dialog.
    return [this](std::string_view name, std::size_t) {
        const std::string_view member = lastPart(name);
        if (!same(member, "Execute")) return;
        if (name.size() == member.size()) {
            if (const std::optional<ObjectRef> scope = scopeWith(name); scope && scope->kind == RefKind::Dialog) {
                show(scope->dialog);
            }
            return;
        }
        std::string path = lowerCaseName(name.substr(0, name.size() - member.size() - 1));
        if (path.starts_with("self.")) path.erase(0, 5);
        const auto known = names_.find(path);
        if (known != names_.end() && known->second.kind == RefKind::Dialog) show(known->second.dialog);
    };
}

// ( … ) at the cursor, or its rest when `opening` was taken.
void TaskDialogCodeObjects::skipArguments(bool opening) {
    if (opening && !tokens_.takeSymbol("(")) return;
    while (!tokens_.atEnd() && !tokens_.takeSymbol(")")) {
        const std::size_t before = tokens_.offset();
        // Each argument is skipped with nameSeen, so an Execute inside an argument still shows its
        // dialog.
        tokens_.skipExpression(nameSeen());
        if (tokens_.offset() == before) tokens_.skipToken();  // , ; : between parameters
    }
}

}  // namespace quillora
