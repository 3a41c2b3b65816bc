#include "reading/class_library_call_reader.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "literals/delphi_string_reader.hpp"
#include "messagebox/class_library_names.hpp"
#include "reading/library_signs.hpp"
#include "reading/pascal_sets.hpp"
#include "reading/pascal_tokens.hpp"

namespace quillora {

namespace {

constexpr auto delphi = SourceLanguage::Delphi;

enum class DialogFunction { MessageDlg, CreateMessageDialog, QuestionDlg };

struct DialogFunctionInfo {
    DialogFunction value;
    std::string_view name;
    std::size_t fewestArguments;
    std::size_t mostArguments;
};

constexpr std::array<DialogFunctionInfo, 3> dialogFunctions{{
    {DialogFunction::MessageDlg, "MessageDlg", 4, 6},
    {DialogFunction::CreateMessageDialog, "CreateMessageDialog", 3, 4},
    {DialogFunction::QuestionDlg, "QuestionDlg", 5, 5},
}};

// The names of the parameters, as refusals name them.
constexpr std::string_view dlgTypeParameter = "DlgType";
constexpr std::string_view buttonsParameter = "Buttons";
constexpr std::string_view defaultButtonParameter = "DefaultButton";
constexpr std::string_view buttonSetCast = "TMsgDlgButtons";
constexpr std::string_view captionProperty = "Caption";
constexpr std::string_view showModal = "ShowModal";
constexpr std::string_view isDefaultOption = "IsDefault";

bool same(std::string_view a, std::string_view b) { return sameName(a, b, delphi); }

template <typename Table>
auto findByName(const Table& table, std::string_view name) -> decltype(&table[0]) {
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& row) { return same(row.name, name); });
    return found == table.end() ? nullptr : &*found;
}

struct FoundCall {
    const DialogFunctionInfo* function;
    std::string_view name;  // as written, qualified
    std::size_t start;
    std::string receiver;  // what the result is assigned to, lower case; empty in a with
};

// The first call of the text, outside comments and strings.
std::optional<FoundCall> findCall(SourceCursor& cursor) {
    PascalTokens tokens(cursor);
    std::string_view previous;  // the name before :=, if that is what came last
    bool afterAssignment = false;
    while (!tokens.atEnd()) {
        if (tokens.cursor().atName()) {
            const std::size_t start = tokens.offset();
            const std::string_view name = readDottedName(tokens);
            const DialogFunctionInfo* function = findByName(dialogFunctions, lastPart(name));
            if (function && tokens.takeSymbol("(")) {
                return FoundCall{function, name, start, afterAssignment ? lowerCaseName(previous) : std::string()};
            }
            previous = name;
            afterAssignment = false;
        } else if (tokens.takeSymbol(":=")) {
            afterAssignment = !previous.empty();
        } else {
            tokens.skipToken();
            previous = {};
            afterAssignment = false;
        }
    }
    return std::nullopt;
}

struct ButtonChoice {
    ButtonSet set;
    std::optional<Response> defaultButton;
};

class CallReader {
public:
    CallReader(SourceCursor& cursor, FoundCall call) : cursor_(cursor), tokens_(cursor), call_(std::move(call)) {}

    ClassLibraryCallRead read() {
        const bool captionFirst = call_.function->value == DialogFunction::QuestionDlg || this->captionFirst();
        if (captionFirst) signs_.lcl(SignStrength::Strong);
        CallTexts texts;
        if (captionFirst) {
            texts.title = readDelphiText(cursor_, TextRole::Title);
            nextArgument();
        }
        texts.message = readDelphiText(cursor_, TextRole::Message);
        nextArgument();
        const IconKind icon = dialogType();
        nextArgument();
        const ButtonChoice buttons =
            call_.function->value == DialogFunction::QuestionDlg ? questionButtons() : buttonSet();
        std::optional<Response> defaultButton = buttons.defaultButton;
        if (call_.function->value != DialogFunction::CreateMessageDialog) {
            nextArgument();
            tokens_.skipExpression();  // the help context, or keyword
        }
        if (call_.function->value != DialogFunction::QuestionDlg && tokens_.takeSymbol(",")) {
            defaultButton = defaultButtonArgument(buttons.set);
            if (call_.function->value == DialogFunction::CreateMessageDialog) signs_.vcl(SignStrength::Strong);
        }
        closeCall();
        if (call_.function->value == DialogFunction::CreateMessageDialog && !captionFirst) texts.title = captionSet();
        signs_.add(unitSigns(cursor_.text()));
        const ClassLibrary library = signs_.showsLcl() ? ClassLibrary::Lcl : ClassLibrary::Vcl;
        const StyleChoices choices{icon, buttons.set, defaultFor(buttons.set, defaultButton, library), {}};
        return {{choices, std::move(texts)}, library};
    }

private:
    // MessageDlg('Caption', 'Message', …): the LCL's form with a caption.
    // The dialog type tells where the texts end; where none is written by
    // name, the count of arguments does, the VCL's fifth being a button.
    bool captionFirst() const {
        SourceCursor probe = cursor_;
        PascalTokens tokens(probe);
        std::vector<bool> types;
        std::optional<bool> fifthIsButton;
        do {
            tokens.skipSpace();
            const std::size_t at = probe.offset();
            const std::string_view name = probe.atName() ? lastPart(readDottedName(tokens)) : std::string_view();
            types.push_back(!name.empty() && findByName(msgDlgTypes, name));
            if (types.size() == 5) fifthIsButton = !name.empty() && findByName(msgDlgButtons, name);
            probe = SourceCursor(probe.text(), delphi, probe.refusalLanguage(), at);
            tokens.skipExpression();
        } while (tokens.takeSymbol(","));
        if (types.size() > 1 && types[1]) return false;
        if (types.size() > 2 && types[2]) return true;
        return types.size() >= 6 || (types.size() == 5 && !fifthIsButton.value_or(false));
    }

    IconKind dialogType() {
        tokens_.skipSpace();
        const std::size_t at = tokens_.offset();
        const MsgDlgTypeInfo* type = cursor_.atName() ? findByName(msgDlgTypes, lastPart(readDottedName(tokens_))) : nullptr;
        if (!type) cannotEvaluate(tokens_, at, dlgTypeParameter);
        return type->icon;
    }

    // A TMsgDlgButtons expression: [mbYes, mbNo], mbYesNo, sets joined.
    ButtonChoice buttonSet() {
        tokens_.skipSpace();
        const std::size_t at = tokens_.offset();
        const SetNames names{
            [](std::string_view name) -> std::optional<std::size_t> {
                const MsgDlgButtonInfo* button = findByName(msgDlgButtons, name);
                return button ? std::optional(static_cast<std::size_t>(button - msgDlgButtons.data())) : std::nullopt;
            },
            [](std::string_view name) -> std::optional<std::uint32_t> {
                const MsgDlgButtonSetInfo* constant = findByName(msgDlgButtonSets, name);
                return constant ? std::optional(bitsOf(info(constant->set).responses())) : std::nullopt;
            },
            [](std::string_view name) { return same(name, buttonSetCast); },
        };
        const std::uint32_t bits = readPascalSet(tokens_, buttonsParameter, names);
        std::vector<Response> responses;
        for (std::size_t bit = 0; bit < msgDlgButtons.size(); ++bit) {
            if (!((bits >> bit) & 1)) continue;
            if (!msgDlgButtons[bit].response) refuseButtons(at);
            responses.push_back(*msgDlgButtons[bit].response);
        }
        return {setOf(responses, at), std::nullopt};
    }

    // QuestionDlg's [result, 'caption', 'IsDefault', 'IsCancel', …].
    ButtonChoice questionButtons() {
        tokens_.skipSpace();
        const std::size_t at = tokens_.offset();
        if (!tokens_.takeSymbol("[")) cannotEvaluate(tokens_, at, buttonsParameter);
        std::vector<Response> results;
        std::optional<Response> chosen;
        while (!tokens_.takeSymbol("]")) {
            if (!results.empty() && !tokens_.takeSymbol(",")) cursor_.failExpecting(cursor_.quoted(","));
            tokens_.skipSpace();
            const std::size_t item = tokens_.offset();
            if (tokens_.atString()) {
                if (results.empty()) cursor_.failExpecting(cursor_.phrase(TextId::ReadingResultExpected));
                if (same(readDelphiText(cursor_, TextRole::Message), isDefaultOption)) chosen = results.back();
            } else if (const std::optional<Response> result = modalResult()) {
                results.push_back(*result);
            } else if (!results.empty() && !cursor_.atNumber()) {
                tokens_.skipExpression();  // a caption computed (a resourcestring): the designer shows its own
            } else {
                cannotEvaluate(tokens_, item, buttonsParameter);
            }
        }
        return {setOf(results, at), chosen};
    }

    // A result the designer has, as a number (its answer) or an mr name;
    // the cursor moves past it only then.
    std::optional<Response> modalResult() {
        SourceCursor probe = cursor_;
        PascalTokens tokens(probe);
        std::optional<Response> found;
        if (probe.atNumber()) {
            const std::uint32_t number = probe.readNumber();
            for (const ResponseInfo& response : responses) {
                if (response.answer == static_cast<int>(number)) found = response.value;
            }
        } else if (probe.atName()) {
            const ModalResultInfo* result = findByName(modalResults, lastPart(readDottedName(tokens)));
            if (result) found = result->response;
        }
        if (found) cursor_.advance(probe.offset() - cursor_.offset());
        return found;
    }

    Response defaultButtonArgument(ButtonSet set) {
        tokens_.skipSpace();
        const std::size_t at = tokens_.offset();
        const MsgDlgButtonInfo* button = cursor_.atName() ? findByName(msgDlgButtons, lastPart(readDottedName(tokens_))) : nullptr;
        if (!button) cannotEvaluate(tokens_, at, defaultButtonParameter);
        const std::span<const Response> shown = info(set).responses();
        if (!button->response || std::find(shown.begin(), shown.end(), *button->response) == shown.end()) {
            cursor_.failAt(at, TextId::ReadingDefaultNotInSet, {cursor_.quoted(button->name)});
        }
        return *button->response;
    }

    // The Caption the form is given before ShowModal: in the with that
    // holds it, or through the variable assigned the form.
    std::string captionSet() {
        for (;;) {
            if (tokens_.atEnd()) return {};
            if (!cursor_.atName()) {
                tokens_.skipToken();
                continue;
            }
            const std::string_view name = readDottedName(tokens_);
            const std::string_view part = lastPart(name);
            if (same(part, showModal)) return {};
            const std::string_view owner = name.substr(0, name.size() - part.size());
            const bool ours = owner.empty() ? call_.receiver.empty()
                                            : lowerCaseName(owner.substr(0, owner.size() - 1)) == call_.receiver;
            if (same(part, captionProperty) && ours && tokens_.takeSymbol(":=")) {
                return readDelphiText(cursor_, TextRole::Title);
            }
        }
    }

    DefaultButton defaultFor(ButtonSet set, std::optional<Response> chosen, ClassLibrary library) const {
        const std::span<const Response> shown = info(set).responses();
        const auto has = [&](Response response) { return std::find(shown.begin(), shown.end(), response) != shown.end(); };
        if (!chosen) {
            const std::span<const Response> order =
                library == ClassLibrary::Lcl ? std::span<const Response>(lclDefaultOrder) : std::span<const Response>(vclDefaultOrder);
            const auto first = std::find_if(order.begin(), order.end(), has);
            chosen = first == order.end() ? shown.front() : *first;
        }
        return static_cast<DefaultButton>(std::find(shown.begin(), shown.end(), *chosen) - shown.begin());
    }

    static std::uint32_t bitsOf(std::span<const Response> responses) {
        std::uint32_t bits = 0;
        for (std::size_t bit = 0; bit < msgDlgButtons.size(); ++bit) {
            if (msgDlgButtons[bit].response &&
                std::find(responses.begin(), responses.end(), *msgDlgButtons[bit].response) != responses.end()) {
                bits |= 1u << bit;
            }
        }
        return bits;
    }

    // The designer's set of exactly these buttons, in any order.
    ButtonSet setOf(std::vector<Response> responses, std::size_t at) const {
        std::sort(responses.begin(), responses.end());
        for (const ButtonSetInfo& set : buttonSets) {
            std::vector<Response> own(set.responses().begin(), set.responses().end());
            std::sort(own.begin(), own.end());
            if (own == responses) return set.value;
        }
        refuseButtons(at);
    }

    [[noreturn]] void refuseButtons(std::size_t at) const {
        SourceCursor probe(cursor_.text(), delphi, cursor_.refusalLanguage(), at);
        PascalTokens tokens(probe);
        tokens.skipExpression();
        const std::string_view written = cursor_.text().substr(at, probe.offset() - at);
        cursor_.failAt(at, TextId::ReadingUnknownButtonSet, {cursor_.quoted(SourceCursor::shortened(written))});
    }

    std::string argumentsTaken() const {
        const std::string fewest = std::to_string(call_.function->fewestArguments);
        if (call_.function->fewestArguments == call_.function->mostArguments) {
            return cursor_.phrase(TextId::ReadingTakesArgumentCount, {call_.name, fewest});
        }
        return cursor_.phrase(TextId::ReadingTakesArgumentsFromTo,
                              {call_.name, fewest, std::to_string(call_.function->mostArguments)});
    }

    void nextArgument() {
        if (tokens_.takeSymbol(",")) return;
        if (tokens_.atSymbol(")")) cursor_.fail(TextId::ReadingTooFewArguments, {argumentsTaken()});
        cursor_.failExpecting(cursor_.quoted(","));
    }

    void closeCall() {
        if (tokens_.takeSymbol(")")) return;
        if (tokens_.atSymbol(",")) cursor_.fail(TextId::ReadingTooManyArguments, {argumentsTaken()});
        cursor_.failExpecting(cursor_.quoted(")"));
    }

    SourceCursor& cursor_;
    PascalTokens tokens_;
    FoundCall call_;
    LibrarySigns signs_;
};

}  // namespace

std::optional<PlacedClassLibraryCall> readClassLibraryCall(std::string_view text, Language language) {
    SourceCursor cursor(text, delphi, language);
    std::optional<FoundCall> call;
    try {
        call = findCall(cursor);
        if (!call) return std::nullopt;
        const std::size_t start = call->start;
        return PlacedClassLibraryCall{start, CallReader(cursor, *call).read()};
    } catch (const ReadFailure& failure) {
        if (!call) return std::nullopt;  // a comment or string never closed before any call
        const ReadFailure shown =
            failure.offset == text.size()
                ? ReadFailure{cursor.phrase(TextId::ReadingCallNotFinished, {SourceCursor::shortened(call->name)}),
                              call->start}
                : failure;
        return PlacedClassLibraryCall{call->start, ReadRefusal{refusalText(text, shown, language)}};
    }
}

ClassLibraryCallReading readMessageDlgCall(std::string_view text, Language language) {
    std::optional<PlacedClassLibraryCall> read = readClassLibraryCall(text, language);
    if (read) return std::move(read->reading);
    return ReadRefusal{formatText(TextId::ReadingRefusal, language, {textOf(TextId::ReadingNoClassLibraryCall, language)})};
}

}  // namespace quillora
