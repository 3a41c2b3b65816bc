// How the readers of the clipboard's text grow with it: each shape that
// could make a reader go back over what it read, repeated n times for n of
// 4,000, 16,000 and 64,000 (statements and definitions nest 100 deep at
// most: the readers refuse more), read as the task dialog window or the designer
// reads it (clipboard_reader.hpp). A reader that reads its text once costs
// about four times as much for four times the text; one that goes back,
// sixteen times. Prints, per shape, the median of seven readings at each
// size and the growth from one size to the next.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "reading/clipboard_reader.hpp"

namespace {

using namespace quillora;

struct Shape {
    const char* name;
    std::string (*text)(std::size_t repetitions);
    bool designer;  // read as the designer reads the clipboard, else as the task dialog window
};

std::string repeated(std::size_t count, const std::function<std::string(std::size_t)>& piece) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) text += piece(i);
    return text;
}

std::string pascalDialog(const std::string& body) {
    return "var\r\n  D: TTaskDialog;\r\nbegin\r\n  D := TTaskDialog.Create(nil);\r\n" + body +
           "  D.Execute;\r\nend;\r\n";
}

const Shape shapes[] = {
    {"Pascal: buttons added",
     [](std::size_t n) {
         return pascalDialog(repeated(n, [](std::size_t i) {
             return "  with D.Buttons.Add do\r\n  begin\r\n    Caption := 'Bouton " + std::to_string(i) +
                    "';\r\n    ModalResult := " + std::to_string(100 + i) + ";\r\n  end;\r\n";
         }));
     },
     false},
    {"Pascal: ifs around the members",
     [](std::size_t n) {
         return pascalDialog(repeated(n, [](std::size_t) {
             return "  if A then\r\n  begin\r\n    D.Title := 'T';\r\n  end\r\n  else\r\n    D.Text := 'U';\r\n";
         }));
     },
     false},
    {"Pascal: a text of pieces joined",
     [](std::size_t n) {
         return pascalDialog("  D.Text := 'a'" + repeated(n, [](std::size_t) { return " + 'l''un'#13#10"; }) + ";\r\n");
     },
     false},
    {"Pascal: other statements between members",
     [](std::size_t n) {
         return pascalDialog("  D.Title := 'T';\r\n" +
                             repeated(n, [](std::size_t i) { return "  X" + std::to_string(i) + " := Y.Z(1, 'a');\r\n"; }) +
                             "  D.Text := 'U';\r\n");
     },
     false},
    {"Delphi component: button items",
     [](std::size_t n) {
         return "object TaskDialog1: TTaskDialog\r\n  Buttons = <" +
                repeated(n, [](std::size_t i) {
                    return "\r\n    item\r\n      Caption = 'B'#233'" + std::to_string(i) + "'\r\n      ModalResult = " +
                           std::to_string(100 + i) + "\r\n    end";
                }) +
                ">\r\n  Text = 'Fin'\r\nend\r\n";
     },
     false},
    {"Delphi component: a text cut in lines",
     [](std::size_t n) {
         return "object TaskDialog1: TTaskDialog\r\n  Text = \r\n" +
                repeated(n, [](std::size_t) { return "    'Une ligne de texte '#233't'#233'!' +\r\n"; }) +
                "    'fin'\r\nend\r\n";
     },
     false},
    {"C: buttons of an array",
     [](std::size_t n) {
         return "TASKDIALOG_BUTTON buttons[] = {\r\n" +
                repeated(n, [](std::size_t i) { return "    { " + std::to_string(100 + i) + ", L\"Bouton\" },\r\n"; }) +
                "};\r\nTASKDIALOGCONFIG c = { sizeof(c) };\r\nc.pButtons = buttons;\r\nc.cButtons = ARRAYSIZE(buttons);\r\n"
                "TaskDialogIndirect(&c, NULL, NULL, NULL);\r\n";
     },
     false},
    {"C: definitions",
     [](std::size_t n) {
         return "#define ID_0 100\r\n" +
                repeated(n, [](std::size_t i) {
                    return "#define ID_" + std::to_string(i + 1) + " (ID_0 + " + std::to_string(i + 1) + ")\r\n";
                }) +
                "TASKDIALOGCONFIG c = { sizeof(c) };\r\nc.nDefaultButton = ID_" + std::to_string(n) +
                ";\r\nTaskDialogIndirect(&c, NULL, NULL, NULL);\r\n";
     },
     false},
    {"MessageDlg: a message of pieces joined",
     [](std::size_t n) {
         return "MessageDlg('a'" + repeated(n, [](std::size_t) { return " + 'l''un'#13#10"; }) +
                ", mtConfirmation, [mbYes, mbNo], 0);\r\n";
     },
     true},
    {"The designer: no call in long code",
     [](std::size_t n) {
         return repeated(n, [](std::size_t i) { return "  X" + std::to_string(i) + " := MessageBeep(Y.Z(1, 'a'));\r\n"; });
     },
     true},
};

constexpr std::size_t sizes[] = {4'000, 16'000, 64'000};
constexpr int readings = 7;

double medianMilliseconds(const Shape& shape, const std::string& text) {
    std::vector<double> times;
    for (int i = 0; i < readings; ++i) {
        const auto start = std::chrono::steady_clock::now();
        if (shape.designer) {
            const DesignerReading read = readForDesigner(text, Language::French);
            if (std::holds_alternative<ReadRefusal>(read) && text.find("MessageDlg") != std::string::npos) return -1;
        } else {
            const TaskDialogReading read = readTaskDialog(text, Language::French);
            if (const auto* refusal = std::get_if<ReadRefusal>(&read)) {
                std::printf("  refused: %s\n", refusal->message.c_str());
                return -1;
            }
        }
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(times.begin(), times.begin() + readings / 2, times.end());
    return times[readings / 2];
}

}  // namespace

int main() {
    std::printf("%-42s %14s %14s %14s   growth (4 for a reader that reads once, 16 for one that goes back)\n", "shape",
                "4,000", "16,000", "64,000");
    double worst = 0;
    for (const Shape& shape : shapes) {
        std::printf("%-42s", shape.name);
        std::vector<double> times;
        for (std::size_t size : sizes) {
            const std::string text = shape.text(size);
            const double ms = medianMilliseconds(shape, text);
            if (ms < 0) return 1;
            times.push_back(ms);
            std::printf(" %7.1f ms %4.1f MB", ms, static_cast<double>(text.size()) / 1e6);
        }
        std::printf("   ");
        for (std::size_t i = 1; i < times.size(); ++i) {
            const double growth = times[i] / std::max(times[i - 1], 1e-3);
            worst = std::max(worst, growth);
            std::printf(" x%.1f", growth);
        }
        std::printf("\n");
    }
    std::printf("Largest growth for four times the text: x%.1f (goal: about 4, far from 16)\n", worst);
    return 0;
}
