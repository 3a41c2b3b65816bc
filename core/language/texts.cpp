#include "language/texts.hpp"

#include "indexed_table.hpp"

namespace quillora {

namespace {

using enum TextId;

constexpr std::array<TextRow, static_cast<std::size_t>(textCount)> texts{{
    {LanguageMenu, "&Langue / Language", "&Langue / Language"},
    {LanguageFrench, "&Français", "&Français"},
    {LanguageEnglish, "&English", "&English"},

    // The code the program writes. The words name the buttons as Windows'
    // own boxes do in each language.
    {CodeAnswerVariable, "choix", "choice"},
    {CodeCallComment, "appel de la MessageBox", "MessageBox call"},
    {CodeBlockComment, "si clic sur {0}", "if {0} is clicked"},
    {CodePlaceholderComment, "taper ici le code correspondant", "type your code here"},
    {CodeRejectedByDelphi32, "Attention : le compilateur Delphi 32 bits refuse ce code (E2283).",
     "Warning: the 32-bit Delphi compiler rejects this code (E2283)."},
    {CodeConstantsMissingFromFreePascal, "absentes de l'unité Windows de Free Pascal",
     "missing from Free Pascal's Windows unit"},
    {CodeWordOk, "ok", "OK"},
    {CodeWordCancel, "annuler", "Cancel"},
    {CodeWordAbort, "abandonner", "Abort"},
    {CodeWordRetry, "reessayer", "Retry"},
    {CodeWordIgnore, "ignorer", "Ignore"},
    {CodeWordYes, "oui", "Yes"},
    {CodeWordNo, "non", "No"},
    {CodeWordTryAgain, "reessayer", "Try Again"},
    {CodeWordContinue, "continuer", "Continue"},
}};

// The placeholders {0} to {9} a text holds, as bits.
constexpr unsigned placeholders(std::string_view text) {
    unsigned found = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}') {
            found |= 1u << (text[i + 1] - '0');
        }
    }
    return found;
}

constexpr bool everyLanguageGiven() {
    for (const TextRow& row : texts) {
        for (std::string_view text : row.inLanguage) {
            if (text.empty() || placeholders(text) != placeholders(row.inLanguage[0])) return false;
        }
    }
    return true;
}

static_assert(indexedByValue(texts), "the rows follow the order of TextId, one row a text");
static_assert(everyLanguageGiven(), "every text is given in every language, with the same placeholders");

}  // namespace

std::string_view textOf(TextId id, Language language) {
    return texts[static_cast<std::size_t>(id)].inLanguage[static_cast<std::size_t>(language)];
}

std::string formatText(TextId id, Language language, std::initializer_list<std::string_view> arguments) {
    return formatPattern(textOf(id, language), arguments);
}

std::string formatPattern(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' &&
                                 pattern[i + 1] <= '9' && pattern[i + 2] == '}';
        const auto index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            text += arguments.begin()[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::span<const TextRow> allTexts() { return texts; }

}  // namespace quillora
