// A task dialog design made of arbitrary bytes, for the fuzz targets that
// write it: byte 0 holds the command links, without arrow, check box
// checked, details shown at start and in the footer; byte 1 the options;
// byte 2 the common buttons; byte 3 the main icon (low half) and the
// footer's (high half); byte 4 the number of custom buttons (low half, up
// to 7) and of radio buttons (high half, up to 7); bytes 5 and 6 the default
// button and radio button; byte 7 is the target's to use; byte 8 is the
// separator. The rest, cut at each separator, gives the window title, the
// main instruction, the content, the check box, the details, their two
// captions, the footer, then each button's text and note, then each radio
// button's text; texts missing are empty.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "taskdialog/design.hpp"

namespace quillora::fuzzing {

inline constexpr std::size_t headerBytes = 9;

inline bool bit(unsigned char byte, int n) { return (byte >> n) & 1; }

inline TaskDialogDesign designFrom(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::vector<std::string> texts;
    for (std::string_view rest = bytes.substr(headerBytes);;) {
        const std::size_t separator = rest.find(bytes[8]);
        texts.emplace_back(rest.substr(0, separator));
        if (separator == std::string_view::npos) break;
        rest.remove_prefix(separator + 1);
    }
    std::size_t next = 0;
    const auto text = [&]() { return next < texts.size() ? texts[next++] : std::string(); };

    TaskDialogDesign design;
    design.commandLinks = bit(byte(0), 0);
    design.commandLinksWithoutArrow = bit(byte(0), 1);
    design.verificationChecked = bit(byte(0), 2);
    design.expanded.shownAtStart = bit(byte(0), 3);
    design.expanded.inFooter = bit(byte(0), 4);
    for (std::size_t option = 0; option < taskDialogOptionCount; ++option) design.options[option] = bit(byte(1), static_cast<int>(option));
    for (std::size_t button = 0; button < commonButtonCount; ++button) design.commonButtons[button] = bit(byte(2), static_cast<int>(button));
    design.mainIcon = static_cast<TaskDialogIcon>((byte(3) & 0xF) % 5);
    design.footerIcon = static_cast<TaskDialogIcon>((byte(3) >> 4) % 5);
    design.windowTitle = text();
    design.mainInstruction = text();
    design.content = text();
    design.verificationText = text();
    design.expanded.text = text();
    design.expanded.collapsedCaption = text();
    design.expanded.expandedCaption = text();
    design.footerText = text();
    for (int i = 0; i < (byte(4) & 0x7); ++i) design.customButtons.push_back({text(), text()});
    for (int i = 0; i < ((byte(4) >> 4) & 0x7); ++i) design.radioButtons.push_back(text());
    // Any default, the ones the dialog does not show included.
    switch (byte(5) % 3) {
        case 0: break;
        case 1: design.defaultButton = static_cast<CommonButton>(byte(5) / 3 % commonButtonCount); break;
        default: design.defaultButton = CustomButtonRef{byte(5) / 3 % 9u}; break;
    }
    if (byte(6) % 2) design.defaultRadioButton = byte(6) / 2 % 9u;
    return design;
}

}  // namespace quillora::fuzzing
