#include "taskdialog/pascal_library.hpp"

#include <algorithm>

#include "taskdialog/vocabulary.hpp"

namespace quillora {

namespace {

constexpr std::string_view noBreakSpace = "\xC2\xA0";
constexpr std::string_view lazarusNoteSeparator = "\\n";

}  // namespace

const std::string& expandButtonCaption(const ExpandedInformation& expanded) {
    return expanded.collapsedCaption.empty() ? expanded.expandedCaption : expanded.collapsedCaption;
}

std::string_view expandCaptionLeftOut(const ExpandedInformation& expanded) {
    return expandButtonCaption(expanded) == expanded.expandedCaption ? std::string_view() : expanded.expandedCaption;
}

LazarusCaption lazarusCaption(std::string_view text, std::string_view note) {
    LazarusCaption caption;
    const auto mend = [&caption](std::string_view part) {
        std::string mended(part);
        for (char& c : mended) {
            if (static_cast<unsigned char>(c) < 0x20) {
                c = ' ';
                caption.hadControlCharacters = true;
            }
        }
        caption.holdsBackslashN = caption.holdsBackslashN || mended.find(lazarusNoteSeparator) != std::string::npos;
        return mended;
    };
    caption.text = mend(text);
    if (std::ranges::all_of(caption.text, [](char c) { return c == ' '; })) {
        caption.text = noBreakSpace;
        caption.wasBlank = true;
    }
    if (!note.empty()) caption.text += std::string(lazarusNoteSeparator) + mend(note);
    return caption;
}

bool lclAllowsCancellation(const TaskDialogDesign& design) {
    if (!design.customButtons.empty()) return false;
    for (const CommonButtonInfo& common : commonButtons) {
        if (common.value != CommonButton::Ok && design.has(common.value)) return false;
    }
    return true;
}

}  // namespace quillora
