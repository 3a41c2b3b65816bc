/*
 * Checks the designer's choice tables and the arithmetic that joins choices into a MessageBox
 * style. Each table row is compared with its radio name, numeric code and French caption, in
 * display order. composeStyle is checked to add the codes of the icon, button set, default button,
 * box flags and modality; titles and messages do not count. decomposeStyle must give back the
 * choices of every composed style. For any other style it must instead name the first part the
 * designer cannot show, with that part's bits. The last test checks that defaultButtonRule offers
 * one default per button of a set.
 */
#include <gtest/gtest.h>

#include <set>

#include "messagebox/choices.hpp"

namespace quillora {
namespace {

// Every caption check reads the French text, so the expected strings below are French.
std::string_view french(TextId caption) { return textOf(caption, Language::French); }

TEST(Choices, TablesHoldTheCaptionsCodesAndRadioNamesInDisplayOrder) {
    // Rows are in the order the radio buttons are shown, and the loop compares by index, so
    // reordering a table breaks the test even if every row is still present.
    const std::vector<std::tuple<std::string_view, std::uint32_t, std::string_view>> icons{
        {"RBinfo", 64, "Information"}, {"RBerreur", 16, "Erreur"},     {"RBquestion", 32, "Question"},
        {"RBavertir", 48, "Avertissement"}, {"RBrien", 0, "Aucun"}};
    ASSERT_EQ(iconKinds.size(), icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_EQ(std::make_tuple(iconKinds[i].radioName, iconKinds[i].code, french(iconKinds[i].caption)), icons[i]);
    }

    // The fourth value is how many default buttons a set enables, which equals its count of
    // buttons: one for OK, three for each three-button set.
    const std::vector<std::tuple<std::string_view, std::uint32_t, std::string_view, int>> sets{
        {"RBok", 0, "OK", 1},
        {"RBoka", 1, "OK - Annuler", 2},
        {"RBari", 2, "Abandon - R\xC3\xA9" "essayer - Ignorer", 3},
        {"RBona", 3, "Oui - Non - Annuler", 3},
        {"RBon", 4, "Oui - Non", 2},
        {"RBra", 5, "R\xC3\xA9" "essayer - Annuler", 2},
        {"RBarc", 6, "Annuler - R\xC3\xA9" "essayer - Continuer", 3}};
    // ASSERT rather than EXPECT, so a length mismatch stops before the loop indexes past the
    // shorter table.
    ASSERT_EQ(buttonSets.size(), sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const ButtonSetInfo& set = buttonSets[i];
        EXPECT_EQ(std::make_tuple(set.radioName, set.code, french(set.caption), defaultButtonsEnabled(set.value)), sets[i]);
    }

    // The default button codes step by 256, so they sit above the icon codes (0 to 64) and the
    // button set codes (0 to 6) and never overlap them.
    const std::vector<std::tuple<std::string_view, std::uint32_t, std::string_view>> defaults{
        {"RBdef1", 0, "Premier bouton"},
        {"RBdef2", 256, "Deuxi\xC3\xA8me bouton"},
        {"RBdef3", 512, "Troisi\xC3\xA8me bouton"}};
    ASSERT_EQ(defaultButtons.size(), defaults.size());
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        EXPECT_EQ(std::make_tuple(defaultButtons[i].radioName, defaultButtons[i].code, french(defaultButtons[i].caption)), defaults[i]);
    }
}

// A fresh DesignerChoices must compose to style 0, because each of its starting choices has code
// 0.
TEST(Choices, StartAsNoIconOneOkButtonFirstDefaultAndEmptyTexts) {
    const DesignerChoices start;
    EXPECT_EQ(start.icon, IconKind::None);
    EXPECT_EQ(start.buttons, ButtonSet::Ok);
    EXPECT_EQ(start.defaultButton, DefaultButton::First);
    EXPECT_TRUE(start.title.empty());
    EXPECT_TRUE(start.message.empty());
    EXPECT_EQ(composeStyle(start), 0u);
    // The default DefaultButtonState matches what a one-button set gives: First selected and only
    // the first of the three defaults available.
    EXPECT_EQ(DefaultButtonState{}, (DefaultButtonState{DefaultButton::First, {true, false, false}}));
}

struct StyleCase {
    IconKind icon;
    ButtonSet buttons;
    DefaultButton defaultButton;
    std::uint32_t style;
};

// Each expected style is the sum of the table codes. For example, Question 32 + YesNo 4 + Second
// 256 = 292, and Information 64 + CancelTryContinue 6 + Third 512 = 582.
TEST(ComposeStyle, AddsTheCodesOfTheThreeChoices) {
    const StyleCase cases[] = {
        {IconKind::None, ButtonSet::Ok, DefaultButton::First, 0},
        {IconKind::Question, ButtonSet::YesNo, DefaultButton::Second, 292},
        {IconKind::Error, ButtonSet::AbortRetryIgnore, DefaultButton::Third, 530},
        {IconKind::Warning, ButtonSet::OkCancel, DefaultButton::First, 49},
        {IconKind::Information, ButtonSet::CancelTryContinue, DefaultButton::Third, 582},
        {IconKind::None, ButtonSet::RetryCancel, DefaultButton::Second, 261},
    };
    for (const StyleCase& c : cases) {
        DesignerChoices choices;
        choices.icon = c.icon;
        choices.buttons = c.buttons;
        choices.defaultButton = c.defaultButton;
        // Non-empty texts show that the title and message never enter the style.
        choices.title = "ignored";
        choices.message = "also ignored";
        EXPECT_EQ(composeStyle(choices), c.style);
    }
}

// There are 5 icons × 7 sets × 3 defaults = 105 combinations, and the set must hold 105 values.
// The largest takes the largest code of each part: 64 + 6 + 512 = 582.
TEST(ComposeStyle, EveryCombinationIsDistinctAndTheLargestIs582) {
    std::set<std::uint32_t> seen;
    for (const auto& icon : iconKinds) {
        for (const auto& set : buttonSets) {
            for (const auto& def : defaultButtons) {
                // Aggregate order: icon, buttons, default button, title, message, options.
                seen.insert(composeStyle({icon.value, set.value, def.value, "", "", {}}));
            }
        }
    }
    // A duplicate would mean two combinations share a style, and decomposeStyle could not tell
    // them apart.
    EXPECT_EQ(seen.size(), iconKinds.size() * buttonSets.size() * defaultButtons.size());
    EXPECT_EQ(*seen.rbegin(), 582u);
}

// The box flags and modalities are compared through their constants' names, not radio names; the
// ampersand in each caption marks its menu accelerator.
TEST(BoxOptions, TablesHoldTheConstantsCodesAndCaptionsInMenuOrder) {
    const std::vector<std::tuple<std::string_view, std::uint32_t, std::string_view>> flags{
        {"MB_TOPMOST", 0x40000, "&Toujours au premier plan"},
        {"MB_SETFOREGROUND", 0x10000, "Passer au &premier plan"},
        {"MB_RIGHT", 0x80000, "Texte align\xC3\xA9 \xC3\xA0 &droite"},
        {"MB_RTLREADING", 0x100000, "&Lecture de droite \xC3\xA0 gauche"}};
    ASSERT_EQ(boxFlags.size(), flags.size());
    for (std::size_t i = 0; i < flags.size(); ++i) {
        EXPECT_EQ(std::make_tuple(boxFlags[i].constant->name, boxFlags[i].code, french(boxFlags[i].caption)), flags[i]);
    }

    const std::vector<std::tuple<std::string_view, std::uint32_t, std::string_view>> modes{
        {"MB_APPLMODAL", 0, "Modale pour la &fen\xC3\xAAtre"},
        {"MB_TASKMODAL", 0x2000, "Modale pour la t\xC3\xA2" "c&he"},
        {"MB_SYSTEMMODAL", 0x1000, "Modale pour le s&yst\xC3\xA8me"}};
    ASSERT_EQ(modalities.size(), modes.size());
    for (std::size_t i = 0; i < modes.size(); ++i) {
        EXPECT_EQ(std::make_tuple(modalities[i].constant->name, modalities[i].code, french(modalities[i].caption)), modes[i]);
    }
}

TEST(BoxOptions, StartUncheckedAndModalForTheWindow) {
    const DesignerChoices start;
    EXPECT_EQ(start.options, (BoxOptions{{false, false, false, false}, Modality::Window}));
}

// Each choice names the constant of its own part of the style.
TEST(Choices, EachChoiceStandsForAConstantOfItsPartOfTheStyle) {
    // A fatal ASSERT inside the lambda returns only from the lambda, so a null constant skips that
    // row's field and value checks without stopping the other loops.
    const auto expectField = [](const WindowsConstant* constant, std::uint32_t code, ConstantField field) {
        ASSERT_NE(constant, nullptr);
        EXPECT_EQ(constant->field, field) << constant->name;
        EXPECT_EQ(constant->value, code) << constant->name;
    };
    for (const auto& icon : iconKinds) {
        // No icon is the one choice with no constant: its code is 0 and it adds nothing to the
        // style.
        if (icon.value == IconKind::None) {
            EXPECT_EQ(icon.constant, nullptr);
            EXPECT_EQ(icon.code, 0u);
        } else {
            expectField(icon.constant, icon.code, ConstantField::Icon);
        }
    }
    for (const auto& set : buttonSets) expectField(set.constant, set.code, ConstantField::Buttons);
    for (const auto& def : defaultButtons) expectField(def.constant, def.code, ConstantField::DefaultButton);
    for (const auto& flag : boxFlags) expectField(flag.constant, flag.code, ConstantField::Option);
    for (const auto& mode : modalities) expectField(mode.constant, mode.code, ConstantField::Modality);
    // A response's constant is checked against its answer value, which is a result of the box
    // rather than a style bit.
    for (const auto& response : responses) {
        expectField(response.constant, static_cast<std::uint32_t>(response.answer), ConstantField::Answer);
    }
}

struct OptionsStyleCase {
    const char* name;
    ButtonSet buttons;
    BoxOptions options;
    std::uint32_t style;
};

// Options add their codes to the button set's code. For example, set foreground 0x10000 + YesNo 4
// = 0x10004, and everything gives 0x40000 + 0x10000 + 0x80000 + 0x100000 + system 0x1000 + 6 =
// 0x1D1006.
TEST(ComposeStyle, AddsTheCodesOfTheBoxOptions) {
    const OptionsStyleCase cases[] = {
        {"none", ButtonSet::Ok, {}, 0},
        {"top-most", ButtonSet::Ok, {{true, false, false, false}, Modality::Window}, 0x40000},
        {"set foreground", ButtonSet::YesNo, {{false, true, false, false}, Modality::Window}, 0x10004},
        {"right-aligned", ButtonSet::Ok, {{false, false, true, false}, Modality::Window}, 0x80000},
        {"right-to-left reading", ButtonSet::Ok, {{false, false, false, true}, Modality::Window}, 0x100000},
        {"task-modal", ButtonSet::RetryCancel, {{}, Modality::Task}, 0x2005},
        {"system-modal", ButtonSet::Ok, {{}, Modality::System}, 0x1000},
        {"everything", ButtonSet::CancelTryContinue, {{true, true, true, true}, Modality::System}, 0x1D1006},
    };
    for (const OptionsStyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        DesignerChoices choices;
        choices.buttons = c.buttons;
        choices.options = c.options;
        EXPECT_EQ(composeStyle(choices), c.style);
    }
}

TEST(DecomposeStyle, ReadsEveryComposedStyleBack) {
    for (const auto& icon : iconKinds) {
        for (const auto& set : buttonSets) {
            // Every default button, those beyond the set's buttons too: the style says so.
            for (const auto& def : defaultButtons) {
                // The four bits of flags switch the four options in table order: bit 0 is
                // top-most, then set foreground, right-aligned and right-to-left reading. With 3
                // modalities, the loops cover 5 × 7 × 3 × 16 × 3 = 5040 styles.
                for (unsigned flags = 0; flags < 16; ++flags) {
                    for (const auto& modality : modalities) {
                        const BoxOptions options{{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0},
                                                 modality.value};
                        const DesignerChoices choices{icon.value, set.value, def.value, "", "", options};
                        const std::variant<StyleChoices, UnshownStyleBits> expected =
                            StyleChoices{icon.value, set.value, def.value, options};
                        // The variant is compared with == inside EXPECT_TRUE, and the failing
                        // style number is streamed after it.
                        EXPECT_TRUE(decomposeStyle(composeStyle(choices)) == expected) << composeStyle(choices);
                    }
                }
            }
        }
    }
}

struct UnshownCase {
    const char* name;
    std::uint32_t style;
    UnshownStyleBits unshown;
};

// When several parts cannot be shown, the earliest field wins: buttons before icon, and icon
// before default button. For options, only the lowest unknown bit is given. A shown bit in the
// same field is left out, so 0x48000 reports 0x8000 and not the top-most 0x40000.
TEST(DecomposeStyle, GivesThePartTheDesignerCannotShow) {
    using enum ConstantField;
    const UnshownCase cases[] = {
        {"button code 7", 7, {Buttons, 7}},
        {"MB_TYPEMASK", 0xF, {Buttons, 0xF}},
        {"icon bits 0x50", 0x50, {Icon, 0x50}},
        {"MB_USERICON", 0x80, {Icon, 0x80}},
        {"MB_ICONERROR with MB_USERICON", 0x90, {Icon, 0x90}},
        {"MB_DEFBUTTON4", 0x300, {DefaultButton, 0x300}},
        {"a default button code of no name", 0x400, {DefaultButton, 0x400}},
        {"both modality bits", 0x3000, {Modality, 0x3000}},
        {"MB_HELP", 0x4000, {Option, 0x4000}},
        {"MB_NOFOCUS with top-most", 0x48000, {Option, 0x8000}},
        {"MB_DEFAULT_DESKTOP_ONLY", 0x20000, {Option, 0x20000}},
        {"MB_SERVICE_NOTIFICATION", 0x200000, {Option, 0x200000}},
        {"of two option bits, the lowest", 0x404000, {Option, 0x4000}},
        {"the highest bit", 0x80000000, {Option, 0x80000000}},
        {"the buttons before the rest", 0x43057, {Buttons, 7}},
        {"the icon before the default button", 0x3F0, {Icon, 0xF0}},
    };
    for (const UnshownCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::variant<StyleChoices, UnshownStyleBits> expected = c.unshown;
        EXPECT_TRUE(decomposeStyle(c.style) == expected);
    }
}

// A name of the table, alone, is a value of its own part: shown as the
// choice it stands for, or refused as that part.
TEST(DecomposeStyle, TakesEachConstantAsPartOfItsOwnField) {
    for (const WindowsConstant& constant : windowsConstants) {
        // Answer constants are results, not style bits. A mask covers a whole part, as 0xF reads
        // back as Buttons above, so for either field the check against constant.field could not
        // hold.
        if (constant.field == ConstantField::Answer || constant.field == ConstantField::Mask) continue;
        SCOPED_TRACE(std::string(constant.name));
        const auto parts = decomposeStyle(constant.value);
        // Either outcome is accepted, but it must agree with the constant. A refusal must name the
        // constant's own field and all of its value, and an accepted value must compose back to
        // exactly that value.
        if (const auto* unshown = std::get_if<UnshownStyleBits>(&parts)) {
            EXPECT_EQ(unshown->field, constant.field);
            EXPECT_EQ(unshown->bits, constant.value);
        } else {
            const StyleChoices& choices = std::get<StyleChoices>(parts);
            const DesignerChoices asChoices{choices.icon, choices.buttons, choices.defaultButton, "", "", choices.options};
            EXPECT_EQ(composeStyle(asChoices), constant.value);
        }
    }
}

TEST(DefaultButtonRule, ASetOffersOneDefaultPerButtonAndSelectsTheFirst) {
    for (const auto& set : buttonSets) {
        SCOPED_TRACE(std::string(set.radioName));
        const DefaultButtonState state = defaultButtonRule(defaultButtonsEnabled(set.value));
        EXPECT_EQ(state.selected, DefaultButton::First);
        EXPECT_EQ(std::count(state.available.begin(), state.available.end(), true), defaultButtonsEnabled(set.value));
        // Sorted over the reversed array means every true comes before any false. For example, a
        // two-button set gives {true, true, false}.
        EXPECT_TRUE(std::is_sorted(state.available.rbegin(), state.available.rend()));  // the first ones
    }
}

}  // namespace
}  // namespace quillora
