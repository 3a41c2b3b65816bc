// What the task dialog window's status bar says of the preview's answer, in
// both languages, written out; and how a text too wide for its panel is
// shortened: only what the user typed, never the program's own words.
#include <gtest/gtest.h>

#include "language/parted_text.hpp"
#include "taskdialog/preview.hpp"

namespace quillora {
namespace {

TaskDialogDesign saveDialog() {
    TaskDialogDesign design;
    design.customButtons = {{"&Enregistrer", ""}, {"Enregistrer &sous\r\nun autre nom", ""}};
    design.commonButtons[static_cast<std::size_t>(CommonButton::Retry)] = true;
    design.commonButtons[static_cast<std::size_t>(CommonButton::Cancel)] = true;
    design.radioButtons = {"PNG", "JPEG"};
    design.verificationText = "Ne plus demander";
    return design;
}

TEST(TaskDialogPreview, TheStatusBarSaysTheAnswerTheRadioButtonTheCheckBoxAndTheLastLink) {
    TaskDialogDesign buttonsOnly;
    buttonsOnly.commonButtons[static_cast<std::size_t>(CommonButton::Retry)] = true;
    const struct {
        const char* name;
        TaskDialogDesign design;
        PreviewAnswer answer;
        const char* french;
        const char* english;
    } cases[] = {
        {"a custom button", saveDialog(), {100, 200, true, {}}, "Réponse : 100 (Enregistrer) ; radio : 200 ; case cochée",
         "Answer: 100 (Enregistrer); radio: 200; verification checked"},
        {"a link clicked", saveDialog(), {100, 200, true, "https://exemple.fr"},
         "Réponse : 100 (Enregistrer) ; radio : 200 ; case cochée ; lien : https://exemple.fr",
         "Answer: 100 (Enregistrer); radio: 200; verification checked; link: https://exemple.fr"},
        {"a caption on two lines", saveDialog(), {101, 0, false, {}},
         "Réponse : 101 (Enregistrer sous  un autre nom) ; radio : 0 ; case non cochée",
         "Answer: 101 (Enregistrer sous  un autre nom); radio: 0; verification not checked"},
        {"a common button", saveDialog(), {4, 201, false, {}}, "Réponse : 4 (Réessayer) ; radio : 201 ; case non cochée",
         "Answer: 4 (Retry); radio: 201; verification not checked"},
        {"closed by its close box", buttonsOnly, {2, 0, false, ""}, "Réponse : 2 (fermée) ; lien : ", "Answer: 2 (closed); link: "},
        {"neither radio buttons nor a check box", buttonsOnly, {4, 0, true, {}}, "Réponse : 4 (Réessayer)", "Answer: 4 (Retry)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joinedText(answerDescription(c.design, c.answer, Language::French)), c.french) << c.name;
        EXPECT_EQ(joinedText(answerDescription(c.design, c.answer, Language::English)), c.english) << c.name;
    }
}

TEST(TaskDialogPreview, OnlyTheButtonsCaptionAndTheLinkAreTheUsers) {
    const PartedText text = answerDescription(saveDialog(), {100, 201, false, "https://exemple.fr"}, Language::French);
    std::vector<std::string> typed;
    for (const TextPart& part : text) {
        if (part.typed) typed.push_back(part.text);
    }
    EXPECT_EQ(typed, (std::vector<std::string>{"Enregistrer", "https://exemple.fr"}));
}

// A measure of one unit a character, as a fixed-width font draws it.
int characters(std::string_view text) {
    int count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

TEST(FittedText, ShortensOnlyTheTypedPartsEachEndingInAnEllipsis) {
    const PartedText text{{"Réponse : 100 ("}, typedPart("Enregistrer sous"), {") ; lien : "}, typedPart("https://exemple.fr/a")};
    const struct {
        int width;
        const char* shown;
    } cases[] = {
        {80, "Réponse : 100 (Enregistrer sous) ; lien : https://exemple.fr/a"},
        {62, "Réponse : 100 (Enregistrer sous) ; lien : https://exemple.fr/a"},
        {61, "Réponse : 100 (Enregistrer sous) ; lien : https://exemple.fr…"},
        {56, "Réponse : 100 (Enregistrer so…) ; lien : https://exempl…"},
        {52, "Réponse : 100 (Enregistrer…) ; lien : https://exem…"},
        {40, "Réponse : 100 (Enregi…) ; lien : https:…"},
        {28, "Réponse : 100 (…) ; lien : …"},
        {10, "Réponse : 100 (…) ; lien : …"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitText(text, c.width, characters), c.shown) << c.width;
    }
}

TEST(FittedText, ShowsTypedPartsOnOneLineAndNeverCutsACharacter) {
    const PartedText text{{"« "}, typedPart("été\r\n\t😀😀😀"), {" »"}};
    EXPECT_EQ(fitText(text, 40, characters), "« été   😀😀😀 »");
    EXPECT_EQ(fitText(text, 12, characters), "« été   😀… »");
    EXPECT_EQ(fitText(text, 9, characters), "« été… »") << "the spaces before the cut go";
    EXPECT_EQ(fitText({{"Fixe, trop long"}}, 4, characters), "Fixe, trop long") << "the program's own words stay whole";
}

TEST(FittedText, TakesTheFirstFormThatShowsWholeElseFitsTheLast) {
    const std::vector<PartedText> forms{PartedText{{"Lu : code ; laissé : barre, minuteur"}},
                                        PartedText{{"Lu : code ; barre et 1 autre"}},
                                        PartedText{{"Lu : "}, typedPart("code tapé"), {" ; 2 laissés"}}};
    const struct {
        int width;
        const char* shown;
    } cases[] = {
        {36, "Lu : code ; laissé : barre, minuteur"},
        {35, "Lu : code ; barre et 1 autre"},
        {27, "Lu : code tapé ; 2 laissés"},
        {20, "Lu : co… ; 2 laissés"},
        {1, "Lu : … ; 2 laissés"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitForms(forms, c.width, characters), c.shown) << c.width;
    }
    EXPECT_EQ(fitForms({}, 10, characters), "");
}

TEST(FittedText, FormatsTheTableKeepingEachArgumentsKind) {
    const PartedText text = formatParts(TextId::TaskPreviewAnswer, Language::French, {{"100"}, typedPart("Enregistrer")});
    EXPECT_EQ(text, (PartedText{{"Réponse : 100 ("}, typedPart("Enregistrer"), {")"}}));
}

}  // namespace
}  // namespace quillora
