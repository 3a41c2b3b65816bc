#include "taskdialog_pascal_program.hpp"

#include <algorithm>

#include "language/texts.hpp"
#include "source_lines.hpp"
#include "taskdialog_runs.hpp"

namespace quillora::testing {

namespace {

constexpr std::string_view delphiPrologue = R"(program taskdialogs;
{$codepage utf8}
uses SysUtils, Classes, System.UITypes, Vcl.Dialogs, Winapi.Windows, Winapi.ShellAPI, TaskDialogProbe;

)";

// A Lazarus program's sources are UTF-8, as the LCL's strings are.
constexpr std::string_view lazarusPrologue = R"(program taskdialogs;
uses Interfaces, Classes, SysUtils, Controls, Dialogs, TaskDialogHarness, TaskDialogProbe;

)";

constexpr std::string_view formBase = R"(type
  TFormBase = class
  public
    Handle: PtrUInt;
    procedure Run; virtual; abstract;
  end;
  TFormClass = class of TFormBase;

)";

constexpr std::string_view play = R"(
procedure Play(Number, RunNumber, Custom, Common: Integer; Close: Boolean; Radio: Integer; Toggle: Boolean;
  FormClass: TFormClass);
var
  Form: TFormBase;
begin
  CaseNumber := Number;
  FirstRun := RunNumber = 0;
  PlanCustom := Custom;
  PlanCommon := Common;
  PlanClose := Close;
  PlanRadio := Radio;
  PlanToggle := Toggle;
  Answered := -1;
  HitBlock := 0;
  HitRadio := -2;
  HitChecked := -2;
  Missing := '';
  Form := FormClass.Create;
  Form.Handle := 4242;
  try
    Form.Run;
  finally
    Form.Free;
  end;
  WriteLn('run case=', Number, ' run=', RunNumber, ' answer=', Answered, ' block=', HitBlock, ' radio=', HitRadio,
    ' checked=', HitChecked, ' missing=', Missing);
end;

begin
)";

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

struct PastedCase {
    std::string declarations;     // in the case's class
    std::string implementations;  // its methods
};

// The code as pasted: its link method, if any, declared in the case's class
// from the declaration its comment gives, the rest as the body of Run; the
// placeholders say which block ran with what the code read.
PastedCase pastedCase(std::size_t number, const TaskDialogCodeCase& c) {
    const Language language = c.form.language;
    const std::string className = "TCase" + std::to_string(number);
    const std::string placeholder = "              //" + std::string(textOf(TextId::CodePlaceholderComment, language));
    const std::string hitArguments =
        std::string(c.design.radioButtons.empty() ? "-1" : "radio") + ", " +
        (c.design.verificationText.empty() ? std::string("-1")
                                           : "Ord(" + std::string(textOf(TextId::TaskDialogNameChecked, language)) + ")");
    PastedCase pasted{"    procedure Run; override;\n", ""};
    std::string body;
    bool inBody = false;
    int block = 0;
    for (std::string line : physicalLines(c.code)) {
        if (line.starts_with("var ")) {
            inBody = true;
            pasted.implementations += "procedure " + className + ".Run;\n";
        }
        if (!inBody) {
            if (const std::size_t declaration = line.find(": procedure "); line.starts_with("//") && declaration != std::string::npos) {
                pasted.declarations += "    " + line.substr(declaration + 2) + "\n";
            }
            line = replaceAll(line, "TForm1.", className + ".");
        }
        if (line == placeholder) line = "              Hit(" + std::to_string(++block) + ", " + hitArguments + ");";
        pasted.implementations += line + "\n";
    }
    return pasted;
}

}  // namespace

bool closableIn(const TaskDialogDesign& design, CodeTarget target) {
    if (design.has(TaskDialogOption::Cancellation)) return true;
    if (target != CodeTarget::Lazarus || !design.customButtons.empty()) return false;
    for (CommonButton button : pascalCommonButtons) {
        if (button != CommonButton::Ok && design.has(button)) return false;
    }
    return true;
}

std::string taskDialogPascalProgram(const std::vector<TaskDialogCodeCase>& cases, CodeTarget target) {
    std::string classes(formBase);
    std::string methods;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const PastedCase pasted = pastedCase(i, cases[i]);
        classes += "  TCase" + std::to_string(i) + " = class(TFormBase)\n  public\n" + pasted.declarations + "  end;\n\n";
        methods += pasted.implementations + "\n";
    }
    std::string source = std::string(target == CodeTarget::Lazarus ? lazarusPrologue : delphiPrologue) + classes + methods +
                         std::string(play);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const TaskDialogDesign& design = cases[i].design;
        const std::vector<DialogRun> runs = dialogRuns(design, closableIn(design, target));
        for (std::size_t r = 0; r < runs.size(); ++r) {
            const DialogRun& run = runs[r];
            const bool custom = run.answer.kind == DialogAnswer::Kind::Custom;
            const bool common = run.answer.kind == DialogAnswer::Kind::Common;
            const auto ordinal = std::ranges::find(pascalCommonButtons, run.answer.common) - std::begin(pascalCommonButtons);
            source += "  Play(" + std::to_string(i) + ", " + std::to_string(r) + ", " +
                      (custom ? std::to_string(run.answer.custom) : "-1") + ", " +
                      (common ? std::to_string(ordinal) : "-1") + ", " +
                      (run.answer.kind == DialogAnswer::Kind::CloseBox ? "True" : "False") + ", " +
                      (run.radioClicked ? std::to_string(*run.radioClicked) : "-1") + ", " +
                      (run.toggleCheck ? "True" : "False") + ", TCase" + std::to_string(i) + ");\n";
        }
    }
    return source + "end.\n";
}

}  // namespace quillora::testing
