// Pastes snippets into a Pascal program, compiles it with Free Pascal in
// Delphi mode and runs every case once for each answer its box can give. A
// stub MessageBox reports what it received; each block's placeholder line is
// replaced, in the test program only, by a marker naming the block.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "snippet.hpp"

namespace quillora {
namespace {

namespace fs = std::filesystem;

struct PascalCase {
    std::string name;
    DesignerChoices choices;
};

DesignerChoices choicesOf(IconKind icon, ButtonSet set, DefaultButton def, std::string title, std::string message) {
    return {icon, set, def, std::move(title), std::move(message), {}};
}

std::vector<PascalCase> cases() {
    std::vector<PascalCase> all;
    for (const ButtonSetInfo& set : buttonSets) {
        all.push_back({"set " + std::string(set.radioName),
                       choicesOf(IconKind::Question, set.value, DefaultButton::Second, "Titre", "Message")});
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
    for (const auto& [name, title, message] : texts) {
        all.push_back({name, choicesOf(IconKind::Warning, ButtonSet::YesNoCancel, DefaultButton::Third, title, message)});
    }
    return all;
}

std::string hex(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The snippet as pasted into a procedure, with markers for the placeholders.
std::string pastedProcedure(std::size_t index, const DesignerChoices& choices) {
    std::string source = "procedure Case" + std::to_string(index) + ";\n";
    int block = 0;
    for (const std::string& line : buildSnippet(choices)) {
        source += line == "              //taper ici le code correspondant" ? "  Hit(" + std::to_string(++block) + ");" : line;
        source += "\n";
    }
    return source;
}

std::string program(const std::vector<PascalCase>& all) {
    std::string source = R"(program snippets;
{$mode delphi}
{$codepage utf8}
var
  Handle: PtrUInt = 12345;
  Answer: Integer;
  Hits: string;

function Hex(p: PChar): string;
begin
  Result := '';
  while p^ <> #0 do begin Result := Result + IntToHex(Ord(p^), 2); Inc(p); end;
end;

function MessageBox(h: PtrUInt; text, caption: PChar; flags: Cardinal): Integer;
begin
  Write('owner=', h, ' text=', Hex(text), ' caption=', Hex(caption), ' style=', flags);
  Result := Answer;
end;

procedure Hit(block: Integer);
begin
  Hits := Hits + IntToStr(block) + ',';
end;

)";
    source.insert(source.find("var\n"), "uses SysUtils;\n");
    for (std::size_t i = 0; i < all.size(); ++i) source += pastedProcedure(i, all[i].choices) + "\n";
    source += "type TCase = procedure;\n"
              "procedure Run(index, reply: Integer; body: TCase);\n"
              "begin\n"
              "  Answer := reply; Hits := '';\n"
              "  Write('case=', index, ' answer=', reply, ' ');\n"
              "  body;\n"
              "  WriteLn(' hits=', Hits);\n"
              "end;\n\nbegin\n";
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Response response : info(all[i].choices.buttons).responses()) {
            source += "  Run(" + std::to_string(i) + ", " + std::to_string(info(response).answer) + ", Case" +
                      std::to_string(i) + ");\n";
        }
    }
    return source + "end.\n";
}

std::string runCommand(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[4096];
    for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    status = pclose(pipe);
    return output;
}

TEST(PascalCompiler, SnippetsCompileAndRunTheBlockOfEachAnswer) {
    const std::vector<PascalCase> all = cases();
    const fs::path work = QUILLORA_PASCAL_WORKDIR;
    fs::create_directories(work);
    const fs::path source = work / "snippets.pas";
    std::ofstream(source, std::ios::binary) << program(all);

    int status = 0;
    const std::string compiler = runCommand(std::string(QUILLORA_FPC) + " -Mdelphi -vewn -FE" + work.string() + " " +
                                                source.string() + " 2>&1",
                                            status);
    ASSERT_EQ(status, 0) << compiler;
    const std::string output = runCommand((work / "snippets").string(), status);
    ASSERT_EQ(status, 0) << output;

    std::map<std::pair<std::size_t, int>, std::string> runs;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::size_t index = 0;
        int answer = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "case=%zu answer=%d", &index, &answer), 2) << line;
        runs[{index, answer}] = line.substr(line.find(" owner="));
    }

    std::size_t expectedRuns = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        const DesignerChoices& choices = all[i].choices;
        const auto buttons = info(choices.buttons).responses();
        for (std::size_t b = 0; b < buttons.size(); ++b, ++expectedRuns) {
            const int answer = info(buttons[b]).answer;
            const std::string expected = " owner=12345 text=" + hex(choices.message) + " caption=" + hex(choices.title) +
                                         " style=" + std::to_string(composeStyle(choices)) +
                                         " hits=" + std::to_string(b + 1) + ",";
            EXPECT_EQ(runs[std::make_pair(i, answer)], expected) << "answer " << answer;
        }
    }
    EXPECT_EQ(runs.size(), expectedRuns);
}

}  // namespace
}  // namespace quillora
