// The task dialog's design: which buttons it shows and which is the
// default, the flags it sets, the words of its targets, its two lists
// edited as the window does, and a MessageBox design taken over.
#include <gtest/gtest.h>

#include "taskdialog/code_target.hpp"
#include "taskdialog/editing.hpp"
#include "taskdialog/takeover.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {
namespace {

TaskDialogDesign withCommon(std::initializer_list<CommonButton> buttons) {
    TaskDialogDesign design;
    for (CommonButton button : buttons) design.commonButtons[static_cast<std::size_t>(button)] = true;
    return design;
}

TEST(TaskDialogDesign, ShowsTheCustomButtonsThenTheCommonOnesInWindowsOrderAndOkWhenItHasNone) {
    TaskDialogDesign design = withCommon({CommonButton::Close, CommonButton::Yes});
    design.customButtons = {{"a", ""}, {"b", ""}};
    const std::vector<DialogButton> expected{CustomButtonRef{0}, CustomButtonRef{1}, CommonButton::Yes, CommonButton::Close};
    EXPECT_EQ(dialogButtons(design), expected);
    EXPECT_EQ(dialogButtons(TaskDialogDesign{}), std::vector<DialogButton>{CommonButton::Ok});
    // OK, Yes, No, Retry, Cancel, Close: Retry before Cancel, as Windows shows them.
    EXPECT_EQ(dialogButtons(withCommon({CommonButton::Close, CommonButton::Cancel, CommonButton::Retry, CommonButton::No,
                                        CommonButton::Yes, CommonButton::Ok})),
              (std::vector<DialogButton>{CommonButton::Ok, CommonButton::Yes, CommonButton::No, CommonButton::Retry,
                                         CommonButton::Cancel, CommonButton::Close}));
}

TEST(TaskDialogDesign, TheDefaultIsTheChosenButtonElseTheFirstCustomElseTheFirstCommon) {
    struct Case {
        const char* name;
        TaskDialogDesign design;
        DialogButton expected;
        bool shown;
    };
    TaskDialogDesign custom = withCommon({CommonButton::No});
    custom.customButtons = {{"a", ""}, {"b", ""}};
    const auto choose = [](TaskDialogDesign design, DefaultButtonChoice choice) {
        design.defaultButton = choice;
        return design;
    };
    const Case cases[] = {
        {"none chosen, custom buttons", custom, CustomButtonRef{0}, true},
        {"none chosen, common buttons", withCommon({CommonButton::Retry, CommonButton::Yes}), CommonButton::Yes, true},
        {"none chosen, Retry and Cancel", withCommon({CommonButton::Cancel, CommonButton::Retry}), CommonButton::Retry, true},
        {"none chosen, no button", TaskDialogDesign{}, CommonButton::Ok, true},
        {"a custom one chosen", choose(custom, CustomButtonRef{1}), CustomButtonRef{1}, true},
        {"a common one chosen", choose(custom, CommonButton::No), CommonButton::No, true},
        {"OK chosen where Windows adds it", choose(TaskDialogDesign{}, CommonButton::Ok), CommonButton::Ok, true},
        {"a common one not shown", choose(custom, CommonButton::Cancel), CustomButtonRef{0}, false},
        {"OK chosen beside other buttons", choose(custom, CommonButton::Ok), CustomButtonRef{0}, false},
        {"a custom one past the list", choose(custom, CustomButtonRef{2}), CustomButtonRef{0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(effectiveDefaultButton(c.design), c.expected) << c.name;
        EXPECT_EQ(defaultButtonIsShown(c.design), c.shown) << c.name;
    }
}

TEST(TaskDialogDesign, SetsTheFlagsOfItsOptionsAndElementsInTheOrderOfTheirBits) {
    TaskDialogDesign design;
    EXPECT_TRUE(flagsOf(design).empty());
    for (std::size_t option = 0; option < taskDialogOptionCount; ++option) design.options[option] = true;
    design.commandLinks = true;
    design.commandLinksWithoutArrow = true;
    design.radioButtons = {"r"};
    design.verificationText = "v";
    design.verificationChecked = true;
    design.expanded = {"e", "", "", true, true};
    const std::vector<TaskDialogFlag> every{
        TaskDialogFlag::EnableHyperlinks,    TaskDialogFlag::AllowCancellation,  TaskDialogFlag::UseCommandLinksNoIcon,
        TaskDialogFlag::ExpandFooterArea,    TaskDialogFlag::ExpandedByDefault,  TaskDialogFlag::VerificationChecked,
        TaskDialogFlag::PositionRelativeToWindow, TaskDialogFlag::RtlLayout,    TaskDialogFlag::NoDefaultRadioButton,
        TaskDialogFlag::CanBeMinimized,      TaskDialogFlag::SizeToContent};
    EXPECT_EQ(flagsOf(design), every);

    // Flags of an element the dialog does not show are not set.
    design.options = {};
    design.commandLinksWithoutArrow = false;
    design.defaultRadioButton = 0;
    design.verificationText.clear();
    design.expanded.text.clear();
    EXPECT_EQ(flagsOf(design), std::vector<TaskDialogFlag>{TaskDialogFlag::UseCommandLinks});
    std::int32_t previous = 0;
    for (const TaskDialogFlagInfo& flag : taskDialogFlags) {
        EXPECT_GT(flag.cFlag->value, previous) << flag.pascalName;
        previous = flag.cFlag->value;
    }
}

TEST(TaskDialogDesign, TargetsAreStoredAsTheirWords) {
    EXPECT_EQ(codeTargetSetting, "Tache");
    for (const auto& [target, word] : {std::pair{CodeTarget::Delphi, "Delphi"}, std::pair{CodeTarget::Lazarus, "Lazarus"},
                                       std::pair{CodeTarget::C, "C"}}) {
        EXPECT_EQ(info(target).storedWord, word);
        EXPECT_EQ(fromStoredWord(codeTargets, word), target) << word;
    }
    for (std::string_view damaged : {"", "delphi", "C++", "Lazarus ", "VCL"}) {
        EXPECT_EQ(fromStoredWord(codeTargets, damaged), std::nullopt) << damaged;
    }
}

// The list's texts and where the default is, as the window shows them.
struct ListState {
    std::vector<std::string> texts;
    DefaultButtonChoice defaultButton;
    std::optional<std::size_t> defaultRadio;

    bool operator==(const ListState&) const = default;
};

ListState buttonsOf(const TaskDialogDesign& design) {
    ListState state{{}, design.defaultButton, design.defaultRadioButton};
    for (const CustomButton& button : design.customButtons) state.texts.push_back(button.text);
    return state;
}

ListState radiosOf(const TaskDialogDesign& design) { return {design.radioButtons, design.defaultButton, design.defaultRadioButton}; }

TEST(TaskDialogEditing, TheDefaultButtonFollowsItsButtonAndFallsBackWhenItGoes) {
    TaskDialogDesign design;
    for (const char* text : {"a", "b", "c"}) addCustomButton(design, {text, ""});
    design.defaultButton = CustomButtonRef{1};

    EXPECT_EQ(moveCustomButton(design, 1, MoveDirection::Up), 0u);
    EXPECT_EQ(buttonsOf(design), (ListState{{"b", "a", "c"}, CustomButtonRef{0}, {}}));
    EXPECT_EQ(moveCustomButton(design, 0, MoveDirection::Up), 0u) << "the first stays first";
    EXPECT_EQ(moveCustomButton(design, 1, MoveDirection::Down), 2u);
    EXPECT_EQ(buttonsOf(design), (ListState{{"b", "c", "a"}, CustomButtonRef{0}, {}}));
    EXPECT_EQ(moveCustomButton(design, 2, MoveDirection::Down), 2u) << "the last stays last";
    EXPECT_EQ(moveCustomButton(design, 0, MoveDirection::Down), 1u);
    EXPECT_EQ(buttonsOf(design), (ListState{{"c", "b", "a"}, CustomButtonRef{1}, {}}));

    removeCustomButton(design, 0);
    EXPECT_EQ(buttonsOf(design), (ListState{{"b", "a"}, CustomButtonRef{0}, {}})) << "an earlier one went";
    removeCustomButton(design, 1);
    EXPECT_EQ(buttonsOf(design), (ListState{{"b"}, CustomButtonRef{0}, {}})) << "a later one went";
    removeCustomButton(design, 0);
    EXPECT_EQ(buttonsOf(design), (ListState{{}, std::monostate{}, {}})) << "the default went: Windows' rule";
    EXPECT_EQ(addCustomButton(design, {"d", "note"}), 0u);
    EXPECT_EQ(design.customButtons, (std::vector<CustomButton>{{"d", "note"}}));
}

TEST(TaskDialogEditing, ACommonDefaultStaysWhateverHappensToTheCustomButtons) {
    TaskDialogDesign design = withCommon({CommonButton::Cancel});
    design.customButtons = {{"a", ""}, {"b", ""}};
    design.defaultButton = CommonButton::Cancel;
    moveCustomButton(design, 0, MoveDirection::Down);
    removeCustomButton(design, 0);
    EXPECT_EQ(design.defaultButton, DefaultButtonChoice(CommonButton::Cancel));
}

TEST(TaskDialogEditing, TheDefaultRadioButtonFollowsItsButtonAndNoneIsSelectedWhenItGoes) {
    TaskDialogDesign design;
    for (const char* text : {"a", "b", "c"}) addRadioButton(design, text);
    EXPECT_EQ(radiosOf(design), (ListState{{"a", "b", "c"}, {}, std::nullopt}));
    design.defaultRadioButton = 2;
    EXPECT_EQ(moveRadioButton(design, 2, MoveDirection::Up), 1u);
    EXPECT_EQ(radiosOf(design), (ListState{{"a", "c", "b"}, {}, 1}));
    EXPECT_EQ(moveRadioButton(design, 0, MoveDirection::Down), 1u) << "another one moves over it";
    EXPECT_EQ(radiosOf(design), (ListState{{"c", "a", "b"}, {}, 0}));
    removeRadioButton(design, 2);
    EXPECT_EQ(radiosOf(design), (ListState{{"c", "a"}, {}, 0}));
    removeRadioButton(design, 0);
    EXPECT_EQ(radiosOf(design), (ListState{{"a"}, {}, std::nullopt}));
    removeRadioButton(design, 5);
    EXPECT_EQ(moveRadioButton(design, 5, MoveDirection::Up), 5u) << "past the list: nothing happens";
    EXPECT_EQ(radiosOf(design), (ListState{{"a"}, {}, std::nullopt}));
}

TEST(TaskDialogTakeOver, EveryButtonSetAndIconOfTheMessageBox) {
    struct Case {
        ButtonSet set;
        std::vector<CommonButton> common;
        std::vector<std::string> custom;  // in French
    };
    const Case cases[] = {
        {ButtonSet::Ok, {CommonButton::Ok}, {}},
        {ButtonSet::OkCancel, {CommonButton::Ok, CommonButton::Cancel}, {}},
        {ButtonSet::AbortRetryIgnore, {}, {"&Abandonner", "&Réessayer", "&Ignorer"}},
        {ButtonSet::YesNoCancel, {CommonButton::Yes, CommonButton::No, CommonButton::Cancel}, {}},
        {ButtonSet::YesNo, {CommonButton::Yes, CommonButton::No}, {}},
        {ButtonSet::RetryCancel, {CommonButton::Retry, CommonButton::Cancel}, {}},
        {ButtonSet::CancelTryContinue, {}, {"Annuler", "&Réessayer", "&Continuer"}},
    };
    const std::pair<IconKind, TaskDialogIcon> icons[] = {{IconKind::Information, TaskDialogIcon::Information},
                                                         {IconKind::Error, TaskDialogIcon::Error},
                                                         {IconKind::Question, TaskDialogIcon::None},
                                                         {IconKind::Warning, TaskDialogIcon::Warning},
                                                         {IconKind::None, TaskDialogIcon::None}};
    for (const Case& c : cases) {
        for (const auto& [icon, taskIcon] : icons) {
            for (const DefaultButtonInfo& defaultButton : defaultButtons) {
                const auto index = static_cast<std::size_t>(defaultButton.value);
                if (index >= info(c.set).buttonCount) continue;
                SCOPED_TRACE(std::string(textOf(info(c.set).caption, Language::French)) + ", " +
                             std::string(textOf(info(icon).caption, Language::French)) + ", " +
                             std::string(textOf(defaultButton.caption, Language::French)));
                const DesignerChoices choices{icon, c.set, defaultButton.value, "Titre", "Ligne 1\r\nLigne 2", {}};
                const MessageBoxTakeOver takeOver = takeOverMessageBox(choices, Language::French);

                TaskDialogDesign expected;
                expected.windowTitle = "Titre";
                expected.content = "Ligne 1\r\nLigne 2";
                expected.mainIcon = taskIcon;
                for (CommonButton button : c.common) expected.commonButtons[static_cast<std::size_t>(button)] = true;
                for (const std::string& text : c.custom) expected.customButtons.push_back({text, ""});
                if (c.custom.empty()) {
                    expected.defaultButton = c.common[index];
                } else {
                    expected.defaultButton = CustomButtonRef{index};
                }
                EXPECT_EQ(takeOver.design, expected);
                EXPECT_EQ(takeOver.questionIconDropped, icon == IconKind::Question);
                EXPECT_TRUE(defaultButtonIsShown(takeOver.design));
            }
        }
    }
}

TEST(TaskDialogTakeOver, NamesTheCustomButtonsInTheInterfacesLanguage) {
    const DesignerChoices choices{IconKind::None, ButtonSet::CancelTryContinue, DefaultButton::First, "", "", {}};
    EXPECT_EQ(takeOverMessageBox(choices, Language::English).design.customButtons,
              (std::vector<CustomButton>{{"Cancel", ""}, {"&Try Again", ""}, {"&Continue", ""}}));
}

}  // namespace
}  // namespace quillora
