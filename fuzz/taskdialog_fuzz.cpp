// Builds a task dialog design from arbitrary bytes, writes its code in the
// three languages and its component for Delphi and Lazarus forms, and
// aborts, saying why on stderr, on anything the writers must never do: a
// crash (the sanitizers), a control character or a line splice in the code,
// a Delphi line or quoted piece over Delphi's limits, a C literal over 2,000
// characters, a text that the tests' own decoders do not read back as the
// design's, or a component that the tests' own reader of form files does not
// read back as its library must hold the design (but for what the table of
// a component's limits says).
//
// Input: the design as fuzzed_design.hpp makes it; byte 7 the form
// (values, answers, language).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "code/lines.hpp"
#include "form_object.hpp"
#include "fuzzed_design.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog/component.hpp"
#include "taskdialog_libraries.hpp"
#include "taskdialog_expected_texts.hpp"
#include "taskdialog_texts.hpp"
#include "utf16.hpp"

namespace {

using namespace quillora;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "task dialog code fault: %s\n", what.c_str());
    std::abort();
}

void checkLines(const std::string& code, CodeTarget target) {
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = code.find("\r\n", start);
        const std::string_view line = std::string_view(code).substr(start, end == std::string::npos ? std::string::npos : end - start);
        for (char c : line) {
            if (static_cast<unsigned char>(c) < 0x20) fail("a control character in the code");
        }
        // Form files have no such limit: the Lazarus IDE never cuts a string.
        if ((target == CodeTarget::Delphi || target == CodeTarget::Lazarus) && line.size() > 1023) {
            fail("a Delphi line of " + std::to_string(line.size()) + " bytes");
        }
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

void checkComponent(const TaskDialogDesign& design, CodeTarget target) {
    const TaskDialogComponent component = buildTaskDialogComponent(design, target);
    const std::string text = joinLines(component.lines);
    checkLines(text, target);
    const testing::FormObject read =
        testing::readFormObject(text, target == CodeTarget::DelphiDfm ? testing::FormDialect::Delphi : testing::FormDialect::Lazarus);
    const testing::FormObject expected = testing::expectedComponent(design, target);
    if (read.name != expected.name || read.className != expected.className) fail("a component of another name or class");
    if (read.properties.size() != expected.properties.size()) {
        fail(std::to_string(read.properties.size()) + " properties instead of " + std::to_string(expected.properties.size()));
    }
    for (std::size_t i = 0; i < read.properties.size(); ++i) {
        if (read.properties[i] != expected.properties[i]) fail("the component holds " + read.properties[i] + " for " + expected.properties[i]);
    }
    for (const LanguageInfo& language : languages) {
        if (componentLimitsLine(design, target, component.limits, language.value).empty() != component.limits.empty()) {
            fail("a component's line that does not say its limits");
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
    if (size < testing::fuzzedDesignHeader) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TaskDialogDesign design = testing::fuzzedDesign(bytes);
    const auto formByte = static_cast<unsigned char>(bytes[7]);
    for (const CodeTargetInfo& target : codeTargets) {
        if (isComponent(target.value)) {
            try {
                checkComponent(design, target.value);
            } catch (const testing::DecodeError& error) {
                fail(std::string("a component does not read back: ") + error.what());
            }
            continue;
        }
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
