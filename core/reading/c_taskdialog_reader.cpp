#include "reading/c_taskdialog_reader.hpp"

#include <algorithm>

#include "reading/c_button_arrays.hpp"
#include "reading/c_config_design.hpp"
#include "reading/c_statement_walker.hpp"
#include "reading/c_taskdialog_finder.hpp"
#include "reading/c_taskdialog_members.hpp"

namespace quillora {

namespace {

// A TASKDIALOGCONFIG as the code fills it, member by member, up to the call
// that shows it.
class ConfigReader {
public:
    ConfigReader(CEvaluator& evaluator, const CConfigIndex& index, std::size_t config)
        : evaluator_(evaluator), context_(evaluator.context()), index_(index), config_(config),
          walker_(context_, index.namesOf(config)) {}

    TaskDialogDesign read() {
        const CConfig& config = index_[config_];
        std::size_t from = config.startToken;
        if (config.declarationName) from = initializer(*config.declarationName);
        const std::size_t end =
            walker_.walk(from, context_.tokens.code.size(), [this](std::size_t i) { return statement(i); });
        return designOf(evaluator_, members_, end);
    }

private:
    // The initializer after the declaration's name, if any; where the walk goes on.
    std::size_t initializer(std::size_t name) {
        const std::vector<CToken>& code = context_.tokens.code;
        std::size_t open = name + 1;
        if (context_.codeIs(open, "=")) {
            ++open;
            if (context_.codeIs(open, "(") && code[open].match != noMatch) open = code[open].match + 1;
            if (context_.codeIs(open, configType)) ++open;
            if (context_.codeIs(open, "(") && context_.codeIs(open + 1, ")")) return open + 2;  // TASKDIALOGCONFIG()
            if (open >= code.size()) context_.failCutShort(code[index_[config_].startToken].offset);
            if (!context_.codeIs(open, "{")) {
                context_.failAt(code[open].offset,
                                TextId::TaskReadingCannotEvaluate,
                                {context_.textOf(code[name]), context_.tokenName(context_.tokens.all(), open)});
            }
        } else if (!context_.codeIs(open, "{")) {
            return open;
        }
        if (code[open].match == noMatch) context_.failCutShort(code[index_[config_].startToken].offset);
        std::size_t place = 0;
        for (CTokenRange element : bracedElements(context_.tokens, {&code, open, code[open].match + 1u})) {
            if (element.size() > 2 && context_.is(element[0], ".") && context_.is(element[2], "=")) {
                place = knownMember(element.begin + 1).place;
                element.begin += 3;
            }
            if (place >= configPlaces) {
                context_.failAt(element.front().offset, TextId::TaskReadingTooManyElements,
                                {configType, std::to_string(configPlaces)});
            }
            // A union's member, braced: { TD_WARNING_ICON }.
            if (isBraced(context_.tokens, element)) {
                const std::vector<CTokenRange> inside = bracedElements(context_.tokens, element);
                if (inside.size() == 1) element = inside.front();
            }
            members_[place++] = {{"=", element}};
        }
        return code[open].match + 1;
    }

    const ConfigMember& knownMember(std::size_t token) const {
        const CToken& member = context_.tokens.code[token];
        const ConfigMember* known = configMember(context_.textOf(member));
        if (!known) {
            context_.failAt(member.offset, TextId::TaskReadingUnknownMember, {configType, context_.textOf(member)});
        }
        return *known;
    }

    // The walk's step at code token `i`: past an assignment to the config,
    // its zeroing; none at the call that shows it, or where another config
    // of its name is declared.
    std::optional<std::size_t> statement(std::size_t i) {
        const std::vector<CToken>& code = context_.tokens.code;
        if (!context_.codeIsName(i)) return i + 1;
        const std::optional<std::size_t> declared = index_.declaredAt(i);
        if (declared && *declared != config_ && index_[*declared].name == index_[config_].name) return std::nullopt;
        if (const std::optional<std::size_t> member = assignedMember(context_, i)) {
            return index_.configAt(i) == config_ ? assignment(i, *member) : *member + 1;
        }
        if (!context_.codeIs(i + 1, "(") || code[i + 1].match == noMatch) return i + 1;
        const std::string_view name = context_.textOf(code[i]);
        if (zeroes(name)) {
            const std::optional<std::size_t> target = pathArgument(context_, i + 2);
            if (target && index_.configAt(*target) == config_) {
                if (walker_.conditional(i)) context_.leave(LeftAside::ConditionalCode);
                members_ = {};
            }
            return code[i + 1].match + 1;
        }
        if (!isCKeyword(name) && takesConfig(i)) return std::nullopt;
        return i + 1;
    }

    std::size_t assignment(std::size_t name, std::size_t member) {
        const std::vector<CToken>& code = context_.tokens.code;
        const ConfigMember* known = configMember(context_.textOf(code[member]));
        if (!known) {
            if (index_[config_].declarationName) knownMember(member);
            return member + 1;
        }
        const std::size_t valueEnd = expressionEnd(context_.tokens, code, member + 2, code.size());
        if (valueEnd == code.size()) context_.failCutShort(code[name].offset);
        const std::string_view op = context_.textOf(code[member + 1]);
        std::vector<CMemberAssignment>& assignments = members_[known->place];
        if (op == "=") assignments.clear();
        assignments.push_back({op, {&code, member + 2, valueEnd}});
        if (walker_.conditional(name)) context_.leave(LeftAside::ConditionalCode);
        return valueEnd;
    }

    // Whether one of the arguments of the call at `i` is the config.
    bool takesConfig(std::size_t i) const {
        const std::vector<CToken>& code = context_.tokens.code;
        const std::size_t close = code[i + 1].match;
        for (std::size_t argument = i + 2; argument < close;) {
            const std::optional<std::size_t> path = pathArgument(context_, argument);
            if (path && index_.configAt(*path) == config_) return true;
            const std::size_t end = expressionEnd(context_.tokens, code, argument, close);
            argument = end + 1;
        }
        return false;
    }

    CEvaluator& evaluator_;
    CReadingContext& context_;
    const CConfigIndex& index_;
    std::size_t config_;
    CStatementWalker walker_;
    CMemberAssignments members_{};
};

// TaskDialog(owner, instance, title, instruction, content, buttons, icon, &answer).
TaskDialogDesign readShortCall(CEvaluator& evaluator, std::size_t call) {
    CReadingContext& context = evaluator.context();
    const std::vector<CToken>& code = context.tokens.code;
    const std::string_view name = context.textOf(code[call]);
    const std::size_t close = code[call + 1].match;
    if (close == noMatch) {
        if (context.tokens.unclosedComment) context.failCutShort(code[call].offset);
        context.failAt(code[call].offset, TextId::ReadingCallNotFinished, {name});
    }
    std::vector<CTokenRange> arguments;
    for (std::size_t argument = call + 2; argument <= close;) {
        const std::size_t end = expressionEnd(context.tokens, code, argument, close);
        arguments.push_back({&code, argument, end});
        argument = end + 1;
    }
    constexpr std::size_t taken = 8;
    if (arguments.size() != taken) {
        const bool tooFew = arguments.size() < taken;
        const std::size_t at = tooFew ? code[close].offset : code[arguments[taken].begin - 1].offset;
        context.failAt(at, tooFew ? TextId::ReadingTooFewArguments : TextId::ReadingTooManyArguments,
                       {context.phrase(TextId::TaskReadingTakesEightArguments, {name})});
    }
    CMemberAssignments members{};
    const auto set = [&](ConfigField field, const CTokenRange& value) {
        members[memberOf(field).place] = {{"=", value}};
    };
    set(ConfigField::WindowTitle, arguments[2]);
    set(ConfigField::MainInstruction, arguments[3]);
    set(ConfigField::Content, arguments[4]);
    set(ConfigField::CommonButtons, arguments[5]);
    set(ConfigField::MainIcon, arguments[6]);
    return designOf(evaluator, members, close);
}

// TaskDialogIndirect(&config, …) where the text does not fill config: named
// by its argument as written, « m_config », « &pages[0] ».
[[noreturn]] void refuseUnfilled(const CReadingContext& context, std::size_t call) {
    const std::vector<CToken>& code = context.tokens.code;
    const std::size_t first = call + 2;
    const std::size_t end = expressionEnd(context.tokens, code, first, code.size());
    const std::optional<std::size_t> path = pathArgument(context, first);
    std::string named = context.tokenName(context.tokens.all(), first);
    if (path) {
        named = context.quoted(context.textOf(code[*path]));
    } else if (end > first) {
        const std::size_t from = code[first].offset;
        named = context.quoted(context.tokens.text.substr(from, code[end - 1].end() - from));
    }
    context.failAt(code[call].offset, TextId::TaskReadingConfigNotFilled, {named});
}

}  // namespace

TaskDialogReading readCTaskDialog(std::string_view text, Language language) {
    try {
        CReadingContext context(text, language);
        const CConfigIndex index(context);
        const std::optional<CTaskDialogPlace> place = index.firstDialog();
        if (!place) throw ReadFailure{std::string(context.phrase(TextId::TaskReadingNoDialog)), std::nullopt};
        CEvaluator evaluator(context);
        TaskDialogDesign design;
        switch (place->kind) {
            case CTaskDialogPlace::Kind::Config: design = ConfigReader(evaluator, index, place->config).read(); break;
            case CTaskDialogPlace::Kind::ShortCall: design = readShortCall(evaluator, place->token); break;
            case CTaskDialogPlace::Kind::UnfilledConfig: refuseUnfilled(context, place->token);
        }
        return TaskDialogRead{std::move(design), CodeTarget::C, context.leftAside()};
    } catch (const ReadFailure& failure) {
        return ReadRefusal{refusalText(text, failure, language)};
    }
}

std::optional<std::size_t> findCTaskDialog(std::string_view text) {
    const CReadingContext context(text, Language::French);
    const std::optional<CTaskDialogPlace> place = CConfigIndex(context).firstDialog();
    if (!place) return std::nullopt;
    return context.tokens.code[place->token].offset;
}

}  // namespace quillora
