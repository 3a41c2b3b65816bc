// Writes every design of the table in the four C / C++ forms, in French and
// in English, pastes all of it into one program per standard and compiles it
// with MinGW-w64 as C++17, strict C++11 (trigraphs on) and C11, for i686 and
// x86_64, and runs it under Wine against the real TaskDialogIndirect
// (taskdialog_c_run.hpp). Every dialog costs tens of milliseconds under
// Wine: the C++17 program clicks every answer, the C++11 and C11 ones, which
// run the same calls, only the first answer of each case; every pair and
// triple of common buttons, one more program, its last answer.
#include <gtest/gtest.h>

#include "taskdialog/vocabulary.hpp"
#include "taskdialog_c_run.hpp"
#include "taskdialog_designs.hpp"

namespace quillora::testing {
namespace {

const std::filesystem::path work = QUILLORA_TASKDIALOG_C_WORKDIR;

class TaskDialogC : public ::testing::TestWithParam<TaskDialogCStandard> {
protected:
    static void SetUpTestSuite() { prepareTaskDialogCWork(work); }
};

TEST_P(TaskDialogC, CompilesFor32And64BitsAndRunsItsAnswersBlocksUnderWine) {
    expectTaskDialogCCasesRun(work, taskDialogCodeCases(CodeTarget::C), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Standards, TaskDialogC,
    ::testing::Values(
        TaskDialogCStandard{"cxx17", RunChoice::Every, QUILLORA_MINGW64_CXX, QUILLORA_MINGW32_CXX, "-std=c++17", "cpp"},
        TaskDialogCStandard{"cxx11", RunChoice::First, QUILLORA_MINGW64_CXX, QUILLORA_MINGW32_CXX, "-std=c++11", "cpp"},
        TaskDialogCStandard{"c11", RunChoice::First, QUILLORA_MINGW64_CC, QUILLORA_MINGW32_CC, "-std=c11", "c"}),
    [](const ::testing::TestParamInfo<TaskDialogCStandard>& standard) { return standard.param.name; });

// Every pair and triple of common buttons with no default chosen, in one
// program: each dialog lists its buttons, in Windows' order with the first
// the default, and its last button runs the last block.
class TaskDialogCCommonButtons : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prepareTaskDialogCWork(work); }
};

TEST_F(TaskDialogCCommonButtons, EveryPairAndTripleHasTheDefaultAndTheBlocksInWindowsOrder) {
    expectTaskDialogCCasesRun(work, commonButtonCombinationCases(CodeTarget::C),
                              {"common_buttons", RunChoice::Last, QUILLORA_MINGW64_CXX, nullptr, "-std=c++17", "cpp"});
}

}  // namespace
}  // namespace quillora::testing
