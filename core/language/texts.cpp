#include "language/texts.hpp"

#include "indexed_table.hpp"

namespace quillora {

namespace {

using enum TextId;

constexpr std::array<TextRow, static_cast<std::size_t>(textCount)> texts{{
    {LanguageMenu, "&Langue / Language", "&Langue / Language"},
    {LanguageFrench, "&Français", "&Français"},
    {LanguageEnglish, "&English", "&English"},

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
    {TaskDialogCodeClicked, "si clic sur {0}", "if {0} is clicked"},
    {TaskDialogCodeClosed, "si fermée par Échap ou par sa case de fermeture", "if closed by Escape or its close box"},
    {TaskDialogCodePlaceholder, "taper ici le code correspondant", "type your code here"},
    {TaskDialogCodeQuoted, "« {0} »", "\"{0}\""},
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
    {TaskDialogNameAnswer, "choix", "choice"},
    {TaskDialogNameButtons, "boutons", "buttons"},
    {TaskDialogNameRadios, "radios", "radios"},
    {TaskDialogNameLinkHandler, "LienClique", "LinkClicked"},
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
    const std::string_view pattern = textOf(id, language);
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
