// The automatic replenishment through the program's start on the demonstration dossier
// ("Réapprovisionnement au&tomatique...", menu Achats): over a range of suppliers, the items
// whose stock has fallen to their alert level are ordered up to their minimum (rounded to the
// link's, else the item's, multiple) from their main supplier, else the first one; one order
// per supplier with its lines in item order, listed in the result dialog. Asleep items only
// with their box; No to the confirmation writes nothing; nothing to order says so; a stopped
// run keeps the order it was writing whole.
#include "core/AppServices.h"
#include "doclists/transfers/PiecesGenereesDlg.h"
#include "documents/CLigne.h"
#include "documents/CPiece.h"
#include "entry/FactureDoc.h"
#include "platform/ui/ModalRunner.h"
#include "resources/StringIds.h"
#include "shell/app/InstallPieceWindows.h"
#include "shell/app/InstallStockWizards.h"
#include "stock/replenishment/CWizReappro.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CFourn.h"
#include "tests/support/DemoAppTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using tx::ui::ModalScript;

constexpr unsigned kReapproCommand = 6245;

struct ArticleReappro {
    const char* code;
    float alerte, minimum, multiple;
    double stock;
    int16_t statut;
    bool achat, horsStock;
};

// The supplier, its lines (item, quantity) in line order.
using Commandes = std::map<std::string, std::vector<std::pair<std::string, double>>>;

class ReplenishmentWizardTest : public tx::test::DemoAppTest {
protected:
    void BeforeStart() override {
        tx::shell::InstallStockWizards(*m_app);
        tx::shell::InstallPieceWindows(*m_app);
    }
    void TearDown() override {
        CTarlenApp::SetStockWizardCommands(nullptr);
        DemoAppTest::TearDown();
        tx::shell::UninstallProgramPieceWindows();
    }
    void SetUp() override {
        DemoAppTest::SetUp();
        for (const char* code : {"ZRA", "ZRB", "ZRC", "ZRD"}) {
            CFourn fournisseur;
            fournisseur.InitBuffer();
            fournisseur.Rec().SetsFrnCode(code);
            ASSERT_GE(fournisseur.Insert(), 0) << code;
        }
        const ArticleReappro articles[] = {
            {"ZR1", 5, 10, 0, 3, 1, true, false},  // 7 to a multiple of the link's 5: 10
            {"ZR2", 5, 10, 0, 3, 1, true, false},  // 7
            {"ZR3", 5, 10, 4, 3, 1, true, false},  // 7 to the item's multiple 4: 8
            {"ZR4", 5, 10, 0, 5, 1, true, false},  // at the alert level: 5
            {"ZR5", 5, 10, 0, 10, 1, true, false}, // at the minimum: nothing
            {"ZR6", 5, 10, 0, 0, 2, true, false},  // asleep
            {"ZR7", 5, 10, 0, 0, 1, false, false}, // not to be bought
            {"ZR8", 5, 10, 0, 0, 1, true, true},   // not stocked
        };
        for (const ArticleReappro& a : articles) {
            CArticle article;
            article.InitBuffer();
            tx::rec::Article rec = article.Rec();
            rec.SetCode(a.code);
            rec.SetDesignation(a.code);
            rec.SetStockMini(a.alerte);
            rec.SetStockMaxi(a.minimum);
            rec.SetMultipleReappro(a.multiple);
            rec.SetQteEntrees(a.stock);
            rec.SetStatut(a.statut);
            rec.SetOption(0, a.achat ? 1 : 0);
            rec.SetbNonStocke(a.horsStock ? 1 : 0);
            ASSERT_GE(article.Insert(), 0) << a.code;
        }
        // ZR1's main supplier is ZRB, after ZRA; ZR3 has no main supplier: ZRA, before ZRC.
        const std::tuple<const char*, const char*, float, bool> liens[] = {
            {"ZR1", "ZRA", 0, false}, {"ZR1", "ZRB", 5, true},  {"ZR2", "ZRA", 0, false},
            {"ZR3", "ZRC", 0, false}, {"ZR3", "ZRA", 0, false}, {"ZR4", "ZRC", 0, false},
            {"ZR5", "ZRA", 0, false}, {"ZR6", "ZRD", 0, false}, {"ZR7", "ZRA", 0, false},
            {"ZR8", "ZRA", 0, false}};
        for (const auto& [article, fournisseur, multiple, principal] : liens) {
            CArtFourn lien;
            lien.InitBuffer();
            lien.Rec().SetCodeArticle(article);
            lien.Rec().SetCodeFournisseur(fournisseur);
            lien.Rec().SetMultipleReappro(multiple);
            lien.Rec().SetFournPrincipal(principal ? 1 : 0);
            ASSERT_GE(lien.Insert(), 0) << article << fournisseur;
        }
    }
    // The supplier orders of the suppliers ZR*, with their lines.
    static Commandes CommandesEcrites() {
        Commandes commandes;
        CPiece pieces;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
            const tx::rec::Piece p = pieces.Rec();
            const std::string tiers(TexteChampZ(p.CodeTiers()));
            if (p.TypePiece() != tx::documents::kCommandeFournisseur || tiers.rfind("ZR", 0) != 0)
                continue;
            CLigne lignes;
            lignes.SetKeyRange(0, pieces.GetBuffer(), int(sizeof(sPieceKey)), nullptr, 0);
            auto& dest = commandes[tiers];
            for (int32_t l = lignes.GetFirst(); l >= 0; l = lignes.GetNext())
                dest.emplace_back(std::string(TexteChampZ(lignes.Rec().CodeArticle())),
                                  lignes.Rec().Quantite());
        }
        return commandes;
    }
    static int32_t Fournisseur(const char* code) {
        const std::string key = KeyText(code, 11);
        return CFourn().GetEqual(0, key.data(), int(key.size()));
    }
    static void Click(CWnd& page, int id) {
        CWnd* item = page.GetDlgItem(id);
        ASSERT_NE(item, nullptr) << id;
        qobject_cast<QAbstractButton*>(item->GetWidget())->click();
    }
    static UINT Active(CWizReappro& sheet) { return sheet.GetActivePage()->GetTemplateId(); }
    // The supplier range `de` to `a` chosen, then the options page; `options` works it.
    static void FournisseursPuisOptions(CWizReappro& sheet, const char* de, const char* a) {
        Click(sheet.m_page1, CWizReappro1::kSelection);
        EXPECT_EQ(sheet.GetWizardButtons() & PSWIZB_NEXT, 0u);
        Click(sheet.m_page1, 25538);
        EXPECT_NE(sheet.GetWizardButtons() & PSWIZB_NEXT, 0u);
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_REAPPRO_FOURNISSEURS));
        sheet.m_fournDe.SetData(Fournisseur(de));
        sheet.m_fournA.SetData(Fournisseur(a));
        EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
        EXPECT_EQ(Active(sheet), UINT(IDD_REAPPRO_OPTIONS));
    }
    std::string RunWizard(std::function<int(CWizReappro&)> act,
                          std::function<void(ModalScript&)> after) {
        ModalScript script;
        script.ExpectDialog(tx::res::ids::kReapproTitre,
                            [&](CWnd& w) { return act(dynamic_cast<CWizReappro&>(w)); });
        after(script);
        Run(kReapproCommand);
        return script.Verify();
    }
    // The run over the suppliers ZRA to ZRC, confirmed; `resultat` works the result dialog.
    std::string RunZRAaZRC(std::function<int(CPiecesGenereesDlg&)> resultat) {
        return RunWizard(
            [](CWizReappro& sheet) {
                FournisseursPuisOptions(sheet, "ZRA", "ZRC");
                EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                return int(ID_WIZFINISH);
            },
            [&](ModalScript& s) {
                s.ExpectMessageBox(IDYES, "Confirmez-vous");
                s.ExpectDialog(
                    4262, [&](CWnd& w) { return resultat(dynamic_cast<CPiecesGenereesDlg&>(w)); });
            });
    }
};

TEST_F(ReplenishmentWizardTest, OrdersWhatTheLevelsCallForOnePerSupplierFromItsMainOne) {
    std::vector<std::string> listees;
    EXPECT_EQ(RunZRAaZRC([&](CPiecesGenereesDlg& resultat) {
                  for (int i = 0; i < resultat.List().GetCount(); ++i) {
                      CPiece piece;
                      piece.RePos(int32_t(resultat.List().GetItemData(i)));
                      listees.emplace_back(TexteChampZ(piece.Rec().CodeTiers()));
                  }
                  return IDCANCEL;
              }),
              "");
    EXPECT_EQ(listees, (std::vector<std::string>{"ZRA", "ZRB", "ZRC"}));
    const Commandes attendues{
        {"ZRA", {{"ZR2", 7.0}, {"ZR3", 8.0}}}, {"ZRB", {{"ZR1", 10.0}}}, {"ZRC", {{"ZR4", 5.0}}}};
    EXPECT_EQ(CommandesEcrites(), attendues);
}

TEST_F(ReplenishmentWizardTest, AsleepItemsOnlyWithTheirBoxNoToTheConfirmationWritesNothing) {
    // ZRD's only item sleeps: No first (the wizard stays), then nothing to order.
    EXPECT_EQ(RunWizard(
                  [](CWizReappro& sheet) {
                      FournisseursPuisOptions(sheet, "ZRD", "ZRD");
                      EXPECT_FALSE(sheet.PressButton(PSBTN_FINISH));
                      EXPECT_EQ(Active(sheet), UINT(IDD_REAPPRO_OPTIONS));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) {
                      s.ExpectMessageBox(IDNO, "Confirmez-vous");
                      s.ExpectMessageBox(IDYES, "Confirmez-vous");
                      s.ExpectMessageBox(IDOK, "Aucun article trouv");
                  }),
              "");
    EXPECT_TRUE(CommandesEcrites().empty());
    EXPECT_EQ(RunWizard(
                  [](CWizReappro& sheet) {
                      FournisseursPuisOptions(sheet, "ZRD", "ZRD");
                      Click(sheet.m_options, 27517);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_FINISH));
                      return int(ID_WIZFINISH);
                  },
                  [](ModalScript& s) {
                      s.ExpectMessageBox(IDYES, "Confirmez-vous");
                      s.ExpectDialog(4262, IDCANCEL);
                  }),
              "");
    EXPECT_EQ(CommandesEcrites(), (Commandes{{"ZRD", {{"ZR6", 10.0}}}}));
}

// A double-click in the result opens the orders checked, not the one double-clicked.
TEST_F(ReplenishmentWizardTest, ADoubleClickOnTheResultOpensTheCheckedOrders) {
    sPieceKey cochee{};
    EXPECT_EQ(RunZRAaZRC([&](CPiecesGenereesDlg& resultat) {
                  CCheckListBox& liste = resultat.List();
                  liste.SetCheck(1, 1);
                  CPiece piece;
                  piece.RePos(int32_t(liste.GetItemData(1)));
                  std::memcpy(&cochee, piece.GetBuffer(), sizeof cochee);
                  auto* widget = qobject_cast<QListWidget*>(liste.GetWidget());
                  emit widget->itemDoubleClicked(widget->item(0));
                  // Ignored once the double-click ended the dialog; else OK opens nothing.
                  return IDOK;
              }),
              "");
    QApplication::processEvents();
    CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
    auto* commande = child ? dynamic_cast<CFactureDoc*>(child->GetActiveDocument()) : nullptr;
    ASSERT_NE(commande, nullptr);
    EXPECT_TRUE(commande->IsSamePiece(cochee));
}

// Families and suppliers: Next and Back walk their pages; boxes checked before "&Tous les
// articles" still lead Back from the options to the last of them.
TEST_F(ReplenishmentWizardTest, BackFromTheOptionsReturnsToTheLastRangeChecked) {
    EXPECT_EQ(RunWizard(
                  [](CWizReappro& sheet) {
                      Click(sheet.m_page1, CWizReappro1::kSelection);
                      Click(sheet.m_page1, 25537);
                      Click(sheet.m_page1, 25538);
                      const UINT suivantes[] = {IDD_REAPPRO_FAMILLES, IDD_REAPPRO_FOURNISSEURS,
                                                IDD_REAPPRO_OPTIONS};
                      for (UINT page : suivantes) {
                          EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                          EXPECT_EQ(Active(sheet), page);
                      }
                      const UINT precedentes[] = {IDD_REAPPRO_FOURNISSEURS, IDD_REAPPRO_FAMILLES,
                                                  IDD_REAPPRO_CHOIX};
                      for (UINT page : precedentes) {
                          EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                          EXPECT_EQ(Active(sheet), page);
                      }
                      Click(sheet.m_page1, CWizReappro1::kTous);
                      EXPECT_TRUE(sheet.PressButton(PSBTN_NEXT));
                      EXPECT_EQ(Active(sheet), UINT(IDD_REAPPRO_OPTIONS));
                      EXPECT_TRUE(sheet.PressButton(PSBTN_BACK));
                      EXPECT_EQ(Active(sheet), UINT(IDD_REAPPRO_FOURNISSEURS));
                      return int(IDCANCEL);
                  },
                  [](ModalScript&) {}),
              "");
    EXPECT_TRUE(CommandesEcrites().empty());
}

// Stops the run at its `arret`-th look.
class ArretReappro final : public IProgressDlg {
public:
    explicit ArretReappro(int arret) : m_arret(arret) {}
    bool IsCancelled() override { return ++m_vus >= m_arret; }
    void SetRange(int, int) override {}
    void SetStep(int) override {}
    void SetPos(int) override {}
    void StepIt() override {}
    void ShowProgressBar(bool, int) override {}

private:
    int m_arret, m_vus = 0;
};

TEST_F(ReplenishmentWizardTest, AStoppedRunWritesTheOrderInProgressWholeAndNoMore) {
    // ZRA's links come first: ZR1 (not its main supplier), ZR2, ZR3, then the stop.
    tx::stock::SelectionReappro selection;
    selection.fournisseurs = {true, "ZRA", "ZRC"};
    tx::stock::OptionsReappro options;
    options.dateCommandes.Today();
    tx::stock::CReapproTraitement run;
    ArretReappro arret(4);
    EXPECT_EQ(run.Lance(selection, options, &arret),
              tx::stock::CReapproTraitement::Fin::Interrompue);
    EXPECT_EQ(run.Commandes().size(), 1u);
    EXPECT_EQ(CommandesEcrites(), (Commandes{{"ZRA", {{"ZR2", 7.0}, {"ZR3", 8.0}}}}));
}

} // namespace
