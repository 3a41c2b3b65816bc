/*
 * Reads Pascal code that builds a TTaskDialog and returns the design of one dialog, placed at the
 * chosen candidate's first evidence, or a refusal. PascalStatements walks the statements and calls
 * back declared, initialized, the with hooks and simpleStatement. These resolve objects through
 * TaskDialogCodeObjects and write members into each candidate's builder. After the walk, read
 * picks one candidate with choose. A read failure either refuses the reading, is held against one
 * candidate by readInto, or is passed over when it comes after the chosen dialog was shown.
 */
#include "reading/taskdialog_code_reader.hpp"

#include "reading/pascal_sets.hpp"
#include "reading/pascal_statements.hpp"
#include "reading/taskdialog_code_objects.hpp"
#include "reading/taskdialog_code_values.hpp"

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

constexpr std::string_view taskDialogClass = "TTaskDialog";

bool same(std::string_view a, std::string_view b) { return sameName(a, b, delphi); }

// The text and its tokens, made before the walk that reads them.
struct CodeText {
    // CodeText is a base listed before PascalStatements, so cursor_ and tokens_ exist before
    // PascalStatements receives tokens_. Inside it, members are built in declaration order: text_,
    // then the cursor on it, then the tokens on the cursor.
    CodeText(std::string_view text, Language language) : text_(text), cursor_(text, delphi, language), tokens_(cursor_) {}

    std::string_view text_;
    SourceCursor cursor_;
    PascalTokens tokens_;
};

// The walk of the code, and what each statement does to the dialogs' members.
class CodeReader : private CodeText, public PascalStatements {
public:
    // objects_ is a member and is built after both bases, so tokens_ and branchState() already
    // exist when it takes them.
    CodeReader(std::string_view text, Language language)
        : CodeText(text, language), PascalStatements(tokens_), objects_(tokens_, branchState()) {}

    std::optional<PlacedTaskDialogReading> read() {
        try {
            walk();
        } catch (const ReadFailure& failure) {
            // A fault before any sign of a dialog, or after it was shown, is not its.
            const std::optional<std::size_t> first = firstEvidence();
            // A failure after the chosen dialog's Execute is dropped, and reading goes on as if
            // the walk had finished.
            if (!shownBefore(failure)) {
                if (!first) return std::nullopt;
                // Placed at the earlier of the first evidence and the failure, or the text end
                // when the failure has no offset. For example, evidence at 40 and a failure at 120
                // place the refusal at 40.
                return PlacedTaskDialogReading{std::min(*first, failure.offset.value_or(text_.size())), refusal(failure)};
            }
        }
        const std::optional<std::size_t> chosen = choose();
        if (!chosen) return std::nullopt;
        Candidate& dialog = objects_.candidate(*chosen);
        const std::size_t start = *dialog.evidence;
        // A failure held against the chosen candidate refuses it; failures held against other
        // candidates are ignored.
        if (dialog.failure) return PlacedTaskDialogReading{start, refusal(*dialog.failure)};
        dialog.builder.signs().add(unitSigns(text_));
        // Conditional code is left aside if the candidate was touched in a branch, or if
        // conditional code lies between its first evidence and its Execute (or the text end when
        // it was never shown).
        if (dialog.conditional || tokens_.conditionalBetween(start, dialog.shownAt.value_or(text_.size()))) {
            dialog.builder.leaveAside(LeftAside::ConditionalCode);
        }
        return PlacedTaskDialogReading{start, dialog.builder.read(TaskDialogBuilder::Source::Code)};
    }

private:
    ReadRefusal refusal(const ReadFailure& failure) const {
        return {refusalText(text_, failure, cursor_.refusalLanguage())};
    }

    // Whether the fault comes after the dialog read was shown: in code that
    // is not the dialog's.
    bool shownBefore(const ReadFailure& failure) const {
        // Holds only when some candidate is chosen, it was shown, and the failure offset is
        // strictly after its Execute; a failure without an offset never counts.
        const std::optional<std::size_t> chosen = choose();
        const Candidate* shown = chosen ? &objects_.candidates()[*chosen] : nullptr;
        return shown && shown->shownAt && failure.offset && *failure.offset > *shown->shownAt;
    }

    std::optional<std::size_t> firstEvidence() const {
        std::optional<std::size_t> first;
        // Counts every candidate with evidence, used or not, so a bare declaration is enough to
        // place a refusal.
        for (const Candidate& c : objects_.candidates()) {
            if (c.evidence && (!first || *c.evidence < *first)) first = c.evidence;
        }
        return first;
    }

    // The dialog read: the first told, among those with a member set.
    std::optional<std::size_t> choose() const {
        std::optional<std::size_t> chosen;
        const std::deque<Candidate>& all = objects_.candidates();
        for (std::size_t i = 0; i < all.size(); ++i) {
            // A dialog shown with nothing set is the class's defaults.
            const bool dialog = all[i].evidence && (all[i].used || all[i].shownAt);
            // Ties keep the lower index, since only a strictly earlier evidence replaces the
            // choice.
            if (dialog && (!chosen || *all[i].evidence < *all[*chosen].evidence)) chosen = i;
        }
        return chosen;
    }

    // ---- What the walk hands over ----

    void declared(std::span<const DeclaredName> names, std::string_view type) override {
        // Only the last dotted part of the type is compared, so Vcl.Dialogs.TTaskDialog also
        // declares dialogs; each name is evidence at its own offset.
        if (!same(lastPart(type), taskDialogClass)) return;
        for (const DeclaredName& name : names) {
            objects_.evidenceAt(objects_.candidateFor(lowerCaseName(name.name), name.offset), name.offset);
        }
    }

    // A declared name with an initial value is bound as an assignment to that name would bind it.
    void initialized(const DeclaredName& name) override { objects_.bind(lowerCaseName(name.name), name.offset); }

    void withObject() override { objects_.pushWith(); }
    void withEnd(std::size_t objects) override { objects_.popWiths(objects); }
    PascalTokens::NameSeen nameSeen() override { return objects_.nameSeen(); }

    void simpleStatement() override {
        const std::size_t start = tokens_.offset();
        // Include(TaskDialog1.Flags, x) and Exclude change one element of a set member; a
        // statement that starts with either name ends here, whether or not it changed anything.
        if (tokens_.atAnyName({"Include", "Exclude"})) {
            const bool include = tokens_.atName("Include");
            tokens_.skipToken();
            if (tokens_.takeSymbol("(")) includeOrExclude(include, start);
            return;
        }
        const Target target = objects_.readDesignator(start);
        if (tokens_.takeSymbol(":=")) {
            assign(target, start);
        } else if (!target.member.empty()) {
            // A call: Buttons.Add adds an item, Execute shows the dialog; one on
            // a part the design has no place for leaves it aside, as setting
            // it does (CustomMainIcon.LoadFromFile).
            const Named owner = objects_.ownerOf(target, start);
            if (owner.state == Named::State::Object && owner.object.kind == RefKind::Part) {
                assignMember(owner.object, target.member, start);
            } else if (owner.state != Named::State::Nothing) {
                // Any other call resolves its last name, so Buttons.Add adds an item and Execute
                // records the show; the resulting object is discarded.
                objects_.resolveStep(owner, target.member, start);
            }
        }
    }

    void includeOrExclude(bool include, std::size_t start) {
        const Target target = objects_.readDesignator(start);
        const Named owner = objects_.ownerOf(target, start);
        // Nothing changes unless the first argument is a dialog's Flags or CommonButtons member
        // and a comma follows it.
        if (!tokens_.takeSymbol(",") || owner.state != Named::State::Object || owner.object.kind != RefKind::Dialog) return;
        const DialogMemberInfo* member = dialogMember(target.member);
        if (!member || (member->kind != MemberKind::Flags && member->kind != MemberKind::CommonButtons)) return;
        readInto(owner.object.dialog, start, [&](TaskDialogBuilder& dialog) {
            const bool flags = member->kind == MemberKind::Flags;
            // The element's ordinal picks a bit of the set: element 3 gives bit 8. Include ORs it
            // in and Exclude clears it, leaving the other elements as they were.
            const std::uint32_t bit = 1u << (flags ? readFlagElement(tokens_, target.member, dialog.signs())
                                                   : readCommonButtonElement(tokens_, target.member));
            const std::uint32_t set = flags ? dialog.flags() : dialog.commonButtons();
            const std::uint32_t changed = include ? set | bit : set & ~bit;
            flags ? dialog.setFlags(changed) : dialog.setCommonButtons(changed);
        });
    }

    // ---- Assignments ----

    void assign(const Target& target, std::size_t start) {
        // A designator that ends in brackets or names nothing is not assigned.
        if (target.member.empty()) return;
        const Named owner = objects_.ownerOf(target, start);
        if (owner.state == Named::State::Nothing) {
            // A bare variable or unbound path is bound to the value, so after 'dlg :=
            // TTaskDialog.Create(nil)' or 'Form1.Dlg := …' the name stands for that dialog.
            objects_.bind(lowerCaseName(target.member), start);
        } else if (owner.state == Named::State::Path) {
            objects_.bind(owner.path + "." + lowerCaseName(target.member), start);
        } else {
            assignMember(owner.object, target.member, start);
        }
    }

    void assignMember(const ObjectRef& owner, std::string_view member, std::size_t start) {
        switch (owner.kind) {
            case RefKind::Dialog: assignDialogMember(owner.dialog, member, start); break;
            case RefKind::Item: assignItemMember(owner, member, start); break;
            case RefKind::Part:
                // Setting any member of a part, or calling one, leaves that part aside for the
                // dialog.
                if (objects_.applies(owner.dialog)) {
                    objects_.candidate(owner.dialog).builder.leaveAside(static_cast<LeftAside>(owner.detail));
                }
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
            // An unknown member that is an event records its handler; any other unknown name is
            // ignored, and its value is not read.
            if (isEventName(name) && objects_.applies(dialog)) objects_.candidate(dialog).builder.handle(name);
            return;
        }
        // Evidence is recorded before applies is checked, so a dialog-only member set after
        // Execute or in a skipped branch still shows that the object is a dialog.
        if (member->taskDialogOnly) objects_.evidenceAt(dialog, start);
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
                // A member the design has no place for is left aside without its value being read.
                if (objects_.applies(dialog)) objects_.candidate(dialog).builder.setAside(*member);
                break;
            case MemberKind::Execute:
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
                    // CommandLinkHint gives a weak VCL sign here, and ElevationRequired gives a
                    // strong one below.
                    builder.signs().vcl(SignStrength::Weak);
                    setText(builder, [&](std::string text) { target.commandLinkHint = std::move(text); });
                    break;
                case ItemMember::ModalResult:
                    builder.setModalResult(item.collection, item.detail, readModalResultValue(tokens_));
                    break;
                case ItemMember::Default: {
                    tokens_.skipSpace();
                    // The value's own offset is kept, so a value that is not a boolean is reported
                    // where it stands.
                    const std::size_t at = tokens_.offset();
                    const std::optional<bool> value = readBooleanValue(tokens_);
                    if (!value) cannotEvaluate(tokens_, at, name);
                    builder.setDefaultItem(item.collection, item.detail, *value);
                    break;
                }
                case ItemMember::Enabled:
                    // Only a literal True keeps the button as designed; False or an unreadable
                    // value leaves a disabled button aside.
                    if (readBooleanValue(tokens_) != true) builder.leaveAside(LeftAside::DisabledButton);
                    break;
                case ItemMember::ElevationRequired:
                    builder.signs().vcl(SignStrength::Strong);
                    // Likewise, only a literal False avoids leaving the shield aside.
                    if (readBooleanValue(tokens_) != false) builder.leaveAside(LeftAside::ElevationShield);
                    break;
            }
        });
    }

    // Buttons.DefaultButton := an item of the collection, or nil.
    void assignDefaultItem(const ObjectRef& collection, std::size_t start) {
        // The value is read before applies is checked, so its tokens are taken whether or not the
        // dialog accepts the change.
        const Named value = objects_.readObject(start);
        if (!objects_.applies(collection.dialog)) return;
        const ObjectRef& item = value.object;
        const bool ofCollection = value.state == Named::State::Object && item.kind == RefKind::Item &&
                                  item.dialog == collection.dialog && item.collection == collection.collection;
        // Anything but an item of this same dialog and collection clears the default, nil
        // included: a radio item assigned to Buttons.DefaultButton counts as nil.
        objects_.candidate(collection.dialog)
            .builder.setDefaultItem(collection.collection, ofCollection ? std::optional(item.detail) : std::nullopt);
    }

    // A text, or the text computed at run time left aside.
    template <typename Set>
    void setText(TaskDialogBuilder& builder, Set set) {
        auto text = readTextValue(tokens_);
        // A value computed at run time leaves RunTimeText aside and keeps the earlier text.
        if (auto* written = std::get_if<std::string>(&text)) {
            set(std::move(*written));
        } else {
            builder.leaveAside(LeftAside::RunTimeText);
        }
    }

    // Reads a member's value into the dialog when it applies there; what it
    // cannot read is held against the dialog, refused only if it is the one
    // read.
    template <typename Read>
    void readInto(std::size_t dialog, std::size_t start, Read read) {
        // When the change does not apply, the value is left unread.
        if (!objects_.applies(dialog)) return;
        try {
            read(objects_.candidate(dialog).builder);
        } catch (const ReadFailure& failure) {
            std::optional<ReadFailure>& held = objects_.candidate(dialog).failure;
            // Only the first failure is held. One that ran to the end of the text is restated as
            // an unfinished statement placed at the statement's start.
            if (!held) {
                held = failure.offset == text_.size()
                           ? ReadFailure{std::string(cursor_.phrase(TextId::ReadingStatementNotFinished)), start}
                           : failure;
            }
        }
    }

    TaskDialogCodeObjects objects_;
};

}  // namespace

std::optional<PlacedTaskDialogReading> readTaskDialogCode(std::string_view text, Language language) {
    // Each call builds a fresh reader, so no state carries over between texts.
    return CodeReader(text, language).read();
}

}  // namespace quillora
