// The program's texts, one row a text and one column a language, looked up
// by a name that says what the text is for. Each row gives every language's
// text (the row's constructor takes one per language), and the table checks
// at compile time that none is empty and that each language's text has the
// same {0}, {1}… placeholders: a text cannot be added in one language only.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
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

    // Reading Pascal dialogs back: what the task dialog window says it read,
    // the names of the texts read, and the refusals of the Pascal readers.
    ReadStatus,
    ReadStatusLeftAside,
    ReadFromDelphiCode,
    ReadFromLazarusCode,
    ReadFromCCode,
    ReadFromDelphiComponent,
    ReadFromLazarusComponent,
    ReadStatusWordSeparator,
    ReadStatusOneMore,
    ReadStatusMore,
    ReadStatusLeftAsideCount,
    ReadingNoDialogOfAnyKind,
    ReadingNothingForTheDesigner,
    ReadingDialogText,
    ReadingDialogTextAtStart,
    ReadingDialogTextExpected,
    ReadingDialogCTextExpected,
    ReadingNoTaskDialog,
    ReadingStatementNotFinished,
    ReadingComponentNotFinished,
    ReadingCannotEvaluate,
    ReadingValueExpected,
    ReadingPropertyExpected,
    ReadingNoClassLibraryCall,
    ReadingTakesArgumentsFromTo,
    ReadingTakesArgumentCount,
    ReadingResultExpected,
    ReadingUnknownButtonSet,
    ReadingDefaultNotInSet,
    ReadingTooDeepStatements,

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

    // The class library's calls: MessageDlg and its family written from the
    // designer's box, their Code menu items, the refusal and the comments.
    CallMessageDlgVclItem,
    CallMessageDlgLclItem,
    ClassLibraryRefusesTryContinue,
    ClassLibraryCodeCall,
    ClassLibraryCodeOlderUnits,
    ClassLibraryCodeUntitled,
    ClassLibraryCodeUnshownOptions,
    ClassLibraryCodeAnswersAsNumbers,
    ClassLibraryCaptionCancel,
    ClassLibraryCaptionTryAgain,
    ClassLibraryCaptionContinue,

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
    TaskDialogCodeUnitsDelphi,
    TaskDialogCodeCloseByNumber,
    TaskDialogCodeLinkSafety,
    TaskDialogCodeLinkCom,
    TaskDialogCodeLazarusEmptyTitle,
    TaskDialogCodeLazarusTrimmedCaptions,
    TaskDialogNameDialog,
    TaskDialogNameButton,
    TaskDialogNameChecked,
    TaskDialogNameButtons,
    TaskDialogNameRadios,
    TaskDialogNameLinkHandler,

    // Task dialog components: the targets, and what a component cannot
    // hold, said in the code window's line.
    CodeTargetDelphiDfm,
    CodeTargetLazarusLfm,
    ComponentLinkHandler,
    ComponentSizeToContent,
    ComponentOneExpandCaption,  // {0}: the library, {1}: the caption left out
    ComponentLazarusDefaultRadioButton,
    ComponentLimitSeparator,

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
    TaskRadioAdd,
    TaskRadioRemove,
    TaskRadioMoveUp,
    TaskRadioMoveDown,
    TaskPreviewBoxButton,
    TaskPreviewCodeButton,
    TaskCopyCodeButton,
    TaskCloseButton,
    TaskReadButton,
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
    TaskPreviewLastLink,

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

// Walks a pattern: `text` for each run between its placeholders (never an
// empty one), `argument` for each {n} whose n is below `arguments`, in order;
// a {n} past them is text.
void forEachPatternPiece(std::string_view pattern, std::size_t arguments, const std::function<void(std::string_view)>& text,
                         const std::function<void(std::size_t)>& argument);

// Every row, in the order of TextId.
std::span<const TextRow> allTexts();

}  // namespace quillora
