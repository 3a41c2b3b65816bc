#include "reading/taskdialog_code_reader.hpp"

#include <algorithm>
#include <array>
#include <deque>
#include <unordered_map>
#include <vector>

#include "reading/pascal_tokens.hpp"
#include "reading/taskdialog_builder.hpp"
#include "reading/taskdialog_code_values.hpp"

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

constexpr std::string_view taskDialogClass = "TTaskDialog";
constexpr std::array<std::string_view, 6> objectCasts{"TTaskDialog",        "TCustomTaskDialog",
                                                      "TTaskDialogButtons", "TTaskDialogBaseButtonItem",
                                                      "TTaskDialogButtonItem", "TTaskDialogRadioButtonItem"};
constexpr std::array<std::string_view, 6> statementsEnds{"end", "until", "finally", "except", "else", "otherwise"};
// The longest dotted path of names taken for an object (Form1.TaskDialog1).
constexpr std::size_t longestPath = 256;
// More statements one inside another than this are refused.
constexpr int deepestStatement = 100;
constexpr std::array<std::string_view, 5> collectionMembers{"Add", "Items", "DefaultButton", "FindButton", "Count"};
// Keywords outside statements, passed over where declarations are read.
constexpr std::array<std::string_view, 26> declarationKeywords{
    "var",         "const",        "type",      "uses",      "unit",       "program",   "library",
    "interface",   "implementation", "initialization", "finalization", "procedure", "function", "constructor",
    "destructor",  "class",        "record",    "object",    "private",    "protected", "public",
    "published",   "strict",       "property",  "resourcestring", "threadvar"};

bool same(std::string_view a, std::string_view b) { return sameName(a, b, delphi); }

template <std::size_t Count>
bool isOneOf(const std::array<std::string_view, Count>& names, std::string_view name) {
    return std::any_of(names.begin(), names.end(), [&](std::string_view n) { return same(n, name); });
}

std::string lower(std::string_view name) { return lowerCaseName(name); }

enum class RefKind { None, Created, Dialog, Collection, Item, Part };

// An object of the code: a dialog (its candidate), one of its collections,
// an item of one, or a part whose use is left aside (ProgressBar…).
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

// An object of the code that may be a TTaskDialog: it is one once it shows
// a sign (declared as one, created as one, a member only it has).
struct Candidate {
    TaskDialogBuilder builder;
    std::optional<std::size_t> evidence;
    bool used = false;
    bool conditional = false;
    std::optional<std::size_t> shownAt;
    std::optional<ReadFailure> failure;  // the first member it could not take
};

class CodeReader {
public:
    CodeReader(std::string_view text, Language language)
        : text_(text), cursor_(text, delphi, language), tokens_(cursor_) {}

    std::optional<PlacedTaskDialogReading> read() {
        try {
            while (!tokens_.atEnd()) {
                const std::size_t before = tokens_.offset();
                declarationOrStatement();
                if (tokens_.offset() == before) tokens_.skipToken();
            }
        } catch (const ReadFailure& failure) {
            // A fault after the dialog was shown is another code's.
            const std::optional<std::size_t> chosen = choose();
            const Candidate* shown = chosen ? &candidates_[*chosen] : nullptr;
            if (!shown || !shown->shownAt || !failure.offset || *failure.offset <= *shown->shownAt) {
                // Before any sign of a dialog, the fault is not a dialog's.
                const std::optional<std::size_t> evidence = firstEvidence();
                if (!evidence) return std::nullopt;
                return PlacedTaskDialogReading{std::min(*evidence, failure.offset.value_or(text_.size())),
                                               ReadRefusal{refusalText(text_, failure, cursor_.refusalLanguage())}};
            }
        }
        const std::optional<std::size_t> chosen = choose();
        if (!chosen) return std::nullopt;
        Candidate& dialog = candidates_[*chosen];
        const std::size_t start = *dialog.evidence;
        if (dialog.failure) {
            return PlacedTaskDialogReading{start, ReadRefusal{refusalText(text_, *dialog.failure, cursor_.refusalLanguage())}};
        }
        dialog.builder.signs().add(unitSigns(text_));
        if (dialog.conditional || tokens_.conditionalBetween(start, dialog.shownAt.value_or(text_.size()))) {
            dialog.builder.leaveAside(LeftAside::ConditionalCode);
        }
        return PlacedTaskDialogReading{start, dialog.builder.read(false)};
    }

private:
    // The dialog read: the first told, among those with a member set.
    std::optional<std::size_t> choose() const {
        std::optional<std::size_t> chosen;
        for (std::size_t i = 0; i < candidates_.size(); ++i) {
            const Candidate& c = candidates_[i];
            if (c.evidence && c.used && (!chosen || *c.evidence < *candidates_[*chosen].evidence)) chosen = i;
        }
        return chosen;
    }

    std::optional<std::size_t> firstEvidence() const {
        std::optional<std::size_t> first;
        for (const Candidate& c : candidates_) {
            if (c.evidence && (!first || *c.evidence < *first)) first = c.evidence;
        }
        return first;
    }

    // ---- Declarations and the statements around them ----

    void declarationOrStatement() {
        const std::string_view name = tokens_.peekName();
        if (name.empty()) {
            tokens_.skipToken();
            return;
        }
        if (isOneOf(declarationKeywords, name) || same(name, "end")) {
            tokens_.skipToken();
            return;
        }
        const std::size_t after = spaceEnd(text_, nameEnd(text_, tokens_.offset()), delphi);
        const char next = after < text_.size() ? text_[after] : '\0';
        if (next == ',' || (next == ':' && text_.substr(after).substr(0, 2) != ":=")) {
            declaration();
        } else if (next == '=') {
            tokens_.skipToken();  // a type's or a constant's name, then its =
            tokens_.skipToken();
        } else {
            statement();
        }
    }

    // names : Type [= value | := value]
    void declaration() {
        std::vector<std::pair<std::string_view, std::size_t>> names;
        do {
            tokens_.skipSpace();
            if (!cursor_.atName()) return;
            names.emplace_back(cursor_.readName(), cursor_.offset());
            names.back().second -= names.back().first.size();
        } while (tokens_.takeSymbol(","));
        if (tokens_.takeSymbol(":")) {
            tokens_.skipSpace();
            const std::size_t typeStart = tokens_.offset();
            const std::size_t typeEnd = dottedNameEnd(text_, typeStart);
            cursor_.advance(typeEnd - typeStart);
            if (same(lastPart(text_.substr(typeStart, typeEnd - typeStart)), taskDialogClass)) {
                for (const auto& [name, offset] : names) evidenceAt(candidateFor(lower(name)), offset);
            }
        }
        if ((tokens_.takeSymbol(":=") || tokens_.takeSymbol("=")) && names.size() == 1) {
            bind(lower(names.front().first), names.front().second);
        }
        skipRest();
    }

    // ---- Statements ----

    void statement() {
        const Depth depth(*this);
        const std::string_view keyword = tokens_.peekName();
        if (same(keyword, "begin")) {
            tokens_.skipToken();
            statements();
            tokens_.takeName("end");
        } else if (same(keyword, "try")) {
            tryStatement();
        } else if (same(keyword, "with")) {
            withStatement();
        } else if (same(keyword, "if")) {
            ifStatement();
        } else if (same(keyword, "case")) {
            caseStatement();
        } else if (same(keyword, "for") || same(keyword, "while")) {
            tokens_.skipToken();
            skipTo("do");
            const Branch branch(*this, false);
            statement();
        } else if (same(keyword, "repeat")) {
            tokens_.skipToken();
            statements();
            if (tokens_.takeName("until")) skipRest();
        } else if (same(keyword, "asm")) {
            tokens_.skipToken();
            tokens_.skipBlock();
        } else if (same(keyword, "var")) {
            tokens_.skipToken();
            declaration();
        } else if (!keyword.empty() && endsExpression(keyword)) {
            return;  // an empty statement before end, else, until…
        } else if (!keyword.empty() || tokens_.atSymbol("(")) {
            simpleStatement();
        } else if (!tokens_.atSymbol(";")) {
            tokens_.skipToken();
        }
    }

    // Statements separated by ; up to a keyword that ends them.
    void statements() {
        for (;;) {
            if (tokens_.atEnd() || isOneOf(statementsEnds, tokens_.peekName())) return;
            const std::size_t before = tokens_.offset();
            statement();
            if (!tokens_.takeSymbol(";") && tokens_.offset() == before) tokens_.skipToken();
        }
    }

    void tryStatement() {
        tokens_.skipToken();
        statements();
        if (tokens_.takeName("finally")) {
            statements();
            tokens_.takeName("end");
        } else if (tokens_.takeName("except")) {
            tokens_.skipBlock();  // what runs on an error is not the dialog shown
        } else {
            tokens_.takeName("end");
        }
    }

    void withStatement() {
        tokens_.skipToken();
        std::size_t pushed = 0;
        do {
            tokens_.skipSpace();
            const std::size_t start = tokens_.offset();
            Named object = readObject(std::nullopt);
            if (object.state == Named::State::Path) object = Named::of(dialogRef(candidateFor(object.path)));
            if (object.object.kind == RefKind::Created) object = Named::of(created(std::nullopt, start));
            scopes_.push_back(object.object);
            ++pushed;
        } while (tokens_.takeSymbol(","));
        if (tokens_.takeName("do")) statement();
        scopes_.resize(scopes_.size() - pushed);
    }

    void ifStatement() {
        tokens_.skipToken();
        skipTo("then");
        {
            const Branch branch(*this, false);
            statement();
        }
        if (tokens_.takeName("else")) {
            const Branch branch(*this, true);
            statement();
        }
    }

    void caseStatement() {
        tokens_.skipToken();
        skipTo("of");
        for (bool first = true;; first = false) {
            if (tokens_.atEnd() || tokens_.takeName("end")) return;
            const Branch branch(*this, !first);
            if (tokens_.atAnyName({"else", "otherwise"})) {
                tokens_.skipToken();
                statements();
                tokens_.takeName("end");
                return;
            }
            const std::size_t before = tokens_.offset();
            do tokens_.skipExpression(nameSeen());
            while (tokens_.takeSymbol(","));
            if (tokens_.takeSymbol(":")) statement();
            if (!tokens_.takeSymbol(";") && tokens_.offset() == before) tokens_.skipToken();
        }
    }

    // Held while reading a statement: statements hold statements, and a
    // text of them alone must not exhaust the stack.
    class Depth {
    public:
        explicit Depth(CodeReader& reader) : reader_(reader) {
            if (reader_.depth_ == deepestStatement) {
                reader_.cursor_.fail(TextId::ReadingTooDeepStatements, {std::to_string(deepestStatement)});
            }
            ++reader_.depth_;
        }
        ~Depth() { --reader_.depth_; }
        Depth(const Depth&) = delete;
        Depth& operator=(const Depth&) = delete;

    private:
        CodeReader& reader_;
    };

    // A branch of code that runs or not: its first is read and said, the
    // others only said when they would touch the dialog.
    class Branch {
    public:
        Branch(CodeReader& reader, bool skipped) : reader_(reader), skipped_(skipped) {
            ++(skipped ? reader_.skipped_ : reader_.branches_);
        }
        ~Branch() { --(skipped_ ? reader_.skipped_ : reader_.branches_); }
        Branch(const Branch&) = delete;
        Branch& operator=(const Branch&) = delete;

    private:
        CodeReader& reader_;
        bool skipped_;
    };

    void simpleStatement() {
        const std::size_t start = tokens_.offset();
        if (tokens_.atAnyName({"Include", "Exclude"})) {
            const bool include = tokens_.atName("Include");
            tokens_.skipToken();
            if (tokens_.takeSymbol("(")) includeOrExclude(include, start);
            skipRest();
            return;
        }
        const Target target = readDesignator(start);
        if (tokens_.takeSymbol(":=")) {
            assign(target, start);
        } else if (!target.member.empty() && target.owner.state != Named::State::Nothing) {
            // A call: Buttons.Add adds an item, Execute shows the dialog.
            resolveStep(target.owner, target.member, start);
        } else if (!target.member.empty()) {
            if (const std::optional<ObjectRef> scope = scopeWith(target.member)) {
                resolveStep(Named::of(*scope), target.member, start);
            }
        }
        skipRest();
    }

    void includeOrExclude(bool include, std::size_t start) {
        const Target target = readDesignator(start);
        const Named owner = ownerOf(target);
        if (!tokens_.takeSymbol(",") || owner.state != Named::State::Object || owner.object.kind != RefKind::Dialog) return;
        const DialogMemberInfo* member = dialogMember(target.member);
        if (!member || (member->kind != MemberKind::Flags && member->kind != MemberKind::CommonButtons)) return;
        readInto(owner.object.dialog, start, [&](TaskDialogBuilder& dialog) {
            const bool flags = member->kind == MemberKind::Flags;
            const std::uint32_t bit = 1u << (flags ? readFlagElement(tokens_, target.member, dialog.signs())
                                                   : readCommonButtonElement(tokens_, target.member));
            const std::uint32_t set = flags ? dialog.flags() : dialog.commonButtons();
            const std::uint32_t changed = include ? set | bit : set & ~bit;
            flags ? dialog.setFlags(changed) : dialog.setCommonButtons(changed);
        });
    }

    // ---- Designators ----

    // name { . name | ( arguments ) | [ index ] | ^ }, with Self., casts
    // and ( x as T ) unwrapped, the objects it goes through resolved.
    Target readDesignator(std::size_t start) {
        Target target;
        tokens_.skipSpace();
        if (tokens_.takeSymbol("(")) {
            const SourceCursor::Nesting nesting(cursor_);
            target.owner = readObject(start);
            if (tokens_.takeName("as")) tokens_.skipExpression();
            tokens_.takeSymbol(")");
        } else if (cursor_.atName()) {
            target.member = cursor_.readName();
            if (same(target.member, "Self") && tokens_.takeSymbol(".")) target.member = tokens_.readName();
            if (isOneOf(objectCasts, target.member) && tokens_.takeSymbol("(")) {
                const SourceCursor::Nesting nesting(cursor_);
                target.owner = readObject(start);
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
                target.owner = indexed(target.owner);
            } else if (!tokens_.takeSymbol("^")) {
                return target;
            }
        }
    }

    // The arguments after the designator's last name: TTaskDialog.Create
    // makes a dialog, FindButton finds an item, the others are passed.
    void arguments(Target& target) {
        const Named& owner = target.owner;
        if (same(target.member, "Create") && owner.state == Named::State::Path &&
            same(lastPart(owner.path), taskDialogClass)) {
            skipArguments();
            target = {Named::of({RefKind::Created}), {}};
            return;
        }
        if (same(target.member, "FindButton")) {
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

    ObjectRef found(const ObjectRef& collection, const std::string& modalResult) {
        if (collection.kind != RefKind::Collection) return {};
        TaskDialogBuilder& dialog = candidates_[collection.dialog].builder;
        dialog.signs().lcl(SignStrength::Strong);
        const std::optional<std::size_t> item = dialog.findItem(collection.collection, modalResult);
        return item ? ObjectRef{RefKind::Item, collection.dialog, collection.collection, *item} : ObjectRef{};
    }

    Named indexed(const Named& owner) {
        tokens_.skipSpace();
        std::optional<std::size_t> index;
        if (cursor_.atNumber()) index = cursor_.readNumber();
        tokens_.skipExpression();
        tokens_.takeSymbol("]");
        const ObjectRef& collection = owner.object;
        if (owner.state != Named::State::Object || collection.kind != RefKind::Collection || !index ||
            *index >= candidates_[collection.dialog].builder.itemCount(collection.collection)) {
            return {};
        }
        return Named::of({RefKind::Item, collection.dialog, collection.collection, *index});
    }

    // The designator at the cursor as an object (the value of an
    // assignment, the object of a with).
    Named readObject(std::optional<std::size_t> start) {
        const std::size_t at = tokens_.offset();
        const Target target = readDesignator(start.value_or(at));
        if (target.member.empty()) return target.owner;
        return resolveStep(target.owner, target.member, start.value_or(at));
    }

    // The member `name` of `owner`, as an object.
    Named resolveStep(const Named& owner, std::string_view name, std::size_t start) {
        switch (owner.state) {
            case Named::State::Nothing: return first(name);
            case Named::State::Path: {
                if (dialogMember(name) || isEventName(name)) {
                    return resolveStep(Named::of(dialogRef(candidateFor(owner.path))), name, start);
                }
                // No object of the code is named by so long a path: it is passed over.
                if (owner.path.size() > longestPath) return {};
                std::string path = owner.path + "." + lower(name);
                if (const auto known = names_.find(path); known != names_.end()) return Named::of(known->second);
                return Named::at(std::move(path));
            }
            case Named::State::Object: break;
        }
        const ObjectRef& object = owner.object;
        if (object.kind == RefKind::Collection) {
            if (same(name, "Add")) return Named::of(addItem(object));
            return same(name, "Items") ? owner : Named{};
        }
        if (object.kind != RefKind::Dialog) return {};
        const DialogMemberInfo* member = dialogMember(name);
        if (!member) return {};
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

    // The first name of a designator: a member of the innermost with that
    // has it, a variable, or the start of a path.
    Named first(std::string_view name) {
        if (const std::optional<ObjectRef> scope = scopeWith(name)) return resolveStep(Named::of(*scope), name, tokens_.offset());
        if (const auto known = names_.find(lower(name)); known != names_.end()) return Named::of(known->second);
        return Named::at(lower(name));
    }

    std::optional<ObjectRef> scopeWith(std::string_view name) const {
        for (auto scope = scopes_.rbegin(); scope != scopes_.rend(); ++scope) {
            const bool has = (scope->kind == RefKind::Dialog && (dialogMember(name) || isEventName(name))) ||
                             (scope->kind == RefKind::Collection && isOneOf(collectionMembers, name)) ||
                             (scope->kind == RefKind::Item && itemMember(name));
            if (has) return *scope;
        }
        return std::nullopt;
    }

    // What the designator's last name belongs to: the innermost with that
    // has it for a bare name, a dialog for a path whose member only a
    // dialog has.
    Named ownerOf(const Target& target) {
        if (target.owner.state == Named::State::Nothing) {
            const std::optional<ObjectRef> scope = scopeWith(target.member);
            return scope ? Named::of(*scope) : Named{};
        }
        if (target.owner.state == Named::State::Path && (dialogMember(target.member) || isEventName(target.member))) {
            return Named::of(dialogRef(candidateFor(target.owner.path)));
        }
        return target.owner;
    }

    // ---- Assignments ----

    void assign(const Target& target, std::size_t start) {
        if (target.member.empty()) return;
        const Named owner = ownerOf(target);
        if (owner.state == Named::State::Nothing) {
            bind(lower(target.member), start);
        } else if (owner.state == Named::State::Path) {
            bind(owner.path + "." + lower(target.member), start);
        } else {
            assignMember(owner.object, target.member, start);
        }
    }

    // key := an object (a new dialog, an item), or anything else.
    void bind(std::string key, std::size_t start) {
        const Named value = readObject(start);
        if (value.state == Named::State::Object && value.object.kind == RefKind::Created) {
            names_[key] = created(key, start);
        } else if (value.state == Named::State::Object && value.object.kind != RefKind::None) {
            names_[key] = value.object;
        } else {
            names_.erase(key);
        }
    }

    void assignMember(const ObjectRef& owner, std::string_view member, std::size_t start) {
        switch (owner.kind) {
            case RefKind::Dialog: assignDialogMember(owner.dialog, member, start); break;
            case RefKind::Item: assignItemMember(owner, member, start); break;
            case RefKind::Part:
                if (applies(owner.dialog)) candidates_[owner.dialog].builder.leaveAside(static_cast<LeftAside>(owner.detail));
                break;
            case RefKind::Collection:
                if (same(member, "DefaultButton")) assignDefaultItem(owner, start);
                break;
            default: break;
        }
    }

    void assignDialogMember(std::size_t dialog, std::string_view name, std::size_t start) {
        const DialogMemberInfo* member = dialogMember(name);
        if (!member) {
            if (isEventName(name) && applies(dialog)) {
                TaskDialogBuilder& builder = candidates_[dialog].builder;
                if (const std::optional<LeftAside> aside = eventLeftAside(name)) {
                    builder.leaveAside(*aside);
                } else {
                    builder.signs().vcl(SignStrength::Weak);  // Lazarus 2.2 has no link event
                }
            }
            return;
        }
        if (member->taskDialogOnly) evidenceAt(dialog, start);
        switch (member->kind) {
            case MemberKind::Text:
                readInto(dialog, start, [&](TaskDialogBuilder& builder) {
                    setText(builder, [&](std::string text) {
                        builder.setText(static_cast<DialogText>(member->detail), std::move(text));
                    });
                });
                break;
            case MemberKind::Icon:
                readInto(dialog, start, [&](TaskDialogBuilder& builder) {
                    builder.setIcon(static_cast<DialogIconSlot>(member->detail), readIconValue(tokens_, name, builder.signs()));
                    expectStatementEnd(tokens_, name);
                });
                break;
            case MemberKind::CommonButtons:
                readInto(dialog, start, [&](TaskDialogBuilder& builder) {
                    builder.setCommonButtons(readCommonButtonsValue(tokens_, name, builder.commonButtons()));
                    expectStatementEnd(tokens_, name);
                });
                break;
            case MemberKind::DefaultButton:
                readInto(dialog, start, [&](TaskDialogBuilder& builder) {
                    builder.setDefaultButton(readCommonButtonValue(tokens_, name));
                    expectStatementEnd(tokens_, name);
                });
                break;
            case MemberKind::Flags:
                readInto(dialog, start, [&](TaskDialogBuilder& builder) {
                    builder.setFlags(readFlagsValue(tokens_, name, builder.flags(), builder.signs()));
                    expectStatementEnd(tokens_, name);
                });
                break;
            case MemberKind::LeftAside:
                if (applies(dialog)) {
                    candidates_[dialog].builder.leaveAside(static_cast<LeftAside>(member->detail));
                    if (member->vclSign) candidates_[dialog].builder.signs().vcl(*member->vclSign);
                }
                break;
            case MemberKind::Execute: show(dialog); break;
            case MemberKind::Collection:
            case MemberKind::Ignored: break;
        }
    }

    void assignItemMember(const ObjectRef& item, std::string_view name, std::size_t start) {
        const std::optional<ItemMember> member = itemMember(name);
        if (!member) return;
        readInto(item.dialog, start, [&](TaskDialogBuilder& builder) {
            DialogItem& target = builder.item(item.collection, item.detail);
            switch (*member) {
                case ItemMember::Caption:
                    setText(builder, [&](std::string text) { target.caption = std::move(text); });
                    break;
                case ItemMember::CommandLinkHint:
                    builder.signs().vcl(SignStrength::Weak);
                    setText(builder, [&](std::string text) { target.commandLinkHint = std::move(text); });
                    break;
                case ItemMember::ModalResult:
                    builder.setModalResult(item.collection, item.detail, readModalResultValue(tokens_));
                    break;
                case ItemMember::Default: {
                    tokens_.skipSpace();
                    const std::size_t at = tokens_.offset();
                    const std::optional<bool> value = readBooleanValue(tokens_);
                    if (!value) cannotEvaluate(tokens_, at, name);
                    builder.setDefaultItem(item.collection, item.detail, *value);
                    break;
                }
                case ItemMember::Enabled:
                    if (readBooleanValue(tokens_) != true) builder.leaveAside(LeftAside::DisabledButton);
                    break;
                case ItemMember::ElevationRequired:
                    builder.signs().vcl(SignStrength::Strong);
                    if (readBooleanValue(tokens_) != false) builder.leaveAside(LeftAside::ElevationShield);
                    break;
            }
        });
    }

    // Buttons.DefaultButton := an item of the collection, or nil.
    void assignDefaultItem(const ObjectRef& collection, std::size_t start) {
        const Named value = readObject(start);
        if (!applies(collection.dialog)) return;
        const ObjectRef& item = value.object;
        const bool ofCollection = value.state == Named::State::Object && item.kind == RefKind::Item &&
                                  item.dialog == collection.dialog && item.collection == collection.collection;
        candidates_[collection.dialog].builder.setDefaultItem(collection.collection,
                                                              ofCollection ? std::optional(item.detail) : std::nullopt);
    }

    // A text, or the text computed at run time left aside.
    template <typename Set>
    void setText(TaskDialogBuilder& builder, Set set) {
        auto text = readTextValue(tokens_);
        if (auto* written = std::get_if<std::string>(&text)) {
            set(std::move(*written));
        } else {
            builder.leaveAside(LeftAside::RunTimeText);
        }
    }

    // Reads a member's value into the dialog when it applies there; what it
    // cannot read is held against the dialog, refused only if it is the
    // one read.
    template <typename Read>
    void readInto(std::size_t dialog, std::size_t start, Read read) {
        if (!applies(dialog)) return;
        try {
            read(candidates_[dialog].builder);
        } catch (const ReadFailure& failure) {
            std::optional<ReadFailure>& held = candidates_[dialog].failure;
            if (!held) {
                held = failure.offset == text_.size()
                           ? ReadFailure{std::string(cursor_.phrase(TextId::ReadingStatementNotFinished)), start}
                           : failure;
            }
        }
    }

    // ---- Dialogs and items ----

    std::size_t candidateFor(const std::string& path) {
        if (const auto known = names_.find(path); known != names_.end() && known->second.kind == RefKind::Dialog) {
            return known->second.dialog;
        }
        candidates_.emplace_back();
        names_[path] = dialogRef(candidates_.size() - 1);
        return candidates_.size() - 1;
    }

    static ObjectRef dialogRef(std::size_t dialog) { return {RefKind::Dialog, dialog, {}, 0}; }

    // A dialog created for `key`: the one declared there if nothing was set
    // in it yet, else a new one.
    ObjectRef created(const std::optional<std::string>& key, std::size_t start) {
        if (skipped_ > 0) return {};
        if (key) {
            const auto known = names_.find(*key);
            if (known != names_.end() && known->second.kind == RefKind::Dialog) {
                const Candidate& declared = candidates_[known->second.dialog];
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

    ObjectRef addItem(const ObjectRef& collection) {
        if (!applies(collection.dialog)) return {};
        const std::size_t index = candidates_[collection.dialog].builder.addItem(collection.collection);
        return {RefKind::Item, collection.dialog, collection.collection, index};
    }

    void evidenceAt(std::size_t dialog, std::size_t offset) {
        std::optional<std::size_t>& evidence = candidates_[dialog].evidence;
        if (!evidence || offset < *evidence) evidence = offset;
    }

    void show(std::size_t dialog) {
        if (skipped_ == 0 && !candidates_[dialog].shownAt) candidates_[dialog].shownAt = tokens_.offset();
    }

    // Whether what the code does to the dialog now applies: not once it is
    // shown, nor in a branch that is not read; a branch is said.
    bool applies(std::size_t dialog) {
        Candidate& candidate = candidates_[dialog];
        if (candidate.shownAt) return false;
        candidate.used = true;
        if (skipped_ > 0 || branches_ > 0) candidate.conditional = true;
        return skipped_ == 0;
    }

    // ---- Passing over code ----

    // Sees Execute in what is passed over (if dlg.Execute then…).
    PascalTokens::NameSeen nameSeen() {
        return [this](std::string_view name, std::size_t) {
            if (!same(lastPart(name), "Execute")) return;
            if (name.size() == lastPart(name).size()) {
                if (const std::optional<ObjectRef> scope = scopeWith(name); scope && scope->kind == RefKind::Dialog) {
                    show(scope->dialog);
                }
                return;
            }
            std::string path = lower(name.substr(0, name.size() - lastPart(name).size() - 1));
            if (path.starts_with("self.")) path.erase(0, 5);
            const auto known = names_.find(path);
            if (known != names_.end() && known->second.kind == RefKind::Dialog) show(known->second.dialog);
        };
    }

    // The rest of a statement.
    void skipRest() { tokens_.skipExpression(nameSeen()); }

    void skipTo(std::string_view keyword) {
        while (!tokens_.atEnd() && !tokens_.atName(keyword)) {
            tokens_.skipExpression(nameSeen());
            if (tokens_.atSymbol(";") || tokens_.atName("end")) return;
            if (!tokens_.atName(keyword)) tokens_.skipToken();
        }
        tokens_.takeName(keyword);
    }

    // ( … ) at the cursor, or its rest when `opening` was taken.
    void skipArguments(bool opening = true) {
        if (opening && !tokens_.takeSymbol("(")) return;
        while (!tokens_.atEnd() && !tokens_.takeSymbol(")")) {
            const std::size_t before = tokens_.offset();
            tokens_.skipExpression(nameSeen());
            if (tokens_.offset() == before) tokens_.skipToken();  // , ; : between parameters
        }
    }

    std::string_view text_;
    SourceCursor cursor_;
    PascalTokens tokens_;
    std::deque<Candidate> candidates_;  // a deque: a candidate stays where it is
    std::unordered_map<std::string, ObjectRef> names_;  // variables and paths, lower case
    std::vector<ObjectRef> scopes_;                     // the withs, innermost last
    int branches_ = 0;
    int skipped_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<PlacedTaskDialogReading> readTaskDialogCode(std::string_view text, Language language) {
    return CodeReader(text, language).read();
}

}  // namespace quillora
