// The round trips of the task dialog writers through the Pascal readers:
// every design of the compile tests' table, written in Delphi and in
// Lazarus code, in every value and answer form and both languages, and as
// each library's component (the table's designs and those at the edges of
// the form files' string rules), reads back to the design as that target
// shows it (tests/fixtures/taskdialog_shown.hpp holds what a target cannot
// express), whatever the language of the reading.
#include <gtest/gtest.h>

#include "code/lines.hpp"
#include "reading/pascal_taskdialog_reader.hpp"
#include "taskdialog/component.hpp"
#include "taskdialog_designs.hpp"
#include "taskdialog_reading_cases.hpp"
#include "taskdialog_shown.hpp"

namespace quillora {
namespace {

void expectReadsBack(const std::string& written, const TaskDialogDesign& design, CodeTarget target) {
    const TaskDialogRead expected{testing::shownByPascalCode(design, target), target, {}};
    for (const LanguageInfo& language : languages) {
        EXPECT_EQ(readPascalTaskDialog(written, language.value), TaskDialogReading(expected)) << written;
    }
}

TEST(TaskDialogReadingRoundTrip, EveryDesignReadsBackFromEveryPascalForm) {
    for (CodeTarget target : {CodeTarget::Delphi, CodeTarget::Lazarus}) {
        for (const testing::TaskDialogCodeCase& written : testing::taskDialogCodeCases(target)) {
            SCOPED_TRACE(std::string(info(target).storedWord) + ": " + written.name);
            expectReadsBack(written.code, written.design, target);
        }
    }
}

TEST(TaskDialogReadingRoundTrip, EveryDesignReadsBackFromEachLibrarysComponent) {
    for (CodeTarget target : {CodeTarget::DelphiDfm, CodeTarget::LazarusLfm}) {
        for (const testing::NamedDesign& named : testing::taskDialogComponentDesigns()) {
            SCOPED_TRACE(std::string(info(target).storedWord) + ": " + named.name);
            expectReadsBack(joinLines(buildTaskDialogComponent(named.design, target).lines), named.design, target);
        }
    }
}

}  // namespace
}  // namespace quillora
