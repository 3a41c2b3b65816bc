// The executables ask the system for address space layout randomisation and
// data execution prevention, read from the headers of the built files: the
// 64-bit program beside the tests and the 32-bit one that ships.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "driver.hpp"

namespace quillora::gui {
namespace {

// What the headers of a PE file say about its hardening.
struct ImageHardening {
    WORD machine = 0;
    WORD dllCharacteristics = 0;
    bool relocationsStripped = false;
    IMAGE_DATA_DIRECTORY relocations{};
    std::vector<std::string> writableAndExecutable;  // section names
};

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

private:
    std::vector<char> bytes_;
};

template <typename OptionalHeader>
void readOptionalHeader(const FileBytes& file, std::size_t offset, ImageHardening& image) {
    OptionalHeader header{};
    if (!file.read(offset, header) || header.NumberOfRvaAndSizes <= IMAGE_DIRECTORY_ENTRY_BASERELOC) return;
    image.dllCharacteristics = header.DllCharacteristics;
    image.relocations = header.DataDirectory[IMAGE_DIRECTORY_ENTRY_BASERELOC];
}

// Parsed from the file's bytes: the file is not loaded, so a program of any
// architecture can be read; nullopt if it is not a PE image.
std::optional<ImageHardening> readHardening(const std::filesystem::path& path) {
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
    ImageHardening image;
    image.machine = fileHeader.Machine;
    image.relocationsStripped = (fileHeader.Characteristics & IMAGE_FILE_RELOCS_STRIPPED) != 0;
    if (magic == IMAGE_NT_OPTIONAL_HDR64_MAGIC) {
        readOptionalHeader<IMAGE_OPTIONAL_HEADER64>(file, optionalOffset, image);
    } else if (magic == IMAGE_NT_OPTIONAL_HDR32_MAGIC) {
        readOptionalHeader<IMAGE_OPTIONAL_HEADER32>(file, optionalOffset, image);
    } else {
        return std::nullopt;
    }
    const std::size_t sectionsOffset = optionalOffset + fileHeader.SizeOfOptionalHeader;
    for (WORD index = 0; index < fileHeader.NumberOfSections; ++index) {
        IMAGE_SECTION_HEADER section{};
        if (!file.read(sectionsOffset + index * sizeof section, section)) return std::nullopt;
        constexpr DWORD writableAndExecutable = IMAGE_SCN_MEM_WRITE | IMAGE_SCN_MEM_EXECUTE;
        if ((section.Characteristics & writableAndExecutable) == writableAndExecutable) {
            // A name of eight characters has no terminating zero.
            const std::string name(reinterpret_cast<const char*>(section.Name), IMAGE_SIZEOF_SHORT_NAME);
            image.writableAndExecutable.emplace_back(name.c_str());
        }
    }
    return image;
}

void expectHardened(const std::filesystem::path& path, WORD machine) {
    SCOPED_TRACE(path.string());
    const std::optional<ImageHardening> image = readHardening(path);
    ASSERT_TRUE(image.has_value()) << "a PE image";
    ASSERT_EQ(image->machine, machine);
    EXPECT_TRUE(image->dllCharacteristics & IMAGE_DLLCHARACTERISTICS_DYNAMIC_BASE) << "address space layout randomisation";
    EXPECT_TRUE(image->dllCharacteristics & IMAGE_DLLCHARACTERISTICS_NX_COMPAT) << "data execution prevention";
    if (machine == IMAGE_FILE_MACHINE_AMD64) {
        EXPECT_TRUE(image->dllCharacteristics & IMAGE_DLLCHARACTERISTICS_HIGH_ENTROPY_VA) << "the whole 64-bit range";
    }
    EXPECT_FALSE(image->relocationsStripped) << "the image can be moved";
    EXPECT_NE(image->relocations.VirtualAddress, 0u) << "relocation table";
    EXPECT_GT(image->relocations.Size, 0u) << "relocation table";
    EXPECT_EQ(image->writableAndExecutable, std::vector<std::string>{}) << "sections both writable and executable";
}

TEST(Hardening, TheProgramBesideTheTestsAsksForRandomisationAndNoExecutableData) {
    expectHardened(programPath(), sizeof(void*) == 8 ? IMAGE_FILE_MACHINE_AMD64 : IMAGE_FILE_MACHINE_I386);
}

TEST(Hardening, TheShipped32BitProgramAsksForRandomisationAndNoExecutableData) {
#ifdef _WIN64
    const std::filesystem::path program = QUILLORA_32BIT_PROGRAM;
#else
    const std::filesystem::path program = programPath();
#endif
    if (!std::filesystem::exists(program)) GTEST_SKIP() << "no 32-bit program at " << program.string() << ": build it first";
    expectHardened(program, IMAGE_FILE_MACHINE_I386);
}

}  // namespace
}  // namespace quillora::gui
