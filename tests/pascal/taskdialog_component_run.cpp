#include "taskdialog_component_run.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "probe_output.hpp"
#include "run_command.hpp"
#include "taskdialog_libraries.hpp"
#include "taskdialog_pascal_run.hpp"
#include "taskdialog_runs.hpp"

namespace quillora::testing {

namespace {

namespace fs = std::filesystem;

const fs::path sources = QUILLORA_TASKDIALOG_PASCAL_SOURCES;

void checkComponent(const TaskDialogDesign& design, const std::string& expandButtonCaption, CodeTarget library,
                    const ProbeFields& read) {
    const auto hex = [library](const std::string& text) { return hexOf(text, library); };
    const bool lcl = library == CodeTarget::Lazarus;
    EXPECT_EQ(one(read, "name"), "TaskDialog1");
    expectDialogFields(design, expandButtonCaption, library, read);
    EXPECT_EQ(one(read, "defaultbutton"), std::to_string(defaultButtonOrdinal(design))) << "DefaultButton";
    std::vector<std::string> buttons;
    for (std::size_t i = 0; i < design.customButtons.size(); ++i) {
        const CustomButton& button = design.customButtons[i];
        const std::string note = design.commandLinks ? button.note : std::string();
        const std::string isDefault = digit(defaultButtonId(design) == static_cast<int>(100 + i));
        buttons.push_back(lcl ? hex(lazarusCaption(button.text, note)) + "," + isDefault + "," + std::to_string(100 + i)
                              : hex(button.text) + "," + isDefault + "," + std::to_string(100 + i) + ",1," + hex(note) + ",0");
    }
    EXPECT_EQ(all(read, "button"), buttons) << "Buttons";
    std::vector<std::string> radios;
    for (std::size_t i = 0; i < design.radioButtons.size(); ++i) {
        const std::string isDefault = digit(design.defaultRadioButton == i);
        radios.push_back(lcl ? hex(lazarusCaption(design.radioButtons[i], "")) + "," + isDefault
                             : hex(design.radioButtons[i]) + "," + isDefault + ",1");
    }
    EXPECT_EQ(all(read, "radio"), radios) << "RadioButtons";
}

// The text as the LCL writes it on this machine: LF line ends, one after the last.
std::string withLineFeeds(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out += text[i];
    }
    return out + "\n";
}

}  // namespace

void expectTaskDialogComponentsRead(const fs::path& work, const std::vector<TaskDialogComponentCase>& cases, CodeTarget target) {
    const CodeTarget library = target == CodeTarget::LazarusLfm ? CodeTarget::Lazarus : CodeTarget::Delphi;
    const TaskDialogPascalBuild& build = taskDialogPascalBuilds[library == CodeTarget::Lazarus ? 1 : 0];
    const fs::path folder = work / (std::string(build.name) + "-components");
    fs::create_directories(folder);
    if (!compileTaskDialogProgram(build, sources / "taskdialog" / "ComponentReader.pas", folder)) return;

    std::string files;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const fs::path file = folder / ("component-" + std::to_string(i) + ".txt");
        std::ofstream(file, std::ios::binary) << cases[i].text;
        files += " " + file.string();
    }
    int status = 0;
    const std::string output = runCommand((folder / "ComponentReader").string() + files + " 2>&1", status);
    ASSERT_EQ(status, 0) << output;

    std::map<std::size_t, ProbeFields> read;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const ProbeFields fields = fieldsOf(line);
        if (!line.starts_with("component ")) {
            ADD_FAILURE() << "unexpected output: " << line;
            continue;
        }
        read[std::stoul(one(fields, "case"))] = fields;
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(read.contains(i)) << "not read";
        const ProbeFields& fields = read[i];
        ASSERT_FALSE(fields.contains("error")) << bytesOfHex(one(fields, "error")) << "\n" << cases[i].text;
        checkComponent(cases[i].design, cases[i].expandButtonCaption, library, fields);
        if (library == CodeTarget::Lazarus) {
            EXPECT_EQ(bytesOfHex(one(fields, "writtenback")), withLineFeeds(cases[i].text)) << "the LCL writes it back otherwise";
        }
    }
}

}  // namespace quillora::testing
