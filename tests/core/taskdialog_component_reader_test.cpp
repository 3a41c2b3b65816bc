// TTaskDialog components as the Delphi and Lazarus IDEs copy them from a
// form: each row, the clipboard's text and the reading it gives.
#include <gtest/gtest.h>

#include "reading/pascal_taskdialog_reader.hpp"
#include "taskdialog_reading_cases.hpp"

namespace quillora {
namespace {

using enum LeftAside;

using ComponentCase = ReadingCase<TaskDialogRead>;

TaskDialogDesign delphiIdeDesign() {
    TaskDialogDesign design = created();
    design.windowTitle = "Open Translation Memory";
    design.mainInstruction = "Replace or Merge Translation Memory";
    design.content = "Do you want to merge the selected file into your existing translation memory? Don't "
                     "\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80";
    design.mainIcon = TaskDialogIcon::Warning;
    set(design, CommonButton::Ok, false);
    design.customButtons = {{"Replace", "Close current TM and open the specified file instead"},
                            {"Merge", "Add the translations to the current TM"}};
    design.commandLinks = true;
    design.commandLinksWithoutArrow = true;
    return design;
}

TaskDialogDesign lazarusDesign() {
    TaskDialogDesign design = created();
    design.content = "Ligne\r\ndeux";
    design.mainIcon = TaskDialogIcon::Warning;
    set(design, CommonButton::Ok, false);
    set(design, CommonButton::Cancel, false);
    set(design, CommonButton::Yes);
    set(design, CommonButton::No);
    design.defaultButton = CommonButton::No;
    design.customButtons = {{"L'\xC3\xA9t\xC3\xA9", "Une note"}};
    design.radioButtons = {"A", "B"};
    design.defaultRadioButton = 1;
    design.footerIcon = TaskDialogIcon::Error;
    design.footerText = "Pied";
    return design;
}

TaskDialogDesign leftAsideDesign() {
    TaskDialogDesign design = created();
    design.options[static_cast<std::size_t>(TaskDialogOption::Hyperlinks)] = true;
    design.content = "Voir <a href=\"https://example.com\">ici</a>";
    design.customButtons = {{"Admin", ""}, {"Plus tard", ""}};
    design.defaultButton = CommonButton::Ok;
    return design;
}

TEST(TaskDialogComponentReader, ReadsComponentsAsTheIdesCopyThem) {
    const ComponentCase cases[] = {
        {"Delphi: numbers, codes, lines of 64 cut inside a word, Left and Top, a handler",
         "  object TaskDialogOpen: TTaskDialog\r\n    Buttons = <\r\n      item\r\n        Caption = 'Replace'\r\n"
         "        Default = True\r\n"
         "        CommandLinkHint = 'Close current TM and open the specified file instead'\r\n"
         "        ModalResult = 100\r\n      end\r\n      item\r\n        Caption = 'Merge'\r\n"
         "        CommandLinkHint = 'Add the translations to the current TM'\r\n        ModalResult = 101\r\n"
         "      end>\r\n    Caption = 'Open Translation Memory'\r\n    CommonButtons = [tcbCancel]\r\n"
         "    Flags = [tfAllowDialogCancellation, tfUseCommandLinksNoIcon]\r\n    MainIcon = 1\r\n"
         "    RadioButtons = <>\r\n    Text = \r\n"
         "      'Do you want to merge the selected file into your existing transl' +\r\n"
         "      'ation memory? Don'#39't '#233't'#233' '#55357#56832\r\n"
         "    Title = 'Replace or Merge Translation Memory'\r\n    OnButtonClicked = TaskDialogOpenButtonClicked\r\n"
         "    Left = 128\r\n    Top = 135\r\n  end\r\n",
         {delphiIdeDesign(), CodeTarget::DelphiDfm, {EventHandler}}},
        {"Lazarus: names, raw UTF-8, '' for an apostrophe, a note after \\n",
         "object TaskDialog1: TTaskDialog\n  Buttons = <  \n    item\n      Caption = 'L''été\\nUne note'\n"
         "      ModalResult = 100\n    end>\n  CommonButtons = [tcbYes, tcbNo]\n  DefaultButton = tcbNo\n"
         "  FooterIcon = tdiError\n  FooterText = 'Pied'\n  MainIcon = tdiWarning\n  RadioButtons = <\n    item\n"
         "      Caption = 'A'\n    end    \n    item\n      Caption = 'B'\n      Default = True\n    end>\n"
         "  Text = 'Ligne'#13#10'deux'\n  left = 10\nend\n",
         {lazarusDesign(), CodeTarget::LazarusLfm, {}}},
        {"in a whole form, beside other objects: the defaults hold",
         "object Form1: TForm1\r\n  Caption = 'Form1'\r\n  object Panel1: TPanel\r\n    Align = alTop\r\n"
         "    object Button1: TButton\r\n      Caption = 'OK'\r\n      OnClick = Button1Click\r\n    end\r\n  end\r\n"
         "  object TaskDialog1: TTaskDialog\r\n    Buttons = <>\r\n    RadioButtons = <>\r\n    Caption = 'Seul'\r\n  end\r\n"
         "  object Timer1: TTimer\r\n  end\r\nend\r\n",
         {[] {
              TaskDialogDesign design = created();
              design.windowTitle = "Seul";
              return design;
          }(),
          CodeTarget::DelphiDfm, {}}},
        {"what the design cannot hold; the link handler goes with the hyperlink option",
         "inherited TaskDialog2: Vcl.Dialogs.TTaskDialog\r\n  Buttons = <\r\n    item\r\n      Caption = 'Admin'\r\n"
         "      ElevationRequired = True\r\n    end\r\n    item\r\n      Caption = 'Plus tard'\r\n      Enabled = False\r\n"
         "    end>\r\n  CustomMainIcon.Data = {\r\n    0000010001001010000001002000680400001600000028000000\r\n  }\r\n"
         "  Flags = [tfEnableHyperlinks, tfAllowDialogCancellation, tfCallbackTimer]\r\n"
         "  ProgressBar.Position = 30\r\n  Text = 'Voir <a href=\"https://example.com\">ici</a>'\r\n"
         "  OnHyperlinkClicked = TaskDialog2HyperlinkClicked\r\n  OnTimer = TaskDialog2Timer\r\n  Width = 400\r\nend\r\n",
         {leftAsideDesign(), CodeTarget::DelphiDfm,
          {ProgressBar, Timer, CustomIcon, ElevationShield, DisabledButton, OtherOption}}},
    };
    expectReadings(std::span<const ComponentCase>(cases), readPascalTaskDialog);
}

// The first task dialog of the text is read, code or component.
TEST(TaskDialogComponentReader, TheFirstDialogIsReadCodeOrComponent) {
    const std::string code = "Dlg := TTaskDialog.Create(nil);\r\nDlg.Caption := 'Code';\r\n";
    const std::string component = "object TaskDialog1: TTaskDialog\r\n  Caption = 'Composant'\r\nend\r\n";
    struct Row {
        const char* name;
        std::string text;
        std::size_t start;
        const char* title;
    };
    const Row rows[] = {
        {"code first", code + component, 0, "Code"},
        {"component first", component + code, 0, "Composant"},
        {"after other text", "// Quillora\r\n" + component, 13, "Composant"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<PlacedTaskDialogReading> read = readFirstPascalTaskDialog(row.text, Language::French);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->start, row.start);
        ASSERT_TRUE(std::holds_alternative<TaskDialogRead>(read->reading));
        EXPECT_EQ(std::get<TaskDialogRead>(read->reading).design.windowTitle, row.title);
    }
    EXPECT_FALSE(readFirstPascalTaskDialog("ShowMessage('TTaskDialog');", Language::French).has_value());
}

}  // namespace
}  // namespace quillora
