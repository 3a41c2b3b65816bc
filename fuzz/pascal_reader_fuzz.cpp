// Reads Pascal dialogs from arbitrary bytes and aborts, saying why on
// stderr, on anything the Pascal readers must never do:
//
// - a task dialog design the window accepts, written as Delphi or Lazarus
//   code in any form and language or as either library's component, that
//   does not read back as that target shows it
//   (tests/fixtures/taskdialog_shown.hpp): the input's first bytes give the
//   design and the form;
// - the input itself, as the clipboard's text, read as a task dialog or as
//   a class-library call, and as each place that reads the clipboard reads
//   it (clipboard_reader.hpp): refused with a message that is not a
//   sentence in UTF-8, or read otherwise in one language than in the other;
//   a task dialog read whose own Pascal code or component does not read
//   back to it; a task dialog the designer takes that is not the one the
//   task dialog window takes.
//
// Crashes and time are the sanitizers' and libFuzzer's (-timeout) business.
//
// Input: the design as fuzzed_design.hpp makes it; byte 7 the
// form (values, answers, the language of the code and of the reading).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "code/lines.hpp"
#include "reading/class_library_call_reader.hpp"
#include "reading/clipboard_reader.hpp"
#include "reading/pascal_taskdialog_reader.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog/component.hpp"
#include "taskdialog/rules.hpp"
#include "fuzzed_design.hpp"
#include "taskdialog_shown.hpp"
#include "utf16.hpp"

namespace {

using namespace quillora;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "Pascal reader fault: %s\n", what.c_str());
    std::abort();
}

void checkSentence(const std::string& message) {
    if (message.empty() || message.back() != '.') fail("a refusal that is not a sentence: " + message);
    if (testing::wellFormedUtf8(message) != message) fail("a refusal that is not UTF-8: " + message);
}

// The design written in `form` (code, or the component of form.target),
// read back, must be what the target shows of it.
void checkReadsBack(const TaskDialogDesign& design, const TaskDialogCodeForm& form, Language reading,
                    std::string_view what) {
    const std::string code = joinLines(isComponent(form.target) ? buildTaskDialogComponent(design, form.target).lines
                                                                : buildTaskDialogCode(design, form));
    const TaskDialogReading read = readPascalTaskDialog(code, reading);
    const std::string where = std::string(what) + " in " + std::string(info(form.target).storedWord);
    if (const auto* refusal = std::get_if<ReadRefusal>(&read)) fail(where + " is refused: " + refusal->message);
    const TaskDialogRead& got = std::get<TaskDialogRead>(read);
    if (got.target != form.target || !got.leftAside.empty()) fail(where + " reads as another source");
    if (!(got.design == testing::shownByPascalCode(design, form.target))) fail(where + " reads back otherwise");
}

// Whether the window offers code for the design: the rules do not refuse it.
bool accepted(const TaskDialogDesign& design) { return !refusesCode(checkRules(design, Language::French)); }

template <typename Reading, typename Read>
const Read* sameInBothLanguages(const Reading& french, const Reading& english) {
    const auto* refusal = std::get_if<ReadRefusal>(&french);
    const auto* refusalInEnglish = std::get_if<ReadRefusal>(&english);
    if (!refusal != !refusalInEnglish) fail("a text refused in one language only");
    if (refusal) {
        checkSentence(refusal->message);
        checkSentence(refusalInEnglish->message);
        return nullptr;
    }
    if (!(std::get<Read>(french) == std::get<Read>(english))) fail("a text read otherwise in English");
    return &std::get<Read>(french);
}

void checkClipboardText(std::string_view text, const TaskDialogCodeForm& form) {
    const TaskDialogReading french = readPascalTaskDialog(text, Language::French);
    const TaskDialogReading english = readPascalTaskDialog(text, Language::English);
    if (const auto* read = sameInBothLanguages<TaskDialogReading, TaskDialogRead>(french, english)) {
        // Code reads back as code, a component as a component, in its library.
        if (accepted(read->design)) {
            checkReadsBack(read->design, {read->target, form.values, form.answers, form.language}, form.language,
                           "the design read from the input");
        }
    }
    const std::optional<PlacedClassLibraryCall> call = readClassLibraryCall(text, Language::French);
    const std::optional<PlacedClassLibraryCall> callInEnglish = readClassLibraryCall(text, Language::English);
    if (call.has_value() != callInEnglish.has_value()) fail("a call found in one language only");
    if (call) sameInBothLanguages<ClassLibraryCallReading, ClassLibraryCallRead>(call->reading, callInEnglish->reading);
}

// Both places that read the clipboard: alike in both languages, and a task
// dialog the designer takes is the one the task dialog window takes.
void checkBothEntryPoints(std::string_view text) {
    const DesignerReading french = readForDesigner(text, Language::French);
    const DesignerReading english = readForDesigner(text, Language::English);
    if (french.index() != english.index()) fail("a text the designer reads otherwise in English");
    const bool same = std::visit(
        [&](const auto& read) {
            using Read = std::decay_t<decltype(read)>;
            if constexpr (std::is_same_v<Read, ReadRefusal>) {
                checkSentence(read.message);
                checkSentence(std::get<ReadRefusal>(english).message);
                return true;
            } else {
                return read == std::get<Read>(english);
            }
        },
        french);
    if (!same) fail("a text the designer reads otherwise in English");
    const TaskDialogReading window = readTaskDialog(text, Language::French);
    const TaskDialogRead* dialog =
        sameInBothLanguages<TaskDialogReading, TaskDialogRead>(window, readTaskDialog(text, Language::English));
    if (const auto* taken = std::get_if<TaskDialogRead>(&french); taken && !(dialog && *dialog == *taken)) {
        fail("the designer takes another task dialog than the task dialog window");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size >= testing::fuzzedDesignHeader) {
        const TaskDialogDesign design = testing::fuzzedDesign(bytes);
        const auto formByte = static_cast<unsigned char>(bytes[7]);
        const Language language = languages[formByte / 4 % 2].value;
        if (accepted(design)) {
            for (CodeTarget target : {CodeTarget::Delphi, CodeTarget::Lazarus, CodeTarget::DelphiDfm, CodeTarget::LazarusLfm}) {
                const TaskDialogCodeForm form{target, valueForms[formByte % 2].value, answerForms[formByte / 2 % 2].value,
                                              language};
                checkReadsBack(design, form, languages[formByte / 8 % 2].value, "the input's design");
            }
        }
        checkClipboardText(bytes, {CodeTarget::Delphi, valueForms[formByte % 2].value,
                                   answerForms[formByte / 2 % 2].value, language});
    } else {
        checkClipboardText(bytes, {});
    }
    checkBothEntryPoints(bytes);
    return 0;
}
