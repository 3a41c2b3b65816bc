// The language the task dialog's code is written in, or the form component
// that holds the dialog instead (a TTaskDialog to paste onto a Delphi or a
// Lazarus form), chosen in the task dialog window and remembered between
// runs beside the Code menu's choices.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "indexed_table.hpp"
#include "language/texts.hpp"

namespace quillora {

enum class CodeTarget { Delphi, Lazarus, C, DelphiDfm, LazarusLfm };

struct CodeTargetInfo {
    CodeTarget value;
    std::string_view storedWord;  // as the settings keep it
    TextId caption;
};

// The settings' value name for the target.
inline constexpr std::string_view codeTargetSetting = "Tache";

// In the window's order, the default first.
inline constexpr std::array<CodeTargetInfo, 5> codeTargets{{
    {CodeTarget::Delphi, "Delphi", TextId::CodeTargetDelphi},
    {CodeTarget::Lazarus, "Lazarus", TextId::CodeTargetLazarus},
    {CodeTarget::C, "C", TextId::CodeTargetC},
    {CodeTarget::DelphiDfm, "DelphiDfm", TextId::CodeTargetDelphiDfm},
    {CodeTarget::LazarusLfm, "LazarusLfm", TextId::CodeTargetLazarusLfm},
}};
static_assert(indexedByValue(codeTargets));

constexpr const CodeTargetInfo& info(CodeTarget value) { return codeTargets[static_cast<std::size_t>(value)]; }

// Whether the target is a form's component (.dfm, .lfm) rather than code.
constexpr bool isComponent(CodeTarget target) { return target == CodeTarget::DelphiDfm || target == CodeTarget::LazarusLfm; }

// The code of a component's library (Delphi for DelphiDfm); code as it is.
constexpr CodeTarget codeOf(CodeTarget target) {
    if (target == CodeTarget::DelphiDfm) return CodeTarget::Delphi;
    return target == CodeTarget::LazarusLfm ? CodeTarget::Lazarus : target;
}

// The component of a Pascal library (DelphiDfm for Delphi).
constexpr CodeTarget componentOf(CodeTarget library) {
    return library == CodeTarget::Lazarus ? CodeTarget::LazarusLfm : CodeTarget::DelphiDfm;
}

}  // namespace quillora
