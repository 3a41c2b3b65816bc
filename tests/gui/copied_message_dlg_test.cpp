// Message dialog code (MessageDlg and its family) copied from the real
// program, for the compilers of this machine: designs of the fixtures'
// table entered in the designer one after the other, each copied with
// "Copier le code" / "Copy the code" for both class libraries in both
// languages, the value and answer forms turning, checked against the core's
// code and written exactly as the clipboard gives it into the folder CTest
// names. tests/copied's native test then compiles each file as pasted, and
// runs it.
#include <gtest/gtest.h>

#include "actions.hpp"
#include "copied_code.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "message_dlg_designs.hpp"

namespace quillora::gui {
namespace {

using testing::CopiedFile;
using testing::CopiedKind;

// Enters a design as a person does: the set first, whose rule resets the
// default button, then the default button, the icon and the texts; the box
// options of the menu that differ from those `shown` toggled.
void enter(const Program& program, const DesignerChoices& choices, BoxOptions& shown) {
    for (TextId caption : {info(choices.buttons).caption, info(choices.defaultButton).caption, info(choices.icon).caption}) {
        program.click(program.button(shownText(caption, program.language())));
    }
    program.setText(program.edit(0), widen(choices.title));
    program.setText(program.edit(1), widen(choices.message));
    for (std::size_t flag = 0; flag < boxFlags.size(); ++flag) {
        if (choices.options.flags[flag] != shown.flags[flag]) program.chooseMenuItem(commands::firstBoxFlag + static_cast<int>(flag));
    }
    program.chooseMenuItem(commands::firstModality + static_cast<int>(choices.options.modality));
    shown = choices.options;
}

TEST(CopiedCode, MessageDlgCodeOfSeveralDesignsInBothLibrariesAndLanguagesIsWrittenForTheCompilers) {
    // Run alone, it has nowhere to write; under CTest the compilers' test
    // then fails for want of the files.
    const std::filesystem::path folder = copyingFolder("messagedlg");
    if (folder.empty()) GTEST_SKIP() << testing::copiedCodeFolderVariable << " names no folder to write into";

    const std::vector<testing::NamedChoices> designs = testing::messageDlgDesigns();
    Program program;
    BoxOptions shown;
    std::optional<std::size_t> entered;
    std::vector<CopiedFile> written;
    for (const testing::MessageDlgCopy& copy : testing::copiedMessageDlgs()) {
        const DesignerChoices& choices = designs[copy.design].choices;
        const CopiedFile file{copy.form.call == CallForm::MessageDlgVCL ? CopiedKind::DelphiMessageDlg : CopiedKind::LazarusMessageDlg,
                              testing::copiedFileName(copy)};
        SCOPED_TRACE(file.name);
        if (program.language() != copy.language) {
            program.chooseMenuItem(commands::firstLanguage + static_cast<int>(copy.language));
            program.expectLanguage(copy.language);
        }
        if (entered != copy.design) {
            enter(program, choices, shown);
            entered = copy.design;
        }
        chooseCodeForm(program, copy.form);
        ASSERT_TRUE(copyCode(program));
        const std::optional<std::wstring> copied = clipboardUnicodeText();
        ASSERT_TRUE(copied.has_value());
        EXPECT_EQ(*copied, snippetText(choices, copy.form, copy.language));
        testing::writeCopiedFile(folder, file.name, narrow(*copied));
        written.push_back(file);
    }
    testing::writeManifest(folder, written);
}

}  // namespace
}  // namespace quillora::gui
