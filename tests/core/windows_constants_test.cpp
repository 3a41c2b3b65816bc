// The table of Windows constants against the Windows headers themselves:
// MinGW-w64's winuser.h, read when the test runs; and the names the C task
// dialog reader knows beyond its writer's, against winuser.h, commctrl.h
// (whose task dialog flags are enumerators) and minwindef.h.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

#include "messagebox/choices.hpp"
#include "messagebox/windows_constants.hpp"
#include "reading/c_header_names.hpp"

namespace quillora {
namespace {

// The header's #define lines, name to body; a name defined twice (under
// different conditions) keeps each body.
std::multimap<std::string, std::string> readDefines(const std::string& path) {
    std::ifstream file(path);
    std::multimap<std::string, std::string> defines;
    const std::regex define(R"(^\s*#\s*define\s+(\w+)\s+(.*?)\s*$)");
    std::smatch match;
    for (std::string line; std::getline(file, line);) {
        if (std::regex_match(line, match, define)) defines.emplace(match[1], match[2]);
    }
    return defines;
}

// A body as these constants are written there: a number with or without its
// L or U suffix, __MSABI_LONG(<body>), or the name of another constant.
std::optional<std::uint64_t> evaluate(const std::multimap<std::string, std::string>& defines, std::string body,
                                      int depth = 0) {
    static const std::regex msabiLong(R"(^__MSABI_LONG\((.*)\)$)");
    static const std::regex number(R"(^(0[xX][0-9a-fA-F]+|[0-9]+)[uUlL]*$)");
    static const std::regex name(R"(^\w+$)");
    std::smatch match;
    if (depth > 8) return std::nullopt;
    if (std::regex_match(body, match, msabiLong)) return evaluate(defines, match[1], depth + 1);
    if (std::regex_match(body, match, number)) return std::stoull(match[1], nullptr, 0);
    if (std::regex_match(body, match, name) && defines.count(body) == 1) {
        return evaluate(defines, defines.find(body)->second, depth + 1);
    }
    return std::nullopt;
}

TEST(WindowsConstants, HaveTheValuesOfMinGWsWinuserH) {
    const auto defines = readDefines(QUILLORA_WINUSER_H);
    ASSERT_GT(defines.size(), 1000u) << "cannot read " << QUILLORA_WINUSER_H;
    for (const WindowsConstant& constant : windowsConstants) {
        const std::string name(constant.name);
        SCOPED_TRACE(name);
        const auto [first, last] = defines.equal_range(name);
        ASSERT_NE(first, last) << "not defined in winuser.h";
        for (auto define = first; define != last; ++define) {
            EXPECT_EQ(evaluate(defines, define->second), std::optional<std::uint64_t>(constant.value))
                << "#define " << name << " " << define->second;
        }
    }
}

// Every design the designer can make gives MessageBox the style the header's
// own values add up to: the #define of each choice's constant, none for no
// icon. (The table's values are not used.)
TEST(WindowsConstants, EveryDesignComposesTheHeadersValues) {
    const auto defines = readDefines(QUILLORA_WINUSER_H);
    std::map<std::string_view, std::uint64_t> inHeader;
    for (const WindowsConstant& constant : windowsConstants) {
        const auto define = defines.find(std::string(constant.name));
        ASSERT_NE(define, defines.end()) << constant.name << " is not defined in winuser.h";
        const std::optional<std::uint64_t> value = evaluate(defines, define->second);
        ASSERT_TRUE(value) << constant.name;
        inHeader[constant.name] = *value;
    }
    const auto headerValue = [&](const WindowsConstant* constant) {
        return constant ? inHeader.at(constant->name) : 0;
    };
    for (const auto& icon : iconKinds) {
        for (const auto& set : buttonSets) {
            for (const auto& def : defaultButtons) {
                for (const auto& modality : modalities) {
                    for (unsigned flags = 0; flags < 1u << boxFlags.size(); ++flags) {
                        DesignerChoices choices{icon.value, set.value, def.value, "", "", {{}, modality.value}};
                        std::uint64_t expected = headerValue(icon.constant) | headerValue(set.constant) |
                                                 headerValue(def.constant) | headerValue(modality.constant);
                        for (std::size_t f = 0; f < boxFlags.size(); ++f) {
                            choices.options.flags[f] = (flags >> f & 1) != 0;
                            if (choices.options.flags[f]) expected |= headerValue(boxFlags[f].constant);
                        }
                        ASSERT_EQ(composeStyle(choices), expected)
                            << icon.radioName << " " << set.radioName << " " << def.radioName << " "
                            << modality.constant->name << ", flags " << flags;
                    }
                }
            }
        }
    }
}

TEST(WindowsConstants, NamesAreUniqueAndEachValueHasOneWrittenName) {
    std::set<std::string_view> names;
    std::map<std::pair<ConstantField, std::uint32_t>, std::string_view> written;
    for (const WindowsConstant& constant : windowsConstants) {
        EXPECT_TRUE(names.insert(constant.name).second) << constant.name << " twice";
        if (!constant.alias) {
            EXPECT_TRUE(written.emplace(std::make_pair(constant.field, constant.value), constant.name).second)
                << constant.name << " has the value of another written name of its part";
        }
    }
    // An alias names a value written under another name, or no bit at all.
    for (const WindowsConstant& constant : windowsConstants) {
        if (!constant.alias) continue;
        EXPECT_TRUE(constant.value == 0 || written.count({constant.field, constant.value}) == 1) << constant.name;
    }
}

TEST(WindowsConstants, TheCTaskDialogReadersNamesHaveTheValuesOfMinGWsHeaders) {
    auto defines = readDefines(QUILLORA_WINUSER_H);
    defines.merge(readDefines(QUILLORA_MINWINDEF_H));
    std::ifstream commctrl(QUILLORA_COMMCTRL_H);
    const std::regex enumerator(R"(^\s*(\w+)\s*=\s*(0x[0-9a-fA-F]+|[0-9]+)\s*,?\s*$)");
    std::smatch match;
    for (std::string line; std::getline(commctrl, line);) {
        if (std::regex_match(line, match, enumerator)) defines.emplace(match[1], match[2]);
    }
    for (const CHeaderName& name : cReadingHeaderNames) {
        SCOPED_TRACE(std::string(name.name));
        const auto [first, last] = defines.equal_range(std::string(name.name));
        bool found = false;
        // NULL is also ((void *)0), which is no number.
        for (auto define = first; define != last; ++define) {
            if (const std::optional<std::uint64_t> value = evaluate(defines, define->second)) {
                found = true;
                EXPECT_EQ(*value, static_cast<std::uint64_t>(name.value)) << name.name << " " << define->second;
            }
        }
        EXPECT_TRUE(found) << "not in the headers";
    }
}

struct LookupCase {
    std::string_view name;
    std::optional<std::uint32_t> value;
};

TEST(WindowsConstants, AreFoundByTheirExactName) {
    const LookupCase cases[] = {
        {"MB_ICONSTOP", 0x10},   {"MB_ICONERROR", 0x10}, {"IDCONTINUE", 11}, {"MB_OK", 0},
        {"MB_APPLMODAL", 0},     {"mb_ok", std::nullopt}, {"MB_OK ", std::nullopt},
        {"", std::nullopt},      {"MB_DEFBUTTON4", 0x300},  {"MB_DEFBUTTON5", std::nullopt},
        {"MB_HELP", 0x4000},     {"MB_ICONMASK", 0xF0},
    };
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const WindowsConstant* constant = findWindowsConstant(c.name);
        EXPECT_EQ(constant ? std::optional<std::uint32_t>(constant->value) : std::nullopt, c.value);
    }
}

}  // namespace
}  // namespace quillora
