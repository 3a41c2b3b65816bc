#include "reading/c_taskdialog_values.hpp"

#include <algorithm>
#include <array>

#include "literals/c_string_reader.hpp"
#include "literals/text_builder.hpp"
#include "reading/c_header_names.hpp"

namespace quillora {

namespace {

// What a callback that handles a notification or sends a message shows
// beyond the design; none for the link clicked, which the design holds.
struct CallbackName {
    std::string_view name;
    std::optional<LeftAside> shows;
};

constexpr std::array<CallbackName, 10> callbackNames{{
    {"TDN_HYPERLINK_CLICKED", std::nullopt},
    {"TDN_TIMER", LeftAside::Timer},
    {"TDM_SET_PROGRESS_BAR_POS", LeftAside::ProgressBar},
    {"TDM_SET_PROGRESS_BAR_RANGE", LeftAside::ProgressBar},
    {"TDM_SET_PROGRESS_BAR_STATE", LeftAside::ProgressBar},
    {"TDM_SET_PROGRESS_BAR_MARQUEE", LeftAside::ProgressBar},
    {"TDM_SET_MARQUEE_PROGRESS_BAR", LeftAside::ProgressBar},
    {"TDM_SET_BUTTON_ELEVATION_REQUIRED_STATE", LeftAside::ElevationShield},
    {"TDM_ENABLE_BUTTON", LeftAside::DisabledButton},
    {"TDM_ENABLE_RADIO_BUTTON", LeftAside::DisabledButton},
}};

constexpr std::array<std::string_view, 3> namedCasts{"static_cast", "reinterpret_cast", "const_cast"};

struct IconNumber {
    std::int64_t number;  // as MAKEINTRESOURCE keeps it
    TaskDialogIcon icon;
};

constexpr std::array<IconNumber, 4> iconNumbers{{
    {resourceNumber(-1), TaskDialogIcon::Warning},
    {resourceNumber(-2), TaskDialogIcon::Error},
    {resourceNumber(-3), TaskDialogIcon::Information},
    {resourceNumber(-4), TaskDialogIcon::Shield},
}};

// The value without its casts and parentheses: (LPCWSTR)(x), static_cast<T>(x).
CTokenRange uncast(const CReadingContext& context, CTokenRange range) {
    for (;;) {
        range = withoutParentheses(context.tokens, range);
        if (range.size() > 1 && context.is(range[0], "(") && range[0].match != noMatch &&
            range[0].match + 1 < range.end) {
            range.begin = range[0].match + 1u;
            continue;
        }
        if (range.size() > 3 && range[0].kind == CTokenKind::Name &&
            std::find(namedCasts.begin(), namedCasts.end(), context.textOf(range[0])) != namedCasts.end()) {
            std::size_t open = 1;
            while (open < range.size() && !context.is(range[open], "(")) ++open;
            if (open < range.size() && range[open].match == range.end - 1) {
                range = {range.tokens, range.begin + open + 1, range.end - 1};
                continue;
            }
        }
        return range;
    }
}

bool isNull(const CReadingContext& context, const CTokenRange& range) {
    return range.size() == 1 && (context.is(range[0], "NULL") || context.is(range[0], "nullptr") ||
                                 (range[0].kind == CTokenKind::Number && context.textOf(range[0]) == "0"));
}

// a ? b : c: where b stands, or none.
std::optional<CTokenRange> firstBranch(const CReadingContext& context, const CTokenRange& range) {
    std::optional<std::size_t> question;
    std::size_t open = 0;
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const CToken& token = (*range.tokens)[i];
        if ((context.is(token, "(") || context.is(token, "[") || context.is(token, "{")) && token.match != noMatch) {
            i = token.match;
        } else if (context.is(token, "?")) {
            if (!question) question = i;
            ++open;
        } else if (context.is(token, ":") && question && --open == 0) {
            return CTokenRange{range.tokens, *question + 1, i};
        }
    }
    return std::nullopt;
}

// The text of a raw string, R"delimiter(…)delimiter": its characters as
// typed, each line break one LF, as the compiler reads them.
void appendRawString(const CReadingContext& context, const CToken& token, std::string& text) {
    const std::string_view spelling = context.textOf(token);
    const std::size_t quote = spelling.find('"');
    const std::size_t open = spelling.find('(', quote);
    const std::size_t delimiter = open - quote - 1;
    const std::size_t contentStart = open + 1;
    const std::size_t contentEnd = spelling.size() - delimiter - 2;
    const SourceCursor cursor = context.cursorAt(token.offset);
    TextBuilder builder(cursor, TextRole::DialogText);
    for (std::size_t i = contentStart; i < contentEnd;) {
        const std::size_t lineBreak = std::min(spelling.find_first_of("\r\n", i), contentEnd);
        builder.appendTyped(spelling.substr(i, lineBreak - i), token.offset + i);
        if (lineBreak == contentEnd) break;
        builder.appendCode('\n', token.offset + lineBreak);
        i = lineBreak + (spelling.substr(lineBreak, 2) == "\r\n" ? 2 : 1);
    }
    text += builder.finish();
}

// Literals joined, each in any of its forms; none when the range holds
// anything else, or a literal no wchar_t text takes (U"…", u8"…").
std::optional<std::string> literals(const CReadingContext& context, const CTokenRange& range) {
    std::string text;
    for (std::size_t i = range.begin; i < range.end;) {
        const CToken& token = (*range.tokens)[i];
        const std::string_view spelling = context.textOf(token);
        if (spelling.starts_with("U") || spelling.starts_with("u8")) return std::nullopt;
        if (token.kind == CTokenKind::RawString) {
            appendRawString(context, token, text);
            ++i;
            continue;
        }
        const bool macro = token.kind == CTokenKind::Name &&
                           std::find(cTextMacros.begin(), cTextMacros.end(), spelling) != cTextMacros.end();
        if (token.kind != CTokenKind::String && !macro) return std::nullopt;
        SourceCursor cursor = context.cursorAt(token.offset);
        text += readCText(cursor, TextRole::DialogText, CharacterWidth::Wide);
        while (i < range.end && (*range.tokens)[i].end() <= cursor.offset()) ++i;
        if (i < range.end && (*range.tokens)[i].offset < cursor.offset()) return std::nullopt;
    }
    return text;
}

}  // namespace

std::string textValue(CEvaluator& evaluator, const CTokenRange& range) {
    CReadingContext& context = evaluator.context();
    for (std::size_t i = 0; i < range.size(); ++i) {
        if (range[i].kind == CTokenKind::UnclosedLiteral) {
            context.failAt(range[i].offset, TextId::ReadingStringNotClosed);
        }
    }
    CTokenRange value = uncast(context, range);
    if (value.empty()) context.failExpecting(range, 0, context.phrase(TextId::TaskReadingValuePhrase));
    const CEvaluator::Depth depth(evaluator, value.front().offset);
    if (const std::optional<CTokenRange> branch = firstBranch(context, value)) {
        context.leave(LeftAside::ConditionalCode);
        return textValue(evaluator, *branch);
    }
    if (isNull(context, value)) return {};
    if (value.front().kind != CTokenKind::Name || (value.size() > 1 && context.is(value[1], "(")) ||
        std::find(cTextMacros.begin(), cTextMacros.end(), context.textOf(value.front())) != cTextMacros.end()) {
        if (const std::optional<std::string> text = literals(context, value)) return *text;
    } else {
        // A name of the text, maybe qualified, maybe with .c_str() or .data().
        std::size_t last = 0;
        while (last + 2 < value.size() && context.is(value[last + 1], "::") &&
               value[last + 2].kind == CTokenKind::Name) {
            last += 2;
        }
        const bool accessor = value.size() == last + 5 && context.is(value[last + 1], ".") &&
                              (context.is(value[last + 2], "c_str") || context.is(value[last + 2], "data")) &&
                              context.is(value[last + 3], "(") && context.is(value[last + 4], ")");
        const CDefinition* definition = evaluator.definitionOf(context.textOf(value[last]), value[last].offset);
        if ((value.size() == last + 1 || accessor) && definition && !definition->value.empty() &&
            (definition->kind == CDefinitionKind::Variable || definition->kind == CDefinitionKind::Macro)) {
            if (definition->inConditional) context.leave(LeftAside::ConditionalCode);
            CTokenRange held = definition->value;
            if (isBraced(context.tokens, held)) {
                const std::vector<CTokenRange> elements = bracedElements(context.tokens, held);
                if (elements.size() == 1) held = elements.front();
            }
            return textValue(evaluator, held);
        }
    }
    context.leave(LeftAside::RunTimeText);
    return {};
}

TaskDialogIcon iconValue(CEvaluator& evaluator, const CTokenRange& range, bool handle) {
    CReadingContext& context = evaluator.context();
    const CTokenRange value = uncast(context, range);
    if (value.empty()) context.failExpecting(range, 0, context.phrase(TextId::TaskReadingValuePhrase));
    if (isNull(context, value)) return TaskDialogIcon::None;
    if (!handle) {
        if (const std::optional<std::int64_t> number = evaluator.tryInteger(value)) {
            const std::int64_t resource = *number < 0 && *number >= -4 ? resourceNumber(*number) : *number;
            if (resource == 0) return TaskDialogIcon::None;
            for (const IconNumber& icon : iconNumbers) {
                if (icon.number == resource) return icon.icon;
            }
        }
    }
    context.leave(LeftAside::CustomIcon);
    return TaskDialogIcon::None;
}

ButtonId idValue(CEvaluator& evaluator, const CTokenRange& range) {
    CReadingContext& context = evaluator.context();
    if (range.empty()) context.failExpecting(range, 0, context.phrase(TextId::TaskReadingValuePhrase));
    if (const std::optional<std::int64_t> value = evaluator.tryInteger(range)) return *value;
    std::string spelling;
    for (std::size_t i = 0; i < range.size(); ++i) {
        if (i > 0) spelling += ' ';
        spelling += context.textOf(range[i]);
    }
    return spelling;
}

void readCallback(CEvaluator& evaluator, const CTokenRange& range) {
    CReadingContext& context = evaluator.context();
    CTokenRange value = uncast(context, range);
    if (!value.empty() && context.is(value.front(), "&")) ++value.begin;
    if (value.empty() || isNull(context, value)) return;
    const CEvaluator::Depth depth(evaluator, value.front().offset);
    std::optional<CTokenRange> body;
    if (context.is(value.front(), "[")) {
        // A lambda: [captures](parameters) … { body }.
        for (std::size_t i = 0; i < value.size(); ++i) {
            if ((context.is(value[i], "[") || context.is(value[i], "(")) && value[i].match != noMatch) {
                i = value[i].match - value.begin;
            } else if (context.is(value[i], "{") && value[i].match != noMatch) {
                body = CTokenRange{value.tokens, value.begin + i, value[i].match + 1u};
                break;
            }
        }
    } else if (value.back().kind == CTokenKind::Name) {
        const CDefinition* definition = evaluator.definitionOf(context.textOf(value.back()), value.back().offset);
        if (definition && definition->kind == CDefinitionKind::Function) body = definition->value;
        if (definition && definition->kind == CDefinitionKind::Variable && !definition->value.empty()) {
            return readCallback(evaluator, definition->value);
        }
    }
    bool opensLinks = false;
    bool doesMore = !body;
    for (std::size_t i = 0; body && i < body->size(); ++i) {
        const std::string_view name = context.textOf((*body)[i]);
        if ((*body)[i].kind != CTokenKind::Name || !(name.starts_with("TDN_") || name.starts_with("TDM_"))) continue;
        const auto known = std::find_if(callbackNames.begin(), callbackNames.end(),
                                        [&](const CallbackName& c) { return c.name == name; });
        if (known == callbackNames.end()) {
            doesMore = true;
        } else if (known->shows) {
            context.leave(*known->shows);
        } else {
            opensLinks = true;
        }
    }
    if (doesMore || !opensLinks) context.leave(LeftAside::EventHandler);
}

}  // namespace quillora
