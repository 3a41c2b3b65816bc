// The keyboard, pressed for real: Tab order, arrow keys, Enter.
#include <gtest/gtest.h>

#include "driver.hpp"

namespace quillora::gui {
namespace {

// Presses a key and waits until the focus is on `expected`.
::testing::AssertionResult pressMovesFocusTo(const Program& program, WORD key, HWND expected) {
    program.pressKey(key);
    if (waitFor([&] { return program.focus() == expected; })) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the focus is on \"" << narrow(windowText(program.focus())) << "\"";
}

TEST(Keyboard, TabVisitsTheSelectedRadioOfEachGroupThenFieldsThenButtons) {
    Program program;
    program.click(program.button(L"Erreur"));
    program.click(program.button(L"Oui - Non - Annuler"));
    program.click(program.button(L"Troisi\u00e8me bouton"));
    const HWND order[] = {
        program.button(L"Erreur"),
        program.button(L"Oui - Non - Annuler"),
        program.button(L"Troisi\u00e8me bouton"),
        program.edit(0),
        program.edit(1),
        program.button(L"Aper\u00e7u de la boite"),
        program.button(L"Aper\u00e7u du code"),
        program.button(L"Quitter"),
        program.button(L"Copier le code"),
        program.button(L"Erreur"),
    };
    // Start from the last button, so that the first Tab goes round to the start.
    program.click(program.button(L"Copier le code"));
    ASSERT_TRUE(waitFor([&] { return clipboardUnicodeText().has_value(); }));
    ASSERT_EQ(program.focus(), program.button(L"Copier le code"));
    for (HWND expected : order) {
        SCOPED_TRACE(narrow(windowText(expected)));
        ASSERT_TRUE(pressMovesFocusTo(program, VK_TAB, expected));
    }
}

TEST(Keyboard, ArrowKeysSelectTheEnabledRadioButtonsOfAGroup) {
    Program program;
    ASSERT_EQ(program.focus(), program.button(L"Aucun"));
    ASSERT_TRUE(pressMovesFocusTo(program, VK_UP, program.button(L"Avertissement")));
    EXPECT_TRUE(isChecked(program.button(L"Avertissement")));
    EXPECT_FALSE(isChecked(program.button(L"Aucun")));
    ASSERT_TRUE(pressMovesFocusTo(program, VK_DOWN, program.button(L"Aucun")));
    ASSERT_TRUE(pressMovesFocusTo(program, VK_DOWN, program.button(L"Information"))) << "the group wraps round";

    // In the button sets, an arrow selects the next set and runs the default-button rule.
    ASSERT_TRUE(pressMovesFocusTo(program, VK_TAB, program.button(L"OK")));
    ASSERT_TRUE(pressMovesFocusTo(program, VK_DOWN, program.button(L"OK - Annuler")));
    EXPECT_TRUE(isChecked(program.button(L"OK - Annuler")));
    EXPECT_TRUE(isEnabled(program.button(L"Deuxi\u00e8me bouton")));
    EXPECT_FALSE(isEnabled(program.button(L"Troisi\u00e8me bouton")));

    // Disabled default buttons are skipped.
    ASSERT_TRUE(pressMovesFocusTo(program, VK_TAB, program.button(L"Premier bouton")));
    ASSERT_TRUE(pressMovesFocusTo(program, VK_DOWN, program.button(L"Deuxi\u00e8me bouton")));
    ASSERT_TRUE(pressMovesFocusTo(program, VK_DOWN, program.button(L"Premier bouton")));
    EXPECT_TRUE(isChecked(program.button(L"Premier bouton")));
}

TEST(Keyboard, EnterStartsANewLineInTheMessageAndTabMovesOn) {
    Program program;
    for (int i = 0; i < 4; ++i) program.pressKey(VK_TAB);
    ASSERT_TRUE(waitFor([&] { return program.focus() == program.edit(1); }));
    for (WORD key : {WORD('A'), WORD(VK_RETURN), WORD('B')}) program.pressKey(key);
    EXPECT_TRUE(waitFor([&] { return program.text(program.edit(1)) == L"a\r\nb"; })) << narrow(program.text(program.edit(1)));
    ASSERT_TRUE(pressMovesFocusTo(program, VK_TAB, program.button(L"Aper\u00e7u de la boite")));
    EXPECT_EQ(program.text(program.edit(1)), L"a\r\nb") << "Tab inserted nothing";
}

// Escape then Tab: the Tab reaches the program after anything the Escape
// set off, so once the focus has moved the Escape has done all it would.
::testing::AssertionResult escapeThenTabMovesFocusTo(const Program& program, HWND expected) {
    program.pressKey(VK_ESCAPE);
    return pressMovesFocusTo(program, VK_TAB, expected);
}

TEST(Keyboard, EscapeInAnyControlOfTheDesignerChangesNothing) {
    Program program;
    program.setText(program.edit(0), L"Titre tap\u00e9");
    for (int i = 0; i < 4; ++i) program.pressKey(VK_TAB);
    ASSERT_TRUE(waitFor([&] { return program.focus() == program.edit(1); }));
    for (WORD key : {WORD('A'), WORD(VK_RETURN), WORD('B')}) program.pressKey(key);
    ASSERT_TRUE(waitFor([&] { return program.text(program.edit(1)) == L"a\r\nb"; }));

    // From the message field round to it again, Escape in every control on the way.
    const HWND stops[] = {
        program.button(L"Aper\u00e7u de la boite"), program.button(L"Aper\u00e7u du code"), program.button(L"Quitter"),
        program.button(L"Copier le code"),          program.button(L"Aucun"),              program.button(L"OK"),
        program.button(L"Premier bouton"),          program.edit(0),                        program.edit(1),
    };
    for (HWND next : stops) {
        SCOPED_TRACE("Escape in \"" + narrow(windowText(program.focus())) + "\"");
        ASSERT_TRUE(escapeThenTabMovesFocusTo(program, next));
    }
    ASSERT_TRUE(escapeThenTabMovesFocusTo(program, program.button(L"Aper\u00e7u de la boite")));
    EXPECT_FALSE(program.waitForExit(0ms).has_value()) << "the program still runs";
    EXPECT_TRUE(IsWindowVisible(program.designer()));
    EXPECT_EQ(program.text(program.edit(0)), L"Titre tap\u00e9");
    EXPECT_EQ(program.text(program.edit(1)), L"a\r\nb") << "the typed message is kept";
    EXPECT_EQ(program.messageBox(), nullptr);
}

TEST(Keyboard, EscapeInAnyControlOfTheCodeWindowLeavesItOpen) {
    Program program;
    program.clickLater(program.button(L"Aper\u00e7u du code"));
    ASSERT_TRUE(waitFor([&] { return program.focus() == program.closeButton(); }));
    const std::wstring code = program.text(program.codeText());
    ASSERT_TRUE(escapeThenTabMovesFocusTo(program, program.codeText())) << "Escape on Fermer";
    ASSERT_TRUE(escapeThenTabMovesFocusTo(program, program.closeButton())) << "Escape in the text";
    EXPECT_TRUE(IsWindowVisible(program.codeWindow()));
    EXPECT_FALSE(isEnabled(program.designer())) << "still shown modally";
    EXPECT_EQ(program.text(program.codeText()), code);

    // Closing it still works, and so does quitting by the keyboard.
    program.pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(program.codeWindow()) && isEnabled(program.designer()); }));
}

TEST(Keyboard, AltF4StillQuits) {
    Program program;
    program.setText(program.edit(1), L"message");
    program.pressKeys({VK_MENU, VK_F4});
    EXPECT_EQ(program.waitForExit(), 0u);
}

TEST(Keyboard, InTheCodeWindowFermerHasTheFocusEnterClosesAndEscapeDoesNot) {
    Program program;
    program.clickLater(program.button(L"Aper\u00e7u du code"));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    ASSERT_TRUE(waitFor([&] { return program.focus() == program.closeButton(); }));

    // Escape, then Tab: once the Tab has moved the focus, the Escape was handled too.
    program.pressKey(VK_ESCAPE);
    ASSERT_TRUE(pressMovesFocusTo(program, VK_TAB, program.codeText()));
    EXPECT_TRUE(IsWindowVisible(program.codeWindow())) << "Escape does not close the code window";
    ASSERT_TRUE(pressMovesFocusTo(program, VK_TAB, program.closeButton()));

    program.pressKey(VK_RETURN);
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(program.codeWindow()); }));
    EXPECT_TRUE(waitFor([&] { return program.focus() == program.button(L"Aper\u00e7u du code"); }))
        << "the designer has its focus back";

    // Later showings give the focus back to where it was at closing.
    program.clickLater(program.button(L"Aper\u00e7u du code"));
    ASSERT_TRUE(waitFor([&] { return program.focus() == program.closeButton(); }));
    ASSERT_TRUE(pressMovesFocusTo(program, VK_TAB, program.codeText()));
    PostMessageW(program.codeWindow(), WM_SYSCOMMAND, SC_CLOSE, 0);
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(program.codeWindow()); }));
    program.clickLater(program.button(L"Aper\u00e7u du code"));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    EXPECT_TRUE(waitFor([&] { return program.focus() == program.codeText(); }));
}

}  // namespace
}  // namespace quillora::gui
