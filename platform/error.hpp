// Errors the platform raises. The application's default error handling shows
// their text, in the interface's language, and ends the action that raised them.
#pragma once

#include <stdexcept>
#include <string>

#include "language/texts.hpp"

namespace quillora::ui {

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(TextId reason)
        : std::runtime_error(std::string(textOf(reason, Language::French))), reason_(reason) {}

    TextId Reason() const { return reason_; }

private:
    TextId reason_;
};

}  // namespace quillora::ui
