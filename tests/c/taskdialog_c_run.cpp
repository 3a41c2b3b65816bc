#include "taskdialog_c_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <sys/wait.h>

#include "run_command.hpp"
#include "taskdialog/vocabulary.hpp"
#include "taskdialog_runs.hpp"
#include "utf16.hpp"

namespace quillora::testing {

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// Wine's 64-bit loader in the test's own prefix, on a private virtual
// display, every window drawn by Wine itself (no window manager).
std::string onVirtualDisplay(const fs::path& work, const std::string& commands) {
    return "env WINEPREFIX=" + quoted(work / "wineprefix") +
           " WINELOADER=" QUILLORA_WINE64 " WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' " QUILLORA_XVFB_RUN
           " -a -s '-screen 0 1280x1024x24' sh -c '" + commands + "; status=$?; " QUILLORA_WINESERVER " -k; exit $status'";
}

struct Control {
    std::string className;
    int id = 0;
    int type = 0;  // the style's low four bits
    bool visible = false;
    int checked = 0;
    std::u16string text;
};

struct Dump {
    std::u16string className;
    unsigned long style = 0;
    unsigned long exStyle = 0;
    std::u16string title;
    std::vector<Control> controls;
};

std::u16string fromHex(const std::string& hex) {
    std::u16string text;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) text += static_cast<char16_t>(std::stoul(hex.substr(i, 4), nullptr, 16));
    return text;
}

std::map<std::string, std::string> fieldsOf(const std::string& line) {
    std::map<std::string, std::string> fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos && word.substr(0, equals) != "child") fields[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return fields;
}

Dump dumpOf(const std::string& line) {
    Dump dump;
    const auto fields = fieldsOf(line);
    dump.className = fromHex(fields.at("class"));
    dump.style = std::stoul(fields.at("style"), nullptr, 16);
    dump.exStyle = std::stoul(fields.at("exstyle"), nullptr, 16);
    dump.title = fromHex(fields.at("title"));
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        if (!word.starts_with("child=")) continue;
        std::istringstream parts(word.substr(6));
        std::vector<std::string> part;
        for (std::string piece; std::getline(parts, piece, ',');) part.push_back(piece);
        part.resize(6);
        dump.controls.push_back({utf8Of(fromHex(part[0])), std::stoi(part[1]), std::stoi(part[2]), part[3] == "1",
                                 std::stoi(part[4]), fromHex(part[5])});
    }
    return dump;
}

const Control* find(const Dump& dump, const std::string& className, int id) {
    for (const Control& control : dump.controls) {
        if (control.className == className && control.id == id) return &control;
    }
    return nullptr;
}

const Control* findText(const Dump& dump, const std::string& text) {
    for (const Control& control : dump.controls) {
        if ((control.className == "Static" || control.className == "SysLink") && control.text == utf16Of(text)) return &control;
    }
    return nullptr;
}

constexpr int buttonType = 0x0, defaultButtonType = 0x1, checkBoxType = 0x3, iconType = 0x3, radioType = 0x9,
              expandoType = 0xB, commandLinkType = 0xE, defaultCommandLinkType = 0xF;
constexpr unsigned long minimizeBox = 0x20000, layoutRtl = 0x400000;

// The controls of the dialog against the design, as a user would check them.
void checkControls(const TaskDialogDesign& design, const Dump& dump) {
    EXPECT_EQ(utf8Of(dump.className), "#32770") << "a dialog box";
    if (!design.windowTitle.empty()) {
        EXPECT_EQ(dump.title, utf16Of(design.windowTitle)) << "the title";
    }
    EXPECT_EQ((dump.style & minimizeBox) != 0, design.has(TaskDialogOption::Minimizable)) << "the minimize box";
    EXPECT_EQ((dump.exStyle & layoutRtl) != 0, design.has(TaskDialogOption::RightToLeft)) << "right to left";
    for (const std::string* text : {&design.mainInstruction, &design.content, &design.footerText}) {
        if (!text->empty()) {
            EXPECT_NE(findText(dump, *text), nullptr) << "a text: " << *text;
        }
    }
    const char* linkClass = design.has(TaskDialogOption::Hyperlinks) ? "SysLink" : "Static";
    if (!design.content.empty()) {
        const Control* content = findText(dump, design.content);
        if (content) {
            EXPECT_EQ(content->className, linkClass) << "the content";
        }
    }
    const int defaultId = defaultButtonId(design);
    std::size_t buttons = 0;
    for (std::size_t i = 0; i < design.customButtons.size(); ++i, ++buttons) {
        const CustomButton& expected = design.customButtons[i];
        const Control* button = find(dump, "Button", 100 + static_cast<int>(i));
        ASSERT_NE(button, nullptr) << "custom button " << i;
        const bool noted = design.commandLinks && !expected.note.empty();
        EXPECT_EQ(button->text, utf16Of(noted ? expected.text + "\n" + expected.note : expected.text)) << "custom button " << i;
        const bool isDefault = 100 + static_cast<int>(i) == defaultId;
        const int type = design.commandLinks ? (isDefault ? defaultCommandLinkType : commandLinkType)
                                             : (isDefault ? defaultButtonType : buttonType);
        EXPECT_EQ(button->type, type) << "custom button " << i;
    }
    const std::vector<DialogAnswer> answers = dialogAnswers(design, false);
    std::vector<int> commonIds;
    for (const DialogAnswer& answer : answers) {
        if (answer.kind != DialogAnswer::Kind::Common) continue;
        ++buttons;
        commonIds.push_back(answer.windowsId());
        const Control* button = find(dump, "Button", answer.windowsId());
        ASSERT_NE(button, nullptr) << "common button " << answer.windowsId();
        EXPECT_EQ(button->type, answer.windowsId() == defaultId ? defaultButtonType : buttonType)
            << "common button " << answer.windowsId();
    }
    // Windows makes the common buttons in the order it shows them.
    std::vector<int> shownCommonIds;
    for (const Control& control : dump.controls) {
        if (control.className == "Button" && std::ranges::find(commonIds, control.id) != commonIds.end()) {
            shownCommonIds.push_back(control.id);
        }
    }
    EXPECT_EQ(shownCommonIds, commonIds) << "the common buttons' order";
    for (std::size_t i = 0; i < design.radioButtons.size(); ++i, ++buttons) {
        const Control* radio = find(dump, "Button", 200 + static_cast<int>(i));
        ASSERT_NE(radio, nullptr) << "radio button " << i;
        EXPECT_EQ(radio->type, radioType);
        EXPECT_EQ(radio->text, utf16Of(design.radioButtons[i])) << "radio button " << i;
        EXPECT_EQ(radio->checked, design.defaultRadioButton == i ? 1 : 0) << "radio button " << i;
    }
    int checkBoxes = 0, expandos = 0, icons = 0;
    for (const Control& control : dump.controls) {
        if (control.className == "Button" && control.id == 0 && control.type == checkBoxType) {
            ++checkBoxes;
            EXPECT_EQ(control.text, utf16Of(design.verificationText)) << "the check box";
            EXPECT_EQ(control.checked, design.verificationChecked ? 1 : 0) << "the check box";
        }
        if (control.className == "Button" && control.type == expandoType) {
            ++expandos;
            const std::string& caption =
                design.expanded.shownAtStart ? design.expanded.expandedCaption : design.expanded.collapsedCaption;
            if (!caption.empty()) {
                EXPECT_EQ(control.text, utf16Of(caption)) << "the expando's caption";
            }
        }
        if (control.className == "Static" && control.type == iconType) ++icons;
    }
    EXPECT_EQ(checkBoxes, design.verificationText.empty() ? 0 : 1) << "the check box";
    EXPECT_EQ(expandos, design.expanded.text.empty() ? 0 : 1) << "the control that shows the details";
    if (!design.expanded.text.empty()) {
        const Control* expanded = findText(dump, design.expanded.text);
        ASSERT_NE(expanded, nullptr) << "the expanded information";
        EXPECT_EQ(expanded->visible, design.expanded.shownAtStart) << "the expanded information";
        EXPECT_EQ(expanded->className, linkClass) << "the expanded information";
    }
    EXPECT_EQ(icons, (design.mainIcon != TaskDialogIcon::None) + (design.footerIcon != TaskDialogIcon::None)) << "icons";
    std::size_t buttonControls = 0;
    for (const Control& control : dump.controls) buttonControls += control.className == "Button";
    EXPECT_EQ(buttonControls, buttons + checkBoxes + expandos) << "no button more, no button less";
}

std::vector<std::string> expectedLinks(const TaskDialogDesign& design) {
    std::vector<std::string> links;
    if (!design.has(TaskDialogOption::Hyperlinks)) return links;
    for (const std::string* text : {&design.content, &design.expanded.text, &design.footerText}) {
        for (const std::string& address : linkAddresses(*text)) links.push_back(hexUnits(utf16Of(address)));
    }
    return links;
}

// The manifest that gives the program version 6 of the common controls,
// as a resource object for each architecture.
void writeManifest(const fs::path& work) {
    std::ofstream(work / "common_controls.manifest", std::ios::binary)
        << R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="*" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
</assembly>
)";
    std::ofstream(work / "common_controls.rc", std::ios::binary) << "1 24 \"common_controls.manifest\"\n";
}

}  // namespace

void PrintTo(const TaskDialogCStandard& standard, std::ostream* out) { *out << standard.option; }

void prepareTaskDialogCWork(const fs::path& work) {
        fs::create_directories(work);
        writeManifest(work);
        int status = 0;
        for (const auto& [windres, object] : {std::pair{QUILLORA_MINGW64_WINDRES, "manifest64.o"},
                                              std::pair{QUILLORA_MINGW32_WINDRES, "manifest32.o"}}) {
            const std::string output = runCommand("cd " + quoted(work) + " && " + windres +
                                                      " common_controls.rc -O coff -o " + object + " 2>&1",
                                                  status);
            ASSERT_EQ(status, 0) << output;
        }
        // Made whole once: a prefix left half made by a run cut short is made again.
        const fs::path ready = work / "wineprefix" / ".quillora-ready";
        if (fs::exists(ready)) return;
        // Closing a dialog costs seconds when Wine waits for a window manager.
        const std::string output = runCommand(
            onVirtualDisplay(work, QUILLORA_WINE64 " wineboot.exe -i && " QUILLORA_WINE64
                             " reg.exe add \"HKCU\\\\Software\\\\Wine\\\\X11 Driver\" /v Managed /t REG_SZ /d N /f && "
                             QUILLORA_WINESERVER " -w") + " 2>&1",
            status);
        ASSERT_EQ(status, 0) << output;
        std::ofstream{ready};
}

void expectTaskDialogCCasesRun(const fs::path& work, const std::vector<TaskDialogCodeCase>& all,
                               const TaskDialogCStandard& standard) {
    const fs::path source = work / (std::string("taskdialogs_") + standard.name + "." + standard.extension);
    std::ofstream(source, std::ios::binary) << taskDialogCProgram(all, standard.runs);

    int status = 0;
    // Both compilations at once, each writing its own log.
    const auto compilation = [&](const char* compiler, const std::string& bits) {
        return std::string(compiler) + " " + standard.option + " -Wall -Wextra -Werror -static -o " +
               quoted(work / ("taskdialogs_" + std::string(standard.name) + "_" + bits + ".exe")) + " " + quoted(source) +
               " " + quoted(work / ("manifest" + bits + ".o")) + " -lcomctl32 >" +
               quoted(work / (std::string(standard.name) + "_" + bits + ".log")) + " 2>&1";
    };
    const std::string i686 = standard.compiler32 ? "(" + compilation(standard.compiler32, "32") + ") & i686=$!; " : "i686=; ";
    runCommand(i686 + compilation(standard.compiler64, "64") + " || exit 64; [ -z \"$i686\" ] || wait $i686 || exit 32", status);
    for (const char* bits : {"32", "64"}) {
        EXPECT_NE(WEXITSTATUS(status), std::atoi(bits))
            << bits << "-bit compilation:\n" << std::ifstream(work / (std::string(standard.name) + "_" + bits + ".log")).rdbuf();
    }
    ASSERT_EQ(status, 0);
    const fs::path executable = work / (std::string("taskdialogs_") + standard.name + "_64.exe");
    const fs::path errors = work / (std::string(standard.name) + ".stderr");
    const std::string output =
        runCommand(onVirtualDisplay(work, QUILLORA_WINE64 " " + quoted(executable) + " 2>" + errors.string()), status);
    ASSERT_EQ(status, 0) << output << std::ifstream(errors).rdbuf();

    std::map<std::size_t, std::string> dumps;
    std::map<std::size_t, std::vector<std::string>> opened;
    std::map<std::size_t, std::map<std::size_t, ReportedRun>> runs;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        const auto fields = fieldsOf(line);
        if (line.starts_with("resources=")) {
            EXPECT_EQ(line, "resources=1") << "the icons' constants";
        } else if (line.starts_with("dump ")) {
            dumps[std::stoul(fields.at("case"))] = line;
        } else if (line.starts_with("open ")) {
            EXPECT_EQ(fields.at("operation"), hexUnits(u"open"));
            EXPECT_EQ(fields.at("show"), "1") << "SW_SHOWNORMAL";
            opened[std::stoul(fields.at("case"))].push_back(fields.at("url"));
        } else if (line.starts_with("run ")) {
            runs[std::stoul(fields.at("case"))][std::stoul(fields.at("run"))] = {
                fields.at("missing"), fields.at("answer"), fields.at("block"), fields.at("radio"), fields.at("checked")};
        } else {
            ADD_FAILURE() << "unexpected output: " << line;
        }
    }

    std::size_t expectedRuns = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(all[i].name);
        const TaskDialogDesign& design = all[i].design;
        ASSERT_TRUE(dumps.contains(i)) << "the dialog never showed";
        checkControls(design, dumpOf(dumps[i]));
        EXPECT_EQ(opened[i], expectedLinks(design)) << "the links the callback opened";
        const std::vector<DialogRun> expected = dialogRuns(design, design.has(TaskDialogOption::Cancellation));
        const std::vector<std::size_t> played = chosenRuns(expected.size(), standard.runs);
        expectedRuns += played.size();
        for (const std::string& difference :
             runDifferences(expected, played, runs[i], [](const DialogAnswer& answer) { return answer.windowsId(); })) {
            ADD_FAILURE() << difference;
        }
    }
    std::size_t reportedRuns = 0;
    for (const auto& [number, caseRuns] : runs) reportedRuns += caseRuns.size();
    EXPECT_EQ(reportedRuns, expectedRuns);
}

}  // namespace quillora::testing
