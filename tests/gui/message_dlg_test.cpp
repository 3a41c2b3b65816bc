// The class library's calls in the real program: the set Delphi's
// MessageDlg cannot show refused with a box, in each language, the
// clipboard, the code window and the design left as they were, while
// Lazarus's QuestionDlg writes it; and the call remembered by its word.
#include <gtest/gtest.h>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_box.hpp"

namespace quillora::gui {
namespace {

// Whether the designer shows the choices and texts of `design`.
bool shows(const Program& program, const DesignerChoices& design) {
    return program.text(program.edit(0)) == widen(design.title) && program.text(program.edit(1)) == widen(design.message) &&
           isChecked(program.button(shownText(info(design.icon).caption, program.language()))) &&
           isChecked(program.button(shownText(info(design.buttons).caption, program.language()))) &&
           isChecked(program.button(shownText(info(design.defaultButton).caption, program.language())));
}

TEST(MessageDlg, DelphiRefusesCancelTryAgainContinueWithABoxAndTouchesNothing) {
    const DesignerChoices choices{IconKind::Warning, ButtonSet::CancelTryContinue, DefaultButton::Second, "R\xC3\xA9seau",
                                  "Connexion perdue.", {}};
    const CodeForm lazarus{CallForm::MessageDlgLCL, ValueForm::Constants, AnswerForm::Case};
    const CodeForm delphi{CallForm::MessageDlgVCL, ValueForm::Constants, AnswerForm::Case};
    const std::wstring refusals[] = {
        L"MessageDlg n'a pas de bouton R\u00e9essayer ni Continuer : utilisez MessageBox ou une bo\u00eete de dialogue de "
        L"t\u00e2che.",
        L"MessageDlg has no Try Again or Continue button: use MessageBox or a task dialog.",
    };
    Program program;
    design(program, {L"Avertissement", L"Annuler - R\u00e9essayer - Continuer", L"Deuxi\u00e8me bouton"}, L"R\u00e9seau",
           L"Connexion perdue.");
    for (const LanguageInfo& language : languages) {
        SCOPED_TRACE(language.storedWord);
        program.chooseMenuItem(commands::firstLanguage + static_cast<int>(language.value));
        program.expectLanguage(language.value);
        // Lazarus writes the set; the code window and the clipboard hold it.
        chooseCodeForm(program, lazarus);
        ASSERT_TRUE(openCodeWindow(program));
        ASSERT_TRUE(closeCodeWindow(program));
        const std::wstring written = snippetText(choices, lazarus, language.value);
        EXPECT_EQ(clipboardUnicodeText(), written);

        chooseCodeForm(program, delphi);
        const DWORD sequence = GetClipboardSequenceNumber();
        for (TextId action : {TextId::CopyCodeButton, TextId::CodePreviewButton}) {
            SCOPED_TRACE(textOf(action, language.value));
            program.clickLater(program.button(shownText(action, language.value)));
            const HWND box = program.waitForMessageBox();
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(messageBoxText(box), refusals[static_cast<std::size_t>(language.value)]);
            EXPECT_EQ(messageBoxAnswers(box), std::vector<int>{IDOK});
            EXPECT_EQ(messageBoxIcon(box), BoxIcon::Warning);
            EXPECT_EQ(GetWindow(box, GW_OWNER), program.designer());
            ASSERT_TRUE(closeBox(program, box));
            EXPECT_FALSE(IsWindowVisible(program.codeWindow())) << "no code window";
            EXPECT_EQ(GetClipboardSequenceNumber(), sequence) << "the clipboard untouched";
            EXPECT_EQ(clipboardUnicodeText(), written);
            EXPECT_EQ(program.text(program.codeText()), written) << "the code window keeps its code";
            EXPECT_TRUE(shows(program, choices)) << "the design as it was";
        }
    }
}

TEST(MessageDlg, TheClassLibrarysCallIsRememberedByItsWord) {
    const CodeForm chosen{CallForm::MessageDlgLCL, ValueForm::Constants, AnswerForm::Case};
    {
        Program program;
        chooseCodeForm(program, chosen);
        program.clickLater(program.button(L"Quitter"));
        ASSERT_EQ(program.waitForExit(), 0u);
    }
    Program program(Settings::Kept);
    ASSERT_TRUE(copyCode(program));
    EXPECT_EQ(clipboardUnicodeText(), snippetText({}, chosen)) << "the starting design in the remembered form";
    EXPECT_EQ(storedSetting(L"Appel"), L"MessageDlgLCL");
}

}  // namespace
}  // namespace quillora::gui
