// Every design of the table of designs, written by the C / C++ writer in
// every form and language, reads back to itself with nothing left aside,
// but for what the code cannot express, held here as data.
#include <gtest/gtest.h>

#include "code/lines.hpp"
#include "reading/c_taskdialog_reader.hpp"
#include "taskdialog/code.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_reading_cases.hpp"

namespace quillora {
namespace {

struct Unexpressed {
    const char* design;
    const char* why;
    void (*reads)(TaskDialogDesign&);  // what the design reads back as
};

const Unexpressed unexpressed[] = {
    {"push buttons with notes", "Windows shows notes on command links only: the code writes none",
     [](TaskDialogDesign& design) {
         for (CustomButton& button : design.customButtons) button.note.clear();
     }},
    {"long texts",
     "a command link's text of several lines: Windows takes its first line as the text, the rest as the note",
     [](TaskDialogDesign& design) {
         CustomButton& button = design.customButtons.front();
         const std::size_t lineBreak = button.text.find("\r\n");
         button.note = button.text.substr(lineBreak + 2) + "\n" + button.note;
         button.text.resize(lineBreak);
     }},
};

TEST(CTaskDialogRoundTrip, EveryDesignReadsBackInEveryFormAndLanguage) {
    std::size_t exceptionsMet = 0;
    for (const testing::NamedDesign& named : testing::taskDialogDesigns()) {
        SCOPED_TRACE(named.name);
        TaskDialogDesign expected = named.design;
        for (const Unexpressed& exception : unexpressed) {
            if (named.name != exception.design) continue;
            SCOPED_TRACE(exception.why);
            exception.reads(expected);
            ++exceptionsMet;
        }
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) {
                for (const LanguageInfo& language : languages) {
                    const TaskDialogCodeForm form{CodeTarget::C, values.value, answers.value, language.value};
                    const std::string code = joinLines(buildTaskDialogCode(named.design, form));
                    // Read in the other language: what is read does not depend on it.
                    const Language reading = language.value == Language::French ? Language::English : Language::French;
                    EXPECT_EQ(readCTaskDialog(code, reading), TaskDialogReading(TaskDialogRead{expected, CodeTarget::C, {}}))
                        << code;
                    EXPECT_EQ(findCTaskDialog(code), std::optional<std::size_t>(code.find("TASKDIALOGCONFIG config;")));
                }
            }
        }
    }
    EXPECT_EQ(exceptionsMet, std::size(unexpressed)) << "a design held as an exception is no longer in the table";
}

}  // namespace
}  // namespace quillora
