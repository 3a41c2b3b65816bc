// What the task dialog window's second panel says after a reading: the
// source in a word, each thing left aside in its word, and the shorter forms
// the panel falls back on, each written out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reading/read_status.hpp"

namespace quillora {
namespace {

using enum LeftAside;

std::vector<std::string> joined(const std::vector<PartedText>& forms) {
    std::vector<std::string> texts;
    for (const PartedText& form : forms) texts.push_back(joinedText(form));
    return texts;
}

TEST(ReadStatus, SaysTheSourceAndWhatWasLeftAsideThenShorterForms) {
    const struct {
        const char* name;
        TaskDialogRead read;
        Language language;
        std::vector<std::string> forms;
    } cases[] = {
        {"Delphi code, nothing aside", {{}, CodeTarget::Delphi, {}}, Language::French, {"Lu : code Delphi"}},
        {"a Lazarus component", {{}, CodeTarget::LazarusLfm, {}}, Language::French, {"Lu : composant Lazarus"}},
        {"a Delphi component, in English", {{}, CodeTarget::DelphiDfm, {}}, Language::English, {"Read: Delphi component"}},
        {"one thing aside", {{}, CodeTarget::C, {ConditionalCode}}, Language::English,
         {"Read: C / C++ code; left aside: conditional code (first branch read)"}},
        {"two things", {{}, CodeTarget::Delphi, {ProgressBar, Timer}}, Language::French,
         {"Lu : code Delphi ; laissé de côté : barre de progression, minuteur",
          "Lu : code Delphi ; laissé de côté : barre de progression et 1 autre",
          "Lu : code Delphi ; 2 éléments laissés de côté"}},
        {"three things, in English", {{}, CodeTarget::Lazarus, {CustomIcon, EventHandler, RunTimeText}}, Language::English,
         {"Read: Lazarus code; left aside: custom icon, event handler, text computed at run time",
          "Read: Lazarus code; left aside: custom icon, event handler and 1 more",
          "Read: Lazarus code; left aside: custom icon and 2 more", "Read: Lazarus code; 3 things left aside"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(joined(taskDialogReadStatus(c.read, c.language)), c.forms) << c.name;
    }
}

}  // namespace
}  // namespace quillora
