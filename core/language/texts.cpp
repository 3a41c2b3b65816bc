#include "language/texts.hpp"

#include "indexed_table.hpp"

namespace quillora {

namespace {

using enum TextId;

constexpr std::array<TextRow, static_cast<std::size_t>(textCount)> texts{{
    {LanguageMenu, "&Langue / Language", "&Langue / Language"},
    {LanguageFrench, "&Français", "&Français"},
    {LanguageEnglish, "&English", "&English"},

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
