// What each "read from the Clipboard" takes of a text that holds several
// things: the task dialog window the first task dialog, Pascal or C; the
// MessageBox designer the first MessageBox call, class library's call or
// task dialog, else a style alone; what comes first and is refused is
// refused, even before something readable.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "reading/clipboard_reader.hpp"
#include "taskdialog_reading_cases.hpp"

namespace quillora {

// Lets gtest print whichever alternative a DesignerReading holds when an expectation fails. It
// forwards to the PrintTo overload of that alternative, so every alternative needs one.
inline void PrintTo(const DesignerReading& reading, std::ostream* out) {
    std::visit([out](const auto& alternative) { PrintTo(alternative, out); }, reading);
}

namespace {

// These fragments are joined in different orders below, and which of them is read depends only on
// what comes first.
const std::string delphiDialog = "TaskDialog1.Caption := 'Pascal';\r\nTaskDialog1.CommonButtons := [tcbOk];\r\n";
const std::string cDialog =
    "TASKDIALOGCONFIG tdc = { sizeof(tdc) };\r\ntdc.pszWindowTitle = L\"C\";\r\nTaskDialogIndirect(&tdc, NULL, NULL, NULL);\r\n";
const std::string lazarusComponent = "object TaskDialog1: TTaskDialog\n  Caption = 'Composant'\n  MainIcon = tdiWarning\nend\n";
const std::string messageBoxCall = "MessageBox(Handle, 'M', 'T', MB_OK);\r\n";
const std::string messageDlgCall = "MessageDlg('Q', mtConfirmation, [mbYes, mbNo], 0);\r\n";

// The dialog's CommonButtons line names tcbOk alone, so the expected design starts from created
// and clears Cancel.
TaskDialogRead delphiRead() {
    return {created([](TaskDialogDesign& d) {
                d.windowTitle = "Pascal";
                set(d, CommonButton::Cancel, false);
            }),
            CodeTarget::Delphi,
            {}};
}

// Built directly rather than through created; only the window title is set, and the target is C.
TaskDialogRead cRead() {
    TaskDialogDesign design;
    design.windowTitle = "C";
    return {design, CodeTarget::C, {}};
}

TaskDialogRead lazarusComponentRead() {
    return {created([](TaskDialogDesign& d) {
                d.windowTitle = "Composant";
                d.mainIcon = TaskDialogIcon::Warning;
            }),
            CodeTarget::LazarusLfm,
            {}};
}

// MessageBox takes the text before the caption, so 'M' is the message and 'T' the title; MB_OK
// gives no icon, OK alone and the first default.
const ReadDesign messageBoxRead{{IconKind::None, ButtonSet::Ok, DefaultButton::First, {}}, CallTexts{"T", "M"}};
const ClassLibraryCallRead messageDlgRead{{{IconKind::Question, ButtonSet::YesNo, DefaultButton::First, {}}, CallTexts{"", "Q"}},
                                          ClassLibrary::Vcl};

// A MessageBox or MessageDlg call before the dialog is skipped, and of two task dialogs the
// earlier one wins, whatever its language.
TEST(ClipboardReader, TheTaskDialogWindowTakesTheFirstTaskDialogOfAnyLanguage) {
    const ReadingCase<TaskDialogReading> cases[] = {
        {"Pascal code before C", messageBoxCall + delphiDialog + cDialog, delphiRead()},
        {"C before Pascal code", messageDlgCall + cDialog + delphiDialog, cRead()},
        {"a component before C", lazarusComponent + cDialog, lazarusComponentRead()},
        {"C before a component", cDialog + lazarusComponent, cRead()},
    };
    expectReadings(std::span<const ReadingCase<TaskDialogReading>>(cases), readTaskDialog);
}

// A first dialog that cannot be read refuses the whole text, even though a readable Pascal dialog
// follows it.
TEST(ClipboardReader, TheTaskDialogWindowRefusesWhatComesFirstOrATextWithoutDialog) {
    const RefusalCase cases[] = {
        {"calls but no task dialog", messageBoxCall + messageDlgCall,
         "Le texte ne contient aucune boîte de dialogue de tâche : ni TTaskDialog dans du code ou en composant, ni "
         "TASKDIALOGCONFIG, TaskDialogIndirect ou TaskDialog en C ou C++.",
         "The text contains no task dialog: no TTaskDialog in code or as a component, no TASKDIALOGCONFIG, "
         "TaskDialogIndirect or TaskDialog in C or C++."},
        {"a C dialog that cannot be read, before a Pascal one",
         "TaskDialogIndirect(&m_config, NULL, NULL, NULL);\r\n" + delphiDialog,
         "La structure « m_config » passée à TaskDialogIndirect n'est pas remplie dans le texte (ligne 1, colonne 1).",
         "The structure \"m_config\" passed to TaskDialogIndirect is not filled in the text (line 1, column 1)."},
    };
    expectRefusals(std::span<const RefusalCase>(cases), readTaskDialog);
}

// A style alone reads as a design with no texts, hence nullopt instead of CallTexts.
TEST(ClipboardReader, TheDesignerTakesTheFirstCallOrTaskDialog) {
    const ReadingCase<DesignerReading> cases[] = {
        {"a MessageBox call first", messageBoxCall + messageDlgCall + delphiDialog, messageBoxRead},
        {"a MessageDlg call first", messageDlgCall + messageBoxCall, messageDlgRead},
        {"a task dialog first", cDialog + messageBoxCall, cRead()},
        {"a component first", lazarusComponent + messageDlgCall, lazarusComponentRead()},
        {"a style alone", "MB_YESNO or MB_ICONQUESTION",
         ReadDesign{{IconKind::Question, ButtonSet::YesNo, DefaultButton::First, {}}, std::nullopt}},
    };
    expectReadings(std::span<const ReadingCase<DesignerReading>>(cases), readForDesigner);
}

// A refused first call wins over a readable call after it, and the refusal keeps that call's own
// message and position.
TEST(ClipboardReader, TheDesignerRefusesWhatComesFirstOrATextOfNothingItReads) {
    const RefusalCase cases[] = {
        {"nothing", "ShowMessage('Bonjour');",
         "Le texte ne contient aucun appel de MessageBox, MessageDlg, CreateMessageDialog ou QuestionDlg, aucune boîte de "
         "dialogue de tâche, ni aucun style.",
         "The text contains no call of MessageBox, MessageDlg, CreateMessageDialog or QuestionDlg, no task dialog and no "
         "style."},
        {"a MessageDlg call that cannot be read, before a MessageBox call",
         "MessageDlg('x', Kind, [mbOK], 0);\r\n" + messageBoxCall,
         "Quillora ne sait pas évaluer « Kind », la valeur de DlgType (ligne 1, colonne 17).",
         "Quillora cannot evaluate \"Kind\", the value of DlgType (line 1, column 17)."},
    };
    expectRefusals(std::span<const RefusalCase>(cases), readForDesigner);
}

}  // namespace
}  // namespace quillora
