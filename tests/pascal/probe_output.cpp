#include "probe_output.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "taskdialog_libraries.hpp"
#include "utf16.hpp"

namespace quillora::testing {

std::string hexOf(const std::string& text, CodeTarget target) {
    if (target == CodeTarget::Delphi) return hexUnits(utf16Of(text));
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

std::string bytesOfHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::string digit(bool b) { return b ? "1" : "0"; }

ProbeFields fieldsOf(const std::string& line) {
    ProbeFields fields;
    std::istringstream words(line);
    for (std::string word; words >> word;) {
        const std::size_t equals = word.find('=');
        if (equals != std::string::npos) fields.emplace(word.substr(0, equals), word.substr(equals + 1));
    }
    return fields;
}

std::vector<std::string> all(const ProbeFields& fields, const std::string& key) {
    std::vector<std::string> values;
    for (auto [it, last] = fields.equal_range(key); it != last; ++it) values.push_back(it->second);
    return values;
}

std::string one(const ProbeFields& fields, const std::string& key) {
    const auto it = fields.find(key);
    return it == fields.end() ? "<none>" : it->second;
}

void expectDialogFields(const TaskDialogDesign& design, const std::string& expandButtonCaption, CodeTarget library,
                        const ProbeFields& fields) {
    const auto hex = [library](const std::string& text) { return hexOf(text, library); };
    EXPECT_EQ(one(fields, "caption"), hex(design.windowTitle)) << "Caption";
    EXPECT_EQ(one(fields, "title"), hex(design.mainInstruction)) << "Title";
    EXPECT_EQ(one(fields, "text"), hex(design.content)) << "Text";
    EXPECT_EQ(one(fields, "mainicon"), std::to_string(iconOrdinal(design.mainIcon))) << "MainIcon";
    std::string common;
    for (std::size_t ordinal = 0; ordinal < std::size(pascalCommonButtons); ++ordinal) {
        if (design.has(pascalCommonButtons[ordinal])) common += std::to_string(ordinal) + ",";
    }
    EXPECT_EQ(one(fields, "common"), common) << "CommonButtons";
    EXPECT_EQ(one(fields, "flags"), expectedFlags(design, library)) << "Flags";
    EXPECT_EQ(one(fields, "verification"), hex(design.verificationText)) << "VerificationText";
    EXPECT_EQ(one(fields, "expandedtext"), hex(design.expanded.text)) << "ExpandedText";
    EXPECT_EQ(one(fields, "expandcaption"), hex(expandButtonCaption)) << "ExpandButtonCaption";
    EXPECT_EQ(one(fields, "footertext"), hex(design.footerText)) << "FooterText";
    EXPECT_EQ(one(fields, "footericon"), std::to_string(iconOrdinal(design.footerIcon))) << "FooterIcon";
}

}  // namespace quillora::testing
