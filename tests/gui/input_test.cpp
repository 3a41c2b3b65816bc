// Texts far longer than people type, and characters that trouble text layout
// and conversions, go through the real program intact.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <optional>
#include <string>

#include "driver.hpp"
#include "message_box.hpp"
#include "actions.hpp"

namespace quillora::gui {
namespace {

// Compares texts of millions of characters and, unlike EXPECT_EQ, tells where
// they part rather than printing them whole.
testing::AssertionResult sameText(const std::optional<std::wstring>& actual, const std::wstring& expected) {
    if (!actual) return testing::AssertionFailure() << "there is no text";
    if (*actual == expected) return testing::AssertionSuccess();
    const auto differs = std::mismatch(actual->begin(), actual->end(), expected.begin(), expected.end()).first;
    const auto at = static_cast<std::size_t>(differs - actual->begin());
    return testing::AssertionFailure() << actual->size() << " characters where " << expected.size()
                                       << " were expected; they part at " << at << ": \""
                                       << narrow(actual->substr(at, 40)) << "\" instead of \""
                                       << narrow(expected.substr(at, 40)) << '"';
}

// Laying out ten million characters takes Wine's edit control several seconds
// per step on a quiet machine; the bound leaves room for a busy one.
constexpr auto hugeTextTimeout = std::chrono::minutes(3);

// The text an edit of the program holds, through the clipboard as Ctrl+A
// Ctrl+C would give it: Wine cannot read texts this long from another process.
std::optional<std::wstring> copiedFrom(HWND edit) {
    putOnClipboard(L"avant");
    const DWORD before = GetClipboardSequenceNumber();
    if (!sendWithin(edit, EM_SETSEL, 0, -1) || !sendWithin(edit, WM_COPY, 0, 0, hugeTextTimeout) ||
        GetClipboardSequenceNumber() == before) {
        return std::nullopt;
    }
    return clipboardUnicodeText();
}

// How long each step took, for whoever tunes the program; not a requirement.
class StepTimer {
public:
    void lap(const char* step) {
        const auto now = std::chrono::steady_clock::now();
        std::cout << step << ": " << std::chrono::duration<double>(now - last_).count() << " s\n";
        last_ = now;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

TEST(HugeText, TenMegabytesOfMessageAreCopiedAndShownIntactAndTheProgramAnswersAfterwards) {
    const std::wstring title = L"Journal d'activit\u00e9";
    const std::wstring message = frenchText(10'000'000);
    const std::wstring expected = snippetText(title, message);
    std::cout << "message: " << narrow(message).size() << " bytes in UTF-8, snippet: " << expected.size()
              << " characters\n";
    Program program;
    program.setText(program.edit(0), title);
    StepTimer timer;
    ASSERT_TRUE(program.paste(program.edit(1), message, hugeTextTimeout));
    timer.lap("paste into the message");
    ASSERT_EQ(textLength(program.edit(1)), message.size());

    ASSERT_TRUE(copyCode(program, hugeTextTimeout));
    timer.lap("Copier le code");
    EXPECT_TRUE(sameText(clipboardUnicodeText(), expected)) << "Copier le code";
    EXPECT_TRUE(answers(program.designer()));

    timer.lap("clipboard read back");
    putOnClipboard(L"avant");
    ASSERT_TRUE(openCodeWindow(program, hugeTextTimeout));
    ASSERT_TRUE(answers(program.codeWindow(), hugeTextTimeout)) << "the code window lays out its text";
    timer.lap("Aper\u00e7u du code, laid out");
    EXPECT_TRUE(sameText(clipboardUnicodeText(), expected)) << "Aper\u00e7u du code";
    EXPECT_TRUE(sameText(copiedFrom(program.codeText()), expected)) << "the code window shows all of it";
    timer.lap("both read back");
    ASSERT_TRUE(closeCodeWindow(program, hugeTextTimeout));
    timer.lap("code window closed");
    EXPECT_TRUE(answers(program.designer()));
}

struct OddText {
    const char* name;
    std::wstring title, message;  // as typed
    // As the program reads them back and passes them on, where that differs.
    std::optional<std::wstring> shownTitle = std::nullopt, shownMessage = std::nullopt;
};

TEST(OddText, ControlCharactersScriptsEmojiAndLoneSurrogatesGoThroughPreviewCopyAndCodeWindow) {
    const OddText cases[] = {
        {"control characters", L"Alerte\x01\x07\x1b[0m\x7f",
         L"Tab\tici, tabulation verticale\x0b, saut de page\x0c, fin de texte\x03, NEL\x85, s\u00e9parateurs\u2028de "
         L"ligne\u2029de paragraphe, CR seul\rLF seul\nCR LF\r\nfin\x1f"},
        {"right to left", L"\u05e9\u05dc\u05d5\u05dd \u05e2\u05d5\u05dc\u05dd",
         L"\u0645\u0631\u062d\u0628\u0627 \u0628\u0627\u0644\u0639\u0627\u0644\u0645 : l'\u00e9t\u00e9 \u2067isol\u00e9"
         L"\u2069 \u202eTexte invers\u00e9\u202c, marques \u200e\u200f\r\n\u05d0\u05d1\u05d2 123 \u0661\u0662\u0663 \u20ac"},
        {"emoji", L"\U0001F600 R\u00e9sultat \U0001F389",
         L"Famille \U0001F468\u200d\U0001F469\u200d\U0001F467\u200d\U0001F466, pouce \U0001F44D\U0001F3FD, drapeau "
         L"\U0001F1EB\U0001F1F7, touche 1\ufe0f\u20e3, c\u0153ur \u2764\ufe0f"},
        {"combining marks", L"Cafe\u0301 cre\u0300me",
         L"\u0301d\u00e9but orphelin, Vie\u0302\u0323t Nam, Za\u0300\u0301\u0302\u0303\u0304\u0305\u0306\u0307\u0308"
         L"\u0309\u030a\u030b\u030c\u030d\u030e\u030f\u0351\u0352\u0353\u0354lgo, \u0915\u094d\u0937, \u1100\u1161\u11a8"},
        {"lone surrogates", L"Titre \xd83d",
         L"haut seul \xd800 bas seul \xdc00 invers\u00e9s \xde00\xd83d" L" paire \U0001F600",
         L"Titre \ufffd", L"haut seul \ufffd bas seul \ufffd invers\u00e9s \ufffd\ufffd paire \U0001F600"},
    };
    for (const OddText& c : cases) {
        SCOPED_TRACE(c.name);
        const std::wstring shownTitle = c.shownTitle.value_or(c.title);
        const std::wstring shownMessage = c.shownMessage.value_or(c.message);
        ASSERT_EQ(widen(narrow(shownTitle + shownMessage)), shownTitle + shownMessage) << "the test's own conversion is exact";
        const std::wstring expected = snippetText(shownTitle, shownMessage);
        Program program;
        program.setText(program.edit(0), c.title);
        program.setText(program.edit(1), c.message);
        ASSERT_EQ(program.text(program.edit(0)), c.title);
        ASSERT_EQ(program.text(program.edit(1)), c.message);

        const HWND box = openBoxPreview(program);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(windowText(box), shownTitle);
        EXPECT_EQ(messageBoxText(box), shownMessage);
        ASSERT_TRUE(closeBox(program, box));

        putOnClipboard(L"avant");
        ASSERT_TRUE(copyCode(program));
        EXPECT_EQ(clipboardUnicodeText(), expected);

        putOnClipboard(L"avant");
        ASSERT_TRUE(openCodeWindow(program));
        EXPECT_EQ(clipboardUnicodeText(), expected);
        EXPECT_EQ(program.text(program.codeText()), expected);
        ASSERT_TRUE(closeCodeWindow(program));
        EXPECT_TRUE(answers(program.designer()));
    }
}

}  // namespace
}  // namespace quillora::gui
