// The task dialog's rules: what refuses a design, what is only said, and
// their messages, the French ones written out.
#include <gtest/gtest.h>

#include "language/texts.hpp"
#include "taskdialog/rules.hpp"

namespace quillora {
namespace {

TaskDialogDesign okDialog() {
    TaskDialogDesign design;
    design.commonButtons[static_cast<std::size_t>(CommonButton::Ok)] = true;
    return design;
}

struct RuleCase {
    const char* name;
    TaskDialogDesign design;
    std::vector<RuleFinding> expected;  // in French
};

std::vector<RuleCase> ruleCases() {
    std::vector<RuleCase> cases;
    cases.push_back({"a design that breaks nothing", okDialog(), {}});

    TaskDialogDesign design = okDialog();
    design.defaultButton = CommonButton::Close;
    cases.push_back({"a common default the dialog does not show", design,
                     {{TaskDialogRule::DefaultButtonNotShown, true,
                       "Le bouton par défaut n'est pas l'un des boutons de la boîte."}}});

    design = okDialog();
    design.customButtons = {{"a", ""}};
    design.defaultButton = CustomButtonRef{1};
    cases.push_back({"a custom default past the list", design,
                     {{TaskDialogRule::DefaultButtonNotShown, true,
                       "Le bouton par défaut n'est pas l'un des boutons de la boîte."}}});

    design = okDialog();
    design.radioButtons = {"a"};
    design.defaultRadioButton = 1;
    cases.push_back({"a default radio button past the list", design,
                     {{TaskDialogRule::DefaultRadioButtonMissing, true,
                       "Le bouton radio par défaut n'est pas l'un des boutons radio."}}});

    design = okDialog();
    for (int i = 0; i < 102; ++i) design.customButtons.push_back({"b", ""});
    design.radioButtons = {"r1", "r2", "r3"};
    cases.push_back({"the 101st and 102nd custom buttons take the radio buttons' ids", design,
                     {{TaskDialogRule::SharedId, true,
                       "Bouton 101 et bouton radio 1 : même numéro, 200."},
                      {TaskDialogRule::SharedId, true,
                       "Bouton 102 et bouton radio 2 : même numéro, 201."}}});

    design = okDialog();
    for (int i = 0; i < 120; ++i) design.customButtons.push_back({"b", ""});
    cases.push_back({"many custom buttons and no radio button", design, {}});

    design = okDialog();
    design.windowTitle = std::string("a\0b", 3);
    design.customButtons = {{"a", ""}, {"b", std::string(1, '\0')}};
    design.commandLinks = true;
    design.radioButtons = {std::string("\0", 1)};
    design.footerText = std::string("\0", 1);
    cases.push_back({"null characters", design,
                     {{TaskDialogRule::NullCharacter, true,
                       "« Titre de la fenêtre » : un caractère nul couperait le texte."},
                      {TaskDialogRule::NullCharacter, true,
                       "« Note du bouton 2 » : un caractère nul couperait le texte."},
                      {TaskDialogRule::NullCharacter, true,
                       "« Bouton radio 1 » : un caractère nul couperait le texte."},
                      {TaskDialogRule::NullCharacter, true,
                       "« Pied de page » : un caractère nul couperait le texte."}}});

    design = TaskDialogDesign{};
    design.commandLinks = true;
    cases.push_back({"no button at all, command links", design,
                     {{TaskDialogRule::NoButton, false, "La boîte n'a aucun bouton : Windows y ajoute OK."},
                      {TaskDialogRule::CommandLinksWithoutCustomButtons, false,
                       "Liens de commande sans bouton personnalisé : sans effet."}}});

    design = okDialog();
    design.content = "Voir <a href=\"x\">ici</a>";
    design.expanded.text = "<A>là</A>";
    design.footerText = "<ab> et <a";
    design.mainInstruction = "<a href=\"y\">ailleurs</a>";
    cases.push_back({"link markup without the hyperlink option", design,
                     {{TaskDialogRule::MarkupWithoutHyperlinks, false,
                       "« Contenu » : lien inactif sans « Liens hypertexte »."},
                      {TaskDialogRule::MarkupWithoutHyperlinks, false,
                       "« Informations détaillées » : lien inactif sans « Liens hypertexte »."}}});
    design.options[static_cast<std::size_t>(TaskDialogOption::Hyperlinks)] = true;
    cases.push_back({"link markup with the hyperlink option", design, {}});

    design = okDialog();
    design.customButtons = {{"a", ""}, {"b", "une note"}};
    cases.push_back({"notes on push buttons", design,
                     {{TaskDialogRule::NotesWithoutCommandLinks, false,
                       "Les notes ne s'affichent que sur des liens de commande."}}});
    design.commandLinks = true;
    cases.push_back({"notes on command links", design, {}});

    design = TaskDialogDesign{};
    design.defaultButton = CommonButton::Yes;
    design.content = "<a href=\"x\">x</a>";
    cases.push_back({"the refusals come before what is only said", design,
                     {{TaskDialogRule::DefaultButtonNotShown, true,
                       "Le bouton par défaut n'est pas l'un des boutons de la boîte."},
                      {TaskDialogRule::NoButton, false, "La boîte n'a aucun bouton : Windows y ajoute OK."},
                      {TaskDialogRule::MarkupWithoutHyperlinks, false,
                       "« Contenu » : lien inactif sans « Liens hypertexte »."}}});
    return cases;
}

TEST(TaskDialogRules, RefuseOrSayWhatTheDesignBreaksWithItsMessage) {
    for (const RuleCase& c : ruleCases()) {
        SCOPED_TRACE(c.name);
        const std::vector<RuleFinding> findings = checkRules(c.design, Language::French);
        EXPECT_EQ(findings, c.expected);
        EXPECT_EQ(refusesCode(findings), !c.expected.empty() && c.expected.front().refused);
        // English: the same findings, each message from its row of the table.
        const std::vector<RuleFinding> english = checkRules(c.design, Language::English);
        ASSERT_EQ(english.size(), findings.size());
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(english[i].rule, findings[i].rule);
            EXPECT_EQ(english[i].refused, findings[i].refused);
        }
    }
}

TEST(TaskDialogRules, SpeakEnglishInAnEnglishInterface) {
    TaskDialogDesign design;
    design.verificationText = std::string("\0", 1);
    design.content = "<a href=\"x\">x</a>";
    const std::vector<RuleFinding> expected{
        {TaskDialogRule::NullCharacter, true, "\"Check box\": a null character would cut the text."},
        {TaskDialogRule::NoButton, false, "The dialog has no button: Windows adds OK."},
        {TaskDialogRule::MarkupWithoutHyperlinks, false,
         "\"Content\": link inactive without \"Hyperlinks\"."}};
    EXPECT_EQ(checkRules(design, Language::English), expected);
}

}  // namespace
}  // namespace quillora
