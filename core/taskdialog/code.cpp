#include "taskdialog/code.hpp"

#include <iterator>
#include <span>

#include "taskdialog/code_parts.hpp"
#include "taskdialog/component.hpp"
#include "taskdialog/labels.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora {

namespace taskdialog_code {

namespace {

constexpr std::string_view placeholderIndent = "              ";

using Lines = std::span<const std::string_view>;

// A case or switch opens with <openingBeforeAnswer><answer><openingAfterAnswer>.
// Each block's first line is <beforeAnswer>[<answer>]<beforeValue><value><afterValue>
// and its comment, the answer written there in the If frames only, which
// have no opening.
struct AnswerFrame {
    std::string_view openingBeforeAnswer;
    std::string_view openingAfterAnswer;
    std::string_view beforeAnswer;
    std::string_view beforeValue;
    std::string_view afterValue;
    Lines beforePlaceholder;
    Lines afterPlaceholder;
    bool blankBetweenBlocks;  // otherwise each block ends with its own
    Lines closing;
};

constexpr std::string_view pascalIfBegin[] = {"     begin"};
constexpr std::string_view pascalIfBody[] = {"     end;", blankLine};
constexpr std::string_view pascalCaseBody[] = {"     end;"};
constexpr std::string_view pascalCaseClosing[] = {"     end;", blankLine};
constexpr std::string_view cIfBody[] = {"     }"};
constexpr std::string_view cSwitchBody[] = {"              break;"};
constexpr std::string_view cSwitchClosing[] = {"     }"};

// Indexed by BlockSyntax, then AnswerForm.
constexpr AnswerFrame answerFrames[2][2] = {
    {{{}, {}, "     If ", "=", " then", pascalIfBegin, pascalIfBody, false, {}},
     {"     case ", " of", {}, "     ", ": begin", {}, pascalCaseBody, true, pascalCaseClosing}},
    {{{}, {}, "     if (", " == ", ") {", {}, cIfBody, true, {}},
     {"     switch (", ") {", {}, "     case ", ":", {}, cSwitchBody, true, cSwitchClosing}},
};
static_assert(std::size(answerFrames[0]) == answerForms.size());

// Delphi's mrClose is 8, IDCLOSE, from XE2 on only (11 before): Delphi's
// named form tests Close by its number, which every version answers.
bool delphiCloseByNumber(CommonButton button, const TaskDialogCodeForm& form) {
    return form.target == CodeTarget::Delphi && form.values == ValueForm::Constants && button == CommonButton::Close;
}

std::string answerValue(CommonButton button, const TaskDialogCodeForm& form) {
    const CommonButtonInfo& common = info(button);
    if (form.target == CodeTarget::C) {
        return form.values == ValueForm::Numbers ? std::to_string(common.cAnswer->value) : std::string(common.cAnswer->name);
    }
    if (form.values == ValueForm::Constants && !delphiCloseByNumber(button, form)) return std::string(common.modalResultName);
    return std::to_string(form.target == CodeTarget::Lazarus ? common.lazarusModalResult : common.delphiModalResult());
}

}  // namespace

std::string comment(TextId id, Language language, std::initializer_list<std::string_view> arguments) {
    return "//" + formatText(id, language, arguments);
}

std::string trailingComment(TextId id, Language language, std::initializer_list<std::string_view> arguments) {
    return std::string(statementIndent) + comment(id, language, arguments);
}

std::vector<AnswerBlock> answerBlocks(const TaskDialogDesign& design, const TaskDialogCodeForm& form,
                                      bool closesWithoutCancel) {
    std::vector<AnswerBlock> blocks;
    for (const DialogButton& button : dialogButtons(design)) {
        const auto* custom = std::get_if<CustomButtonRef>(&button);
        std::string comment = formatText(TextId::CodeBlockComment, form.language, {buttonLabel(design, button, form.language)});
        if (!custom && delphiCloseByNumber(std::get<CommonButton>(button), form)) {
            comment = formatText(TextId::TaskDialogCodeCloseByNumber, form.language, {comment});
        }
        blocks.push_back({custom ? std::to_string(customButtonId(custom->index)) : answerValue(std::get<CommonButton>(button), form),
                          std::move(comment)});
    }
    if (closesWithoutCancel) {
        blocks.push_back({answerValue(CommonButton::Cancel, form), std::string(textOf(TextId::TaskDialogCodeClosed, form.language))});
    }
    return blocks;
}

void appendAnswerBlocks(std::vector<std::string>& lines, const std::vector<AnswerBlock>& blocks, BlockSyntax syntax,
                        const TaskDialogCodeForm& form, std::string_view answer) {
    const AnswerFrame& frame = answerFrames[static_cast<std::size_t>(syntax)][static_cast<std::size_t>(form.answers)];
    const bool opens = !frame.openingBeforeAnswer.empty();
    if (opens) lines.push_back(std::string(frame.openingBeforeAnswer) + std::string(answer) + std::string(frame.openingAfterAnswer));
    const std::string placeholder = std::string(placeholderIndent) + comment(TextId::CodePlaceholderComment, form.language);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (frame.blankBetweenBlocks && i > 0) lines.emplace_back(blankLine);
        std::string first(frame.beforeAnswer);
        if (!opens) first += answer;
        first += std::string(frame.beforeValue) + blocks[i].value + std::string(frame.afterValue);
        first += std::string(statementIndent) + "//" + blocks[i].comment;
        lines.push_back(std::move(first));
        lines.insert(lines.end(), frame.beforePlaceholder.begin(), frame.beforePlaceholder.end());
        lines.push_back(placeholder);
        lines.insert(lines.end(), frame.afterPlaceholder.begin(), frame.afterPlaceholder.end());
    }
    lines.insert(lines.end(), frame.closing.begin(), frame.closing.end());
}

std::string_view nameOf(TextId id, const TaskDialogCodeForm& form) { return textOf(id, form.language); }

}  // namespace taskdialog_code

std::vector<std::string> buildTaskDialogCode(const TaskDialogDesign& design, const TaskDialogCodeForm& form) {
    if (isComponent(form.target)) return buildTaskDialogComponent(design, form.target).lines;
    return form.target == CodeTarget::C ? taskdialog_code::buildCCode(design, form)
                                        : taskdialog_code::buildPascalCode(design, form);
}

}  // namespace quillora
