// The smaller imports through the program's start: postcodes take the country chosen on their
// page (the company's unless changed), the supplier catalogue's flags
// follow its format, range values go to the level chosen in the dialog that comes first (none
// when it is cancelled), and the code tables refuse to run without their code.
#include "accounting/masterdata/ImportReferences.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/CFamille.h"
#include "tables/items/CGamme.h"
#include "tables/items/EcoMobilier.h"
#include "tables/reference/CPays.h"
#include "tables/reference/CVilles.h"
#include "tests/accounting/ImportWizardFixture.h"

namespace tx::test {
namespace {

namespace ids = tx::res::ids;

class ImportReferencesTest : public ImportWizardFixture {
protected:
    // Read afresh on each call. The check is an EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    static int16_t CompanyCountry() {
        CSociete company;
        EXPECT_GE(company.ReadSociete(), 0);
        return company.Rec().PaysDefaut();
    }
    // Stored in the company record because the import command reads the number of levels from
    // there when it builds its dialog.
    static void SetRangeLevels(int16_t levels) {
        CSociete company;
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetNbNiveauxGammes(levels);
        ASSERT_GE(company.Update(), 0);
    }
};

// The new country must differ from the company's, otherwise the two could not be told apart in the
// result. The towns are then looked up under both countries.
TEST_F(ImportReferencesTest, PostcodesTakeTheChosenCountry) {
    const int16_t company = CompanyCountry();
    CPays other;
    other.InitBuffer();
    // 77 unless the company already uses it, then 78.
    other.Rec().SetNumPays(company == 77 ? 78 : 77);
    other.Rec().SetNomPays("ZPAYS");
    ASSERT_GE(other.Insert(), 0);
    ChoiceList countries;
    // Filled as the page's own list is expected to be, so that a position found here can be used
    // on the page's combo box and the current selection is the company's country.
    CPays::FillListePays(countries, company);
    const int index = countries.FindStringExact("ZPAYS");
    ASSERT_GE(index, 0);
    const int16_t chosen = other.Rec().NumPays();
    const std::string path =
        WriteImportFile("villes.csv", "CodePostal;Ville\n99001;Ville A\n99002;Ville B\n");
    CVilles towns;
    // Towns may already be there, so the test compares counts instead of expecting exactly two.
    const int64_t before = towns.GetNbDatas(true);
    RunWizard(20154, ids::kImportVillesTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, path);
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMP_VILLES));
        auto* list = qobject_cast<QComboBox*>(Control(wizard, 26864));
        // Has to be checked before the next line changes the selection.
        EXPECT_EQ(list->currentIndex(), countries.GetCurSel()) << "the company's country";
        list->setCurrentIndex(index);
        EXPECT_TRUE(Finish(wizard));
    });
    EXPECT_EQ(towns.GetNbDatas(true), before + 2);
    for (const char* code : {"99001", "99002"}) {
        EXPECT_TRUE(towns.ExisteVille(code, chosen)) << code;
        // Guards against the towns being stored under the default country, or under both.
        EXPECT_FALSE(towns.ExisteVille(code, company)) << code;
    }
}

TEST_F(ImportReferencesTest, CatalogueFlagsFollowTheFormat) {
    // The file has headings but no data: only the flags and the format that keeps them matter
    // here.
    const std::string path = WriteImportFile("catalogue.csv", "CodeArticle;RefFournisseur\n");
    RunWizard(20485, ids::kImportCatalogueTitre, [&](ImportWizard& wizard) {
        // The fourth argument names a new format; the second run passes the same name third, to
        // pick it from those saved.
        ChooseFile(wizard, path, {}, "Catalogue essai");
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMP_CATALOGUE));
        EXPECT_FALSE(Checked(wizard, 27578));
        EXPECT_FALSE(Control(wizard, 27661)->isEnabled());
        EXPECT_FALSE(Control(wizard, 25887)->isEnabled());
        EXPECT_TRUE(Checked(wizard, 27661)) << "sale prices without a format";
        // The first box opens up the other two. Ticking 25887 then clears 27661, as the two
        // exclude each other.
        Button(wizard, 27578)->click();
        EXPECT_TRUE(Control(wizard, 25887)->isEnabled());
        Button(wizard, 25887)->click();
        EXPECT_FALSE(Checked(wizard, 27661));
        EXPECT_TRUE(Finish(wizard));
    });
    RunWizard(20485, ids::kImportCatalogueTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, path, "Catalogue essai");
        // The flags as the format stores them: 27578 and 25887 are ticked, and the 0 in the middle
        // is 27661, the only one cleared.
        EXPECT_EQ(wizard.GetFormatUserChaine(), "1,0,1");
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        EXPECT_TRUE(Checked(wizard, 27578));
        EXPECT_TRUE(Checked(wizard, 25887));
        EXPECT_FALSE(Checked(wizard, 27661));
        EXPECT_TRUE(Control(wizard, 27661)->isEnabled());
    });
}

TEST_F(ImportReferencesTest, RangeValuesGoToTheLevelChosenFirst) {
    // With two levels the dialog offers a choice for the second and hides the third.
    SetRangeLevels(2);
    // Cancelled: no wizard.
    {
        tx::ui::ModalScript script;
        // The script expects this dialog and nothing after it, so a wizard opened in spite of the
        // cancel would not go unnoticed.
        script.ExpectDialog(IDD_IMPORT_GAMMES, [](CWnd& dialog) {
            EXPECT_FALSE(dialog.GetDlgItem(26368)->GetWidget()->isHidden());
            EXPECT_TRUE(dialog.GetDlgItem(26369)->GetWidget()->isHidden());
            EXPECT_EQ(dialog.GetDlgItemText(26368), GetLibelleGamme(2).c_str());
            return int(IDCANCEL);
        });
        Run(20422);
        EXPECT_EQ(script.Verify(), "");
    }
    const std::string path = WriteImportFile("gammes.csv", "Code;Libelle\nZR1;Rouge\n");
    // Both levels are counted beforehand, because the value must arrive in the second and leave
    // the first untouched.
    const int64_t levels1 = CGamme1().GetNbDatas(true);
    const int64_t levels2 = CGamme2().GetNbDatas(true);
    tx::ui::ModalScript script;
    script.ExpectDialog(IDD_IMPORT_GAMMES, [](CWnd& dialog) {
        qobject_cast<QAbstractButton*>(dialog.GetDlgItem(26368)->GetWidget())->click();
        return int(IDOK);
    });
    // Announced second, since the wizard opens only after the level dialog has been accepted. The
    // import has run inside Finish, so the count grows although the handler answers IDCANCEL.
    script.ExpectDialog(ids::kImportGammesTitre, [&](CWnd& window) {
        auto& wizard = dynamic_cast<ImportWizard&>(window);
        ChooseFile(wizard, path);
        EXPECT_TRUE(Finish(wizard));
        return int(IDCANCEL);
    });
    Run(20422);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(CGamme2().GetNbDatas(true), levels2 + 1);
    EXPECT_EQ(CGamme1().GetNbDatas(true), levels1);
}

TEST_F(ImportReferencesTest, FamiliesAndScalesImportAndCodeTablesNeedTheirCode) {
    const std::string families = WriteImportFile("familles.csv", "CodeFam;LibFam\nZF1;Famille Z\n");
    RunWizard(20550, ids::kImportFamillesTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, families);
        EXPECT_TRUE(Finish(wizard));
    });
    CFamille family;
    // The key has a fixed length of nine, so the short code is brought to that length before the
    // lookup.
    const std::string key = KeyText("ZF1", 9);
    ASSERT_GE(family.GetEqual(0, key.data(), 9), 0);
    EXPECT_EQ(family.Rec().LibFam(), "Famille Z");

    const std::string scales =
        WriteImportFile("baremes.csv", "CodeBareme;MontantBareme\nZB1;1.5\n");
    RunWizard(20805, ids::kImportEcoBaremesTitre, [&](ImportWizard& wizard) {
        ChooseFile(wizard, scales);
        EXPECT_TRUE(wizard.PressButton(PSBTN_NEXT));
        ASSERT_EQ(Active(wizard), UINT(IDD_IMP_ECO_MOBILIER));
        // The second entry of the list, whose position is also the number expected in the imported
        // record.
        qobject_cast<QComboBox*>(Control(wizard, 26241))->setCurrentIndex(1);
        EXPECT_TRUE(Finish(wizard));
    });
    CBaremeEcoMobilier scale;
    ASSERT_GE(scale.GetFirst(), 0);
    bool found = false;
    // Other scales may be in the table, so it is walked through; `found` keeps the test from
    // passing when ZB1 is missing.
    for (int32_t pos = scale.GetFirst(); pos >= 0; pos = scale.GetNext())
        if (scale.Rec().CodeBareme() == "ZB1") {
            found = true;
            EXPECT_EQ(scale.Rec().Organisme(), 1) << "the body chosen";
        }
    EXPECT_TRUE(found);

    const struct {
        unsigned command;
        UINT title;
        const char* message;
    } refusals[] = {
        {20550, ids::kImportFamillesTitre, "Attention ! faut Il obligatoirement"},
        {20154, ids::kImportVillesTitre, "Attention ! Il faut obligatoirement associer le champ"},
    };
    // One file serves both refusals: it has a label for each table but neither CodeFam nor
    // CodePostal, so each import lacks just its code.
    const std::string labels = WriteImportFile("libelles.csv", "LibFam;Ville\n");
    for (const auto& refusal : refusals) {
        // Cleared so that the count of one below also proves that the refusal is shown once for
        // each attempt.
        m_boxes.shown.clear();
        RunWizard(refusal.command, refusal.title, [&](ImportWizard& wizard) {
            ChooseFile(wizard, labels);
            EXPECT_FALSE(Finish(wizard));
        });
        ASSERT_EQ(m_boxes.shown.size(), 1u) << refusal.message;
        EXPECT_EQ(m_boxes.shown[0].rfind(refusal.message, 0), 0u) << m_boxes.shown[0];
    }
}

} // namespace
} // namespace tx::test
