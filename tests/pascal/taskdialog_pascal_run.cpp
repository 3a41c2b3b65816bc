#include "taskdialog_pascal_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "probe_output.hpp"
#include "run_command.hpp"
#include "taskdialog_libraries.hpp"
#include "taskdialog/vocabulary.hpp"
#include "taskdialog_runs.hpp"

namespace quillora::testing {

namespace {

namespace fs = std::filesystem;

const fs::path sources = QUILLORA_TASKDIALOG_PASCAL_SOURCES;

// What Windows shows for that caption once the LCL turned \n into a line break.
std::string windowsCaption(std::string caption) {
    for (std::size_t at = caption.find("\\n"); at != std::string::npos; at = caption.find("\\n", at + 1)) {
        caption.replace(at, 2, "\n");
    }
    return caption;
}

// A list's captions as the LCL hands them to Windows: their joined whole
// trimmed (the first one's leading spaces and the last one's trailing
// spaces go), each with \n turned into a line break.
std::string windowsCaptions(std::vector<std::string> captions, CodeTarget target) {
    if (!captions.empty()) {
        captions.front().erase(0, captions.front().find_first_not_of(' '));
        captions.back().erase(captions.back().find_last_not_of(' ') + 1);
    }
    std::string hex;
    for (const std::string& caption : captions) hex += hexOf(windowsCaption(caption), target) + ",";
    return hex;
}

std::string caption(const TaskDialogDesign& design, std::size_t button, CodeTarget target) {
    const CustomButton& custom = design.customButtons[button];
    if (target == CodeTarget::Delphi) return custom.text;
    return lazarusCaption(custom.text, design.commandLinks ? custom.note : std::string());
}

std::string radioCaption(const TaskDialogDesign& design, std::size_t radio, CodeTarget target) {
    return target == CodeTarget::Delphi ? design.radioButtons[radio] : lazarusCaption(design.radioButtons[radio], "");
}

// The default Windows shows: the design's, but for a Close default, which
// the LCL cannot ask for: then Windows takes the first button.
int expectedDefault(const TaskDialogDesign& design, CodeTarget target) {
    if (target == CodeTarget::Lazarus && design.defaultButton == DefaultButtonChoice(CommonButton::Close)) {
        TaskDialogDesign unchosen = design;
        unchosen.defaultButton = std::monostate{};
        return defaultButtonId(unchosen);
    }
    return defaultButtonId(design);
}

// The ModalResult of an answer in that library.
int modalResultOf(const DialogAnswer& answer, CodeTarget target) {
    if (target == CodeTarget::Lazarus && answer.kind == DialogAnswer::Kind::Common && answer.common == CommonButton::Close) {
        return 11;  // the LCL's mrClose
    }
    return answer.windowsId();
}

void checkDump(const TaskDialogDesign& design, const std::string& expandButtonCaption, CodeTarget target,
               const std::multimap<std::string, std::string>& dump) {
    const auto hex = [target](const std::string& text) { return hexOf(text, target); };
    expectDialogFields(design, expandButtonCaption, target, dump);
    EXPECT_EQ(one(dump, "default"), std::to_string(expectedDefault(design, target))) << "the default button";
    std::vector<std::string> buttons;
    for (std::size_t i = 0; i < design.customButtons.size(); ++i) {
        std::string expected = hex(caption(design, i, target)) + "," + std::to_string(100 + i) + "," +
                               digit(defaultButtonId(design) == static_cast<int>(100 + i));
        if (target == CodeTarget::Delphi) {
            expected += "," + hex(design.commandLinks ? design.customButtons[i].note : std::string());
        }
        buttons.push_back(expected);
    }
    EXPECT_EQ(all(dump, "button"), buttons) << "Buttons";
    std::vector<std::string> radios;
    for (std::size_t i = 0; i < design.radioButtons.size(); ++i) {
        radios.push_back(hex(radioCaption(design, i, target)) + "," + std::to_string(200 + i) + "," +
                         digit(design.defaultRadioButton == i));
    }
    EXPECT_EQ(all(dump, "radio"), radios) << "RadioButtons";
    EXPECT_EQ(one(dump, "defaultradio"), std::to_string(design.defaultRadioButton ? static_cast<int>(*design.defaultRadioButton) : -1))
        << "the radio button selected at first";
}

void checkLibraryLine(const TaskDialogDesign& design, CodeTarget target, const std::multimap<std::string, std::string>& line) {
    EXPECT_EQ(one(line, "owner"), "0") << "Execute without an owner";
    if (target == CodeTarget::Delphi) {
        EXPECT_EQ(one(line, "linkhandler"), digit(design.has(TaskDialogOption::Hyperlinks))) << "OnHyperlinkClicked";
        return;
    }
    std::vector<std::string> buttons, radios;
    for (std::size_t i = 0; i < design.customButtons.size(); ++i) buttons.push_back(caption(design, i, target));
    for (std::size_t i = 0; i < design.radioButtons.size(); ++i) radios.push_back(radioCaption(design, i, target));
    EXPECT_EQ(one(line, "windowsbuttons"), windowsCaptions(buttons, target)) << "the buttons Windows gets, one each";
    EXPECT_EQ(one(line, "windowsradios"), windowsCaptions(radios, target)) << "the radio buttons Windows gets, one each";
}

std::vector<std::string> expectedLinks(const TaskDialogDesign& design, CodeTarget target) {
    std::vector<std::string> links;
    if (target != CodeTarget::Delphi || !design.has(TaskDialogOption::Hyperlinks)) return links;
    for (const std::string* text : {&design.content, &design.expanded.text, &design.footerText}) {
        for (const std::string& address : linkAddresses(*text)) links.push_back(hexOf(address, target));
    }
    return links;
}

}  // namespace

void PrintTo(const TaskDialogPascalBuild& build, std::ostream* out) { *out << build.name; }

#define LAZARUS_UNITS                                                                          \
    " -Fu" QUILLORA_LAZARUS "/lcl/units/x86_64-linux -Fu" QUILLORA_LAZARUS                     \
    "/lcl/units/x86_64-linux/nogui -Fu" QUILLORA_LAZARUS "/components/lazutils/lib/x86_64-linux" \
    " -Fu" QUILLORA_LAZARUS "/packager/units/x86_64-linux -Fu" QUILLORA_TASKDIALOG_PASCAL_SOURCES "/taskdialog/lcl"

const std::array<TaskDialogPascalBuild, 3> taskDialogPascalBuilds{{
    {"delphi", CodeTarget::Delphi, "-Mdelphiunicode -dVCL_STANDIN -Fu" QUILLORA_TASKDIALOG_PASCAL_SOURCES "/taskdialog/vcl"},
    {"lazarus_objfpc", CodeTarget::Lazarus, "-Mobjfpc -Sh" LAZARUS_UNITS},
    {"lazarus_delphi", CodeTarget::Lazarus, "-Mdelphi" LAZARUS_UNITS},
}};

bool compileTaskDialogProgram(const TaskDialogPascalBuild& build, const fs::path& source, const fs::path& folder) {
    int status = 0;
    const std::string compiler = runCommand(std::string(QUILLORA_FPC) + " " + build.options + " -vewn -Fi" +
                                                (sources / "taskdialog").string() + " -Fu" + (sources / "taskdialog").string() +
                                                " -FE" + folder.string() + " -FU" + folder.string() + " " + source.string() +
                                                " 2>&1",
                                            status);
    EXPECT_EQ(status, 0) << compiler;
    EXPECT_EQ(compiler.find("Warning:"), std::string::npos) << compiler;
    return status == 0;
}

void expectTaskDialogPascalCasesRun(const fs::path& work, const std::vector<TaskDialogCodeCase>& all,
                                    const TaskDialogPascalBuild& build) {
    const fs::path folder = work / build.name;
    fs::create_directories(folder);
    const fs::path source = folder / "taskdialogs.pas";
    std::ofstream(source, std::ios::binary) << taskDialogPascalProgram(all, build.target);
    if (!compileTaskDialogProgram(build, source, folder)) return;

    int status = 0;
    const std::string output = runCommand((folder / "taskdialogs").string() + " 2>&1", status);
    ASSERT_EQ(status, 0) << output;

    std::map<std::size_t, std::multimap<std::string, std::string>> dumps, libraryLines;
    std::map<std::size_t, std::vector<std::string>> opened;
    std::map<std::size_t, std::map<std::size_t, ReportedRun>> runs;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto fields = fieldsOf(line);
        const std::size_t number = std::stoul(one(fields, "case"));
        if (line.starts_with("dump ")) {
            dumps[number] = fields;
        } else if (line.starts_with("vcl ") || line.starts_with("lcl ")) {
            libraryLines[number] = fields;
        } else if (line.starts_with("open ")) {
            EXPECT_EQ(one(fields, "operation"), hexOf("open", build.target));
            EXPECT_EQ(one(fields, "show"), "1") << "SW_SHOWNORMAL";
            EXPECT_EQ(one(fields, "owner"), "4242") << "the form's Handle";
            opened[number].push_back(one(fields, "url"));
        } else if (line.starts_with("run ")) {
            runs[number][std::stoul(one(fields, "run"))] = {one(fields, "missing"), one(fields, "answer"), one(fields, "block"),
                                                          one(fields, "radio"), one(fields, "checked")};
        } else {
            ADD_FAILURE() << "unexpected output: " << line;
        }
    }

    std::size_t expectedRuns = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        const TaskDialogDesign& design = all[i].design;
        ASSERT_TRUE(dumps.contains(i)) << "Execute was never called";
        checkDump(design, all[i].expandButtonCaption, build.target, dumps[i]);
        checkLibraryLine(design, build.target, libraryLines[i]);
        EXPECT_EQ(opened[i], expectedLinks(design, build.target)) << "the links the handler opened";
        const std::vector<DialogRun> expected = dialogRuns(design, closableIn(design, build.target));
        expectedRuns += expected.size();
        for (const std::string& difference :
             runDifferences(expected, chosenRuns(expected.size(), RunChoice::Every), runs[i], [&](const DialogAnswer& answer) {
                 return modalResultOf(answer, build.target);
             })) {
            ADD_FAILURE() << difference;
        }
    }
    std::size_t reportedRuns = 0;
    for (const auto& [number, caseRuns] : runs) reportedRuns += caseRuns.size();
    EXPECT_EQ(reportedRuns, expectedRuns);
}

}  // namespace quillora::testing
