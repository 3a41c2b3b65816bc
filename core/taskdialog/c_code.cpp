// The C / C++ code: a TASKDIALOGCONFIG with its button arrays, filled in
// the order of its members, TaskDialogIndirect, then its answer tested. It
// compiles as C11 and as C++11 and later, in 32 and 64 bits; with links, a
// callback to paste at file scope comes first.
#include "literals/c_string.hpp"
#include "taskdialog/code_parts.hpp"
#include "taskdialog/vocabulary.hpp"

namespace quillora::taskdialog_code {

namespace {

class CWriter {
public:
    CWriter(const TaskDialogDesign& design, const TaskDialogCodeForm& form)
        : design_(design), form_(form), answer_(nameOf(TextId::CodeAnswerVariable, form)),
          checked_(nameOf(TextId::TaskDialogNameChecked, form)), buttons_(nameOf(TextId::TaskDialogNameButtons, form)),
          radios_(nameOf(TextId::TaskDialogNameRadios, form)), linkHandler_(nameOf(TextId::TaskDialogNameLinkHandler, form)) {}

    std::vector<std::string> write() {
        lines_.push_back(comment(TextId::TaskDialogCodeCNeeds, form_.language));
        if (opensLinks()) {
            lines_.push_back(comment(TextId::TaskDialogCodeCLinkNeeds, form_.language));
            writeLinkCallback();
        }
        writeArray(buttons_, buttonTexts(), customButtonId);
        writeArray(radios_, design_.radioButtons, radioButtonId);
        writeDeclarations();
        writeConfig();
        std::string call = "TaskDialogIndirect(&config, &" + answer_ + ", " +
                           (design_.radioButtons.empty() ? std::string("NULL") : "&radio") + ", " +
                           (design_.verificationText.empty() ? std::string("NULL") : "&" + checked_) + ");";
        lines_.push_back(call + trailingComment(TextId::TaskDialogCodeCall, form_.language));
        lines_.emplace_back(blankLine);
        appendAnswerBlocks(lines_, answerBlocks(design_, form_, closesWithoutCancelButton(design_)),
                           BlockSyntax::C, form_, answer_);
        return std::move(lines_);
    }

private:
    bool opensLinks() const { return design_.has(TaskDialogOption::Hyperlinks); }

    void writeLinkCallback() {
        lines_.push_back(comment(TextId::TaskDialogCodeCFileScope, form_.language));
        lines_.push_back("static HRESULT CALLBACK " + std::string(linkHandler_) +
                         "(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, LONG_PTR refData)");
        lines_.emplace_back("{");
        lines_.emplace_back("     (void)wParam;");
        lines_.emplace_back("     (void)refData;");
        lines_.push_back(std::string(statementIndent) + comment(TextId::TaskDialogCodeLinkSafety, form_.language, {"ShellExecuteW"}));
        lines_.push_back(std::string(statementIndent) +
                         comment(TextId::TaskDialogCodeLinkCom, form_.language,
                                 {"ShellExecuteW", "CoInitializeEx(NULL, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)",
                                  "<objbase.h>, ole32"}));
        lines_.push_back("     if (msg == TDN_HYPERLINK_CLICKED)" +
                         trailingComment(TextId::TaskDialogCodeOpensLink, form_.language));
        lines_.emplace_back("          ShellExecuteW(hwnd, L\"open\", (LPCWSTR)lParam, NULL, NULL, SW_SHOWNORMAL);");
        lines_.emplace_back("     return S_OK;");
        lines_.emplace_back("}");
        lines_.emplace_back(blankLine);
        lines_.push_back(comment(TextId::TaskDialogCodeCFunctionScope, form_.language));
    }

    std::vector<std::string> buttonTexts() const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < design_.customButtons.size(); ++i) texts.push_back(customButtonCaption(design_, i));
        return texts;
    }

    template <typename Id>
    void writeArray(std::string_view name, const std::vector<std::string>& texts, Id id) {
        if (texts.empty()) return;
        lines_.push_back("const TASKDIALOG_BUTTON " + std::string(name) + "[] = {");
        for (std::size_t i = 0; i < texts.size(); ++i) {
            std::string line = std::string(statementIndent) + "{" + std::to_string(id(i)) + ", ";
            writeWideStringLiterals(line, texts[i], line.size());
            line += i + 1 < texts.size() ? "}," : "}";
            lines_.push_back(std::move(line));
        }
        lines_.emplace_back("};");
    }

    void writeDeclarations() {
        lines_.emplace_back("TASKDIALOGCONFIG config;");
        lines_.push_back("int " + answer_ + " = 0;");
        if (!design_.radioButtons.empty()) {
            lines_.push_back("int radio = 0;" + trailingComment(TextId::TaskDialogCodeRadio, form_.language));
        }
        if (!design_.verificationText.empty()) {
            lines_.push_back("BOOL " + checked_ + " = FALSE;" + trailingComment(TextId::TaskDialogCodeChecked, form_.language));
        }
        lines_.emplace_back("ZeroMemory(&config, sizeof config);");
    }

    void writeConfig() {
        member("cbSize", "sizeof config");
        member("hwndParent", "hWnd");
        std::vector<const TaskDialogConstant*> flags;
        for (TaskDialogFlag flag : flagsOf(design_)) flags.push_back(info(flag).cFlag);
        member("dwFlags", combination(flags));
        std::vector<const TaskDialogConstant*> common;
        for (const CommonButtonInfo& button : commonButtons) {
            if (design_.has(button.value)) common.push_back(button.cFlag);
        }
        member("dwCommonButtons", combination(common));
        text("pszWindowTitle", design_.windowTitle);
        icon("pszMainIcon", design_.mainIcon);
        text("pszMainInstruction", design_.mainInstruction);
        text("pszContent", design_.content);
        if (!design_.customButtons.empty()) {
            member("cButtons", "ARRAYSIZE(" + buttons_ + ")");
            member("pButtons", buttons_);
        }
        member("nDefaultButton", defaultButtonValue());
        if (!design_.radioButtons.empty()) {
            member("cRadioButtons", "ARRAYSIZE(" + radios_ + ")");
            member("pRadioButtons", radios_);
            if (design_.defaultRadioButton) member("nDefaultRadioButton", std::to_string(radioButtonId(*design_.defaultRadioButton)));
        }
        text("pszVerificationText", design_.verificationText);
        if (!design_.expanded.text.empty()) {
            text("pszExpandedInformation", design_.expanded.text);
            text("pszExpandedControlText", design_.expanded.expandedCaption);
            text("pszCollapsedControlText", design_.expanded.collapsedCaption);
        }
        icon("pszFooterIcon", design_.footerIcon);
        text("pszFooter", design_.footerText);
        if (opensLinks()) member("pfCallback", std::string(linkHandler_));
    }

    std::string defaultButtonValue() const {
        const DialogButton button = effectiveDefaultButton(design_);
        if (const auto* custom = std::get_if<CustomButtonRef>(&button)) return std::to_string(customButtonId(custom->index));
        return value(*info(std::get<CommonButton>(button)).cAnswer);
    }

    std::string value(const TaskDialogConstant& constant) const {
        if (form_.values == ValueForm::Constants) return std::string(constant.name);
        if (constant.kind == ConstantKind::Resource) return "MAKEINTRESOURCEW(" + std::to_string(constant.value) + ")";
        return std::to_string(constant.value);
    }

    // The flags joined by |, or their sum; 0 for none.
    std::string combination(const std::vector<const TaskDialogConstant*>& constants) const {
        if (form_.values == ValueForm::Numbers || constants.empty()) {
            std::int64_t sum = 0;
            for (const TaskDialogConstant* constant : constants) sum += constant->value;
            return std::to_string(sum);
        }
        std::string joined;
        for (const TaskDialogConstant* constant : constants) {
            if (!joined.empty()) joined += " | ";
            joined += constant->name;
        }
        return joined;
    }

    void member(std::string_view name, const std::string& valueText) {
        lines_.push_back("config." + std::string(name) + " = " + valueText + ";");
    }

    void text(std::string_view name, std::string_view textValue) {
        if (textValue.empty()) return;
        std::string line = "config." + std::string(name) + " = ";
        writeWideStringLiterals(line, textValue, line.size());
        line += ';';
        lines_.push_back(std::move(line));
    }

    void icon(std::string_view name, TaskDialogIcon iconValue) {
        if (const TaskDialogConstant* constant = info(iconValue).cIcon) member(name, value(*constant));
    }

    const TaskDialogDesign& design_;
    const TaskDialogCodeForm& form_;
    std::string answer_;
    std::string checked_;
    std::string buttons_;
    std::string radios_;
    std::string_view linkHandler_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> buildCCode(const TaskDialogDesign& design, const TaskDialogCodeForm& form) {
    return CWriter(design, form).write();
}

}  // namespace quillora::taskdialog_code
