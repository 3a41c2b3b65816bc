// Reads task dialog components as the IDEs read what they paste, with one
// compiled reader for each library (taskdialog/ComponentReader.pas):
// Lazarus's through the LCL's own LRSObjectTextToBinary and ReadComponent
// into the LCL's real TTaskDialog, then written back by the LCL's own
// writer, which must give the very text read; Delphi's, with no Delphi
// here, through Free Pascal's ObjectTextToBinary and ReadComponent into the
// stand-in Vcl.Dialogs. Every published property is held against the
// design, as each library must hold it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "taskdialog/code_target.hpp"
#include "taskdialog/design.hpp"

namespace quillora::testing {

struct TaskDialogComponentCase {
    std::string name;
    TaskDialogDesign design;
    std::string text;  // its lines separated by CR LF: the core's, or what the program copied
    std::string expandButtonCaption = {};  // as NamedDesign's
};

// Reads the cases, all components for `target` (DelphiDfm or LazarusLfm),
// in a folder of `work`: a test failure for each property that is not as
// the case's design says, and each text the LCL writes back otherwise.
void expectTaskDialogComponentsRead(const std::filesystem::path& work, const std::vector<TaskDialogComponentCase>& cases,
                                    CodeTarget target);

}  // namespace quillora::testing
