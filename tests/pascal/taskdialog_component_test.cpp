// Every design of the table written as a Delphi and as a Lazarus component,
// each read back by its library as its IDE reads what it pastes
// (taskdialog_component_run.hpp).
#include <gtest/gtest.h>

#include "code/lines.hpp"
#include "taskdialog/component.hpp"
#include "taskdialog_component_run.hpp"
#include "taskdialog_designs.hpp"

namespace quillora::testing {
namespace {

class TaskDialogComponent : public ::testing::TestWithParam<CodeTarget> {};

TEST_P(TaskDialogComponent, EveryDesignReadsBackIntoTheLibrarysClass) {
    std::vector<TaskDialogComponentCase> cases;
    for (const NamedDesign& named : taskDialogComponentDesigns()) {
        cases.push_back({named.name, named.design, joinLines(buildTaskDialogComponent(named.design, GetParam()).lines),
                         named.expandButtonCaption});
    }
    expectTaskDialogComponentsRead(QUILLORA_TASKDIALOG_PASCAL_WORKDIR, cases, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Libraries, TaskDialogComponent, ::testing::Values(CodeTarget::DelphiDfm, CodeTarget::LazarusLfm),
                         [](const ::testing::TestParamInfo<CodeTarget>& target) { return std::string(quillora::info(target.param).storedWord); });

}  // namespace
}  // namespace quillora::testing
