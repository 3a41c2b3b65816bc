// The designer's vocabulary: which icon, which buttons, which default button,
// which options, and the numbers the system's MessageBox expects for them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "language/texts.hpp"
#include "messagebox/box_options.hpp"
#include "messagebox/windows_constants.hpp"

namespace quillora {

enum class IconKind { Information, Error, Question, Warning, None };
enum class ButtonSet { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel, CancelTryContinue };
enum class DefaultButton { First, Second, Third };

// The answers a box can give; each one's value is what MessageBox returns.
enum class Response { Ok, Cancel, Abort, Retry, Ignore, Yes, No, TryAgain, Continue };

// A radio button of the designer and the Windows constant it stands for.
template <typename Value>
struct RadioChoiceInfo {
    Value value;
    const WindowsConstant* constant;  // null where the choice sets no bit
    std::uint32_t code;               // the constant's value
    std::string_view radioName;
    TextId caption;

    constexpr RadioChoiceInfo(Value value, std::string_view constantName, std::string_view radioName, TextId caption)
        : value(value), constant(namedConstant(constantName)), code(namedConstantValue(constantName)), radioName(radioName),
          caption(caption) {}
};

using IconKindInfo = RadioChoiceInfo<IconKind>;
using DefaultButtonInfo = RadioChoiceInfo<DefaultButton>;

struct ButtonSetInfo {
    ButtonSet value;
    const WindowsConstant* constant;
    std::uint32_t code;
    std::string_view radioName;
    TextId caption;
    // The box's buttons, left to right; one response block each, in this order.
    std::array<Response, 3> responseStorage;
    std::size_t buttonCount;

    constexpr ButtonSetInfo(ButtonSet value, std::string_view constantName, std::string_view radioName, TextId caption,
                            std::array<Response, 3> responses, std::size_t buttonCount)
        : value(value), constant(namedConstant(constantName)), code(namedConstantValue(constantName)), radioName(radioName),
          caption(caption), responseStorage(responses), buttonCount(buttonCount) {}

    constexpr std::span<const Response> responses() const { return {responseStorage.data(), buttonCount}; }
};

struct ResponseInfo {
    Response value;
    const WindowsConstant* constant;
    int answer;   // the value MessageBox returns for this button
    TextId word;  // the button's name in the snippet's comments

    constexpr ResponseInfo(Response value, std::string_view constantName, TextId word)
        : value(value), constant(namedConstant(constantName)), answer(static_cast<int>(namedConstantValue(constantName))), word(word) {}
};

// Each table lists its values in display order, top to bottom, which is also
// the order of the enumeration.
inline constexpr std::array<IconKindInfo, 5> iconKinds{{
    {IconKind::Information, "MB_ICONINFORMATION", "RBinfo", TextId::IconInformation},
    {IconKind::Error, "MB_ICONERROR", "RBerreur", TextId::IconError},
    {IconKind::Question, "MB_ICONQUESTION", "RBquestion", TextId::IconQuestion},
    {IconKind::Warning, "MB_ICONWARNING", "RBavertir", TextId::IconWarning},
    {IconKind::None, "", "RBrien", TextId::IconNone},
}};

inline constexpr std::array<ButtonSetInfo, 7> buttonSets{{
    {ButtonSet::Ok, "MB_OK", "RBok", TextId::ButtonsOk, {Response::Ok}, 1},
    {ButtonSet::OkCancel, "MB_OKCANCEL", "RBoka", TextId::ButtonsOkCancel, {Response::Ok, Response::Cancel}, 2},
    {ButtonSet::AbortRetryIgnore, "MB_ABORTRETRYIGNORE", "RBari", TextId::ButtonsAbortRetryIgnore,
     {Response::Abort, Response::Retry, Response::Ignore}, 3},
    {ButtonSet::YesNoCancel, "MB_YESNOCANCEL", "RBona", TextId::ButtonsYesNoCancel, {Response::Yes, Response::No, Response::Cancel}, 3},
    {ButtonSet::YesNo, "MB_YESNO", "RBon", TextId::ButtonsYesNo, {Response::Yes, Response::No}, 2},
    {ButtonSet::RetryCancel, "MB_RETRYCANCEL", "RBra", TextId::ButtonsRetryCancel, {Response::Retry, Response::Cancel}, 2},
    {ButtonSet::CancelTryContinue, "MB_CANCELTRYCONTINUE", "RBarc", TextId::ButtonsCancelTryContinue,
     {Response::Cancel, Response::TryAgain, Response::Continue}, 3},
}};

inline constexpr std::array<DefaultButtonInfo, 3> defaultButtons{{
    {DefaultButton::First, "MB_DEFBUTTON1", "RBdef1", TextId::DefaultFirst},
    {DefaultButton::Second, "MB_DEFBUTTON2", "RBdef2", TextId::DefaultSecond},
    {DefaultButton::Third, "MB_DEFBUTTON3", "RBdef3", TextId::DefaultThird},
}};

inline constexpr std::array<ResponseInfo, 9> responses{{
    {Response::Ok, "IDOK", TextId::CodeWordOk},
    {Response::Cancel, "IDCANCEL", TextId::CodeWordCancel},
    {Response::Abort, "IDABORT", TextId::CodeWordAbort},
    {Response::Retry, "IDRETRY", TextId::CodeWordRetry},
    {Response::Ignore, "IDIGNORE", TextId::CodeWordIgnore},
    {Response::Yes, "IDYES", TextId::CodeWordYes},
    {Response::No, "IDNO", TextId::CodeWordNo},
    {Response::TryAgain, "IDTRYAGAIN", TextId::CodeWordTryAgain},
    {Response::Continue, "IDCONTINUE", TextId::CodeWordContinue},
}};

constexpr const IconKindInfo& info(IconKind value) { return iconKinds[static_cast<std::size_t>(value)]; }
constexpr const ButtonSetInfo& info(ButtonSet value) { return buttonSets[static_cast<std::size_t>(value)]; }
constexpr const DefaultButtonInfo& info(DefaultButton value) { return defaultButtons[static_cast<std::size_t>(value)]; }
constexpr const ResponseInfo& info(Response value) { return responses[static_cast<std::size_t>(value)]; }

struct DesignerChoices {
    IconKind icon = IconKind::None;
    ButtonSet buttons = ButtonSet::Ok;
    DefaultButton defaultButton = DefaultButton::First;
    std::string title;    // UTF-8, one line
    std::string message;  // UTF-8, lines separated by CR LF
    BoxOptions options;
};

// The MessageBox type argument: buttons + icon + default button + options.
std::uint32_t composeStyle(const DesignerChoices& choices);

// What a style sets: the choices without the texts.
struct StyleChoices {
    IconKind icon = IconKind::None;
    ButtonSet buttons = ButtonSet::Ok;
    DefaultButton defaultButton = DefaultButton::First;
    BoxOptions options;

    bool operator==(const StyleChoices&) const = default;
};

// The bits of one part of a style that no choice of the designer stands
// for; of the options, the lowest such bit.
struct UnshownStyleBits {
    ConstantField field;
    std::uint32_t bits;

    bool operator==(const UnshownStyleBits&) const = default;
};

// composeStyle read backwards: the choices a style value stands for, or the
// first of its parts (buttons, icon, default button, modality, options) that
// the designer cannot show. A default button beyond the set's buttons is
// taken as it is: the style says so.
std::variant<StyleChoices, UnshownStyleBits> decomposeStyle(std::uint32_t style);

// How many default-button choices the set allows: its number of buttons.
int defaultButtonsEnabled(ButtonSet set);

struct DefaultButtonState {
    DefaultButton selected = DefaultButton::First;
    std::array<bool, 3> available{true, false, false};  // First, Second, Third

    bool operator==(const DefaultButtonState&) const = default;
};

// The default-button state once a set of `buttonCount` buttons becomes the
// chosen one: First selected, one choice available per button.
DefaultButtonState defaultButtonRule(int buttonCount);

}  // namespace quillora
