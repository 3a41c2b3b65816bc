#include "reading/c_button_arrays.hpp"

#include <algorithm>

#include "reading/c_statement_walker.hpp"
#include "reading/c_taskdialog_members.hpp"

namespace quillora {

namespace {

class ButtonArrayReader {
public:
    ButtonArrayReader(CEvaluator& evaluator, std::string_view arrayMember, std::size_t end)
        : evaluator_(evaluator), context_(evaluator.context()), name_(arrayMember), end_(end) {}

    std::vector<ReadButton> read(const std::optional<CTokenRange>& array, const std::optional<ButtonCount>& count,
                                 std::string_view countMember) {
        if (array) find(*array);
        if (!count) return {};
        if (count->value < 0 || static_cast<std::size_t>(count->value) > buttons_.size()) {
            context_.failAt(count->offset, TextId::TaskReadingCountOverArray,
                            {countMember, std::to_string(count->value), context_.quoted(name_),
                             std::to_string(buttons_.size())});
        }
        buttons_.resize(static_cast<std::size_t>(count->value));
        return std::move(buttons_);
    }

private:
    // Where the array's elements are: in place, or in a definition of the text.
    void find(const CTokenRange& value) {
        const CEvaluator::Depth depth(evaluator_, value.empty() ? context_.tokens.text.size() : value.front().offset);
        CTokenRange array = withoutParentheses(context_.tokens, value);
        if (array.empty()) context_.failExpecting(value, 0, context_.phrase(TextId::TaskReadingValuePhrase));
        if (array.size() == 1 && (context_.is(array[0], "NULL") || context_.is(array[0], "nullptr") ||
                                  context_.textOf(array[0]) == "0")) {
            return;
        }
        if (context_.is(array[0], "(") && array[0].match != noMatch && array[0].match + 1 < array.end) {
            const CTokenRange cast{array.tokens, array.begin + 1, array[0].match};
            array.begin = array[0].match + 1u;
            if (isBraced(context_.tokens, array)) return inPlace(array, cast);  // (TASKDIALOG_BUTTON[]){ … }
        }
        const std::optional<std::size_t> name = arrayName(array);
        if (!name) context_.failExpecting(array, 0, context_.phrase(TextId::TaskReadingButtonArrayPhrase));
        const CToken& token = array[*name];
        name_ = context_.textOf(token);
        const CDefinition* definition = evaluator_.definitionOf(name_, token.offset);
        if (!definition || definition->kind != CDefinitionKind::Variable ||
            (definition->value.empty() && !definition->isArray)) {
            context_.failAt(token.offset, TextId::TaskReadingArrayNotDefined, {context_.quoted(name_)});
        }
        if (!definition->isArray && !isBraced(context_.tokens, definition->value)) return find(definition->value);
        fromDefinition(*definition);
    }

    // a, &a[0], &a, a.data(), std::data(a): where the name stands.
    std::optional<std::size_t> arrayName(const CTokenRange& array) const {
        std::size_t i = context_.is(array[0], "&") ? 1 : 0;
        if (i + 4 < array.size() + 1 && context_.is(array[i], "std") && context_.is(array[i + 1], "::") &&
            context_.is(array[i + 2], "data") && context_.is(array[i + 3], "(")) {
            i += 4;
        }
        if (i >= array.size() || array[i].kind != CTokenKind::Name) return std::nullopt;
        const std::size_t name = i++;
        if (i < array.size() && context_.is(array[i], "[") && array[i].match != noMatch) {
            i = array[i].match - array.begin + 1;
        } else if (i + 2 < array.size() && context_.is(array[i], ".") && context_.is(array[i + 1], "data") &&
                   context_.is(array[i + 2], "(")) {
            i += 4;
        } else if (i < array.size() && context_.is(array[i], ")")) {
            ++i;
        }
        return i == array.size() ? std::optional<std::size_t>(name) : std::nullopt;
    }

    void inPlace(const CTokenRange& list, const CTokenRange& cast) {
        for (std::size_t i = 0; i < cast.size(); ++i) {
            if (context_.is(cast[i], "[") && cast[i].match != noMatch) {
                sized({cast.tokens, cast.begin + i + 1, cast[i].match}, bracedElements(context_.tokens, list));
                return;
            }
        }
        sized({}, bracedElements(context_.tokens, list));
    }

    void fromDefinition(const CDefinition& definition) {
        sized(definition.isArray ? definition.arraySize : CTokenRange{}, listedElements(context_.tokens, definition));
        assignments(definition);
    }

    // The elements listed, then the empty ones up to the declared size.
    void sized(const CTokenRange& size, const std::vector<CTokenRange>& elements) {
        for (const CTokenRange& element : elements) buttons_.push_back(button(element));
        if (size.empty()) return;
        const std::int64_t places = evaluator_.integer(size, name_);
        if (places < 0 || static_cast<std::size_t>(places) < elements.size()) {
            context_.failAt(size.front().offset, TextId::TaskReadingTooManyElements,
                            {context_.quoted(name_), std::to_string(places)});
        }
        buttons_.resize(static_cast<std::size_t>(places), ReadButton{std::int64_t{0}, {}});
    }

    // {id, text}, {.nButtonID = id, .pszButtonText = text}, TASKDIALOG_BUTTON{…}.
    ReadButton button(CTokenRange element) {
        if (!element.empty() && context_.is(element[0], buttonType)) ++element.begin;
        if (!element.empty() && context_.is(element[0], "(") && element[0].match != noMatch) {
            element.begin = element[0].match + 1u;  // (TASKDIALOG_BUTTON){ … }
        }
        if (!isBraced(context_.tokens, element)) {
            context_.failExpecting(element, 0, context_.phrase(TextId::TaskReadingButtonPhrase));
        }
        ReadButton read{std::int64_t{0}, {}};
        std::size_t place = 0;
        for (CTokenRange field : bracedElements(context_.tokens, element)) {
            if (field.size() > 2 && context_.is(field[0], ".") && context_.is(field[2], "=")) {
                place = memberPlace(field[1]);
                field.begin += 3;
            }
            if (place >= buttonMembers.size()) context_.failExpecting(field, 0, context_.quoted("}"));
            set(read, place++, field);
        }
        return read;
    }

    std::size_t memberPlace(const CToken& member) const {
        const auto found = std::find(buttonMembers.begin(), buttonMembers.end(), context_.textOf(member));
        if (found == buttonMembers.end()) {
            context_.failAt(member.offset, TextId::TaskReadingUnknownMember, {buttonType, context_.textOf(member)});
        }
        return static_cast<std::size_t>(found - buttonMembers.begin());
    }

    void set(ReadButton& button, std::size_t place, const CTokenRange& value) {
        if (place == 0) {
            button.id = idValue(evaluator_, value);
        } else {
            button.text = textValue(evaluator_, value);
        }
    }

    // a[1].pszButtonText = …; a[1] = {…}; from the array's definition to the dialog's call.
    void assignments(const CDefinition& definition) {
        const std::vector<CToken>& code = context_.tokens.code;
        const auto declared =
            std::lower_bound(code.begin(), code.end(), definition.offset,
                             [](const CToken& token, std::size_t offset) { return token.offset < offset; });
        if (declared == code.end() || declared->offset != definition.offset) return;
        CStatementWalker walker(context_, {definition.name});
        walker.walk(static_cast<std::size_t>(declared - code.begin()) + 1, end_, [&](std::size_t i) {
            return std::optional<std::size_t>(assignment(walker, definition, i));
        });
    }

    std::size_t assignment(const CStatementWalker& walker, const CDefinition& definition, std::size_t i) {
        const std::vector<CToken>& code = context_.tokens.code;
        if (!context_.codeIsName(i) || context_.textOf(code[i]) != definition.name || !context_.codeIs(i + 1, "[") ||
            code[i + 1].match == noMatch || evaluator_.definitionOf(definition.name, code[i].offset) != &definition) {
            return i + 1;
        }
        const std::size_t after = code[i + 1].match + 1;
        std::optional<std::size_t> place;
        std::size_t value = after + 1;
        if (context_.codeIs(after, ".") && context_.codeIsName(after + 1) && context_.codeIs(after + 2, "=")) {
            place = memberPlace(code[after + 1]);
            value = after + 3;
        } else if (!context_.codeIs(after, "=")) {
            return i + 1;
        }
        const std::size_t valueEnd = expressionEnd(context_.tokens, code, value, code.size());
        if (valueEnd == code.size()) context_.failCutShort(code[i].offset);
        const std::int64_t index =
            evaluator_.integer({&code, i + 2, code[i + 1].match}, std::string(definition.name) + "[…]");
        if (index < 0 || static_cast<std::size_t>(index) >= buttons_.size()) {
            context_.failAt(code[i + 2].offset, TextId::TaskReadingIndexOutOfRange,
                            {std::to_string(index), context_.quoted(definition.name), std::to_string(buttons_.size())});
        }
        if (walker.conditional(i)) context_.leave(LeftAside::ConditionalCode);
        const CTokenRange assigned{&code, value, valueEnd};
        if (place) {
            set(buttons_[static_cast<std::size_t>(index)], *place, assigned);
        } else {
            buttons_[static_cast<std::size_t>(index)] = button(assigned);
        }
        return valueEnd;
    }

    CEvaluator& evaluator_;
    CReadingContext& context_;
    std::string_view name_;  // the array's, as refusals name it
    std::size_t end_;
    std::vector<ReadButton> buttons_;
};

}  // namespace

std::vector<ReadButton> readButtonArray(CEvaluator& evaluator, const std::optional<CTokenRange>& array,
                                        const std::optional<ButtonCount>& count, std::string_view arrayMember,
                                        std::string_view countMember, std::size_t end) {
    return ButtonArrayReader(evaluator, arrayMember, end).read(array, count, countMember);
}

}  // namespace quillora
