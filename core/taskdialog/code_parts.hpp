// What the task dialog's writers share: the comments, the labels of the
// user's texts in them, and the answer blocks, whose frames differ between
// Pascal and C only in words.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "code/lines.hpp"
#include "language/texts.hpp"
#include "taskdialog/code.hpp"

namespace quillora::taskdialog_code {

inline constexpr std::string_view statementIndent = "     ";

// "//" and the text: a comment line of its own, or the end of a statement's.
std::string comment(TextId id, Language language, std::initializer_list<std::string_view> arguments = {});
std::string trailingComment(TextId id, Language language, std::initializer_list<std::string_view> arguments = {});

struct AnswerBlock {
    std::string value;    // what the answer is tested against
    std::string comment;  // which button, or closing without one
};

// One block per button the dialog shows, in dialogButtons' order, then one
// for closing by Escape or the close box when the dialog
// `closesWithoutCancel` button of its own. The values are those of the
// target and the form.
std::vector<AnswerBlock> answerBlocks(const TaskDialogDesign& design, const TaskDialogCodeForm& form,
                                      bool closesWithoutCancel);

enum class BlockSyntax { Pascal, C };

// Appends the blocks in the form's frame, testing `answer`; each If block of
// Pascal ends with a blank line, the other frames have one between blocks
// and after their closing.
void appendAnswerBlocks(std::vector<std::string>& lines, const std::vector<AnswerBlock>& blocks, BlockSyntax syntax,
                        const TaskDialogCodeForm& form, std::string_view answer);

// The language's name for something of the code (a variable, a method).
std::string_view nameOf(TextId id, const TaskDialogCodeForm& form);

std::vector<std::string> buildPascalCode(const TaskDialogDesign& design, const TaskDialogCodeForm& form);
std::vector<std::string> buildCCode(const TaskDialogDesign& design, const TaskDialogCodeForm& form);

}  // namespace quillora::taskdialog_code
