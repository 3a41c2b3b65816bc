// Every design, in every code form, reads back from the snippet's text as the
// clipboard holds it: the same choices, options and texts.
#include <gtest/gtest.h>

#include "french_text.hpp"
#include "messagebox/snippet.hpp"
#include "read_design_printer.hpp"
#include "reading/call_reader.hpp"

namespace quillora {
namespace {

// Every form of the Windows call.
std::vector<CodeForm> everyForm() {
    std::vector<CodeForm> forms;
    for (const auto& call : callForms) {
        if (callsClassLibrary(call.value)) continue;
        for (const auto& values : valueForms) {
            for (const auto& answers : answerForms) forms.push_back({call.value, values.value, answers.value});
        }
    }
    return forms;
}

std::string formName(const CodeForm& form) {
    return std::string(info(form.call).storedWord) + " " + std::string(info(form.values).storedWord) + " " +
           std::string(info(form.answers).storedWord);
}

CallReading readSnippet(const DesignerChoices& choices, const CodeForm& form, Language language = Language::French) {
    return readMessageBoxCall(joinLines(buildSnippet(choices, form)), language);
}

std::string repeat(std::string_view piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

struct TrickyDesign {
    const char* name;
    DesignerChoices choices;
};

TEST(CallReaderRoundTrip, TrickyTextsReadBackInEveryForm) {
    using enum IconKind;
    using enum ButtonSet;
    using enum DefaultButton;
    const BoxOptions none{};
    const BoxOptions every{{true, true, true, true}, Modality::System};
    const TrickyDesign designs[] = {
        {"the README's example",
         {Question,
          YesNoCancel,
          Second,
          "Attention",
          "Voulez-vous enregistrer l'image ?\r\nFichier : \xC3\xA9t\xC3\xA9.bmp",
          {{true, false, false, false}, Modality::Window}}},
        {"empty texts", {None, Ok, First, "", "", none}},
        {"apostrophes", {Warning, OkCancel, Second, "L'''ami'", "''' l''a dit ' '", every}},
        {"line breaks of each kind",
         {Information, RetryCancel, Second, "t", "un\r\ndeux\rtrois\nquatre\n\rcinq\r\n\r\n\r", {{}, Modality::Task}}},
        {"a message of line breaks only", {Error, AbortRetryIgnore, Third, "x", "\r\n", none}},
        {"tabs and control characters",
         {None, CancelTryContinue, Third, "\t\x02\x1F",
          "\tA\x01"
          "7\x1B"
          "0\x7F\x08\x0C\x0B",
          none}},
        {"non-ASCII and outside the BMP",
         {Question,
          YesNo,
          Second,
          "\xC3\x89t\xC3\xA9 \xF0\x9F\x98\x80",
          "\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x98\x80 \xC2\x80\xC2\x9F "
          "\xC2\xA0 \xEF\xBF\xBF \xF4\x8F\xBF\xBF \xD8\xB9\xE2\x80\x8F",
          {{false, false, true, true}, Modality::Window}}},
        {"long texts over many literals",
         {Warning,
          YesNoCancel,
          Third,
          repeat("Titre l'\xC3\xA9t\xC3\xA9 ", 400),
          testing::frenchText(30'000),
          {{false, true, false, false}, Modality::Task}}},
        {"long lines of apostrophes",
         {None, Ok, First, repeat("'", 3000), repeat(std::string(700, '\'') + "\r\n", 5), none}},
        {"C's own characters",
         {Error, OkCancel, First, "\"q\" \\ C:\\dir ?\?= ?\?/",
          "\"cit\xC3\xA9\" \\ C:\\tmp ?\?= ?\?/ ?\?' ?? */ /* // L\"x\" \\x41 \\u00E9 \\0", none}},
        {"Delphi's own characters",
         {Information, YesNo, First, "{ } (* *) // #13 + pchar( nil",
          "{ } (* *) // #13#10 ' '' sLineBreak + pchar( nil $24 or MB_HELP", none}},
        {"texts that look like calls",
         {Question, RetryCancel, First, "MessageBox(Handle, 'x', 'y', MB_HELP)",
          "MessageBoxW(hWnd, L\"x\", NULL, MB_DEFBUTTON4);\r\n"
          "Application.MessageBox(nil, nil, 7) { MessageBox(",
          every}},
    };
    for (const TrickyDesign& design : designs) {
        for (const CodeForm& form : everyForm()) {
            for (const LanguageInfo& language : languages) {
                SCOPED_TRACE(std::string(design.name) + ", " + formName(form) + ", " +
                             std::string(language.storedWord));
                EXPECT_EQ(readSnippet(design.choices, form, language.value), CallReading(designOf(design.choices)));
            }
        }
    }
}

TEST(CallReaderRoundTrip, EveryChoiceReadsBackInEveryForm) {
    for (const CodeForm& form : everyForm()) {
        for (const auto& icon : iconKinds) {
            for (const auto& set : buttonSets) {
                for (std::size_t def = 0; def < set.buttonCount; ++def) {
                    const DesignerChoices choices{icon.value, set.value, defaultButtons[def].value, "T", "M", {}};
                    SCOPED_TRACE(formName(form) + ", " + std::string(icon.radioName) + " " +
                                 std::string(set.radioName) + " " + std::string(defaultButtons[def].radioName));
                    EXPECT_EQ(readSnippet(choices, form), CallReading(designOf(choices)));
                }
            }
        }
    }
}

TEST(CallReaderRoundTrip, EveryBoxOptionReadsBackInEveryForm) {
    for (const CodeForm& form : everyForm()) {
        for (unsigned flags = 0; flags < 16; ++flags) {
            for (const auto& modality : modalities) {
                BoxOptions options{{(flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0, (flags & 8) != 0},
                                   modality.value};
                const DesignerChoices choices{
                    IconKind::Warning, ButtonSet::YesNo, DefaultButton::Second, "T", "M", options};
                SCOPED_TRACE(formName(form) + ", flags " + std::to_string(flags) + ", " +
                             std::string(modality.constant->name));
                EXPECT_EQ(readSnippet(choices, form), CallReading(designOf(choices)));
            }
        }
    }
}

// The 10 MB message of the robustness test: read in one pass, it reads back
// whole (no time is measured here; the benchmark does).
TEST(CallReaderRoundTrip, ATenMegabyteMessageReadsBack) {
    const DesignerChoices choices{
        IconKind::Information, ButtonSet::Ok, DefaultButton::First, "Grand texte", testing::frenchText(10'000'000), {}};
    for (CallForm call : {CallForm::WindowsMessageBox, CallForm::MessageBoxW}) {
        SCOPED_TRACE(info(call).storedWord);
        const CallReading reading = readSnippet(choices, {call});
        ASSERT_TRUE(std::holds_alternative<ReadDesign>(reading)) << std::get<ReadRefusal>(reading).message;
        EXPECT_TRUE(std::get<ReadDesign>(reading) == designOf(choices));
    }
}

}  // namespace
}  // namespace quillora
