#include "reading/c_evaluator.hpp"

#include <algorithm>
#include <array>

#include "reading/c_header_names.hpp"

namespace quillora {

namespace {

constexpr std::size_t deepest = 100;

// The size sizeof gives an element of an array: any number does, since only
// the ratio of two sizes counts (sizeof a / sizeof a[0]).
constexpr std::int64_t elementSize = 16;

struct BinaryOperator {
    std::string_view symbol;
    int precedence;  // higher binds tighter
};

constexpr std::array<BinaryOperator, 18> binaryOperators{{
    {"||", 1}, {"&&", 2}, {"|", 3},  {"^", 4},  {"&", 5},  {"==", 6}, {"!=", 6}, {"<", 7},  {">", 7},
    {"<=", 7}, {">=", 7}, {"<<", 8}, {">>", 8}, {"+", 9},  {"-", 9},  {"*", 10}, {"/", 10}, {"%", 10},
}};

// Words of the types a value is cast to: (UINT)x, (LPCWSTR)(…).
constexpr std::array<std::string_view, 34> typeWords{
    "int",     "unsigned", "signed",    "long",      "short",     "char",     "const",    "volatile", "wchar_t",
    "size_t",  "UINT",     "INT",       "DWORD",     "WORD",      "BYTE",     "LONG",     "ULONG",    "BOOL",
    "HRESULT", "LPCWSTR",  "PCWSTR",    "LPWSTR",    "PWSTR",     "LPCTSTR",  "PCTSTR",   "LPTSTR",   "HICON",
    "LONG_PTR", "ULONG_PTR", "INT_PTR", "UINT_PTR", "TASKDIALOG_FLAGS", "TASKDIALOG_COMMON_BUTTON_FLAGS",
    "PFTASKDIALOGCALLBACK",
};

constexpr std::array<std::string_view, 4> namedCasts{"static_cast", "reinterpret_cast", "const_cast", "int"};
constexpr std::array<std::string_view, 3> resourceMacros{"MAKEINTRESOURCE", "MAKEINTRESOURCEW", "MAKEINTRESOURCEA"};

template <std::size_t Count>
bool among(const std::array<std::string_view, Count>& words, std::string_view word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

bool hasConstType(const CReadingContext& context, const CDefinition& definition) {
    for (std::size_t i = 0; i < definition.type.size(); ++i) {
        if (context.is(definition.type[i], "const") || context.is(definition.type[i], "constexpr")) return true;
    }
    return false;
}

class Parser {
public:
    Parser(CEvaluator& evaluator, const CTokenRange& range)
        : evaluator_(evaluator), context_(evaluator.context()), range_(range), end_(range.size()) {}

    std::int64_t whole() {
        if (range_.empty()) context_.failExpecting(range_, 0, context_.phrase(TextId::TaskReadingValuePhrase));
        const std::int64_t value = conditional();
        if (pos_ != end_) context_.failExpecting(range_, pos_, context_.phrase(TextId::TaskReadingValueEndPhrase));
        return value;
    }

private:
    const CToken& token(std::size_t i) const { return range_[i]; }
    bool at(std::size_t i, std::string_view spelling) const { return i < end_ && context_.is(token(i), spelling); }
    bool atName(std::size_t i) const { return i < end_ && token(i).kind == CTokenKind::Name; }
    std::string_view spelling(std::size_t i) const { return context_.textOf(token(i)); }

    [[noreturn]] void unknowable(std::size_t i) const {
        throw CEvaluator::Unknowable{i < end_ ? token(i).offset : context_.tokens.text.size(),
                                     context_.tokenName(range_, i)};
    }

    // The bracket at `i` and its pair, within the range.
    std::size_t closing(std::size_t i) const {
        const std::uint32_t match = token(i).match;
        if (match == noMatch || match < range_.begin + i || match >= range_.begin + end_) {
            context_.failCutShort(token(i).offset);
        }
        return match - range_.begin;
    }

    // Evaluates [from, to) of the range on its own.
    std::int64_t inner(std::size_t from, std::size_t to) {
        Parser parser(evaluator_, {range_.tokens, range_.begin + from, range_.begin + to});
        return parser.whole();
    }

    // a ? b : c is b, its condition never computed.
    std::int64_t conditional() {
        for (std::size_t i = pos_; i < end_; ++i) {
            if (at(i, "(") || at(i, "[") || at(i, "{")) {
                i = closing(i);
            } else if (at(i, "?")) {
                const std::size_t colon = matchingColon(i + 1);
                const CEvaluator::Depth depth(evaluator_, token(i).offset);
                context_.leave(LeftAside::ConditionalCode);
                const std::int64_t value = inner(i + 1, colon);
                pos_ = end_;
                return value;
            }
        }
        return binary(1);
    }

    std::size_t matchingColon(std::size_t from) const {
        std::size_t open = 0;
        for (std::size_t i = from; i < end_; ++i) {
            if (at(i, "(") || at(i, "[") || at(i, "{")) {
                i = closing(i);
            } else if (at(i, "?")) {
                ++open;
            } else if (at(i, ":") && open-- == 0) {
                return i;
            }
        }
        context_.failExpecting(range_, end_, context_.quoted(":"));
    }

    std::int64_t binary(int precedence) {
        std::int64_t left = unary();
        for (;;) {
            const auto op = std::find_if(binaryOperators.begin(), binaryOperators.end(),
                                         [&](const BinaryOperator& o) { return at(pos_, o.symbol); });
            if (op == binaryOperators.end() || op->precedence < precedence) return left;
            const std::size_t opAt = pos_++;
            const std::int64_t right = binary(op->precedence + 1);
            left = apply(op->symbol, left, right, opAt);
        }
    }

    std::int64_t apply(std::string_view op, std::int64_t a, std::int64_t b, std::size_t opAt) const {
        const auto ua = static_cast<std::uint64_t>(a);
        const auto ub = static_cast<std::uint64_t>(b);
        if ((op == "/" || op == "%") && b == 0) throw CEvaluator::Unknowable{token(opAt).offset, {}, true};
        if (op == "||") return a || b;
        if (op == "&&") return a && b;
        if (op == "|") return static_cast<std::int64_t>(ua | ub);
        if (op == "^") return static_cast<std::int64_t>(ua ^ ub);
        if (op == "&") return static_cast<std::int64_t>(ua & ub);
        if (op == "==") return a == b;
        if (op == "!=") return a != b;
        if (op == "<") return a < b;
        if (op == ">") return a > b;
        if (op == "<=") return a <= b;
        if (op == ">=") return a >= b;
        if (op == "<<") return static_cast<std::int64_t>(ua << (ub & 63));
        if (op == ">>") return static_cast<std::int64_t>(ua >> (ub & 63));
        if (op == "+") return static_cast<std::int64_t>(ua + ub);
        if (op == "-") return static_cast<std::int64_t>(ua - ub);
        if (op == "*") return static_cast<std::int64_t>(ua * ub);
        // INT64_MIN / -1 wraps as the other operators do.
        if (b == -1) return static_cast<std::int64_t>(0 - ua) * (op == "/");
        return op == "/" ? a / b : a % b;
    }

    std::int64_t unary() {
        if (pos_ >= end_) context_.failExpecting(range_, pos_, context_.phrase(TextId::TaskReadingValuePhrase));
        const CEvaluator::Depth depth(evaluator_, token(pos_).offset);
        if (at(pos_, "+")) return ++pos_, unary();
        if (at(pos_, "-")) return ++pos_, static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(unary()));
        if (at(pos_, "~")) return ++pos_, ~unary();
        if (at(pos_, "!")) return ++pos_, !unary();
        if (at(pos_, "sizeof")) return ++pos_, sizeOf();
        if (at(pos_, "(") && isCast()) {
            pos_ = closing(pos_) + 1;
            return unary();
        }
        return primary();
    }

    // (TYPE) before an operand: a type's words, a * or ::.
    bool isCast() const {
        const std::size_t close = closing(pos_);
        bool typeLike = false;
        for (std::size_t i = pos_ + 1; i < close; ++i) {
            if (at(i, "*") || at(i, "::")) {
                typeLike = true;
            } else if (!atName(i)) {
                return false;
            } else if (among(typeWords, spelling(i))) {
                typeLike = true;
            }
        }
        const std::size_t next = close + 1;
        const bool operand = next < end_ && (atName(next) || token(next).kind == CTokenKind::Number ||
                                             at(next, "(") || at(next, "~") || at(next, "!") || at(next, "-") ||
                                             at(next, "+"));
        return typeLike && operand;
    }

    std::int64_t primary() {
        if (token(pos_).kind == CTokenKind::Number) return number();
        if (token(pos_).kind == CTokenKind::UnclosedLiteral) {
            context_.failAt(token(pos_).offset, TextId::ReadingStringNotClosed);
        }
        if (at(pos_, "(")) {
            const std::size_t close = closing(pos_);
            const std::int64_t value = inner(pos_ + 1, close);
            pos_ = close + 1;
            return value;
        }
        if (at(pos_, "::")) ++pos_;
        if (!atName(pos_)) unknowable(pos_);
        const std::size_t nameAt = pos_;
        while (at(pos_ + 1, "::") && atName(pos_ + 2)) pos_ += 2;
        const std::string_view name = spelling(pos_++);
        if (among(namedCasts, name) && at(pos_, "<")) {
            while (pos_ < end_ && !at(pos_, ">")) ++pos_;
            ++pos_;
        }
        if (at(pos_, "(")) return call(nameAt, name);
        if (at(pos_, ".") && at(pos_ + 1, "size") && at(pos_ + 2, "(") && at(pos_ + 3, ")")) {
            pos_ += 4;
            return lengthOf(nameAt, name);
        }
        if (name == "true") return 1;
        if (name == "false" || name == "nullptr") return 0;
        if (const CDefinition* definition = evaluator_.definitionOf(name, token(nameAt).offset)) {
            return evaluator_.definitionValue(*definition, token(nameAt).offset);
        }
        if (const std::optional<std::int64_t> value = headerValue(name)) return *value;
        unknowable(nameAt);
    }

    std::int64_t number() {
        SourceCursor cursor = context_.cursorAt(token(pos_).offset);
        const std::uint32_t value = cursor.readNumber();
        if (cursor.offset() != token(pos_).end()) {
            context_.failAt(token(pos_).offset, TextId::ReadingNumberMalformed, {context_.tokenName(range_, pos_)});
        }
        ++pos_;
        return value;
    }

    // MAKEINTRESOURCE(n), a cast (static_cast<T>(x), int(x)), or the length
    // of an array: ARRAYSIZE(a), _countof(a), std::size(a), any macro of it.
    std::int64_t call(std::size_t nameAt, std::string_view name) {
        const std::size_t close = closing(pos_);
        const std::size_t argument = pos_ + 1;
        pos_ = close + 1;
        if (among(resourceMacros, name)) return resourceNumber(inner(argument, close));
        if (among(namedCasts, name)) return inner(argument, close);
        if (close == argument + 1 && atName(argument)) return lengthOf(argument, spelling(argument));
        unknowable(nameAt);
    }

    std::int64_t lengthOf(std::size_t nameAt, std::string_view name) {
        const CDefinition* definition = evaluator_.definitionOf(name, token(nameAt).offset);
        if (!definition) unknowable(nameAt);
        if (const std::optional<std::int64_t> length = evaluator_.arrayLength(*definition)) return *length;
        unknowable(nameAt);
    }

    // sizeof an array, of its element (a[0], *a) or of TASKDIALOG_BUTTON.
    std::int64_t sizeOf() {
        std::size_t from = pos_;
        std::size_t to = pos_;
        if (at(pos_, "(")) {
            to = closing(pos_);
            ++from;
            pos_ = to + 1;
        } else {
            if (at(pos_, "*")) ++pos_;
            if (atName(pos_)) ++pos_;
            if (at(pos_, "[")) pos_ = closing(pos_) + 1;
            to = pos_;
        }
        if (to == from + 1 && atName(from)) {
            if (spelling(from) == "TASKDIALOG_BUTTON") return elementSize;
            return lengthOf(from, spelling(from)) * elementSize;
        }
        const bool element = (to == from + 2 && at(from, "*") && atName(from + 1)) ||
                             (to > from + 2 && atName(from) && at(from + 1, "[") && closing(from + 1) + 1 == to);
        if (!element) unknowable(from < end_ ? from : pos_);
        return elementSize;
    }

    CEvaluator& evaluator_;
    CReadingContext& context_;
    CTokenRange range_;
    std::size_t pos_ = 0;
    std::size_t end_;
};

}  // namespace

CEvaluator::CEvaluator(CReadingContext& context) : context_(context), memos_(context.definitions.size()) {}

CEvaluator::Depth::Depth(CEvaluator& evaluator, std::size_t offset) : evaluator_(evaluator) {
    if (evaluator_.depth_ == deepest) {
        evaluator_.context_.failAt(offset, TextId::TaskReadingTooDeep, {std::to_string(deepest)});
    }
    ++evaluator_.depth_;
}

std::int64_t CEvaluator::integer(const CTokenRange& range, std::string_view what) {
    try {
        return Parser(*this, range).whole();
    } catch (const Unknowable& unknowable) {
        if (unknowable.divisionByZero) context_.failAt(unknowable.offset, TextId::TaskReadingDivisionByZero, {what});
        context_.failAt(unknowable.offset, TextId::TaskReadingCannotEvaluate, {what, unknowable.token});
    }
}

std::optional<std::int64_t> CEvaluator::tryInteger(const CTokenRange& range) {
    try {
        return Parser(*this, range).whole();
    } catch (const Unknowable&) {
        return std::nullopt;
    }
}

std::int64_t CEvaluator::definitionValue(const CDefinition& definition, std::size_t offset) {
    Memo& memo = memos_[context_.definitions.indexOf(definition)];
    switch (memo.state) {
        case Memo::State::Known: return memo.value;
        case Memo::State::Unknowable: throw memo.why;
        case Memo::State::Busy: throw Unknowable{definition.offset, context_.quoted(definition.name)};
        case Memo::State::NotYet: break;
    }
    memo.state = Memo::State::Busy;
    try {
        memo.value = definitionValueOnce(definition, offset);
        memo.state = Memo::State::Known;
    } catch (const Unknowable& unknowable) {
        memo.why = unknowable;
        memo.state = Memo::State::Unknowable;
        throw;
    } catch (...) {
        memo.state = Memo::State::NotYet;
        throw;
    }
    if (definition.inConditional) context_.leave(LeftAside::ConditionalCode);
    return memo.value;
}

std::int64_t CEvaluator::definitionValueOnce(const CDefinition& definition, std::size_t offset) {
    const Depth depth(*this, offset);
    const Unknowable notConstant{offset, context_.quoted(definition.name)};
    switch (definition.kind) {
        case CDefinitionKind::Enumerator:
            if (!definition.value.empty()) return Parser(*this, definition.value).whole();
            if (!definition.base) return definition.step - 1;
            return definitionValue(context_.definitions[*definition.base], offset) + definition.step;
        case CDefinitionKind::Macro:
            if (definition.value.empty()) throw notConstant;
            return Parser(*this, definition.value).whole();
        case CDefinitionKind::Variable: {
            if (definition.value.empty() || definition.isArray || !hasConstType(context_, definition)) {
                throw notConstant;
            }
            CTokenRange value = definition.value;
            if (isBraced(context_.tokens, value)) {
                const std::vector<CTokenRange> elements = bracedElements(context_.tokens, value);
                if (elements.size() != 1) throw notConstant;
                value = elements.front();
            }
            return Parser(*this, value).whole();
        }
        case CDefinitionKind::FunctionMacro:
        case CDefinitionKind::Function: break;
    }
    throw notConstant;
}

std::optional<std::int64_t> CEvaluator::arrayLength(const CDefinition& definition) {
    if (definition.kind != CDefinitionKind::Variable) return std::nullopt;
    if (definition.isArray && !definition.arraySize.empty()) return integer(definition.arraySize, definition.name);
    if (!isBraced(context_.tokens, definition.value)) return std::nullopt;
    return static_cast<std::int64_t>(listedElements(context_.tokens, definition).size());
}

}  // namespace quillora
