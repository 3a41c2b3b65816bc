// The Pascal code: a TTaskDialog created in code and freed in a finally,
// set up through its documented properties, shown, then its answer tested.
// Delphi's VCL and Lazarus's LCL share the class's shape; the LCL's
// differences are in PascalLibrary and in what lazarusCaption mends, each
// said in a comment of the code.
#include <algorithm>

#include "literals/delphi_string.hpp"
#include "literals/source_layout.hpp"
#include "taskdialog/code_parts.hpp"
#include "taskdialog/labels.hpp"
#include "taskdialog/pascal_library.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora::taskdialog_code {

namespace {

// A unit by its name, and for Delphi by the name Delphi 2009 to XE gave it.
struct PascalUnit {
    std::string_view name;
    std::string_view beforeXE2;
};

struct PascalLibrary {
    std::string_view name;
    PascalUnit dialogsUnit;
    PascalUnit modalResultsUnit;  // where the named answers (mrOk…) come from
    bool lcl;
};

constexpr PascalLibrary vcl{"Delphi", {"Vcl.Dialogs", "Dialogs"}, {"System.UITypes", "Controls"}, false};
constexpr PascalLibrary lcl{"Lazarus", {"Dialogs", {}}, {"Controls", {}}, true};
// The link handler's ShellExecute, and SW_SHOWNORMAL.
constexpr PascalUnit shellUnit{"Winapi.ShellAPI", "ShellAPI"};
constexpr PascalUnit windowsUnit{"Winapi.Windows", "Windows"};

class PascalWriter {
public:
    PascalWriter(const TaskDialogDesign& design, const TaskDialogCodeForm& form)
        : design_(design), form_(form), library_(form.target == CodeTarget::Lazarus ? lcl : vcl),
          dialog_(nameOf(TextId::TaskDialogNameDialog, form)), item_(nameOf(TextId::TaskDialogNameButton, form)),
          checked_(nameOf(TextId::TaskDialogNameChecked, form)),
          linkHandler_(nameOf(TextId::TaskDialogNameLinkHandler, form)) {}

    std::vector<std::string> write() {
        writeUnits();
        if (opensLinks()) writeLinkMethod();
        writeVariables();
        lines_.emplace_back("begin");
        lines_.push_back(dialog_ + ":=TTaskDialog.Create(nil);");
        lines_.emplace_back("try");
        writeTexts();
        writeButtons();
        writeRadioButtons();
        writeFlags();
        writeMore();
        writeExecute();
        lines_.emplace_back(blankLine);
        appendAnswerBlocks(lines_, answerBlocks(design_, form_, closesWithoutCancel()), BlockSyntax::Pascal, form_,
                           dialog_ + ".ModalResult");
        lines_.emplace_back("finally");
        statement(dialog_ + ".Free;");
        lines_.emplace_back("end;");
        lines_.emplace_back("end;");
        return std::move(lines_);
    }

private:
    bool opensLinks() const { return !library_.lcl && design_.has(TaskDialogOption::Hyperlinks); }

    bool lclAllowsCancellation() const { return library_.lcl && quillora::lclAllowsCancellation(design_); }

    bool closesWithoutCancel() const { return closesWithoutCancelButton(design_) || lclAllowsCancellation(); }

    // Delphi's units by their names from XE2 on, and as Delphi 2009 to XE
    // named them.
    void writeUnits() {
        std::vector<PascalUnit> units{library_.dialogsUnit};
        if (form_.values == ValueForm::Constants) units.push_back(library_.modalResultsUnit);
        if (opensLinks()) {
            units.push_back(shellUnit);
            units.push_back(windowsUnit);
        }
        std::string names, namesBeforeXE2;
        for (const PascalUnit& unit : units) {
            names += (names.empty() ? "" : ", ") + std::string(unit.name);
            namesBeforeXE2 += (namesBeforeXE2.empty() ? "" : ", ") + std::string(unit.beforeXE2);
        }
        lines_.push_back(library_.lcl ? comment(TextId::TaskDialogCodeUnits, form_.language, {names})
                                      : comment(TextId::TaskDialogCodeUnitsDelphi, form_.language, {names, namesBeforeXE2}));
    }

    void writeLinkMethod() {
        const std::string declaration = "procedure " + std::string(linkHandler_) + "(Sender: TObject);";
        lines_.push_back(comment(TextId::TaskDialogCodeLinkMethod, form_.language, {declaration}));
        lines_.push_back("procedure TForm1." + std::string(linkHandler_) + "(Sender: TObject);");
        lines_.emplace_back("begin");
        lines_.push_back(comment(TextId::TaskDialogCodeLinkSafety, form_.language, {"ShellExecute"}));
        lines_.push_back(comment(TextId::TaskDialogCodeLinkCom, form_.language,
                                 {"ShellExecute", "CoInitializeEx(nil, COINIT_APARTMENTTHREADED or COINIT_DISABLE_OLE1DDE)",
                                  "Winapi.ActiveX"}));
        lines_.emplace_back("ShellExecute(Handle, 'open', PChar((Sender as TTaskDialog).URL), nil, nil, SW_SHOWNORMAL);");
        lines_.emplace_back("end;");
        lines_.emplace_back(blankLine);
    }

    void writeVariables() {
        lines_.push_back("var " + dialog_ + ": TTaskDialog;");
        if (!design_.customButtons.empty() || !design_.radioButtons.empty()) {
            lines_.push_back("    " + item_ + ": TTaskDialogBaseButtonItem;");
        }
        if (!design_.radioButtons.empty()) lines_.emplace_back("    radio: integer;");
        if (!design_.verificationText.empty()) lines_.push_back("    " + checked_ + ": boolean;");
    }

    void writeTexts() {
        if (library_.lcl && design_.windowTitle.empty()) note(TextId::TaskDialogCodeLazarusEmptyTitle);
        assignText(dialog_ + ".Caption", design_.windowTitle);
        if (library_.lcl && design_.mainInstruction.empty() && design_.mainIcon != TaskDialogIcon::None) {
            note(TextId::TaskDialogCodeLazarusEmptyInstruction);
        }
        assignText(dialog_ + ".Title", design_.mainInstruction);
        assignText(dialog_ + ".Text", design_.content);
        statement(dialog_ + ".MainIcon:=" + std::string(info(design_.mainIcon).pascalName) + ";");
    }

    void writeButtons() {
        std::string set;
        for (std::string_view name : pascalCommonButtonNames(design_)) {
            if (!set.empty()) set += ", ";
            set += name;
        }
        statement(dialog_ + ".CommonButtons:=[" + set + "];");
        const DialogButton defaultButton = effectiveDefaultButton(design_);
        if (const auto* common = std::get_if<CommonButton>(&defaultButton)) {
            if (library_.lcl && *common == CommonButton::Close) note(TextId::TaskDialogCodeLazarusCloseDefault);
            statement(dialog_ + ".DefaultButton:=" + std::string(info(*common).pascalName) + ";");
        }
        const std::vector<CustomButton>& buttons = design_.customButtons;
        if (!buttons.empty()) {
            noteTrimmedCaptions(lazarusCaption(buttons.front().text, shownNote(buttons.front())),
                                lazarusCaption(buttons.back().text, shownNote(buttons.back())));
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const CustomButton& button = buttons[i];
            const bool noted = !shownNote(button).empty();
            statement(item_ + ":=" + dialog_ + ".Buttons.Add;");
            assignCaption(button.text, shownNote(button));
            statement(item_ + ".ModalResult:=" + std::to_string(customButtonId(i)) + ";");
            if (noted && !library_.lcl) assignText("TTaskDialogButtonItem(" + item_ + ").CommandLinkHint", button.note);
            if (defaultButton == DialogButton(CustomButtonRef{i})) statement(item_ + ".Default:=True;");
        }
    }

    // Both libraries take the default radio button from its ModalResult
    // (the LCL) or from Default (the VCL): each is given both.
    void writeRadioButtons() {
        const std::vector<std::string>& radios = design_.radioButtons;
        if (!radios.empty()) noteTrimmedCaptions(lazarusCaption(radios.front(), {}), lazarusCaption(radios.back(), {}));
        for (std::size_t i = 0; i < radios.size(); ++i) {
            statement(item_ + ":=" + dialog_ + ".RadioButtons.Add;");
            assignCaption(design_.radioButtons[i], {});
            statement(item_ + ".ModalResult:=" + std::to_string(radioButtonId(i)) + ";");
            if (design_.defaultRadioButton == i) statement(item_ + ".Default:=True;");
        }
    }

    void writeFlags() {
        std::string set;
        for (TaskDialogFlag flag : flagsOf(design_)) {
            if (library_.lcl && !info(flag).inLazarus) {
                note(TextId::TaskDialogCodeLazarusNoSizeToContent);
                continue;
            }
            if (flag == TaskDialogFlag::SizeToContent) note(TextId::TaskDialogCodeSizeToContent);
            if (!set.empty()) set += ", ";
            set += info(flag).pascalName;
        }
        if (lclAllowsCancellation() && !design_.has(TaskDialogOption::Cancellation)) {
            note(TextId::TaskDialogCodeLazarusOkCancels);
        }
        statement(dialog_ + ".Flags:=[" + set + "];");
    }

    void writeMore() {
        assignText(dialog_ + ".VerificationText", design_.verificationText);
        const ExpandedInformation& expanded = design_.expanded;
        if (!expanded.text.empty()) {
            assignText(dialog_ + ".ExpandedText", expanded.text);
            if (const std::string_view leftOut = expandCaptionLeftOut(expanded); !leftOut.empty()) {
                note(TextId::TaskDialogCodeOneExpandCaption, {library_.name, quotedLabel(leftOut, form_.language)});
            }
            assignText(dialog_ + ".ExpandButtonCaption", expandButtonCaption(expanded));
        }
        assignText(dialog_ + ".FooterText", design_.footerText);
        if (design_.footerIcon != TaskDialogIcon::None) {
            statement(dialog_ + ".FooterIcon:=" + std::string(info(design_.footerIcon).pascalName) + ";");
        }
        if (opensLinks()) statement(dialog_ + ".OnHyperlinkClicked:=" + std::string(linkHandler_) + ";");
        if (library_.lcl && design_.has(TaskDialogOption::Hyperlinks)) note(TextId::TaskDialogCodeLazarusNoLinkEvent);
    }

    void writeExecute() {
        statement(dialog_ + ".Execute;" + trailingComment(TextId::TaskDialogCodeCall, form_.language));
        if (!design_.radioButtons.empty()) {
            statement("radio:=0;" + trailingComment(TextId::TaskDialogCodeRadio, form_.language));
            statement("if Assigned(" + dialog_ + ".RadioButton) then radio:=" + dialog_ + ".RadioButton.ModalResult;");
        }
        if (!design_.verificationText.empty()) {
            statement(checked_ + ":=tfVerificationFlagChecked in " + dialog_ + ".Flags;" +
                      trailingComment(TextId::TaskDialogCodeChecked, form_.language));
        }
    }

    // A command link's note, which Windows shows; a push button's is not.
    std::string_view shownNote(const CustomButton& button) const {
        return design_.commandLinks ? std::string_view(button.note) : std::string_view();
    }

    // The LCL joins a list's captions and trims the whole: the spaces before
    // the first caption and after the last go.
    void noteTrimmedCaptions(const LazarusCaption& first, const LazarusCaption& last) {
        if (library_.lcl && (first.text.starts_with(' ') || last.text.ends_with(' '))) {
            note(TextId::TaskDialogCodeLazarusTrimmedCaptions);
        }
    }

    // A button's or a radio button's caption, mended for the LCL.
    void assignCaption(std::string_view text, std::string_view noteText) {
        if (!library_.lcl) {
            assignText(item_ + ".Caption", text, true);
            return;
        }
        const LazarusCaption caption = lazarusCaption(text, noteText);
        if (caption.hadControlCharacters) noteOnce(TextId::TaskDialogCodeLazarusControlCharacters);
        if (caption.wasBlank) noteOnce(TextId::TaskDialogCodeLazarusBlankCaption);
        if (caption.holdsBackslashN) noteOnce(TextId::TaskDialogCodeLazarusBackslashN);
        assignText(item_ + ".Caption", caption.text, true);
    }

    // <target>:=<text as a string expression>; nothing for an empty text
    // unless `always` (a new button's caption is not empty).
    void assignText(std::string_view target, std::string_view text, bool always = false) {
        if (text.empty() && !always) return;
        std::string line = std::string(statementIndent) + std::string(target) + ":=";
        SourceLayout layout(line, line.size(), line.size());
        writeStringExpression(layout, text);
        layout.write(';');
        lines_.push_back(std::move(line));
    }

    void statement(std::string text) { lines_.push_back(std::string(statementIndent) + text); }

    void note(TextId id, std::initializer_list<std::string_view> arguments = {}) {
        statement(comment(id, form_.language, arguments));
    }

    void noteOnce(TextId id) {
        if (std::ranges::find(noted_, id) != noted_.end()) return;
        noted_.push_back(id);
        note(id);
    }

    const TaskDialogDesign& design_;
    const TaskDialogCodeForm& form_;
    const PascalLibrary& library_;
    std::string dialog_;
    std::string item_;
    std::string checked_;
    std::string_view linkHandler_;
    std::vector<TextId> noted_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> buildPascalCode(const TaskDialogDesign& design, const TaskDialogCodeForm& form) {
    return PascalWriter(design, form).write();
}

}  // namespace quillora::taskdialog_code
