// The task dialog code the real program copied (tests/gui/
// copied_taskdialog_test.cpp writes it), each file pasted unchanged into
// the programs that tests/pascal and tests/c run the core's code in, every
// file of a target in one program for each compiler run: Delphi's against
// the stand-in Vcl.Dialogs and Lazarus's against the real LCL, compiled by
// Free Pascal and run natively; the components read into those classes, as
// the IDEs read what they paste; C / C++'s compiled by MinGW-w64 for x86_64
// as C++17 and as C11, warnings as errors, and run under Wine against the
// real TaskDialogIndirect. Each dialog is checked against the design the
// file's name gives, and each of its answers clicked (in C11 the first
// only): exactly that answer's block must run.
#include <gtest/gtest.h>

#include <stdexcept>

#include "copied_code.hpp"
#include "taskdialog_c_run.hpp"
#include "taskdialog_component_run.hpp"
#include "taskdialog_copies.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_pascal_run.hpp"

namespace quillora::testing {
namespace {

namespace fs = std::filesystem;

const fs::path work = fs::path(QUILLORA_COPIED_WORKDIR) / "taskdialog";

// The copies of a target as the harnesses' cases (TaskDialogCodeCase or
// TaskDialogCodeCase), each with the design and form its name gives.
std::vector<TaskDialogCodeCase> copiedCases(CodeTarget target) {
    const std::vector<NamedDesign> designs = taskDialogDesigns();
    std::vector<TaskDialogCodeCase> cases;
    for (CopiedText& copied : readCopiedCode(copiedKindOf(target))) {
        const std::optional<TaskDialogCopy> copy = copyNamed(copied.file.name);
        if (!copy) throw std::runtime_error(copied.file.name + " is the name of no copy");
        cases.push_back({copied.file.name, designs[copy->design].design, copy->form, std::move(copied.text),
                         designs[copy->design].expandButtonCaption});
    }
    return cases;
}

class CopiedTaskDialogPascal : public ::testing::TestWithParam<TaskDialogPascalBuild> {};

TEST_P(CopiedTaskDialogPascal, CompilesAndEachAnswerRunsItsBlock) {
    expectTaskDialogPascalCasesRun(work, copiedCases(GetParam().target), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Targets, CopiedTaskDialogPascal, ::testing::ValuesIn(taskDialogPascalBuilds),
                         [](const ::testing::TestParamInfo<TaskDialogPascalBuild>& build) { return build.param.name; });

class CopiedTaskDialogComponent : public ::testing::TestWithParam<CodeTarget> {};

TEST_P(CopiedTaskDialogComponent, ReadsIntoTheLibrarysClass) {
    const std::vector<NamedDesign> designs = taskDialogDesigns();
    std::vector<TaskDialogComponentCase> cases;
    for (CopiedText& copied : readCopiedCode(copiedKindOf(GetParam()))) {
        const std::optional<TaskDialogCopy> copy = copyNamed(copied.file.name);
        if (!copy) throw std::runtime_error(copied.file.name + " is the name of no copy");
        cases.push_back({copied.file.name, designs[copy->design].design, std::move(copied.text),
                         designs[copy->design].expandButtonCaption});
    }
    expectTaskDialogComponentsRead(work, cases, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Libraries, CopiedTaskDialogComponent, ::testing::Values(CodeTarget::DelphiDfm, CodeTarget::LazarusLfm),
                         [](const ::testing::TestParamInfo<CodeTarget>& target) {
                             return std::string(quillora::info(target.param).storedWord);
                         });

class CopiedTaskDialogC : public ::testing::TestWithParam<TaskDialogCStandard> {
protected:
    static void SetUpTestSuite() { prepareTaskDialogCWork(work); }
};

TEST_P(CopiedTaskDialogC, CompilesAndRunsItsAnswersBlocksUnderWine) {
    expectTaskDialogCCasesRun(work, copiedCases(CodeTarget::C), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Standards, CopiedTaskDialogC,
    ::testing::Values(TaskDialogCStandard{"cxx17", RunChoice::Every, QUILLORA_MINGW64_CXX, nullptr, "-std=c++17", "cpp"},
                      TaskDialogCStandard{"c11", RunChoice::First, QUILLORA_MINGW64_CC, nullptr, "-std=c11", "c"}),
    [](const ::testing::TestParamInfo<TaskDialogCStandard>& standard) { return standard.param.name; });

}  // namespace
}  // namespace quillora::testing
