// What the program's own version resource says of it.
#pragma once

#include <string>

namespace quillora::ui {

// The file version of the running program, "1.0.0.0"; empty if it has none.
std::string programVersion();

}  // namespace quillora::ui
