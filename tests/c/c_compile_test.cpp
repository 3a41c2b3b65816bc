// Pastes C / C++ snippets into functions that have an `HWND hWnd`, in one
// source that includes <windows.h> (so every constant is the real header's),
// compiles it with the MinGW-w64 compilers as C++17, as strict C++11 (where
// trigraphs are on) and as C11, all with -Wall -Wextra -Werror, and runs each
// program under Wine once, every case once for each answer its box can give.
// A stub takes MessageBoxW's place and reports the exact UTF-16 text, caption
// and style; each block's placeholder line is replaced, in the test program
// only, by a marker naming the block. Each form is written in English too.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "french_text.hpp"
#include "messagebox/snippet.hpp"
#include "run_command.hpp"
#include "utf16.hpp"

namespace quillora {
namespace {

namespace fs = std::filesystem;

struct CCase {
    std::string name;
    DesignerChoices choices;
    CodeForm form;
    Language language = Language::French;
};

DesignerChoices choicesOf(ButtonSet set, std::string title, std::string message) {
    return {IconKind::Warning, set, DefaultButton::Second, std::move(title), std::move(message), {}};
}

// Every option, alone and together, over the cases: the flags are the bits of
// `n`, the modality goes round.
BoxOptions optionsOf(std::size_t n) {
    BoxOptions options;
    for (std::size_t flag = 0; flag < options.flags.size(); ++flag) options.flags[flag] = (n >> flag) & 1;
    options.modality = modalities[n % modalities.size()].value;
    return options;
}

std::string repeat(std::string_view piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

std::vector<CCase> cases() {
    std::vector<CodeForm> forms;
    for (const auto& values : valueForms) {
        for (const auto& answers : answerForms) forms.push_back({CallForm::MessageBoxW, values.value, answers.value});
    }
    std::vector<CCase> all;
    for (const CodeForm& form : forms) {
        for (const ButtonSetInfo& set : buttonSets) {
            DesignerChoices choices = choicesOf(set.value, "Titre", "Message");
            choices.options = optionsOf(all.size());
            all.push_back({std::string(info(form.values).storedWord) + " " + std::string(info(form.answers).storedWord) +
                               ", set " + std::string(set.radioName),
                           std::move(choices), form});
        }
    }
    const std::vector<std::tuple<std::string, std::string, std::string>> texts{
        {"trigraph bait", "?\?=?\?/", "?\?= ?\?/ ?\?' ?\?( ?\?) ?\?! ?\?< ?\?> ?\?- ?\?? ? ?"},
        {"trigraph bait at a literal's limit", "?", std::string(1999, 'a') + "?\?/" + std::string(1998, 'b') + "?\?="},
        {"backslashes", "C:\\dossier\\", "C:\\temp\\nouveau \\u00E9 \\x41 \\\\ \\\" \\"},
        {"quotes", "\"", "\"Bonjour\" dit-il, \"\" \""},
        {"breaking out", "\"); system(\"x", "\", L\"\", 0); /* */ // \"); system(\"del *\"); //"},
        {"octal bait after control characters", "\x01" "7", "\x01" "7\x1B" "0\x1F" "12\x7F" "9\t1\x08" "8 \x7F"},
        {"U+0080 to U+009F and U+00A0", "\xC2\x80", "\xC2\x80" "0\xC2\x85\xC2\x9F" "7\xC2\xA0" "A"},
        {"DEL", "\x7F", "a\x7F" "b"},
        {"line breaks of each kind", "a\rb", "un\r\ndeux\rtrois\nquatre\n\rcinq\r\n"},
        {"blank lines", "", "\r\n\r\nmilieu\r\n\r\n\r\nfin\r\n\r\n"},
        {"tabs", "\t", "\tcolonne\tcolonne\t"},
        {"non-ASCII", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC",
         "Accents \xC3\xA0\xC3\xA7\xC3\xA8" "ABC, euro \xE2\x82\xAC, \xE4\xB8\xAD\xE6\x96\x87, \xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"},
        {"empty texts", "", ""},
        {"only spaces", "   ", "     "},
        {"5,000 characters", std::string(5000, 'T'), std::string(5000, 'M')},
        {"5,000 characters outside the BMP", "\xF0\x9F\x98\x80", repeat("\xF0\x9F\x98\x80", 5000)},
        {"long French text", "Confirmation de l'enregistrement", testing::frenchText(20'000)},
    };
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto& [name, title, message] = texts[i];
        all.push_back({name, choicesOf(ButtonSet::CancelTryContinue, title, message), forms[i % forms.size()]});
    }
    for (std::size_t i = 0; i < forms.size(); ++i) {
        const ButtonSet set = i % 2 == 0 ? ButtonSet::CancelTryContinue : ButtonSet::AbortRetryIgnore;
        all.push_back({std::string(info(forms[i].values).storedWord) + " " +
                           std::string(info(forms[i].answers).storedWord) + ", in English",
                       choicesOf(set, "Title", "Two\r\nlines"), forms[i], Language::English});
    }
    return all;
}

// The snippet as pasted (CR LF between lines) into a function, with markers
// for the placeholders.
std::string pastedFunction(std::size_t index, const CCase& c) {
    std::vector<std::string> lines = buildSnippet(c.choices, c.form, c.language);
    const std::string placeholder = placeholderLine(c.language);
    int block = 0;
    for (std::string& line : lines) {
        if (line == placeholder) line = "              hit(" + std::to_string(++block) + ");";
    }
    return "static void case" + std::to_string(index) + "(HWND hWnd) {\r\n" + joinLines(lines) + "\r\n}\r\n\r\n";
}

// One source for C and C++.
std::string program(const std::vector<CCase>& all) {
    std::string source = R"(#include <windows.h>
#include <stdio.h>

static int answer;

static void printUnits(const char* label, const wchar_t* text) {
    printf(" %s=", label);
    for (; *text; ++text) printf("%04X", (unsigned)*text);
}

static int stubMessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style) {
    printf(" owner=%s", owner == (HWND)(ULONG_PTR)12345 ? "hWnd" : "other");
    printUnits("text", text);
    printUnits("caption", caption);
    printf(" style=%u hits=", style);
    return answer;
}
#define MessageBoxW stubMessageBoxW

static void hit(int block) { printf("%d,", block); }

)";
    for (std::size_t i = 0; i < all.size(); ++i) source += pastedFunction(i, all[i]);
    source += "typedef void (*Case)(HWND);\n\n"
              "static void run(int index, int reply, Case body) {\n"
              "    answer = reply;\n"
              "    printf(\"case=%d answer=%d\", index, reply);\n"
              "    body((HWND)(ULONG_PTR)12345);\n"
              "    printf(\"\\n\");\n"
              "}\n\nint main(void) {\n";
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (Response response : info(all[i].choices.buttons).responses()) {
            source += "    run(" + std::to_string(i) + ", " + std::to_string(info(response).answer) + ", case" +
                      std::to_string(i) + ");\n";
        }
    }
    return source + "    return 0;\n}\n";
}

using testing::runCommand;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

const fs::path work = QUILLORA_C_WORKDIR;

// Wine's 64-bit loader called directly, in a prefix of the test's own, with
// no display: the programs are console programs that open no window.
std::string wine(const std::string& command) {
    return "env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX=" + quoted(work / "wineprefix") +
           " WINELOADER=" QUILLORA_WINE64 " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' " + command;
}

struct Standard {
    const char* name;
    const char* compiler;
    const char* option;
    const char* extension;
};

void PrintTo(const Standard& standard, std::ostream* out) { *out << standard.option; }

class CCompiler : public ::testing::TestWithParam<Standard> {
protected:
    static void SetUpTestSuite() {
        fs::create_directories(work);
        // Made whole once: a prefix left half made by a run cut short is made again.
        const fs::path ready = work / "wineprefix" / ".quillora-ready";
        if (fs::exists(ready)) return;
        int status = 0;
        const std::string output = runCommand(wine(QUILLORA_WINE64 " wineboot.exe -i 2>&1"), status);
        ASSERT_EQ(status, 0) << output;
        std::ofstream{ready};
    }

    static void TearDownTestSuite() {
        int status = 0;
        runCommand(wine(QUILLORA_WINESERVER " -k 2>&1"), status);
    }
};

TEST_P(CCompiler, SnippetsCompileAndRunTheBlockOfEachAnswer) {
    const Standard standard = GetParam();
    const std::vector<CCase> all = cases();
    const fs::path source = work / (std::string("snippets_") + standard.name + "." + standard.extension);
    const fs::path executable = work / (std::string("snippets_") + standard.name + ".exe");
    std::ofstream(source, std::ios::binary) << program(all);

    int status = 0;
    const std::string compiler =
        runCommand(std::string(standard.compiler) + " " + standard.option + " -Wall -Wextra -Werror -static -o " +
                       quoted(executable) + " " + quoted(source) + " 2>&1",
                   status);
    ASSERT_EQ(status, 0) << compiler;
    const fs::path errors = work / (std::string(standard.name) + ".stderr");
    const std::string output =
        runCommand(wine(QUILLORA_WINE64 " " + quoted(executable) + " 2>" + quoted(errors)), status);
    ASSERT_EQ(status, 0) << output << std::ifstream(errors).rdbuf();

    std::map<std::pair<std::size_t, int>, std::string> runs;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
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
            const std::string expected = " owner=hWnd text=" + testing::hexUnits(testing::utf16Of(choices.message)) +
                                         " caption=" + testing::hexUnits(testing::utf16Of(choices.title)) +
                                         " style=" + std::to_string(composeStyle(choices)) +
                                         " hits=" + std::to_string(b + 1) + ",";
            EXPECT_EQ(runs[std::make_pair(i, answer)], expected) << "answer " << answer;
        }
    }
    EXPECT_EQ(runs.size(), expectedRuns);
}

INSTANTIATE_TEST_SUITE_P(Standards, CCompiler,
                         ::testing::Values(Standard{"cxx17", QUILLORA_MINGW_CXX, "-std=c++17", "cpp"},
                                           Standard{"cxx11", QUILLORA_MINGW_CXX, "-std=c++11", "cpp"},
                                           Standard{"c11", QUILLORA_MINGW_CC, "-std=c11", "c"}),
                         [](const ::testing::TestParamInfo<Standard>& standard) { return standard.param.name; });

}  // namespace
}  // namespace quillora
