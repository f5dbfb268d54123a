// The inventory wizard through the program's start on the demonstration dossier ("&Saisie de
// l'inventaire", menu Stock): the kind asked (the last one proposed), a family's stocked items
// prepared into a new complete inventory whose count starts at their stock, opened in the stock
// window and recorded on the warehouse; a second rotating inventory over items that the first
// one counts lists them all, and its default choice undoes it and starts the wizard again; a
// location range counts the items stored there; the inventory lock held elsewhere stops the
// command; a new stock document of an inventory kind runs the wizard.
#include "dictionary/rec/Localisation.h"
#include "documents/MarkerFile.h"
#include "dossier/GDataTable.h"
#include "entry/stock/StockDoc.h"
#include "entry/stock/StockFrame.h"
#include "entry/stock/StockView.h"
#include "platform/os/RegKey.h"
#include "resources/StringIds.h"
#include "shell/app/InstallStockWizards.h"
#include "stock/inventory/CListArtInventaire.h"
#include "stock/inventory/CWizInventaire.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"
#include "tables/items/CFamille.h"
#include "tables/reference/CDepot.h"
#include "tests/entry/EntryFixture.h"

#include <QAbstractButton>
#include <QScrollBar>
#include <QTableWidget>

#include <functional>
#include <map>
#include <string>

namespace tx::test {
namespace {

using tx::ui::ModalScript;
namespace ids = tx::res::ids;

constexpr unsigned kCmdSaisieInventaire = 6263, kCmdNouvelInventaire = 6251;
constexpr int kComplet = 9, kTournant = 100;

// An item's line: its theoretical stock and its count.
using LignesInventaire = std::map<std::string, std::pair<double, double>>;

class InventoryWizardTest : public EntryFixture {
protected:
    void BeforeStart() override {
        EntryFixture::BeforeStart();
        tx::shell::InstallStockWizards(*m_app);
    }
    void TearDown() override {
        CTarlenApp::SetStockWizardCommands(nullptr);
        EntryFixture::TearDown();
    }
    // Family ZIF: ZI1 with 4 in stock, ZI2 with none, ZI3 not stocked, ZI4 asleep.
    void SetUp() override {
        EntryFixture::SetUp();
        CFamille f;
        f.InitBuffer();
        f.Rec().SetCodeFam("ZIF");
        ASSERT_GE(f.Insert(), 0);
        const std::tuple<const char*, double, bool, int16_t> items[] = {
            {"ZI1", 4, false, 1}, {"ZI2", 0, false, 1}, {"ZI3", 2, true, 1}, {"ZI4", 1, false, 2}};
        for (const auto& [code, stock, horsStock, statut] : items) {
            CArticle a;
            a.InitBuffer();
            a.Rec().SetCode(code);
            a.Rec().SetCodeFam("ZIF");
            a.Rec().SetQteEntrees(stock);
            a.Rec().SetbNonStocke(horsStock ? 1 : 0);
            a.Rec().SetStatut(statut);
            ASSERT_GE(a.Insert(), 0) << code;
        }
    }
    static void Click(CWnd& page, int id) {
        CWnd* item = page.GetDlgItem(id);
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
    }
    static UINT Active(CWizInventaire& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    // Page 1 to count family ZIF's items, then the date page.
    static void FamilleZIF(CWizInventaire& sheet, bool proposeStock) {
        Click(sheet.m_page1, CWizInventaire1::kInventorier);
        Click(sheet.m_page1, CWizInventaire1::kSelection);
        EXPECT_EQ(sheet.GetWizardButtons() & PSWIZB_NEXT, 0u);
        Click(sheet.m_page1, 25537);
        if (!proposeStock)
            Click(sheet.m_page1, CWizInventaire1::kStockReel);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_INVENTAIRE_FAMILLES));
        const std::string key = KeyText("ZIF", 9);
        const int32_t zif = CFamille().GetEqual(0, key.data(), int(key.size()));
        sheet.m_familleDe.SetData(zif);
        sheet.m_familleA.SetData(zif);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_INVENTAIRE_DATE));
    }
    // A complete inventory prepared through the wizard's pages as `pages` fills them, then
    // confirmed.
    void PrepareComplet(const std::function<void(CWizInventaire&)>& pages) {
        ModalScript script;
        script.ExpectMessageBox(IDOK, "Choisissez le type d'inventaire");
        script.ExpectDialog(ids::kInvCompletTitre, [&](CWnd& w) {
            auto& sheet = dynamic_cast<CWizInventaire&>(w);
            pages(sheet);
            EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
            return int(ID_WIZFINISH);
        });
        script.ExpectMessageBox(IDYES, "Confirmez-vous");
        Command(kCmdSaisieInventaire);
        EXPECT_EQ(script.Verify(), "");
    }
    // The lines of the inventory documents of kind 9 numbered `numero`.
    static LignesInventaire Lignes(const sPieceKey& cle) {
        LignesInventaire lignes;
        CLigne l;
        l.SetKeyRange(0, &cle, int(sizeof cle), nullptr, 0);
        for (int32_t pos = l.GetFirst(); pos >= 0; pos = l.GetNext())
            lignes[std::string(TexteChampZ(l.Rec().CodeArticle()))] = {l.Rec().StockTheorique(),
                                                                       l.Rec().Quantite()};
        return lignes;
    }
    static ERegValue Tournant() {
        return ERegValue(ERegKey(kRegAppUser, "Inventaire"), "Tournant");
    }
    // The inventory document in the stock window in front.
    sPieceKey CleOuverte() const {
        auto* window = dynamic_cast<CStockMDIChildWnd*>(m_app->GetMainFrame()->MDIGetActive());
        auto* doc = window ? dynamic_cast<CStockDoc*>(window->GetActiveDocument()) : nullptr;
        sPieceKey cle{};
        if (doc != nullptr)
            std::memcpy(&cle, doc->Stocke().GetBuffer(), sizeof cle);
        return cle;
    }
};

TEST_F(InventoryWizardTest, ACompleteInventoryOfAFamilyCountsItsStockedItemsAtTheirStock) {
    Tournant().SetBool(false);
    ERegValue(ERegKey(kRegAppUser, "Inventaire"), "Stock R\xE9"
                                                  "el")
        .SetBool(true);
    sPieceKey cle{};
    PrepareComplet([&](CWizInventaire& sheet) { FamilleZIF(sheet, true); });
    cle = CleOuverte();
    ASSERT_EQ(cle.type, kComplet);
    const LignesInventaire attendues{{"ZI1", {4.0, 4.0}}, {"ZI2", {0.0, 0.0}}};
    EXPECT_EQ(Lignes(cle), attendues);
    // The warehouse has an inventory in progress, the one prepared.
    EXPECT_FALSE(CDepot::IsInventaireValide(nullptr));
    char prefixe[4];
    int32_t numero = 0;
    CDepot::GetCleDernierInventaire(nullptr, prefixe, numero);
    const int32_t numeroOuvert = cle.numero;
    EXPECT_EQ(numero, numeroOuvert);
    EXPECT_FALSE(Tournant().GetBool(true));
}

// An inventory of every item has more lines than its window shows: it opens on the first.
TEST_F(InventoryWizardTest, TheInventorysGridOpensOnItsFirstLine) {
    Tournant().SetBool(false);
    PrepareComplet([&](CWizInventaire& sheet) {
        Click(sheet.m_page1, CWizInventaire1::kInventorier);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
    });
    auto* window = dynamic_cast<CStockMDIChildWnd*>(m_app->GetMainFrame()->MDIGetActive());
    ASSERT_NE(window, nullptr);
    auto* doc = dynamic_cast<CStockDoc*>(window->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    CStockView* view = nullptr;
    for (CView* v : doc->GetViews())
        if (auto* lines = dynamic_cast<CStockView*>(v))
            view = lines;
    ASSERT_NE(view, nullptr);
    QApplication::processEvents();
    auto* table = qobject_cast<QTableWidget*>(view->GetGrille().GetWidget());
    ASSERT_NE(table, nullptr);
    ASSERT_GT(table->rowCount(), 30);
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);
    EXPECT_EQ(table->currentRow(), 0);
}

TEST_F(InventoryWizardTest, ARotatingInventoryOverItemsCountedElsewhereIsUndoneAndStartsAgain) {
    // A first rotating inventory, its count left at 0.
    Tournant().SetBool(true);
    ModalScript first;
    first.ExpectMessageBox(kTournant, "Choisissez le type d'inventaire");
    first.ExpectDialog(ids::kInvTournantTitre, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizInventaire&>(w);
        FamilleZIF(sheet, false);
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    first.ExpectMessageBox(IDYES, "Confirmez-vous");
    Command(kCmdSaisieInventaire);
    EXPECT_EQ(first.Verify(), "");
    const sPieceKey premier = CleOuverte();
    ASSERT_EQ(premier.type, kComplet);
    EXPECT_EQ(Lignes(premier), (LignesInventaire{{"ZI1", {4.0, 0.0}}, {"ZI2", {0.0, 0.0}}}));
    // A second one over the same items: the open inventory is to be continued (Yes), the items
    // are all counted by the first: the list, whose default starts the wizard again once the
    // new document is gone; Cancel on the question the new start asks ends it.
    int documents = 0;
    CPiece pieces;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        documents += pieces.Rec().TypePiece() == kComplet;
    std::vector<std::string> listes;
    ModalScript second;
    second.ExpectMessageBox(IDOK, "Choisissez le type d'inventaire");
    second.ExpectMessageBox(IDYES, "n'est pas valid");
    second.ExpectDialog(ids::kInvTournantTitre, [&](CWnd& w) {
        auto& sheet = dynamic_cast<CWizInventaire&>(w);
        FamilleZIF(sheet, true);
        EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
        return int(ID_WIZFINISH);
    });
    second.ExpectMessageBox(IDYES, "Confirmez-vous");
    second.ExpectDialog(28039, [&](CWnd& w) {
        auto& liste = dynamic_cast<CListArtInventaire&>(w);
        EXPECT_TRUE(liste.m_relancer);
        return IDOK;
    });
    second.ExpectMessageBox(IDCANCEL, "n'est pas valid");
    Command(kCmdSaisieInventaire);
    EXPECT_EQ(second.Verify(), "");
    int apres = 0;
    for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
        apres += pieces.Rec().TypePiece() == kComplet;
    EXPECT_EQ(apres, documents);
}

// Counting the items of shelf ZR1: ZI1; ZI2 lies on ZR2, ZI3 (not stocked) and ZI4 (asleep) on
// ZR1 are never counted. Next and Back go through the locations page.
TEST_F(InventoryWizardTest, ALocationRangeCountsTheStockedItemsStoredThere) {
    GDataTable localisations{int(tx::rec::Localisation::kTable)};
    for (const char* code : {"ZR1", "ZR2"}) {
        localisations.InitBuffer();
        tx::rec::Localisation(localisations.GetBuffer()).SetCodeLocalisation(code);
        ASSERT_GE(localisations.Insert(), 0) << code;
    }
    for (const auto& [code, rayon] :
         {std::pair{"ZI1", "ZR1"}, {"ZI2", "ZR2"}, {"ZI3", "ZR1"}, {"ZI4", "ZR1"}}) {
        CArticle a;
        ASSERT_GE(a.GetEqualCode(code), 0);
        a.Rec().SetTexteFam3(rayon);
        ASSERT_GE(a.Update(), 0) << code;
    }
    Tournant().SetBool(false);
    PrepareComplet([&](CWizInventaire& sheet) {
        Click(sheet.m_page1, CWizInventaire1::kInventorier);
        Click(sheet.m_page1, CWizInventaire1::kSelection);
        Click(sheet.m_page1, 25317);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_INVENTAIRE_LOCALISATIONS));
        const std::string key = KeyText("ZR1", 7);
        GEditCombo& de = sheet.m_localisationDe;
        de.GetTable()->GetEqual(0, key.data(), int(key.size()));
        de.SetData(de.GetTable()->GetCurrent());
        sheet.m_localisationA.SetData(de.GetTable()->GetCurrent());
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_INVENTAIRE_DATE));
        EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
        EXPECT_EQ(Active(sheet), UINT(IDD_INVENTAIRE_LOCALISATIONS));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
    });
    const sPieceKey cle = CleOuverte();
    ASSERT_EQ(cle.type, kComplet);
    EXPECT_EQ(Lignes(cle), (LignesInventaire{{"ZI1", {4.0, 4.0}}}));
}

TEST_F(InventoryWizardTest, TheInventoryLockHeldElsewhereStopsTheCommand) {
    const std::unique_ptr<MarkerFile> verrou = m_app->OpenLockFile(0, ids::kMarqueValidIn);
    ASSERT_NE(verrou, nullptr);
    ModalScript script;
    script.ExpectMessageBox(IDOK, "Choisissez le type d'inventaire");
    script.ExpectMessageBox(IDOK, "validation de l'inventaire est en cours");
    Command(kCmdSaisieInventaire);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(InventoryWizardTest, ANewStockDocumentOfAnInventoryKindRunsTheWizard) {
    Tournant().SetBool(false);
    ModalScript script;
    script.ExpectMessageBox(kTournant, "Nouvelle pi\xE8"
                                       "ce de stock");
    script.ExpectDialog(ids::kInvTournantTitre, IDCANCEL);
    Command(kCmdNouvelInventaire);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_TRUE(Tournant().GetBool(false));
}

} // namespace
} // namespace tx::test
