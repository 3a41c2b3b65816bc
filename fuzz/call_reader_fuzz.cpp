// Reads MessageBox calls from arbitrary bytes and aborts, saying why on
// stderr, on anything the reader must never do:
//
// - a design the designer can hold, written in any code form, that does not
//   read back exactly, or, written in the class libraries' calls, as the
//   call shows it (tests/fixtures/message_dlg_designs.hpp): the input's
//   first bytes give the design and the form, the rest its texts;
// - the input itself, as the clipboard's text, read into a design the
//   designer cannot hold, or into one that its own snippets do not give back;
//   or refused with a message that is not a sentence in UTF-8, in French or
//   in English; or read otherwise in one language than in the other.
//
// Input: byte 0 picks the icon, byte 1 the button set, byte 2 the default
// button, byte 3 the box options (bits 0 to 3 the flags, the rest the
// modality), byte 4 the code form and the language of the reading, and byte
// 5 is the separator. The title
// runs from byte 6 to the first separator byte, the message is everything
// after it. Texts are made what the designer holds: UTF-8 (each ill-formed
// sequence a U+FFFD), no null character, no line break in the title.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "messagebox/snippet.hpp"
#include "message_dlg_designs.hpp"
#include "reading/call_reader.hpp"
#include "reading/class_library_call_reader.hpp"
#include "utf16.hpp"

namespace {

using namespace quillora;

constexpr std::size_t headerBytes = 6;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "call reader fault: %s\n", what.c_str());
    std::abort();
}

unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

std::string formName(const CodeForm& form) {
    return std::string(info(form.call).storedWord) + " " + std::string(info(form.values).storedWord) + " " +
           std::string(info(form.answers).storedWord);
}

// The reader reads the Windows calls.
constexpr CallForm windowsCalls[] = {CallForm::WindowsMessageBox, CallForm::ApplicationMessageBox, CallForm::MessageBoxW};
constexpr std::size_t callCount = std::size(windowsCalls);

constexpr std::size_t formCount = callCount * valueForms.size() * answerForms.size();

CodeForm formFrom(unsigned char byte) {
    return {windowsCalls[byte % callCount], valueForms[byte / callCount % valueForms.size()].value,
            answerForms[byte / (callCount * valueForms.size()) % answerForms.size()].value};
}

Language languageFrom(unsigned char byte) { return languages[byte / formCount % languages.size()].value; }

std::string withoutAny(std::string text, std::string_view bytes) {
    std::erase_if(text, [&](char c) { return bytes.find(c) != std::string_view::npos; });
    return text;
}

DesignerChoices choicesFrom(std::string_view bytes) {
    DesignerChoices choices;
    choices.icon = iconKinds[byteOf(bytes[0]) % iconKinds.size()].value;
    choices.buttons = buttonSets[byteOf(bytes[1]) % buttonSets.size()].value;
    choices.defaultButton = defaultButtons[byteOf(bytes[2]) % info(choices.buttons).buttonCount].value;
    for (const BoxFlagInfo& flag : boxFlags) {
        choices.options.flags[static_cast<std::size_t>(flag.value)] =
            (byteOf(bytes[3]) >> static_cast<int>(flag.value)) & 1;
    }
    choices.options.modality = modalities[(byteOf(bytes[3]) >> boxFlags.size()) % modalities.size()].value;
    const std::string_view texts = bytes.substr(headerBytes);
    const std::size_t separator = texts.find(bytes[5]);
    choices.title = withoutAny(testing::wellFormedUtf8(texts.substr(0, separator)), std::string_view("\0\r\n", 3));
    if (separator != std::string_view::npos) {
        choices.message = withoutAny(testing::wellFormedUtf8(texts.substr(separator + 1)), std::string_view("\0", 1));
    }
    return choices;
}

ReadDesign designOf(const DesignerChoices& choices) {
    return {{choices.icon, choices.buttons, choices.defaultButton, choices.options},
            CallTexts{choices.title, choices.message}};
}

// The snippet of `choices` in `form`, read back, must be `expected`.
void checkReadsBack(const DesignerChoices& choices, const CodeForm& form, const ReadDesign& expected,
                    std::string_view what, Language language = Language::French) {
    const CallReading reading = readMessageBoxCall(joinLines(buildSnippet(choices, form)), language);
    if (const auto* refusal = std::get_if<ReadRefusal>(&reading)) {
        fail(std::string(what) + " in the form " + formName(form) + " is refused: " + refusal->message);
    }
    if (!(std::get<ReadDesign>(reading) == expected)) {
        fail(std::string(what) + " in the form " + formName(form) + " reads back otherwise");
    }
}

// The class libraries' code of `choices` in the values and answers of
// `form`, read back, must be the design as the call shows it.
void checkClassLibraryCallsReadBack(const DesignerChoices& choices, const CodeForm& form, Language language) {
    const DesignerChoices shown = testing::shownByClassLibraryCall(choices);
    for (const auto& [call, library] : {std::pair{CallForm::MessageDlgVCL, ClassLibrary::Vcl},
                                        std::pair{CallForm::MessageDlgLCL, ClassLibrary::Lcl}}) {
        const CodeForm written{call, form.values, form.answers};
        if (codeRefusal(choices, written)) continue;
        const ClassLibraryCallReading reading = readMessageDlgCall(joinLines(buildSnippet(choices, written, language)), language);
        if (const auto* refusal = std::get_if<ReadRefusal>(&reading)) {
            fail("the input's design in the form " + formName(written) + " is refused: " + refusal->message);
        }
        const ClassLibraryCallRead& read = std::get<ClassLibraryCallRead>(reading);
        if (!(read.design == designOf(shown)) || read.library != library) {
            fail("the input's design in the form " + formName(written) + " reads back otherwise");
        }
    }
}

void checkSentence(const std::string& message) {
    if (message.empty() || message.back() != '.') fail("a refusal that is not a sentence: " + message);
    if (testing::wellFormedUtf8(message) != message) fail("a refusal that is not UTF-8: " + message);
}

// The input as the clipboard's text: a design that the designer can hold and
// that its own snippets give back, or a refusal fit for the warning box, the
// same in every language but for the refusal's words.
void checkClipboardText(std::string_view text) {
    const CallReading reading = readMessageBoxCall(text, Language::French);
    const CallReading inEnglish = readMessageBoxCall(text, Language::English);
    const auto* refusal = std::get_if<ReadRefusal>(&reading);
    const auto* refusalInEnglish = std::get_if<ReadRefusal>(&inEnglish);
    if (!refusal != !refusalInEnglish) fail("a text refused in one language only");
    if (refusal) {
        checkSentence(refusal->message);
        checkSentence(refusalInEnglish->message);
        return;
    }
    if (!(std::get<ReadDesign>(reading) == std::get<ReadDesign>(inEnglish))) fail("a design read otherwise in English");
    const ReadDesign& design = std::get<ReadDesign>(reading);
    const StyleChoices& style = design.choices;
    if (static_cast<std::size_t>(style.defaultButton) >= info(style.buttons).buttonCount) {
        fail("a default button the set does not have");
    }
    DesignerChoices choices{style.icon, style.buttons, style.defaultButton, "", "", style.options};
    if (design.texts) {
        choices.title = design.texts->title;
        choices.message = design.texts->message;
        if (choices.title.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos) {
            fail("a title with a line break or a null character");
        }
        if (choices.message.find('\0') != std::string::npos) fail("a message with a null character");
    }
    // Typed characters pass through as bytes: ill-formed ones read back in
    // Delphi only, the C literals holding U+FFFD for them.
    const bool wellFormed = testing::wellFormedUtf8(choices.title) == choices.title &&
                            testing::wellFormedUtf8(choices.message) == choices.message;
    for (std::uint8_t byte = 0; byte < formCount; ++byte) {
        const CodeForm form = formFrom(byte);
        if (form.call == CallForm::MessageBoxW && !wellFormed) continue;
        checkReadsBack(choices, form, {style, CallTexts{choices.title, choices.message}},
                       "the design read from the input");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkClipboardText(bytes);
    if (size < headerBytes) return 0;
    const DesignerChoices choices = choicesFrom(bytes);
    checkReadsBack(choices, formFrom(byteOf(bytes[4])), designOf(choices), "the input's design",
                   languageFrom(byteOf(bytes[4])));
    checkClassLibraryCallsReadBack(choices, formFrom(byteOf(bytes[4])), languageFrom(byteOf(bytes[4])));
    return 0;
}
