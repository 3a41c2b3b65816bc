// Compiles the class library's message dialog code (MessageDlg and its
// family) with Free Pascal and runs it natively: Delphi's in Delphi mode
// (string = AnsiString, as in Delphi 7) and in Delphi Unicode mode (as in
// Delphi 2009 and later) against the stand-in Vcl.Dialogs and Vcl.Forms
// written from Delphi's documentation (taskdialog/vcl); Lazarus's in objfpc
// and in Delphi mode against the real LCL of Debian's Lazarus packages
// with the nogui widgetset, its prompt and question functions replaced by
// a scripted answerer (taskdialog/lcl/MessageDlgAnswerer.pas). Every case's
// code is pasted into a procedure of one program, whose uses clause is the
// units the code's first comment names, and run once per button of its
// box: the dialog must receive the design (caption, text, type, buttons,
// default button) as each library must be given it, and exactly the block
// of the button clicked must run.
#pragma once

#include <array>
#include <filesystem>
#include <ostream>
#include <vector>

#include "message_dlg_designs.hpp"

namespace quillora::testing {

struct MessageDlgPascalBuild {
    const char* name;  // of its folder in the work folder
    CallForm call;
    bool utf16;  // the mode's strings are UTF-16
    const char* options;  // mode and unit paths
};

void PrintTo(const MessageDlgPascalBuild& build, std::ostream* out);

// Delphi's against the stand-in in both Delphi modes, Lazarus's in objfpc
// and in Delphi mode.
extern const std::array<MessageDlgPascalBuild, 4> messageDlgPascalBuilds;

// Compiles and runs the cases, all of the build's call, in a folder of
// `work`; a test failure for each dialog or run that is not as the case's
// design says.
void expectMessageDlgCasesRun(const std::filesystem::path& work, const std::vector<MessageDlgCase>& cases,
                              const MessageDlgPascalBuild& build);

}  // namespace quillora::testing
