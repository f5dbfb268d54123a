// The skin of the interface: the variants a skin's "Themes.ini" offers, and the appearance
// dialog of the program's command, which lists the skins of the "Styles" folder, lays the
// variant chosen over the interface at once and keeps it as the user's.
#include "core/NativePath.h"
#include "platform/os/ProgramFolders.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "shell/frame/ApparenceDlg.h"
#include "shell/frame/ThemesIni.h"
#include "tests/shell/PreferencesAppTest.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using tx::shell::ParseThemesIni;
using tx::shell::ThemeVariant;
using tx::ui::ModalScript;

constexpr unsigned kAppearanceCommand = 20503;

// Flattens the list to "file|scheme|size;" per variant, so that one string comparison checks the
// number of variants, their order and their three fields. An empty list gives an empty string.
std::string Variants(const std::vector<ThemeVariant>& variants) {
    std::string out;
    for (const ThemeVariant& v : variants)
        out += v.iniFileName + "|" + v.colorScheme + "|" + v.size + ";";
    return out;
}

// Bare and Windows line ends are mixed here, with blanks around the second key and its "=", so
// every case built on these names also checks that the parser tolerates both.
constexpr const char* kNames = "[ColorScheme.Blue]\nDisplayName=Bleu\n"
                               "[Size.Normal]\r\n  DisplayName = Normale\r\n";

TEST(ThemesIniTest, FileSectionsGiveVariantsNamedByTheSectionsMetBefore) {
    // A File section gives a variant only once it has both a colour scheme and a size: the case
    // without Sizes gives none. Names declared after the File section come too late, so the raw
    // "Blue" and "Normal" remain. Section and key names match in any letter case, the later
    // "Sizes=Big" does not replace "Normal", and [Other] gives nothing although it has both keys.
    const struct {
        std::string text;
        const char* variants;
    } cases[] = {
        {std::string(kNames) + "[File.Std]\nColorSchemes=Blue\nSizes=Normal\n",
         "Std.ini|Bleu|Normale;"},
        {"[File.Std]\nColorSchemes=Blue\nSizes=Normal\n" + std::string(kNames),
         "Std.ini|Blue|Normal;"},
        {"[ColorScheme.NormalColor]\nDisplayName=Standard\n[File.Std]\n"
         "ColorSchemes=Blue, Green\nSizes=Normal\n",
         "Std.ini|Standard|Normal;"},
        {std::string(kNames) + "[File.X]\nColorSchemes=Blue\n", ""},
        {std::string(kNames) + "[file.A]\nsizes=Normal\ncolorschemes=Blue\nSizes=Big\n"
                               "; a comment\n[Other]\nColorSchemes=Blue\nSizes=Normal\n"
                               "[FILE.B]\n=Blue\nColorSchemes=Blue\nSizes=Normal\n",
         "A.ini|Bleu|Normale;B.ini|Bleu|Normale;"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Variants(ParseThemesIni(c.text)), c.variants) << c.text;
}

class AppearanceTest : public tx::test::PreferencesAppTest {
protected:
    // The style sheet belongs to the application object, which outlives the test: left in place,
    // it would make Applied() report this test's variant in the next one.
    void TearDown() override {
        qApp->setStyleSheet(QString());
        PreferencesAppTest::TearDown();
    }
    // A skin folder `name` under the "Styles" folder with its "Themes.ini" and a style sheet
    // per variant (its text names the variant); the program's form of the folder.
    static std::string WriteSkin(const std::string& name, const std::string& themes,
                                 const std::vector<std::string>& variants) {
        // StylesFolder() gives the path in the program's form; Qt needs the native one to create
        // and open files.
        const QDir styles(QString::fromStdString(tx::core::NativePath(StylesFolder())));
        const QString folder = styles.filePath(QString::fromStdString(name));
        QDir().mkpath(folder);
        Write(folder + "/Themes.ini", themes);
        for (const std::string& v : variants)
            Write(folder + "/" + QString::fromStdString(v) + ".qss",
                  "QLabel { color: red; } /* " + v + " */");
        // This is the form the dialog saves as "ResourceFile", which lets a test compare the two
        // directly.
        return StylesFolder().GetResolvedPath(name.c_str()).c_str();
    }
    static Chaine StylesFolder() { return tx::os::GetProgramFolder("Styles"); }
    static void Write(const QString& path, const std::string& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), qint64(text.size()));
    }
    static std::vector<std::string> Items(CComboBox& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetCount(); ++i)
            items.push_back(list.GetLBText(i));
        return items;
    }
    // As in Windows, selecting an entry by code does not notify the parent, so the CBN_SELCHANGE a
    // user's choice would send is sent by hand. A text that is not in the list gives -1, which
    // clears the selection.
    static void Choose(CApparenceDlg& dialog, CComboBox& list, UINT id, const char* text) {
        list.SetCurSel(list.FindStringExact(-1, text));
        dialog.SendMessage(WM_COMMAND, MAKELONG(WORD(id), WORD(CBN_SELCHANGE)), LPARAM(&list));
    }
    // The variant laid over the interface, as its style sheet names it.
    static std::string Applied() {
        const QString sheet = qApp->styleSheet();
        const qsizetype start = sheet.indexOf("/* "), end = sheet.indexOf(" */");
        return start < 0 || end < start ? "" : sheet.mid(start + 3, end - start - 3).toStdString();
    }
    static std::string Saved(const char* name) {
        return ERegValue(ERegKey(ERegKey(kRegAppUser, "Settings"), "Themes"), name).Get("").c_str();
    }
    // Opens the dialog by the program's command; `act` works it.
    std::string Open(const std::function<void(CApparenceDlg&)>& act) {
        // The dialog is always ended by Cancel, so whatever is still applied or saved afterwards
        // was kept at the moment of the choice. The returned text is empty when the script went as
        // expected.
        ModalScript script;
        script.ExpectDialog(CApparenceDlg::kTemplate, [&act](CWnd& dialog) {
            act(dynamic_cast<CApparenceDlg&>(dialog));
            return int(IDCANCEL);
        });
        Run(kAppearanceCommand);
        return script.Verify();
    }
};

TEST_F(AppearanceTest, ChoicesApplyAtOnceOnlyAsTheSkinOffersThemAndAreKept) {
    // Three of the four pairs of scheme and size exist: green in the large size is left out on
    // purpose, to see what the dialog does with a pair the skin lacks.
    const std::string azur = WriteSkin("Azur",
                                       "[ColorScheme.Blue]\nDisplayName=Bleu\n"
                                       "[ColorScheme.Green]\nDisplayName=Vert\n"
                                       "[Size.Normal]\nDisplayName=Normale\n"
                                       "[Size.Large]\nDisplayName=Grande\n"
                                       "[File.Std]\nColorSchemes=Blue\nSizes=Normal\n"
                                       "[File.Big]\nColorSchemes=Blue\nSizes=Large\n"
                                       "[File.Pre]\nColorSchemes=Green\nSizes=Normal\n",
                                       {"Std", "Big", "Pre"});
    // This skin lies one folder deeper and is still listed, by its last folder name alone. "Vide"
    // has names but no File section, hence no variant, and must not be listed.
    WriteSkin("Sombres/Nuit", "[File.Nuit]\nColorSchemes=Noir\nSizes=Petite\n", {"Nuit"});
    WriteSkin("Vide", "[ColorScheme.Blue]\nDisplayName=Bleu\n", {});

    EXPECT_EQ(
        Open([&](CApparenceDlg& dialog) {
            EXPECT_EQ(Items(dialog.Skins()), (std::vector<std::string>{"Azur", "Nuit"}));
            EXPECT_EQ(dialog.Skins().GetCurSel(), -1) << "no skin in force";
            Choose(dialog, dialog.Skins(), CApparenceDlg::kSkins, "Azur");
            EXPECT_EQ(Items(dialog.ColorSchemes()), (std::vector<std::string>{"Bleu", "Vert"}));
            EXPECT_EQ(Items(dialog.Sizes()), (std::vector<std::string>{"Normale", "Grande"}));
            EXPECT_EQ(Applied(), "Std");
            Choose(dialog, dialog.Sizes(), CApparenceDlg::kSizes, "Grande");
            EXPECT_EQ(Applied(), "Big");
            // The pair Vert and Grande has no file, so the interface keeps "Big", but the list
            // keeps "Vert": going back to the normal size then finds the pair Vert and Normale and
            // lays "Pre".
            Choose(dialog, dialog.ColorSchemes(), CApparenceDlg::kColorSchemes, "Vert");
            EXPECT_EQ(Applied(), "Big") << "no green variant in the large size";
            Choose(dialog, dialog.Sizes(), CApparenceDlg::kSizes, "Normale");
            EXPECT_EQ(Applied(), "Pre");
        }),
        "");
    EXPECT_EQ(Saved("ResourceFile"), azur);
    EXPECT_EQ(Saved("IniFileName"), "Pre.ini");

    // The sheet is cleared while the saved choice stays, so the second opening can show that the
    // dialog reads its selections from the saved values without laying the sheet again.
    qApp->setStyleSheet(QString());
    EXPECT_EQ(Open([&](CApparenceDlg& dialog) {
                  EXPECT_EQ(dialog.Skins().GetCurSel(), 0);
                  EXPECT_EQ(dialog.ColorSchemes().GetLBText(dialog.ColorSchemes().GetCurSel()),
                            "Vert");
                  EXPECT_EQ(dialog.Sizes().GetLBText(dialog.Sizes().GetCurSel()), "Normale");
                  EXPECT_EQ(Applied(), "") << "the skin in force is shown, not laid again";
              }),
              "");
}

} // namespace
