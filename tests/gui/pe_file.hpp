// The headers and import table of a PE file, read from its bytes: the file is
// not loaded, so a program of either architecture can be read from a test
// program of the other.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quillora::gui {

struct PeFile {
    WORD machine = 0;
    WORD characteristics = 0;     // IMAGE_FILE_*
    WORD dllCharacteristics = 0;  // IMAGE_DLLCHARACTERISTICS_*
    IMAGE_DATA_DIRECTORY relocations{};
    std::vector<std::string> writableAndExecutableSections;
    std::vector<std::string> importedDlls;  // in lower case, as the import table names them
};

// Nullopt if the file is not a well-formed PE image.
std::optional<PeFile> readPeFile(const std::filesystem::path& path);

}  // namespace quillora::gui
