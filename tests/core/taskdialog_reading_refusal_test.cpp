// What the Pascal task dialog readers refuse, changing nothing: each row,
// the clipboard's text and the whole message of the warning box, in French
// and in English, which says what could not be read and where.
#include <gtest/gtest.h>

#include "reading/pascal_taskdialog_reader.hpp"
#include "taskdialog_reading_cases.hpp"

namespace quillora {
namespace {

void expectRefusals(std::span<const RefusalCase> cases) { quillora::expectRefusals(cases, readPascalTaskDialog); }

const std::string creation = "dlg := TTaskDialog.Create(nil);";

TEST(TaskDialogReadingRefusal, InCode) {
    const RefusalCase cases[] = {
        {"no dialog", "ShowMessage('TTaskDialog');\r\nForm1.Caption := 'x';",
         "Le texte ne contient aucune boîte de dialogue de tâche : ni TTaskDialog dans du code, ni composant TTaskDialog.",
         "The text contains no task dialog: no TTaskDialog in code, no TTaskDialog component."},
        {"an icon that cannot be evaluated", creation + "\r\ndlg.MainIcon := GetIcon;",
         "Quillora ne sait pas évaluer « GetIcon », la valeur de MainIcon (ligne 2, colonne 17).",
         "Quillora cannot evaluate \"GetIcon\", the value of MainIcon (line 2, column 17)."},
        {"an unknown flag", "TaskDialog1.CommonButtons := [tcbOk];\r\nTaskDialog1.Flags := [tfAllowDialogCancellation, tfFoo];",
         "Quillora ne sait pas évaluer « tfFoo », la valeur de Flags (ligne 2, colonne 50).",
         "Quillora cannot evaluate \"tfFoo\", the value of Flags (line 2, column 50)."},
        {"a default that is not a literal", "with TTaskDialog.Create(nil) do Buttons.Add.Default := IsFirst;",
         "Quillora ne sait pas évaluer « IsFirst », la valeur de Default (ligne 1, colonne 56).",
         "Quillora cannot evaluate \"IsFirst\", the value of Default (line 1, column 56)."},
        {"a text cut in the middle", creation + "\r\ndlg.Caption := 'Titre' +",
         "L'instruction commencée ici n'est pas terminée : le texte s'arrête avant sa fin (ligne 2, colonne 1).",
         "The statement that starts here is not finished: the text stops before its end (line 2, column 1)."},
        {"a string not closed", creation + "\r\ndlg.Caption := 'Titre;",
         "La chaîne commencée ici n'est pas fermée avant la fin de sa ligne (ligne 2, colonne 16).",
         "The string started here is not closed before the end of its line (line 2, column 16)."},
        {"a comment not closed", creation + "\r\n{ dlg.Caption := 'x';",
         "Le commentaire ouvert ici n'est jamais fermé (ligne 2, colonne 1).",
         "The comment opened here is never closed (line 2, column 1)."},
        {"a null character", creation + " dlg.Text := 'a'#0'b';",
         "Le texte contient un caractère nul, qui couperait le texte (ligne 1, colonne 48).",
         "The text contains a null character, which would cut the text short (line 1, column 48)."},
        {"half a surrogate pair", creation + " dlg.Text := 'é'#$D800;",
         "Le code U+D800 est une moitié de paire de substitution UTF-16, sans l'autre moitié (ligne 1, colonne 48).",
         "The code U+D800 is half of a UTF-16 surrogate pair, without its other half (line 1, column 48)."},
        {"no text where one is set", creation + " dlg.Caption := ;",
         "Quillora attendait le texte, une chaîne entre apostrophes, et a trouvé « ; » (ligne 1, colonne 48).",
         "Quillora expected the text, a string in quotes, but found \";\" (line 1, column 48)."},
        {"statements too deep", creation + "\r\n" + [] {
             std::string nested;
             for (int i = 0; i < 101; ++i) nested += "begin ";
             return nested + "dlg.Title := 'x'";
         }(),
         "Quillora ne lit pas plus de 100 instructions l'une dans l'autre (ligne 2, colonne 601).",
         "Quillora reads no more than 100 nested statements (line 2, column 601)."},
    };
    expectRefusals(cases);
}

const std::string component = "object TaskDialog1: TTaskDialog\r\n";

TEST(TaskDialogReadingRefusal, InAComponent) {
    const RefusalCase cases[] = {
        {"cut before its end", component + "  Caption = 'x'\r\n",
         "Le composant TaskDialog1 n'est pas terminé : le texte s'arrête avant son end (ligne 1, colonne 1).",
         "The component TaskDialog1 is not finished: the text stops before its end (line 1, column 1)."},
        {"cut after a +", component + "  Text = 'a' +\r\n",
         "Le composant TaskDialog1 n'est pas terminé : le texte s'arrête avant son end (ligne 1, colonne 1).",
         "The component TaskDialog1 is not finished: the text stops before its end (line 1, column 1)."},
        {"an unknown flag", component + "  Flags = [tfFoo]\r\nend",
         "Quillora ne sait pas évaluer « tfFoo », la valeur de Flags (ligne 2, colonne 12).",
         "Quillora cannot evaluate \"tfFoo\", the value of Flags (line 2, column 12)."},
        {"an unknown icon", component + "  MainIcon = tdiFoo\r\nend",
         "Quillora ne sait pas évaluer « tdiFoo », la valeur de MainIcon (ligne 2, colonne 14).",
         "Quillora cannot evaluate \"tdiFoo\", the value of MainIcon (line 2, column 14)."},
        {"no = after a property", component + "  Caption 'x'\r\nend",
         "Quillora attendait « = » et a trouvé « ' » (ligne 2, colonne 11).",
         "Quillora expected \"=\" but found \"'\" (line 2, column 11)."},
        {"no string where a text is set", component + "  Caption = 5\r\nend",
         "Quillora attendait le texte, une chaîne entre apostrophes, et a trouvé « 5 » (ligne 2, colonne 13).",
         "Quillora expected the text, a string in quotes, but found \"5\" (line 2, column 13)."},
    };
    expectRefusals(cases);
}

}  // namespace
}  // namespace quillora
