// The wizard adding range-value combinations to a combinations tree, reached from the tree of a
// distribution-tree card of the program started on the demonstration dossier: the ranges, then
// each range's values (checks kept when going back), the count, and every combination of the
// checked values handed to the tree in order, the first range varying slowest; a tree that
// already holds combinations fixes the ranges.
#include "cards/items/CArbreView.h"
#include "core/Cp1252.h"
#include "dictionary/rec/ArbreRepartition.h"
#include "dictionary/rec/CombiGammes.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/InstallStockWizards.h"
#include "stock/combinations/CWizCombinaisons.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArbreRepartition.h"
#include "tables/items/CGamme.h"
#include "tests/support/ProgramListsTest.h"
#include "windows/controls/GammeTreeCtrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr unsigned kTreesListCombi = 20421;

using Combinaisons = std::vector<std::vector<std::string>>;

// Starts the program with the stock wizards installed, then fills the dossier with two ranges of
// three values each. The order matters: the wizards go in before the start, the records after it,
// since they need the open tables.
class CombinationWizardTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallStockWizards(*m_app);
    }
    void TearDown() override {
        // The setter is static, so what it holds is not tied to one fixture object; it is cleared
        // while the program is still up, before the base class tears it down.
        CTarlenApp::SetStockWizardCommands(nullptr);
        ProgramListsTest::TearDown();
    }
    void SetUp() override {
        ProgramListsTest::SetUp();
        // Colours (three characters) then sizes (six).
        CSociete& company = *AppTables::Get().societe;
        // A negative result means failure here. ASSERT leaves SetUp at once, so no values are
        // inserted for ranges whose lengths were not stored.
        ASSERT_GE(company.ReadSociete(), 0);
        company.Rec().SetNbNiveauxGammes(2);
        // The lengths are indexed from 0 while the rest of the file numbers the ranges from 1.
        // They decide the stored form of the codes: "R" becomes "R00" on 3 characters and "XL"
        // becomes "XL0000" on 6.
        company.Rec().SetLongueurGamme(0, 3);
        company.Rec().SetLongueurGamme(1, 6);
        ASSERT_GE(company.Update(), 0);
        // The codes of both ranges go in out of order (R, B, V and XL, M, S), so a list that shows
        // B00 first must have sorted them.
        for (auto [range, code, label] : {std::tuple{1, "R", "Rouge"},
                                          {1, "B", "Bleu"},
                                          {1, "V", "Vert"},
                                          {2, "XL", "Extra large"},
                                          {2, "M", "Moyen"},
                                          {2, "S", "Petit"}}) {
            std::unique_ptr<CGamme1> values =
                range == 1 ? std::make_unique<CGamme1>() : std::make_unique<CGamme2>();
            values->InitBuffer();
            values->Rec().SetCode(code);
            values->Rec().SetLibelle(label);
            ASSERT_GE(values->Insert(), 0);
        }
    }
    // The position of value `code` (padded) of range 1 or 2.
    static int32_t Valeur(int range, const char* code) {
        std::unique_ptr<CGamme1> values =
            range == 1 ? std::make_unique<CGamme1>() : std::make_unique<CGamme2>();
        // GetEqual receives all 10 bytes, not just the text, so the bytes after the code must be
        // zero. Copying at most 9 characters also keeps a final zero.
        char key[10] = {};
        std::strncpy(key, code, sizeof key - 1);
        return values->GetEqual(0, key, int(sizeof key));
    }
    // Checks values by their record position, looked up through Valeur, and not by their row, so
    // the sort order of the list does not matter. The codes must be given padded, as "R00". Events
    // are then processed so that anything the check posted has run before the caller reads the
    // buttons.
    static void Coche(CWizCombinaisons& sheet, int range,
                      std::initializer_list<const char*> codes) {
        PUniqueT<int> positions;
        for (const char* code : codes)
            positions.Add(Valeur(range, code));
        sheet.m_valeurs.m_liste.SetChecked(positions);
        QApplication::processEvents();
    }
    static bool Next(CWizCombinaisons& sheet) { return sheet.GetWizardButtons() & PSWIZB_NEXT; }
    static bool Back(CWizCombinaisons& sheet) { return sheet.GetWizardButtons() & PSWIZB_BACK; }
    // Tells which page is showing. Both ranges share the values page and so give the same id;
    // GammeCourante() is what tells them apart.
    static UINT Active(CWizCombinaisons& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    // Runs the tree's add command with the wizard worked by `act`.
    static std::string Ajoute(CFichiersView& card, std::function<int(CWizCombinaisons&)> act) {
        // The script must be in place before the command is sent: SendMessage returns only once
        // the command is handled, and the wizard is worked during that call. The value returned by
        // `act` is the dialog's result, and callers expect an empty string from Verify().
        tx::ui::ModalScript script;
        script.ExpectDialog(tx::res::ids::kCombinaisonsTitre,
                            [&](CWnd& w) { return act(dynamic_cast<CWizCombinaisons&>(w)); });
        card.SendMessage(WM_COMMAND, GGammeDataTreeCtrl::ID_BAR_ADD);
        QApplication::processEvents();
        return script.Verify();
    }
    // Copies the codes into standard strings, keeping the tree's order, so that whole lists can be
    // compared and printed on failure.
    static Combinaisons Courantes(GGammeDataTreeCtrl& tree) {
        Combinaisons found;
        for (const GammeCombinations::Codes& codes : tree.GetCombinations()->Current()) {
            auto& one = found.emplace_back();
            for (const Chaine& code : codes)
                one.emplace_back(code.c_str());
        }
        return found;
    }
};

TEST_F(CombinationWizardTest, CheckedValuesOfTwoRangesGiveEveryCombinationInOrder) {
    auto* card = NewCard<CArbreView>(kTreesListCombi, tx::rec::ArbreRepartition::kTable);
    ASSERT_NE(card, nullptr);
    card->Tree().SetCompareSource(GGammeDataTreeCtrl::kByCode, false);
    EXPECT_EQ(
        Ajoute(*card,
               [](CWizCombinaisons& sheet) {
                   EXPECT_EQ(Active(sheet), UINT(IDD_COMBI_GAMMES));
                   CCheckListBox& gammes = sheet.m_choix.m_liste;
                   EXPECT_EQ(gammes.GetCount(), 2);
                   EXPECT_TRUE(Next(sheet));
                   // Next is available on arrival and must go once both ranges are unchecked,
                   // since there would be nothing to combine.
                   gammes.SetCheck(0, 0);
                   gammes.SetCheck(1, 0);
                   EXPECT_FALSE(Next(sheet));
                   gammes.SetCheck(0, 1);
                   gammes.SetCheck(1, 1);
                   EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                   // The colours, by code; nothing checked yet.
                   EXPECT_EQ(Active(sheet), UINT(IDD_COMBI_VALEURS));
                   EXPECT_EQ(sheet.m_valeurs.GammeCourante(), 1);
                   EXPECT_EQ(sheet.m_valeurs.m_liste.GetItemText(0, 0), Chaine("B00"));
                   EXPECT_FALSE(Next(sheet));
                   // Checked in the order R00, B00, yet the combinations below start with B00: the
                   // order comes from the list, not from the checking.
                   Coche(sheet, 1, {"R00", "B00"});
                   EXPECT_TRUE(Next(sheet));
                   // The next range on the same page.
                   sheet.PressButton(PSBTN_NEXT);
                   EXPECT_EQ(Active(sheet), UINT(IDD_COMBI_VALEURS));
                   EXPECT_EQ(sheet.m_valeurs.GammeCourante(), 2);
                   EXPECT_FALSE(Next(sheet));
                   // Stands for a click on the check-all button: the low word carries the control,
                   // the high word the notification. All three sizes end up checked.
                   sheet.m_valeurs.SendMessage(
                       WM_COMMAND, MAKELONG(CWizCombinaisonsGamme::kToutCocher, BN_CLICKED));
                   EXPECT_TRUE(Next(sheet));
                   // Back to the colours: their checks are kept.
                   sheet.PressButton(PSBTN_BACK);
                   EXPECT_EQ(sheet.m_valeurs.GammeCourante(), 1);
                   EXPECT_EQ(sheet.m_valeurs.m_liste.GetChecked().GetSize(), 2);
                   sheet.PressButton(PSBTN_NEXT);
                   // Nothing was checked again on the way forward, so the three sizes must have
                   // been kept as well while the colours were showing.
                   EXPECT_EQ(sheet.m_valeurs.m_liste.GetChecked().GetSize(), 3);
                   EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                   EXPECT_EQ(Active(sheet), UINT(IDD_COMBI_RESUME));
                   // 2 colours times 3 sizes give 6. The control's text is in code page 1252 and
                   // is converted so that the accent matches the UTF-8 literal.
                   EXPECT_EQ(
                       tx::core::Cp1252ToUtf8(
                           sheet.m_resume.GetDlgItemText(CWizCombinaisonsResume::kTexte).c_str()),
                       "Vous avez demandé à ajouter 6 combinaisons.");
                   EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                   return int(ID_WIZFINISH);
               }),
        "");
    // V00 was never checked, so it appears nowhere. The sizes follow their codes, M, S, XL, and
    // not the order in which they were inserted.
    EXPECT_EQ(Courantes(card->Tree()), (Combinaisons{{"B00", "M00000"},
                                                     {"B00", "S00000"},
                                                     {"B00", "XL0000"},
                                                     {"R00", "M00000"},
                                                     {"R00", "S00000"},
                                                     {"R00", "XL0000"}}));
    EXPECT_TRUE(card->IsModified());
}

// Once the tree holds combinations its ranges are fixed: no range page, no Back on the first
// range; values by label. Cancel hands the tree nothing.
TEST_F(CombinationWizardTest, ATreeWithCombinationsFixesTheRanges) {
    auto* card = NewCard<CArbreView>(kTreesListCombi, tx::rec::ArbreRepartition::kTable);
    ASSERT_NE(card, nullptr);
    GGammeDataTreeCtrl& tree = card->Tree();
    tree.SetCompareSource(GGammeDataTreeCtrl::kByLabel, false);
    // The batch is keyed by range number, from 1. One value in each range makes a single
    // combination, enough to fix the ranges.
    GammeBatch first;
    first[1].push_back(std::make_unique<GammeValue>(GammeValue{"V00", "Vert"}));
    first[2].push_back(std::make_unique<GammeValue>(GammeValue{"M00000", "Moyen"}));
    ASSERT_TRUE(tree.AppendCombinations(first, nullptr));
    EXPECT_EQ(Ajoute(*card,
                     [](CWizCombinaisons& sheet) {
                         EXPECT_EQ(Active(sheet), UINT(IDD_COMBI_VALEURS));
                         EXPECT_FALSE(Back(sheet));
                         // Colours by label: Bleu, Rouge, Vert.
                         EXPECT_EQ(sheet.m_valeurs.m_liste.GetItemText(0, 0), Chaine("B00"));
                         EXPECT_EQ(sheet.m_valeurs.m_liste.GetItemText(2, 0), Chaine("V00"));
                         Coche(sheet, 1, {"R00"});
                         sheet.PressButton(PSBTN_NEXT);
                         EXPECT_EQ(sheet.m_valeurs.GammeCourante(), 2);
                         EXPECT_TRUE(Back(sheet));
                         // R00 is checked at this point, so the unchanged tree below shows that
                         // checks are dropped on Cancel.
                         return int(IDCANCEL);
                     }),
              "");
    EXPECT_EQ(Courantes(tree), (Combinaisons{{"V00", "M00000"}}));
    EXPECT_EQ(Ajoute(*card,
                     [](CWizCombinaisons& sheet) {
                         Coche(sheet, 1, {"R00"});
                         sheet.PressButton(PSBTN_NEXT);
                         // Sorting by code would put S00000 before XL0000; by label, "Extra large"
                         // comes before "Petit". One colour times two sizes adds 2 combinations
                         // after the one already there.
                         Coche(sheet, 2, {"XL0000", "S00000"});
                         EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                         EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                         return int(ID_WIZFINISH);
                     }),
              "");
    // Sizes by label: Extra large, then Petit.
    EXPECT_EQ(Courantes(tree),
              (Combinaisons{{"V00", "M00000"}, {"R00", "XL0000"}, {"R00", "S00000"}}));
}

} // namespace
