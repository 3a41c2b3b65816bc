#include "reading/library_signs.hpp"

#include <array>

#include "reading/pascal_tokens.hpp"
#include "reading/source_lexis.hpp"

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

constexpr std::array<std::string_view, 2> delphiNamespaces{"Vcl", "Winapi"};
constexpr std::string_view dialogsUnit = "Dialogs";
// Units of the LCL and of Lazarus's own packages, which Delphi has not.
constexpr std::array<std::string_view, 6> lclUnits{"LCLType", "LCLIntf", "LCLProc", "LResources", "LazUTF8", "LazFileUtils"};

// Dialogs alone is a sign in a units comment only: Delphi code names it so
// too, before XE2 and wherever the project's unit scope names find
// Vcl.Dialogs.
void noteName(std::string_view name, bool inComment, LibrarySigns& signs) {
    const std::string_view first = name.substr(0, name.find('.'));
    if (first.size() < name.size()) {
        for (std::string_view space : delphiNamespaces) {
            if (sameName(first, space, delphi)) signs.vcl(SignStrength::Strong);
        }
    }
    if (inComment) {
        if (first == dialogsUnit) signs.lcl(SignStrength::Weak);
        return;
    }
    for (std::string_view unit : lclUnits) {
        if (sameName(name, unit, delphi)) signs.lcl(SignStrength::Strong);
    }
}

bool startsWithWord(std::string_view text, std::string_view word) {
    return text.size() >= word.size() && sameName(text.substr(0, word.size()), word, delphi) &&
           (text.size() == word.size() || !isNameCharacter(text[word.size()]));
}

// Free Pascal's {$mode …} and a form's resource, {$R *.lfm} or {$R *.dfm}.
void noteDirective(std::string_view comment, LibrarySigns& signs) {
    if (comment.size() < 2 || comment[0] != '{' || comment[1] != '$') return;
    const std::string_view directive = comment.substr(2);
    if (startsWithWord(directive, "mode")) signs.lcl(SignStrength::Strong);
    if (!startsWithWord(directive, "R")) return;
    const std::size_t dot = directive.rfind('.');
    if (dot == std::string_view::npos) return;
    const std::string_view extension = directive.substr(dot + 1, 3);
    if (sameName(extension, "lfm", delphi)) signs.lcl(SignStrength::Strong);
    if (sameName(extension, "dfm", delphi)) signs.vcl(SignStrength::Weak);
}

// Notes the names of [from, to), every character taken as code or as a
// comment's words.
void noteNames(std::string_view text, std::size_t from, std::size_t to, bool inComment, LibrarySigns& signs) {
    for (std::size_t at = from; at < to;) {
        if (!isNameStart(text[at]) || (at > from && isNameCharacter(text[at - 1]))) {
            ++at;
            continue;
        }
        const std::size_t end = dottedNameEnd(text.substr(0, to), at);
        noteName(text.substr(at, end - at), inComment, signs);
        at = end;
    }
}

}  // namespace

void LibrarySigns::add(const LibrarySigns& other) {
    strongLcl_ = strongLcl_ || other.strongLcl_;
    strongVcl_ = strongVcl_ || other.strongVcl_;
    weakLcl_ = weakLcl_ || other.weakLcl_;
    weakVcl_ = weakVcl_ || other.weakVcl_;
}

LibrarySigns unitSigns(std::string_view text) {
    LibrarySigns signs;
    bool inCode = false;  // the units comment comes before the code; later comments hold other words
    for (std::size_t at = 0; at < text.size();) {
        if (const std::size_t end = commentEnd(text, at, delphi); end != at) {
            const std::size_t close = end == notClosed ? text.size() : end;
            noteDirective(text.substr(at, close - at), signs);
            if (!inCode) noteNames(text, at, close, true, signs);
            at = close;
            continue;
        }
        inCode = inCode || !isSpace(text[at]);
        if (const std::size_t literal = literalEnd(text, at, delphi); literal != at) {
            at = literal == notClosed ? lineEnd(text, at) : literal;
        } else if (isNameStart(text[at])) {
            const std::size_t nameClose = dottedNameEnd(text, at);
            noteName(text.substr(at, nameClose - at), false, signs);
            at = nameClose;
        } else {
            at = isDigit(text[at]) ? nameEnd(text, at) : at + 1;
        }
    }
    return signs;
}

}  // namespace quillora
