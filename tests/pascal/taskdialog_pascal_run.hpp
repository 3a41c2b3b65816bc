// Compiles a program of task dialog code (taskdialog_pascal_program.hpp)
// with Free Pascal and runs it natively: Delphi's in Delphi Unicode mode
// against a stand-in Vcl.Dialogs written from Delphi's documentation
// (taskdialog/vcl), Lazarus's in objfpc and in Delphi mode against the real
// LCL of Debian's Lazarus packages with the nogui widgetset. Each dialog
// writes out what it was given, which is held against the design as each
// library must be given it, and answers what the test chose: exactly that
// answer's block must run, with the radio button's id and the check box's
// state.
#pragma once

#include <array>
#include <filesystem>
#include <ostream>
#include <vector>

#include "taskdialog_pascal_program.hpp"

namespace quillora::testing {

struct TaskDialogPascalBuild {
    const char* name;  // of its folder in the work folder
    CodeTarget target;
    const char* options;  // mode and unit paths
};

void PrintTo(const TaskDialogPascalBuild& build, std::ostream* out);

// Delphi's against the stand-in, Lazarus's in objfpc and in Delphi mode.
extern const std::array<TaskDialogPascalBuild, 3> taskDialogPascalBuilds;

// Compiles a program of `source` that uses the task dialog units of its
// build, into `folder`; a test failure for an error or a warning. Whether it
// compiled.
bool compileTaskDialogProgram(const TaskDialogPascalBuild& build, const std::filesystem::path& source,
                              const std::filesystem::path& folder);

// Compiles and runs the cases, all of the build's target, in a folder of
// `work`; a test failure for each property, link or answer that is not as
// the case's design says.
void expectTaskDialogPascalCasesRun(const std::filesystem::path& work, const std::vector<TaskDialogCodeCase>& cases,
                                    const TaskDialogPascalBuild& build);

}  // namespace quillora::testing
