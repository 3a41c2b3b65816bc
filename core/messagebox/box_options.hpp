// The box's options of the "Boîte" menu: four independent style bits, then
// the modality, one of three. Like the rest of the design they start at the
// defaults, which add nothing to the style.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "language/texts.hpp"
#include "messagebox/windows_constants.hpp"

namespace quillora {

enum class BoxFlag { TopMost, SetForeground, RightAligned, RtlReading };
enum class Modality { Window, Task, System };

template <typename Value>
struct BoxOptionInfo {
    Value value;
    const WindowsConstant* constant;
    std::uint32_t code;
    TextId caption;  // & before the mnemonic

    constexpr BoxOptionInfo(Value value, std::string_view constantName, TextId caption)
        : value(value), constant(namedConstant(constantName)), code(namedConstantValue(constantName)), caption(caption) {}
};

using BoxFlagInfo = BoxOptionInfo<BoxFlag>;
using ModalityInfo = BoxOptionInfo<Modality>;

// In menu order, which is also the order of the enumerations and the order in
// which the named forms write them.
inline constexpr std::array<BoxFlagInfo, 4> boxFlags{{
    {BoxFlag::TopMost, "MB_TOPMOST", TextId::TopMostItem},
    {BoxFlag::SetForeground, "MB_SETFOREGROUND", TextId::SetForegroundItem},
    {BoxFlag::RightAligned, "MB_RIGHT", TextId::RightAlignedItem},
    {BoxFlag::RtlReading, "MB_RTLREADING", TextId::RtlReadingItem},
}};

inline constexpr std::array<ModalityInfo, 3> modalities{{
    {Modality::Window, "MB_APPLMODAL", TextId::WindowModalItem},
    {Modality::Task, "MB_TASKMODAL", TextId::TaskModalItem},
    {Modality::System, "MB_SYSTEMMODAL", TextId::SystemModalItem},
}};

constexpr const BoxFlagInfo& info(BoxFlag value) { return boxFlags[static_cast<std::size_t>(value)]; }
constexpr const ModalityInfo& info(Modality value) { return modalities[static_cast<std::size_t>(value)]; }

struct BoxOptions {
    std::array<bool, boxFlags.size()> flags{};  // indexed by BoxFlag
    Modality modality = Modality::Window;

    bool operator==(const BoxOptions&) const = default;
};

}  // namespace quillora
