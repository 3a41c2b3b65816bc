#include "reading/taskdialog_code_values.hpp"

#include <array>
#include <functional>

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

// The casts that name these values' types.
constexpr std::array<std::string_view, 4> valueCasts{"TTaskDialogIcon", "TTaskDialogFlags", "TTaskDialogCommonButtons",
                                                     "TTaskDialogCommonButton"};

bool isValueCast(std::string_view name) {
    for (std::string_view cast : valueCasts) {
        if (sameName(lastPart(name), cast, delphi)) return true;
    }
    return false;
}

// The names of a set of `member`, which stands for its value `current`.
SetNames setNames(std::string_view member, std::uint32_t current,
                  std::function<std::optional<std::size_t>(std::string_view)> element) {
    return {std::move(element),
            [member, current](std::string_view name) {
                return sameName(name, member, delphi) ? std::optional(current) : std::nullopt;
            },
            isValueCast};
}

SetNames flagNames(std::string_view member, PascalFlagSet current, LibrarySigns& signs) {
    return setNames(member, current, [&signs](std::string_view name) { return pascalFlagIndex(name, signs); });
}

}  // namespace

bool atStatementEnd(PascalTokens& tokens) {
    if (tokens.atEnd() || tokens.atSymbol(";")) return true;
    const std::string_view name = tokens.peekName();
    return !name.empty() && endsExpression(name);
}

void expectStatementEnd(PascalTokens& tokens, std::string_view member) {
    if (!atStatementEnd(tokens)) cannotEvaluate(tokens, tokens.offset(), member);
}

std::variant<std::string, ComputedText> readTextValue(PascalTokens& tokens) {
    tokens.skipSpace();
    auto text = readDelphiTextOrComputed(tokens.cursor(), TextRole::DialogText);
    if (std::holds_alternative<std::string>(text) && !atStatementEnd(tokens)) {
        // What goes on after the string (a method, an operator) computes another text.
        return ComputedText{tokens.offset(), std::string(tokens.peekName())};
    }
    return text;
}

std::optional<std::size_t> readIconValue(PascalTokens& tokens, std::string_view member, LibrarySigns& signs) {
    tokens.skipSpace();
    const std::size_t at = tokens.offset();
    std::optional<std::size_t> icon;
    if (tokens.takeSymbol("-")) {
        // A negative number: one of Windows' own icons the libraries do not name.
        tokens.skipSpace();
        if (!tokens.cursor().atNumber()) cannotEvaluate(tokens, at, member);
        tokens.cursor().readNumber();
    } else if (tokens.cursor().atNumber()) {
        const std::uint32_t number = tokens.cursor().readNumber();
        if (number < pascalIcons.size() && !pascalIcons[number].lclOnly) icon = number;
    } else if (tokens.cursor().atName()) {
        const std::string_view name = readDottedName(tokens);
        if (isValueCast(name) && tokens.takeSymbol("(")) {
            icon = readIconValue(tokens, member, signs);
            if (!tokens.takeSymbol(")")) cannotEvaluate(tokens, tokens.offset(), member);
            return icon;
        }
        icon = pascalIconIndex(lastPart(name));
        if (!icon) cannotEvaluate(tokens, at, member);
        if (pascalIcons[*icon].lclOnly) signs.lcl(SignStrength::Strong);
        // The design has no place for the LCL's question icon.
        if (!pascalIcons[*icon].icon) icon.reset();
    } else {
        cannotEvaluate(tokens, at, member);
    }
    return icon;
}

PascalFlagSet readFlagsValue(PascalTokens& tokens, std::string_view member, PascalFlagSet current, LibrarySigns& signs) {
    return readPascalSet(tokens, member, flagNames(member, current, signs));
}

CommonButtonSet readCommonButtonsValue(PascalTokens& tokens, std::string_view member, CommonButtonSet current) {
    return readPascalSet(tokens, member, setNames(member, current, commonButtonBit));
}

CommonButton readCommonButtonValue(PascalTokens& tokens, std::string_view member) {
    return pascalCommonButtonOrder[readCommonButtonElement(tokens, member)];
}

std::size_t readFlagElement(PascalTokens& tokens, std::string_view member, LibrarySigns& signs) {
    return readPascalSetElement(tokens, member, flagNames(member, 0, signs));
}

std::size_t readCommonButtonElement(PascalTokens& tokens, std::string_view member) {
    return readPascalSetElement(tokens, member, setNames(member, 0, commonButtonBit));
}

std::optional<bool> readBooleanValue(PascalTokens& tokens) {
    const bool value = tokens.atName("True");
    if ((value || tokens.atName("False")) && (tokens.skipToken(), atStatementEnd(tokens))) return value;
    tokens.skipExpression();
    return std::nullopt;
}

std::string readModalResultValue(PascalTokens& tokens) {
    tokens.skipSpace();
    SourceCursor& cursor = tokens.cursor();
    std::string written;
    if (cursor.atNumber()) {
        written = std::to_string(cursor.readNumber());
    } else if (cursor.atName()) {
        written = lowerCaseName(lastPart(readDottedName(tokens)));
    }
    if (!atStatementEnd(tokens) && !tokens.atSymbol(")")) {
        tokens.skipExpression();
        return {};
    }
    return written;
}

}  // namespace quillora
