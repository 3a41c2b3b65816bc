// Every caption of the program's windows shows whole: its extent in its
// control's own font, with the control's check mark, frame or margins, fits
// the part of the control that the window shows, in every language the
// program speaks that is not bound to the classic layout, at 96 DPI and at
// 144 DPI. The French layout is the classic one as it has always been, cut
// captions included: it is measured too, to show that the test sees them.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Unit1.hpp"
#include "Unit2.hpp"
#include "Unit3.hpp"
#include "application.hpp"
#include "dpi.hpp"
#include "language/parted_text.hpp"
#include "reading/read_status.hpp"
#include "taskdialog/preview.hpp"
#include "text.hpp"

namespace quillora {
namespace {

std::wstring textOfWindow(HWND window) {
    std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1);
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    return {text.data(), static_cast<std::size_t>(length)};
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The rectangle a text takes in a window's font, drawn with `format`.
RECT drawnExtent(HWND window, const std::wstring& text, UINT format, int width) {
    const HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    RECT rect{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return rect;
}

struct CutCaption {
    std::wstring caption;
    int needed;  // pixels
    int shown;
};

// The part of a control that its window shows.
RECT shownPart(HWND control) {
    RECT rect{}, client{};
    GetWindowRect(control, &rect);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    GetClientRect(GetParent(control), &client);
    IntersectRect(&rect, &rect, &client);
    return rect;
}

// The captions of a window's controls that do not show whole at `dpi`.
std::vector<CutCaption> cutCaptions(HWND window, UINT dpi) {
    const auto scaled = [dpi](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), 96); };
    std::vector<CutCaption> cut;
    for (HWND control = GetWindow(window, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        const std::wstring text = textOfWindow(control);
        const LONG_PTR style = GetWindowLongPtrW(control, GWL_STYLE);
        const RECT part = shownPart(control);
        const int width = part.right - part.left, height = part.bottom - part.top;
        if (text.empty()) continue;
        int needed = 0;
        if (classOf(control) == L"Static") {
            // Labels wrap at word boundaries: every line must fit, and all of them.
            const UINT prefix = (style & SS_NOPREFIX) ? DT_NOPREFIX : 0;
            const RECT drawn = drawnExtent(control, text, DT_WORDBREAK | prefix, width);
            if (drawn.bottom > height) cut.push_back({text, drawn.bottom, height});
            needed = drawn.right;
        } else if (classOf(control) == L"Button") {
            const int textWidth = drawnExtent(control, text, DT_SINGLELINE, 0).right;
            switch (style & BS_TYPEMASK) {
            case BS_GROUPBOX: needed = textWidth + scaled(2 * 8); break;  // the caption's inset on either side
            case BS_AUTORADIOBUTTON:
            case BS_AUTOCHECKBOX: needed = scaled(13 + 4) + textWidth; break;  // the mark and its gap
            default: needed = textWidth + scaled(2 * 4); break;                 // the button's frame and margins
            }
        } else {
            continue;  // edits and the status bar show the user's texts and the program's own
        }
        if (needed > width) cut.push_back({text, needed, width});
    }
    return cut;
}

std::string describe(const std::vector<CutCaption>& cut) {
    std::string text;
    for (const CutCaption& caption : cut) {
        text += '"';
        text += ui::narrow(caption.caption);
        text += "\" needs " + std::to_string(caption.needed) + " pixels, shows " + std::to_string(caption.shown) + "\n";
    }
    return text;
}

// The program's windows, as its start-up makes them.
class Windows : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::application.CreateForm(Principal);
        ui::application.CreateForm(apercu);
        ui::application.CreateForm(tache);
    }

    static std::vector<HWND> forms() { return {Principal->Handle(), apercu->Handle(), tache->Handle()}; }

    static void moveToDpi(UINT dpi) {
        for (HWND form : forms()) {
            RECT suggested{};
            GetWindowRect(form, &suggested);
            SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        }
    }
};

TEST_F(Windows, EveryEnglishCaptionShowsWholeAt96And144Dpi) {
    ui::application.SetLanguage(Language::English);
    for (UINT dpi : {96u, 144u}) {
        SCOPED_TRACE(std::to_string(dpi) + " DPI");
        moveToDpi(dpi);
        for (HWND form : forms()) EXPECT_EQ(describe(cutCaptions(form, dpi)), "");
    }
    moveToDpi(96);
    ui::application.SetLanguage(Language::French);
}

// The task dialog window has no classic layout: French shows whole there too.
TEST_F(Windows, EveryFrenchCaptionOfTheTaskDialogWindowShowsWholeAt96And144Dpi) {
    for (UINT dpi : {96u, 144u}) {
        SCOPED_TRACE(std::to_string(dpi) + " DPI");
        moveToDpi(dpi);
        EXPECT_EQ(describe(cutCaptions(tache->Handle(), dpi)), "");
    }
    moveToDpi(96);
}

// In Windows' own MS Sans Serif, the two lines of "sans illustration" take
// a pixel more than their label at 144 DPI, where the font's lines are 20
// pixels high.
TEST_F(Windows, TheMeasureSeesTheCaptionsTheClassicFrenchLayoutCuts) {
    moveToDpi(144);
    const std::vector<CutCaption> cut = cutCaptions(Principal->Handle(), 144);
    moveToDpi(96);
    const auto isCut = [&](const wchar_t* caption) {
        for (const CutCaption& c : cut) {
            if (c.caption == caption) return true;
        }
        return false;
    };
    EXPECT_TRUE(isCut(L"   sans\r\nillustration")) << describe(cut);
    EXPECT_FALSE(isCut(L"OK - Annuler")) << describe(cut);
}

// A text of the task dialog window's status bar: its panel, and the text
// with the user's parts marked, in its shorter forms where it has them.
struct StatusText {
    std::string kind;
    int panel;
    std::vector<PartedText> forms;
};

// Numbers as long as a design gives them: a thousand custom buttons answer
// up to 1099, eleven hundred radio buttons up to 1299.
constexpr int lastCustomId = 1099, lastRadioId = 1299;

std::string longTyped(std::string_view start) { return std::string(start) + std::string(300, 'm'); }

// Every kind of text the status bar shows, at its longest: the rules'
// verdicts with their longest arguments in the first panel, the answers of
// each kind of button, the link clicked and what a reading read in the
// second.
std::vector<StatusText> statusTexts(Language language) {
    const auto word = [language](TextId id) { return TextPart{std::string(textOf(id, language))}; };
    const auto numbered = [language](TextId id) { return TextPart{formatText(id, language, {"1000"})}; };
    std::vector<StatusText> texts;
    const auto verdict = [&](TextId id, std::initializer_list<TextPart> arguments) {
        texts.push_back({std::string(textOf(id, Language::English)), 0, {formatParts(id, language, arguments)}});
    };
    for (TextId id : {TextId::TaskDialogRuleDefaultButton, TextId::TaskDialogRuleDefaultRadioButton, TextId::TaskDialogRuleNoButton,
                      TextId::TaskDialogRuleCommandLinksWithoutButtons, TextId::TaskDialogRuleNotesWithoutCommandLinks,
                      TextId::TaskDialogTakeOverQuestionIcon}) {
        verdict(id, {});
    }
    // The thousandth custom button takes the nine hundredth radio button's id.
    verdict(TextId::TaskDialogRuleSharedId, {{"1000"}, {"900"}, {std::to_string(lastCustomId)}});
    for (const TextPart& field :
         {word(TextId::TaskDialogFieldWindowTitle), word(TextId::TaskDialogFieldMainInstruction), word(TextId::TaskDialogFieldContent),
          numbered(TextId::TaskDialogFieldButtonText), numbered(TextId::TaskDialogFieldButtonNote),
          numbered(TextId::TaskDialogFieldRadioButton), word(TextId::TaskDialogFieldVerification),
          word(TextId::TaskDialogFieldExpandedText), word(TextId::TaskDialogFieldCollapsedCaption),
          word(TextId::TaskDialogFieldExpandedCaption), word(TextId::TaskDialogFieldFooter)}) {
        verdict(TextId::TaskDialogRuleNullCharacter, {field});
    }
    for (TextId field : {TextId::TaskDialogFieldContent, TextId::TaskDialogFieldExpandedText, TextId::TaskDialogFieldFooter}) {
        verdict(TextId::TaskDialogRuleMarkupWithoutHyperlinks, {word(field), word(TextId::TaskDialogOptionHyperlinks)});
    }

    // The answers: a custom button's, each common button's, and one that no
    // button gives, as closing the dialog does.
    TaskDialogDesign design;
    for (int i = 0; i < 1000; ++i) design.customButtons.push_back({longTyped("Enregistrer sous un autre nom"), ""});
    design.commonButtons.fill(true);
    design.radioButtons.assign(1100, "r");
    design.verificationText = "v";
    for (int answer : {lastCustomId, IDOK, IDYES, IDNO, IDRETRY, IDCANCEL, IDCLOSE, 0}) {
        for (bool verified : {false, true}) {
            texts.push_back({"answer " + std::to_string(answer), 1,
                             {answerDescription(design, {answer, lastRadioId, verified, longTyped("https://exemple.fr/")}, language)}});
        }
    }
    texts.push_back({"link clicked", 1, {formatParts(TextId::TaskPreviewLink, language, {typedPart(longTyped("https://"))})}});

    // What a reading says it read, from each source: each thing left aside
    // alone, whose word always shows, and all of them.
    for (const CodeTargetInfo& target : codeTargets) {
        TaskDialogRead read{{}, target.value, {}};
        for (const LeftAsideInfo& what : leftAsideWords) {
            read.leftAside.push_back(what.value);
            const TaskDialogRead alone{{}, target.value, {what.value}};
            texts.push_back({"read " + std::string(target.storedWord) + ", one aside", 1, taskDialogReadStatus(alone, language)});
        }
        texts.push_back({"read " + std::string(target.storedWord) + ", all aside", 1, taskDialogReadStatus(read, language)});
    }
    return texts;
}

// The panel's text, without the tab that centres it.
std::wstring panelText(HWND bar, int panel) {
    std::wstring text(LOWORD(SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(panel), 0)) + 1u, L'\0');
    text.resize(LOWORD(SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.data()))));
    return text.starts_with(L"\t") ? text.substr(1) : text;
}

// Whether the fixed parts of `text` show whole and in order in `shown`.
bool showsItsFixedParts(const PartedText& text, const std::wstring& shown) {
    std::size_t from = 0;
    for (const TextPart& part : text) {
        if (part.typed) continue;
        from = shown.find(ui::widen(part.text), from);
        if (from == std::wstring::npos) return false;
    }
    return true;
}

// Prints each text's widths: `quillora_layout_tests --gtest_filter=*Status*`
// measures them.
TEST_F(Windows, EveryStatusTextOfTheTaskDialogWindowShowsItsFixedWordsWholeInItsPanel) {
    ui::StatusBar& bar = tache->StatusBar1;
    for (Language language : {Language::French, Language::English}) {
        ui::application.SetLanguage(language);
        for (UINT dpi : {96u, 144u}) {
            moveToDpi(dpi);
            for (const StatusText& status : statusTexts(language)) {
                SCOPED_TRACE(std::string(info(language).storedWord) + ", " + std::to_string(dpi) + " DPI, " + status.kind);
                RECT part{};
                SendMessageW(bar.Handle(), SB_GETRECT, static_cast<WPARAM>(status.panel), reinterpret_cast<LPARAM>(&part));
                // The panel's sunken edge and the bar's margin of three pixels, on either side.
                const int room = part.right - part.left - 2 * (1 + MulDiv(3, static_cast<int>(dpi), 96));
                bar.SetPanelForms(status.panel, status.forms);
                const std::wstring shown = panelText(bar.Handle(), status.panel);
                const int width = drawnExtent(bar.Handle(), shown, DT_SINGLELINE | DT_NOPREFIX, 0).right;
                const int whole =
                    drawnExtent(bar.Handle(), ui::widen(joinedText(status.forms.front())), DT_SINGLELINE | DT_NOPREFIX, 0).right;
                std::printf("%s %u DPI panel %d: %4d of %4d px (whole %5d) %s\n", std::string(info(language).storedWord).c_str(),
                            dpi, status.panel + 1, width, room, whole, ui::narrow(shown).c_str());
                EXPECT_LE(width, room) << ui::narrow(shown);
                EXPECT_TRUE(std::any_of(status.forms.begin(), status.forms.end(),
                                        [&](const PartedText& form) { return showsItsFixedParts(form, shown); }))
                    << ui::narrow(shown);
            }
            bar.SetPanelText(0, "");
            bar.SetPanelText(1, "");
        }
    }
    moveToDpi(96);
    ui::application.SetLanguage(Language::French);
}

}  // namespace
}  // namespace quillora

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    quillora::ui::application.Initialize();
    quillora::ui::application.SetTitle("Quillora v1.0");
    return RUN_ALL_TESTS();
}
