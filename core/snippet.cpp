#include "snippet.hpp"

#include "delphi_string.hpp"
#include "source_layout.hpp"

namespace quillora {

namespace {

constexpr std::string_view assignment = "choix:=";
constexpr std::string_view callOpening = "MessageBox(Handle, pchar(";
constexpr std::string_view betweenTexts = ") , pchar(";
constexpr std::string_view callComment = "     //appel de la MessageBox";

// Room to keep after a token that a string expression follows: its first
// character, in quotes, and a possible " +".
constexpr std::size_t roomForExpressionStart = 2 + 4 + SourceLayout::plusWidth;

// Appends the call expression as it stands on the snippet's third line, after
// "choix:=" and before the trailing comment.
void appendCallExpression(std::string& out, const DesignerChoices& choices) {
    // Continuation lines line up under the message's opening quote.
    const std::size_t indent = assignment.size() + callOpening.size();
    out.reserve(out.size() + 64 + callComment.size() + expressionSizeHint(choices.message, indent) +
                expressionSizeHint(choices.title, indent));
    SourceLayout layout(out, assignment.size(), indent);
    layout.write(callOpening);
    writeStringExpression(layout, choices.message);
    layout.writeToken(betweenTexts, roomForExpressionStart);
    writeStringExpression(layout, choices.title);
    layout.writeToken("), " + std::to_string(composeStyle(choices)) + ");", callComment.size());
}

}  // namespace

std::string buildCallExpression(const DesignerChoices& choices) {
    std::string call;
    appendCallExpression(call, choices);
    return call;
}

std::array<std::string, 5> responseBlock(Response response) {
    const ResponseInfo& button = info(response);
    return {"     If choix=" + std::to_string(button.answer) + " then     //si clic sur " + std::string(button.word),
            "     begin", std::string(placeholderLine), "     end;", std::string(blankLine)};
}

std::array<std::string, 4> snippetOpening(const DesignerChoices& choices) {
    std::string call(assignment);
    appendCallExpression(call, choices);
    call += callComment;
    return {"var choix: integer;", "begin", std::move(call), std::string(blankLine)};
}

std::vector<std::string> buildSnippet(const DesignerChoices& choices) {
    const auto buttons = info(choices.buttons).responses();
    std::vector<std::string> lines;
    lines.reserve(5 + 5 * buttons.size());
    for (std::string& line : snippetOpening(choices)) lines.push_back(std::move(line));
    for (Response response : buttons) {
        for (std::string& line : responseBlock(response)) lines.push_back(std::move(line));
    }
    lines.emplace_back(snippetClosing);
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::size_t size = 0;
    for (const std::string& line : lines) size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) text += "\r\n";
        text += lines[i];
    }
    return text;
}

}  // namespace quillora
