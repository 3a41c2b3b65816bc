// What the tests of the program share: the designer's actions carried out as
// a person does and waited for until the program takes input again, the
// snippet they must give, and long French texts to feed them.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "driver.hpp"
#include "messagebox/choices.hpp"
#include "code/code_form.hpp"

namespace quillora::gui {

// A text of the program's table as the program shows it in `language`.
std::wstring shownText(TextId id, Language language = Language::French);

inline const wchar_t* const boxPreviewCaption = L"Aper\u00e7u de la boite";
inline const wchar_t* const showCodeCaption = L"Aper\u00e7u du code";
inline const wchar_t* const copyCodeCaption = L"Copier le code";

// Clicks the radio buttons of these captions in order, then types the title
// and the message.
void design(const Program& program, const std::vector<const wchar_t*>& clicks, const std::wstring& title,
            const std::wstring& message);

// Presses "Aperçu de la boite"; the box it shows, or null if none came.
HWND openBoxPreview(const Program& program, std::chrono::milliseconds timeout = defaultTimeout);
// Answers a box of the program with OK and waits until it is gone and the
// designer takes input again.
bool closeBox(const Program& program, HWND box, std::chrono::milliseconds timeout = defaultTimeout);

// Presses "Aperçu du code" and waits until the code window is shown.
bool openCodeWindow(const Program& program, std::chrono::milliseconds timeout = defaultTimeout);
// Presses "Fermer" and waits until the code window is hidden and the designer
// takes input again.
bool closeCodeWindow(const Program& program, std::chrono::milliseconds timeout = defaultTimeout);

// Presses "Copier le code" and waits until the clipboard changed and the
// program answers again. The clipboard's sequence number tells the change, so
// the wait does not hold the clipboard open against the program.
bool copyCode(const Program& program, std::chrono::milliseconds timeout = defaultTimeout);

// Opens a menu of the designer by Alt and its underlined letter, as a person
// does, then presses `keys` in it; false if no menu opened.
bool useMenuByKeyboard(const Program& program, WORD mnemonic, std::initializer_list<WORD> keys);

// Chooses a code form in the designer's "Code" menu, as clicks on its items do.
void chooseCodeForm(const Program& program, const CodeForm& form);

// The clipboard text the program must give for a design in a code form and a
// language: the core's snippet.
std::wstring snippetText(const DesignerChoices& design, const CodeForm& form = {}, Language language = Language::French);

// The same in the classic form, for these choices and texts.
std::wstring snippetText(const std::wstring& title, const std::wstring& message, IconKind icon = IconKind::None,
                         ButtonSet buttons = ButtonSet::Ok, DefaultButton defaultButton = DefaultButton::First);

// Everything a person sees of each of the designer's controls: class,
// text, checked, enabled, visible.
using ControlState = std::tuple<std::wstring, std::wstring, bool, bool, bool>;
std::vector<ControlState> designerState(const Program& program);

// Checks the designer as it first appears: its caption and client area, only
// it shown, the starting choices, empty texts and the focus on "Aucun".
void expectDesignerAtStart(const Program& program);

// Checks that every caption of the designer and the code window is in
// `language`, the design left aside.
void expectWindowsSpeak(const Program& program, Language language);

// Presses `actionCaption` ("Copier le code" or "Aperçu du code") while this
// test program holds the clipboard open, as another program may: checks the
// program's error box, that the action ended there with `snippet` kept in the
// code window and the clipboard untouched, and that the next copy works.
// The program speaking `language`.
void expectClipboardRefusalLosesNothing(const Program& program, const wchar_t* actionCaption, const std::wstring& snippet,
                                        Language language = Language::French);

// The folder `name` for the files of a copying, emptied, in the folder CTest
// names for the compilers of copied code (tests/copied); empty when it
// names none.
std::filesystem::path copyingFolder(const std::string& name);

// Long French text as people write it in messages (see french_text.hpp).
std::wstring frenchText(std::size_t utf8Bytes);

}  // namespace quillora::gui
