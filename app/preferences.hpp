// Where the program keeps the choices it remembers between runs: the Code
// menu's, the language, and the task dialog code's language.
#pragma once

#include "settings.hpp"

namespace quillora {

inline const ui::Settings preferences(L"Software\\Varnholt\\Quillora");

}  // namespace quillora
