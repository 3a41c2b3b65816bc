// What the C / C++ task dialog reader refuses, changing nothing: each row,
// the clipboard's text and the whole sentence of the warning box, in French
// and in English, which says what could not be read and where.
#include <gtest/gtest.h>

#include <array>

#include "reading/c_taskdialog_reader.hpp"
#include "taskdialog_reading_printer.hpp"

namespace quillora {
namespace {

// The sentence in each language, in the order of Language.
struct Refused {
    const char* name;
    std::string text;
    std::array<std::string, languageCount> sentences;
};

TEST(CTaskDialogReaderRefusal, SaysWhyAndWhere) {
    const Refused cases[] = {
        {"no dialog, a MessageBox",
         "MessageBoxW(hWnd, L\"Quitter ?\", L\"Quillora\", MB_YESNO);",
         {"Le texte ne contient aucune boîte de dialogue de tâche en C ou C++ (TASKDIALOGCONFIG, TaskDialogIndirect ou TaskDialog).",
          "The text contains no C or C++ task dialog (TASKDIALOGCONFIG, TaskDialogIndirect or TaskDialog)."}},
        {"a config the text does not fill",
         "if (FAILED(TaskDialogIndirect(&m_config, &m_button, NULL, NULL)))\n    return;",
         {"La structure « m_config » passée à TaskDialogIndirect n'est pas remplie dans le texte (ligne 1, colonne 12).",
          "The structure \"m_config\" passed to TaskDialogIndirect is not filled in the text (line 1, column 12)."}},
        {"flags from a parameter",
         "TASKDIALOGCONFIG tdc = { sizeof(tdc) };\ntdc.dwFlags = flags | TDF_ALLOW_DIALOG_CANCELLATION;",
         {"La valeur de dwFlags n'est connue qu'à l'exécution : « flags » n'est ni un nombre, ni une constante du texte ou des en-têtes de Windows (ligne 2, colonne 15).",
          "The value of dwFlags is only known at run time: \"flags\" is neither a number nor a constant of the text or of the Windows headers (line 2, column 15)."}},
        {"a constant neither the text nor the headers define",
         "TASKDIALOGCONFIG tdc = { sizeof(tdc) };\ntdc.dwCommonButtons = TDCBF_OK_BUTTON | TDCBF_HELP_BUTTON;",
         {"La valeur de dwCommonButtons n'est connue qu'à l'exécution : « TDCBF_HELP_BUTTON » n'est ni un nombre, ni une constante du texte ou des en-têtes de Windows (ligne 2, colonne 41).",
          "The value of dwCommonButtons is only known at run time: \"TDCBF_HELP_BUTTON\" is neither a number nor a constant of the text or of the Windows headers (line 2, column 41)."}},
        {"a default button the run time gives",
         "TASKDIALOG_BUTTON buttons[] = { { 100, L\"A\" } };\nTASKDIALOGCONFIG tdc = { sizeof(tdc) };\ntdc.pButtons = buttons;\ntdc.cButtons = 1;\ntdc.nDefaultButton = m_default;",
         {"La valeur de nDefaultButton n'est connue qu'à l'exécution : « m_default » n'est ni un nombre, ni une constante du texte ou des en-têtes de Windows (ligne 5, colonne 22).",
          "The value of nDefaultButton is only known at run time: \"m_default\" is neither a number nor a constant of the text or of the Windows headers (line 5, column 22)."}},
        {"a count over the array",
         "TASKDIALOG_BUTTON buttons[] = { { 1, L\"A\" }, { 2, L\"B\" } };\nTASKDIALOGCONFIG tdc = { sizeof(tdc) };\ntdc.pButtons = buttons;\ntdc.cButtons = 3;",
         {"cButtons vaut 3, mais « buttons » n'a que 2 éléments (ligne 4, colonne 16).",
          "cButtons is 3, but \"buttons\" has only 2 elements (line 4, column 16)."}},
        {"an array the text does not define",
         "TASKDIALOGCONFIG tdc = { sizeof(tdc) };\ntdc.pButtons = g_buttons;\ntdc.cButtons = 2;",
         {"Le tableau de boutons « g_buttons » n'est pas défini dans le texte (ligne 2, colonne 16).",
          "The button array \"g_buttons\" is not defined in the text (line 2, column 16)."}},
        {"buttons filled in a loop",
         "TASKDIALOG_BUTTON buttons[3];\nfor (int i = 0; i < 3; ++i) buttons[i].nButtonID = 100 + i;\nTASKDIALOGCONFIG c = { sizeof c };\nc.pButtons = buttons;\nc.cButtons = 3;",
         {"La valeur de buttons[…] n'est connue qu'à l'exécution : « i » n'est ni un nombre, ni une constante du texte ou des en-têtes de Windows (ligne 2, colonne 37).",
          "The value of buttons[…] is only known at run time: \"i\" is neither a number nor a constant of the text or of the Windows headers (line 2, column 37)."}},
        {"an index outside the array",
         "TASKDIALOG_BUTTON b[2] = {};\nb[2].nButtonID = 5;\nTASKDIALOGCONFIG c = { sizeof c, .pButtons = b, .cButtons = 2 };",
         {"L'indice 2 sort du tableau « b », qui a 2 éléments (ligne 2, colonne 3).",
          "The index 2 is outside the array \"b\", which has 2 elements (line 2, column 3)."}},
        {"more buttons than the array declares",
         "TASKDIALOG_BUTTON b[1] = { { 1, L\"A\" }, { 2, L\"B\" } };\nTASKDIALOGCONFIG c = { sizeof c };\nc.pButtons = b;\nc.cButtons = 1;",
         {"Le tableau « b » a plus d'éléments que les 1 qu'il déclare (ligne 1, colonne 21).",
          "The array \"b\" has more elements than the 1 it declares (line 1, column 21)."}},
        {"a button that is no {id, text}",
         "TASKDIALOG_BUTTON b[] = { save, cancel };\nTASKDIALOGCONFIG c = { sizeof c };\nc.pButtons = b;\nc.cButtons = 2;",
         {"Quillora attendait un bouton { identifiant, texte } et a trouvé « save » (ligne 1, colonne 27).",
          "Quillora expected a button { id, text } but found \"save\" (line 1, column 27)."}},
        {"a member TASKDIALOGCONFIG lacks",
         "TASKDIALOGCONFIG tdc = { sizeof(tdc) };\ntdc.pszTitle = L\"Quillora\";",
         {"TASKDIALOGCONFIG n'a pas de membre pszTitle (ligne 2, colonne 5).",
          "TASKDIALOGCONFIG has no member pszTitle (line 2, column 5)."}},
        {"a member TASKDIALOG_BUTTON lacks",
         "const TASKDIALOG_BUTTON b[] = { { .nID = 1, .pszButtonText = L\"A\" } };\nTASKDIALOGCONFIG c = { sizeof c, .pButtons = b, .cButtons = 1 };",
         {"TASKDIALOG_BUTTON n'a pas de membre nID (ligne 1, colonne 36).",
          "TASKDIALOG_BUTTON has no member nID (line 1, column 36)."}},
        {"a config made by a function",
         "TASKDIALOGCONFIG config = MakeConfig(L\"Quillora\");\nconfig.pszContent = L\"x\";",
         {"La valeur de config n'est connue qu'à l'exécution : « MakeConfig » n'est ni un nombre, ni une constante du texte ou des en-têtes de Windows (ligne 1, colonne 27).",
          "The value of config is only known at run time: \"MakeConfig\" is neither a number nor a constant of the text or of the Windows headers (line 1, column 27)."}},
        {"a division by zero",
         "TASKDIALOG_BUTTON b[] = { { 1, L\"A\" } };\nTASKDIALOGCONFIG c = { sizeof c };\nc.pButtons = b;\nc.cButtons = ARRAYSIZE(b) / 0;",
         {"La valeur de cButtons divise par zéro (ligne 4, colonne 27).",
          "The value of cButtons divides by zero (line 4, column 27)."}},
        {"no value",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.pszContent = ;",
         {"Quillora attendait une valeur et a trouvé « ; » (ligne 2, colonne 16).",
          "Quillora expected a value but found \";\" (line 2, column 16)."}},
        {"an operator missing",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.dwFlags = TDF_RTL_LAYOUT TDF_CAN_BE_MINIMIZED;",
         {"Quillora attendait la fin de la valeur et a trouvé « TDF_CAN_BE_MINIMIZED » (ligne 2, colonne 28).",
          "Quillora expected the end of the value but found \"TDF_CAN_BE_MINIMIZED\" (line 2, column 28)."}},
        {"a malformed number",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.dwFlags = 0x;",
         {"Le nombre « 0x » est mal écrit (ligne 2, colonne 13).",
          "The number \"0x\" is malformed (line 2, column 13)."}},
        {"parentheses too deep",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.dwFlags = ((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((0))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));",
         {"Quillora ne suit pas plus de 100 définitions ou parenthèses l'une dans l'autre (ligne 2, colonne 113).",
          "Quillora follows no more than 100 nested definitions or parentheses (line 2, column 113)."}},
        {"a string not closed",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.pszContent = L\"Unfinished;\nc.pszFooter = L\"Footer\";",
         {"La chaîne commencée ici n'est pas fermée avant la fin de sa ligne (ligne 2, colonne 16).",
          "The string started here is not closed before the end of its line (line 2, column 16)."}},
        {"a text that stops in the middle of a statement",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.pszContent = L\"Complete\"",
         {"Le texte s'arrête au milieu de l'instruction commencée ici (ligne 2, colonne 1).",
          "The text ends in the middle of the statement started here (line 2, column 1)."}},
        {"an initializer cut short",
         "TASKDIALOGCONFIG c = {\n    sizeof c,\n    hwnd,",
         {"Le texte s'arrête au milieu de l'instruction commencée ici (ligne 1, colonne 1).",
          "The text ends in the middle of the statement started here (line 1, column 1)."}},
        {"a comment never closed",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.pszContent = /* le texte */ L\"Complete\" /* la fin",
         {"Le commentaire ouvert ici n'est jamais fermé (ligne 2, colonne 43).",
          "The comment opened here is never closed (line 2, column 43)."}},
        {"an escape of no character",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.pszContent = L\"half \\uD800\";",
         {"La séquence d'échappement « \\uD800 » ne désigne aucun caractère (ligne 2, colonne 23).",
          "The escape sequence \"\\uD800\" stands for no character (line 2, column 23)."}},
        {"a null character",
         "TASKDIALOGCONFIG c = { sizeof c };\nc.pszFooter = L\"a\\0b\";",
         {"Le texte contient un caractère nul, qui couperait le texte (ligne 2, colonne 18).",
          "The text contains a null character, which would cut the text short (line 2, column 18)."}},
        {"TaskDialog with too few arguments",
         "TaskDialog(hwnd, NULL, L\"T\", L\"I\", L\"C\", TDCBF_OK_BUTTON, &result);",
         {"Il manque des arguments à l'appel : TaskDialog prend 8 arguments (ligne 1, colonne 66).",
          "The call is missing arguments: TaskDialog takes 8 arguments (line 1, column 66)."}},
        {"TaskDialog with too many arguments",
         "TaskDialog(hwnd, NULL, L\"T\", L\"I\", L\"C\", TDCBF_OK_BUTTON, NULL, &result, 0);",
         {"L'appel a trop d'arguments : TaskDialog prend 8 arguments (ligne 1, colonne 72).",
          "The call has too many arguments: TaskDialog takes 8 arguments (line 1, column 72)."}},
        {"TaskDialog cut short",
         "TaskDialog(hwnd, NULL, L\"T\",\n",
         {"L'appel de TaskDialog n'est pas terminé : le texte s'arrête avant sa parenthèse fermante (ligne 1, colonne 1).",
          "The call to TaskDialog is not finished: the text ends before its closing parenthesis (line 1, column 1)."}},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.name);
        for (const LanguageInfo& language : languages) {
            EXPECT_EQ(readCTaskDialog(c.text, language.value),
                      TaskDialogReading(ReadRefusal{c.sentences[static_cast<std::size_t>(language.value)]}))
                << c.text;
        }
    }
}

}  // namespace
}  // namespace quillora
