#include "taskdialog_texts.hpp"

#include "c_decoder.hpp"
#include "delphi_decoder.hpp"

namespace quillora::testing {

namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    return text;
}

}  // namespace

std::vector<DelphiText> readDelphiTexts(const std::vector<std::string>& statements) {
    std::vector<DelphiText> texts;
    for (const std::string& statement : statements) {
        const std::string_view line = trimmed(statement);
        const std::size_t assignment = line.find(":=");
        if (assignment == std::string_view::npos || line.starts_with("//")) continue;
        const std::string_view value = line.substr(assignment + 2);
        if (value.empty() || (value.front() != '\'' && value.front() != '#')) continue;
        if (!value.ends_with(';')) throw DecodeError("a text's statement without its ;: " + std::string(line));
        const DecodedExpression expression = decodeExpression(value.substr(0, value.size() - 1));
        texts.push_back({std::string(line.substr(0, assignment)), expression.text,
                         {expression.literals.begin(), expression.literals.end()}});
    }
    return texts;
}

std::vector<CText> readCTexts(const std::vector<std::string>& statements) {
    std::vector<CText> texts;
    for (const std::string& statement : statements) {
        const std::string_view line = trimmed(statement);
        std::string target;
        std::string_view literals;
        if (line.starts_with("config.") && line.find(" = L\"") != std::string_view::npos) {
            const std::size_t equals = line.find(" = ");
            target = std::string(line.substr(0, equals));
            literals = line.substr(equals + 3);
            if (!literals.ends_with(';')) throw DecodeError("a text's statement without its ;: " + std::string(line));
            literals.remove_suffix(1);
        } else if (line.starts_with("{") && line.find(", L\"") != std::string_view::npos) {
            const std::size_t comma = line.find(", ");
            target = std::string(line.substr(0, comma));
            literals = line.substr(comma + 2);
            if (literals.ends_with(',')) literals.remove_suffix(1);
            if (!literals.ends_with('}')) throw DecodeError("an array entry without its }: " + std::string(line));
            literals.remove_suffix(1);
        } else {
            continue;
        }
        const DecodedWideLiterals decoded = decodeWideLiterals(literals);
        texts.push_back({target, decoded.text, {decoded.literals.begin(), decoded.literals.end()}});
    }
    return texts;
}

}  // namespace quillora::testing
