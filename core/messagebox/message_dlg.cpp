#include "messagebox/message_dlg.hpp"

#include <algorithm>
#include <array>
#include <iterator>

#include "literals/delphi_string.hpp"
#include "literals/source_layout.hpp"
#include "messagebox/class_library_names.hpp"

namespace quillora {

namespace {

// The captions QuestionDlg's buttons are given.
struct QuestionCaption {
    Response response;
    TextId caption;
};

constexpr QuestionCaption questionCaptions[] = {
    {Response::Cancel, TextId::ClassLibraryCaptionCancel},
    {Response::TryAgain, TextId::ClassLibraryCaptionTryAgain},
    {Response::Continue, TextId::ClassLibraryCaptionContinue},
};

// Neither library has a button for Try Again or Continue.
constexpr bool hasLibraryButton(Response response) { return !msgDlgButtonOf(response).empty(); }

constexpr bool everyButtonInTheLibrary(const ButtonSetInfo& set) { return std::ranges::all_of(set.responses(), hasLibraryButton); }

// Every button of a set that QuestionDlg shows has its caption.
static_assert([] {
    for (const ButtonSetInfo& set : buttonSets) {
        if (everyButtonInTheLibrary(set)) continue;
        for (Response response : set.responses()) {
            if (std::ranges::find(questionCaptions, response, &QuestionCaption::response) == std::end(questionCaptions)) {
                return false;
            }
        }
    }
    return true;
}());

// Which function shows the design's box.
enum class Function { VclMessageDlg, CreateMessageDialog, LclMessageDlg, QuestionDlg };

constexpr std::string_view functionNames[] = {"MessageDlg", "CreateMessageDialog", "MessageDlg", "QuestionDlg"};

Function functionFor(const DesignerChoices& choices, CallForm call) {
    if (call == CallForm::MessageDlgLCL) {
        return everyButtonInTheLibrary(info(choices.buttons)) ? Function::LclMessageDlg : Function::QuestionDlg;
    }
    return choices.title.empty() ? Function::VclMessageDlg : Function::CreateMessageDialog;
}

// The answer of the default button: a default past the set's buttons, which
// a style may say, is the first, as Windows takes it.
Response defaultResponse(const DesignerChoices& choices) {
    const auto buttons = info(choices.buttons).responses();
    const auto index = static_cast<std::size_t>(choices.defaultButton);
    return index < buttons.size() ? buttons[index] : buttons.front();
}

// A menu item's caption as a comment names it, without the & of its access key.
std::string withoutAccessKey(std::string_view caption) {
    std::string text;
    std::ranges::copy_if(caption, std::back_inserter(text), [](char c) { return c != '&'; });
    return text;
}

// The box options of the "Boîte" menu that the design checks, quoted as the
// menu names them, in menu order.
std::string checkedOptions(const BoxOptions& options, Language language) {
    std::string names;
    const auto add = [&](TextId caption) {
        if (!names.empty()) names += ", ";
        names += formatText(TextId::Quoted, language, {withoutAccessKey(textOf(caption, language))});
    };
    for (const BoxFlagInfo& flag : boxFlags) {
        if (options.flags[static_cast<std::size_t>(flag.value)]) add(flag.caption);
    }
    if (options.modality != Modality::Window) add(info(options.modality).caption);
    return names;
}

std::string comment(std::string_view text) { return "//" + std::string(text); }

// QuestionDlg's buttons: each result, its caption and, for the default one,
// 'IsDefault'; the results named where Free Pascal names them.
void writeQuestionButtons(SourceLayout& layout, const DesignerChoices& choices, Language language) {
    const Response defaultAnswer = defaultResponse(choices);
    std::string_view before = "[";
    for (Response response : info(choices.buttons).responses()) {
        layout.writeToken(std::string(before) + classLibraryAnswer(response, ValueForm::Constants) + ", ",
                          roomForExpressionStart);
        const auto caption = std::ranges::find(questionCaptions, response, &QuestionCaption::response);
        writeStringExpression(layout, textOf(caption->caption, language));
        if (response == defaultAnswer) layout.writeToken(", 'IsDefault'", 0);
        before = ", ";
    }
}

// TMsgDlgButtons, in the set's order.
std::string buttonSet(ButtonSet set) {
    std::string text = "[";
    for (Response response : info(set).responses()) {
        if (text.size() > 1) text += ", ";
        text += msgDlgButtonOf(response);
    }
    return text + "]";
}

}  // namespace

std::optional<TextId> classLibraryRefusal(const DesignerChoices& choices, CallForm call) {
    if (call == CallForm::MessageDlgVCL && !everyButtonInTheLibrary(info(choices.buttons))) {
        return TextId::ClassLibraryRefusesTryContinue;
    }
    return std::nullopt;
}

std::string_view classLibraryFunction(const DesignerChoices& choices, CallForm call) {
    return functionNames[static_cast<std::size_t>(functionFor(choices, call))];
}

std::vector<std::string> classLibraryNotes(const DesignerChoices& choices, CallForm call, Language language) {
    const bool vcl = call == CallForm::MessageDlgVCL;
    // Before XE2 the units had no scope; the LCL's mrCancel is in Controls.
    const std::string units = vcl ? formatText(TextId::ClassLibraryCodeOlderUnits, language,
                                               {"Vcl.Dialogs, System.UITypes", "Dialogs, Controls"})
                                  : std::string("Dialogs, Controls");
    std::vector<std::string> lines{comment(formatText(TextId::TaskDialogCodeUnits, language, {units}))};
    if (vcl && passesRoutineStringLimit(choices.message, choices.title)) {
        lines.push_back("// " + std::string(textOf(TextId::CodeRejectedByDelphi32, language)));
    }
    if (choices.title.empty()) lines.push_back(comment(textOf(TextId::ClassLibraryCodeUntitled, language)));
    if (functionFor(choices, call) == Function::QuestionDlg) {
        lines.push_back(comment(textOf(TextId::ClassLibraryCodeAnswersAsNumbers, language)));
    }
    if (const std::string options = checkedOptions(choices.options, language); !options.empty()) {
        lines.push_back(comment(formatText(TextId::ClassLibraryCodeUnshownOptions, language,
                                           {classLibraryFunction(choices, call), options})));
    }
    return lines;
}

std::string classLibraryCall(const DesignerChoices& choices, CallForm call, Language language, std::size_t column,
                             std::size_t roomAfter) {
    const Function function = functionFor(choices, call);
    const std::string_view name = functionNames[static_cast<std::size_t>(function)];
    std::string out;
    out.reserve(128 + expressionSizeHint(choices.message, column + name.size() + 1) +
                expressionSizeHint(choices.title, column + name.size() + 1));
    // Continuation lines line up under the first argument.
    SourceLayout layout(out, column, column + name.size() + 1);
    layout.write(name);
    layout.write('(');
    if (call == CallForm::MessageDlgLCL) {
        writeStringExpression(layout, choices.title);
        layout.writeToken(", ", roomForExpressionStart);
    }
    writeStringExpression(layout, choices.message);
    const std::string type = ", " + std::string(msgDlgTypeOf(choices.icon)) + ", ";
    const std::string defaultButton(msgDlgButtonOf(defaultResponse(choices)));
    switch (function) {
    case Function::VclMessageDlg:
    case Function::LclMessageDlg:
        layout.writeToken(type + buttonSet(choices.buttons) + ", 0, " + defaultButton + ");", roomAfter);
        break;
    case Function::CreateMessageDialog:
        layout.writeToken(type + buttonSet(choices.buttons) + ", " + defaultButton + ") do", roomAfter);
        break;
    case Function::QuestionDlg:
        layout.writeToken(type, 0);
        writeQuestionButtons(layout, choices, language);
        layout.writeToken("], 0);", roomAfter);
        break;
    }
    return out;
}

std::vector<std::string> classLibraryStatement(const DesignerChoices& choices, CallForm call, Language language,
                                               std::string_view assignment, std::string_view comment) {
    if (functionFor(choices, call) != Function::CreateMessageDialog) {
        return {std::string(assignment) + classLibraryCall(choices, call, language, assignment.size(), comment.size()) +
                std::string(comment)};
    }
    constexpr std::string_view with = "with ";
    constexpr std::string_view indent = "     ";
    std::string caption = std::string(indent) + "Caption:=";
    SourceLayout layout(caption, caption.size(), caption.size());
    writeStringExpression(layout, choices.title);
    layout.write(';');
    return {std::string(with) + classLibraryCall(choices, call, language, with.size(), comment.size()) + std::string(comment),
            "try",
            std::move(caption),
            std::string(indent) + std::string(assignment) + "ShowModal;",
            "finally",
            std::string(indent) + "Free;",
            "end;"};
}

std::string classLibraryAnswer(Response response, ValueForm values) {
    // Free Pascal's System.UITypes names no result of Try Again or Continue
    // (its mrClose is 11): those are numbers.
    return values == ValueForm::Constants && hasLibraryButton(response) ? std::string(modalResultOf(response))
                                                                        : std::to_string(info(response).answer);
}

}  // namespace quillora
