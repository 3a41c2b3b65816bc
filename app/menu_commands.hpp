// The command ids of the designer's menu items. The menu's table gives them
// to its items; the tests choose an item by its id, as a click on it does.
#pragma once

namespace quillora::commands {

inline constexpr int quit = 1000;
// Each group's items in menu order from its first id on, which is also the
// order of the core's tables of choices.
inline constexpr int firstCallForm = 1010;
inline constexpr int firstValueForm = 1020;
inline constexpr int firstAnswerForm = 1030;
inline constexpr int firstBoxFlag = 1040;
inline constexpr int firstModality = 1050;
inline constexpr int about = 1060;
inline constexpr int readCall = 1070;
inline constexpr int firstLanguage = 1080;
inline constexpr int taskDialog = 1090;

}  // namespace quillora::commands
