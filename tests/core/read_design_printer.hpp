// How the readers' tests of the MessageBox designer show a reading when it
// is not the one expected.
#pragma once

#include <ostream>

#include "reading/call_reader.hpp"
#include "reading/class_library_call_reader.hpp"

namespace quillora {

inline void PrintTo(const ReadDesign& design, std::ostream* out) {
    const StyleChoices& choices = design.choices;
    const DesignerChoices asChoices{choices.icon, choices.buttons, choices.defaultButton, "", "", choices.options};
    *out << "design of style " << composeStyle(asChoices);
    if (design.texts) {
        *out << ", title \"" << design.texts->title << "\", message \"" << design.texts->message << "\"";
    } else {
        *out << ", no texts";
    }
}

inline void PrintTo(const ReadRefusal& refusal, std::ostream* out) { *out << "refusal \"" << refusal.message << "\""; }

inline void PrintTo(const CallReading& reading, std::ostream* out) {
    std::visit([out](const auto& alternative) { PrintTo(alternative, out); }, reading);
}

inline void PrintTo(const ClassLibraryCallRead& read, std::ostream* out) {
    *out << (read.library == ClassLibrary::Lcl ? "LCL " : "VCL ");
    PrintTo(read.design, out);
}

inline void PrintTo(const ClassLibraryCallReading& reading, std::ostream* out) {
    std::visit([out](const auto& alternative) { PrintTo(alternative, out); }, reading);
}

inline bool operator==(const ReadRefusal& a, const ReadRefusal& b) { return a.message == b.message; }

// The reading that takes exactly `choices`, texts included.
inline ReadDesign designOf(const DesignerChoices& choices) {
    return {{choices.icon, choices.buttons, choices.defaultButton, choices.options},
            CallTexts{choices.title, choices.message}};
}

}  // namespace quillora
