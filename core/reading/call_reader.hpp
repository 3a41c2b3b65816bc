// Reads the first MessageBox call of a text (the clipboard's) back into what
// the designer shows: the choices, the box options, the title and the
// message. It reads every form the snippet writes and calls written by hand:
//
// - Delphi: MessageBox, MessageBoxA or MessageBoxW (owner, message, title,
//   style; the owner any expression) or Application.MessageBox (message,
//   title and, or not, the style); texts as string expressions
//   (delphi_string_reader.hpp); names and keywords in any case; comments
//   // { } (* *) as white space;
// - C / C++: MessageBox, MessageBoxA or MessageBoxW (owner, message, title,
//   style) with texts as literals (c_string_reader.hpp); comments // /* */;
// - a style alone ("291", "MB_YESNO or MB_ICONQUESTION"), which sets the
//   choices and options but no text.
//
// The style is read by style_reader.hpp. Text around the call is ignored.
// Whatever it cannot take whole is refused with a sentence saying what and
// where (line and column), ready for a box, in the language asked for; what
// is read does not depend on it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "language/language.hpp"
#include "language/texts.hpp"
#include "messagebox/choices.hpp"

namespace quillora {

struct CallTexts {
    std::string title;    // UTF-8, one line
    std::string message;  // UTF-8, line breaks as the call gives them

    bool operator==(const CallTexts&) const = default;
};

// What the designer takes: the button set first, then the default button,
// then the rest; the texts when the call had them (not for a style alone).
struct ReadDesign {
    StyleChoices choices;
    std::optional<CallTexts> texts;

    bool operator==(const ReadDesign&) const = default;
};

struct ReadRefusal {
    // UTF-8, a whole sentence: "The constant MB_FOO is unknown (line 1, column 40)."
    std::string message;
};

using CallReading = std::variant<ReadDesign, ReadRefusal>;

CallReading readMessageBoxCall(std::string_view text, Language language);

// The same, a text with neither a call nor a style refused in the words of
// `nothing` (a text of the table, without its period), for a reader that
// looks for more than MessageBox calls.
CallReading readMessageBoxCallOrStyle(std::string_view text, Language language, TextId nothing);

}  // namespace quillora
