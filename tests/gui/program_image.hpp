// The program's file loaded as data, for its resources only.
#pragma once

#include <windows.h>

#include <string_view>

#include "driver.hpp"

namespace quillora::gui {

class ProgramImage {
public:
    ProgramImage() : module_(LoadLibraryExW(programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE)) {}
    ProgramImage(const ProgramImage&) = delete;
    ProgramImage& operator=(const ProgramImage&) = delete;
    ~ProgramImage() {
        if (module_) FreeLibrary(module_);
    }

    // The bytes of a resource, empty if there is none.
    std::string_view resource(const wchar_t* type, const wchar_t* name) const {
        HRSRC found = FindResourceW(module_, name, type);
        if (!found) return {};
        const auto* data = static_cast<const char*>(LockResource(LoadResource(module_, found)));
        return {data, SizeofResource(module_, found)};
    }

private:
    HMODULE module_;
};

}  // namespace quillora::gui
