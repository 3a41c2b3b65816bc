#include "message_box.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

#include "driver.hpp"
#include "screen.hpp"

namespace quillora::gui {

namespace {

constexpr int messageTextId = 0xFFFF;

std::vector<HWND> visibleButtons(HWND box) {
    std::vector<HWND> buttons;
    for (HWND button : childrenOfClass(box, L"Button")) {
        if (IsWindowVisible(button)) buttons.push_back(button);
    }
    std::sort(buttons.begin(), buttons.end(), [](HWND a, HWND b) { return rectInParent(a).left < rectInParent(b).left; });
    return buttons;
}

HWND iconControl(HWND box) {
    for (HWND child : childrenOfClass(box, L"Static")) {
        if ((windowStyle(child) & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child)) return child;
    }
    return nullptr;
}

long difference(const Pixels& a, const Pixels& b) {
    const std::vector<DWORD> first = a.values(), second = b.values();
    long total = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            total += std::abs(static_cast<int>((first[i] >> shift) & 0xFF) - static_cast<int>((second[i] >> shift) & 0xFF));
        }
    }
    return total;
}

// Which system icon the pixels show: each candidate is drawn here on the
// captured background and compared.
BoxIcon recognise(const Pixels& shown, int width, int height) {
    const std::pair<BoxIcon, LPCWSTR> candidates[] = {{BoxIcon::Information, IDI_INFORMATION},
                                                      {BoxIcon::Error, IDI_ERROR},
                                                      {BoxIcon::Question, IDI_QUESTION},
                                                      {BoxIcon::Warning, IDI_WARNING}};
    const HBRUSH background = CreateSolidBrush(shown.at(0, 0) & 0xFFFFFF);
    BoxIcon best = BoxIcon::Unknown;
    long bestDifference = std::numeric_limits<long>::max();
    for (const auto& [kind, id] : candidates) {
        Pixels drawn(width, height);
        const RECT all{0, 0, width, height};
        FillRect(drawn.dc(), &all, background);
        DrawIconEx(drawn.dc(), 0, 0, LoadIconW(nullptr, id), width, height, 0, nullptr, DI_NORMAL);
        const long d = difference(shown, drawn);
        if (d < bestDifference) {
            bestDifference = d;
            best = kind;
        }
    }
    DeleteObject(background);
    // Close enough: on average a few levels per channel.
    return bestDifference <= static_cast<long>(width * height * 3 * 8) ? best : BoxIcon::Unknown;
}

}  // namespace

std::wstring messageBoxText(HWND box) { return windowText(GetDlgItem(box, messageTextId)); }

std::vector<int> messageBoxAnswers(HWND box) {
    std::vector<int> answers;
    for (HWND button : visibleButtons(box)) answers.push_back(GetDlgCtrlID(button));
    return answers;
}

int messageBoxDefaultAnswer(HWND box) {
    for (HWND button : visibleButtons(box)) {
        if ((windowStyle(button) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return GetDlgCtrlID(button);
    }
    return 0;
}

BoxIcon messageBoxIcon(HWND box) {
    const HWND icon = iconControl(box);
    if (!icon || !SendMessageW(icon, STM_GETICON, 0, 0)) return BoxIcon::None;
    RECT rect{};
    GetWindowRect(icon, &rect);
    const int size = std::min<int>(rect.right - rect.left, rect.bottom - rect.top);
    BoxIcon seen = BoxIcon::Unknown;
    // The box may not be painted yet when it first appears.
    waitFor([&] {
        Pixels shown(size, size);
        shown.takeFromScreen({rect.left, rect.top});
        seen = recognise(shown, size, size);
        return seen != BoxIcon::Unknown;
    });
    return seen;
}

void closeMessageBox(HWND box, int answer) { PostMessageW(box, WM_COMMAND, static_cast<WPARAM>(answer), 0); }

}  // namespace quillora::gui
