// The languages the program speaks: in its windows, its boxes and the
// comments of the code it writes. French is the default, the language of
// every text when nothing else was chosen.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "indexed_table.hpp"

namespace quillora {

enum class Language { French, English };

struct LanguageInfo {
    Language value;
    std::string_view storedWord;  // as the settings keep it
};

// The settings' value name for the chosen language.
inline constexpr std::string_view languageSetting = "Langue";

inline constexpr std::array<LanguageInfo, 2> languages{{
    {Language::French, "fr"},
    {Language::English, "en"},
}};
static_assert(indexedByValue(languages));

inline constexpr std::size_t languageCount = languages.size();

constexpr const LanguageInfo& info(Language value) { return languages[static_cast<std::size_t>(value)]; }

}  // namespace quillora
