// Writes every design of the table in both answer forms and both value
// forms, in French and in English, for Delphi and for Lazarus, and compiles
// each target's code as one Free Pascal program: Delphi's against a
// stand-in Vcl.Dialogs, Lazarus's against the real LCL, then runs it once
// per answer of each dialog (taskdialog_pascal_run.hpp).
#include <gtest/gtest.h>

#include "messagebox/snippet.hpp"
#include "taskdialog/vocabulary.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_pascal_run.hpp"

namespace quillora::testing {
namespace {

std::vector<TaskDialogPascalCase> cases(CodeTarget target) {
    std::vector<TaskDialogPascalCase> all;
    const std::vector<NamedDesign> designs = taskDialogDesigns();
    for (std::size_t d = 0; d < designs.size(); ++d) {
        std::size_t f = 0;
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) {
                const Language language = (d + f++) % 2 == 0 ? Language::French : Language::English;
                const TaskDialogCodeForm form{target, values.value, answers.value, language};
                all.push_back({designs[d].name + ", " + std::string(values.storedWord) + " " +
                                   std::string(answers.storedWord) + " " + std::string(info(language).storedWord),
                               designs[d].design, form, joinLines(buildTaskDialogCode(designs[d].design, form))});
            }
        }
    }
    return all;
}

class TaskDialogPascal : public ::testing::TestWithParam<TaskDialogPascalBuild> {};

TEST_P(TaskDialogPascal, CompilesAndEachAnswerRunsItsBlock) {
    expectTaskDialogPascalCasesRun(QUILLORA_TASKDIALOG_PASCAL_WORKDIR, cases(GetParam().target), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Targets, TaskDialogPascal, ::testing::ValuesIn(taskDialogPascalBuilds),
                         [](const ::testing::TestParamInfo<TaskDialogPascalBuild>& build) { return build.param.name; });

}  // namespace
}  // namespace quillora::testing
