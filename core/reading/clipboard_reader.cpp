#include "reading/clipboard_reader.hpp"

#include <cstddef>
#include <optional>

#include "reading/c_taskdialog_reader.hpp"
#include "reading/call_finder.hpp"
#include "reading/pascal_taskdialog_reader.hpp"

namespace quillora {

namespace {

// The first task dialog of the text and where it starts; none when it has none.
std::optional<PlacedTaskDialogReading> readFirstTaskDialog(std::string_view text, Language language) {
    std::optional<PlacedTaskDialogReading> pascal = readFirstPascalTaskDialog(text, language);
    const std::optional<std::size_t> c = findCTaskDialog(text);
    if (c && (!pascal || *c < pascal->start)) return PlacedTaskDialogReading{*c, readCTaskDialog(text, language)};
    return pascal;
}

template <typename Reading>
DesignerReading asDesignerReading(Reading&& reading) {
    return std::visit([](auto&& alternative) { return DesignerReading(std::move(alternative)); }, std::move(reading));
}

}  // namespace

TaskDialogReading readTaskDialog(std::string_view text, Language language) {
    std::optional<PlacedTaskDialogReading> read = readFirstTaskDialog(text, language);
    if (read) return std::move(read->reading);
    return ReadRefusal{formatText(TextId::ReadingRefusal, language, {textOf(TextId::ReadingNoDialogOfAnyKind, language)})};
}

DesignerReading readForDesigner(std::string_view text, Language language) {
    std::optional<PlacedTaskDialogReading> dialog = readFirstTaskDialog(text, language);
    std::optional<PlacedClassLibraryCall> libraryCall = readClassLibraryCall(text, language);
    const std::optional<FoundCall> messageBox = findFirstCall(text);
    const auto before = [](std::size_t start, const auto& other) { return !other || start < other->start; };
    if (dialog && before(dialog->start, libraryCall) && before(dialog->start, messageBox)) {
        return asDesignerReading(std::move(dialog->reading));
    }
    if (libraryCall && before(libraryCall->start, messageBox)) return asDesignerReading(std::move(libraryCall->reading));
    return asDesignerReading(readMessageBoxCallOrStyle(text, language, TextId::ReadingNothingForTheDesigner));
}

ReadRefusal clipboardWithoutText(Language language) { return {std::string(textOf(TextId::ClipboardHoldsNoText, language))}; }

}  // namespace quillora
