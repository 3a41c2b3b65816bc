#include "copied_code.hpp"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quillora::testing {

namespace {

namespace fs = std::filesystem;

// One line a file: its kind, a tab, its name.
const fs::path manifestName = "manifest.txt";

std::optional<CopiedKind> kindNamed(std::string_view word) {
    for (const CopiedKindInfo& kind : copiedKinds) {
        if (kind.word == word) return kind.kind;
    }
    return std::nullopt;
}

}  // namespace

void emptyCopiedFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

void writeCopiedFile(const fs::path& folder, const std::string& name, std::string_view text) {
    std::ofstream file(folder / name, std::ios::binary);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file.flush()) throw std::runtime_error("cannot write " + (folder / name).string());
}

void writeManifest(const fs::path& folder, const std::vector<CopiedFile>& files) {
    std::string manifest;
    for (const CopiedFile& file : files) manifest += std::string(info(file.kind).word) + "\t" + file.name + "\n";
    writeCopiedFile(folder, manifestName.string(), manifest);
}

std::optional<std::vector<CopiedFile>> readManifest(const fs::path& folder) {
    std::ifstream manifest(folder / manifestName, std::ios::binary);
    if (!manifest) return std::nullopt;
    std::vector<CopiedFile> files;
    for (std::string line; std::getline(manifest, line);) {
        const std::size_t tab = line.find('\t');
        const std::optional<CopiedKind> kind = kindNamed(std::string_view(line).substr(0, tab));
        if (tab == std::string::npos || !kind) throw std::runtime_error("a manifest line of no known kind: " + line);
        files.push_back({*kind, line.substr(tab + 1)});
    }
    return files;
}

std::string readCopiedFile(const fs::path& folder, const std::string& name) {
    std::ifstream file(folder / name, std::ios::binary);
    if (!file) throw std::runtime_error("the manifest lists " + name + ", which is missing");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<CopiedText> readCopiedCode(CopiedKind kind) {
    const char* rootName = std::getenv(copiedCodeFolderVariable);
    if (!rootName) throw std::runtime_error(std::string(copiedCodeFolderVariable) + " names no folder");
    std::vector<fs::path> folders;
    for (const fs::directory_entry& entry : fs::directory_iterator(rootName)) {
        if (entry.is_directory()) folders.push_back(entry.path());
    }
    std::sort(folders.begin(), folders.end());
    std::vector<CopiedText> copies;
    for (const fs::path& folder : folders) {
        const std::optional<std::vector<CopiedFile>> manifest = readManifest(folder);
        if (!manifest) throw std::runtime_error("no manifest in " + folder.string() + ": its copying did not finish");
        for (const CopiedFile& file : *manifest) {
            if (file.kind == kind) copies.push_back({file, readCopiedFile(folder, file.name)});
        }
    }
    if (copies.empty()) throw std::runtime_error("the program copied no " + std::string(info(kind).word) + " code");
    return copies;
}

}  // namespace quillora::testing
