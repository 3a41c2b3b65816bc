// Builds the snippet from arbitrary bytes, in both Delphi calls and in C / C++,
// in French and in English, and aborts, saying why on stderr, on anything it
// must never do: a wrong frame, a text that does not read back exactly, a
// character string (quoted pieces and #N codes written together) or a line
// over Delphi's limits, a missing or needless warning of Delphi's 32-bit
// limit, a character cut in two, a C literal that a compiler would refuse or
// read otherwise, or one over 2,000 characters.
//
// Input: byte 0 picks the icon, byte 1 the button set, byte 2 the default
// button and byte 3 is the separator. The title runs from byte 4 to the first
// separator byte, the message is everything after it (separators included).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "c_decoder.hpp"
#include "delphi_decoder.hpp"
#include "language/texts.hpp"
#include "messagebox/snippet.hpp"
#include "pascal_strings.hpp"
#include "utf16.hpp"

namespace {

using namespace quillora;

constexpr std::size_t headerBytes = 4;
constexpr std::size_t maxLineBytes = 1023;
constexpr std::size_t maxCLiteralChars = 2000;
// Delphi's 32-bit compiler refuses more than 65,535 bytes of string
// constants in a routine, two bytes a UTF-16 unit.
constexpr std::size_t maxDelphi32Units = 65535 / 2;

// The lines around the call in one language: French as the program has always
// written them, English as the table of texts gives it.
struct Frame {
    std::string variableLine;
    std::string callPrefix;
    std::string cCallPrefix;
    std::string callComment;
    std::string delphi32Warning;
};

Frame englishFrame() {
    const std::string variable(textOf(TextId::CodeAnswerVariable, Language::English));
    return {"var " + variable + ": integer;", variable + ":=", "int " + variable + " = ",
            "     //" + std::string(textOf(TextId::CodeCallComment, Language::English)),
            "// " + std::string(textOf(TextId::CodeRejectedByDelphi32, Language::English))};
}

const std::pair<Language, Frame> frames[] = {
    {Language::French,
     {"var choix: integer;", "choix:=", "int choix = ", "     //appel de la MessageBox",
      "// Attention : le compilateur Delphi 32 bits refuse ce code (E2283)."}},
    {Language::English, englishFrame()},
};

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "snippet fault: %s\n", what.c_str());
    std::abort();
}

void expectLine(const std::vector<std::string>& lines, std::size_t index, std::string_view expected) {
    if (lines[index] != expected) {
        fail("line " + std::to_string(index + 1) + " is \"" + lines[index] + "\" instead of \"" +
             std::string(expected) + "\"");
    }
}

unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }
bool isContinuationByte(char c) { return (byteOf(c) & 0xC0) == 0x80; }

// Well-formed UTF-8 as Unicode defines it: no overlong forms, no surrogates,
// nothing above U+10FFFF.
bool isValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char lead = byteOf(s[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char secondLow = 0x80, secondHigh = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) secondLow = 0xA0;
            if (lead == 0xED) secondHigh = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) secondLow = 0x90;
            if (lead == 0xF4) secondHigh = 0x8F;
        } else {
            return false;
        }
        if (i + length > s.size()) return false;
        if (byteOf(s[i + 1]) < secondLow || byteOf(s[i + 1]) > secondHigh) return false;
        for (std::size_t k = 2; k < length; ++k) {
            if (!isContinuationByte(s[i + k])) return false;
        }
        i += length;
    }
    return true;
}

// The text's bytes that land inside quotes: all but the control characters.
std::size_t quotedBytes(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += byteOf(c) >= 0x20;
    return count;
}

// A quoted piece as written has its apostrophes doubled.
std::size_t unescapedSize(std::string_view literal) {
    std::size_t apostrophes = 0;
    for (char c : literal) apostrophes += c == '\'';
    return literal.size() - apostrophes / 2;
}

void checkLiterals(const DesignerChoices& choices, const testing::DecodedCall& call) {
    // The message's pieces come first; they hold its quoted bytes, the title's the rest.
    const std::size_t messageQuotedBytes = quotedBytes(choices.message);
    const bool messageIsUtf8 = isValidUtf8(choices.message);
    const bool titleIsUtf8 = isValidUtf8(choices.title);
    std::size_t quotedSoFar = 0;
    for (std::string_view literal : call.literals) {
        const bool fromUtf8Text = quotedSoFar < messageQuotedBytes ? messageIsUtf8 : titleIsUtf8;
        if (fromUtf8Text && !isValidUtf8(literal)) {
            fail("a quoted piece cut inside a character: '" + std::string(literal) + "'");
        }
        quotedSoFar += unescapedSize(literal);
    }
}

void checkCall(const DesignerChoices& choices, std::string_view callLine, const Frame& frame) {
    if (!callLine.starts_with(frame.callPrefix) || !callLine.ends_with(frame.callComment)) {
        fail("the call line does not start with \"" + frame.callPrefix + "\" and end with its comment");
    }
    testing::DecodedCall call;
    try {
        const std::size_t expressionSize = callLine.size() - frame.callPrefix.size() - frame.callComment.size();
        call = testing::decodeCall(callLine.substr(frame.callPrefix.size(), expressionSize));
    } catch (const testing::DecodeError& error) {
        fail(std::string("the call does not read back: ") + error.what());
    }
    if (call.message != choices.message) fail("the message reads back as \"" + call.message + "\"");
    if (call.title != choices.title) fail("the title reads back as \"" + call.title + "\"");
    if (call.style != composeStyle(choices)) fail("the style reads back as " + std::to_string(call.style));
    checkLiterals(choices, call);
}

bool passesDelphi32Limit(const DesignerChoices& choices) {
    return testing::utf16Of(choices.message).size() + testing::utf16Of(choices.title).size() > maxDelphi32Units;
}

void checkDelphiSnippet(const DesignerChoices& choices, CallForm call, Language language, const Frame& frame) {
    const std::vector<std::string> lines = buildSnippet(choices, {call}, language);
    const std::size_t warning = passesDelphi32Limit(choices) ? 1 : 0;
    const std::size_t expectedLines = warning + 5 + 5 * info(choices.buttons).buttonCount;
    if (lines.size() != expectedLines) {
        fail(std::to_string(lines.size()) + " lines instead of " + std::to_string(expectedLines));
    }
    if (warning) expectLine(lines, 0, frame.delphi32Warning);
    expectLine(lines, warning, frame.variableLine);
    expectLine(lines, warning + 1, "begin");
    expectLine(lines, warning + 3, " ");
    expectLine(lines, lines.size() - 2, " ");
    expectLine(lines, lines.size() - 1, "end;");
    checkCall(choices, lines[warning + 2], frame);
    const std::string text = joinLines(lines);
    for (std::size_t length : testing::physicalLineLengths(text)) {
        if (length > maxLineBytes) fail("a line of " + std::to_string(length) + " bytes");
    }
    try {
        const std::size_t longest = testing::longestCharacterString(text);
        if (longest > testing::delphiCharacterStringLimit) fail("a character string of " + std::to_string(longest));
    } catch (const testing::DecodeError& error) {
        fail(std::string("the snippet's strings do not read: ") + error.what());
    }
}

// The C / C++ texts read back as their UTF-16 form, malformed UTF-8 as U+FFFD.
void checkCCall(const DesignerChoices& choices, std::string_view callLine, const Frame& frame) {
    if (!callLine.starts_with(frame.cCallPrefix) || !callLine.ends_with(frame.callComment)) {
        fail("the C call line does not start with \"" + frame.cCallPrefix + "\" and end with its comment");
    }
    testing::DecodedWideCall call;
    try {
        const std::size_t expressionSize = callLine.size() - frame.cCallPrefix.size() - frame.callComment.size();
        call = testing::decodeWideCall(callLine.substr(frame.cCallPrefix.size(), expressionSize));
    } catch (const testing::DecodeError& error) {
        fail(std::string("the C call does not read back: ") + error.what());
    }
    if (call.message != testing::utf16Of(choices.message)) fail("the C message reads back otherwise");
    if (call.title != testing::utf16Of(choices.title)) fail("the C title reads back otherwise");
    if (call.style != composeStyle(choices)) fail("the C style reads back as " + std::to_string(call.style));
    for (std::string_view literal : call.literals) {
        if (literal.size() > maxCLiteralChars) fail("a C literal of " + std::to_string(literal.size()) + " characters");
    }
}

void checkCSnippet(const DesignerChoices& choices, Language language, const Frame& frame) {
    const std::vector<std::string> lines = buildSnippet(choices, {CallForm::MessageBoxW}, language);
    // The call, a blank line, then three lines a block and a blank line between blocks.
    const std::size_t expectedLines = 1 + 4 * info(choices.buttons).buttonCount;
    if (lines.size() != expectedLines) {
        fail(std::to_string(lines.size()) + " C lines instead of " + std::to_string(expectedLines));
    }
    expectLine(lines, 1, " ");
    checkCCall(choices, lines[0], frame);
}

DesignerChoices choicesFrom(std::string_view bytes) {
    DesignerChoices choices;
    choices.icon = iconKinds[byteOf(bytes[0]) % iconKinds.size()].value;
    choices.buttons = buttonSets[byteOf(bytes[1]) % buttonSets.size()].value;
    // The designer offers only as many default buttons as the box has.
    choices.defaultButton = defaultButtons[byteOf(bytes[2]) % info(choices.buttons).buttonCount].value;
    const std::string_view texts = bytes.substr(headerBytes);
    const std::size_t separator = texts.find(bytes[3]);
    choices.title = texts.substr(0, separator);
    if (separator != std::string_view::npos) choices.message = texts.substr(separator + 1);
    return choices;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < headerBytes) return 0;
    const DesignerChoices choices = choicesFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const auto& [language, frame] : frames) {
        checkDelphiSnippet(choices, CallForm::WindowsMessageBox, language, frame);
        checkDelphiSnippet(choices, CallForm::ApplicationMessageBox, language, frame);
        checkCSnippet(choices, language, frame);
    }
    return 0;
}
