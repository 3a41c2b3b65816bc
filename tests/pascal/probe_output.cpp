#include "probe_output.hpp"

#include <sstream>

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

}  // namespace quillora::testing
