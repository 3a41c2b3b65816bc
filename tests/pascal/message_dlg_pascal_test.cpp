// Writes every design of the table in each value and answer form of each
// class library's call, the language alternating, and compiles each build's
// code as one Free Pascal program: Delphi's against the stand-in
// Vcl.Dialogs, Lazarus's against the real LCL, then runs it once per button
// of each box (message_dlg_pascal.hpp).
#include <gtest/gtest.h>

#include "message_dlg_pascal.hpp"

namespace quillora::testing {
namespace {

class MessageDlgPascal : public ::testing::TestWithParam<MessageDlgPascalBuild> {};

TEST_P(MessageDlgPascal, CompilesAndEachAnswerRunsItsBlock) {
    expectMessageDlgCasesRun(QUILLORA_MESSAGE_DLG_PASCAL_WORKDIR, messageDlgCodeCases(GetParam().call), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Builds, MessageDlgPascal, ::testing::ValuesIn(messageDlgPascalBuilds),
                         [](const ::testing::TestParamInfo<MessageDlgPascalBuild>& build) { return build.param.name; });

}  // namespace
}  // namespace quillora::testing
