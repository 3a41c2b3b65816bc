// The round trip of the task dialog code writer: every design of the
// compile tests' table, written in Delphi and in Lazarus, in every value
// and answer form and both languages, reads back to the design as that
// target's code shows it (tests/fixtures/taskdialog_shown.hpp holds what a
// target cannot express), whatever the language of the reading.
#include <gtest/gtest.h>

#include "reading/pascal_taskdialog_reader.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_reading_cases.hpp"
#include "taskdialog_shown.hpp"

namespace quillora {
namespace {

TEST(TaskDialogReadingRoundTrip, EveryDesignReadsBackFromEveryPascalForm) {
    for (CodeTarget target : {CodeTarget::Delphi, CodeTarget::Lazarus}) {
        for (const testing::TaskDialogCodeCase& written : testing::taskDialogCodeCases(target)) {
            SCOPED_TRACE(std::string(info(target).storedWord) + ": " + written.name);
            const TaskDialogRead expected{testing::shownByPascalCode(written.design, target), target, false, {}};
            for (const LanguageInfo& language : languages) {
                EXPECT_EQ(readPascalTaskDialog(written.code, language.value), TaskDialogReading(expected))
                    << written.code;
            }
        }
    }
}

}  // namespace
}  // namespace quillora
