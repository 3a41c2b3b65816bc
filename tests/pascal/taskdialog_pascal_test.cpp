// Writes every design of the table in both answer forms and both value
// forms, in French and in English, for Delphi and for Lazarus, with every
// pair and triple of common buttons in one form, and compiles
// each target's code as one Free Pascal program: Delphi's against a
// stand-in Vcl.Dialogs, Lazarus's against the real LCL, then runs it once
// per answer of each dialog (taskdialog_pascal_run.hpp).
#include <gtest/gtest.h>

#include "taskdialog/vocabulary.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_pascal_run.hpp"

namespace quillora::testing {
namespace {

class TaskDialogPascal : public ::testing::TestWithParam<TaskDialogPascalBuild> {};

// With every pair and triple of common buttons in the same program: their
// default and the order of their blocks follow Windows' order of the buttons.
TEST_P(TaskDialogPascal, CompilesAndEachAnswerRunsItsBlock) {
    std::vector<TaskDialogCodeCase> cases = taskDialogCodeCases(GetParam().target);
    for (TaskDialogCodeCase& combination : commonButtonCombinationCases(GetParam().target)) cases.push_back(std::move(combination));
    expectTaskDialogPascalCasesRun(QUILLORA_TASKDIALOG_PASCAL_WORKDIR, cases, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Targets, TaskDialogPascal, ::testing::ValuesIn(taskDialogPascalBuilds),
                         [](const ::testing::TestParamInfo<TaskDialogPascalBuild>& build) { return build.param.name; });

}  // namespace
}  // namespace quillora::testing
