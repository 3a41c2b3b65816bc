// The code the real program copied (tests/gui/copied_code_test.cpp writes
// it), each file pasted unchanged into a wrapper and compiled by the
// compilers the project uses, every file of a kind in one program for each
// compiler run: Delphi's by Free Pascal for Win64 against its own Windows
// unit, in Delphi mode (PChar = PAnsiChar, as in Delphi 7) and in Delphi
// Unicode mode (PChar = PWideChar, as in Delphi 2009 and later); C / C++'s by
// MinGW-w64 as C11 and as C++17, every warning an error. The programs are
// linked, not run: the core's snippets are run by tests/pascal and tests/c.
// Delphi's limits on character strings and lines, which Free Pascal lacks,
// are counted, in the task dialog code too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "copied_code.hpp"
#include "delphi_decoder.hpp"
#include "pascal_strings.hpp"
#include "run_command.hpp"

namespace quillora::testing {
namespace {

namespace fs = std::filesystem;

// Each file in a method of a VCL form, its heading then the pasted code,
// which brings its own var, begin and end. The form gives Handle; the
// program a stand-in Application, whose MessageBox is declared as
// Vcl.Forms declares it; everything else is Free Pascal's Windows unit.
std::string delphiProgram(const std::vector<CopiedText>& files) {
    std::string methods, bodies, calls;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string method = "Copied" + std::to_string(i);
        methods += "    procedure " + method + ";\n";
        bodies += "{ " + files[i].file.name + " }\nprocedure TForm1." + method + ";\n" + files[i].text + "\n\n";
        calls += "  Form1." + method + ";\n";
    }
    return R"(program copied;
{$codepage utf8}
uses Windows;

{$ifdef UNICODE}
// Delphi 2009 and later declare MessageBox as MessageBoxW; Free Pascal's
// Windows unit declares MessageBoxA in every mode.
function MessageBox(hWnd: HWND; lpText, lpCaption: PChar; uType: UINT): Integer; stdcall;
  external 'user32.dll' name 'MessageBoxW';
{$endif}

type
  TApplication = class
    function MessageBox(const Text, Caption: PChar; Flags: Longint = MB_OK): Integer;
  end;

  TForm1 = class
  private
    FHandle: HWND;
  public
    property Handle: HWND read FHandle;
)" + methods + R"(  end;

var
  Application: TApplication;
  Form1: TForm1;

function TApplication.MessageBox(const Text, Caption: PChar; Flags: Longint): Integer;
begin
  Result := IDOK;
end;

)" + bodies + R"(begin
  Application := TApplication.Create;
  Form1 := TForm1.Create;
)" + calls + R"(  Form1.Free;
  Application.Free;
end.
)";
}

// Each file in a function that has an `HWND hWnd`; one source for C and C++.
std::string cProgram(const std::vector<CopiedText>& files) {
    std::string functions, calls;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string function = "copied" + std::to_string(i);
        functions += "/* " + files[i].file.name + " */\nstatic void " + function + "(HWND hWnd)\n{\n" + files[i].text + "\n}\n\n";
        calls += "    " + function + "(NULL);\n";
    }
    return "#include <windows.h>\n\n" + functions + "int main(void)\n{\n" + calls + "    return 0;\n}\n";
}

std::string quoted(const std::string& text) { return "'" + text + "'"; }

struct CompilerRun {
    const char* name;
    CopiedKind kind;
    std::string (*program)(const std::vector<CopiedText>&);
    const char* extension;
    std::string compiler;  // with its options, before the output's and the source's names
    const char* output;    // the option that names the program, before its name
};

void PrintTo(const CompilerRun& run, std::ostream* out) { *out << run.name; }

const std::string freePascalWin64 =
    QUILLORA_PPCX64 " -n -Twin64 -Px86_64 -vewn -Fu" + quoted(QUILLORA_FPC_WIN64_UNITS);
const std::string mingwWarnings = " -Wall -Wextra -Werror";

const CompilerRun compilerRuns[] = {
    {"delphi", CopiedKind::DelphiMessageBox, delphiProgram, "pas", freePascalWin64 + " -Mdelphi", "-o"},
    {"delphiunicode", CopiedKind::DelphiMessageBox, delphiProgram, "pas", freePascalWin64 + " -Mdelphiunicode", "-o"},
    {"c11", CopiedKind::CMessageBox, cProgram, "c", QUILLORA_MINGW_CC " -std=c11" + mingwWarnings, "-o "},
    {"cxx17", CopiedKind::CMessageBox, cProgram, "cpp", QUILLORA_MINGW_CXX " -std=c++17" + mingwWarnings, "-o "},
};

class CopiedCode : public ::testing::TestWithParam<CompilerRun> {};

TEST_P(CopiedCode, CompilesAndLinksAsPasted) {
    const CompilerRun& run = GetParam();
    const fs::path work = fs::path(QUILLORA_COPIED_WORKDIR) / run.name;
    fs::remove_all(work);
    fs::create_directories(work);
    const std::string source = std::string("copied.") + run.extension;
    std::ofstream(work / source, std::ios::binary) << run.program(readCopiedCode(run.kind));

    // In the work folder, where each compiler leaves its objects.
    int status = 0;
    const std::string output = runCommand("cd " + quoted(work.string()) + " && " + run.compiler + " " + run.output +
                                              "copied.exe " + source + " 2>&1",
                                          status);
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("Warning:"), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(work / "copied.exe"));
}

INSTANTIATE_TEST_SUITE_P(Compilers, CopiedCode, ::testing::ValuesIn(compilerRuns),
                         [](const ::testing::TestParamInfo<CompilerRun>& run) { return run.param.name; });

// Delphi refuses a line of more than 1023 bytes (F2069).
constexpr std::size_t delphiLineLimit = 1023;

TEST(CopiedDelphiCode, NoCharacterStringNorLinePassesDelphisLimits) {
    for (CopiedKind kind : {CopiedKind::DelphiMessageBox, CopiedKind::DelphiTaskDialog, CopiedKind::DelphiMessageDlg}) {
        for (const CopiedText& copied : readCopiedCode(kind)) {
            EXPECT_LE(longestCharacterString(copied.text), delphiCharacterStringLimit) << copied.file.name;
            for (std::size_t length : physicalLineLengths(copied.text)) EXPECT_LE(length, delphiLineLimit) << copied.file.name;
        }
    }
}

}  // namespace
}  // namespace quillora::testing
