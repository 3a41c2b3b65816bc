// The class libraries' message dialog calls, written by hand and as the
// libraries' documentation shows them: each row, the clipboard's text, the
// design it gives the MessageBox designer and whose call it is; the code
// the MessageDlg writer gives, read back; then the refusals, each with its
// whole message in French and in English.
#include <gtest/gtest.h>

#include "message_dlg_designs.hpp"
#include "reading/class_library_call_reader.hpp"
#include "reading_cases.hpp"

namespace quillora {

namespace {

using enum IconKind;
using enum ButtonSet;
using enum DefaultButton;
using enum ClassLibrary;

// Builds the expected read of a class library call. The empty braces leave the box options at
// their start values, because these calls carry no MessageBox options.
ClassLibraryCallRead call(ClassLibrary library, IconKind icon, ButtonSet buttons, DefaultButton defaultButton,
                          std::string title, std::string message) {
    return {{{icon, buttons, defaultButton, {}}, CallTexts{std::move(title), std::move(message)}}, library};
}

using CallCase = ReadingCase<ClassLibraryCallRead>;

// Each case gives a name, the clipboard text and the expected read. The library is decided from
// the text: a caption as first argument, a units comment naming Dialogs, a mode directive, an lfm
// resource or the LCLType unit make it the LCL's, and otherwise it is the VCL's. A Caption
// assignment counts as the title only before ShowModal. In QuestionDlg, IsDefault marks the button
// written just before it, so result 10 there becomes the Second default.
TEST(ClassLibraryCallReader, ReadsTheCallsOfEachLibrary) {
    const CallCase cases[] = {
        {"MessageDlg of the VCL, in an if, its default the library's",
         "if MessageDlg('Enregistrer les modifications ?', mtConfirmation, [mbYes, mbNo, mbCancel], 0) = mrYes then",
         call(Vcl, Question, YesNoCancel, First, "", "Enregistrer les modifications ?")},
        {"any case, qualified, a constant set, a default, any help context",
         "case Vcl.Dialogs.messagedlg('Fichier'#13#10'perdu', TMsgDlgType.mtError, mbAbortRetryIgnore, HelpCtx,"
         " mbignore) of",
         call(Vcl, Error, AbortRetryIgnore, Third, "", "Fichier\r\nperdu")},
        {"the VCL's default for Abort - Retry - Ignore is Retry",
         "MessageDlg('Erreur', mtWarning, [mbAbort, mbRetry, mbIgnore], -1);",
         call(Vcl, Warning, AbortRetryIgnore, Second, "", "Erreur")},
        {"sets joined, in another order, mtCustom",
         "MessageDlg('Q', mtCustom, mbOKCancel - [mbCancel] + [mbCancel], 0, mbCancel)",
         call(Vcl, None, OkCancel, Second, "", "Q")},
        {"the LCL's MessageDlg, a caption first, by every string rule",
         "MessageDlg('L''été', 'Ligne' + sLineBreak + PChar('deux'), mtInformation, mbYesNo, 0, mbNo);",
         call(Lcl, Information, YesNo, Second, "L'été", "Ligne\r\ndeux")},
        {"an empty caption, a units comment naming Dialogs",
         "//Unités nécessaires : Dialogs, Controls\r\nchoix:=MessageDlg('', 'Réessayer ?', mtWarning, [mbRetry, mbCancel], 0,"
         " mbRetry);",
         call(Lcl, Warning, RetryCancel, First, "", "Réessayer ?")},
        {"a units comment naming Dialogs makes a plain MessageDlg the LCL's",
         "{ Dialogs }\r\nMessageDlg('OK ?', mtInformation, [mbOK], 0)", call(Lcl, Information, Ok, First, "", "OK ?")},
        {"Dialogs in a uses clause is Delphi's too: before XE2, or found by the unit scope names",
         "uses Windows, SysUtils, Dialogs;\r\n\r\nprocedure Avertir;\r\nbegin\r\n"
         "  Dialogs.MessageDlg('Disque plein', mtWarning, [mbOK], 0);\r\nend;",
         call(Vcl, Warning, Ok, First, "", "Disque plein")},
        {"Free Pascal's mode directive makes it the LCL's",
         "{$mode objfpc}{$H+}\r\nuses Dialogs;\r\nMessageDlg('Fin', mtInformation, [mbOK], 0);",
         call(Lcl, Information, Ok, First, "", "Fin")},
        {"a Lazarus form's resource",
         "implementation\r\n\r\n{$R *.lfm}\r\n\r\nbegin\r\n  MessageDlg('Fin', mtInformation, [mbOK], 0);",
         call(Lcl, Information, Ok, First, "", "Fin")},
        {"a unit only Lazarus has",
         "uses Classes, LCLType, Dialogs;\r\nMessageDlg('Fin', mtInformation, [mbOK], 0);",
         call(Lcl, Information, Ok, First, "", "Fin")},
        {"CreateMessageDialog in a with, its Caption before ShowModal",
         "with CreateMessageDialog('Quitter ?', mtConfirmation, [mbYes, mbNo], mbNo) do\r\ntry\r\n"
         "  Caption := 'Attention';\r\n  choix := ShowModal;\r\nfinally\r\n  Free;\r\nend;",
         call(Vcl, Question, YesNo, Second, "Attention", "Quitter ?")},
        {"CreateMessageDialog through a variable",
         "Form := CreateMessageDialog('Message', mtError, [mbOK]);\r\nForm.Caption := 'Titre';\r\nForm.ShowModal;\r\n"
         "Caption := 'La fiche';",
         call(Vcl, Error, Ok, First, "Titre", "Message")},
        {"a Caption set after ShowModal is the form's own",
         "with CreateMessageDialog('M', mtWarning, [mbOK, mbCancel]) do begin ShowModal; Caption := 'Tard'; end;",
         call(Vcl, Warning, OkCancel, First, "", "M")},
        {"QuestionDlg: results, their captions, IsDefault",
         "choix:=QuestionDlg('Titre', 'Message', mtCustom, [mrCancel, 'Annuler', 10, 'Réessayer', 'IsDefault', 11,"
         " 'Continuer'], 0);",
         call(Lcl, None, CancelTryContinue, Second, "Titre", "Message")},
        {"QuestionDlg: names, a caption computed, no default (the LCL's rule: Yes first)",
         "QuestionDlg('T', 'M', mtConfirmation, [mrNo, rsNon, 'IsCancel', mrYes], 'aide')",
         call(Lcl, Question, YesNo, First, "T", "M")},
        {"the first call of the text, not one in a comment or a string",
         "// MessageDlg('commentaire', mtError, [mbOK], 0);\r\nShowMessage('MessageDlg(''x'', mtError, [mbOK], 0)');\r\n"
         "MessageDlg('Vrai', mtError, [mbOK], 0);",
         call(Vcl, Error, Ok, First, "", "Vrai")},
    };
    // Each case's text is passed to readMessageDlgCall and the result is compared with the case's
    // expected read.
    expectReadings(std::span<const CallCase>(cases), readMessageDlgCall);
}

// Every design of the MessageDlg writer's table, in every value and answer
// form of each library and both languages, reads back as the call shows it
// (message_dlg_designs.hpp holds what a call cannot express).
TEST(ClassLibraryCallReader, EveryDesignReadsBackFromEachLibrarysCode) {
    // Each writer form is paired with the library its code must be read as.
    for (const auto& [call, library] : {std::pair{CallForm::MessageDlgVCL, Vcl}, std::pair{CallForm::MessageDlgLCL, Lcl}}) {
        for (const testing::MessageDlgCase& written : testing::messageDlgCodeCases(call)) {
            SCOPED_TRACE(std::string(info(call).storedWord) + ": " + written.name);
            // The designer's title is one line: a title of several is refused, as a MessageBox call's.
            if (written.choices.title.find_first_of("\r\n") != std::string::npos) {
                EXPECT_TRUE(std::holds_alternative<ReadRefusal>(readMessageDlgCall(written.code, Language::French)));
                continue;
            }
            // shownByClassLibraryCall reduces the written choices to what the call can express,
            // and designOf turns that into the design the reader should produce.
            const ClassLibraryCallRead expected{designOf(testing::shownByClassLibraryCall(written.choices)), library};
            // A successful read carries no message text, so both languages must give the same
            // result.
            for (const LanguageInfo& language : languages) {
                EXPECT_EQ(readMessageDlgCall(written.code, language.value), ClassLibraryCallReading(expected)) << written.code;
            }
        }
    }
}

// The start offset counts the unit qualifier as part of the call. Here "if " is 3 characters, so
// the call starts at offset 3, where Dialogs begins.
TEST(ClassLibraryCallReader, WhereTheCallStarts) {
    const std::optional<PlacedClassLibraryCall> read =
        readClassLibraryCall("if Dialogs.MessageDlg('a', mtError, [mbOK], 0) = mrOk then", Language::French);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->start, 3u);
    EXPECT_FALSE(readClassLibraryCall("MessageBox(Handle, 'a', 'b', MB_OK);", Language::French).has_value());
    // MessageDlgPos must not be taken as MessageDlg: the name has to match as a whole word.
    EXPECT_FALSE(readClassLibraryCall("MessageDlgPos('a', mtError, [mbOK], 0, 10, 10);", Language::French).has_value());
}

// Columns are 1-based and point at the offending token. The unclosed string's quote is at column
// 12, and the computed text points at S (column 18). The too-few-arguments case points at the
// closing parenthesis (column 38). Only the cut text reports the start of the call.
TEST(ClassLibraryCallReader, RefusesWhatTheDesignerCannotTake) {
    const RefusalCase cases[] = {
        {"no call", "MessageBox(Handle, 'MessageDlg', 'x', MB_OK); MessageDlgPos('a', mtError, [mbOK], 0, 1, 1);",
         "Le texte ne contient aucun appel de MessageDlg, CreateMessageDialog ou QuestionDlg.",
         "The text contains no call of MessageDlg, CreateMessageDialog or QuestionDlg."},
        {"buttons the designer has no set for", "MessageDlg('x', mtInformation, [mbYes, mbHelp], 0)",
         "Quillora ne peut pas montrer les boutons « [mbYes, mbHelp] » : le concepteur n'offre que ses sept jeux "
         "(ligne 1, colonne 32).",
         "Quillora cannot show the buttons \"[mbYes, mbHelp]\": the designer offers its seven sets only (line 1, column 32)."},
        {"a default button the box has not", "MessageDlg('x', mtInformation, [mbOK], 0, mbYes)",
         "Le bouton par défaut « mbYes » n'est pas un des boutons de la boîte (ligne 1, colonne 43).",
         "The default button \"mbYes\" is not one of the box's buttons (line 1, column 43)."},
        {"a text computed at run time", "MessageDlg('x' + S, mtInformation, [mbOK], 0)",
         "Le message est calculé à partir de « S » : Quillora ne reprend qu'un texte écrit dans l'appel (ligne 1, colonne 18).",
         "The message is computed from \"S\": Quillora only takes a text written in the call (line 1, column 18)."},
        {"a type that cannot be evaluated", "MessageDlg('x', Kind, [mbOK], 0)",
         "Quillora ne sait pas évaluer « Kind », la valeur de DlgType (ligne 1, colonne 17).",
         "Quillora cannot evaluate \"Kind\", the value of DlgType (line 1, column 17)."},
        {"buttons in a variable", "MessageDlg('x', mtError, Buttons, 0)",
         "Quillora ne sait pas évaluer « Buttons », la valeur de Buttons (ligne 1, colonne 26).",
         "Quillora cannot evaluate \"Buttons\", the value of Buttons (line 1, column 26)."},
        {"a text cut in the middle", "MessageDlg('x', mtInformation, [mbOK]",
         "L'appel de MessageDlg n'est pas terminé : le texte s'arrête avant sa parenthèse fermante (ligne 1, colonne 1).",
         "The call to MessageDlg is not finished: the text ends before its closing parenthesis (line 1, column 1)."},
        {"a string not closed", "MessageDlg('x, mtInformation, [mbOK], 0);",
         "La chaîne commencée ici n'est pas fermée avant la fin de sa ligne (ligne 1, colonne 12).",
         "The string started here is not closed before the end of its line (line 1, column 12)."},
        {"too few arguments", "QuestionDlg('T', 'M', mtError, [mrOk])",
         "Il manque des arguments à l'appel : QuestionDlg prend 5 arguments (ligne 1, colonne 38).",
         "The call is missing arguments: QuestionDlg takes 5 arguments (line 1, column 38)."},
        {"too many arguments", "CreateMessageDialog('M', mtError, [mbOK], mbOK, 1)",
         "L'appel a trop d'arguments : CreateMessageDialog prend de 3 à 4 arguments (ligne 1, colonne 47).",
         "The call has too many arguments: CreateMessageDialog takes 3 to 4 arguments (line 1, column 47)."},
        {"a caption before any result", "QuestionDlg('T', 'M', mtError, ['Oui', mrYes], 0)",
         "Quillora attendait un résultat (mrYes, 10…) et a trouvé « ' » (ligne 1, colonne 33).",
         "Quillora expected a result (mrYes, 10…) but found \"'\" (line 1, column 33)."},
        {"a line break in the title", "MessageDlg('Deux'#13#10'lignes', 'M', mtError, [mbOK], 0)",
         "Le titre contient un saut de ligne, alors que la barre de titre n'en montre qu'une (ligne 1, colonne 18).",
         "The title contains a line break, but the title bar shows only one line (line 1, column 18)."},
    };
    // Each refusal is checked against both its French and its English message.
    expectRefusals(std::span<const RefusalCase>(cases), readMessageDlgCall);
}

}  // namespace
}  // namespace quillora
