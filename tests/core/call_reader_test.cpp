// Calls written by hand, in the usual ways of Delphi and C / C++, and styles
// alone: each row, the clipboard's text and the design it gives.
#include "reading/call_reader.hpp"

#include <gtest/gtest.h>

#include "reading_cases.hpp"

namespace quillora {
namespace {

using enum IconKind;
using enum ButtonSet;
using enum DefaultButton;

constexpr BoxOptions noOptions{};

ReadDesign design(IconKind icon, ButtonSet buttons, DefaultButton defaultButton, BoxOptions options, std::string title,
                  std::string message) {
    return {{icon, buttons, defaultButton, options}, CallTexts{std::move(title), std::move(message)}};
}

ReadDesign styleOnly(IconKind icon, ButtonSet buttons, DefaultButton defaultButton, BoxOptions options = {}) {
    return {{icon, buttons, defaultButton, options}, std::nullopt};
}

BoxOptions flags(bool topMost, bool foreground, bool right, bool rtl, Modality modality = Modality::Window) {
    return {{topMost, foreground, right, rtl}, modality};
}

using ReadCase = ReadingCase<ReadDesign>;

// The same design whatever the language of the refusals.
void expectReadings(std::span<const ReadCase> cases) { quillora::expectReadings(cases, readMessageBoxCall); }

TEST(CallReader, ReadsDelphiCallsWrittenByHand) {
    const ReadCase cases[] = {
        {"the plainest", "MessageBox(Handle, 'Bonjour', 'Titre', MB_OK);",
         design(None, Ok, First, noOptions, "Titre", "Bonjour")},
        {"MessageBoxA, owner 0, PChar, $hex", "choix := MessageBoxA(0, PChar('Texte'), PChar('Titre'), $24);",
         design(Question, YesNo, First, noOptions, "Titre", "Texte")},
        {"MessageBoxW in an if, PWideChar, or",
         "if MessageBoxW(Self.Handle, PWideChar('Quitter ?'), PWideChar('Confirmation'), "
         "MB_YESNO or MB_ICONQUESTION or MB_DEFBUTTON2) = IDYES then Close;",
         design(Question, YesNo, Second, noOptions, "Confirmation", "Quitter ?")},
        {"Application.MessageBox, +, alias",
         "Application.MessageBox('Fichier introuvable', 'Erreur', MB_OK + MB_ICONSTOP);",
         design(Error, Ok, First, noOptions, "Erreur", "Fichier introuvable")},
        {"Application.MessageBox without its style", "Application.MessageBox(pchar('Sans style'), pchar('T'));",
         design(None, Ok, First, noOptions, "T", "Sans style")},
        {"any case", "mEsSaGeBoX(Form1.Handle, PCHAR('a'), pchar('b'), mb_okcancel OR Mb_IconHand)",
         design(Error, OkCancel, First, noOptions, "b", "a")},
        {"qualified by its unit, codes beside quotes",
         "Windows.MessageBox(GetActiveWindow, 'Ligne 1'#13#10'Ligne 2', 'T', MB_ICONEXCLAMATION)",
         design(Warning, Ok, First, noOptions, "T", "Ligne 1\r\nLigne 2")},
        {"sLineBreak, aliases of nothing",
         "Winapi.Windows.MessageBox(Handle, 'a' + sLineBreak + 'b', 'T', MB_ICONASTERISK or MB_APPLMODAL or "
         "MB_DEFBUTTON1)",
         design(Information, Ok, First, noOptions, "T", "a\r\nb")},
        {"codes in decimal and hex, alone and around quotes",
         "MessageBox(Handle, #$0A'x'#9 + #233't' + #$E9 + #$0080, 'T', 0)",
         design(None, Ok, First, noOptions, "T", "\nx\t\xC3\xA9t\xC3\xA9\xC2\x80")},
        {"a surrogate pair in codes, across a +", "MessageBox(Handle, #$D83D + #$DE00#$D83D#$DE01, '', 0)",
         design(None, Ok, First, noOptions, "", "\xF0\x9F\x98\x80\xF0\x9F\x98\x81")},
        {"parentheses everywhere",
         "MessageBox((Handle), ('a' + ('b')), (PChar(('c'))), (MB_YESNO or MB_ICONQUESTION) + MB_TOPMOST)",
         design(Question, YesNo, First, flags(true, false, false, false), "c", "ab")},
        {"comments of each kind between the tokens",
         "MessageBox({ propriétaire } Handle, (* texte *) 'a' // suite\r\n + 'b', {$IFDEF X} 'c' (* { *), "
         "MB_OK { fin } or MB_TOPMOST // ici\r\n) ;",
         design(None, Ok, First, flags(true, false, false, false), "c", "ab")},
        {"quotes doubled, options of the menu",
         "MessageBox(Handle, 'Un ''mot'' cité', '', MB_RIGHT or MB_RTLREADING or MB_SETFOREGROUND or MB_TASKMODAL)",
         design(None, Ok, First, flags(false, true, true, true, Modality::Task), "", "Un 'mot' cit\xC3\xA9")},
        {"typed characters stand for themselves",
         "MessageBox(Handle, '\xF0\x9F\x98\x80 \xE2\x82\xAC\t', '\xC3\x89t\xC3\xA9', $40 or $100 or $1)",
         design(Information, OkCancel, Second, noOptions, "\xC3\x89t\xC3\xA9", "\xF0\x9F\x98\x80 \xE2\x82\xAC\t")},
        {"or and + left to right", "MessageBox(Handle, 'a', 'b', MB_OKCANCEL or MB_OKCANCEL + MB_OKCANCEL)",
         design(None, AbortRetryIgnore, First, noOptions, "b", "a")},
        {"the old service notification is top-most",
         "MessageBox(Handle, 'a', 'b', MB_SERVICE_NOTIFICATION_NT3X or MB_SYSTEMMODAL)",
         design(None, Ok, First, flags(true, false, false, false, Modality::System), "b", "a")},
        {"in a procedure, after comments, before other calls",
         "procedure TForm1.Button1Click(Sender: TObject);\r\nbegin\r\n  // Demande avant de fermer l'application\r\n"
         "  { MessageBox(Handle, 'ancien', 'x', 0) }\r\n  (* MessageBox(Handle, 'ancien', 'y', 0) *)\r\n"
         "  ShowMessage('MessageBox(Handle, ''dans une chaîne'', '''', 0)');\r\n"
         "  if MessageBox(Handle, 'Enregistrer ?', 'Quillora', MB_YESNOCANCEL + MB_ICONWARNING + MB_DEFBUTTON3) = "
         "IDCANCEL then\r\n"
         "    Exit;\r\n  MessageBox(Handle, 'second', 'x', MB_HELP);\r\nend;",
         design(Warning, YesNoCancel, Third, noOptions, "Quillora", "Enregistrer ?")},
        {"an empty text", "MessageBox(Handle, '', '''', MB_RETRYCANCEL)",
         design(None, RetryCancel, First, noOptions, "'", "")},
    };
    expectReadings(cases);
}

TEST(CallReader, ReadsCCallsWrittenByHand) {
    const ReadCase cases[] = {
        {"narrow literals", "MessageBox(hWnd, \"Bonjour\", \"Titre\", MB_OK);",
         design(None, Ok, First, noOptions, "Titre", "Bonjour")},
        {"wide literals, NULL owner, |",
         "int r = MessageBoxW(NULL, L\"Texte\", L\"Titre\", MB_YESNO | MB_ICONQUESTION);",
         design(Question, YesNo, First, noOptions, "Titre", "Texte")},
        {"the global scope, _T",
         "::MessageBox(m_hWnd, _T(\"Quitter ?\"), _T(\"Confirmation\"), MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2);",
         design(Warning, OkCancel, Second, noOptions, "Confirmation", "Quitter ?")},
        {"TEXT and adjacent literals, hex with its suffix",
         "if (MessageBoxA(GetActiveWindow(), TEXT(\"a\") TEXT(\"b\"), \"c\" \"d\", 0x00000024L) == IDYES) {",
         design(Question, YesNo, First, noOptions, "cd", "ab")},
        {"_TEXT, __TEXT, narrow then wide", "MessageBox(h, _TEXT(\"a\" \"b\") __TEXT(\"c\"), \"d\" L\"e\", 0)",
         design(None, Ok, First, noOptions, "de", "abc")},
        {"simple escapes", "MessageBoxW(hWnd, L\"\\n\\r\\t\\a\\b\\f\\v\\\\\\'\\\"\\?\", L\"x\", 0)",
         design(None, Ok, First, noOptions, "x", "\n\r\t\a\b\f\v\\'\"?")},
        {"octal escapes of one to three digits", "MessageBox(hWnd, \"\\101\\0101\\7z\", \"x\", 0)",
         design(None, Ok, First, noOptions, "x",
                "A\x08"
                "1\x07z")},
        {"hex escapes, narrow ones in Windows-1252", "MessageBox(hWnd, \"\\x41\\x4a\\x80\\xE9\\x9f\\x81\", \"x\", 0)",
         design(None, Ok, First, noOptions, "x", "AJ\xE2\x82\xAC\xC3\xA9\xC5\xB8\xC2\x81")},
        {"wide escapes are UTF-16 units", "MessageBoxW(hWnd, L\"\\x80\\xE9\\x20AC\\3511\\xD83D\\xDE00\", L\"x\", 0)",
         design(None, Ok, First, noOptions, "x",
                "\xC2\x80\xC3\xA9\xE2\x82\xAC\xC3\xA9"
                "1\xF0\x9F\x98\x80")},
        {"literals without L are narrow, in a macro too",
         "MessageBox(hWnd, TEXT(\"\\x80\") \"\\x80\", _T(\"\\x9F\"), 0)",
         design(None, Ok, First, noOptions, "\xC5\xB8", "\xE2\x82\xAC\xE2\x82\xAC")},
        {"universal character names", "MessageBox(hWnd, \"\\u00E9\\U0001F600\", L\"\\u20AC\", 0)",
         design(None, Ok, First, noOptions, "\xE2\x82\xAC", "\xC3\xA9\xF0\x9F\x98\x80")},
        {"typed characters stand for themselves",
         "MessageBox(hWnd, \"\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80\", L\"\xE2\x82\xAC\", 0)",
         design(None, Ok, First, noOptions, "\xE2\x82\xAC", "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80")},
        {"+ binds tighter than |", "MessageBox(hWnd, \"a\", \"b\", MB_OKCANCEL | MB_OKCANCEL + MB_OKCANCEL)",
         design(None, YesNoCancel, First, noOptions, "b", "a")},
        {"parentheses, octal and suffixed numbers", "MessageBox(hWnd, (\"a\"), \"b\", (040 | 4u) + 0x40000UL)",
         design(Question, YesNo, First, flags(true, false, false, false), "b", "a")},
        {"comments between the tokens, a literal over two lines",
         "MessageBoxW(/* propriétaire */ hWnd, // texte\r\n L\"Ligne 1\\r\\n\"\r\n L\"Ligne 2\", L\"T\" /* titre */, "
         "MB_ICONINFORMATION|MB_TOPMOST|MB_SYSTEMMODAL);",
         design(Information, Ok, First, flags(true, false, false, false, Modality::System), "T", "Ligne 1\r\nLigne 2")},
        {"a backslash joins two lines", "MessageBox(hWnd, \"ab\\\r\ncd\", \"x\", 0)",
         design(None, Ok, First, noOptions, "x", "abcd")},
        {"in a function, after commented and member calls",
         "void quitter(HWND hWnd)\r\n{\r\n    /* MessageBox(hWnd, \"ancien\", \"x\", 0); */\r\n"
         "    // MessageBox(hWnd, \"ancien\", \"y\", 0);\r\n    puts(\"MessageBox(h, 'x', 'y', 0)\");\r\n"
         "    dlg.MessageBox(L\"membre\", L\"x\", 0);\r\n    pWnd->MessageBox(L\"membre\", L\"x\", 0);\r\n"
         "    if (MessageBox(hWnd, L\"Quitter ?\", L\"Quillora\", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == "
         "IDYES)\r\n"
         "        PostQuitMessage(0);\r\n}",
         design(Question, YesNo, Second, noOptions, "Quillora", "Quitter ?")},
    };
    expectReadings(cases);
}

// Codes and literals whose character depends on how the compiler reads them:
// Delphi's #N by default ({$HIGHCHARUNICODE OFF}), and C's literals by the
// width of the string they make in that call.
TEST(CallReader, ReadsCharactersAsTheCompilerDoes) {
    const auto message = [](std::string text) { return design(None, Ok, First, noOptions, "T", std::move(text)); };
    const ReadCase cases[] = {
        {"#128 is the euro sign of Windows-1252", "MessageBox(Handle, 'Prix : 10 '#128, 'T', 0)",
         message("Prix : 10 \xE2\x82\xAC")},
        {"so is #$80, two hexadecimal digits", "MessageBox(Handle, #$80, 'T', 0)", message("\xE2\x82\xAC")},
        {"#$0080, four digits, is U+0080", "MessageBox(Handle, #$0080, 'T', 0)", message("\xC2\x80")},
        {"three digits are a UTF-16 unit too", "MessageBox(Handle, #$080 + #$09F, 'T', 0)",
         message("\xC2\x80\xC2\x9F")},
        {"a decimal code of any number of digits is ANSI", "MessageBox(Handle, #0128#159, 'T', 0)",
         message("\xE2\x82\xAC\xC5\xB8")},
        {"#$9F is Y with diaeresis, #$009F a control", "MessageBox(Handle, #$9F#$009F, 'T', 0)",
         message("\xC5\xB8\xC2\x9F")},
        {"a byte Windows-1252 leaves out is the C1 control", "MessageBox(Handle, #$81#141, 'T', 0)",
         message("\xC2\x81\xC2\x8D")},
        {"Latin-1 from 160 to 255, in every form", "MessageBox(Handle, #233#$E9#$00E9#255, 'T', 0)",
         message("\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xBF")},
        {"a decimal code above 255 is a UTF-16 unit", "MessageBox(Handle, #8364#256, 'T', 0)",
         message("\xE2\x82\xAC\xC4\x80")},
        {"the largest code", "MessageBox(Handle, #$FFFF#65535, 'T', 0)", message("\xEF\xBF\xBF\xEF\xBF\xBF")},
        {"TEXT and _T in MessageBoxW are wide", "MessageBoxW(hWnd, TEXT(\"\\x80\"), _T(\"\\x20AC\"), 0)",
         design(None, Ok, First, noOptions, "\xE2\x82\xAC", "\xC2\x80")},
        {"_TEXT and __TEXT in ::MessageBoxW",
         "::MessageBoxW(hWnd, _TEXT(\"\\x9F\" \"\\351\") __TEXT(\"\\x153\"), L\"T\", 0)",
         message("\xC2\x9F\xC3\xA9\xC5\x93")},
        {"TEXT and _T in MessageBoxA are narrow", "MessageBoxA(hWnd, TEXT(\"\\x80\"), _T(\"\\x9F\"), 0)",
         design(None, Ok, First, noOptions, "\xC5\xB8", "\xE2\x82\xAC")},
        {"TEXT in MessageBox is narrow", "MessageBox(hWnd, TEXT(\"\\x80\"), \"T\", 0)", message("\xE2\x82\xAC")},
        {"a narrow literal beside a wide one is wide",
         "MessageBox(hWnd, \"\\x80\" L\"\\x80\" TEXT(\"\\x80\"), \"T\", 0)",
         message("\xC2\x80\xC2\x80\xC2\x80")},
        {"and so beside TEXT in MessageBoxW", "MessageBoxW(hWnd, \"\\x9F\" TEXT(\"\"), \"\\x9F\", 0)",
         design(None, Ok, First, noOptions, "\xC5\xB8", "\xC2\x9F")},
    };
    expectReadings(cases);
}

TEST(CallReader, ReadsAStyleAloneIntoTheChoicesOnly) {
    const ReadCase cases[] = {
        {"a number", "291", styleOnly(Question, YesNoCancel, Second)},
        {"Delphi's or", "MB_YESNO or MB_ICONQUESTION", styleOnly(Question, YesNo, First)},
        {"C's |", "MB_YESNO | MB_ICONQUESTION", styleOnly(Question, YesNo, First)},
        {"any case in Delphi", "mb_yesno OR mb_iconquestion", styleOnly(Question, YesNo, First)},
        {"+ alone", "MB_YESNO + MB_ICONWARNING + MB_TOPMOST",
         styleOnly(Warning, YesNo, First, flags(true, false, false, false))},
        {"Delphi's hexadecimal", "$123", styleOnly(Question, YesNoCancel, Second)},
        {"C's hexadecimal", "0x1233",
         styleOnly(Warning, YesNoCancel, Third, flags(false, false, false, false, Modality::System))},
        {"in parentheses, with space and comments", "  (MB_OK or MB_RIGHT) // le style\r\n",
         styleOnly(None, Ok, First, flags(false, false, true, false))},
        {"C with its comment", "/* style */ MB_RETRYCANCEL | MB_ICONHAND", styleOnly(Error, RetryCancel, First)},
    };
    expectReadings(cases);
}

// Where Delphi and C would see different first calls, the call's own signs
// say which language it is in.
TEST(CallReader, TakesTheFirstCallOfItsOwnLanguage) {
    const ReadCase cases[] = {
        {"a Delphi comment holds a C-looking call",
         "{ MessageBox(Handle, 'x', 'y', 0) } MessageBox(Handle, 'a', 'b', 0)",
         design(None, Ok, First, noOptions, "b", "a")},
        {"a C comment holds a Delphi-looking call",
         "/* MessageBox(hWnd, \"x\", \"y\", 0) */ MessageBox(hWnd, \"a\", \"b\", 0)",
         design(None, Ok, First, noOptions, "b", "a")},
        {"a C block, which Delphi would take for a comment", "if (ok) { MessageBoxW(hWnd, L\"a\", L\"b\", 0); }",
         design(None, Ok, First, noOptions, "b", "a")},
        {"a C string holds a Delphi call",
         "puts(\"MessageBox(Handle, 'x', 'y', 0)\"); MessageBoxW(hWnd, L\"a\", L\"b\", 0);",
         design(None, Ok, First, noOptions, "b", "a")},
        {"an apostrophe in a C comment", "/* l'appel */ MessageBoxW(hWnd, L\"a\", L\"b\", 0);",
         design(None, Ok, First, noOptions, "b", "a")},
        {"an apostrophe in a Delphi comment", "{ l'appel } MessageBox(Handle, 'a', 'b', 0);",
         design(None, Ok, First, noOptions, "b", "a")},
        {"a Delphi string ending in a backslash", "S := 'C:\\'; MessageBox(Handle, 'a', 'b', 0);",
         design(None, Ok, First, noOptions, "b", "a")},
        {"a C block, then another call",
         "if (!ok) {\r\n    MessageBox(hWnd, L\"Echec\", L\"Erreur\", MB_OK);\r\n    return;\r\n}\r\n"
         "MessageBox(hWnd, L\"Fin\", L\"Erreur\", MB_OK | MB_ICONERROR);",
         design(None, Ok, First, noOptions, "Erreur", "Echec")},
        {"a C block, then a call that shows no language",
         "if (!ok) {\r\n    MessageBoxW(hWnd, L\"Echec\", L\"Erreur\", MB_OK);\r\n}\r\nMessageBox(0, msg, title, 0);",
         design(None, Ok, First, noOptions, "Erreur", "Echec")},
        {"(*p) in C, which Delphi would take for a comment",
         "(*p)->count++;\r\nMessageBoxW(hWnd, L\"Echec\", L\"Erreur\", MB_OK);\r\nfree((char *)p);\r\n"
         "MessageBoxW(hWnd, L\"Fin\", L\"Erreur\", MB_OK | MB_ICONERROR);",
         design(None, Ok, First, noOptions, "Erreur", "Echec")},
        {"a C-looking call in a Delphi string, then a Delphi one",
         "ShowMessage('MessageBoxW(hWnd, L\"x\", L\"y\", 0)'); MessageBox(Handle, 'a', 'b', 0);",
         design(None, Ok, First, noOptions, "b", "a")},
    };
    expectReadings(cases);
}

}  // namespace
}  // namespace quillora
