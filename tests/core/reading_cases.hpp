// The readers' tables of cases: each row a text and what reading it gives,
// the same design in every language of the refusals, or the whole refusal
// in French and in English. `read(text, language)` is the reader.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "language/language.hpp"
#include "read_design_printer.hpp"

namespace quillora {

template <typename Expected>
struct ReadingCase {
    const char* name;
    std::string text;
    Expected expected;
};

template <typename Expected, typename Read>
void expectReadings(std::span<const ReadingCase<Expected>> cases, Read read) {
    for (const ReadingCase<Expected>& c : cases) {
        SCOPED_TRACE(c.name);
        for (const LanguageInfo& language : languages) {
            const auto reading = read(c.text, language.value);
            EXPECT_EQ(reading, decltype(reading)(c.expected)) << c.text;
        }
    }
}

struct RefusalCase {
    const char* name;
    std::string text;
    std::string french;
    std::string english;
};

template <typename Read>
void expectRefusals(std::span<const RefusalCase> cases, Read read) {
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto french = read(c.text, Language::French);
        EXPECT_EQ(french, decltype(french)(ReadRefusal{c.french})) << c.text;
        const auto english = read(c.text, Language::English);
        EXPECT_EQ(english, decltype(english)(ReadRefusal{c.english})) << c.text;
    }
}

}  // namespace quillora
