// The table of the program's texts: every text in every language, and the
// placeholders filled in whatever order a language puts them.
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "language/texts.hpp"

namespace quillora {
namespace {

std::set<std::string> placeholdersOf(std::string_view text) {
    static const std::regex placeholder(R"(\{\d\})");
    std::set<std::string> found;
    const std::string copy(text);
    for (auto it = std::sregex_iterator(copy.begin(), copy.end(), placeholder); it != std::sregex_iterator(); ++it) {
        found.insert(it->str());
    }
    return found;
}

TEST(Texts, EveryTextIsGivenInEveryLanguageWithTheSamePlaceholders) {
    ASSERT_EQ(allTexts().size(), static_cast<std::size_t>(TextId::textCount));
    for (std::size_t i = 0; i < allTexts().size(); ++i) {
        const TextRow& row = allTexts()[i];
        SCOPED_TRACE("text " + std::to_string(i) + ": " + std::string(row.inLanguage[0]));
        EXPECT_EQ(static_cast<std::size_t>(row.value), i);
        for (const LanguageInfo& language : languages) {
            const std::string_view text = textOf(row.value, language.value);
            EXPECT_FALSE(text.empty()) << language.storedWord;
            EXPECT_EQ(placeholdersOf(text), placeholdersOf(row.inLanguage[0])) << language.storedWord;
        }
    }
}

TEST(Texts, TheLanguagesAreStoredAsTheirWords) {
    EXPECT_EQ(fromStoredWord(languages, "fr"), Language::French);
    EXPECT_EQ(fromStoredWord(languages, "en"), Language::English);
    for (std::string_view damaged : {"", "FR", "En", "fr ", "de", "english"}) {
        EXPECT_EQ(fromStoredWord(languages, damaged), std::nullopt) << damaged;
    }
}

TEST(Texts, TheMenuThatChoosesTheLanguageReadsTheSameInEveryLanguage) {
    for (TextId id : {TextId::LanguageMenu, TextId::LanguageFrench, TextId::LanguageEnglish}) {
        EXPECT_EQ(textOf(id, Language::French), textOf(id, Language::English));
    }
    EXPECT_EQ(textOf(TextId::LanguageMenu, Language::French), "&Langue / Language");
}

}  // namespace
}  // namespace quillora
