// What every Delphi accepts, through the real program: texts typed or pasted
// into the designer whose Delphi code must be cut into character strings of
// at most 255 characters, or must warn that Delphi's 32-bit compiler refuses it.
#include <gtest/gtest.h>

#include <string>

#include "actions.hpp"
#include "driver.hpp"
#include "pascal_strings.hpp"

namespace quillora::gui {
namespace {

std::wstring repeat(std::wstring_view piece, std::size_t times) {
    std::wstring text;
    for (std::size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Lines, accents, apostrophes and emoji, cut to exactly `units` UTF-16 units.
std::wstring textOfUnits(std::size_t units) {
    const std::wstring line = L"L'\u00e9t\u00e9 \U0001F600 est l\u00e0.\r\n";
    std::wstring text = repeat(line, units / line.size());
    return text + std::wstring(units - text.size(), L'x');
}

struct LimitCase {
    const char* name;
    std::wstring title, message;
    bool warned;  // by the E2283 comment
};

TEST(DelphiLimits, TheCopiedCodeKeepsEachCharacterStringWithin255AndWarnsPast64KB) {
    const LimitCase cases[] = {
        {"a line of 255 characters, then a line break", L"", std::wstring(255, L'a') + L"\r\nb", false},
        {"300 tabs", L"", std::wstring(300, L'\t'), false},
        {"254 letters, a tab, 254 letters", L"", std::wstring(254, L'x') + L"\t" + std::wstring(254, L'y'), false},
        {"title and message of 32,768 UTF-16 units together", L"Journal \U0001F4D3", textOfUnits(32768 - 10), true},
    };
    Program program;
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.name);
        program.setText(program.edit(0), c.title);
        // Texts this long are pasted, as a person would: see Program::paste.
        program.setText(program.edit(1), L"");
        ASSERT_TRUE(program.paste(program.edit(1), c.message));
        ASSERT_EQ(textLength(program.edit(0)) + textLength(program.edit(1)), c.title.size() + c.message.size());

        ASSERT_TRUE(copyCode(program));
        const std::wstring copied = clipboardUnicodeText().value_or(L"");
        EXPECT_EQ(copied, snippetText(c.title, c.message));
        EXPECT_LE(testing::longestCharacterString(narrow(copied)), testing::delphiCharacterStringLimit);
        EXPECT_EQ(copied.substr(0, copied.find(L"\r\n")),
                  c.warned ? L"// Attention : le compilateur Delphi 32 bits refuse ce code (E2283)." : L"var choix: integer;");
    }
}

}  // namespace
}  // namespace quillora::gui
