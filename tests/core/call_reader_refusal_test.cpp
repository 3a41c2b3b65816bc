// What the reader refuses, changing nothing: each row, the clipboard's text
// and the whole message of the warning box, in French and in English, which
// says what could not be read and where.
#include <gtest/gtest.h>

#include "reading_cases.hpp"
#include "reading/call_reader.hpp"

namespace quillora {
namespace {

void expectRefusals(std::span<const RefusalCase> cases) { quillora::expectRefusals(cases, readMessageBoxCall); }

const std::string computedMessage = " : Quillora ne reprend qu'un texte écrit dans l'appel";
const std::string computedInEnglish = ": Quillora only takes a text written in the call";

TEST(CallReaderRefusal, NoCallNorStyle) {
    const RefusalCase cases[] = {
        {"an empty text", "", "Le texte ne contient aucun appel de MessageBox, ni aucun style.",
         "The text contains no MessageBox call and no style."},
        {"white space and comments", "  // rien\r\n",
         "Le texte ne contient aucun appel de MessageBox, ni aucun style.",
         "The text contains no MessageBox call and no style."},
        {"another call", "ShowMessage('MessageBox');",
         "Le texte ne contient aucun appel de MessageBox, ni aucun style.",
         "The text contains no MessageBox call and no style."},
        {"a name, not a call", "MessageBox := nil;", "Le texte ne contient aucun appel de MessageBox, ni aucun style.",
         "The text contains no MessageBox call and no style."},
        {"a call of another name", "AfxMessageBox(\"a\"); MessageBoxIndirect(&p);",
         "Le texte ne contient aucun appel de MessageBox, ni aucun style.",
         "The text contains no MessageBox call and no style."},
        {"calls in comments only", "{ MessageBox(Handle, 'a', 'b', 0) } // MessageBox(Handle, 'a', 'b', 0)",
         "Le texte ne contient aucun appel de MessageBox, ni aucun style.",
         "The text contains no MessageBox call and no style."},
    };
    expectRefusals(cases);
}

TEST(CallReaderRefusal, TextsComputedOrNull) {
    const RefusalCase cases[] = {
        {"a variable", "MessageBox(Handle, 'a' + S, 'b', 0)",
         "Le message est calculé à partir de « S »" + computedMessage + " (ligne 1, colonne 26).",
         "The message is computed from \"S\"" + computedInEnglish + " (line 1, column 26)."},
        {"a property in a cast", "MessageBox(Handle, PChar(Edit1.Text), 'b', 0)",
         "Le message est calculé à partir de « Edit1 »" + computedMessage + " (ligne 1, colonne 26).",
         "The message is computed from \"Edit1\"" + computedInEnglish + " (line 1, column 26)."},
        {"a function", "Application.MessageBox('a', PChar(Format('%d', [n])))",
         "Le titre est calculé à partir de « Format »" + computedMessage + " (ligne 1, colonne 35).",
         "The title is computed from \"Format\"" + computedInEnglish + " (line 1, column 35)."},
        {"nil", "Application.MessageBox('a', nil, 0)",
         "Le titre est nil" + computedMessage + " (ligne 1, colonne 29).",
         "The title is nil" + computedInEnglish + " (line 1, column 29)."},
        {"NIL in any case", "MessageBox(0, NIL, 'b', 0)",
         "Le message est nil" + computedMessage + " (ligne 1, colonne 15).",
         "The message is nil" + computedInEnglish + " (line 1, column 15)."},
        {"NULL", "MessageBoxW(hWnd, L\"a\", NULL, 0)",
         "Le titre est NULL" + computedMessage + " (ligne 1, colonne 25).",
         "The title is NULL" + computedInEnglish + " (line 1, column 25)."},
        {"nullptr", "MessageBoxW(hWnd, nullptr, L\"a\", 0)",
         "Le message est nullptr" + computedMessage + " (ligne 1, colonne 19).",
         "The message is nullptr" + computedInEnglish + " (line 1, column 19)."},
        {"a C variable", "MessageBox(hWnd, szText, TEXT(\"b\"), 0)",
         "Le message est calculé à partir de « szText »" + computedMessage + " (ligne 1, colonne 18).",
         "The message is computed from \"szText\"" + computedInEnglish + " (line 1, column 18)."},
        {"a macro C does not know in any case", "MessageBox(hWnd, text(\"a\"), \"b\", 0)",
         "Le message est calculé à partir de « text »" + computedMessage + " (ligne 1, colonne 18).",
         "The message is computed from \"text\"" + computedInEnglish + " (line 1, column 18)."},
        {"a number", "MessageBox(Handle, 0, 'b', 0)",
         "Quillora attendait le message, un texte écrit dans l'appel, et a trouvé « 0 » (ligne 1, colonne 20).",
         "Quillora expected the message, a text written in the call, but found \"0\" (line 1, column 20)."},
        {"nothing", "MessageBox(Handle, , 'b', 0)",
         "Quillora attendait le message, un texte écrit dans l'appel, et a trouvé « , » (ligne 1, colonne 20).",
         "Quillora expected the message, a text written in the call, but found \",\" (line 1, column 20)."},
    };
    expectRefusals(cases);
}

TEST(CallReaderRefusal, UnknownConstants) {
    const RefusalCase cases[] = {
        {"the brief's own", "MessageBox(Handle, 'Texte', 'Titre', MB_FOO);",
         "La constante MB_FOO est inconnue (ligne 1, colonne 38).",
         "The constant MB_FOO is unknown (line 1, column 38)."},
        {"C names keep their case", "MessageBox(hWnd, \"a\", \"b\", mb_ok)",
         "La constante mb_ok est inconnue (ligne 1, colonne 28).",
         "The constant mb_ok is unknown (line 1, column 28)."},
        {"in a style alone", "MB_YESNO | MB_FOO", "La constante MB_FOO est inconnue (ligne 1, colonne 12).",
         "The constant MB_FOO is unknown (line 1, column 12)."},
        {"an answer is no style", "MessageBox(Handle, 'a', 'b', IDYES)",
         "IDYES est une réponse de MessageBox, pas un style (ligne 1, colonne 30).",
         "IDYES is a MessageBox answer, not a style (line 1, column 30)."},
        {"a variable", "MessageBox(Handle, 'a', 'b', Flags)", "La constante Flags est inconnue (ligne 1, colonne 30).",
         "The constant Flags is unknown (line 1, column 30)."},
    };
    expectRefusals(cases);
}

TEST(CallReaderRefusal, StylesTheDesignerCannotShow) {
    const RefusalCase cases[] = {
        {"MB_HELP", "MessageBox(Handle, 'a', 'b', MB_OK or MB_HELP)",
         "Quillora ne peut pas montrer l'option MB_HELP (ligne 1, colonne 39).",
         "Quillora cannot show the option MB_HELP (line 1, column 39)."},
        {"MB_HELP in a style alone", "MB_YESNO or MB_HELP",
         "Quillora ne peut pas montrer l'option MB_HELP (ligne 1, colonne 13).",
         "Quillora cannot show the option MB_HELP (line 1, column 13)."},
        {"MB_DEFBUTTON4", "MessageBoxW(hWnd, L\"a\", L\"b\", MB_YESNOCANCEL | MB_DEFBUTTON4)",
         "Quillora ne peut pas montrer le bouton par défaut MB_DEFBUTTON4 (ligne 1, colonne 48).",
         "Quillora cannot show the default button MB_DEFBUTTON4 (line 1, column 48)."},
        {"MB_USERICON", "MessageBox(Handle, 'a', 'b', MB_ICONSTOP or MB_USERICON)",
         "Quillora ne peut pas montrer l'icône MB_USERICON (ligne 1, colonne 45).",
         "Quillora cannot show the icon MB_USERICON (line 1, column 45)."},
        {"MB_NOFOCUS", "MessageBox(Handle, 'a', 'b', MB_NOFOCUS)",
         "Quillora ne peut pas montrer l'option MB_NOFOCUS (ligne 1, colonne 30).",
         "Quillora cannot show the option MB_NOFOCUS (line 1, column 30)."},
        {"MB_DEFAULT_DESKTOP_ONLY", "MessageBox(Handle, 'a', 'b', MB_DEFAULT_DESKTOP_ONLY)",
         "Quillora ne peut pas montrer l'option MB_DEFAULT_DESKTOP_ONLY (ligne 1, colonne 30).",
         "Quillora cannot show the option MB_DEFAULT_DESKTOP_ONLY (line 1, column 30)."},
        {"MB_SERVICE_NOTIFICATION", "MessageBox(hWnd, \"a\", \"b\", MB_OK | MB_SERVICE_NOTIFICATION)",
         "Quillora ne peut pas montrer l'option MB_SERVICE_NOTIFICATION (ligne 1, colonne 36).",
         "Quillora cannot show the option MB_SERVICE_NOTIFICATION (line 1, column 36)."},
        {"a mask", "MessageBox(Handle, 'a', 'b', MB_OK or MB_ICONMASK)",
         "Quillora ne peut pas montrer l'icône MB_ICONMASK (ligne 1, colonne 39).",
         "Quillora cannot show the icon MB_ICONMASK (line 1, column 39)."},
        {"icon bits 0x50", "MessageBox(Handle, 'a', 'b', $50)",
         "Quillora ne peut pas montrer l'icône de valeur 80 ($50) (ligne 1, colonne 30).",
         "Quillora cannot show the icon with the value 80 ($50) (line 1, column 30)."},
        {"icon bits 0x50 by names", "MessageBoxW(hWnd, L\"a\", L\"b\", MB_ICONQUESTION + MB_ICONWARNING)",
         "Quillora ne peut pas montrer l'icône de valeur 80 (0x50) (ligne 1, colonne 31).",
         "Quillora cannot show the icon with the value 80 (0x50) (line 1, column 31)."},
        {"button code 7", "MessageBox(Handle, 'a', 'b', 7)",
         "Quillora ne peut pas montrer le jeu de boutons de valeur 7 (ligne 1, colonne 30).",
         "Quillora cannot show the button set with the value 7 (line 1, column 30)."},
        {"both modality bits", "MessageBox(Handle, 'a', 'b', MB_SYSTEMMODAL or MB_TASKMODAL)",
         "Quillora ne peut pas montrer la modalité de valeur 12288 ($3000) (ligne 1, colonne 30).",
         "Quillora cannot show the modality with the value 12288 ($3000) (line 1, column 30)."},
        {"an option bit of a number", "MessageBoxW(hWnd, L\"a\", L\"b\", 0x4000)",
         "Quillora ne peut pas montrer l'option MB_HELP, de valeur 16384 (0x4000) (ligne 1, colonne 31).",
         "Quillora cannot show the option MB_HELP, whose value is 16384 (0x4000) (line 1, column 31)."},
        {"a bit of no name", "MessageBox(Handle, 'a', 'b', 4194304)",
         "Quillora ne peut pas montrer l'option de valeur 4194304 ($400000) (ligne 1, colonne 30).",
         "Quillora cannot show the option with the value 4194304 ($400000) (line 1, column 30)."},
        {"256 with one button", "MessageBox(Handle, 'a', 'b', 256)",
         "Le jeu de boutons « OK » n'a pas de deuxième bouton à mettre par défaut (ligne 1, colonne 30).",
         "The button set \"OK\" has no second button to make the default (line 1, column 30)."},
        {"a third default of two buttons", "MessageBoxW(hWnd, L\"a\", L\"b\", MB_YESNO | MB_DEFBUTTON3)",
         "Le jeu de boutons « Oui - Non » n'a pas de troisième bouton à mettre par défaut (ligne 1, colonne 42).",
         "The button set \"Yes - No\" has no third button to make the default (line 1, column 42)."},
        {"more than 32 bits", "MessageBox(Handle, 'a', 'b', $FFFFFFFF + 1)",
         "Le style dépasse 32 bits (ligne 1, colonne 40).",
         "The style does not fit in 32 bits (line 1, column 40)."},
        {"a number over 32 bits", "MessageBox(Handle, 'a', 'b', 4294967296)",
         "Le nombre « 4294967296 » dépasse 32 bits (ligne 1, colonne 30).",
         "The number \"4294967296\" does not fit in 32 bits (line 1, column 30)."},
    };
    expectRefusals(cases);
}

TEST(CallReaderRefusal, TextsTheDesignerCannotHold) {
    const RefusalCase cases[] = {
        {"a title of two lines", "MessageBox(Handle, 'a', 'b'#13#10'c', 0)",
         "Le titre contient un saut de ligne, alors que la barre de titre n'en montre qu'une (ligne 1, colonne 28).",
         "The title contains a line break, but the title bar shows only one line (line 1, column 28)."},
        {"sLineBreak in the title", "MessageBox(Handle, 'a', 'b' + sLineBreak, 0)",
         "Le titre contient un saut de ligne, alors que la barre de titre n'en montre qu'une (ligne 1, colonne 31).",
         "The title contains a line break, but the title bar shows only one line (line 1, column 31)."},
        {"a lone LF in a C title", "MessageBoxW(hWnd, L\"a\", L\"b\\nc\", 0)",
         "Le titre contient un saut de ligne, alors que la barre de titre n'en montre qu'une (ligne 1, colonne 28).",
         "The title contains a line break, but the title bar shows only one line (line 1, column 28)."},
        {"#0", "MessageBox(Handle, 'a'#0, 'b', 0)",
         "Le message contient un caractère nul, qui couperait le texte (ligne 1, colonne 23).",
         "The message contains a null character, which would cut the text short (line 1, column 23)."},
        {"\\0", "MessageBox(hWnd, \"a\\0\", \"b\", 0)",
         "Le message contient un caractère nul, qui couperait le texte (ligne 1, colonne 20).",
         "The message contains a null character, which would cut the text short (line 1, column 20)."},
        {"\\x0 in a title", "MessageBox(hWnd, \"a\", L\"\\x0\" L\"b\", 0)",
         "Le titre contient un caractère nul, qui couperait le texte (ligne 1, colonne 25).",
         "The title contains a null character, which would cut the text short (line 1, column 25)."},
        {"a null byte typed", std::string("MessageBox(hWnd, \"a\0\", \"b\", 0)", 31),
         "Le message contient un caractère nul, qui couperait le texte (ligne 1, colonne 20).",
         "The message contains a null character, which would cut the text short (line 1, column 20)."},
        {"half a surrogate pair", "MessageBox(Handle, #$D800'a', 'b', 0)",
         "Le code U+D800 est une moitié de paire de substitution UTF-16, sans l'autre moitié (ligne 1, colonne 20).",
         "The code U+D800 is half of a UTF-16 surrogate pair, without its other half (line 1, column 20)."},
        {"the second half alone", "MessageBoxW(hWnd, L\"a\\xDC00\", L\"b\", 0)",
         "Le code U+DC00 est une moitié de paire de substitution UTF-16, sans l'autre moitié (ligne 1, colonne 22).",
         "The code U+DC00 is half of a UTF-16 surrogate pair, without its other half (line 1, column 22)."},
        {"the first half at the end", "MessageBox(Handle, 'a'#$D83D, 'b', 0)",
         "Le code U+D83D est une moitié de paire de substitution UTF-16, sans l'autre moitié (ligne 1, colonne 23).",
         "The code U+D83D is half of a UTF-16 surrogate pair, without its other half (line 1, column 23)."},
        {"a Delphi code beyond 16 bits", "MessageBox(Handle, 'a'#$10000, 'b', 0)",
         "Le code #$10000 dépasse $FFFF : un caractère de Delphi tient sur 16 bits (ligne 1, colonne 23).",
         "The code #$10000 is above $FFFF: a Delphi character is 16 bits (line 1, column 23)."},
        {"in decimal, beyond Unicode", "MessageBox(Handle, #1114112, 'b', 0)",
         "Le code #1114112 dépasse $FFFF : un caractère de Delphi tient sur 16 bits (ligne 1, colonne 20).",
         "The code #1114112 is above $FFFF: a Delphi character is 16 bits (line 1, column 20)."},
    };
    expectRefusals(cases);
}

TEST(CallReaderRefusal, LiteralsAndEscapesThatDoNotCompile) {
    const RefusalCase cases[] = {
        {"a Delphi string cut by its line", "MessageBox(Handle, 'a', 'b\r\n', 0)",
         "La chaîne commencée ici n'est pas fermée avant la fin de sa ligne (ligne 1, colonne 25).",
         "The string started here is not closed before the end of its line (line 1, column 25)."},
        {"a C string cut by its line", "MessageBoxW(hWnd, L\"a\r\n\", L\"b\", 0)",
         "La chaîne commencée ici n'est pas fermée avant la fin de sa ligne (ligne 1, colonne 19).",
         "The string started here is not closed before the end of its line (line 1, column 19)."},
        {"a string in the owner", "MessageBox(GetWindow('x\r\n), 'a', 'b', 0)",
         "La chaîne commencée ici n'est pas fermée avant la fin de sa ligne (ligne 1, colonne 22).",
         "The string started here is not closed before the end of its line (line 1, column 22)."},
        {"an unknown escape", "MessageBox(hWnd, \"a\\q\", \"b\", 0)",
         "La séquence d'échappement « \\q » est inconnue (ligne 1, colonne 20).",
         "The escape sequence \"\\q\" is unknown (line 1, column 20)."},
        {"a narrow escape over a byte", "MessageBox(hWnd, \"a\\x100\", \"b\", 0)",
         "La séquence d'échappement « \\x100 » dépasse la taille d'un caractère (ligne 1, colonne 20).",
         "The escape sequence \"\\x100\" is too large for a character (line 1, column 20)."},
        {"a narrow octal escape over a byte", "MessageBox(hWnd, \"\\777\", \"b\", 0)",
         "La séquence d'échappement « \\777 » dépasse la taille d'un caractère (ligne 1, colonne 19).",
         "The escape sequence \"\\777\" is too large for a character (line 1, column 19)."},
        {"a macro's literal is narrow in MessageBoxA", "MessageBoxA(hWnd, TEXT(\"\\x20AC\"), \"b\", 0)",
         "La séquence d'échappement « \\x20AC » dépasse la taille d'un caractère (ligne 1, colonne 25).",
         "The escape sequence \"\\x20AC\" is too large for a character (line 1, column 25)."},
        {"a wide escape over 16 bits", "MessageBox(hWnd, L\"a\\x10000\", L\"b\", 0)",
         "La séquence d'échappement « \\x10000 » dépasse la taille d'un caractère (ligne 1, colonne 21).",
         "The escape sequence \"\\x10000\" is too large for a character (line 1, column 21)."},
        {"\\x without digits", "MessageBox(hWnd, \"\\x\", \"b\", 0)",
         "La séquence d'échappement « \\x » n'a pas de chiffre hexadécimal (ligne 1, colonne 19).",
         "The escape sequence \"\\x\" has no hexadecimal digit (line 1, column 19)."},
        {"\\u without its digits", "MessageBox(hWnd, \"\\u12\", \"b\", 0)",
         "La séquence d'échappement « \\u12 » n'a pas ses 4 chiffres hexadécimaux (ligne 1, colonne 19).",
         "The escape sequence \"\\u12\" needs 4 hexadecimal digits (line 1, column 19)."},
        {"\\u of a surrogate", "MessageBox(hWnd, \"\\uD800\", \"b\", 0)",
         "La séquence d'échappement « \\uD800 » ne désigne aucun caractère (ligne 1, colonne 19).",
         "The escape sequence \"\\uD800\" stands for no character (line 1, column 19)."},
        {"\\U beyond Unicode", "MessageBox(hWnd, \"\\U00110000\", \"b\", 0)",
         "La séquence d'échappement « \\U00110000 » ne désigne aucun caractère (ligne 1, colonne 19).",
         "The escape sequence \"\\U00110000\" stands for no character (line 1, column 19)."},
        {"a backslash before a letter of no escape", "MessageBox(hWnd, \"\\\xC3\xA9\", \"b\", 0)",
         "Une barre oblique inverse précède « \xC3\xA9 », qui ne fait aucune séquence d'échappement (ligne 1, colonne "
         "19).",
         "A backslash comes before \"\xC3\xA9\", which starts no escape sequence (line 1, column 19)."},
        {"a # of no code", "MessageBox(Handle, # 13, 'b', 0)",
         "Le signe # n'est pas suivi du code d'un caractère (ligne 1, colonne 20).",
         "The # sign is not followed by a character code (line 1, column 20)."},
        {"a Delphi number in C", "MessageBoxW(hWnd, L\"a\", L\"b\", $24)",
         "Quillora attendait le style, un nombre ou des constantes MB_…, et a trouvé « $24 » (ligne 1, colonne 31).",
         "Quillora expected the style, a number or MB_… constants, but found \"$24\" (line 1, column 31)."},
        {"a C number in Delphi", "MessageBox(Handle, 'a', 'b', 0x24)",
         "Le nombre « 0x24 » est mal écrit (ligne 1, colonne 30).",
         "The number \"0x24\" is malformed (line 1, column 30)."},
        {"an octal number of an 8", "MessageBox(hWnd, \"a\", \"b\", 018)",
         "Le nombre « 018 » est mal écrit (ligne 1, colonne 28).",
         "The number \"018\" is malformed (line 1, column 28)."},
        {"a comment never closed", "MessageBox(Handle, { 'a', 'b', 0)",
         "Le commentaire ouvert ici n'est jamais fermé (ligne 1, colonne 20).",
         "The comment opened here is never closed (line 1, column 20)."},
        {"a C comment never closed", "MessageBox(hWnd, \"a\", /* \"b\", 0)",
         "Le commentaire ouvert ici n'est jamais fermé (ligne 1, colonne 23).",
         "The comment opened here is never closed (line 1, column 23)."},
    };
    expectRefusals(cases);
}

TEST(CallReaderRefusal, CallsNotWhole) {
    const RefusalCase cases[] = {
        {"the text ends in the style", "MessageBox(Handle, 'a', 'b', MB_OK",
         "L'appel de MessageBox n'est pas terminé : le texte s'arrête avant sa parenthèse fermante (ligne 1, colonne "
         "1).",
         "The call to MessageBox is not finished: the text ends before its closing parenthesis (line 1, column 1)."},
        {"the text ends in the owner", "x := 1;\r\n  MessageBoxW(GetParent(hWnd",
         "L'appel de MessageBoxW n'est pas terminé : le texte s'arrête avant sa parenthèse fermante (ligne 2, colonne "
         "3).",
         "The call to MessageBoxW is not finished: the text ends before its closing parenthesis (line 2, column 3)."},
        {"a parenthesis left open", "Application.MessageBox('a', 'b', (MB_OK)",
         "L'appel de Application.MessageBox n'est pas terminé : le texte s'arrête avant sa parenthèse fermante (ligne "
         "1, colonne 1).",
         "The call to Application.MessageBox is not finished: the text ends before its closing parenthesis (line 1, "
         "column 1)."},
        {"too few arguments", "MessageBox(Handle, 'a', 'b')",
         "Il manque des arguments à l'appel : MessageBox prend 4 arguments (ligne 1, colonne 28).",
         "The call is missing arguments: MessageBox takes 4 arguments (line 1, column 28)."},
        {"too few for Application.MessageBox", "Application.MessageBox('a')",
         "Il manque des arguments à l'appel : Application.MessageBox prend 2 ou 3 arguments (ligne 1, colonne 27).",
         "The call is missing arguments: Application.MessageBox takes 2 or 3 arguments (line 1, column 27)."},
        {"too many arguments", "MessageBoxA(hWnd, \"a\", \"b\", 0, 1)",
         "L'appel a trop d'arguments : MessageBoxA prend 4 arguments (ligne 1, colonne 30).",
         "The call has too many arguments: MessageBoxA takes 4 arguments (line 1, column 30)."},
        {"no owner", "MessageBox(, 'a', 'b', 0)",
         "Quillora attendait la fenêtre propriétaire et a trouvé « , » (ligne 1, colonne 12).",
         "Quillora expected the owner window but found \",\" (line 1, column 12)."},
        {"no style", "MessageBox(Handle, 'a', 'b', )",
         "Quillora attendait le style, un nombre ou des constantes MB_…, et a trouvé « ) » (ligne 1, colonne 30).",
         "Quillora expected the style, a number or MB_… constants, but found \")\" (line 1, column 30)."},
        {"an operator of no style", "MessageBox(hWnd, \"a\", \"b\", MB_OK || MB_ICONQUESTION)",
         "Quillora attendait « ) » et a trouvé « | » (ligne 1, colonne 34).",
         "Quillora expected \")\" but found \"|\" (line 1, column 34)."},
        {"Delphi's and", "MessageBox(Handle, 'a', 'b', MB_OK and MB_HELP)",
         "Quillora attendait « ) » et a trouvé « and » (ligne 1, colonne 36).",
         "Quillora expected \")\" but found \"and\" (line 1, column 36)."},
        {"quoted pieces apart", "MessageBox(Handle, 'a' 'b', 'c', 0)",
         "Quillora attendait « , » et a trouvé « ' » (ligne 1, colonne 24).",
         "Quillora expected \",\" but found \"'\" (line 1, column 24)."},
        {"C literals added", "MessageBox(hWnd, L\"a\" + L\"b\", L\"c\", 0)",
         "Quillora attendait « , » et a trouvé « + » (ligne 1, colonne 23).",
         "Quillora expected \",\" but found \"+\" (line 1, column 23)."},
        {"a cast left open", "MessageBox(Handle, PChar('a', 'b', 0)",
         "Quillora attendait « ) » et a trouvé « , » (ligne 1, colonne 29).",
         "Quillora expected \")\" but found \",\" (line 1, column 29)."},
        {"an empty macro", "MessageBox(hWnd, TEXT(), \"b\", 0)",
         "Quillora attendait une chaîne entre guillemets et a trouvé « ) » (ligne 1, colonne 23).",
         "Quillora expected a string in double quotes but found \")\" (line 1, column 23)."},
        {"a style alone, then more", "MB_OK xyz",
         "Quillora ne sait pas lire « xyz » après le style (ligne 1, colonne 7).",
         "Quillora cannot read \"xyz\" after the style (line 1, column 7)."},
        {"bytes that are not UTF-8, named as U+FFFD", "MB_OK \xED\xA0\x80",
         "Quillora ne sait pas lire « \xEF\xBF\xBD » après le style (ligne 1, colonne 7).",
         "Quillora cannot read \"\xEF\xBF\xBD\" after the style (line 1, column 7)."},
        {"brackets too deep",
         "MessageBox(Handle, " + std::string(150, '(') + "'a'" + std::string(150, ')') + ", 'b', 0)",
         "Quillora ne lit pas plus de 100 parenthèses l'une dans l'autre (ligne 1, colonne 121).",
         "Quillora reads no more than 100 nested parentheses (line 1, column 121)."},
    };
    expectRefusals(cases);
}

// Lines count CR LF, lone CR and lone LF; columns count characters, not bytes.
TEST(CallReaderRefusal, SaysWhereInLinesAndCharacters) {
    const RefusalCase cases[] = {
        {"after CR LF", "// \xC3\xA9t\xC3\xA9\r\nMessageBox(Handle, '\xC3\xA0', 'b', MB_FOO)",
         "La constante MB_FOO est inconnue (ligne 2, colonne 30).",
         "The constant MB_FOO is unknown (line 2, column 30)."},
        {"after lone CR and LF",
         "\r\n\r\n\r\n\n\rMessageBox(Handle,\r\n\t'\xF0\x9F\x98\x80\xF0\x9F\x98\x80', 'b', MB_FOO)",
         "La constante MB_FOO est inconnue (ligne 7, colonne 13).",
         "The constant MB_FOO is unknown (line 7, column 13)."},
        {"in a long text", std::string(5000, ' ') + "MessageBox(Handle, 'a', 'b', MB_FOO)",
         "La constante MB_FOO est inconnue (ligne 1, colonne 5030).",
         "The constant MB_FOO is unknown (line 1, column 5030)."},
        {"a long name cut", "MessageBox(Handle, 'a', 'b', MB_" + std::string(100, 'X') + ")",
         "La constante MB_" + std::string(37, 'X') + "… est inconnue (ligne 1, colonne 30).",
         "The constant MB_" + std::string(37, 'X') + "… is unknown (line 1, column 30)."},
    };
    expectRefusals(cases);
}

}  // namespace
}  // namespace quillora
