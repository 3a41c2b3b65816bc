// Texts the program keeps between runs, as REG_SZ values of a key of its own
// under HKEY_CURRENT_USER. What is read is checked: anything but a short text
// of the right type, ended by its null, counts as no value. Nothing here
// fails loudly: a registry out of reach just keeps nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillora::ui {

class Settings {
public:
    // `subkey`, under HKEY_CURRENT_USER: "Software\\<maker>\\<program>".
    explicit Settings(std::wstring subkey) : subkey_(std::move(subkey)) {}

    // The value `name` as UTF-8, if it is a REG_SZ of at most maxTextLength
    // characters.
    std::optional<std::string> Read(std::string_view name) const noexcept;
    // Creates the key when needed; false if the value could not be written.
    bool Write(std::string_view name, std::string_view utf8) const noexcept;

    static constexpr std::size_t maxTextLength = 255;

private:
    std::wstring subkey_;
};

}  // namespace quillora::ui
