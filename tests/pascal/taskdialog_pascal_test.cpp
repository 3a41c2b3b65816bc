// Writes every design of the table in both answer forms and both value
// forms, in French and in English, for Delphi and for Lazarus, and compiles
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

TEST_P(TaskDialogPascal, CompilesAndEachAnswerRunsItsBlock) {
    expectTaskDialogPascalCasesRun(QUILLORA_TASKDIALOG_PASCAL_WORKDIR, taskDialogCodeCases(GetParam().target), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Targets, TaskDialogPascal, ::testing::ValuesIn(taskDialogPascalBuilds),
                         [](const ::testing::TestParamInfo<TaskDialogPascalBuild>& build) { return build.param.name; });

}  // namespace
}  // namespace quillora::testing
