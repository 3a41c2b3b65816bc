// Builds a task dialog design from arbitrary bytes, writes its code in the
// three targets, and aborts, saying why on stderr, on anything the writers
// must never do: a crash (the sanitizers), a control character or a line
// splice in the code, a Delphi line or quoted piece over Delphi's limits, a
// C literal over 2,000 characters, or a text that the tests' own decoders
// do not read back as the design's.
//
// Input: byte 0 holds the command links, without arrow, check box checked,
// details shown at start and in the footer; byte 1 the options; byte 2 the
// common buttons; byte 3 the main icon (low half) and the footer's (high
// half); byte 4 the number of custom buttons (low half, up to 7) and of
// radio buttons (high half, up to 7); bytes 5 and 6 the default button and
// radio button; byte 7 the form (values, answers, language); byte 8 is the
// separator. The rest, cut at each separator, gives the window title, the
// main instruction, the content, the check box, the details, their two
// captions, the footer, then each button's text and note, then each radio
// button's text; texts missing are empty.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "code/lines.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog_expected_texts.hpp"
#include "taskdialog_texts.hpp"
#include "utf16.hpp"

namespace {

using namespace quillora;

constexpr std::size_t headerBytes = 9;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "task dialog code fault: %s\n", what.c_str());
    std::abort();
}

bool bit(unsigned char byte, int n) { return (byte >> n) & 1; }

TaskDialogDesign designFrom(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::vector<std::string> texts;
    for (std::string_view rest = bytes.substr(headerBytes);;) {
        const std::size_t separator = rest.find(bytes[8]);
        texts.emplace_back(rest.substr(0, separator));
        if (separator == std::string_view::npos) break;
        rest.remove_prefix(separator + 1);
    }
    std::size_t next = 0;
    const auto text = [&]() { return next < texts.size() ? texts[next++] : std::string(); };

    TaskDialogDesign design;
    design.commandLinks = bit(byte(0), 0);
    design.commandLinksWithoutArrow = bit(byte(0), 1);
    design.verificationChecked = bit(byte(0), 2);
    design.expanded.shownAtStart = bit(byte(0), 3);
    design.expanded.inFooter = bit(byte(0), 4);
    for (std::size_t option = 0; option < taskDialogOptionCount; ++option) design.options[option] = bit(byte(1), static_cast<int>(option));
    for (std::size_t button = 0; button < commonButtonCount; ++button) design.commonButtons[button] = bit(byte(2), static_cast<int>(button));
    design.mainIcon = static_cast<TaskDialogIcon>((byte(3) & 0xF) % 5);
    design.footerIcon = static_cast<TaskDialogIcon>((byte(3) >> 4) % 5);
    design.windowTitle = text();
    design.mainInstruction = text();
    design.content = text();
    design.verificationText = text();
    design.expanded.text = text();
    design.expanded.collapsedCaption = text();
    design.expanded.expandedCaption = text();
    design.footerText = text();
    for (int i = 0; i < (byte(4) & 0x7); ++i) design.customButtons.push_back({text(), text()});
    for (int i = 0; i < ((byte(4) >> 4) & 0x7); ++i) design.radioButtons.push_back(text());
    // Any default, the ones the dialog does not show included.
    switch (byte(5) % 3) {
        case 0: break;
        case 1: design.defaultButton = static_cast<CommonButton>(byte(5) / 3 % commonButtonCount); break;
        default: design.defaultButton = CustomButtonRef{byte(5) / 3 % 9u}; break;
    }
    if (byte(6) % 2) design.defaultRadioButton = byte(6) / 2 % 9u;
    return design;
}

void checkLines(const std::string& code, CodeTarget target) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = code.find("\r\n", start);
        const std::string_view line = std::string_view(code).substr(start, end == std::string::npos ? std::string::npos : end - start);
        for (char c : line) {
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character in the code");
        }
        if (target != CodeTarget::C && line.size() > 1023) fail("a Delphi line of " + std::to_string(line.size()) + " bytes");
        if (target == CodeTarget::C && (line.ends_with("\\") || line.ends_with("?\?/"))) fail("a C line that splices the next");
        if (end == std::string::npos) return;
        start = end + 2;
    }
}

void checkPascalTexts(const TaskDialogDesign& design, const TaskDialogCodeForm& form, const std::vector<std::string>& code) {
    const std::vector<testing::DelphiText> read = testing::readDelphiTexts(code);
    // Delphi and Lazarus have one caption for the control that unfolds the
    // details: the one that shows them, else the other.
    const ExpandedInformation& expanded = design.expanded;
    const std::vector<testing::ExpectedText> expected = testing::expectedPascalTexts(
        design, form, expanded.collapsedCaption.empty() ? expanded.expandedCaption : expanded.collapsedCaption);
    if (read.size() != expected.size()) fail(std::to_string(read.size()) + " Pascal texts instead of " + std::to_string(expected.size()));
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i].target != expected[i].target) fail("the Pascal code sets " + read[i].target + " for " + expected[i].target);
        if (!expected[i].mended && read[i].text != expected[i].text) fail(read[i].target + " reads back otherwise");
        for (const std::string& literal : read[i].literals) {
            if (literal.size() > 255) fail("a quoted piece of " + std::to_string(literal.size()) + " bytes");
        }
    }
}

void checkCTexts(const TaskDialogDesign& design, const std::vector<std::string>& code) {
    const std::vector<testing::CText> read = testing::readCTexts(code);
    const std::vector<testing::ExpectedText> expected = testing::expectedCTexts(design);
    if (read.size() != expected.size()) fail(std::to_string(read.size()) + " C texts instead of " + std::to_string(expected.size()));
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i].target != expected[i].target) fail("the C code sets " + read[i].target + " for " + expected[i].target);
        if (read[i].text != testing::utf16Of(expected[i].text)) fail(read[i].target + " reads back otherwise");
        for (const std::string& literal : read[i].literals) {
            if (literal.size() > 2000) fail("a C literal of " + std::to_string(literal.size()) + " characters");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < headerBytes) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TaskDialogDesign design = designFrom(bytes);
    const auto formByte = static_cast<unsigned char>(bytes[7]);
    for (const CodeTargetInfo& target : codeTargets) {
        const TaskDialogCodeForm form{target.value, valueForms[formByte % 2].value, answerForms[formByte / 2 % 2].value,
                                      languages[formByte / 4 % 2].value};
        const std::vector<std::string> code = buildTaskDialogCode(design, form);
        checkLines(joinLines(code), target.value);
        try {
            if (target.value == CodeTarget::C) {
                checkCTexts(design, code);
            } else {
                checkPascalTexts(design, form, code);
            }
        } catch (const testing::DecodeError& error) {
            fail(std::string("a text does not read back: ") + error.what());
        }
    }
    return 0;
}
