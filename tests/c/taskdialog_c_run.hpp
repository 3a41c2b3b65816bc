// Compiles a program of task dialog code (taskdialog_c_program.hpp) with
// MinGW-w64, warnings as errors, linked against comctl32 with the common
// controls 6 manifest: for i686 (where CALLBACK matters) to link only, for
// x86_64 to run under Wine on a virtual display. There the real
// TaskDialogIndirect shows each dialog; the program lists its controls,
// which are held against the design, then clicks each answer in turn, after
// a radio button and the check box now and then, and exactly that answer's
// block must run, with the radio button's id and the check box's state.
#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

#include "taskdialog_c_program.hpp"

namespace quillora::testing {

struct TaskDialogCStandard {
    const char* name;  // of its files in the work folder
    RunChoice runs;    // of each case
    const char* compiler64;
    const char* compiler32;  // null: not built for i686
    const char* option;
    const char* extension;
};

void PrintTo(const TaskDialogCStandard& standard, std::ostream* out);

// The work folder's manifest objects and its Wine prefix, made once.
void prepareTaskDialogCWork(const std::filesystem::path& work);

// Compiles and runs the cases as `standard` says; a test failure for each
// control, link or answer that is not as the case's design says.
void expectTaskDialogCCasesRun(const std::filesystem::path& work, const std::vector<TaskDialogCodeCase>& cases,
                               const TaskDialogCStandard& standard);

}  // namespace quillora::testing
