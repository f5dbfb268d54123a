// File dialog: filters turned into the toolkit's name filters, a scripted answer and a
// cancelled one.
#include "platform/ui/FileDialog.h"

#include "platform/ui/ModalRunner.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialog, NameFilters) {
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"Bitmaps Windows (*.bmp)|*.bmp|Fichier d'\xE9"
         "change JPEG (*.jpg)|*.jpg|PC PaintBrush (*.pcx)|*.pcx||",
         {"Bitmaps Windows (*.bmp)", QString::fromUtf8("Fichier d'échange JPEG (*.jpg)"),
          "PC PaintBrush (*.pcx)"}},
        // A description without its patterns gets them; ';' separates several patterns.
        {"Archives|*.zip;*.ZIP||", {"Archives (*.zip *.ZIP)"}},
        // The patterns shown are those the filter applies.
        {"Documents Zip (*.Zip)|*.zip||", {"Documents Zip (*.zip)"}},
        {"", {}},
        {"Sans motif||", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tx::ui::FileDialogNameFilters(c.filter), c.expected) << c.filter;
}

TEST(FileDialog, ScriptedAnswers) {
    tx::ui::ModalScript script;
    script.ExpectDialog(CFileDialog::kTemplateId, [](CWnd& w) {
        auto& dialog = dynamic_cast<CFileDialog&>(w);
        EXPECT_FALSE(dialog.IsOpenDialog());
        EXPECT_EQ(dialog.GetDefExt(), "zip");
        EXPECT_EQ(dialog.GetPathName(), "/tmp/a.zip");
        dialog.SetPathName("/tmp/b.zip");
        return IDOK;
    });
    script.ExpectDialog(CFileDialog::kTemplateId, IDCANCEL);
    CFileDialog save(FALSE, ".zip", "/tmp/a.zip", OFN_OVERWRITEPROMPT, "Zip|*.zip||");
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(save.GetPathName(), "/tmp/b.zip");
    CFileDialog open(TRUE);
    open.m_title = "Choisir";
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    EXPECT_EQ(script.Verify(), "");
}

} // namespace
