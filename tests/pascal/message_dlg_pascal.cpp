#include "message_dlg_pascal.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "messagebox/snippet.hpp"
#include "pascal_strings.hpp"
#include "run_command.hpp"
#include "source_lines.hpp"
#include "utf16.hpp"

namespace quillora::testing {

namespace {

namespace fs = std::filesystem;

const fs::path sources = QUILLORA_MESSAGE_DLG_PASCAL_SOURCES;

// What the libraries are given for a design, as their documentation and
// sources number it. In IconKind's order (Information, Error, Question,
// Warning, None): TMsgDlgType's ordinals, and the LCL's dialog ids
// (lcltype.pp: idDialogBase $FF, then Warning, Error, Info, Confirm).
constexpr int msgDlgTypeOrdinals[] = {2, 1, 3, 0, 4};
constexpr int lclDialogIds[] = {258, 257, 259, 256, 255};

// In Response's order (OK, Cancel, Abort, Retry, Ignore, Yes, No, Try Again,
// Continue): TMsgDlgBtn's ordinals (none for the last two), the LCL's button
// ids (lcltype.pp: idButtonOk 1 …), and the modal results.
constexpr int msgDlgBtnOrdinals[] = {2, 3, 4, 5, 6, 0, 1, -1, -1};
constexpr int lclButtonIds[] = {1, 2, 7, 8, 9, 4, 5, 0, 0};
constexpr int modalResults[] = {1, 2, 3, 4, 5, 6, 7, 10, 11};

// The captions of QuestionDlg's buttons, in each language.
struct QuestionCaption {
    Response response;
    const char* french;
    const char* english;
};

constexpr QuestionCaption questionCaptions[] = {
    {Response::Cancel, "Annuler", "Cancel"},
    {Response::TryAgain, "R\xC3\xA9" "essayer", "Try Again"},
    {Response::Continue, "Continuer", "Continue"},
};

// The LCL's escape answer: idButtonCancel.
constexpr int lclEscapeId = 2;

int at(const int (&table)[9], Response response) { return table[static_cast<std::size_t>(response)]; }

std::string hexBytes(std::string_view bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// The LCL hands the widgetset the message with each line break (CR LF, LF
// CR, lone CR or LF) as the system's, LF here (LineBreaksToSystemLineBreaks).
std::string systemLineBreaks(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            out += c;
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n') && text[i + 1] != c) ++i;
    }
    return out;
}

Response defaultResponse(const DesignerChoices& choices) {
    return info(choices.buttons).responses()[static_cast<std::size_t>(choices.defaultButton)];
}

// The set's buttons in TMsgDlgBtn's order, the order both libraries lay them out in.
std::vector<Response> inButtonOrder(ButtonSet set) {
    std::vector<Response> buttons(info(set).responses().begin(), info(set).responses().end());
    std::ranges::sort(buttons, {}, [](Response r) { return at(msgDlgBtnOrdinals, r); });
    return buttons;
}

bool hasMsgDlgButtons(ButtonSet set) {
    return std::ranges::all_of(info(set).responses(), [](Response r) { return at(msgDlgBtnOrdinals, r) >= 0; });
}

// The fields the stand-in writes for the dialog of a design.
std::string vclDialog(const DesignerChoices& choices, bool utf16) {
    const auto hex = [utf16](const std::string& text) { return utf16 ? hexUnits(utf16Of(text)) : hexBytes(text); };
    std::string buttons;
    for (Response response : inButtonOrder(choices.buttons)) buttons += std::to_string(at(msgDlgBtnOrdinals, response)) + ",";
    const bool titled = !choices.title.empty();
    return std::string(titled ? " call=CreateMessageDialog caption=" + hex(choices.title) : " call=MessageDlg caption=none") +
           " text=" + hex(choices.message) + " type=" + std::to_string(msgDlgTypeOrdinals[static_cast<int>(choices.icon)]) +
           " buttons=" + buttons + " help=" + (titled ? "none" : "0") +
           " default=" + std::to_string(at(msgDlgBtnOrdinals, defaultResponse(choices)));
}

// The fields the scripted answerer writes for the dialog of a design: the
// prompt dialog's, or the question dialog's where TMsgDlgBtn lacks a button.
std::string lclDialog(const DesignerChoices& choices, Language language) {
    const std::string head = " caption=" + hexBytes(choices.title) + " text=" + hexBytes(systemLineBreaks(choices.message)) +
                             " type=" + std::to_string(lclDialogIds[static_cast<int>(choices.icon)]) + " buttons=";
    std::string buttons;
    std::size_t defaultIndex = 0;
    if (hasMsgDlgButtons(choices.buttons)) {
        const std::vector<Response> shown = inButtonOrder(choices.buttons);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            buttons += std::to_string(at(lclButtonIds, shown[i])) + ",";
            if (shown[i] == defaultResponse(choices)) defaultIndex = i;
        }
        return " call=PromptUser" + head + buttons + " default=" + std::to_string(defaultIndex) +
               " escape=" + std::to_string(lclEscapeId);
    }
    for (Response response : info(choices.buttons).responses()) {
        const auto caption = std::ranges::find(questionCaptions, response, &QuestionCaption::response);
        buttons += std::to_string(at(modalResults, response)) + ":" +
                   hexBytes(language == Language::French ? caption->french : caption->english) + ",";
    }
    return " call=AskUser" + head + buttons + " default=" + std::to_string(static_cast<int>(choices.defaultButton)) +
           " help=0";
}

// The units the code's first comment names: "//<words> : A, B (C, D …)".
std::vector<std::string> unitsNamed(const std::string& code) {
    const std::string first = physicalLines(code).front();
    std::vector<std::string> units;
    const std::size_t colon = first.find(':');
    if (!first.starts_with("//") || colon == std::string::npos) return units;
    std::istringstream names(first.substr(colon + 1, first.find('(') - colon - 1));
    for (std::string name; std::getline(names, name, ',');) {
        name.erase(0, name.find_first_not_of(' '));
        name.erase(name.find_last_not_of(' ') + 1);
        units.push_back(name);
    }
    return units;
}

// No {$mode}: the compiler's -M option chooses it. A Lazarus program's
// sources are UTF-8, as the LCL's strings are; a Delphi one says so.
std::string program(const std::vector<MessageDlgCase>& cases, const MessageDlgPascalBuild& build,
                    const std::vector<std::string>& units) {
    const bool lazarus = build.call == CallForm::MessageDlgLCL;
    std::string source = std::string("program messagedlgs;\n") + (lazarus ? "" : "{$codepage utf8}\n") + "uses " +
                         (lazarus ? "Interfaces, " : "") + "SysUtils, MessageDlgProbe" +
                         (lazarus ? ", MessageDlgAnswerer" : "");
    for (const std::string& unit : units) source += ", " + unit;
    source += R"(;

var
  Hits: AnsiString;

procedure Hit(Block: Integer);
begin
  Hits := Hits + IntToStr(Block) + ',';
end;

)";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        source += "procedure Case" + std::to_string(i) + ";\n";
        const std::string placeholder = placeholderLine(cases[i].language);
        int block = 0;
        for (const std::string& line : physicalLines(cases[i].code)) {
            source += (line == placeholder ? "              Hit(" + std::to_string(++block) + ");" : line) + "\n";
        }
        source += "\n";
    }
    source += R"(type
  TCase = procedure;

procedure Run(Index, Reply: Integer; Body: TCase);
begin
  PlanAnswer := Reply;
  Received := '';
  Missing := '';
  Hits := '';
  Body;
  WriteLn('case=', Index, ' answer=', Reply, Received, ' hits=', Hits, ' missing=', Missing);
end;

begin
)";
    for (std::size_t i = 0; i < cases.size(); ++i) {
        for (Response response : info(cases[i].choices.buttons).responses()) {
            source += "  Run(" + std::to_string(i) + ", " + std::to_string(at(modalResults, response)) + ", @Case" +
                      std::to_string(i) + ");\n";
        }
    }
    return source + "end.\n";
}

}  // namespace

void PrintTo(const MessageDlgPascalBuild& build, std::ostream* out) { *out << build.name; }

#define LAZARUS_UNITS                                                                          \
    " -Fu" QUILLORA_LAZARUS "/lcl/units/x86_64-linux -Fu" QUILLORA_LAZARUS                     \
    "/lcl/units/x86_64-linux/nogui -Fu" QUILLORA_LAZARUS "/components/lazutils/lib/x86_64-linux" \
    " -Fu" QUILLORA_LAZARUS "/packager/units/x86_64-linux -Fu" QUILLORA_MESSAGE_DLG_PASCAL_SOURCES "/lcl"

const std::array<MessageDlgPascalBuild, 4> messageDlgPascalBuilds{{
    {"delphi", CallForm::MessageDlgVCL, false, "-Mdelphi -Fu" QUILLORA_MESSAGE_DLG_PASCAL_SOURCES "/vcl"},
    {"delphiunicode", CallForm::MessageDlgVCL, true, "-Mdelphiunicode -Fu" QUILLORA_MESSAGE_DLG_PASCAL_SOURCES "/vcl"},
    {"lazarus_objfpc", CallForm::MessageDlgLCL, false, "-Mobjfpc -Sh" LAZARUS_UNITS},
    {"lazarus_delphi", CallForm::MessageDlgLCL, false, "-Mdelphi" LAZARUS_UNITS},
}};

void expectMessageDlgCasesRun(const fs::path& work, const std::vector<MessageDlgCase>& cases,
                              const MessageDlgPascalBuild& build) {
    ASSERT_FALSE(cases.empty());
    const std::vector<std::string> units = unitsNamed(cases.front().code);
    ASSERT_FALSE(units.empty()) << "the code's first comment names no unit";
    for (const MessageDlgCase& c : cases) {
        EXPECT_EQ(c.form.call, build.call) << c.name;
        EXPECT_EQ(unitsNamed(c.code), units) << c.name;
    }
    const std::string text = program(cases, build, units);
    // Free Pascal takes longer strings and lines than Delphi: the tests' own count.
    EXPECT_LE(longestCharacterString(text), delphiCharacterStringLimit);
    std::istringstream programLines(text);
    for (std::string line; std::getline(programLines, line);) EXPECT_LE(line.size(), 1023u);

    const fs::path folder = work / build.name;
    fs::create_directories(folder);
    const fs::path source = folder / "messagedlgs.pas";
    std::ofstream(source, std::ios::binary) << text;
    int status = 0;
    const std::string compiler =
        runCommand(std::string(QUILLORA_FPC) + " " + build.options + " -vewn -Fu" + sources.string() + " -Fi" +
                       sources.string() + " -FE" + folder.string() + " -FU" + folder.string() + " " + source.string() + " 2>&1",
                   status);
    ASSERT_EQ(status, 0) << compiler;
    EXPECT_EQ(compiler.find("Warning:"), std::string::npos) << compiler;
    const std::string output = runCommand((folder / "messagedlgs").string() + " 2>&1", status);
    ASSERT_EQ(status, 0) << output;

    std::map<std::pair<std::size_t, int>, std::string> runs;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::size_t index = 0;
        int answer = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "case=%zu answer=%d", &index, &answer), 2) << line;
        runs[{index, answer}] = line.substr(line.find(' ', line.find(" answer=") + 1));
    }

    std::size_t expectedRuns = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        const DesignerChoices& choices = cases[i].choices;
        const std::string dialog = build.call == CallForm::MessageDlgVCL ? vclDialog(choices, build.utf16)
                                                                         : lclDialog(choices, cases[i].language);
        const auto buttons = info(choices.buttons).responses();
        for (std::size_t b = 0; b < buttons.size(); ++b, ++expectedRuns) {
            const int answer = at(modalResults, buttons[b]);
            EXPECT_EQ(runs[std::make_pair(i, answer)], dialog + " hits=" + std::to_string(b + 1) + ", missing=")
                << "answer " << answer;
        }
    }
    EXPECT_EQ(runs.size(), expectedRuns);
}

}  // namespace quillora::testing
