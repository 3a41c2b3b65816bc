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
    {NoIconLabel, "   sans\r\nillustration", "     no\r\n    icon"},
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
    {TaskReadingText, "le texte", "the text"},
    {TaskReadingTextAtStart, "Le texte", "The text"},
    {LeftAsideProgressBar, "barre de progression", "progress bar"},
    {LeftAsideTimer, "minuteur", "timer"},
    {LeftAsideCustomIcon, "icône personnalisée", "custom icon"},
    {LeftAsideElevationShield, "bouclier d'élévation", "elevation shield"},
    {LeftAsideDisabledButton, "bouton désactivé", "disabled button"},
    {LeftAsideEventHandler, "gestionnaire d'événement", "event handler"},
    {LeftAsideRunTimeText, "texte calculé à l'exécution", "text computed at run time"},
    {LeftAsideOtherOption, "option sans équivalent", "option without an equivalent"},
    {LeftAsideConditionalCode, "code conditionnel (première branche lue)", "conditional code (first branch read)"},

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
    {TaskDialogFieldCollapsedCaption, "Pour afficher", "To show"},
    {TaskDialogFieldExpandedCaption, "Pour masquer", "To hide"},
    {TaskDialogFieldFooter, "Pied de page", "Footer"},
    {TaskDialogRuleDefaultButton, "Le bouton par défaut n'est pas l'un des boutons de la boîte.",
     "The default button is not one of the dialog's buttons."},
    {TaskDialogRuleDefaultRadioButton, "Le bouton radio par défaut n'est pas l'un des boutons radio.",
     "The default radio button is not one of the radio buttons."},
    {TaskDialogRuleSharedId, "Le bouton personnalisé {0} et le bouton radio {1} ont le même numéro, {2}.",
     "Custom button {0} and radio button {1} have the same id, {2}."},
    {TaskDialogRuleNullCharacter, "« {0} » contient un caractère nul, qui couperait le texte.",
     "\"{0}\" holds a null character, which would cut the text."},
    {TaskDialogRuleNoButton, "La boîte n'a aucun bouton : Windows y ajoute OK.", "The dialog has no button: Windows adds OK."},
    {TaskDialogRuleCommandLinksWithoutButtons,
     "Les liens de commande ne s'appliquent qu'aux boutons personnalisés, et la boîte n'en a pas.",
     "Command links apply to custom buttons only, and the dialog has none."},
    {TaskDialogRuleMarkupWithoutHyperlinks, "« {0} » contient un lien, affiché comme du texte sans l'option « {1} ».",
     "\"{0}\" holds a link, shown as plain text without the \"{1}\" option."},
    {TaskDialogRuleNotesWithoutCommandLinks, "Les notes des boutons ne s'affichent que sur des liens de commande.",
     "Button notes show on command links only."},
    {TaskDialogTakeOverQuestionIcon,
     "La MessageBox avait l'icône Question, que les boîtes de dialogue de tâche n'ont pas : aucune icône.",
     "The message box had the Question icon, which task dialogs lack: no icon."},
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
    {TaskDialogNameDialog, "dialogue", "dialog"},
    {TaskDialogNameButton, "bouton", "button"},
    {TaskDialogNameChecked, "coche", "checked"},
    {TaskDialogNameButtons, "boutons", "buttons"},
    {TaskDialogNameRadios, "radios", "radios"},
    {TaskDialogNameLinkHandler, "LienClique", "LinkClicked"},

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
    {TaskAdd, "Ajouter", "Add"},
    {TaskRemove, "Supprimer", "Remove"},
    {TaskMoveUp, "Monter", "Move up"},
    {TaskMoveDown, "Descendre", "Move down"},
    {TaskTakeOverButton, "Reprendre la MessageBox", "Take the MessageBox"},
    {TaskNoDefaultRadioButton, "Aucun", "None"},
    {TaskNewCustomButton, "Bouton {0}", "Button {0}"},
    {TaskNewRadioButton, "Choix {0}", "Choice {0}"},
    {TaskPreviewAnswer, "Réponse : {0} ({1})", "Answer: {0} ({1})"},
    {TaskPreviewSeparator, " ; ", "; "},
    {TaskPreviewRadio, "radio : {0}", "radio: {0}"},
    {TaskPreviewChecked, "case cochée", "box checked"},
    {TaskPreviewUnchecked, "case non cochée", "box not checked"},
    {TaskPreviewClosed, "fermée", "closed"},
    {TaskPreviewLink, "Lien cliqué : {0}", "Link clicked: {0}"},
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
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' &&
                                 pattern[i + 1] <= '9' && pattern[i + 2] == '}';
        const auto index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '0') : arguments.size();
        if (index < arguments.size()) {
            text += arguments.begin()[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

std::span<const TextRow> allTexts() { return texts; }

}  // namespace quillora
