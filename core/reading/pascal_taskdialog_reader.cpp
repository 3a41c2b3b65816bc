#include "reading/pascal_taskdialog_reader.hpp"

#include "reading/taskdialog_component_reader.hpp"

namespace quillora {

std::optional<PlacedTaskDialogReading> readFirstPascalTaskDialog(std::string_view text, Language language) {
    std::optional<PlacedTaskDialogReading> code = readTaskDialogCode(text, language);
    std::optional<PlacedTaskDialogReading> component = readTaskDialogComponent(text, language);
    // A component's own text, read as code, is no dialog: the code's reading
    // counts only where it starts first.
    if (code && (!component || code->start < component->start)) return code;
    return component;
}

TaskDialogReading readPascalTaskDialog(std::string_view text, Language language) {
    std::optional<PlacedTaskDialogReading> read = readFirstPascalTaskDialog(text, language);
    if (read) return std::move(read->reading);
    return ReadRefusal{formatText(TextId::ReadingRefusal, language, {textOf(TextId::ReadingNoTaskDialog, language)})};
}

}  // namespace quillora
