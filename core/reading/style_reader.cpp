#include "reading/style_reader.hpp"

#include <array>
#include <span>
#include <vector>

#include "encoding/digits.hpp"

namespace quillora {

namespace {

constexpr std::uint64_t largestStyle = 0xFFFFFFFF;

// How a refusal names each part of the style that the designer may not show.
TextId partName(ConstantField field) {
    switch (field) {
        case ConstantField::Buttons: return TextId::ReadingPartButtons;
        case ConstantField::Icon: return TextId::ReadingPartIcon;
        case ConstantField::DefaultButton: return TextId::ReadingPartDefaultButton;
        case ConstantField::Modality: return TextId::ReadingPartModality;
        case ConstantField::Option:
        case ConstantField::Answer:
        case ConstantField::Mask: break;
    }
    return TextId::ReadingPartOption;
}

// The refusal of a default button the set lacks: every set has a first one.
TextId missingDefault(DefaultButton button) {
    return button == DefaultButton::Second ? TextId::ReadingNoSecondButton : TextId::ReadingNoThirdButton;
}

bool isShown(std::uint32_t style) { return std::holds_alternative<StyleChoices>(decomposeStyle(style)); }

class StyleReader {
public:
    explicit StyleReader(SourceCursor& cursor)
        : cursor_(cursor),
          operators_(cursor.language() == SourceLanguage::Delphi ? std::span(delphiStyleOperators)
                                                                 : std::span(cStyleOperators)) {}

    StyleChoices read() {
        cursor_.skipSpace();
        start_ = cursor_.offset();
        const auto value = static_cast<std::uint32_t>(expression(0));
        const auto parts = decomposeStyle(value);
        if (const auto* unshown = std::get_if<UnshownStyleBits>(&parts)) refuseUnshown(*unshown);
        const StyleChoices choices = std::get<StyleChoices>(parts);
        const ButtonSetInfo& set = info(choices.buttons);
        if (static_cast<std::size_t>(choices.defaultButton) >= set.buttonCount) {
            cursor_.failAt(offsetOf(ConstantField::DefaultButton), missingDefault(choices.defaultButton),
                           {cursor_.phrase(set.caption)});
        }
        return choices;
    }

private:
    struct UsedConstant {
        const WindowsConstant* constant;
        std::size_t offset;
    };

    // The operators from `level` up, left to right within a level.
    std::uint64_t expression(int level) {
        if (level > operators_.back().level) return primary();
        std::uint64_t value = expression(level + 1);
        for (;;) {
            cursor_.skipSpace();
            const std::size_t at = cursor_.offset();
            const StyleOperator* op = takeOperator(level);
            if (!op) return value;
            const std::uint64_t right = expression(level + 1);
            value = op->operation == StyleOperation::Or ? value | right : value + right;
            if (value > largestStyle) cursor_.failAt(at, TextId::ReadingStyleOver32Bits);
        }
    }

    const StyleOperator* takeOperator(int level) {
        for (const StyleOperator& op : operators_) {
            if (op.level != level) continue;
            if (op.isWord ? cursor_.takeName(op.symbol) : takeSymbol(op.symbol)) return &op;
        }
        return nullptr;
    }

    // A symbol that is not the start of a longer one (|| or ++).
    bool takeSymbol(std::string_view symbol) {
        cursor_.skipSpace();
        if (!cursor_.text().substr(cursor_.offset()).starts_with(symbol) || cursor_.peek(symbol.size()) == symbol[0]) {
            return false;
        }
        cursor_.advance(symbol.size());
        return true;
    }

    std::uint64_t primary() {
        cursor_.skipSpace();
        if (cursor_.take("(")) {
            const SourceCursor::Nesting nesting(cursor_);
            const std::uint64_t value = expression(0);
            if (!cursor_.take(")")) cursor_.failExpecting(cursor_.quoted(")"));
            return value;
        }
        if (cursor_.atNumber()) return cursor_.readNumber();
        if (cursor_.atName()) return constant();
        cursor_.failExpecting(cursor_.phrase(TextId::ReadingStyleExpected));
    }

    std::uint64_t constant() {
        const std::size_t start = cursor_.offset();
        const std::string_view name = cursor_.readName();
        for (const WindowsConstant& constant : windowsConstants) {
            if (!cursor_.sameName(constant.name, name)) continue;
            if (constant.field == ConstantField::Answer) {
                cursor_.failAt(start, TextId::ReadingAnswerAsStyle, {constant.name});
            }
            used_.push_back({&constant, start});
            return constant.value;
        }
        cursor_.failAt(start, TextId::ReadingUnknownConstant, {SourceCursor::shortened(name)});
    }

    // Named by the first constant used that the designer cannot show alone and
    // that brings in these bits, or by the value.
    [[noreturn]] void refuseUnshown(const UnshownStyleBits& unshown) const {
        const std::string_view part = cursor_.phrase(partName(unshown.field));
        for (const UsedConstant& used : used_) {
            if ((used.constant->value & unshown.bits) != 0 && !isShown(used.constant->value)) {
                cursor_.failAt(used.offset, TextId::ReadingCannotShowNamed, {part, used.constant->name});
            }
        }
        for (const WindowsConstant& constant : windowsConstants) {
            if (constant.field == unshown.field && constant.value == unshown.bits) {
                cursor_.failAt(start_, TextId::ReadingCannotShowNamedValue,
                               {part, constant.name, valueText(unshown.bits)});
            }
        }
        cursor_.failAt(start_, TextId::ReadingCannotShowValue, {part, valueText(unshown.bits)});
    }

    // Where the constant of that part stands in the style, or the style's start.
    std::size_t offsetOf(ConstantField field) const {
        for (const UsedConstant& used : used_) {
            if (used.constant->field == field) return used.offset;
        }
        return start_;
    }

    // 7, or 80 ($50) in Delphi and 80 (0x50) in C.
    std::string valueText(std::uint32_t value) const {
        std::string text = std::to_string(value);
        if (value < 10) return text;
        text += cursor_.language() == SourceLanguage::Delphi ? " ($" : " (0x";
        text += upperHex(value);
        text += ')';
        return text;
    }

    SourceCursor& cursor_;
    std::span<const StyleOperator> operators_;
    std::size_t start_ = 0;
    std::vector<UsedConstant> used_;
};

}  // namespace

StyleChoices readStyle(SourceCursor& cursor) { return StyleReader(cursor).read(); }

}  // namespace quillora
