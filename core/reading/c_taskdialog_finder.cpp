#include "reading/c_taskdialog_finder.hpp"

#include <algorithm>
#include <array>

#include "reading/c_taskdialog_members.hpp"
#include "reading/call_finder.hpp"

namespace quillora {

namespace {

constexpr std::array<std::string_view, 5> zeroingFunctions{"ZeroMemory", "SecureZeroMemory", "RtlZeroMemory",
                                                           "RtlSecureZeroMemory", "memset"};
constexpr std::array<std::string_view, 6> assignments{"=", "|=", "&=", "^=", "+=", "-="};

// Whether the call whose opening parenthesis is code token `open` shows
// Delphi's signs: TaskDialog(Handle, 0, 'Titre', …) is Pascal's. A call
// never closed shows none.
bool inDelphi(const CReadingContext& context, std::size_t open) {
    const std::vector<CToken>& code = context.tokens.code;
    if (code[open].match == noMatch) return false;
    const std::string_view call = context.tokens.text.substr(0, code[code[open].match].end());
    return languageShownFrom(call, code[open].end()) == SourceLanguage::Delphi;
}

}  // namespace

bool zeroes(std::string_view function) {
    return std::find(zeroingFunctions.begin(), zeroingFunctions.end(), function) != zeroingFunctions.end();
}

std::optional<std::size_t> pathArgument(const CReadingContext& context, std::size_t i) {
    if (context.codeIs(i, "&")) ++i;
    if (context.codeIs(i, "::")) ++i;
    if (!context.codeIsName(i)) return std::nullopt;
    std::size_t last = i++;
    while (context.codeIsOneOf(i, {".", "->", "::"}) && context.codeIsName(i + 1)) {
        last = i + 1;
        i += 2;
    }
    if (context.codeIs(i, ",") || context.codeIs(i, ")") || context.codeIs(i, ";")) return last;
    return std::nullopt;
}

std::optional<std::size_t> assignedMember(const CReadingContext& context, std::size_t i) {
    if (!context.codeIsName(i) || !context.codeIsOneOf(i + 1, {".", "->"}) || !context.codeIsName(i + 2)) {
        return std::nullopt;
    }
    for (std::string_view assignment : assignments) {
        if (context.codeIs(i + 3, assignment)) return i + 2;
    }
    return std::nullopt;
}

CConfigIndex::CConfigIndex(const CReadingContext& context) : context_(context) {
    const std::vector<CToken>& code = context.tokens.code;
    for (std::size_t i = 0; i < code.size(); ++i) {
        if (code[i].kind != CTokenKind::Name) continue;
        const std::string_view name = context.textOf(code[i]);
        if (name == configType || name == "_TASKDIALOGCONFIG") {
            declaration(i);
        } else if (name == "auto") {
            alias(i);
        } else if (const std::optional<std::size_t> member = assignedMember(context, i)) {
            if (const ConfigMember* known = configMember(context.textOf(code[*member]))) touch(i, i, known->telling);
        } else if (context.codeIs(i + 1, "(")) {
            call(i);
        }
    }
}

void CConfigIndex::declaration(std::size_t i) {
    std::size_t j = i + 1;
    while (context_.codeIsOneOf(j, {"const", "volatile"})) ++j;
    bool indirect = false;
    for (; context_.codeIsOneOf(j, {"*", "&", "&&", "const"}); ++j) indirect = indirect || !context_.codeIs(j, "const");
    if (!context_.codeIsName(j) || isCKeyword(context_.textOf(context_.tokens.code[j]))) return;
    const std::size_t next = j + 1;
    if (!context_.codeIsOneOf(next, {"=", "{", ";", ",", ")"})) return;
    const std::string_view name = context_.textOf(context_.tokens.code[j]);
    if (indirect && context_.codeIs(next, "=")) {
        if (const std::optional<std::size_t> target = pathArgument(context_, next + 1)) {
            if (const std::optional<std::size_t> config = configAt(*target)) {
                declared_[name].push_back({j, *config});
                return;
            }
        }
    }
    // An initializer gives it a value, if only zeroes; a parameter has none.
    const bool initialized = context_.codeIs(next, "=") || context_.codeIs(next, "{");
    declared_[name].push_back({j, configs_.size()});
    configs_.push_back({name, i, j, initialized});
}

void CConfigIndex::alias(std::size_t i) {
    std::size_t j = i + 1;
    while (context_.codeIsOneOf(j, {"const", "*", "&", "&&"})) ++j;
    if (!context_.codeIsName(j) || !context_.codeIs(j + 1, "=")) return;
    if (const std::optional<std::size_t> target = pathArgument(context_, j + 2)) {
        if (const std::optional<std::size_t> config = configAt(*target)) {
            declared_[context_.textOf(context_.tokens.code[j])].push_back({j, *config});
        }
    }
}

void CConfigIndex::call(std::size_t i) {
    const std::vector<CToken>& code = context_.tokens.code;
    const std::string_view name = context_.textOf(code[i]);
    if (zeroes(name)) {
        if (const std::optional<std::size_t> target = pathArgument(context_, i + 2)) touch(*target, i, false);
        return;
    }
    const bool indirect = name == "TaskDialogIndirect";
    const bool member = i > 0 && context_.codeIsOneOf(i - 1, {".", "->"});
    // A call in the arguments of one already weighed is no dialog of its own.
    if (!(indirect || (name == "TaskDialog" && !member && !shortCall_)) || i < weighedUntil_) return;
    if (code[i + 1].match != noMatch) weighedUntil_ = code[i + 1].match;
    if (inDelphi(context_, i + 1)) return;
    if (indirect) {
        const std::optional<std::size_t> target = pathArgument(context_, i + 2);
        indirectCalls_.emplace_back(i, target ? configAt(*target) : std::nullopt);
    } else {
        shortCall_ = i;
    }
}

void CConfigIndex::touch(std::size_t nameToken, std::size_t statementToken, bool telling) {
    if (const std::optional<std::size_t> config = configAt(nameToken)) {
        configs_[*config].filled = true;
        return;
    }
    const std::string_view name = context_.textOf(context_.tokens.code[nameToken]);
    const std::size_t first = firstTouch_.try_emplace(name, statementToken).first->second;
    if (!telling) return;
    undeclared_[name] = configs_.size();
    configs_.push_back({name, first, std::nullopt, true});
}

std::optional<std::size_t> CConfigIndex::configAt(std::size_t i) const {
    const std::string_view name = context_.textOf(context_.tokens.code[i]);
    if (const auto found = declared_.find(name); found != declared_.end()) {
        const std::vector<Declared>& list = found->second;
        const auto after =
            std::partition_point(list.begin(), list.end(), [&](const Declared& d) { return d.token <= i; });
        if (after != list.begin()) return (after - 1)->config;
    }
    if (const auto found = undeclared_.find(name); found != undeclared_.end()) return found->second;
    return std::nullopt;
}

std::optional<std::size_t> CConfigIndex::declaredAt(std::size_t i) const {
    const auto found = declared_.find(context_.textOf(context_.tokens.code[i]));
    if (found == declared_.end()) return std::nullopt;
    const auto at = std::partition_point(found->second.begin(), found->second.end(),
                                         [&](const Declared& d) { return d.token < i; });
    return at == found->second.end() || at->token != i ? std::nullopt : std::optional<std::size_t>(at->config);
}

std::vector<std::string_view> CConfigIndex::namesOf(std::size_t config) const {
    std::vector<std::string_view> names{configs_[config].name};
    for (const auto& [name, list] : declared_) {
        if (name != configs_[config].name &&
            std::any_of(list.begin(), list.end(), [&](const Declared& d) { return d.config == config; })) {
            names.push_back(name);
        }
    }
    return names;
}

std::optional<CTaskDialogPlace> CConfigIndex::firstDialog() const {
    std::optional<CTaskDialogPlace> first;
    const auto offsetOf = [&](std::size_t token) { return context_.tokens.code[token].offset; };
    for (std::size_t c = 0; c < configs_.size(); ++c) {
        if (configs_[c].filled && (!first || offsetOf(configs_[c].startToken) < offsetOf(first->token))) {
            first = CTaskDialogPlace{CTaskDialogPlace::Kind::Config, configs_[c].startToken, c};
        }
    }
    if (shortCall_ && (!first || offsetOf(*shortCall_) < offsetOf(first->token))) {
        first = CTaskDialogPlace{CTaskDialogPlace::Kind::ShortCall, *shortCall_, 0};
    }
    if (first) return first;
    for (const auto& [token, config] : indirectCalls_) {
        if (!config || !configs_[*config].filled) {
            return CTaskDialogPlace{CTaskDialogPlace::Kind::UnfilledConfig, token, 0};
        }
    }
    return std::nullopt;
}

}  // namespace quillora
