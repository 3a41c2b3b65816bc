// Errors the platform raises. The application's default error handling shows
// their message to the user and ends the action that raised them.
#pragma once

#include <stdexcept>
#include <string>

namespace quillora::ui {

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& utf8Message) : std::runtime_error(utf8Message) {}
};

}  // namespace quillora::ui
