// The code forms, pinned character for character for a few designs, and the
// pieces the code window is filled from.
#include <gtest/gtest.h>

#include "checked_snippet.hpp"

namespace quillora {
namespace {

using Lines = std::vector<std::string>;

constexpr CodeForm classic{};
constexpr CodeForm pascalNamedCase{CallForm::WindowsMessageBox, ValueForm::Constants, AnswerForm::Case};
constexpr CodeForm applicationNumbersIf{CallForm::ApplicationMessageBox, ValueForm::Numbers, AnswerForm::If};
constexpr CodeForm applicationNamedCase{CallForm::ApplicationMessageBox, ValueForm::Constants, AnswerForm::Case};
constexpr CodeForm cNumbersIf{CallForm::MessageBoxW, ValueForm::Numbers, AnswerForm::If};
constexpr CodeForm cNamedSwitch{CallForm::MessageBoxW, ValueForm::Constants, AnswerForm::Case};

// Oui - Non - Annuler, Question, second button, title T, message M.
const DesignerChoices yesNoCancel{IconKind::Question, ButtonSet::YesNoCancel, DefaultButton::Second, "T", "M", {}};
// OK alone, no icon, top-most and system-modal, empty texts.
const DesignerChoices okWithOptions{IconKind::None, ButtonSet::Ok, DefaultButton::First, "", "",
                                    {{true, false, false, false}, Modality::System}};

struct FormCase {
    const char* name;
    const DesignerChoices& choices;
    CodeForm form;
    Lines lines;
};

TEST(CodeForms, WriteEachFrameCharacterForCharacter) {
    const std::string placeholder = "              //taper ici le code correspondant";
    const FormCase cases[] = {
        {"classic", yesNoCancel, classic,
         {"var choix: integer;", "begin",
          "choix:=MessageBox(Handle, pchar('M') , pchar('T'), 291);     //appel de la MessageBox", " ",
          "     If choix=6 then     //si clic sur oui", "     begin", placeholder, "     end;", " ",
          "     If choix=7 then     //si clic sur non", "     begin", placeholder, "     end;", " ",
          "     If choix=2 then     //si clic sur annuler", "     begin", placeholder, "     end;", " ", "end;"}},
        {"Pascal, named values, case", yesNoCancel, pascalNamedCase,
         {"var choix: integer;", "begin",
          "choix:=MessageBox(Handle, pchar('M') , pchar('T'), MB_YESNOCANCEL or MB_ICONQUESTION or MB_DEFBUTTON2);     "
          "//appel de la MessageBox",
          " ", "     case choix of", "     IDYES: begin     //si clic sur oui", placeholder, "     end;", " ",
          "     IDNO: begin     //si clic sur non", placeholder, "     end;", " ",
          "     IDCANCEL: begin     //si clic sur annuler", placeholder, "     end;", "     end;", " ", "end;"}},
        {"C, numbers, if", yesNoCancel, cNumbersIf,
         {"int choix = MessageBoxW(hWnd, L\"M\", L\"T\", 291);     //appel de la MessageBox", " ",
          "     if (choix == 6) {     //si clic sur oui", placeholder, "     }", " ",
          "     if (choix == 7) {     //si clic sur non", placeholder, "     }", " ",
          "     if (choix == 2) {     //si clic sur annuler", placeholder, "     }"}},
        {"C, named values, switch", yesNoCancel, cNamedSwitch,
         {"int choix = MessageBoxW(hWnd, L\"M\", L\"T\", MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);     "
          "//appel de la MessageBox",
          " ", "     switch (choix) {", "     case IDYES:     //si clic sur oui", placeholder, "              break;",
          " ", "     case IDNO:     //si clic sur non", placeholder, "              break;", " ",
          "     case IDCANCEL:     //si clic sur annuler", placeholder, "              break;", "     }"}},
        {"Application.MessageBox, numbers, If", yesNoCancel, applicationNumbersIf,
         {"var choix: integer;", "begin",
          "choix:=Application.MessageBox(pchar('M'), pchar('T'), 291);     //appel de la MessageBox", " ",
          "     If choix=6 then     //si clic sur oui", "     begin", placeholder, "     end;", " ",
          "     If choix=7 then     //si clic sur non", "     begin", placeholder, "     end;", " ",
          "     If choix=2 then     //si clic sur annuler", "     begin", placeholder, "     end;", " ", "end;"}},
        {"Application.MessageBox, named values, case, with options", okWithOptions, applicationNamedCase,
         {"var choix: integer;", "begin",
          "choix:=Application.MessageBox(pchar(''), pchar(''), MB_OK or MB_TOPMOST or MB_SYSTEMMODAL);     "
          "//appel de la MessageBox",
          " ", "     case choix of", "     IDOK: begin     //si clic sur ok", placeholder, "     end;", "     end;",
          " ", "end;"}},
        {"classic with options: their codes in the number", okWithOptions, classic,
         {"var choix: integer;", "begin",
          "choix:=MessageBox(Handle, pchar('') , pchar(''), 266240);     //appel de la MessageBox", " ",
          "     If choix=1 then     //si clic sur ok", "     begin", placeholder, "     end;", " ", "end;"}},
        {"C, named values, if, with options", okWithOptions, {CallForm::MessageBoxW, ValueForm::Constants, AnswerForm::If},
         {"int choix = MessageBoxW(hWnd, L\"\", L\"\", MB_OK | MB_TOPMOST | MB_SYSTEMMODAL);     //appel de la MessageBox",
          " ", "     if (choix == IDOK) {     //si clic sur ok", placeholder, "     }"}},
        {"C, numbers, switch", okWithOptions, {CallForm::MessageBoxW, ValueForm::Numbers, AnswerForm::Case},
         {"int choix = MessageBoxW(hWnd, L\"\", L\"\", 266240);     //appel de la MessageBox", " ",
          "     switch (choix) {", "     case 1:     //si clic sur ok", placeholder, "              break;", "     }"}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkedSnippet(c.choices, c.form), c.lines);
    }
}

struct FirstLinesCase {
    CodeForm form;
    std::string firstBlockLine;
    std::string secondBlockLine;  // after the blank line between blocks, if any
};

// The variants of each frame for every call, values and answers.
TEST(CodeForms, EachFormTestsTheAnswersInItsOwnWords) {
    using enum CallForm;
    using enum ValueForm;
    const FirstLinesCase cases[] = {
        {{WindowsMessageBox, Numbers, AnswerForm::If}, "     If choix=4 then     //si clic sur reessayer",
         "     If choix=2 then     //si clic sur annuler"},
        {{WindowsMessageBox, Constants, AnswerForm::If}, "     If choix=IDRETRY then     //si clic sur reessayer",
         "     If choix=IDCANCEL then     //si clic sur annuler"},
        {{WindowsMessageBox, Numbers, AnswerForm::Case}, "     4: begin     //si clic sur reessayer",
         "     2: begin     //si clic sur annuler"},
        {{ApplicationMessageBox, Constants, AnswerForm::Case}, "     IDRETRY: begin     //si clic sur reessayer",
         "     IDCANCEL: begin     //si clic sur annuler"},
        {{MessageBoxW, Numbers, AnswerForm::If}, "     if (choix == 4) {     //si clic sur reessayer",
         "     if (choix == 2) {     //si clic sur annuler"},
        {{MessageBoxW, Constants, AnswerForm::If}, "     if (choix == IDRETRY) {     //si clic sur reessayer",
         "     if (choix == IDCANCEL) {     //si clic sur annuler"},
        {{MessageBoxW, Numbers, AnswerForm::Case}, "     case 4:     //si clic sur reessayer",
         "     case 2:     //si clic sur annuler"},
        {{MessageBoxW, Constants, AnswerForm::Case}, "     case IDRETRY:     //si clic sur reessayer",
         "     case IDCANCEL:     //si clic sur annuler"},
    };
    for (const FirstLinesCase& c : cases) {
        SCOPED_TRACE(c.firstBlockLine);
        const Lines first = responseBlock(Response::Retry, ButtonSet::RetryCancel, c.form);
        const Lines second = responseBlock(Response::Cancel, ButtonSet::RetryCancel, c.form);
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first.front(), c.firstBlockLine);
        const bool blankBetween = c.form.call == MessageBoxW || c.form.answers == AnswerForm::Case;
        ASSERT_EQ(second.size(), first.size() + (blankBetween ? 1 : 0));
        EXPECT_EQ(second[blankBetween ? 1 : 0], c.secondBlockLine);
        if (blankBetween) {
            EXPECT_EQ(second.front(), " ");
        }
    }
}

struct StyleCase {
    const char* name;
    DesignerChoices choices;
    std::string pascal;
    std::string c;
};

TEST(CodeForms, NamedValuesFollowTheDesignerThenTheMenu) {
    const StyleCase cases[] = {
        {"OK alone", {}, "MB_OK", "MB_OK"},
        {"every part and every option",
         {IconKind::Error, ButtonSet::AbortRetryIgnore, DefaultButton::Third, "", "", {{true, true, true, true}, Modality::Task}},
         "MB_ABORTRETRYIGNORE or MB_ICONERROR or MB_DEFBUTTON3 or MB_TOPMOST or MB_SETFOREGROUND or MB_RIGHT or "
         "MB_RTLREADING or MB_TASKMODAL",
         "MB_ABORTRETRYIGNORE | MB_ICONERROR | MB_DEFBUTTON3 | MB_TOPMOST | MB_SETFOREGROUND | MB_RIGHT | MB_RTLREADING "
         "| MB_TASKMODAL"},
        {"information, two options",
         {IconKind::Information, ButtonSet::CancelTryContinue, DefaultButton::First, "", "",
          {{false, false, true, true}, Modality::Window}},
         "MB_CANCELTRYCONTINUE or MB_ICONINFORMATION or MB_RIGHT or MB_RTLREADING",
         "MB_CANCELTRYCONTINUE | MB_ICONINFORMATION | MB_RIGHT | MB_RTLREADING"},
        {"warning, foreground",
         {IconKind::Warning, ButtonSet::OkCancel, DefaultButton::Second, "", "", {{false, true, false, false}, Modality::Window}},
         "MB_OKCANCEL or MB_ICONWARNING or MB_DEFBUTTON2 or MB_SETFOREGROUND",
         "MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND"},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(checkedCallExpression(c.choices, {CallForm::WindowsMessageBox, ValueForm::Constants}),
                  "MessageBox(Handle, pchar('') , pchar(''), " + c.pascal + ");");
        EXPECT_EQ(checkedCallExpression(c.choices, {CallForm::MessageBoxW, ValueForm::Constants}),
                  "MessageBoxW(hWnd, L\"\", L\"\", " + c.c + ");");
    }
}

TEST(CodeForms, TextsOnSeveralLinesStandUnderTheirFirstPiece) {
    const DesignerChoices twoLines{IconKind::Warning, ButtonSet::Ok, DefaultButton::First, "Attention",
                                   "Voulez-vous enregistrer l'image ?\r\nFichier : a.bmp", {}};
    EXPECT_EQ(checkedCallExpression(twoLines, applicationNumbersIf),
              "Application.MessageBox(pchar('Voulez-vous enregistrer l''image ?'#13#10 +\r\n"
              "                                    'Fichier : a.bmp'), pchar('Attention'), 48);");
    EXPECT_EQ(checkedCallExpression(twoLines, cNumbersIf),
              "MessageBoxW(hWnd, L\"Voulez-vous enregistrer l'image ?\\r\\n\"\r\n"
              "                              L\"Fichier : a.bmp\", L\"Attention\", 48);");

    const DesignerChoices bothOnTwoLines{IconKind::None, ButtonSet::Ok, DefaultButton::First, "t1\nt2", "m1\rm2", {}};
    EXPECT_EQ(checkedCallExpression(bothOnTwoLines, cNumbersIf),
              "MessageBoxW(hWnd, L\"m1\\r\"\r\n"
              "                              L\"m2\", L\"t1\\n\"\r\n"
              "                                     L\"t2\", 0);");
}

// The code window is filled piece by piece: the opening, one block per button
// through the button's own method, the closing. Together they are the snippet.
TEST(CodeForms, ThePiecesMakeUpTheSnippet) {
    for (const auto& call : callForms) {
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) {
                const CodeForm form{call.value, values.value, answers.value};
                for (const auto& set : buttonSets) {
                    const DesignerChoices choices{IconKind::Question, set.value, DefaultButton::First, "T", "M", {}};
                    if (codeRefusal(choices, form)) continue;  // nothing is written
                    Lines pieces = snippetOpening(choices, form);
                    for (Response response : set.responses()) {
                        for (std::string& line : responseBlock(response, set.value, form)) pieces.push_back(line);
                    }
                    for (std::string& line : snippetClosing(form)) pieces.push_back(line);
                    EXPECT_EQ(pieces, checkedSnippet(choices, form)) << call.storedWord << " " << values.storedWord << " "
                                                                    << answers.storedWord << " " << set.radioName;
                }
            }
        }
    }
}

TEST(CodeForms, NoFormHoldsAnEmptyLine) {
    for (const auto& call : callForms) {
        for (const auto& answers : answerForms) {
            const CodeForm form{call.value, ValueForm::Constants, answers.value};
            for (const std::string& line : checkedSnippet(yesNoCancel, form)) EXPECT_FALSE(line.empty()) << call.storedWord;
        }
    }
}

}  // namespace
}  // namespace quillora
