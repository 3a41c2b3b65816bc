// The C / C++ program that runs task dialog code under Wine: every case's
// code pasted into a function of its own (its callback, if any, at file
// scope), the real TaskDialogIndirect driven as a user would, and the
// core's table of constants checked against the Windows headers.
#pragma once

#include <string>
#include <vector>

#include "taskdialog/code.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_runs.hpp"

namespace quillora::testing {

// One source for C11 and C++11 and later. It prints, per case, one "dump"
// line listing the dialog's controls as the first run finds them, one
// "open" line per link its callback opens, and per run one "run" line:
//   dump case=<n> class=<hex> style=<hex> exstyle=<hex> title=<hex> child=<class>,<id>,<type>,<visible>,<checked>,<hex> …
//   open case=<n> url=<hex>
//   run case=<n> run=<r> answer=<id> block=<b> radio=<id> checked=<0|1|-1> missing=<what>
// where a text's <hex> is UTF-16, four hexadecimal digits a unit.
// Each case plays the runs `runs` chooses; the first it plays lists the
// controls.
std::string taskDialogCProgram(const std::vector<TaskDialogCodeCase>& cases, RunChoice runs);

}  // namespace quillora::testing
