#include "reading/pascal_sets.hpp"

namespace quillora {

namespace {

// set := term { (+ | - | *) term }; term := [ elements ] | ( set ) |
// cast ( set ) | the name of a whole set.
class SetReader {
public:
    SetReader(PascalTokens& tokens, std::string_view member, const SetNames& names)
        : tokens_(tokens), member_(member), names_(names) {}

    std::uint32_t read() {
        std::uint32_t value = term();
        for (;;) {
            if (tokens_.takeSymbol("+")) {
                value |= term();
            } else if (tokens_.takeSymbol("-")) {
                value &= ~term();
            } else if (tokens_.takeSymbol("*")) {
                value &= term();
            } else {
                return value;
            }
        }
    }

    std::size_t element() {
        tokens_.skipSpace();
        const std::size_t at = tokens_.offset();
        if (!tokens_.cursor().atName()) cannotEvaluate(tokens_, at, member_);
        const std::optional<std::size_t> found = names_.element(lastPart(readDottedName(tokens_)));
        if (!found) cannotEvaluate(tokens_, at, member_);
        return *found;
    }

private:
    std::uint32_t term() {
        tokens_.skipSpace();
        const std::size_t at = tokens_.offset();
        if (tokens_.takeSymbol("[")) return elements();
        if (tokens_.takeSymbol("(")) return inner();
        if (!tokens_.cursor().atName()) cannotEvaluate(tokens_, at, member_);
        const std::string_view name = readDottedName(tokens_);
        if (names_.isCast && names_.isCast(lastPart(name)) && tokens_.takeSymbol("(")) return inner();
        if (names_.whole) {
            if (const std::optional<std::uint32_t> whole = names_.whole(lastPart(name))) return *whole;
        }
        cannotEvaluate(tokens_, at, member_);
    }

    std::uint32_t inner() {
        const SourceCursor::Nesting nesting(tokens_.cursor());
        const std::uint32_t value = read();
        if (!tokens_.takeSymbol(")")) cannotEvaluate(tokens_, tokens_.offset(), member_);
        return value;
    }

    std::uint32_t elements() {
        std::uint32_t value = 0;
        if (tokens_.takeSymbol("]")) return value;
        do {
            const std::size_t first = element();
            std::size_t last = first;
            if (tokens_.takeSymbol("..")) last = element();
            for (std::size_t bit = first; bit <= last; ++bit) value |= 1u << bit;
        } while (tokens_.takeSymbol(","));
        if (!tokens_.takeSymbol("]")) cannotEvaluate(tokens_, tokens_.offset(), member_);
        return value;
    }

    PascalTokens& tokens_;
    std::string_view member_;
    const SetNames& names_;
};

}  // namespace

std::uint32_t readPascalSet(PascalTokens& tokens, std::string_view member, const SetNames& names) {
    return SetReader(tokens, member, names).read();
}

std::size_t readPascalSetElement(PascalTokens& tokens, std::string_view member, const SetNames& names) {
    return SetReader(tokens, member, names).element();
}

void cannotEvaluate(PascalTokens& tokens, std::size_t at, std::string_view member) {
    const SourceCursor probe(tokens.cursor().text(), SourceLanguage::Delphi, tokens.cursor().refusalLanguage(), at);
    tokens.cursor().failAt(at, TextId::ReadingCannotEvaluate, {probe.nextTokenName(), member});
}

std::string_view readDottedName(PascalTokens& tokens) {
    tokens.skipSpace();
    SourceCursor& cursor = tokens.cursor();
    const std::size_t start = cursor.offset();
    const std::size_t end = dottedNameEnd(cursor.text(), start);
    cursor.advance(end - start);
    return cursor.text().substr(start, end - start);
}

std::string_view lastPart(std::string_view dotted) { return dotted.substr(dotted.rfind('.') + 1); }

}  // namespace quillora
