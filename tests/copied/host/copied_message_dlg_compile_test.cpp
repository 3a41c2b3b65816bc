// The message dialog code the real program copied (tests/gui/
// copied_message_dlg_test.cpp writes it), each file pasted unchanged into
// the programs that tests/pascal runs the core's code in, every file of a
// class library in one program for each compiler run: Delphi's against the
// stand-in Vcl.Dialogs in Delphi and Delphi Unicode mode, Lazarus's against
// the real LCL in objfpc and Delphi mode, compiled by Free Pascal and run
// natively. Each dialog is checked against the design the file's name
// gives, and each of its buttons clicked: exactly that button's block must
// run.
#include <gtest/gtest.h>

#include <stdexcept>

#include "copied_code.hpp"
#include "message_dlg_designs.hpp"
#include "message_dlg_pascal.hpp"

namespace quillora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path work = fs::path(QUILLORA_COPIED_WORKDIR) / "messagedlg";

// The copies of a class library's call as the harness's cases, each with
// the design, form and language its name gives.
std::vector<MessageDlgCase> copiedCases(CallForm call) {
    const std::vector<NamedChoices> designs = messageDlgDesigns();
    const CopiedKind kind = call == CallForm::MessageDlgVCL ? CopiedKind::DelphiMessageDlg : CopiedKind::LazarusMessageDlg;
    std::vector<MessageDlgCase> cases;
    for (CopiedText& copied : readCopiedCode(kind)) {
        const std::optional<MessageDlgCopy> copy = messageDlgCopyNamed(copied.file.name);
        if (!copy) throw std::runtime_error(copied.file.name + " is the name of no copy");
        cases.push_back({copied.file.name, designs[copy->design].choices, copy->form, copy->language, std::move(copied.text)});
    }
    return cases;
}

class CopiedMessageDlgPascal : public ::testing::TestWithParam<MessageDlgPascalBuild> {};

TEST_P(CopiedMessageDlgPascal, CompilesAndEachAnswerRunsItsBlock) {
    expectMessageDlgCasesRun(work, copiedCases(GetParam().call), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Builds, CopiedMessageDlgPascal, ::testing::ValuesIn(messageDlgPascalBuilds),
                         [](const ::testing::TestParamInfo<MessageDlgPascalBuild>& build) { return build.param.name; });

}  // namespace
}  // namespace quillora::testing
