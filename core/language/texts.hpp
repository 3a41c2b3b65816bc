// The program's texts, one row a text and one column a language, looked up
// by a name that says what the text is for. Each row gives every language's
// text (the row's constructor takes one per language), and the table checks
// at compile time that none is empty and that each language's text has the
// same {0}, {1}… placeholders: a text cannot be added in one language only.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "language/language.hpp"

namespace quillora {

enum class TextId : std::size_t {
    // The "Langue / Language" menu, the same in every language.
    LanguageMenu,
    LanguageFrench,
    LanguageEnglish,

    // A quoted text, in the refusals and in the code's comments.
    Quoted,

    // The designer window.
    DesignerCaption,
    MessageTypeGroup,
    NoIconLabel,
    IconInformation,
    IconError,
    IconQuestion,
    IconWarning,
    IconNone,
    ButtonsGroup,
    ButtonsOk,
    ButtonsOkCancel,
    ButtonsAbortRetryIgnore,
    ButtonsYesNoCancel,
    ButtonsYesNo,
    ButtonsRetryCancel,
    ButtonsCancelTryContinue,
    DefaultButtonGroup,
    DefaultFirst,
    DefaultSecond,
    DefaultThird,
    TitleGroup,
    MessageGroup,
    ProductName,
    ProductVersionLabel,
    GeneratorLabel,
    ForDelphiLabel,
    WebAddress,
    BoxPreviewButton,
    CodePreviewButton,
    CopyCodeButton,
    QuitButton,
    StatusProduct,
    Notice,

    // The designer's menu bar.
    FileMenu,
    QuitItem,
    EditMenu,
    ReadCallItem,
    CodeMenu,
    CallMessageBoxItem,
    CallApplicationItem,
    CallCItem,
    NumbersItem,
    ConstantsItem,
    IfItem,
    CaseItem,
    BoxMenu,
    TopMostItem,
    SetForegroundItem,
    RightAlignedItem,
    RtlReadingItem,
    WindowModalItem,
    TaskModalItem,
    SystemModalItem,
    HelpMenu,
    AboutItem,

    // The About box and the designer's own boxes.
    AboutCaption,
    AboutText,
    ClipboardHoldsNoText,

    // The code window.
    CodeWindowCaption,
    CloseButton,
    CodeWindowInitialText,

    // What the platform reports when the system refuses it something.
    OutOfMemory,
    UnexpectedError,
    UnexpectedErrorBecause,
    CannotOpenClipboard,
    CannotCopyToClipboard,
    NoMemoryToCopy,
    TextTooLongToConvert,
    TextNotConvertible,
    CannotRegisterWindowClass,
    CannotCreateWindow,
    CannotCreateControl,
    CannotCreateFonts,
    CannotCreateMenu,
    UnreadablePicture,
    NoMemoryForPicture,
    CannotShowTaskDialog,

    // Reading a call back: the refusals, and the fragments and names they
    // are built from. A refusal is a reason, then where it stands.
    ReadingRefusalAt,
    ReadingRefusal,
    ReadingEndOfText,
    ReadingControlCharacter,
    ReadingMessage,
    ReadingTitle,
    ReadingMessageAtStart,
    ReadingTitleAtStart,
    ReadingNoCall,
    ReadingUnreadAfterStyle,
    ReadingCallNotFinished,
    ReadingTooFewArguments,
    ReadingTooManyArguments,
    ReadingTakesFourArguments,
    ReadingTakesTwoOrThreeArguments,
    ReadingExpected,
    ReadingOwnerExpected,
    ReadingTextExpected,
    ReadingLiteralExpected,
    ReadingStyleExpected,
    ReadingTextIsNull,
    ReadingTextComputed,
    ReadingCommentNotClosed,
    ReadingStringNotClosed,
    ReadingNumberMalformed,
    ReadingNumberOver32Bits,
    ReadingTooDeep,
    ReadingCodeMissing,
    ReadingDelphiCodeOver16Bits,
    ReadingLoneSurrogate,
    ReadingNullCharacter,
    ReadingTitleLineBreak,
    ReadingEscapeUnknown,
    ReadingEscapeWithoutHexDigit,
    ReadingEscapeWithoutItsDigits,
    ReadingEscapeTooLarge,
    ReadingEscapeOfNoCharacter,
    ReadingBackslashOfNoEscape,
    ReadingStyleOver32Bits,
    ReadingUnknownConstant,
    ReadingAnswerAsStyle,
    ReadingCannotShowNamed,
    ReadingCannotShowNamedValue,
    ReadingCannotShowValue,
    ReadingPartButtons,
    ReadingPartIcon,
    ReadingPartDefaultButton,
    ReadingPartModality,
    ReadingPartOption,
    ReadingNoSecondButton,
    ReadingNoThirdButton,

    // Reading C task dialogs back: the refusals, and the fragments they are
    // built from.
    TaskReadingNoDialog,
    TaskReadingConfigNotFilled,
    TaskReadingUnknownMember,
    TaskReadingCannotEvaluate,
    TaskReadingDivisionByZero,
    TaskReadingValuePhrase,
    TaskReadingValueEndPhrase,
    TaskReadingButtonArrayPhrase,
    TaskReadingButtonPhrase,
    TaskReadingArrayNotDefined,
    TaskReadingCountOverArray,
    TaskReadingTooManyElements,
    TaskReadingIndexOutOfRange,
    TaskReadingTooDeep,
    TaskReadingCutShort,
    TaskReadingTakesEightArguments,
    TaskReadingText,
    TaskReadingTextAtStart,

    // Reading a task dialog back: what its design has no place for, each
    // thing left aside in one fixed word.
    LeftAsideProgressBar,
    LeftAsideTimer,
    LeftAsideCustomIcon,
    LeftAsideElevationShield,
    LeftAsideDisabledButton,
    LeftAsideEventHandler,
    LeftAsideRunTimeText,
    LeftAsideOtherOption,
    LeftAsideConditionalCode,

    // The code the program writes: the variable that holds the answer, the
    // comments, and the button words of the comments' "if clicked".
    CodeAnswerVariable,
    CodeCallComment,
    CodeBlockComment,  // {0}: the button's word
    CodePlaceholderComment,
    CodeRejectedByDelphi32,
    CodeConstantsMissingFromFreePascal,
    CodeWordOk,
    CodeWordCancel,
    CodeWordAbort,
    CodeWordRetry,
    CodeWordIgnore,
    CodeWordYes,
    CodeWordNo,
    CodeWordTryAgain,
    CodeWordContinue,

    // Task dialogs: the design's words (icons, common buttons, options, the
    // code's targets, the fields as the rules name them), the rules'
    // messages, the MessageBox taken over, and the code's comments and names.
    TaskDialogIconNone,
    TaskDialogIconInformation,
    TaskDialogIconWarning,
    TaskDialogIconError,
    TaskDialogIconShield,
    CommonButtonOk,
    CommonButtonYes,
    CommonButtonNo,
    CommonButtonCancel,
    CommonButtonRetry,
    CommonButtonClose,
    TaskDialogOptionHyperlinks,
    TaskDialogOptionCancellation,
    TaskDialogOptionMinimizable,
    TaskDialogOptionRightToLeft,
    TaskDialogOptionSizeToContent,
    TaskDialogOptionCentredOnOwner,
    CodeTargetDelphi,
    CodeTargetLazarus,
    CodeTargetC,
    TaskDialogFieldWindowTitle,
    TaskDialogFieldMainInstruction,
    TaskDialogFieldContent,
    TaskDialogFieldButtonText,
    TaskDialogFieldButtonNote,
    TaskDialogFieldRadioButton,
    TaskDialogFieldVerification,
    TaskDialogFieldExpandedText,
    TaskDialogFieldCollapsedCaption,
    TaskDialogFieldExpandedCaption,
    TaskDialogFieldFooter,
    TaskDialogRuleDefaultButton,
    TaskDialogRuleDefaultRadioButton,
    TaskDialogRuleSharedId,
    TaskDialogRuleNullCharacter,
    TaskDialogRuleNoButton,
    TaskDialogRuleCommandLinksWithoutButtons,
    TaskDialogRuleMarkupWithoutHyperlinks,
    TaskDialogRuleNotesWithoutCommandLinks,
    TaskDialogTakeOverQuestionIcon,
    TaskDialogTakeOverAbort,
    TaskDialogTakeOverRetry,
    TaskDialogTakeOverIgnore,
    TaskDialogTakeOverCancel,
    TaskDialogTakeOverTryAgain,
    TaskDialogTakeOverContinue,
    TaskDialogCodeUnits,
    TaskDialogCodeLinkMethod,
    TaskDialogCodeCNeeds,
    TaskDialogCodeCLinkNeeds,
    TaskDialogCodeCFileScope,
    TaskDialogCodeCFunctionScope,
    TaskDialogCodeOpensLink,
    TaskDialogCodeCall,
    TaskDialogCodeRadio,
    TaskDialogCodeChecked,
    TaskDialogCodeClosed,
    TaskDialogCodeSizeToContent,
    TaskDialogCodeOneExpandCaption,
    TaskDialogCodeLazarusNoLinkEvent,
    TaskDialogCodeLazarusNoSizeToContent,
    TaskDialogCodeLazarusCloseDefault,
    TaskDialogCodeLazarusEmptyInstruction,
    TaskDialogCodeLazarusOkCancels,
    TaskDialogCodeLazarusControlCharacters,
    TaskDialogCodeLazarusBlankCaption,
    TaskDialogCodeLazarusBackslashN,
    TaskDialogNameDialog,
    TaskDialogNameButton,
    TaskDialogNameChecked,
    TaskDialogNameButtons,
    TaskDialogNameRadios,
    TaskDialogNameLinkHandler,


    // The task dialog window.
    TaskDialogItem,
    TaskWindowCaption,
    FieldLabel,
    TaskGroupTexts,
    TaskGroupButtons,
    TaskGroupRadioButtons,
    TaskGroupMore,
    TaskGroupOptions,
    TaskGroupCode,
    TaskFieldMainIcon,
    TaskFieldCustomButtons,
    TaskFieldText,
    TaskFieldNote,
    TaskFieldDefaultButton,
    TaskFieldDefaultRadioButton,
    TaskFieldFooterIcon,
    TaskCommandLinks,
    TaskWithoutArrow,
    TaskCheckedAtStart,
    TaskShownAtStart,
    TaskInFooter,
    TaskAdd,
    TaskRemove,
    TaskMoveUp,
    TaskMoveDown,
    TaskTakeOverButton,
    TaskNoDefaultRadioButton,
    TaskNewCustomButton,
    TaskNewRadioButton,
    TaskPreviewAnswer,
    TaskPreviewSeparator,
    TaskPreviewRadio,
    TaskPreviewChecked,
    TaskPreviewUnchecked,
    TaskPreviewClosed,
    TaskPreviewLink,

    textCount  // not a text: how many there are
};

struct TextRow {
    TextId value;
    std::array<std::string_view, languageCount> inLanguage;  // indexed by Language

    constexpr TextRow(TextId id, std::string_view french, std::string_view english)
        : value(id), inLanguage{french, english} {}
};

// The text in that language, UTF-8.
std::string_view textOf(TextId id, Language language);

// The text with each {n} replaced by arguments[n].
std::string formatText(TextId id, Language language, std::initializer_list<std::string_view> arguments);

// The same for a pattern of the program's own, not a text of the table.
std::string formatPattern(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Every row, in the order of TextId.
std::span<const TextRow> allTexts();

}  // namespace quillora
