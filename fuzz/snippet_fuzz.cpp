// Builds the snippet from arbitrary bytes, in both Delphi calls, in C / C++
// and in the class libraries' MessageDlg and its family, in French and in
// English, and aborts, saying why on stderr, on anything it must never do: a
// wrong frame, a text that does not read back exactly, a character string
// (quoted pieces and #N codes written together) or a line over Delphi's
// limits, a missing or needless warning of Delphi's 32-bit limit, a
// character cut in two, a C literal that a compiler would refuse or read
// otherwise, or one over 2,000 characters; for the class libraries, a call
// that does not pass the design's type, buttons and default button, or code
// written for the set Delphi's MessageDlg cannot show.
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

// The pieces of a text that is well-formed UTF-8 are well-formed UTF-8: no
// character is cut in two.
void checkPieces(std::string_view text, const std::vector<std::string_view>& literals) {
    if (!isValidUtf8(text)) return;
    for (std::string_view literal : literals) {
        if (!isValidUtf8(literal)) fail("a quoted piece cut inside a character: '" + std::string(literal) + "'");
    }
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

// No line over 1023 bytes nor character string over 255 characters.
void checkDelphiLimits(const std::vector<std::string>& lines) {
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
    checkDelphiLimits(lines);
}

// The class libraries' names for the design, as their documentation gives
// them: the dialog's type in IconKind's order, and each set's buttons.
constexpr std::string_view dialogTypes[] = {"mtInformation", "mtError", "mtConfirmation", "mtWarning", "mtCustom"};

struct LibraryButtons {
    std::string_view set;  // TMsgDlgButtons, or QuestionDlg's results; empty where Delphi has none
    std::string_view defaults[3];
};

constexpr LibraryButtons libraryButtons[] = {
    {"[mbOK]", {"mbOK"}},
    {"[mbOK, mbCancel]", {"mbOK", "mbCancel"}},
    {"[mbAbort, mbRetry, mbIgnore]", {"mbAbort", "mbRetry", "mbIgnore"}},
    {"[mbYes, mbNo, mbCancel]", {"mbYes", "mbNo", "mbCancel"}},
    {"[mbYes, mbNo]", {"mbYes", "mbNo"}},
    {"[mbRetry, mbCancel]", {"mbRetry", "mbCancel"}},
    {"", {}},
};

// The arguments of a call written from `open`, its opening parenthesis, to
// the closing one: split at the commas outside quotes and brackets,
// surrounding white space left out.
std::vector<std::string_view> callArguments(std::string_view code, std::size_t open) {
    std::vector<std::string_view> arguments;
    int depth = 0;
    bool quoted = false;
    std::size_t start = open + 1;
    const auto push = [&](std::size_t end) {
        std::string_view argument = code.substr(start, end - start);
        const std::size_t first = argument.find_first_not_of(" \r\n");
        argument.remove_prefix(first == std::string_view::npos ? argument.size() : first);
        argument.remove_suffix(argument.size() - (argument.find_last_not_of(" \r\n") + 1));
        arguments.push_back(argument);
        start = end + 1;
    };
    for (std::size_t i = open + 1; i < code.size(); ++i) {
        const char c = code[i];
        if (c == '\'') quoted = !quoted;
        if (quoted) continue;
        if (c == '[' || c == '(') ++depth;
        if (c == ']') --depth;
        if (c == ')' && depth-- == 0) {
            push(i);
            return arguments;
        }
        if (c == ',' && depth == 0) push(i);
    }
    fail("a call without its closing parenthesis");
}

std::string decodedText(std::string_view expression, const char* which) {
    try {
        const testing::DecodedExpression decoded = testing::decodeExpression(expression);
        checkPieces(decoded.text, decoded.literals);
        return decoded.text;
    } catch (const testing::DecodeError& error) {
        fail(std::string("the ") + which + " does not read back: " + error.what());
    }
}

void expectArgument(const std::vector<std::string_view>& arguments, std::size_t index, std::string_view expected) {
    if (index >= arguments.size() || arguments[index] != expected) {
        fail("argument " + std::to_string(index + 1) + " is not " + std::string(expected));
    }
}

// MessageDlg, CreateMessageDialog or QuestionDlg, in the snippet's frame:
// the texts read back, the design's type, buttons and default button
// passed, Delphi's limits held; nothing at all for the set Delphi refuses.
void checkClassLibrarySnippet(const DesignerChoices& choices, CallForm call, Language language, const Frame& frame) {
    const std::vector<std::string> lines = buildSnippet(choices, {call}, language);
    const bool delphi = call == CallForm::MessageDlgVCL;
    const LibraryButtons& buttons = libraryButtons[static_cast<std::size_t>(choices.buttons)];
    if (buttons.set.empty() && delphi) {
        if (!lines.empty()) fail("code for a set that Delphi's MessageDlg has no buttons for");
        return;
    }
    const bool titled = !choices.title.empty();
    const bool question = buttons.set.empty();
    const std::size_t notes = 1 + (delphi && passesDelphi32Limit(choices)) + !titled + question;
    const std::size_t statement = delphi && titled ? 7 : 1;
    const std::size_t expectedLines = notes + 2 + statement + 1 + 5 * info(choices.buttons).buttonCount + 1;
    if (lines.size() != expectedLines) fail(std::to_string(lines.size()) + " lines instead of " + std::to_string(expectedLines));
    for (std::size_t i = 0; i < notes; ++i) {
        if (!lines[i].starts_with("//")) fail("line " + std::to_string(i + 1) + " is no comment");
    }
    if (delphi && passesDelphi32Limit(choices)) expectLine(lines, 1, frame.delphi32Warning);
    expectLine(lines, notes, frame.variableLine);
    expectLine(lines, notes + 1, "begin");
    expectLine(lines, notes + 2 + statement, " ");
    expectLine(lines, lines.size() - 1, "end;");
    checkDelphiLimits(lines);

    const std::string& callLine = lines[notes + 2];
    const std::string_view function =
        delphi ? (titled ? "CreateMessageDialog" : "MessageDlg") : (question ? "QuestionDlg" : "MessageDlg");
    const std::string start = (delphi && titled ? "with " : frame.callPrefix) + std::string(function) + "(";
    const std::string comment = "     //" + formatText(TextId::ClassLibraryCodeCall, language, {function});
    if (!callLine.starts_with(start) || !callLine.ends_with(comment)) {
        fail("the call line does not start with \"" + start + "\" and end with its comment");
    }
    const std::vector<std::string_view> arguments = callArguments(callLine, start.size() - 1);
    const std::size_t textArguments = delphi ? 1 : 2;
    if (!delphi && decodedText(arguments[0], "title") != choices.title) fail("the title reads back otherwise");
    if (decodedText(arguments[textArguments - 1], "message") != choices.message) fail("the message reads back otherwise");
    expectArgument(arguments, textArguments, dialogTypes[static_cast<std::size_t>(choices.icon)]);
    const std::string_view defaultButton = buttons.defaults[static_cast<std::size_t>(choices.defaultButton)];
    if (question) {
        if (arguments.size() != textArguments + 3 || arguments.back() != "0") fail("QuestionDlg's arguments are not right");
        const std::string_view results = arguments[textArguments + 1];
        const std::size_t isDefault = results.find("'IsDefault'");
        const std::size_t defaultAt = static_cast<std::size_t>(choices.defaultButton);
        const std::size_t result[] = {results.find("mrCancel"), results.find("10,"), results.find("11,")};
        if (result[0] > result[1] || result[1] > result[2] || isDefault == std::string_view::npos ||
            isDefault < result[defaultAt] || (defaultAt < 2 && isDefault > result[defaultAt + 1])) {
            fail("QuestionDlg's buttons are not Cancel, Try Again, Continue with the default marked");
        }
    } else {
        expectArgument(arguments, textArguments + 1, buttons.set);
        if (!(delphi && titled)) expectArgument(arguments, textArguments + 2, "0");
        expectArgument(arguments, arguments.size() - 1, defaultButton);
    }
    if (delphi && titled) {
        const std::string caption = lines[notes + 4];
        if (!caption.starts_with("     Caption:=") || !caption.ends_with(";")) fail("no caption set");
        if (decodedText(std::string_view(caption).substr(14, caption.size() - 15), "caption") != choices.title) {
            fail("the caption reads back otherwise");
        }
        expectLine(lines, notes + 5, "     " + frame.callPrefix + "ShowModal;");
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
        checkClassLibrarySnippet(choices, CallForm::MessageDlgVCL, language, frame);
        checkClassLibrarySnippet(choices, CallForm::MessageDlgLCL, language, frame);
    }
    return 0;
}
