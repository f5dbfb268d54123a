// File dialog: filters turned into the toolkit's name filters, a scripted answer and a
// cancelled one, the folder it starts in, and the toolkit's texts in French.
#include "platform/ui/FileDialog.h"

#include "platform/ui/ModalRunner.h"
#include "platform/ui/ToolkitTranslations.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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

// A file dialog opens in the user's documents folder (as the desktop names it), never in the
// program's working folder; a folder given by the caller wins.
TEST(FileDialog, StartsInTheDocumentsFolder) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("filedialog-" + std::to_string(::getpid()));
    fs::create_directories(home / "config");
    fs::create_directories(home / "Papiers");
    std::ofstream(home / "config" / "user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/Papiers\"\n";
    const std::string oldHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keptConfig = oldConfig ? oldConfig : "";
    ::setenv("HOME", home.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    EXPECT_EQ(tx::ui::FileDialogFolder("").toStdString(), (home / "Papiers").string());
    EXPECT_EQ(tx::ui::FileDialogFolder("/srv/factures").toStdString(), "/srv/factures");
    fs::remove_all(home / "config");
    // Without the desktop's folders: the home folder, as the desktop does.
    EXPECT_EQ(tx::ui::FileDialogFolder("").toStdString(), home.string());
    ::setenv("HOME", oldHome.c_str(), 1);
    if (oldConfig)
        ::setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(home);
}

// The standard dialog's own captions and columns read in French, the calendars' months and days
// too.
TEST(FileDialog, ToolkitTextsAreFrench) {
    ASSERT_TRUE(tx::ui::InstallToolkitTranslations());
    const struct {
        const char* context;
        const char* english;
        const char* french;
    } cases[] = {
        {"QFileSystemModel", "Name", "Nom"},
        {"QFileDialog", "Save As", "Enregistrer sous"},
        {"QFileSystemModel", "Date Modified", "Dernière modification"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.english).toStdString(), c.french)
            << c.english;
    const QCalendarWidget picker;
    EXPECT_EQ(picker.locale().monthName(1).toStdString(), "janvier");
    EXPECT_EQ(picker.locale().dayName(1, QLocale::ShortFormat).toStdString(), "lun.");
}

} // namespace
