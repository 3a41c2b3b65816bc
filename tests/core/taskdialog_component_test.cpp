// The task dialog as a form's component: each IDE's strings, two designs
// pinned character for character in both libraries, what a component cannot
// hold and the line that says it, and over the whole table of designs the
// text read back by the tests' own reader of form files as each library
// must hold the design.
#include <gtest/gtest.h>

#include <algorithm>

#include "code/lines.hpp"
#include "form_object.hpp"
#include "literals/form_string.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog/component.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_libraries.hpp"

namespace quillora {
namespace {

using Lines = std::vector<std::string>;

// Strings as the IDEs write them: Delphi's #N for ' and past ASCII, lines
// of 64 UTF-16 units; Lazarus's raw UTF-8, '' and never a cut.
TEST(FormStrings, EachIdeWritesItsOwnWay) {
    const std::string a63(63, 'a'), a64(64, 'a');
    struct Row {
        const char* name;
        std::string text;
        Lines delphi, lazarus;
    };
    const Row rows[] = {
        {"empty", "", {"  Caption = ''"}, {"  Caption = ''"}},
        {"plain", "OK", {"  Caption = 'OK'"}, {"  Caption = 'OK'"}},
        {"apostrophe", "Don't", {"  Caption = 'Don'#39't'"}, {"  Caption = 'Don''t'"}},
        {"accents", "l'\xC3\xA9t\xC3\xA9", {"  Caption = 'l'#39#233't'#233"}, {"  Caption = 'l''\xC3\xA9t\xC3\xA9'"}},
        {"apostrophes only", "''", {"  Caption = #39#39"}, {"  Caption = ''''''"}},
        {"line break", "Un\r\nDeux", {"  Caption = 'Un'#13#10'Deux'"}, {"  Caption = 'Un'#13#10'Deux'"}},
        {"codes first and last", "\tx\n", {"  Caption = #9'x'#10"}, {"  Caption = #9'x'#10"}},
        {"# typed", "#13 #39", {"  Caption = '#13 #39'"}, {"  Caption = '#13 #39'"}},
        {"outside the BMP", "\xF0\x9F\x98\x80", {"  Caption = #55357#56832"}, {"  Caption = '\xF0\x9F\x98\x80'"}},
        {"DEL", "\x7F", {"  Caption = #127"}, {"  Caption = '\x7F'"}},
        {"ill-formed UTF-8", "\xC3(", {"  Caption = #65533'('"}, {"  Caption = '\xC3('"}},
        {"64 units on one line", a64, {"  Caption = '" + a64 + "'"}, {"  Caption = '" + a64 + "'"}},
        {"65 units cut after 64", a64 + "b", {"  Caption = ", "    '" + a64 + "' +", "    'b'"}, {"  Caption = '" + a64 + "b'"}},
        {"130 units in three lines",
         std::string(130, 'c'),
         {"  Caption = ", "    '" + std::string(64, 'c') + "' +", "    '" + std::string(64, 'c') + "' +", "    'cc'"},
         {"  Caption = '" + std::string(130, 'c') + "'"}},
        {"an accent ends the first line",
         a63 + "\xC3\xA9z",
         {"  Caption = ", "    '" + a63 + "'#233 +", "    'z'"},
         {"  Caption = '" + a63 + "\xC3\xA9z'"}},
        {"an apostrophe begins the second line",
         a64 + "'z",
         {"  Caption = ", "    '" + a64 + "' +", "    #39'z'"},
         {"  Caption = '" + a64 + "''z'"}},
        {"a surrogate pair across the cut",
         a63 + "\xF0\x9F\x98\x80z",
         {"  Caption = ", "    '" + a63 + "'#55357 +", "    #56832'z'"},
         {"  Caption = '" + a63 + "\xF0\x9F\x98\x80z'"}},
        {"CR LF across the cut",
         a63 + "\r\nz",
         {"  Caption = ", "    '" + a63 + "'#13 +", "    #10'z'"},
         {"  Caption = '" + a63 + "'#13#10'z'"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formStringProperty("  ", "Caption", row.text, delphiFormStrings), row.delphi);
        EXPECT_EQ(formStringProperty("  ", "Caption", row.text, lazarusFormStrings), row.lazarus);
    }
}

void set(TaskDialogDesign& design, CommonButton button) { design.commonButtons[static_cast<std::size_t>(button)] = true; }

// The docs' examples.
const auto saveDialog = testing::exampleSaveDialog;
const auto updateDialog = testing::exampleUpdateDialog;

TEST(TaskDialogComponent, WritesEachLibraryCharacterForCharacter) {
    const Lines delphiSave = {
        "object TaskDialog1: TTaskDialog",
        "  Buttons = <",
        "    item",
        "      Caption = '&Enregistrer'",
        "      Default = True",
        "      CommandLinkHint = 'Sous le m'#234'me nom'",
        "      ModalResult = 100",
        "    end",
        "    item",
        "      Caption = '&Ne pas enregistrer'",
        "      ModalResult = 101",
        "    end>",
        "  Caption = 'Enregistrement'",
        "  CommonButtons = [tcbCancel]",
        "  Flags = [tfUseCommandLinks]",
        "  MainIcon = 1",
        "  RadioButtons = <",
        "    item",
        "      Caption = 'PNG'",
        "      Default = True",
        "    end",
        "    item",
        "      Caption = 'JPEG'",
        "    end>",
        "  Text = 'Le fichier a chang'#233'.'",
        "  Title = 'Enregistrer l'#39'image ?'",
        "  VerificationText = 'Ne plus demander'",
        "end",
    };
    // The LCL's writer leaves the property's indentation after "<" and
    // after each "end" of a collection but the last.
    const Lines lazarusSave = {
        "object TaskDialog1: TTaskDialog",
        "  Buttons = <  ",
        "    item",
        "      Caption = '&Enregistrer\\nSous le même nom'",
        "      Default = True",
        "      ModalResult = 100",
        "    end  ",
        "    item",
        "      Caption = '&Ne pas enregistrer'",
        "      ModalResult = 101",
        "    end>",
        "  Caption = 'Enregistrement'",
        "  CommonButtons = [tcbCancel]",
        "  Flags = [tfUseCommandLinks]",
        "  MainIcon = tdiWarning",
        "  RadioButtons = <  ",
        "    item",
        "      Caption = 'PNG'",
        "      Default = True",
        "    end  ",
        "    item",
        "      Caption = 'JPEG'",
        "    end>",
        "  Text = 'Le fichier a changé.'",
        "  Title = 'Enregistrer l''image ?'",
        "  VerificationText = 'Ne plus demander'",
        "end",
    };
    const Lines delphiUpdate = {
        "object TaskDialog1: TTaskDialog",
        "  Buttons = <>",
        "  Caption = 'Mise '#224' jour'",
        "  CommonButtons = [tcbRetry, tcbClose]",
        "  DefaultButton = tcbClose",
        "  ExpandButtonCaption = 'D'#233'tails'",
        "  ExpandedText = 'Version 2.1'#13#10'Corrections'",
        "  Flags = [tfEnableHyperlinks, tfAllowDialogCancellation, tfExpandedByDefault, tfSizeToContent]",
        "  FooterIcon = 3",
        "  FooterText = 'Pied'",
        "  MainIcon = 4",
        "  RadioButtons = <>",
        "  Text = 'Voir <a href=\"https://example.com/notes\">les notes</a>.'",
        "end",
    };
    const Lines lazarusUpdate = {
        "object TaskDialog1: TTaskDialog",
        "  Buttons = <>",
        "  Caption = 'Mise à jour'",
        "  CommonButtons = [tcbRetry, tcbClose]",
        "  DefaultButton = tcbClose",
        "  ExpandButtonCaption = 'Détails'",
        "  ExpandedText = 'Version 2.1'#13#10'Corrections'",
        "  Flags = [tfEnableHyperlinks, tfAllowDialogCancellation, tfExpandedByDefault]",
        "  FooterIcon = tdiInformation",
        "  FooterText = 'Pied'",
        "  MainIcon = tdiShield",
        "  RadioButtons = <>",
        "  Text = 'Voir <a href=\"https://example.com/notes\">les notes</a>.'",
        "end",
    };
    // Nothing but the defaults that are not the class's own.
    const Lines delphiEmpty = {"object TaskDialog1: TTaskDialog", "  Buttons = <>", "  CommonButtons = []",
                               "  Flags = []", "  MainIcon = 0", "  RadioButtons = <>", "end"};
    const Lines lazarusEmpty = {"object TaskDialog1: TTaskDialog", "  Buttons = <>", "  CommonButtons = []",
                                "  Flags = []", "  MainIcon = tdiNone", "  RadioButtons = <>", "end"};
    struct Row {
        const char* name;
        TaskDialogDesign design;
        CodeTarget target;
        const Lines& expected;
    };
    const Row rows[] = {
        {"save, Delphi", saveDialog(), CodeTarget::DelphiDfm, delphiSave},
        {"save, Lazarus", saveDialog(), CodeTarget::LazarusLfm, lazarusSave},
        {"update, Delphi", updateDialog(), CodeTarget::DelphiDfm, delphiUpdate},
        {"update, Lazarus", updateDialog(), CodeTarget::LazarusLfm, lazarusUpdate},
        {"empty, Delphi", TaskDialogDesign{}, CodeTarget::DelphiDfm, delphiEmpty},
        {"empty, Lazarus", TaskDialogDesign{}, CodeTarget::LazarusLfm, lazarusEmpty},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(buildTaskDialogComponent(row.design, row.target).lines, row.expected);
    }
}

TEST(TaskDialogComponent, ListsWhatItCannotHold) {
    using enum ComponentLimit;
    TaskDialogDesign okAlone;
    set(okAlone, CommonButton::Ok);
    TaskDialogDesign secondRadio = saveDialog();
    secondRadio.defaultRadioButton = 1;
    TaskDialogDesign captions;
    captions.customButtons = {{"A\tB", ""}, {"  ", ""}, {"a\\nb", ""}};
    captions.radioButtons = {"x\r\ny"};
    captions.defaultRadioButton = 0;
    TaskDialogDesign expandedOneCaption;
    expandedOneCaption.expanded = {"Détails", "", "Masquer", false, false};
    set(expandedOneCaption, CommonButton::Cancel);
    struct Row {
        const char* name;
        TaskDialogDesign design;
        std::vector<ComponentLimit> delphi, lazarus;
    };
    const Row rows[] = {
        {"the README's save dialog", saveDialog(), {}, {}},
        {"a link, Close by default, two captions, no instruction, sized",
         updateDialog(),
         {LinkHandler, SizeToContent, OneExpandCaption},
         {NoLinkEvent, NoSizeToContent, OneExpandCaption, CloseDefault, EmptyInstruction}},
        {"the second radio button selected at first", secondRadio, {}, {DefaultRadioButton}},
        {"OK alone, not closed by Escape", okAlone, {}, {OkCancels}},
        {"no button: Windows adds OK", TaskDialogDesign{}, {}, {OkCancels}},
        {"control characters, a blank caption, \\n typed", captions, {}, {ControlCharacters, BlankCaption, BackslashN}},
        {"the hiding caption alone serves both states", expandedOneCaption, {}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(buildTaskDialogComponent(row.design, CodeTarget::DelphiDfm).limits, row.delphi);
        EXPECT_EQ(buildTaskDialogComponent(row.design, CodeTarget::LazarusLfm).limits, row.lazarus);
    }
}

TEST(TaskDialogComponent, SaysItsLimitsInTheInterfacesLanguage) {
    const TaskDialogDesign design = updateDialog();
    const auto line = [&design](CodeTarget target, Language language) {
        return componentLimitsLine(design, target, buildTaskDialogComponent(design, target).limits, language);
    };
    EXPECT_EQ(line(CodeTarget::DelphiDfm, Language::French),
              "Les liens n'ouvrent rien sans l'événement OnHyperlinkClicked : créez-le dans l'inspecteur d'objets et "
              "ouvrez-y TaskDialog1.URL avec ShellExecute (unité Winapi.ShellAPI) ; tfSizeToContent empêche Delphi "
              "avant 10.3 de charger la fiche ; Delphi n'a qu'une légende pour le bouton des détails "
              "(ExpandButtonCaption) : « Masquer » n'y est pas");
    EXPECT_EQ(line(CodeTarget::LazarusLfm, Language::English),
              "Lazarus has no event for links: they show but open nothing; Lazarus has no tfSizeToContent: the dialog "
              "keeps its width; Lazarus has one caption for the details button (ExpandButtonCaption): \"Masquer\" is "
              "left out; Lazarus cannot make the Close button the default: Windows takes the first button; Lazarus "
              "replaces an empty main instruction with a text chosen from the icon");
    EXPECT_EQ(componentLimitsLine(saveDialog(), CodeTarget::LazarusLfm, {}, Language::French), "");
}

TEST(TaskDialogComponent, HoldsEveryDesignOfTheTableInBothLibraries) {
    for (const testing::NamedDesign& named : testing::taskDialogComponentDesigns()) {
        for (CodeTarget target : {CodeTarget::DelphiDfm, CodeTarget::LazarusLfm}) {
            SCOPED_TRACE(named.name + ", " + std::string(info(target).storedWord));
            const TaskDialogComponent component = buildTaskDialogComponent(named.design, target);
            EXPECT_EQ(buildTaskDialogComponent(named.design, target).lines, component.lines) << "the same bytes each time";
            for (const LanguageInfo& language : languages) {
                const TaskDialogCodeForm form{target, ValueForm::Constants, AnswerForm::Case, language.value};
                EXPECT_EQ(buildTaskDialogCode(named.design, form), component.lines) << "the Code menu's forms do not apply";
                EXPECT_EQ(componentLimitsLine(named.design, target, component.limits, language.value).empty(),
                          component.limits.empty());
            }
            for (const std::string& line : component.lines) {
                EXPECT_EQ(std::ranges::count_if(line, [](char c) { return static_cast<unsigned char>(c) < 0x20; }), 0) << line;
            }
            const testing::FormDialect dialect =
                target == CodeTarget::DelphiDfm ? testing::FormDialect::Delphi : testing::FormDialect::Lazarus;
            try {
                const testing::FormObject read = testing::readFormObject(joinLines(component.lines), dialect);
                const testing::FormObject expected = testing::expectedComponent(named.design, target);
                EXPECT_EQ(read.name, expected.name);
                EXPECT_EQ(read.className, expected.className);
                EXPECT_EQ(read.properties, expected.properties);
            } catch (const testing::DecodeError& error) {
                ADD_FAILURE() << "the component does not read back: " << error.what() << "\n" << joinLines(component.lines);
            }
        }
    }
}

}  // namespace
}  // namespace quillora
