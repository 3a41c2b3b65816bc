// Pastes snippets of every Delphi form, in French and in English, into a
// Pascal program, compiles it with Free Pascal in Delphi mode (PChar =
// PAnsiChar, as in Delphi 7) and in Delphi Unicode mode (PChar = PWideChar, as
// in Delphi 2009 and later), and runs every case once for each answer its box
// can give. Stubs of MessageBox and Application.MessageBox report what they
// received; each block's placeholder line is replaced, in the test program
// only, by a marker naming the block. The named constants are declared with
// the values of the core's table, which its own test checks against
// winuser.h. Free Pascal takes character strings of any length: the program's
// are held to Delphi's limit by the tests' own count.
//
// The named MessageBox(Handle, …) forms are also compiled, without stubs,
// against Free Pascal's own Windows unit for Win64, which lacks some of the
// answers' constants that Delphi's declares.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "messagebox/snippet.hpp"
#include "pascal_strings.hpp"
#include "run_command.hpp"
#include "utf16.hpp"

namespace quillora {
namespace {

namespace fs = std::filesystem;

struct PascalCase {
    std::string name;
    DesignerChoices choices;
    CodeForm form;
    Language language = Language::French;
};

DesignerChoices choicesOf(IconKind icon, ButtonSet set, DefaultButton def, std::string title, std::string message) {
    return {icon, set, def, std::move(title), std::move(message), {}};
}

// Every option, alone and together, over the cases: the flags are the bits of
// `n`, the modality goes round.
BoxOptions optionsOf(std::size_t n) {
    BoxOptions options;
    for (std::size_t flag = 0; flag < options.flags.size(); ++flag) options.flags[flag] = (n >> flag) & 1;
    options.modality = modalities[n % modalities.size()].value;
    return options;
}

std::vector<CodeForm> pascalForms() {
    std::vector<CodeForm> forms;
    for (CallForm call : {CallForm::WindowsMessageBox, CallForm::ApplicationMessageBox}) {
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) forms.push_back({call, values.value, answers.value});
        }
    }
    return forms;
}

std::string nameOf(const CodeForm& form) {
    return std::string(info(form.call).storedWord) + " " + std::string(info(form.values).storedWord) + " " +
           std::string(info(form.answers).storedWord);
}

std::vector<PascalCase> cases() {
    std::vector<PascalCase> all;
    for (const CodeForm& form : pascalForms()) {
        for (const ButtonSetInfo& set : buttonSets) {
            DesignerChoices choices = choicesOf(IconKind::Question, set.value, DefaultButton::Second, "Titre", "Message");
            choices.options = optionsOf(all.size());
            all.push_back({nameOf(form) + ", set " + std::string(set.radioName), std::move(choices), form});
        }
    }
    const std::vector<std::tuple<std::string, std::string, std::string>> texts{
        {"apostrophes", "L'application", "Voulez-vous l'ouvrir ? ''' '"},
        {"two lines", "Attention", "Voulez-vous enregistrer l'image ?\r\nFichier : a.bmp"},
        {"blank lines", "", "\r\n\r\nmilieu\r\n\r\n\r\nfin\r\n\r\n"},
        {"lone CR and lone LF", "a\rb", "un\rdeux\ntrois\n\rquatre"},
        {"tab", "\t", "colonne\tcolonne"},
        {"only spaces", "   ", "     "},
        {"empty texts", "", ""},
        {"single characters", "x", "'"},
        {"300 characters", std::string(300, 't'), std::string(300, 'm')},
        {"5,000 characters", std::string(5000, 'T'), std::string(5000, 'M')},
        {"non-ASCII", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC", "Accents \xC3\xA0\xC3\xA7\xC3\xA8, euro \xE2\x82\xAC, \xE4\xB8\xAD\xE6\x96\x87, \xF0\x9F\x98\x80"},
        {"breaking out", "x'); ShowMessage('y", "'); ShowMessage('x"},
        {"control characters", "\x01\x1F", "bip\x07 fin\x1B"},
    };
    for (const CodeForm& form : pascalForms()) {
        for (const auto& [name, title, message] : texts) {
            all.push_back({nameOf(form) + ", " + name,
                           choicesOf(IconKind::Warning, ButtonSet::YesNoCancel, DefaultButton::Third, title, message), form});
        }
        for (const ButtonSet set : {ButtonSet::CancelTryContinue, ButtonSet::AbortRetryIgnore}) {
            all.push_back({nameOf(form) + ", in English, set " + std::string(info(set).radioName),
                           choicesOf(IconKind::Information, set, DefaultButton::First, "Title", "Two\r\nlines"), form,
                           Language::English});
        }
    }
    // Past what Delphi's 32-bit compiler takes: the warning line, then the whole text.
    all.push_back({"classic, a message past Delphi 32-bit's limit",
                   choicesOf(IconKind::Error, ButtonSet::OkCancel, DefaultButton::First, "Titre", std::string(33000, 'M')),
                   {}});
    return all;
}

std::string hexBytes(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The snippet as pasted into a procedure, with markers for the placeholders.
std::string pastedProcedure(std::size_t index, const PascalCase& c) {
    std::string source = "procedure Case" + std::to_string(index) + ";\n";
    int block = 0;
    const std::string placeholder = placeholderLine(c.language);
    for (const std::string& line : buildSnippet(c.choices, c.form, c.language)) {
        source += line == placeholder ? "  Hit(" + std::to_string(++block) + ");" : line;
        source += "\n";
    }
    return source;
}

std::string constantDeclarations() {
    std::string source = "const\n";
    for (const WindowsConstant& constant : windowsConstants) {
        source += "  " + std::string(constant.name) + " = " + std::to_string(constant.value) + ";\n";
    }
    return source + "\n";
}

// No {$mode}: the compiler's -M option chooses it.
std::string program(const std::vector<PascalCase>& all) {
    std::string source = R"(program snippets;
{$codepage utf8}
uses SysUtils;

)" + constantDeclarations() + R"(var
  Handle: PtrUInt = 12345;
  Answer: Integer;
  Hits: AnsiString;  // SysUtils' IntToStr and IntToHex give AnsiString in both modes

// One Char after the other, as hexadecimal digits: bytes, or UTF-16 units.
function Hex(p: PChar): AnsiString;
begin
  Result := '';
  while p^ <> #0 do begin Result := Result + IntToHex(Ord(p^), 2 * SizeOf(Char)); Inc(p); end;
end;

function MessageBox(h: PtrUInt; text, caption: PChar; flags: Cardinal): Integer;
begin
  Write('call=MessageBox owner=', h, ' text=', Hex(text), ' caption=', Hex(caption), ' style=', flags);
  Result := Answer;
end;

type
  TApplication = class
    function MessageBox(Text, Caption: PChar; Flags: Longint): Integer;
  end;

function TApplication.MessageBox(Text, Caption: PChar; Flags: Longint): Integer;
begin
  Write('call=Application.MessageBox text=', Hex(Text), ' caption=', Hex(Caption), ' style=', Flags);
  Result := Answer;
end;

var
  Application: TApplication;

procedure Hit(block: Integer);
begin
  Hits := Hits + IntToStr(block) + ',';
end;

)";
    for (std::size_t i = 0; i < all.size(); ++i) source += pastedProcedure(i, all[i]) + "\n";
    source += "type TCase = procedure;\n"
              "procedure Run(index, reply: Integer; body: TCase);\n"
              "begin\n"
              "  Answer := reply; Hits := '';\n"
              "  Write('case=', index, ' answer=', reply, ' ');\n"
              "  body;\n"
              "  WriteLn(' hits=', Hits);\n"
              "end;\n\nbegin\n"
              "  Application := TApplication.Create;\n";
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Response response : info(all[i].choices.buttons).responses()) {
            source += "  Run(" + std::to_string(i) + ", " + std::to_string(info(response).answer) + ", Case" +
                      std::to_string(i) + ");\n";
        }
    }
    return source + "  Application.Free;\nend.\n";
}

using testing::runCommand;

class PascalCompiler : public ::testing::TestWithParam<std::string> {};

TEST_P(PascalCompiler, SnippetsCompileAndRunTheBlockOfEachAnswer) {
    const std::string mode = GetParam();
    const bool unicode = mode == "delphiunicode";
    const std::vector<PascalCase> all = cases();
    const fs::path work = fs::path(QUILLORA_PASCAL_WORKDIR) / mode;
    fs::create_directories(work);
    const fs::path source = work / "snippets.pas";
    const std::string text = program(all);
    EXPECT_LE(testing::longestCharacterString(text), testing::delphiCharacterStringLimit);
    std::ofstream(source, std::ios::binary) << text;

    int status = 0;
    const std::string compiler = runCommand(std::string(QUILLORA_FPC) + " -M" + mode + " -vewn -FE" + work.string() +
                                                " " + source.string() + " 2>&1",
                                            status);
    ASSERT_EQ(status, 0) << compiler;
    EXPECT_EQ(compiler.find("Warning:"), std::string::npos) << compiler;
    const std::string output = runCommand((work / "snippets").string(), status);
    ASSERT_EQ(status, 0) << output;

    std::map<std::pair<std::size_t, int>, std::string> runs;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::size_t index = 0;
        int answer = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "case=%zu answer=%d", &index, &answer), 2) << line;
        runs[{index, answer}] = line.substr(line.find(" call="));
    }

    const auto hex = [unicode](const std::string& text) {
        return unicode ? testing::hexUnits(testing::utf16Of(text)) : hexBytes(text);
    };
    std::size_t expectedRuns = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        const DesignerChoices& choices = all[i].choices;
        const std::string call = all[i].form.call == CallForm::WindowsMessageBox ? " call=MessageBox owner=12345"
                                                                                 : " call=Application.MessageBox";
        const auto buttons = info(choices.buttons).responses();
        for (std::size_t b = 0; b < buttons.size(); ++b, ++expectedRuns) {
            const int answer = info(buttons[b]).answer;
            const std::string expected = call + " text=" + hex(choices.message) + " caption=" + hex(choices.title) +
                                         " style=" + std::to_string(composeStyle(choices)) +
                                         " hits=" + std::to_string(b + 1) + ",";
            EXPECT_EQ(runs[std::make_pair(i, answer)], expected) << "answer " << answer;
        }
    }
    EXPECT_EQ(runs.size(), expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(Modes, PascalCompiler, ::testing::Values("delphi", "delphiunicode"),
                         [](const ::testing::TestParamInfo<std::string>& mode) { return mode.param; });

// Every named MessageBox(Handle, …) form of every button set, in both
// languages, every icon and option over the cases: a program for Windows that
// uses Free Pascal's Windows unit as a Lazarus program does. Compiled and
// linked, not run: its MessageBox is the system's.
TEST(FreePascalWindowsUnit, NamedSnippetsCompileAgainstIt) {
    std::string source = "program named;\n{$codepage utf8}\nuses Windows;\n\nvar\n  Handle: HWND = 0;\n\n";
    std::string calls;
    int index = 0;
    for (const auto& answers : answerForms) {
        for (const ButtonSetInfo& set : buttonSets) {
            for (const LanguageInfo& language : languages) {
                DesignerChoices choices = choicesOf(iconKinds[index % iconKinds.size()].value, set.value,
                                                    DefaultButton::First, "Titre", "Message\r\n\xC3\xA9t\xC3\xA9");
                choices.options = optionsOf(static_cast<std::size_t>(index));
                const CodeForm form{CallForm::WindowsMessageBox, ValueForm::Constants, answers.value};
                source += "procedure Case" + std::to_string(index) + ";\n" +
                          joinLines(buildSnippet(choices, form, language.value)) + "\n\n";
                calls += "  Case" + std::to_string(index++) + ";\n";
            }
        }
    }
    source += "begin\n" + calls + "end.\n";

    const fs::path work = fs::path(QUILLORA_PASCAL_WORKDIR) / "win64";
    fs::create_directories(work);
    std::ofstream(work / "named.pas", std::ios::binary) << source;
    int status = 0;
    const std::string compiler = runCommand(std::string(QUILLORA_PPCX64) + " -n -Twin64 -Px86_64 -Mdelphi -vewn -Fu" +
                                                QUILLORA_FPC_WIN64_UNITS + " -FE" + work.string() + " " +
                                                (work / "named.pas").string() + " 2>&1",
                                            status);
    ASSERT_EQ(status, 0) << compiler;
    EXPECT_EQ(compiler.find("Warning:"), std::string::npos) << compiler;
    EXPECT_TRUE(fs::exists(work / "named.exe"));
}

}  // namespace
}  // namespace quillora
