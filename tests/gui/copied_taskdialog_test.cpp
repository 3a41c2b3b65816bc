// Task dialog code copied from the real program, for the compilers of this
// machine: designs of the fixtures' table typed into the task dialog window
// one after the other, each copied with "Copier le code" / "Copy the code"
// in every target and language, the Code menu's forms turning, checked against
// the core's code and written exactly as the clipboard gives it into the
// folder CTest names; its Delphi and Lazarus components too. tests/copied's
// native test then compiles each file of code as pasted, and runs it, and
// reads each component into its library's class.
#include <gtest/gtest.h>

#include "actions.hpp"
#include "driver.hpp"
#include "menu_commands.hpp"
#include "code/lines.hpp"
#include "task_window.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog_copies.hpp"
#include "taskdialog_designs.hpp"

namespace quillora::gui {
namespace {

using testing::CopiedFile;

TEST(CopiedCode, TaskDialogCodeOfSeveralDesignsInEveryTargetFormAndLanguageIsWrittenForTheCompilers) {
    // Run alone, it has nowhere to write; under CTest the compilers' test
    // then fails for want of the files.
    const std::filesystem::path folder = copyingFolder("taskdialog");
    if (folder.empty()) GTEST_SKIP() << testing::copiedCodeFolderVariable << " names no folder to write into";

    const std::vector<testing::NamedDesign> designs = testing::taskDialogDesigns();
    Program program;
    const TaskWindow window = openTaskWindow(program);
    std::vector<CopiedFile> written;
    const std::vector<std::size_t> places = testing::copiedTaskDialogDesigns();
    for (std::size_t nth = 0; nth < places.size(); ++nth) {
        const std::size_t place = places[nth];
        const TaskDialogDesign& design = designs[place].design;
        SCOPED_TRACE(designs[place].name);
        window.emptyDesign();
        window.enter(design);
        for (const TaskDialogCodeForm& form : testing::copiedTaskDialogForms(nth)) {
            const testing::TaskDialogCopy copy{place, form};
            const CopiedFile file{testing::copiedKindOf(form.target), testing::copiedFileName(copy)};
            SCOPED_TRACE(file.name);
            if (program.language() != form.language) {
                program.chooseMenuItem(commands::firstLanguage + static_cast<int>(form.language));
                program.expectLanguage(form.language);
            }
            window.chooseTarget(form.target);
            if (!isComponent(form.target)) {
                program.chooseMenuItem(commands::firstValueForm + static_cast<int>(form.values));
                program.chooseMenuItem(commands::firstAnswerForm + static_cast<int>(form.answers));
            }
            ASSERT_TRUE(window.copyCode());
            const std::optional<std::wstring> copied = clipboardUnicodeText();
            ASSERT_TRUE(copied.has_value());
            EXPECT_EQ(*copied, widen(joinLines(buildTaskDialogCode(design, form))));
            testing::writeCopiedFile(folder, file.name, narrow(*copied));
            written.push_back(file);
        }
    }
    testing::writeManifest(folder, written);
}

}  // namespace
}  // namespace quillora::gui
