// The designer's vocabulary: which icon, which buttons, which default button,
// and the numbers the system's MessageBox expects for them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace quillora {

enum class IconKind { Information, Error, Question, Warning, None };
enum class ButtonSet { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel, CancelTryContinue };
enum class DefaultButton { First, Second, Third };

// The answers a box can give; each one's value is what MessageBox returns.
enum class Response { Ok, Cancel, Abort, Retry, Ignore, Yes, No, TryAgain, Continue };

struct IconKindInfo {
    IconKind value;
    std::uint32_t code;
    std::string_view radioName;
    std::string_view caption;  // UTF-8
};

struct ButtonSetInfo {
    ButtonSet value;
    std::uint32_t code;
    std::string_view radioName;
    std::string_view caption;  // UTF-8
    // The box's buttons, left to right; one response block each, in this order.
    std::array<Response, 3> responseStorage;
    std::size_t buttonCount;

    constexpr std::span<const Response> responses() const { return {responseStorage.data(), buttonCount}; }
};

struct DefaultButtonInfo {
    DefaultButton value;
    std::uint32_t code;
    std::string_view radioName;
    std::string_view caption;  // UTF-8
};

struct ResponseInfo {
    Response value;
    int answer;             // the value MessageBox returns for this button
    std::string_view word;  // as written in the snippet's comments
};

// Each table lists its values in display order, top to bottom, which is also
// the order of the enumeration.
inline constexpr std::array<IconKindInfo, 5> iconKinds{{
    {IconKind::Information, 64, "RBinfo", "Information"},
    {IconKind::Error, 16, "RBerreur", "Erreur"},
    {IconKind::Question, 32, "RBquestion", "Question"},
    {IconKind::Warning, 48, "RBavertir", "Avertissement"},
    {IconKind::None, 0, "RBrien", "Aucun"},
}};

inline constexpr std::array<ButtonSetInfo, 7> buttonSets{{
    {ButtonSet::Ok, 0, "RBok", "OK", {Response::Ok}, 1},
    {ButtonSet::OkCancel, 1, "RBoka", "OK - Annuler", {Response::Ok, Response::Cancel}, 2},
    {ButtonSet::AbortRetryIgnore, 2, "RBari", "Abandon - Réessayer - Ignorer",
     {Response::Abort, Response::Retry, Response::Ignore}, 3},
    {ButtonSet::YesNoCancel, 3, "RBona", "Oui - Non - Annuler", {Response::Yes, Response::No, Response::Cancel}, 3},
    {ButtonSet::YesNo, 4, "RBon", "Oui - Non", {Response::Yes, Response::No}, 2},
    {ButtonSet::RetryCancel, 5, "RBra", "Réessayer - Annuler", {Response::Retry, Response::Cancel}, 2},
    {ButtonSet::CancelTryContinue, 6, "RBarc", "Annuler - Réessayer - Continuer",
     {Response::Cancel, Response::TryAgain, Response::Continue}, 3},
}};

inline constexpr std::array<DefaultButtonInfo, 3> defaultButtons{{
    {DefaultButton::First, 0, "RBdef1", "Premier bouton"},
    {DefaultButton::Second, 256, "RBdef2", "Deuxième bouton"},
    {DefaultButton::Third, 512, "RBdef3", "Troisième bouton"},
}};

inline constexpr std::array<ResponseInfo, 9> responses{{
    {Response::Ok, 1, "ok"},
    {Response::Cancel, 2, "annuler"},
    {Response::Abort, 3, "abandonner"},
    {Response::Retry, 4, "reessayer"},
    {Response::Ignore, 5, "ignorer"},
    {Response::Yes, 6, "oui"},
    {Response::No, 7, "non"},
    {Response::TryAgain, 10, "reessayer"},
    {Response::Continue, 11, "continuer"},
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
};

// The MessageBox type argument: buttons + icon + default button.
std::uint32_t composeStyle(const DesignerChoices& choices);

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

// The default-button state after `selected` becomes the chosen set, coming
// from `previous`. Re-selecting the current set keeps `current` untouched;
// any real change resets the default to First.
DefaultButtonState applyDefaultButtonRule(const DefaultButtonState& current, ButtonSet previous, ButtonSet selected);

}  // namespace quillora
