#include "language/texts.hpp"

#include "indexed_table.hpp"

namespace quillora {

namespace {

using enum TextId;

constexpr std::array<TextRow, static_cast<std::size_t>(textCount)> texts{{
    {LanguageMenu, "&Langue / Language", "&Langue / Language"},
    {LanguageFrench, "&Français", "&Français"},
    {LanguageEnglish, "&English", "&English"},

    {Quoted, "« {0} »", "\"{0}\""},

    {DesignerCaption, "Quillora - Varnholt", "Quillora - Varnholt"},
    {MessageTypeGroup, "Type de message", "Message type"},
    {NoIconLabel, "   sans\r\nillustration", "  no icon"},
    {IconInformation, "Information", "Information"},
    {IconError, "Erreur", "Error"},
    {IconQuestion, "Question", "Question"},
    {IconWarning, "Avertissement", "Warning"},
    {IconNone, "Aucun", "None"},
    {ButtonsGroup, "Choix des buttons", "Buttons"},
    {ButtonsOk, "OK", "OK"},
    {ButtonsOkCancel, "OK - Annuler", "OK - Cancel"},
    {ButtonsAbortRetryIgnore, "Abandon - Réessayer - Ignorer", "Abort - Retry - Ignore"},
    {ButtonsYesNoCancel, "Oui - Non - Annuler", "Yes - No - Cancel"},
    {ButtonsYesNo, "Oui - Non", "Yes - No"},
    {ButtonsRetryCancel, "Réessayer - Annuler", "Retry - Cancel"},
    {ButtonsCancelTryContinue, "Annuler - Réessayer - Continuer", "Cancel - Try Again - Continue"},
    {DefaultButtonGroup, "Boutton par défaut", "Default button"},
    {DefaultFirst, "Premier bouton", "First button"},
    {DefaultSecond, "Deuxième bouton", "Second button"},
    {DefaultThird, "Troisième bouton", "Third button"},
    {TitleGroup, "Titre de la MessageBox", "MessageBox title"},
    {MessageGroup, "Message de la MessageBox", "MessageBox message"},
    {ProductName, "Quillora", "Quillora"},
    {ProductVersionLabel, "v1.0", "v1.0"},
    {GeneratorLabel, "Générateur de MessageBox", "MessageBox generator"},
    {ForDelphiLabel, "pour Delphi", "for Delphi"},
    {WebAddress, "varnholt.example", "varnholt.example"},
    {BoxPreviewButton, "Aperçu de la boite", "Preview the box"},
    {CodePreviewButton, "Aperçu du code", "Preview the code"},
    {CopyCodeButton, "Copier le code", "Copy the code"},
    {QuitButton, "Quitter", "Exit"},
    {StatusProduct, "Quillora by Varnholt", "Quillora by Varnholt"},
    {Notice, "© 2026 Varnholt", "© 2026 Varnholt"},

    {FileMenu, "&Fichier", "&File"},
    {QuitItem, "&Quitter", "E&xit"},
    {EditMenu, "É&dition", "&Edit"},
    {ReadCallItem, "&Lire un appel depuis le Presse-papiers", "&Read a call from the Clipboard"},
    {CodeMenu, "&Code", "&Code"},
    {CallMessageBoxItem, "&MessageBox(Handle, …)", "&MessageBox(Handle, …)"},
    {CallApplicationItem, "&Application.MessageBox(…)", "&Application.MessageBox(…)"},
    {CallCItem, "&C / C++ : MessageBoxW(hWnd, …)", "&C / C++: MessageBoxW(hWnd, …)"},
    {NumbersItem, "&Nombres", "&Numbers"},
    {ConstantsItem, "Cons&tantes nommées", "Named cons&tants"},
    {IfItem, "Un bloc &If par bouton", "One &If block per button"},
    {CaseItem, "Un ca&se (switch en C / C++)", "One ca&se (switch in C / C++)"},
    {BoxMenu, "&Boîte", "&Box"},
    {TopMostItem, "&Toujours au premier plan", "Always on &top"},
    {SetForegroundItem, "Passer au &premier plan", "Bring to the fore&ground"},
    {RightAlignedItem, "Texte aligné à &droite", "&Right-aligned text"},
    {RtlReadingItem, "&Lecture de droite à gauche", "Right-to-&left reading"},
    {WindowModalItem, "Modale pour la &fenêtre", "Modal to the &window"},
    {TaskModalItem, "Modale pour la tâc&he", "Modal to the t&ask"},
    {SystemModalItem, "Modale pour le s&ystème", "Modal to the s&ystem"},
    {HelpMenu, "&?", "&Help"},
    {AboutItem, "À &propos de Quillora…", "&About Quillora…"},

    {AboutCaption, "À propos de Quillora", "About Quillora"},
    {AboutText, "Quillora\r\nGénérateur de MessageBox pour Delphi\r\nVersion {0}\r\n\r\n{1}\r\n{2}",
     "Quillora\r\nMessageBox generator for Delphi\r\nVersion {0}\r\n\r\n{1}\r\n{2}"},
    {ClipboardHoldsNoText, "Le Presse-papiers ne contient pas de texte.", "The Clipboard holds no text."},

    {CodeWindowCaption, "Quillora - Aperçu du code", "Quillora - Code preview"},
    {CloseButton, "Fermer", "Close"},
    {CodeWindowInitialText, "Memo1", "Memo1"},

    {OutOfMemory, "Mémoire insuffisante", "Out of memory"},
    {UnexpectedError, "Erreur inattendue", "Unexpected error"},
    {UnexpectedErrorBecause, "Erreur inattendue : {0}", "Unexpected error: {0}"},
    {CannotOpenClipboard, "Impossible d'ouvrir le Presse-papiers", "Cannot open clipboard"},
    {CannotCopyToClipboard, "Impossible de copier le texte dans le Presse-papiers", "Cannot copy the text to the clipboard"},
    {NoMemoryToCopy, "Mémoire insuffisante pour copier le texte", "Not enough memory to copy the text"},
    {TextTooLongToConvert, "Texte trop long pour être converti", "Text too long to be converted"},
    {TextNotConvertible, "Le système n'a pas pu convertir le texte", "The system could not convert the text"},
    {CannotRegisterWindowClass, "Impossible d'enregistrer la classe de la fenêtre", "Cannot register the window class"},
    {CannotCreateWindow, "Impossible de créer la fenêtre", "Cannot create the window"},
    {CannotCreateControl, "Impossible de créer un contrôle de la fenêtre", "Cannot create a control of the window"},
    {CannotCreateFonts, "Impossible de créer les polices", "Cannot create the fonts"},
    {CannotCreateMenu, "Impossible de créer le menu", "Cannot create the menu"},
    {UnreadablePicture, "Image illisible dans les ressources du programme", "Unreadable picture in the program's resources"},
    {NoMemoryForPicture, "Mémoire insuffisante pour afficher une image", "Not enough memory to show a picture"},
    {CannotShowTaskDialog, "Impossible d'afficher la boîte de dialogue de tâche", "Cannot show the task dialog"},

    // Reading a call back.
    {ReadingRefusalAt, "{0} (ligne {1}, colonne {2}).", "{0} (line {1}, column {2})."},
    {ReadingRefusal, "{0}.", "{0}."},
    {ReadingEndOfText, "la fin du texte", "the end of the text"},
    {ReadingControlCharacter, "le caractère de code {0}", "the character with code {0}"},
    {ReadingMessage, "le message", "the message"},
    {ReadingTitle, "le titre", "the title"},
    {ReadingMessageAtStart, "Le message", "The message"},
    {ReadingTitleAtStart, "Le titre", "The title"},
    {ReadingNoCall, "Le texte ne contient aucun appel de MessageBox, ni aucun style",
     "The text contains no MessageBox call and no style"},
    {ReadingUnreadAfterStyle, "Quillora ne sait pas lire {0} après le style",
     "Quillora cannot read {0} after the style"},
    {ReadingCallNotFinished, "L'appel de {0} n'est pas terminé : le texte s'arrête avant sa parenthèse fermante",
     "The call to {0} is not finished: the text ends before its closing parenthesis"},
    {ReadingTooFewArguments, "Il manque des arguments à l'appel : {0}", "The call is missing arguments: {0}"},
    {ReadingTooManyArguments, "L'appel a trop d'arguments : {0}", "The call has too many arguments: {0}"},
    {ReadingTakesFourArguments, "{0} prend 4 arguments", "{0} takes 4 arguments"},
    {ReadingTakesTwoOrThreeArguments, "{0} prend 2 ou 3 arguments", "{0} takes 2 or 3 arguments"},
    {ReadingExpected, "Quillora attendait {0} et a trouvé {1}", "Quillora expected {0} but found {1}"},
    {ReadingOwnerExpected, "la fenêtre propriétaire", "the owner window"},
    {ReadingTextExpected, "{0}, un texte écrit dans l'appel,", "{0}, a text written in the call,"},
    {ReadingLiteralExpected, "une chaîne entre guillemets", "a string in double quotes"},
    {ReadingStyleExpected, "le style, un nombre ou des constantes MB_…,", "the style, a number or MB_… constants,"},
    {ReadingTextIsNull, "{0} est {1} : Quillora ne reprend qu'un texte écrit dans l'appel",
     "{0} is {1}: Quillora only takes a text written in the call"},
    {ReadingTextComputed, "{0} est calculé à partir de « {1} » : Quillora ne reprend qu'un texte écrit dans l'appel",
     "{0} is computed from \"{1}\": Quillora only takes a text written in the call"},
    {ReadingCommentNotClosed, "Le commentaire ouvert ici n'est jamais fermé",
     "The comment opened here is never closed"},
    {ReadingStringNotClosed, "La chaîne commencée ici n'est pas fermée avant la fin de sa ligne",
     "The string started here is not closed before the end of its line"},
    {ReadingNumberMalformed, "Le nombre {0} est mal écrit", "The number {0} is malformed"},
    {ReadingNumberOver32Bits, "Le nombre {0} dépasse 32 bits", "The number {0} does not fit in 32 bits"},
    {ReadingTooDeep, "Quillora ne lit pas plus de {0} parenthèses l'une dans l'autre",
     "Quillora reads no more than {0} nested parentheses"},
    {ReadingCodeMissing, "Le signe # n'est pas suivi du code d'un caractère",
     "The # sign is not followed by a character code"},
    {ReadingDelphiCodeOver16Bits, "Le code {0} dépasse $FFFF : un caractère de Delphi tient sur 16 bits",
     "The code {0} is above $FFFF: a Delphi character is 16 bits"},
    {ReadingLoneSurrogate, "Le code {0} est une moitié de paire de substitution UTF-16, sans l'autre moitié",
     "The code {0} is half of a UTF-16 surrogate pair, without its other half"},
    {ReadingNullCharacter, "{0} contient un caractère nul, qui couperait le texte",
     "{0} contains a null character, which would cut the text short"},
    {ReadingTitleLineBreak, "Le titre contient un saut de ligne, alors que la barre de titre n'en montre qu'une",
     "The title contains a line break, but the title bar shows only one line"},
    {ReadingEscapeUnknown, "La séquence d'échappement « {0} » est inconnue", "The escape sequence \"{0}\" is unknown"},
    {ReadingEscapeWithoutHexDigit, "La séquence d'échappement « {0} » n'a pas de chiffre hexadécimal",
     "The escape sequence \"{0}\" has no hexadecimal digit"},
    {ReadingEscapeWithoutItsDigits, "La séquence d'échappement « {0} » n'a pas ses {1} chiffres hexadécimaux",
     "The escape sequence \"{0}\" needs {1} hexadecimal digits"},
    {ReadingEscapeTooLarge, "La séquence d'échappement « {0} » dépasse la taille d'un caractère",
     "The escape sequence \"{0}\" is too large for a character"},
    {ReadingEscapeOfNoCharacter, "La séquence d'échappement « {0} » ne désigne aucun caractère",
     "The escape sequence \"{0}\" stands for no character"},
    {ReadingBackslashOfNoEscape, "Une barre oblique inverse précède {0}, qui ne fait aucune séquence d'échappement",
     "A backslash comes before {0}, which starts no escape sequence"},
    {ReadingStyleOver32Bits, "Le style dépasse 32 bits", "The style does not fit in 32 bits"},
    {ReadingUnknownConstant, "La constante {0} est inconnue", "The constant {0} is unknown"},
    {ReadingAnswerAsStyle, "{0} est une réponse de MessageBox, pas un style",
     "{0} is a MessageBox answer, not a style"},
    {ReadingCannotShowNamed, "Quillora ne peut pas montrer {0} {1}", "Quillora cannot show {0} {1}"},
    {ReadingCannotShowNamedValue, "Quillora ne peut pas montrer {0} {1}, de valeur {2}",
     "Quillora cannot show {0} {1}, whose value is {2}"},
    {ReadingCannotShowValue, "Quillora ne peut pas montrer {0} de valeur {1}",
     "Quillora cannot show {0} with the value {1}"},
    {ReadingPartButtons, "le jeu de boutons", "the button set"},
    {ReadingPartIcon, "l'icône", "the icon"},
    {ReadingPartDefaultButton, "le bouton par défaut", "the default button"},
    {ReadingPartModality, "la modalité", "the modality"},
    {ReadingPartOption, "l'option", "the option"},
    {ReadingNoSecondButton, "Le jeu de boutons « {0} » n'a pas de deuxième bouton à mettre par défaut",
     "The button set \"{0}\" has no second button to make the default"},
    {ReadingNoThirdButton, "Le jeu de boutons « {0} » n'a pas de troisième bouton à mettre par défaut",
     "The button set \"{0}\" has no third button to make the default"},

    // Reading C task dialogs back.
    {TaskReadingNoDialog,
     "Le texte ne contient aucune boîte de dialogue de tâche en C ou C++ (TASKDIALOGCONFIG, TaskDialogIndirect ou "
     "TaskDialog)",
     "The text contains no C or C++ task dialog (TASKDIALOGCONFIG, TaskDialogIndirect or TaskDialog)"},
    {TaskReadingConfigNotFilled, "La structure {0} passée à TaskDialogIndirect n'est pas remplie dans le texte",
     "The structure {0} passed to TaskDialogIndirect is not filled in the text"},
    {TaskReadingUnknownMember, "{0} n'a pas de membre {1}", "{0} has no member {1}"},
    {TaskReadingCannotEvaluate,
     "La valeur de {0} n'est connue qu'à l'exécution : {1} n'est ni un nombre, ni une constante du texte ou des "
     "en-têtes de Windows",
     "The value of {0} is only known at run time: {1} is neither a number nor a constant of the text or of the "
     "Windows headers"},
    {TaskReadingDivisionByZero, "La valeur de {0} divise par zéro", "The value of {0} divides by zero"},
    {TaskReadingValuePhrase, "une valeur", "a value"},
    {TaskReadingValueEndPhrase, "la fin de la valeur", "the end of the value"},
    {TaskReadingButtonArrayPhrase, "un tableau de TASKDIALOG_BUTTON", "an array of TASKDIALOG_BUTTON"},
    {TaskReadingButtonPhrase, "un bouton { identifiant, texte }", "a button { id, text }"},
    {TaskReadingArrayNotDefined, "Le tableau de boutons {0} n'est pas défini dans le texte",
     "The button array {0} is not defined in the text"},
    {TaskReadingCountOverArray, "{0} vaut {1}, mais {2} n'a que {3} éléments",
     "{0} is {1}, but {2} has only {3} elements"},
    {TaskReadingTooManyElements, "Le tableau {0} a plus d'éléments que les {1} qu'il déclare",
     "The array {0} has more elements than the {1} it declares"},
    {TaskReadingIndexOutOfRange, "L'indice {0} sort du tableau {1}, qui a {2} éléments",
     "The index {0} is outside the array {1}, which has {2} elements"},
    {TaskReadingTooDeep, "Quillora ne suit pas plus de {0} définitions ou parenthèses l'une dans l'autre",
     "Quillora follows no more than {0} nested definitions or parentheses"},
    {TaskReadingCutShort, "Le texte s'arrête au milieu de l'instruction commencée ici",
     "The text ends in the middle of the statement started here"},
    {TaskReadingTakesEightArguments, "{0} prend 8 arguments", "{0} takes 8 arguments"},
    {LeftAsideProgressBar, "barre de progression", "progress bar"},
    {LeftAsideTimer, "minuteur", "timer"},
    {LeftAsideCustomIcon, "icône personnalisée", "custom icon"},
    {LeftAsideElevationShield, "bouclier d'élévation", "elevation shield"},
    {LeftAsideDisabledButton, "bouton désactivé", "disabled button"},
    {LeftAsideEventHandler, "gestionnaire d'événement", "event handler"},
    {LeftAsideRunTimeText, "texte calculé à l'exécution", "text computed at run time"},
    {LeftAsideOtherOption, "option sans équivalent", "option without an equivalent"},
    {LeftAsideConditionalCode, "code conditionnel (1re branche lue)", "conditional code (first branch read)"},

    // Reading Pascal dialogs back.
    {ReadStatus, "Lu : {0}", "Read: {0}"},
    {ReadStatusLeftAside, "Lu : {0} ; laissé de côté : {1}", "Read: {0}; left aside: {1}"},
    {ReadFromDelphiCode, "code Delphi", "Delphi code"},
    {ReadFromLazarusCode, "code Lazarus", "Lazarus code"},
    {ReadFromCCode, "code C / C++", "C / C++ code"},
    {ReadFromDelphiComponent, "composant Delphi", "Delphi component"},
    {ReadFromLazarusComponent, "composant Lazarus", "Lazarus component"},
    {ReadStatusWordSeparator, ", ", ", "},
    {ReadStatusOneMore, "{0} et 1 autre", "{0} and 1 more"},
    {ReadStatusMore, "{0} et {1} autres", "{0} and {1} more"},
    {ReadStatusLeftAsideCount, "Lu : {0} ; {1} éléments laissés de côté", "Read: {0}; {1} things left aside"},
    {ReadingNoDialogOfAnyKind,
     "Le texte ne contient aucune boîte de dialogue de tâche : ni TTaskDialog dans du code ou en composant, ni "
     "TASKDIALOGCONFIG, TaskDialogIndirect ou TaskDialog en C ou C++",
     "The text contains no task dialog: no TTaskDialog in code or as a component, no TASKDIALOGCONFIG, "
     "TaskDialogIndirect or TaskDialog in C or C++"},
    {ReadingNothingForTheDesigner,
     "Le texte ne contient aucun appel de MessageBox, MessageDlg, CreateMessageDialog ou QuestionDlg, aucune boîte de "
     "dialogue de tâche, ni aucun style",
     "The text contains no call of MessageBox, MessageDlg, CreateMessageDialog or QuestionDlg, no task dialog and no "
     "style"},
    {ReadingDialogText, "le texte", "the text"},
    {ReadingDialogTextAtStart, "Le texte", "The text"},
    {ReadingDialogTextExpected, "{0}, une chaîne entre apostrophes,", "{0}, a string in quotes,"},
    {ReadingDialogCTextExpected, "{0}, une chaîne entre guillemets,", "{0}, a string in double quotes,"},
    {ReadingNoTaskDialog,
     "Le texte ne contient aucune boîte de dialogue de tâche : ni TTaskDialog dans du code, ni composant TTaskDialog",
     "The text contains no task dialog: no TTaskDialog in code, no TTaskDialog component"},
    {ReadingStatementNotFinished, "L'instruction commencée ici n'est pas terminée : le texte s'arrête avant sa fin",
     "The statement that starts here is not finished: the text stops before its end"},
    {ReadingComponentNotFinished, "Le composant {0} n'est pas terminé : le texte s'arrête avant son end",
     "The component {0} is not finished: the text stops before its end"},
    {ReadingCannotEvaluate, "Quillora ne sait pas évaluer {0}, la valeur de {1}",
     "Quillora cannot evaluate {0}, the value of {1}"},
    {ReadingValueExpected, "la valeur de {0}", "the value of {0}"},
    {ReadingPropertyExpected, "le nom d'une propriété, ou end,", "a property's name, or end,"},
    {ReadingNoClassLibraryCall, "Le texte ne contient aucun appel de MessageDlg, CreateMessageDialog ou QuestionDlg",
     "The text contains no call of MessageDlg, CreateMessageDialog or QuestionDlg"},
    {ReadingTakesArgumentsFromTo, "{0} prend de {1} à {2} arguments", "{0} takes {1} to {2} arguments"},
    {ReadingTakesArgumentCount, "{0} prend {1} arguments", "{0} takes {1} arguments"},
    {ReadingResultExpected, "un résultat (mrYes, 10…)", "a result (mrYes, 10…)"},
    {ReadingUnknownButtonSet, "Quillora ne peut pas montrer les boutons {0} : le concepteur n'offre que ses sept jeux",
     "Quillora cannot show the buttons {0}: the designer offers its seven sets only"},
    {ReadingDefaultNotInSet, "Le bouton par défaut {0} n'est pas un des boutons de la boîte",
     "The default button {0} is not one of the box's buttons"},
    {ReadingTooDeepStatements, "Quillora ne lit pas plus de {0} instructions l'une dans l'autre",
     "Quillora reads no more than {0} nested statements"},

    // The code the program writes. The words name the buttons as Windows'
    // own boxes do in each language.
    {CodeAnswerVariable, "choix", "choice"},
    {CodeCallComment, "appel de la MessageBox", "MessageBox call"},
    {CodeBlockComment, "si clic sur {0}", "if {0} is clicked"},
    {CodePlaceholderComment, "taper ici le code correspondant", "type your code here"},
    {CodeRejectedByDelphi32, "Attention : le compilateur Delphi 32 bits refuse ce code (E2283).",
     "Warning: the 32-bit Delphi compiler rejects this code (E2283)."},
    {CodeConstantsMissingFromFreePascal, "absentes de l'unité Windows de Free Pascal",
     "missing from Free Pascal's Windows unit"},
    {CodeWordOk, "ok", "OK"},
    {CodeWordCancel, "annuler", "Cancel"},
    {CodeWordAbort, "abandonner", "Abort"},
    {CodeWordRetry, "reessayer", "Retry"},
    {CodeWordIgnore, "ignorer", "Ignore"},
    {CodeWordYes, "oui", "Yes"},
    {CodeWordNo, "non", "No"},
    {CodeWordTryAgain, "reessayer", "Try Again"},
    {CodeWordContinue, "continuer", "Continue"},

    // The class library's calls.
    {CallMessageDlgVclItem, "MessageDlg(…) : &Delphi (VCL)", "MessageDlg(…): &Delphi (VCL)"},
    {CallMessageDlgLclItem, "MessageDlg(…) : &Lazarus (LCL)", "MessageDlg(…): &Lazarus (LCL)"},
    {ClassLibraryRefusesTryContinue,
     "MessageDlg n'a pas de bouton Réessayer ni Continuer : utilisez MessageBox ou une boîte de dialogue de tâche.",
     "MessageDlg has no Try Again or Continue button: use MessageBox or a task dialog."},
    {ClassLibraryCodeCall, "appel de {0}", "{0} call"},
    {ClassLibraryCodeOlderUnits, "{0} ({1} avant Delphi XE2)", "{0} ({1} before Delphi XE2)"},
    {ClassLibraryCodeUntitled, "Sans titre, la boîte prend celui de son type (pour mtCustom, celui de l'application)",
     "Without a title, the box takes its type's (for mtCustom, the application's)"},
    {ClassLibraryCodeUnshownOptions, "{0} ne montre pas ces options de la boîte : {1}", "{0} cannot show these box options: {1}"},
    {ClassLibraryCodeAnswersAsNumbers,
     "Le System.UITypes de Free Pascal n'a ni mrTryAgain ni mrContinue, et son mrClose vaut 11 : réponses en nombres",
     "Free Pascal's System.UITypes has no mrTryAgain or mrContinue, and its mrClose is 11: answers as numbers"},
    {ClassLibraryCaptionCancel, "Annuler", "Cancel"},
    {ClassLibraryCaptionTryAgain, "Réessayer", "Try Again"},
    {ClassLibraryCaptionContinue, "Continuer", "Continue"},

    // Task dialogs.
    {TaskDialogIconNone, "Aucune", "None"},
    {TaskDialogIconInformation, "Information", "Information"},
    {TaskDialogIconWarning, "Avertissement", "Warning"},
    {TaskDialogIconError, "Erreur", "Error"},
    {TaskDialogIconShield, "Bouclier", "Shield"},
    {CommonButtonOk, "OK", "OK"},
    {CommonButtonYes, "Oui", "Yes"},
    {CommonButtonNo, "Non", "No"},
    {CommonButtonCancel, "Annuler", "Cancel"},
    {CommonButtonRetry, "Réessayer", "Retry"},
    {CommonButtonClose, "Fermer", "Close"},
    {TaskDialogOptionHyperlinks, "Liens hypertexte", "Hyperlinks"},
    {TaskDialogOptionCancellation, "Fermeture par Échap", "Closes with Escape"},
    {TaskDialogOptionMinimizable, "Réductible", "Can be minimized"},
    {TaskDialogOptionRightToLeft, "De droite à gauche", "Right to left"},
    {TaskDialogOptionSizeToContent, "Taille selon le contenu", "Sized to its content"},
    {TaskDialogOptionCentredOnOwner, "Centrée sur la fenêtre", "Centered on its window"},
    {CodeTargetDelphi, "Delphi (VCL)", "Delphi (VCL)"},
    {CodeTargetLazarus, "Lazarus (LCL)", "Lazarus (LCL)"},
    {CodeTargetC, "C / C++", "C / C++"},
    {TaskDialogFieldWindowTitle, "Titre de la fenêtre", "Window title"},
    {TaskDialogFieldMainInstruction, "Instruction principale", "Main instruction"},
    {TaskDialogFieldContent, "Contenu", "Content"},
    {TaskDialogFieldButtonText, "Texte du bouton {0}", "Text of button {0}"},
    {TaskDialogFieldButtonNote, "Note du bouton {0}", "Note of button {0}"},
    {TaskDialogFieldRadioButton, "Bouton radio {0}", "Radio button {0}"},
    {TaskDialogFieldVerification, "Case à cocher", "Check box"},
    {TaskDialogFieldExpandedText, "Informations détaillées", "Expanded information"},
    {TaskDialogFieldCollapsedCaption, "Pour afficher", "When collapsed"},
    {TaskDialogFieldExpandedCaption, "Pour masquer", "When expanded"},
    {TaskDialogFieldFooter, "Pied de page", "Footer"},
    {TaskDialogRuleDefaultButton, "Le bouton par défaut n'est pas l'un des boutons de la boîte.",
     "The default button is not one of the dialog's buttons."},
    {TaskDialogRuleDefaultRadioButton, "Le bouton radio par défaut n'est pas l'un des boutons radio.",
     "The default radio button is not one of the radio buttons."},
    {TaskDialogRuleSharedId, "Bouton {0} et bouton radio {1} : même numéro, {2}.",
     "Button {0} and radio button {1} share the id {2}."},
    {TaskDialogRuleNullCharacter, "« {0} » : un caractère nul couperait le texte.",
     "\"{0}\": a null character would cut the text."},
    {TaskDialogRuleNoButton, "La boîte n'a aucun bouton : Windows y ajoute OK.", "The dialog has no button: Windows adds OK."},
    {TaskDialogRuleCommandLinksWithoutButtons, "Liens de commande sans bouton personnalisé : sans effet.",
     "Command links without custom buttons: no effect."},
    {TaskDialogRuleMarkupWithoutHyperlinks, "« {0} » : lien inactif sans « {1} ».", "\"{0}\": link inactive without \"{1}\"."},
    {TaskDialogRuleNotesWithoutCommandLinks, "Les notes ne s'affichent que sur des liens de commande.",
     "Button notes show on command links only."},
    {TaskDialogTakeOverQuestionIcon, "Pas d'icône Question dans une boîte de tâche : aucune icône.",
     "Task dialogs have no Question icon: no icon taken."},
    {TaskDialogTakeOverAbort, "&Abandonner", "&Abort"},
    {TaskDialogTakeOverRetry, "&Réessayer", "&Retry"},
    {TaskDialogTakeOverIgnore, "&Ignorer", "&Ignore"},
    {TaskDialogTakeOverCancel, "Annuler", "Cancel"},
    {TaskDialogTakeOverTryAgain, "&Réessayer", "&Try Again"},
    {TaskDialogTakeOverContinue, "&Continuer", "&Continue"},
    {TaskDialogCodeUnits, "Unités nécessaires : {0}", "Units needed: {0}"},
    {TaskDialogCodeLinkMethod, "Méthode de la fiche TForm1, à déclarer aussi dans sa classe : {0}",
     "A method of the form TForm1, to declare in its class too: {0}"},
    {TaskDialogCodeCNeeds,
     "Il faut <commctrl.h> avec _WIN32_WINNT d'au moins 0x0600, comctl32 à l'édition de liens et le manifeste des "
     "contrôles communs version 6, sans lequel Windows ne trouve pas TaskDialogIndirect",
     "Needs <commctrl.h> with _WIN32_WINNT at least 0x0600, comctl32 at link time and the common controls version 6 "
     "manifest, without which Windows does not find TaskDialogIndirect"},
    {TaskDialogCodeCLinkNeeds, "Et pour les liens, <shellapi.h> et shell32 (ShellExecuteW)",
     "And for the links, <shellapi.h> and shell32 (ShellExecuteW)"},
    {TaskDialogCodeCFileScope, "À placer hors de toute fonction, avant celle qui affiche la boîte :",
     "At file scope, before the function that shows the dialog:"},
    {TaskDialogCodeCFunctionScope, "Dans une fonction qui a un HWND hWnd :", "In a function that has an HWND hWnd:"},
    {TaskDialogCodeOpensLink, "ouvre le lien cliqué", "opens the clicked link"},
    {TaskDialogCodeCall, "appel de la boîte de dialogue de tâche", "task dialog call"},
    {TaskDialogCodeRadio, "le numéro du bouton radio choisi, 0 si aucun", "the chosen radio button's id, 0 if none"},
    {TaskDialogCodeChecked, "l'état de la case à cocher", "the check box's state"},
    {TaskDialogCodeClosed, "si fermée par Échap ou par sa case de fermeture", "if closed by Escape or its close box"},
    {TaskDialogCodeSizeToContent, "tfSizeToContent : Delphi 10.3 et suivants", "tfSizeToContent: Delphi 10.3 and later"},
    {TaskDialogCodeOneExpandCaption, "{0} n'a qu'une légende pour ce bouton : {1} n'y est pas",
     "{0} has one caption for this button: {1} is left out"},
    {TaskDialogCodeLazarusNoLinkEvent, "Lazarus n'a pas d'événement pour les liens : ils s'affichent mais n'ouvrent rien",
     "Lazarus has no event for links: they show but open nothing"},
    {TaskDialogCodeLazarusNoSizeToContent, "Lazarus n'a pas tfSizeToContent : la boîte garde sa largeur",
     "Lazarus has no tfSizeToContent: the dialog keeps its width"},
    {TaskDialogCodeLazarusCloseDefault,
     "Lazarus ne sait pas mettre le bouton Fermer par défaut : Windows prend le premier bouton",
     "Lazarus cannot make the Close button the default: Windows takes the first button"},
    {TaskDialogCodeLazarusEmptyInstruction,
     "Lazarus remplace une instruction principale vide par un texte selon l'icône",
     "Lazarus replaces an empty main instruction with a text chosen from the icon"},
    {TaskDialogCodeLazarusOkCancels, "Lazarus permet toujours Échap quand OK est le seul bouton",
     "Lazarus always allows Escape when OK is the only button"},
    {TaskDialogCodeLazarusControlCharacters,
     "Lazarus coupe un bouton à chaque caractère de contrôle : ils sont devenus des espaces",
     "Lazarus splits a button at each control character: they became spaces"},
    {TaskDialogCodeLazarusBlankCaption, "Lazarus perd un bouton sans texte : une espace insécable le remplace",
     "Lazarus drops a button without text: a no-break space stands in"},
    {TaskDialogCodeLazarusBackslashN, "Lazarus lit \\n comme un saut de ligne dans un bouton",
     "Lazarus reads \\n as a line break in a button"},
    // Delphi's unit names and modal results before XE2 (Embarcadero's
    // TModalResult), Microsoft's remarks on links and on ShellExecute, and
    // what the LCL does to a window title and to its buttons' captions.
    {TaskDialogCodeUnitsDelphi, "Unités nécessaires : {0} (Delphi XE2 et suivants ; de Delphi 2009 à XE : {1})",
     "Units needed: {0} (Delphi XE2 and later; Delphi 2009 to XE: {1})"},
    {TaskDialogCodeCloseByNumber, "{0} : 8 et non mrClose, qui valait 11 avant Delphi XE2",
     "{0}: 8, not mrClose, which was 11 before Delphi XE2"},
    {TaskDialogCodeLinkSafety,
     "{0} ouvre toute adresse, file: comprise : n'activez les liens que dans des textes écrits par votre programme, "
     "jamais dans un texte venu d'une source non sûre",
     "{0} opens any address, file: included: enable links only in texts your program wrote, never in text from an "
     "unsafe source"},
    {TaskDialogCodeLinkCom,
     "Microsoft demande COM sur le thread qui appelle {0} : s'il ne l'est pas encore, appelez d'abord {1} ({2})",
     "Microsoft asks for COM on the thread that calls {0}: if it is not yet, call {1} first ({2})"},
    {TaskDialogCodeLazarusEmptyTitle,
     "Lazarus remplace un titre de fenêtre vide par celui de la fiche principale, ou par le titre de l'application",
     "Lazarus replaces an empty window title with the main form's caption, or the application's title"},
    {TaskDialogCodeLazarusTrimmedCaptions,
     "Lazarus ôte les espaces au début du premier de ces textes et à la fin du dernier",
     "Lazarus removes the spaces before the first of these texts and after the last"},
    {TaskDialogNameDialog, "dialogue", "dialog"},
    {TaskDialogNameButton, "bouton", "button"},
    {TaskDialogNameChecked, "coche", "checked"},
    {TaskDialogNameButtons, "boutons", "buttons"},
    {TaskDialogNameRadios, "radios", "radios"},
    {TaskDialogNameLinkHandler, "LienClique", "LinkClicked"},

    {CodeTargetDelphiDfm, "Composant Delphi (.dfm)", "Delphi component (.dfm)"},
    {CodeTargetLazarusLfm, "Composant Lazarus (.lfm)", "Lazarus component (.lfm)"},
    {ComponentLinkHandler,
     "Les liens n'ouvrent rien sans l'événement OnHyperlinkClicked : créez-le dans l'inspecteur d'objets et "
     "ouvrez-y TaskDialog1.URL avec ShellExecute (unité Winapi.ShellAPI)",
     "The links open nothing without an OnHyperlinkClicked event: create it in the Object Inspector and open "
     "TaskDialog1.URL there with ShellExecute (unit Winapi.ShellAPI)"},
    {ComponentSizeToContent, "tfSizeToContent empêche Delphi avant 10.3 de charger la fiche",
     "tfSizeToContent stops Delphi before 10.3 from loading the form"},
    {ComponentOneExpandCaption, "{0} n'a qu'une légende pour le bouton des détails (ExpandButtonCaption) : {1} n'y est pas",
     "{0} has one caption for the details button (ExpandButtonCaption): {1} is left out"},
    {ComponentLazarusDefaultRadioButton,
     "Lazarus ne sait pas choisir le bouton radio sélectionné au départ : Windows sélectionne le premier",
     "Lazarus cannot choose the radio button selected at first: Windows selects the first"},
    {ComponentLimitSeparator, " ; ", "; "},

    // The task dialog window.
    {TaskDialogItem, "Boîte de dialogue de &tâche…", "&Task dialog…"},
    {TaskWindowCaption, "Quillora - Boîte de dialogue de tâche", "Quillora - Task dialog"},
    {FieldLabel, "{0} :", "{0}:"},
    {TaskGroupTexts, "Textes", "Texts"},
    {TaskGroupButtons, "Boutons", "Buttons"},
    {TaskGroupRadioButtons, "Boutons radio", "Radio buttons"},
    {TaskGroupMore, "Plus", "More"},
    {TaskGroupOptions, "Options", "Options"},
    {TaskGroupCode, "Code", "Code"},
    {TaskFieldMainIcon, "Icône principale", "Main icon"},
    {TaskFieldCustomButtons, "Boutons personnalisés", "Custom buttons"},
    {TaskFieldText, "Texte", "Text"},
    {TaskFieldNote, "Note", "Note"},
    {TaskFieldDefaultButton, "Bouton par défaut", "Default button"},
    {TaskFieldDefaultRadioButton, "Bouton radio par défaut", "Default radio button"},
    {TaskFieldFooterIcon, "Icône du pied de page", "Footer icon"},
    {TaskCommandLinks, "Liens de commande", "Command links"},
    {TaskWithoutArrow, "Sans flèche", "No arrow"},
    {TaskCheckedAtStart, "Cochée au départ", "Initially checked"},
    {TaskShownAtStart, "Affichées au départ", "Initially expanded"},
    {TaskInFooter, "Dans le pied de page", "In the footer"},
    // The buttons' access keys are unique in the window in each language.
    {TaskAdd, "&Ajouter", "&Add"},
    {TaskRemove, "&Supprimer", "Re&move"},
    {TaskMoveUp, "&Monter", "Move &up"},
    {TaskMoveDown, "&Descendre", "Move do&wn"},
    {TaskRadioAdd, "A&jouter", "A&dd"},
    {TaskRadioRemove, "S&upprimer", "Remo&ve"},
    {TaskRadioMoveUp, "M&onter", "M&ove up"},
    {TaskRadioMoveDown, "Desce&ndre", "Move dow&n"},
    {TaskPreviewBoxButton, "Aperçu de la &boite", "Preview the &box"},
    {TaskPreviewCodeButton, "Aperçu du &code", "&Preview the code"},
    {TaskCopyCodeButton, "Co&pier le code", "&Copy the code"},
    {TaskCloseButton, "&Fermer", "C&lose"},
    {TaskReadButton, "&Lire le Presse-papiers", "&Read from the Clipboard"},
    {TaskTakeOverButton, "&Reprendre la MessageBox", "&Start from the message box"},
    {TaskNoDefaultRadioButton, "Aucun", "None"},
    {TaskNewCustomButton, "Bouton {0}", "Button {0}"},
    {TaskNewRadioButton, "Choix {0}", "Choice {0}"},
    {TaskPreviewAnswer, "Réponse : {0} ({1})", "Answer: {0} ({1})"},
    {TaskPreviewSeparator, " ; ", "; "},
    {TaskPreviewRadio, "radio : {0}", "radio: {0}"},
    {TaskPreviewChecked, "case cochée", "verification checked"},
    {TaskPreviewUnchecked, "case non cochée", "verification not checked"},
    {TaskPreviewClosed, "fermée", "closed"},
    {TaskPreviewLink, "Lien cliqué : {0}", "Link clicked: {0}"},
    {TaskPreviewLastLink, "lien : {0}", "link: {0}"},
}};

// The placeholders {0} to {9} a text holds, as bits.
constexpr unsigned placeholders(std::string_view text) {
    unsigned found = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        if (text[i] == '{' && text[i + 1] >= '0' && text[i + 1] <= '9' && text[i + 2] == '}') {
            found |= 1u << (text[i + 1] - '0');
        }
    }
    return found;
}

constexpr bool everyLanguageGiven() {
    for (const TextRow& row : texts) {
        for (std::string_view text : row.inLanguage) {
            if (text.empty() || placeholders(text) != placeholders(row.inLanguage[0])) return false;
        }
    }
    return true;
}

static_assert(indexedByValue(texts), "the rows follow the order of TextId, one row a text");
static_assert(everyLanguageGiven(), "every text is given in every language, with the same placeholders");

}  // namespace

std::string_view textOf(TextId id, Language language) {
    return texts[static_cast<std::size_t>(id)].inLanguage[static_cast<std::size_t>(language)];
}

std::string formatText(TextId id, Language language, std::initializer_list<std::string_view> arguments) {
    return formatPattern(textOf(id, language), arguments);
}

std::string formatPattern(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string text;
    text.reserve(pattern.size());
    forEachPatternPiece(
        pattern, arguments.size(), [&text](std::string_view run) { text += run; },
        [&](std::size_t argument) { text += arguments.begin()[argument]; });
    return text;
}

void forEachPatternPiece(std::string_view pattern, std::size_t arguments, const std::function<void(std::string_view)>& text,
                         const std::function<void(std::size_t)>& argument) {
    std::size_t runStart = 0;
    for (std::size_t i = 0; i + 2 < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '{' && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' && pattern[i + 2] == '}';
        const auto index = static_cast<std::size_t>(pattern[i + 1] - '0');
        if (!placeholder || index >= arguments) continue;
        if (i > runStart) text(pattern.substr(runStart, i - runStart));
        argument(index);
        i += 2;
        runStart = i + 1;
    }
    if (runStart < pattern.size()) text(pattern.substr(runStart));
}

std::span<const TextRow> allTexts() { return texts; }

}  // namespace quillora
