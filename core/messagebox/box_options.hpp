// The box's options of the "Boîte" menu: four independent style bits, then
// the modality, one of three. Like the rest of the design they start at the
// defaults, which add nothing to the style.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "messagebox/windows_constants.hpp"

namespace quillora {

enum class BoxFlag { TopMost, SetForeground, RightAligned, RtlReading };
enum class Modality { Window, Task, System };

template <typename Value>
struct BoxOptionInfo {
    Value value;
    const WindowsConstant* constant;
    std::uint32_t code;
    std::string_view caption;  // UTF-8, & before the mnemonic

    constexpr BoxOptionInfo(Value value, std::string_view constantName, std::string_view caption)
        : value(value), constant(namedConstant(constantName)), code(namedConstantValue(constantName)), caption(caption) {}
};

using BoxFlagInfo = BoxOptionInfo<BoxFlag>;
using ModalityInfo = BoxOptionInfo<Modality>;

// In menu order, which is also the order of the enumerations and the order in
// which the named forms write them.
inline constexpr std::array<BoxFlagInfo, 4> boxFlags{{
    {BoxFlag::TopMost, "MB_TOPMOST", "&Toujours au premier plan"},
    {BoxFlag::SetForeground, "MB_SETFOREGROUND", "Passer au &premier plan"},
    {BoxFlag::RightAligned, "MB_RIGHT", "Texte aligné à &droite"},
    {BoxFlag::RtlReading, "MB_RTLREADING", "&Lecture de droite à gauche"},
}};

inline constexpr std::array<ModalityInfo, 3> modalities{{
    {Modality::Window, "MB_APPLMODAL", "Modale pour la &fenêtre"},
    {Modality::Task, "MB_TASKMODAL", "Modale pour la tâc&he"},
    {Modality::System, "MB_SYSTEMMODAL", "Modale pour le s&ystème"},
}};

constexpr const BoxFlagInfo& info(BoxFlag value) { return boxFlags[static_cast<std::size_t>(value)]; }
constexpr const ModalityInfo& info(Modality value) { return modalities[static_cast<std::size_t>(value)]; }

struct BoxOptions {
    std::array<bool, boxFlags.size()> flags{};  // indexed by BoxFlag
    Modality modality = Modality::Window;

    bool operator==(const BoxOptions&) const = default;
};

}  // namespace quillora
