// The designer's choices through real clicks, and the real system box it shows.
#include <gtest/gtest.h>

#include "actions.hpp"
#include "driver.hpp"
#include "message_box.hpp"

namespace quillora::gui {
namespace {

const wchar_t* const first = L"Premier bouton";
const wchar_t* const second = L"Deuxi\u00e8me bouton";
const wchar_t* const third = L"Troisi\u00e8me bouton";

struct DefaultButtons {
    const wchar_t* checked;
    bool secondEnabled;
    bool thirdEnabled;
};

void expectDefaultButtons(const Program& program, const DefaultButtons& expected) {
    for (const wchar_t* caption : {first, second, third}) {
        EXPECT_EQ(isChecked(program.button(caption)), caption == expected.checked) << narrow(caption);
    }
    EXPECT_TRUE(isEnabled(program.button(first)));
    EXPECT_EQ(isEnabled(program.button(second)), expected.secondEnabled);
    EXPECT_EQ(isEnabled(program.button(third)), expected.thirdEnabled);
}

struct RuleCase {
    const char* name;
    std::vector<const wchar_t*> clicks;  // in order
    DefaultButtons after;
};

TEST(DefaultButtonRule, FollowsTheSelectedSetThroughRealClicks) {
    const RuleCase cases[] = {
        {"three buttons enable all three", {L"Oui - Non - Annuler"}, {first, true, true}},
        {"two buttons enable two", {L"R\u00e9essayer - Annuler"}, {first, true, false}},
        {"third chosen, then Ok", {L"Abandon - R\u00e9essayer - Ignorer", third, L"OK"}, {first, false, false}},
        {"between two three-button sets", {L"Oui - Non - Annuler", third, L"Annuler - R\u00e9essayer - Continuer"},
         {first, true, true}},
        {"third chosen, then two buttons", {L"Oui - Non - Annuler", third, L"Oui - Non"}, {first, true, false}},
        {"second chosen, then another two-button set", {L"OK - Annuler", second, L"Oui - Non"}, {first, true, false}},
        {"clicking the selected set keeps the default", {L"Oui - Non", second, L"Oui - Non"}, {second, true, false}},
        {"clicking the selected three-button set", {L"Oui - Non - Annuler", third, L"Oui - Non - Annuler"},
         {third, true, true}},
        {"the icon does not touch the default", {L"Oui - Non - Annuler", third, L"Erreur", L"Information"},
         {third, true, true}},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        for (const wchar_t* caption : c.clicks) program.click(program.button(caption));
        expectDefaultButtons(program, c.after);
    }
}

struct BoxCase {
    const char* name;
    std::vector<const wchar_t*> clicks;
    std::wstring title;
    std::wstring message;
    std::vector<int> buttons;  // answers, left to right
    int defaultAnswer;
    BoxIcon icon;
};

TEST(BoxPreview, ShowsTheDesignedBoxOwnedByTheDesigner) {
    const BoxCase cases[] = {
        {"starting choices", {}, L"", L"", {IDOK}, IDOK, BoxIcon::None},
        {"question, yes no, second", {L"Question", L"Oui - Non", second}, L"Attention", L"Voulez-vous continuer ?",
         {IDYES, IDNO}, IDNO, BoxIcon::Question},
        {"yes no cancel, third", {L"Avertissement", L"Oui - Non - Annuler", third}, L"Fichier",
         L"Enregistrer l'image ?\r\nElle a chang\u00e9.", {IDYES, IDNO, IDCANCEL}, IDCANCEL, BoxIcon::Warning},
        {"abort retry ignore", {L"Erreur", L"Abandon - R\u00e9essayer - Ignorer"}, L"Disque", L"Lecture impossible",
         {IDABORT, IDRETRY, IDIGNORE}, IDABORT, BoxIcon::Error},
        {"ok cancel, second", {L"Information", L"OK - Annuler", second}, L"\u20ac \u4e2d\u6587 \U0001F600",
         L"Ligne 1\r\n\r\n  Ligne 3 ", {IDOK, IDCANCEL}, IDCANCEL, BoxIcon::Information},
        {"retry cancel", {L"R\u00e9essayer - Annuler"}, L"R\u00e9seau", L"Hors ligne", {IDRETRY, IDCANCEL}, IDRETRY,
         BoxIcon::None},
        {"cancel try continue, third", {L"Annuler - R\u00e9essayer - Continuer", third}, L"T", L"M",
         {IDCANCEL, IDTRYAGAIN, IDCONTINUE}, IDCONTINUE, BoxIcon::None},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Program program;
        design(program, c.clicks, c.title, c.message);
        program.clickLater(program.button(L"Aper\u00e7u de la boite"));

        const HWND box = program.waitForMessageBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(GetWindow(box, GW_OWNER), program.designer());
        EXPECT_FALSE(isEnabled(program.designer())) << "the designer takes no input while the box is open";
        EXPECT_EQ(windowText(box), c.title);
        EXPECT_EQ(messageBoxText(box), c.message);
        EXPECT_EQ(messageBoxAnswers(box), c.buttons);
        EXPECT_EQ(messageBoxDefaultAnswer(box), c.defaultAnswer);
        EXPECT_EQ(messageBoxIcon(box), c.icon);

        closeMessageBox(box, c.buttons.front());
        EXPECT_TRUE(waitFor([&] { return program.messageBox() == nullptr && isEnabled(program.designer()); }));
    }
}

TEST(BoxPreview, ALongMessageOfManyLinesArrivesIntact) {
    const std::wstring message = frenchText(100'000);
    Program program;
    program.setText(program.edit(1), message);
    ASSERT_EQ(program.text(program.edit(1)), message);
    program.clickLater(program.button(L"Aper\u00e7u de la boite"));
    const HWND box = program.waitForMessageBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(messageBoxText(box) == message) << "the box's text differs from the message typed";
    closeMessageBox(box, IDOK);
}

}  // namespace
}  // namespace quillora::gui
