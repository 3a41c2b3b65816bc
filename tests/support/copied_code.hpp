// The code the real program copied, left for the compilers of this machine:
// a folder of the build tree with a folder for each test that copies, and in
// it one file a copy, as the clipboard gave it (UTF-8), and a manifest that
// lists the files by kind. The manifest is written last, so that a copying
// that did not finish leaves none.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillora::testing {

// The kinds of copied code, each pasted into wrappers of its own.
enum class CopiedKind {
    DelphiMessageBox,
    CMessageBox,
    DelphiTaskDialog,
    LazarusTaskDialog,
    CTaskDialog,
    DelphiTaskDialogComponent,
    LazarusTaskDialogComponent,
    DelphiMessageDlg,
    LazarusMessageDlg
};

struct CopiedKindInfo {
    CopiedKind kind;
    std::string_view word;  // as the manifest names it
};

inline constexpr std::array<CopiedKindInfo, 9> copiedKinds{{
    {CopiedKind::DelphiMessageBox, "delphi-messagebox"},
    {CopiedKind::CMessageBox, "c-messagebox"},
    {CopiedKind::DelphiTaskDialog, "delphi-taskdialog"},
    {CopiedKind::LazarusTaskDialog, "lazarus-taskdialog"},
    {CopiedKind::CTaskDialog, "c-taskdialog"},
    {CopiedKind::DelphiTaskDialogComponent, "delphi-component"},
    {CopiedKind::LazarusTaskDialogComponent, "lazarus-component"},
    {CopiedKind::DelphiMessageDlg, "delphi-messagedlg"},
    {CopiedKind::LazarusMessageDlg, "lazarus-messagedlg"},
}};

// In the order of the enumeration, which info() relies on.
static_assert([] {
    for (std::size_t i = 0; i < copiedKinds.size(); ++i) {
        if (static_cast<std::size_t>(copiedKinds[i].kind) != i) return false;
    }
    return true;
}());

constexpr const CopiedKindInfo& info(CopiedKind kind) { return copiedKinds[static_cast<std::size_t>(kind)]; }

// The environment variable that names the folder of every copying, for the
// programs that write it and the one that compiles it.
inline constexpr const char* copiedCodeFolderVariable = "QUILLORA_COPIED_CODE_FOLDER";

struct CopiedFile {
    CopiedKind kind;
    std::string name;  // in its copying's folder
};

// The folder of one copying, emptied for a copying that starts.
void emptyCopiedFolder(const std::filesystem::path& folder);
void writeCopiedFile(const std::filesystem::path& folder, const std::string& name, std::string_view text);
void writeManifest(const std::filesystem::path& folder, const std::vector<CopiedFile>& files);

// The files the manifest of one copying's folder lists; none when there is
// no manifest. Throws std::runtime_error on a line it cannot read.
std::optional<std::vector<CopiedFile>> readManifest(const std::filesystem::path& folder);
std::string readCopiedFile(const std::filesystem::path& folder, const std::string& name);

struct CopiedText {
    CopiedFile file;  // its name in its copying's folder
    std::string text;
};

// Every copy of a kind in the folder the environment names, with its text.
// Throws std::runtime_error when there is none, or when a copying's folder
// has no manifest: its test did not finish.
std::vector<CopiedText> readCopiedCode(CopiedKind kind);

}  // namespace quillora::testing
