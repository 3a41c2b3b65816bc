// Reads a system message box of the program: its text, buttons and icon.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace quillora::gui {

enum class BoxIcon { None, Information, Error, Question, Warning, Unknown };

std::wstring messageBoxText(HWND box);
// The answers of the visible buttons, left to right.
std::vector<int> messageBoxAnswers(HWND box);
// The answer of the default button, 0 if none.
int messageBoxDefaultAnswer(HWND box);
// The system icon the box shows, recognised from its pixels on screen.
BoxIcon messageBoxIcon(HWND box);
// Closes the box as if that button had been pressed.
void closeMessageBox(HWND box, int answer);

}  // namespace quillora::gui
