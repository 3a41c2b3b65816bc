#include "pe_file.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>

namespace quillora::gui {

namespace {

class FileBytes {
public:
    explicit FileBytes(const std::filesystem::path& path) {
        std::ifstream file(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Copies a structure at `offset`; false if the file ends before it does.
    template <typename T>
    bool read(std::size_t offset, T& value) const {
        if (offset > bytes_.size() || bytes_.size() - offset < sizeof value) return false;
        std::memcpy(&value, bytes_.data() + offset, sizeof value);
        return true;
    }
    // The zero-terminated text at `offset`; nullopt if the file ends first.
    std::optional<std::string> text(std::size_t offset) const {
        if (offset >= bytes_.size()) return std::nullopt;
        const auto end = std::find(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), bytes_.end(), '\0');
        if (end == bytes_.end()) return std::nullopt;
        return std::string(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), end);
    }

private:
    std::vector<char> bytes_;
};

struct Headers {
    IMAGE_DATA_DIRECTORY relocations{}, imports{};
};

template <typename OptionalHeader>
bool readOptionalHeader(const FileBytes& file, std::size_t offset, PeFile& image, Headers& headers) {
    OptionalHeader header{};
    if (!file.read(offset, header) || header.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_BASERELOC) return false;
    image.dllCharacteristics = header.DllCharacteristics;
    headers.relocations = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC];
    headers.imports = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    return true;
}

// The file offset of a relative virtual address, through the section that holds it.
std::optional<std::size_t> fileOffset(const std::vector<IMAGE_SECTION_HEADER>& sections, DWORD rva) {
    for (const IMAGE_SECTION_HEADER& section : sections) {
        const DWORD size = std::max(section.Misc.VirtualSize, section.SizeOfRawData);
        if (rva >= section.VirtualAddress && rva - section.VirtualAddress < size) {
            return std::size_t{section.PointerToRawData} + (rva - section.VirtualAddress);
        }
    }
    return std::nullopt;
}

bool readImports(const FileBytes& file, const std::vector<IMAGE_SECTION_HEADER>& sections, DWORD importsRva,
                 std::vector<std::string>& dlls) {
    if (importsRva == 0) return true;
    const std::optional<std::size_t> table = fileOffset(sections, importsRva);
    if (!table) return false;
    for (std::size_t offset = *table;; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        IMAGE_IMPORT_DESCRIPTOR entry{};
        if (!file.read(offset, entry)) return false;
        if (entry.Name == 0) return true;
        const std::optional<std::size_t> nameOffset = fileOffset(sections, entry.Name);
        std::optional<std::string> name = nameOffset ? file.text(*nameOffset) : std::nullopt;
        if (!name) return false;
        for (char& c : *name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        dlls.push_back(std::move(*name));
    }
}

}  // namespace

std::optional<PeFile> readPeFile(const std::filesystem::path& path) {
    const FileBytes file(path);
    IMAGE_DOS_HEADER dos{};
    if (!file.read(0, dos) || dos.e_magic != IMAGE_DOS_SIGNATURE || dos.e_lfanew < 0) return std::nullopt;
    const auto ntOffset = static_cast<std::size_t>(dos.e_lfanew);
    DWORD signature = 0;
    IMAGE_FILE_HEADER fileHeader{};
    WORD magic = 0;
    const std::size_t optionalOffset = ntOffset + sizeof signature + sizeof fileHeader;
    if (!file.read(ntOffset, signature) || signature != IMAGE_NT_SIGNATURE ||
        !file.read(ntOffset + sizeof signature, fileHeader) || !file.read(optionalOffset, magic)) {
        return std::nullopt;
    }
    PeFile image;
    Headers headers;
    image.machine = fileHeader.Machine;
    image.characteristics = fileHeader.Characteristics;
    const bool read = magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC
                          ? readOptionalHeader<IMAGE_OPTIONAL_HEADER64>(file, optionalOffset, image, headers)
                          : magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC &&
                                readOptionalHeader<IMAGE_OPTIONAL_HEADER32>(file, optionalOffset, image, headers);
    if (!read) return std::nullopt;
    image.relocations = headers.relocations;

    std::vector<IMAGE_SECTION_HEADER> sections(fileHeader.NumberOfSections);
    const std::size_t sectionsOffset = optionalOffset + fileHeader.SizeOfOptionalHeader;
    for (std::size_t index = 0; index < sections.size(); ++index) {
        IMAGE_SECTION_HEADER& section = sections[index];
        if (!file.read(sectionsOffset + index * sizeof section, section)) return std::nullopt;
        constexpr DWORD writableAndExecutable = IMAGE_SCN_MEM_WRITE | IMAGE_SCN_MEM_EXECUTE;
        if ((section.Characteristics & writableAndExecutable) == writableAndExecutable) {
            // A name of eight characters has no terminating zero.
            const std::string name(reinterpret_cast<const char*>(section.Name), IMAGE_SIZEOF_SHORT_NAME);
            image.writableAndExecutableSections.emplace_back(name.c_str());
        }
    }
    if (!readImports(file, sections, headers.imports.VirtualAddress, image.importedDlls)) return std::nullopt;
    return image;
}

}  // namespace quillora::gui
