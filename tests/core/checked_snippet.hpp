// The snippets of the core's tests, each held to the limits of Delphi's
// compiler that Free Pascal does not check: no character string over 255
// characters (E2056), no line over 1023 (F2069).
#pragma once

#include <gtest/gtest.h>

#include "delphi_decoder.hpp"
#include "messagebox/snippet.hpp"
#include "pascal_strings.hpp"

namespace quillora {

inline void expectWithinDelphiLimits(std::string_view pascalSource) {
    EXPECT_LE(testing::longestCharacterString(pascalSource), testing::delphiCharacterStringLimit) << pascalSource;
    for (std::size_t length : testing::physicalLineLengths(pascalSource)) EXPECT_LE(length, 1023u);
}

// buildSnippet, its Delphi forms checked.
inline std::vector<std::string> checkedSnippet(const DesignerChoices& choices, const CodeForm& form = {},
                                               Language language = Language::French) {
    std::vector<std::string> lines = buildSnippet(choices, form, language);
    if (form.call != CallForm::MessageBoxW) expectWithinDelphiLimits(joinLines(lines));
    return lines;
}

// buildCallExpression, its Delphi forms checked.
inline std::string checkedCallExpression(const DesignerChoices& choices, const CodeForm& form = {},
                                         Language language = Language::French) {
    std::string call = buildCallExpression(choices, form, language);
    if (form.call != CallForm::MessageBoxW) expectWithinDelphiLimits(call);
    return call;
}

}  // namespace quillora
