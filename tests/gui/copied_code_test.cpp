// Code copied from the real program, for the compilers of this machine: one
// design whose texts put the writers to work, copied in every code form and
// both languages with "Copier le code" / "Copy the code", and written exactly
// as the clipboard gives it into the folder CTest names. tests/copied's
// native test then compiles each file as pasted.
#include <gtest/gtest.h>

#include <filesystem>

#include "actions.hpp"
#include "copied_code.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"

namespace quillora::gui {
namespace {

using testing::CopiedFile;
using testing::CopiedKind;

// Apostrophes, line breaks, a tab, accents and emoji, and for C quotes, a
// backslash and a trigraph; the answers' constants that Free Pascal's Windows
// unit lacks (Cancel - Try Again - Continue), and every box option.
DesignerChoices writersAtWork() {
    DesignerChoices choices{IconKind::Warning, ButtonSet::CancelTryContinue, DefaultButton::Third,
                            "L'appli d'\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80",
                            "Voulez-vous l'enregistrer ?\r\n\tFichier : \"C:\\Temp\\a.bmp\" ?\?=\r\n"
                            "D\xC3\xA9j\xC3\xA0 fait \xF0\x9F\x8E\x89",
                            {}};
    choices.options.flags.fill(true);
    choices.options.modality = Modality::Task;
    return choices;
}

void enterDesign(const Program& program, const DesignerChoices& choices) {
    design(program, {L"Avertissement", L"Annuler - R\u00e9essayer - Continuer", L"Troisi\u00e8me bouton"},
           widen(choices.title), widen(choices.message));
    for (const BoxFlagInfo& flag : boxFlags) {
        if (choices.options.flags[static_cast<std::size_t>(flag.value)]) {
            program.chooseMenuItem(commands::firstBoxFlag + static_cast<int>(flag.value));
        }
    }
    program.chooseMenuItem(commands::firstModality + static_cast<int>(choices.options.modality));
}

CopiedKind kindOf(const CodeForm& form) {
    return form.call == CallForm::MessageBoxW ? CopiedKind::CMessageBox : CopiedKind::DelphiMessageBox;
}

// "MessageBox-Constantes-Case-en.txt": the form's stored words and the language.
std::string fileName(const CodeForm& form, Language language) {
    return std::string(info(form.call).storedWord) + "-" + std::string(info(form.values).storedWord) + "-" +
           std::string(info(form.answers).storedWord) + "-" + std::string(info(language).storedWord) + ".txt";
}

TEST(CopiedCode, EveryCodeFormInBothLanguagesIsWrittenForTheCompilers) {
    // Run alone, it has nowhere to write; under CTest the compilers' test
    // then fails for want of the files.
    const std::filesystem::path folder = copyingFolder("messagebox");
    if (folder.empty()) GTEST_SKIP() << testing::copiedCodeFolderVariable << " names no folder to write into";

    const DesignerChoices choices = writersAtWork();
    Program program;
    enterDesign(program, choices);
    std::vector<CopiedFile> written;
    for (const LanguageInfo& language : languages) {
        program.chooseMenuItem(commands::firstLanguage + static_cast<int>(language.value));
        program.expectLanguage(language.value);
        for (const auto& call : callForms) {
            if (callsClassLibrary(call.value)) continue;  // copied_message_dlg_test.cpp
            for (const auto& values : valueForms) {
                for (const auto& answers : answerForms) {
                    const CodeForm form{call.value, values.value, answers.value};
                    const CopiedFile file{kindOf(form), fileName(form, language.value)};
                    SCOPED_TRACE(file.name);
                    chooseCodeForm(program, form);
                    ASSERT_TRUE(copyCode(program));
                    const std::optional<std::wstring> copied = clipboardUnicodeText();
                    ASSERT_TRUE(copied.has_value());
                    EXPECT_EQ(*copied, snippetText(choices, form, language.value));
                    testing::writeCopiedFile(folder, file.name, narrow(*copied));
                    written.push_back(file);
                }
            }
        }
    }
    testing::writeManifest(folder, written);
}

}  // namespace
}  // namespace quillora::gui
