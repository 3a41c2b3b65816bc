// Reads C / C++ task dialogs from arbitrary bytes and aborts, saying why on
// stderr, on anything the reader must never do:
//
// - a design the window offers code for (the rules refuse nothing), written
//   by the C writer in the form the input picks, that does not read back as
//   Windows shows it, with nothing left aside. What the code cannot say reads
//   as Windows takes it: notes on command links only, a command link's text
//   up to its first line break (LF or CR LF), the rest its note; the check
//   box's state, the details' captions and flags only with their text; a
//   default that Windows would take anyway is none chosen; ill-formed UTF-8
//   is U+FFFD;
// - the input itself, as the clipboard's text: a refusal that is not a
//   sentence in UTF-8, or given in one language only; a design read otherwise
//   in English than in French; a list of what was left aside out of order;
//   a design read whose own C code does not read back to it; or
//   findCTaskDialog finding a dialog where the reader says there is none, or
//   none where it reads one.
//
// Input: the design as fuzzed_design.hpp makes it; byte 7 the form (values,
// answers, language of the code, language of the reading).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "code/lines.hpp"
#include "fuzzed_design.hpp"
#include "reading/c_taskdialog_reader.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog/rules.hpp"
#include "utf16.hpp"

namespace {

using namespace quillora;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "C task dialog reader fault: %s\n", what.c_str());
    std::abort();
}

TaskDialogCodeForm formFrom(unsigned char byte) {
    return {CodeTarget::C, valueForms[byte % 2].value, answerForms[byte / 2 % 2].value, languages[byte / 4 % 2].value};
}

// The design as the dialog its C code shows holds it.
TaskDialogDesign asShown(TaskDialogDesign design) {
    for (std::string* text : {&design.windowTitle, &design.mainInstruction, &design.content, &design.verificationText,
                              &design.expanded.text, &design.expanded.collapsedCaption, &design.expanded.expandedCaption,
                              &design.footerText}) {
        *text = testing::wellFormedUtf8(*text);
    }
    for (std::string& radio : design.radioButtons) radio = testing::wellFormedUtf8(radio);
    for (CustomButton& button : design.customButtons) {
        std::string caption = testing::wellFormedUtf8(button.text);
        if (design.commandLinks && !button.note.empty()) caption += "\n" + testing::wellFormedUtf8(button.note);
        const std::size_t lineBreak = design.commandLinks ? caption.find('\n') : std::string::npos;
        if (lineBreak == std::string::npos) {
            button = {caption, ""};
        } else {
            const bool crlf = lineBreak > 0 && caption[lineBreak - 1] == '\r';
            button = {caption.substr(0, lineBreak - (crlf ? 1 : 0)), caption.substr(lineBreak + 1)};
        }
    }
    design.commandLinksWithoutArrow = design.commandLinks && design.commandLinksWithoutArrow;
    design.verificationChecked = design.verificationChecked && !design.verificationText.empty();
    if (design.expanded.text.empty()) design.expanded = {};
    if (!std::holds_alternative<std::monostate>(design.defaultButton)) {
        TaskDialogDesign unchosen = design;
        unchosen.defaultButton = {};
        const DialogButton windows = effectiveDefaultButton(unchosen);
        const auto* custom = std::get_if<CustomButtonRef>(&design.defaultButton);
        const auto* common = std::get_if<CommonButton>(&design.defaultButton);
        if ((custom && windows == DialogButton(*custom)) || (common && windows == DialogButton(*common))) {
            design.defaultButton = {};
        }
    }
    return design;
}

// The design written in `form`, read back, must be as shown.
void checkReadsBack(const TaskDialogDesign& design, const TaskDialogCodeForm& form, Language reading, std::string_view what) {
    if (refusesCode(checkRules(design, Language::English))) return;
    const TaskDialogReading read = readCTaskDialog(joinLines(buildTaskDialogCode(design, form)), reading);
    if (const auto* refusal = std::get_if<ReadRefusal>(&read)) fail(std::string(what) + " is refused: " + refusal->message);
    const TaskDialogRead& got = std::get<TaskDialogRead>(read);
    if (!(got.design == asShown(design))) fail(std::string(what) + " reads back otherwise");
    if (!got.leftAside.empty()) fail(std::string(what) + " reads back with something left aside");
    if (got.target != CodeTarget::C) fail(std::string(what) + " reads back as another target");
}

void checkSentence(const std::string& message) {
    if (message.empty() || message.back() != '.') fail("a refusal that is not a sentence: " + message);
    if (testing::wellFormedUtf8(message) != message) fail("a refusal that is not UTF-8: " + message);
}

void checkClipboardText(std::string_view text, const TaskDialogCodeForm& form) {
    const TaskDialogReading reading = readCTaskDialog(text, Language::French);
    const TaskDialogReading inEnglish = readCTaskDialog(text, Language::English);
    const auto* refusal = std::get_if<ReadRefusal>(&reading);
    const auto* refusalInEnglish = std::get_if<ReadRefusal>(&inEnglish);
    if (!refusal != !refusalInEnglish) fail("a text refused in one language only");
    const bool noDialog =
        refusal && refusal->message == std::string(textOf(TextId::TaskReadingNoDialog, Language::French)) + ".";
    if (noDialog == findCTaskDialog(text).has_value()) fail("the finder and the reader disagree on a dialog");
    if (refusal) {
        checkSentence(refusal->message);
        checkSentence(refusalInEnglish->message);
        return;
    }
    const TaskDialogRead& read = std::get<TaskDialogRead>(reading);
    if (!(read == std::get<TaskDialogRead>(inEnglish))) fail("a design read otherwise in English");
    for (std::size_t i = 1; i < read.leftAside.size(); ++i) {
        if (read.leftAside[i - 1] >= read.leftAside[i]) fail("what was left aside is out of order");
    }
    checkReadsBack(read.design, form, Language::French, "the design read from the input");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const TaskDialogCodeForm form = formFrom(size > 7 ? static_cast<unsigned char>(bytes[7]) : 0);
    checkClipboardText(bytes, form);
    if (size < testing::fuzzedDesignHeader) return 0;
    const Language reading = languages[static_cast<unsigned char>(bytes[7]) / 8 % 2].value;
    checkReadsBack(testing::fuzzedDesign(bytes), form, reading, "the input's design");
    return 0;
}
