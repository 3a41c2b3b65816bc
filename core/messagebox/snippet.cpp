#include "messagebox/snippet.hpp"

#include <algorithm>
#include <iterator>
#include <span>

#include "literals/c_string.hpp"
#include "literals/delphi_string.hpp"
#include "literals/source_layout.hpp"
#include "messagebox/message_dlg.hpp"

namespace quillora {

namespace {

using Lines = std::span<const std::string_view>;

// The frames' lines are patterns: {0} stands for the variable that holds the
// answer, {1} for the words of the placeholder's comment.
constexpr std::string_view commentGap = "     //";
constexpr std::string_view placeholderPattern = "              //{1}";

enum class ProgrammingLanguage { Delphi, C };

struct LanguageFrame {
    std::string_view assignment;   // of the call's answer, before the call
    std::string_view styleJoiner;  // between the named values of the style
    Lines beforeCall;
    Lines afterBlocks;  // after the answer form's closing lines
};

constexpr std::string_view delphiBeforeCall[] = {"var {0}: integer;", "begin"};
constexpr std::string_view delphiAfterBlocks[] = {"end;"};

constexpr LanguageFrame languageFrames[] = {
    {"{0}:=", " or ", delphiBeforeCall, delphiAfterBlocks},  // Delphi
    {"int {0} = ", " | ", {}, {}},                           // C
};

// The Windows calls, indexed by CallForm; the class library's, which come
// after them, are message_dlg.hpp's, all in Delphi.
struct CallFrame {
    ProgrammingLanguage language;
    std::string_view opening;       // up to the message
    std::string_view betweenTexts;  // from the message to the title
    std::string_view beforeStyle;   // from the title to the style
};

constexpr CallFrame callFrames[] = {
    {ProgrammingLanguage::Delphi, "MessageBox(Handle, pchar(", ") , pchar(", "), "},  // WindowsMessageBox
    {ProgrammingLanguage::Delphi, "Application.MessageBox(pchar(", "), pchar(", "), "},
    {ProgrammingLanguage::C, "MessageBoxW(hWnd, ", ", ", ", "},
};
static_assert([] {
    for (const auto& call : callForms) {
        if (callsClassLibrary(call.value) != (static_cast<std::size_t>(call.value) >= std::size(callFrames))) return false;
    }
    return true;
}());

// A block's first line is <beforeAnswer><answer><afterAnswer><commentGap><block comment>.
struct AnswerFrame {
    Lines opening;  // after the blank line that follows the call
    std::string_view beforeAnswer;
    std::string_view afterAnswer;
    Lines body;
    bool blankBetweenBlocks;  // otherwise each block ends with its own
    Lines closing;
};

constexpr std::string_view delphiIfBody[] = {"     begin", placeholderPattern, "     end;", blankLine};
constexpr std::string_view delphiCaseOpening[] = {"     case {0} of"};
constexpr std::string_view delphiCaseBody[] = {placeholderPattern, "     end;"};
constexpr std::string_view delphiCaseClosing[] = {"     end;", blankLine};
constexpr std::string_view cIfBody[] = {placeholderPattern, "     }"};
constexpr std::string_view cSwitchOpening[] = {"     switch ({0}) {"};
constexpr std::string_view cSwitchBody[] = {placeholderPattern, "              break;"};
constexpr std::string_view cSwitchClosing[] = {"     }"};

// Indexed by ProgrammingLanguage, then AnswerForm.
constexpr AnswerFrame answerFrames[2][2] = {
    {{{}, "     If {0}=", " then", delphiIfBody, false, {}},
     {delphiCaseOpening, "     ", ": begin", delphiCaseBody, true, delphiCaseClosing}},
    {{{}, "     if ({0} == ", ") {", cIfBody, true, {}},
     {cSwitchOpening, "     case ", ":", cSwitchBody, true, cSwitchClosing}},
};
static_assert(std::size(answerFrames[0]) == answerForms.size());

// Free Pascal's Windows unit (3.2.2, the one Lazarus uses) lacks these
// answers' constants, which Delphi's declares: a named Delphi snippet that
// tests them declares them itself, and compiles with both.
constexpr Response answersMissingFromFreePascal[] = {Response::TryAgain, Response::Continue};

const CallFrame& callFrame(const CodeForm& form) { return callFrames[static_cast<std::size_t>(form.call)]; }

ProgrammingLanguage programmingLanguage(const CodeForm& form) {
    return form.call == CallForm::MessageBoxW ? ProgrammingLanguage::C : ProgrammingLanguage::Delphi;
}

const LanguageFrame& languageFrame(const CodeForm& form) {
    return languageFrames[static_cast<std::size_t>(programmingLanguage(form))];
}

const AnswerFrame& answerFrame(const CodeForm& form) {
    return answerFrames[static_cast<std::size_t>(programmingLanguage(form))][static_cast<std::size_t>(form.answers)];
}

std::string frameLine(std::string_view pattern, Language language) {
    return formatPattern(pattern,
                         {textOf(TextId::CodeAnswerVariable, language), textOf(TextId::CodePlaceholderComment, language)});
}

void append(std::vector<std::string>& lines, Lines more, Language language) {
    for (std::string_view line : more) lines.push_back(frameLine(line, language));
}

// The style as a number, or as its constants in the order of the designer
// and its menu; names for no bit (MB_DEFBUTTON1, MB_APPLMODAL) are left out.
std::string styleText(const DesignerChoices& choices, const CodeForm& form) {
    if (form.values == ValueForm::Numbers) return std::to_string(composeStyle(choices));
    const std::string_view joiner = languageFrame(form).styleJoiner;
    std::string text;
    const auto add = [&](const WindowsConstant* constant) {
        if (!constant || constant->alias) return;
        if (!text.empty()) text += joiner;
        text += constant->name;
    };
    add(info(choices.buttons).constant);
    add(info(choices.icon).constant);
    add(info(choices.defaultButton).constant);
    for (const BoxFlagInfo& flag : boxFlags) {
        if (choices.options.flags[static_cast<std::size_t>(flag.value)]) add(flag.constant);
    }
    add(info(choices.options.modality).constant);
    return text;
}

std::string answerText(Response response, const CodeForm& form) {
    if (callsClassLibrary(form.call)) return classLibraryAnswer(response, form.values);
    const ResponseInfo& button = info(response);
    return form.values == ValueForm::Numbers ? std::to_string(button.answer) : std::string(button.constant->name);
}

// What stands before and after the call on its line, in the snippet's language.
struct CallLineEnds {
    std::string assignment;
    std::string comment;

    CallLineEnds(const DesignerChoices& choices, const CodeForm& form, Language language)
        : assignment(frameLine(languageFrame(form).assignment, language)),
          comment(std::string(commentGap) +
                  (callsClassLibrary(form.call)
                       ? formatText(TextId::ClassLibraryCodeCall, language, {classLibraryFunction(choices, form.call)})
                       : std::string(textOf(TextId::CodeCallComment, language)))) {}
};

void appendDelphiCall(std::string& out, const DesignerChoices& choices, const CallFrame& call, std::string_view style,
                      const CallLineEnds& ends) {
    const std::size_t column = ends.assignment.size();
    // Continuation lines line up under the message's opening quote.
    const std::size_t indent = column + call.opening.size();
    out.reserve(out.size() + 64 + style.size() + ends.comment.size() + expressionSizeHint(choices.message, indent) +
                expressionSizeHint(choices.title, indent));
    SourceLayout layout(out, column, indent);
    layout.write(call.opening);
    writeStringExpression(layout, choices.message);
    layout.writeToken(call.betweenTexts, roomForExpressionStart);
    writeStringExpression(layout, choices.title);
    layout.writeToken(std::string(call.beforeStyle) + std::string(style) + ");", ends.comment.size());
}

// C compilers take lines of any length: only line breaks of the texts and
// literals cut at their limit start new lines.
void appendCCall(std::string& out, const DesignerChoices& choices, const CallFrame& call, std::string_view style,
                 const CallLineEnds& ends) {
    std::size_t column = ends.assignment.size() + call.opening.size();
    out.reserve(out.size() + 64 + style.size() + ends.comment.size() + wideLiteralsSizeHint(choices.message, column) +
                wideLiteralsSizeHint(choices.title, column));
    out += call.opening;
    column = writeWideStringLiterals(out, choices.message, column) + call.betweenTexts.size();
    out += call.betweenTexts;
    writeWideStringLiterals(out, choices.title, column);
    out += call.beforeStyle;
    out += style;
    out += ");";
}

// Appends the Windows call as it stands on the call line, after the assignment.
void appendCallExpression(std::string& out, const DesignerChoices& choices, const CodeForm& form,
                          const CallLineEnds& ends) {
    const CallFrame& call = callFrame(form);
    const std::string style = styleText(choices, form);
    if (call.language == ProgrammingLanguage::Delphi) {
        appendDelphiCall(out, choices, call, style, ends);
    } else {
        appendCCall(out, choices, call, style, ends);
    }
}

// The lines a Delphi snippet may need before its variable: a warning where
// Delphi's 32-bit compiler would refuse its texts, and the declarations of
// the answers' constants that Free Pascal lacks.
void appendDelphiPreamble(std::vector<std::string>& lines, const DesignerChoices& choices, const CodeForm& form,
                          Language language) {
    if (passesRoutineStringLimit(choices.message, choices.title)) {
        lines.push_back("// " + std::string(textOf(TextId::CodeRejectedByDelphi32, language)));
    }
    if (form.values != ValueForm::Constants) return;
    std::string declarations;
    for (Response response : info(choices.buttons).responses()) {
        if (std::ranges::find(answersMissingFromFreePascal, response) == std::end(answersMissingFromFreePascal)) continue;
        declarations += declarations.empty() ? "const " : " ";
        declarations += std::string(info(response).constant->name) + " = " + std::to_string(info(response).answer) + ";";
    }
    if (declarations.empty()) return;
    lines.push_back(declarations + std::string(commentGap) +
                    std::string(textOf(TextId::CodeConstantsMissingFromFreePascal, language)));
}

}  // namespace

std::string placeholderLine(Language language) { return frameLine(placeholderPattern, language); }

std::optional<TextId> codeRefusal(const DesignerChoices& choices, const CodeForm& form) {
    return callsClassLibrary(form.call) ? classLibraryRefusal(choices, form.call) : std::nullopt;
}

std::string buildCallExpression(const DesignerChoices& choices, const CodeForm& form, Language language) {
    const CallLineEnds ends(choices, form, language);
    if (callsClassLibrary(form.call)) {
        return classLibraryCall(choices, form.call, language, ends.assignment.size(), ends.comment.size());
    }
    std::string call;
    appendCallExpression(call, choices, form, ends);
    return call;
}

std::vector<std::string> snippetOpening(const DesignerChoices& choices, const CodeForm& form, Language language) {
    if (codeRefusal(choices, form)) return {};
    std::vector<std::string> lines;
    const CallLineEnds ends(choices, form, language);
    if (callsClassLibrary(form.call)) {
        lines = classLibraryNotes(choices, form.call, language);
        append(lines, languageFrame(form).beforeCall, language);
        for (std::string& line : classLibraryStatement(choices, form.call, language, ends.assignment, ends.comment)) {
            lines.push_back(std::move(line));
        }
    } else {
        if (programmingLanguage(form) == ProgrammingLanguage::Delphi) appendDelphiPreamble(lines, choices, form, language);
        append(lines, languageFrame(form).beforeCall, language);
        std::string call = ends.assignment;
        appendCallExpression(call, choices, form, ends);
        call += ends.comment;
        lines.push_back(std::move(call));
    }
    lines.emplace_back(blankLine);
    append(lines, answerFrame(form).opening, language);
    return lines;
}

std::vector<std::string> responseBlock(Response response, ButtonSet set, const CodeForm& form, Language language) {
    const AnswerFrame& frame = answerFrame(form);
    std::vector<std::string> lines;
    if (frame.blankBetweenBlocks && response != info(set).responses().front()) lines.emplace_back(blankLine);
    lines.push_back(frameLine(frame.beforeAnswer, language) + answerText(response, form) +
                    std::string(frame.afterAnswer) + std::string(commentGap) +
                    formatText(TextId::CodeBlockComment, language, {textOf(info(response).word, language)}));
    append(lines, frame.body, language);
    return lines;
}

std::vector<std::string> snippetClosing(const CodeForm& form, Language language) {
    std::vector<std::string> lines;
    append(lines, answerFrame(form).closing, language);
    append(lines, languageFrame(form).afterBlocks, language);
    return lines;
}

std::vector<std::string> buildSnippet(const DesignerChoices& choices, const CodeForm& form, Language language) {
    if (codeRefusal(choices, form)) return {};
    std::vector<std::string> lines = snippetOpening(choices, form, language);
    for (Response response : info(choices.buttons).responses()) {
        for (std::string& line : responseBlock(response, choices.buttons, form, language)) lines.push_back(std::move(line));
    }
    for (std::string& line : snippetClosing(form, language)) lines.push_back(std::move(line));
    return lines;
}

}  // namespace quillora
