// Start-up and shutdown, and the designer window as it first appears.
#include <gtest/gtest.h>

#include "actions.hpp"
#include "driver.hpp"
#include "placement.hpp"
#include "remote.hpp"

#include <commctrl.h>

namespace quillora::gui {
namespace {

TEST(Startup, OnlyTheDesignerWindowAppearsWithTheStartingChoices) {
    Program program;
    expectDesignerAtStart(program);
}

TEST(Startup, TheApplicationTitleIsQuilloraV1) {
    Program program;
    std::vector<std::wstring> titles;
    for (HWND window : topLevelWindows(program.processId())) titles.push_back(windowText(window));
    EXPECT_NE(std::find(titles.begin(), titles.end(), L"Quillora v1.0"), titles.end());
}

TEST(Startup, DesignerHasAFixedBorderWithMinimizeButNoMaximize) {
    Program program;
    const LONG_PTR style = windowStyle(program.designer());
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
}

struct Expected {
    const wchar_t* windowClass;
    const wchar_t* caption;
    RECT rect;  // left, top, right, bottom in the designer's client area
};

TEST(Startup, ControlsStandAtTheirPositionsWithTheirCaptions) {
    const Expected controls[] = {
        {L"Button", L"Type de message", {4, 0, 149, 209}},
        {L"Button", L"Information", {56, 24, 147, 41}},  // cut off inside its group box
        {L"Button", L"Erreur", {56, 60, 147, 77}},
        {L"Button", L"Question", {56, 96, 147, 113}},
        {L"Button", L"Avertissement", {56, 136, 147, 153}},
        {L"Button", L"Aucun", {56, 172, 147, 189}},
        {L"Static", L"   sans\r\nillustration", {9, 168, 55, 194}},
        {L"Button", L"Choix des buttons", {152, 0, 337, 209}},
        {L"Button", L"OK", {164, 16, 277, 33}},
        {L"Button", L"OK - Annuler", {164, 44, 277, 61}},
        {L"Button", L"Abandon - R\u00e9essayer - Ignorer", {164, 72, 335, 89}},
        {L"Button", L"Oui - Non - Annuler", {164, 100, 277, 117}},
        {L"Button", L"Oui - Non", {164, 128, 277, 145}},
        {L"Button", L"R\u00e9essayer - Annuler", {164, 156, 277, 173}},
        {L"Button", L"Annuler - R\u00e9essayer - Continuer", {164, 184, 335, 201}},
        {L"Button", L"Boutton par d\u00e9faut", {340, 0, 497, 101}},
        {L"Button", L"Premier bouton", {352, 16, 465, 33}},
        {L"Button", L"Deuxi\u00e8me bouton", {352, 44, 465, 61}},
        {L"Button", L"Troisi\u00e8me bouton", {352, 72, 465, 89}},
        {L"Button", L"Titre de la MessageBox", {4, 209, 337, 261}},
        {L"Button", L"Message de la MessageBox", {4, 261, 337, 382}},
        {L"Static", L"Quillora", {364, 268, 475, 281}},
        {L"Static", L"v1.0", {404, 284, 430, 297}},
        {L"Static", L"G\u00e9n\u00e9rateur de MessageBox", {340, 312, 497, 325}},
        {L"Static", L"pour Delphi", {392, 328, 458, 341}},
        {L"Static", L"varnholt.example", {368, 360, 471, 373}},
        {L"Button", L"Aper\u00e7u de la boite", {4, 384, 125, 409}},
        {L"Button", L"Aper\u00e7u du code", {128, 384, 249, 409}},
        {L"Button", L"Copier le code", {252, 384, 373, 409}},
        {L"Button", L"Quitter", {376, 384, 497, 409}},
    };
    Program program;
    for (const Expected& expected : controls) {
        SCOPED_TRACE(narrow(expected.caption));
        const HWND control = program.control(expected.windowClass, expected.caption);
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(standsAt(control, expected.rect));
    }

    // The two pictures: the message icons inside their group box, then the logo.
    std::vector<HWND> pictures;
    for (HWND picture : childrenOfClass(program.designer(), L"Static")) {
        if ((windowStyle(picture) & SS_TYPEMASK) == SS_OWNERDRAW) pictures.push_back(picture);
    }
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(standsAt(pictures[0], {8, 16, 49, 165}));
    EXPECT_TRUE(standsAt(pictures[1], {340, 104, 497, 261}));

    EXPECT_TRUE(standsAt(program.edit(0), {12, 229, 325, 250}));
    const HWND message = program.edit(1);
    EXPECT_TRUE(standsAt(message, {12, 281, 325, 370}));
    EXPECT_TRUE(windowStyle(message) & ES_MULTILINE);
    EXPECT_TRUE(windowStyle(message) & WS_VSCROLL);
    EXPECT_TRUE(windowStyle(message) & ES_WANTRETURN);
    EXPECT_FALSE(windowStyle(message) & ES_AUTOHSCROLL) << "long lines wrap";
    EXPECT_FALSE(windowStyle(program.edit(0)) & ES_MULTILINE);
}

TEST(Startup, StatusBarHasTwoCentredPanels) {
    Program program;
    const HWND bar = FindWindowExW(program.designer(), nullptr, STATUSCLASSNAMEW, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(standsAt(bar, {0, 410, 500, 429}));
    EXPECT_FALSE(windowStyle(bar) & SBARS_SIZEGRIP);

    const std::vector<int> edges = statusBarEdges(program, bar);
    ASSERT_EQ(edges.size(), 2u);
    EXPECT_EQ(edges[0], 200);
    EXPECT_EQ(edges[1], -1);
    EXPECT_EQ(statusBarText(program, bar, 0), L"\tQuillora by Varnholt");
    EXPECT_NE(statusBarText(program, bar, 1).find(L"Varnholt"), std::wstring::npos);
}

TEST(Shutdown, QuitterEndsTheProcessWithExitCodeZero) {
    Program program;
    program.clickLater(program.button(L"Quitter"));
    EXPECT_EQ(program.waitForExit(), 0u);
}

TEST(Shutdown, TheTitleBarCloseButtonEndsTheProcessWithExitCodeZero) {
    Program program;
    PostMessageW(program.designer(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.waitForExit(), 0u);
}

TEST(Shutdown, ClosingAfterTheCodeWindowWasShownStillEndsTheProcess) {
    Program program;
    program.clickLater(program.button(L"Aper\u00e7u du code"));
    ASSERT_TRUE(waitFor([&] { return IsWindowVisible(program.codeWindow()) != FALSE; }));
    program.clickLater(program.closeButton());
    ASSERT_TRUE(waitFor([&] { return !IsWindowVisible(program.codeWindow()); }));
    PostMessageW(program.designer(), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(program.waitForExit(), 0u);
}

}  // namespace
}  // namespace quillora::gui
