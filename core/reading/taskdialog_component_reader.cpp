#include "reading/taskdialog_component_reader.hpp"

#include <array>
#include <functional>

#include "literals/form_string_reader.hpp"
#include "reading/pascal_sets.hpp"
#include "reading/pascal_tokens.hpp"
#include "reading/taskdialog_builder.hpp"

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

constexpr std::array<std::string_view, 3> objectKeywords{"object", "inherited", "inline"};
constexpr std::string_view taskDialogClass = "TTaskDialog";

bool same(std::string_view a, std::string_view b) { return sameName(a, b, delphi); }

bool isObjectKeyword(std::string_view name) {
    for (std::string_view keyword : objectKeywords) {
        if (same(keyword, name)) return true;
    }
    return false;
}

std::string_view firstPart(std::string_view dotted) { return dotted.substr(0, dotted.find('.')); }

class ComponentReader {
public:
    ComponentReader(std::string_view text, Language language, std::size_t start)
        : text_(text), cursor_(text, delphi, language, start), start_(start) {}

    PlacedTaskDialogReading read() {
        try {
            header();
            properties(&ComponentReader::dialogProperty);
        } catch (const ReadFailure& failure) {
            const ReadFailure shown =
                failure.offset == text_.size()
                    ? ReadFailure{cursor_.phrase(TextId::ReadingComponentNotFinished, {SourceCursor::shortened(name_)}),
                                  start_}
                    : failure;
            return {start_, ReadRefusal{refusalText(text_, shown, cursor_.refusalLanguage())}};
        }
        return {start_, builder_.read(TaskDialogBuilder::Source::Component)};
    }

private:
    using PropertyReader = void (ComponentReader::*)(std::string_view name);

    // object Name: Class [index]
    void header() {
        dottedName();
        name_ = objectName();
    }

    // What follows object: the name, its class, its place in an inherited form.
    std::string_view objectName() {
        const std::string_view name = dottedName();
        skipFormSpace(cursor_);
        if (cursor_.peek() == ':') {
            cursor_.advance();
            dottedName();
        }
        skipFormSpace(cursor_);
        if (cursor_.peek() == '[') skipValue(name);
        return name;
    }

    // Name = value … end, with objects inside passed over.
    void properties(PropertyReader property) {
        for (;;) {
            skipFormSpace(cursor_);
            if (cursor_.atEnd()) cursor_.fail(TextId::ReadingEndOfText);
            if (!cursor_.atName()) cursor_.failExpecting(cursor_.phrase(TextId::ReadingPropertyExpected));
            const std::string_view name = dottedName();
            if (same(name, "end")) return;
            if (isObjectKeyword(name)) {
                const SourceCursor::Nesting nesting(cursor_);
                objectName();
                properties(&ComponentReader::skippedProperty);
                continue;
            }
            skipFormSpace(cursor_);
            if (cursor_.peek() != '=') cursor_.failExpecting(cursor_.quoted("="));
            cursor_.advance();
            skipFormSpace(cursor_);
            (this->*property)(name);
        }
    }

    void skippedProperty(std::string_view name) { skipValue(name); }

    void dialogProperty(std::string_view name) {
        const DialogMemberInfo* member = dialogMember(firstPart(name));
        if (!member || firstPart(name).size() != name.size()) {
            if (member && member->kind == MemberKind::LeftAside) {
                builder_.setAside(*member);
            } else if (!member && isEventName(name)) {
                builder_.handle(name);
            } else if (!member || member->kind != MemberKind::Ignored) {
                builder_.leaveAside(LeftAside::OtherOption);
            }
            skipValue(name);
            return;
        }
        switch (member->kind) {
            case MemberKind::Text: builder_.setText(static_cast<DialogText>(member->detail), string()); break;
            case MemberKind::Icon: builder_.setIcon(static_cast<DialogIconSlot>(member->detail), icon(name)); break;
            case MemberKind::CommonButtons: builder_.setCommonButtons(set(name, commonButtonBit)); break;
            case MemberKind::DefaultButton: builder_.setDefaultButton(pascalCommonButtonOrder[element(name, commonButtonBit)]); break;
            case MemberKind::Flags: builder_.setFlags(set(name, flagBit())); break;
            case MemberKind::Collection: collection(static_cast<ButtonCollection>(member->detail)); break;
            case MemberKind::LeftAside:
                builder_.setAside(*member);
                skipValue(name);
                break;
            case MemberKind::Execute:
                builder_.leaveAside(LeftAside::OtherOption);
                skipValue(name);
                break;
            case MemberKind::Ignored: skipValue(name); break;
        }
    }


    // < item … end … >
    void collection(ButtonCollection which) {
        if (cursor_.peek() != '<') cursor_.failExpecting(cursor_.quoted("<"));
        cursor_.advance();
        for (;;) {
            skipFormSpace(cursor_);
            if (cursor_.peek() == '>') {
                cursor_.advance();
                return;
            }
            if (!cursor_.atName() || !same(cursor_.readName(), "item")) cursor_.failExpecting(cursor_.quoted("item"));
            item_ = {which, builder_.addItem(which)};
            properties(&ComponentReader::itemProperty);
        }
    }

    void itemProperty(std::string_view name) {
        const std::optional<ItemMember> member = itemMember(name);
        if (!member) {
            skipValue(name);
            return;
        }
        DialogItem& item = builder_.item(item_.collection, item_.index);
        switch (*member) {
            case ItemMember::Caption: item.caption = string(); break;
            case ItemMember::CommandLinkHint:
                builder_.signs().vcl(SignStrength::Weak);
                item.commandLinkHint = string();
                break;
            case ItemMember::ModalResult: builder_.setModalResult(item_.collection, item_.index, modalResult(name)); break;
            case ItemMember::Default: builder_.setDefaultItem(item_.collection, item_.index, boolean(name)); break;
            case ItemMember::Enabled:
                if (!boolean(name)) builder_.leaveAside(LeftAside::DisabledButton);
                break;
            case ItemMember::ElevationRequired:
                builder_.signs().vcl(SignStrength::Strong);
                if (boolean(name)) builder_.leaveAside(LeftAside::ElevationShield);
                break;
        }
    }

    // ---- Values ----

    std::string string() {
        FormString read = readFormString(cursor_, TextRole::DialogText);
        if (read.doubledQuote || read.typedNonAscii) builder_.signs().lcl(SignStrength::Weak);
        if (read.codedByDelphi) builder_.signs().vcl(SignStrength::Weak);
        return std::move(read.text);
    }

    // A number, as Delphi stores the icons, or a name, as Lazarus does.
    std::optional<std::size_t> icon(std::string_view property) {
        if (cursor_.atNumber() || cursor_.peek() == '-') {
            builder_.signs().vcl(SignStrength::Strong);
            const bool negative = cursor_.peek() == '-';
            if (negative) cursor_.advance();
            const std::uint32_t number = cursor_.readNumber();
            return !negative && number < pascalIcons.size() && !pascalIcons[number].lclOnly ? std::optional(number)
                                                                                           : std::nullopt;
        }
        builder_.signs().lcl(SignStrength::Strong);
        const std::size_t at = cursor_.offset();
        const std::optional<std::size_t> icon = cursor_.atName() ? pascalIconIndex(dottedName()) : std::nullopt;
        if (!icon) cannotEvaluate(at, property);
        return pascalIcons[*icon].icon ? icon : std::nullopt;
    }

    using ElementBit = std::function<std::optional<std::size_t>(std::string_view name)>;

    ElementBit flagBit() {
        return [this](std::string_view name) { return pascalFlagIndex(name, builder_.signs()); };
    }

    std::size_t element(std::string_view property, const ElementBit& bit) {
        skipFormSpace(cursor_);
        const std::size_t at = cursor_.offset();
        const std::optional<std::size_t> found = cursor_.atName() ? bit(dottedName()) : std::nullopt;
        if (!found) cannotEvaluate(at, property);
        return *found;
    }

    // [ name, … ]
    std::uint32_t set(std::string_view property, const ElementBit& bit) {
        if (cursor_.peek() != '[') cannotEvaluate(cursor_.offset(), property);
        cursor_.advance();
        std::uint32_t value = 0;
        skipFormSpace(cursor_);
        if (cursor_.peek() == ']') {
            cursor_.advance();
            return value;
        }
        for (;;) {
            value |= 1u << element(property, bit);
            skipFormSpace(cursor_);
            if (cursor_.peek() == ']') {
                cursor_.advance();
                return value;
            }
            if (cursor_.peek() != ',') cannotEvaluate(cursor_.offset(), property);
            cursor_.advance();
        }
    }

    bool boolean(std::string_view property) {
        const std::size_t at = cursor_.offset();
        const std::string_view name = cursor_.atName() ? dottedName() : std::string_view();
        if (!same(name, "True") && !same(name, "False")) cannotEvaluate(at, property);
        return same(name, "True");
    }

    std::string modalResult(std::string_view property) {
        if (cursor_.atNumber()) return std::to_string(cursor_.readNumber());
        std::string name = lowerCaseName(cursor_.atName() ? lastPart(dottedName()) : std::string_view());
        if (name.empty()) skipValue(property);
        return name;
    }

    // Any value of `property`: a string, a number, a name, a set, a list, a
    // collection, binary data.
    void skipValue(std::string_view property) {
        const SourceCursor::Nesting nesting(cursor_);
        skipFormSpace(cursor_);
        const char c = cursor_.peek();
        if (c == '\'' || c == '#') {
            readFormString(cursor_, TextRole::DialogText);
        } else if (c == '[' || c == '(' || c == '{') {
            const char close = c == '[' ? ']' : c == '(' ? ')' : '}';
            cursor_.advance();
            for (skipFormSpace(cursor_); cursor_.peek() != close; skipFormSpace(cursor_)) {
                if (cursor_.atEnd()) cursor_.fail(TextId::ReadingEndOfText);
                if (c == '{' || cursor_.peek() == ',') {
                    cursor_.advance();
                } else {
                    skipValue(property);
                }
            }
            cursor_.advance();
        } else if (c == '<') {
            cursor_.advance();
            for (skipFormSpace(cursor_); cursor_.peek() != '>'; skipFormSpace(cursor_)) {
                if (!cursor_.atName() || !same(cursor_.readName(), "item")) cursor_.failExpecting(cursor_.quoted("item"));
                properties(&ComponentReader::skippedProperty);
            }
            cursor_.advance();
        } else if (cursor_.atName()) {
            dottedName();
        } else if (c == '-' || c == '+' || isDigit(c) || c == '$') {
            cursor_.advance();
            while (isNameCharacter(cursor_.peek()) || cursor_.peek() == '.') cursor_.advance();
        } else {
            cursor_.failExpecting(cursor_.phrase(TextId::ReadingValueExpected, {property}));
        }
    }

    std::string_view dottedName() {
        skipFormSpace(cursor_);
        const std::size_t start = cursor_.offset();
        const std::size_t end = dottedNameEnd(text_, start);
        cursor_.advance(end - start);
        return text_.substr(start, end - start);
    }

    [[noreturn]] void cannotEvaluate(std::size_t at, std::string_view property) {
        PascalTokens tokens(cursor_);
        quillora::cannotEvaluate(tokens, at, property);
    }

    struct ItemPlace {
        ButtonCollection collection = ButtonCollection::Buttons;
        std::size_t index = 0;
    };

    std::string_view text_;
    SourceCursor cursor_;
    std::size_t start_;
    std::string_view name_;
    TaskDialogBuilder builder_;
    ItemPlace item_;
};

// Where the first "object Name: TTaskDialog" of the text starts, outside
// comments and strings.
std::optional<std::size_t> findComponent(std::string_view text, Language language) {
    SourceCursor cursor(text, delphi, language);
    PascalTokens tokens(cursor);
    try {
        while (!tokens.atEnd()) {
            const std::size_t at = tokens.offset();
            if (isObjectKeyword(tokens.peekName())) {
                tokens.skipToken();
                tokens.readName();
                if (!tokens.takeSymbol(":")) continue;
                tokens.skipSpace();
                const std::size_t classStart = tokens.offset();
                const std::size_t classEnd = dottedNameEnd(text, classStart);
                const std::string_view className = text.substr(classStart, classEnd - classStart);
                if (same(lastPart(className), taskDialogClass)) return at;
                continue;
            }
            tokens.skipToken();
        }
    } catch (const ReadFailure&) {
        // A comment or string never closed ends what can be searched.
    }
    return std::nullopt;
}

}  // namespace

std::optional<PlacedTaskDialogReading> readTaskDialogComponent(std::string_view text, Language language) {
    const std::optional<std::size_t> start = findComponent(text, language);
    if (!start) return std::nullopt;
    return ComponentReader(text, language, *start).read();
}

}  // namespace quillora
