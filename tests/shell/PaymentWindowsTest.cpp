// The payments windows through the program's start on the demonstration dossier: "Règlements"
// of the customers' and suppliers' lists opens the third party's payments beside the list; a
// cheque written there is assigned to two of three open due dates through "Echéances...", and
// "Ecart de règlements..." writes off the cents left on the second, once the payments window
// has closed. A line of the amount of one open due date offers to point it at once.
#include "documents/CPiece.h"
#include "lists/grid/EGridPropSheet.h"
#include "lists/grid/GridProperty.h"
#include "payments/AffectPaiementDlg.h"
#include "payments/AffectReglDlg.h"
#include "payments/GenererEcartDlg.h"
#include "payments/GridReglementsMsg.h"
#include "payments/ModifDateEchDlg.h"
#include "payments/PaymentSeams.h"
#include "payments/PaymentTexts.h"
#include "payments/ReglementsView.h"
#include "payments/SolderEcheancierDlg.h"
#include "platform/ui/ModalRunner.h"
#include "print/options/SelectionPages.h"
#include "resources/StringIds.h"
#include "shell/app/InstallPayments.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/CConnexions.h"
#include "tables/company/CSociete.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFamillesTiers.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/CRepresentant.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"
#include "tests/support/ProgramListsTest.h"
#include "tests/support/RefuseWrites.h"
#include "users/UserLogin.h"
#include "windows/CardView.h"

#include <cfloat>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using tx::montants::Exact;
using tx::payments::TexteMontant;
using tx::ui::ModalScript;
using Colonne = CGridReglementsMsg;

ECurrency Eur(const char* text) {
    return ECurrency(text);
}

class PaymentWindowsTest : public tx::test::ProgramListsTest {
protected:
    void BeforeStart() override {
        ProgramListsTest::BeforeStart();
        tx::shell::InstallPayments(*m_app);
    }
    void SetUp() override {
        ProgramListsTest::SetUp();
        CModeRegl modes;
        for (auto [code, kind] : {std::pair{"CHQT", CModeRegl::kCheque},
                                  {"ECAT", CModeRegl::kEcart},
                                  {"PRLT", CModeRegl::kPrelevement}}) {
            modes.InitBuffer();
            modes.Rec().SetCodeModeRegl(code);
            modes.Rec().SetTypeModeRegl(kind);
            ASSERT_GE(modes.Insert(), 0);
        }
    }

    // An open invoice due date of `montant` for the third party, due today; the invoice adds to
    // the customer's cumulative due as saving it does.
    int32_t Echeance(uint8_t cote, const char* code, const char* montant) {
        CGEcheance e;
        e.InitBuffer();
        auto r = e.Rec();
        r.SetTypePiece(cote == 0 ? 23 : 12);
        r.SetPrefixe("FT");
        r.SetNumero(++m_numero);
        r.SetCote(cote);
        r.SetCodeTiers(code);
        r.SetMontant(Eur(montant).ToDouble());
        EDate aujourdhui;
        aujourdhui.Today();
        r.SetDateEcheance(aujourdhui);
        r.SetDeviseReglement(AppTables::Get().DeviseDossier().c_str());
        r.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
        e.SetNextNumLigne(r.TypePiece(), false);
        const int32_t pos = e.Insert();
        EXPECT_GE(pos, 0);
        GDataTable tiers(tx::parties::PartyTable(cote));
        const auto cle = tx::parties::CodeKey(code);
        EXPECT_GE(tiers.GetEqual(0, cle.data(), 11), 0);
        if (cote == 0) {
            tx::rec::Client c(tiers.GetBuffer());
            c.SetTotalFacture((Exact(c.TotalFacture()) + Eur(montant)).ToDouble());
        } else {
            tx::rec::Fourn f(tiers.GetBuffer());
            f.SetTotalFacture((Exact(f.TotalFacture()) + Eur(montant)).ToDouble());
        }
        EXPECT_GE(tiers.Update(), 0);
        return pos;
    }
    // The payments window the list opens on its record `code`.
    CReglementsView* OpenPayments(unsigned listCommand, uint32_t table, const char* code) {
        CBrowseViewTarlen* list = OpenList(listCommand);
        if (list == nullptr)
            return nullptr;
        list->Grid().GotoRow(RowOf(*list, PositionOf(table, code)));
        list->SendMessage(WM_COMMAND, 6268);
        QApplication::processEvents();
        return dynamic_cast<CReglementsView*>(CardBeside(*list));
    }
    // Runs a command of the main menu; the view active once the posted commands have run.
    CView* RunAndTakeActiveView(unsigned command) {
        Run(command);
        QApplication::processEvents();
        CMDIChildWnd* child = m_app->GetMainFrame()->MDIGetActive();
        return child ? child->GetActiveView() : nullptr;
    }
    // Types a new line at the end of the grid and writes it.
    static void EnterLine(CReglementsView& view, const char* mode, const char* amount) {
        EGrid& grille = view.GetGrille();
        ASSERT_TRUE(grille.OnInsert(-1));
        EXPECT_TRUE(grille.SetCellText(Colonne::kMode, mode));
        EXPECT_TRUE(grille.SetCellText(Colonne::kMontantDevise, amount));
        EXPECT_TRUE(grille.SaveCurrent());
    }
    static std::string Text(CWnd& window, UINT id) { return window.GetDlgItemText(int(id)); }
    // An amount as a payments window shows it: followed by the window's currency.
    static std::string Amount(const CReglementsView& view, const std::string& amount) {
        return amount + " " + CDevises::Affichage(view.GetFenetre().devise);
    }
    static ECurrency Regle(int32_t echeance) {
        CGEcheance e;
        EXPECT_GE(e.RePos(echeance), 0);
        return Exact(e.Rec().Regle());
    }
    // Assigns the selected payment of the window to the due dates `echeances` in its dialog.
    static std::function<int(CWnd&)> Assigns(std::vector<int32_t> echeances) {
        return [echeances](CWnd& window) {
            auto& dialog = dynamic_cast<CAffectPaiementDlg&>(window);
            Selectionne(dialog.Ouvertes(), echeances);
            dialog.SendMessage(WM_COMMAND, CAffectPaiementDlg::kPointer);
            // The payment of 1,000.00 is pointed whole.
            EXPECT_EQ(Text(dialog, CAffectPaiementDlg::kTotalPointe),
                      TexteMontant(Eur("1000")).c_str());
            EXPECT_EQ(Text(dialog, CAffectPaiementDlg::kReste), TexteMontant(ECurrency()).c_str());
            return IDCANCEL;
        };
    }

    static int32_t Lettrage(int32_t echeance) {
        CGEcheance e;
        EXPECT_GE(e.RePos(echeance), 0);
        return e.Rec().NumLettrage();
    }
    // Marks a due date settled under the pointing number `lettrage`, as earlier pointings left it.
    static void Pointe(int32_t echeance, int32_t lettrage) {
        CGEcheance e;
        ASSERT_GE(e.RePos(echeance), 0);
        e.Rec().SetNumLettrage(lettrage);
        e.Rec().SetRegle(e.Rec().Montant());
        ASSERT_GE(e.Update(echeance), 0);
    }

    // The due dates at `positions` selected in a list of the assignment.
    static void Selectionne(CGridCtrl& liste, const std::vector<int32_t>& positions) {
        QTableView* vue = liste.GetView();
        vue->clearSelection();
        const CGridData& donnees = *liste.GetGridData();
        for (long ligne = 0; ligne < donnees.GetRowsLoaded(); ++ligne)
            if (std::find(positions.begin(), positions.end(), donnees.GetPosition(ligne)) !=
                positions.end())
                vue->selectionModel()->select(vue->model()->index(int(ligne), 0),
                                              QItemSelectionModel::Select |
                                                  QItemSelectionModel::Rows);
    }
    static void Select(CGridCtrl& liste, int32_t pos) { Selectionne(liste, {pos}); }
    static long Lignes(CGridCtrl& liste) { return liste.GetGridData()->GetRowsLoaded(); }
    // The list's menu, as a right click in it asks for it.
    static void MenuDe(CAffectPaiementDlg& dialog, CGridCtrl& liste) {
        CPoint point(5, 5);
        dialog.SendMessage(WM_GRID_CONTEXTMENU, WPARAM(&liste), LPARAM(&point));
    }
    // The grid's line of the payment at `pos` focused and selected.
    static void Select(EGrid& grille, int32_t pos) {
        for (int ligne = 0; ligne < grille.GetRowCount(); ++ligne)
            if (grille.GetRowPosition(ligne) == pos) {
                ASSERT_TRUE(grille.SetFocusLine(ligne));
                grille.SetSelectedRows({ligne});
                return;
            }
        ADD_FAILURE() << "no line of the payment " << pos;
    }
    // The ignored flags of the due dates, then of the payments.
    static std::vector<int> Ignorees(std::initializer_list<int32_t> echeances,
                                     std::initializer_list<int32_t> paiements) {
        std::vector<int> flags;
        CGEcheance e;
        for (int32_t pos : echeances)
            flags.push_back(e.RePos(pos) >= 0 ? e.Rec().Ignoree() : -1);
        CPaiement p;
        for (int32_t pos : paiements)
            flags.push_back(p.RePos(pos) >= 0 ? p.Rec().Ignoree() : -1);
        return flags;
    }
    static ECurrency EncoursClient(const char* code) {
        CClient clients;
        const auto cle = tx::parties::CodeKey(code);
        EXPECT_GE(clients.GetEqual(0, cle.data(), 11), 0);
        return Exact(clients.Rec().Encours());
    }
    // Chooses `command` in the context menu of the window's grid.
    static void ChooseInMenu(CWnd& window, CWnd& grid, UINT command) {
        ModalScript script;
        script.ExpectMenu(command);
        window.SendMessage(WM_CONTEXTMENU, WPARAM(&grid), 0);
        EXPECT_EQ(script.Verify(), "") << command;
    }
    // The dossier's accounting kept inside the program while the scope lasts.
    struct InternalAccounting {
        InternalAccounting() { Set(true); }
        ~InternalAccounting() { Set(false); }
        static void Set(bool on) {
            ERegValue(ERegKey(kRegAppMachine, "Settings"), "Compta Interne").SetBool(on);
        }
    };

    // The invoice of the due date at `echeance`.
    static sPieceKey Facture(int32_t echeance, const char* client) {
        CGEcheance e;
        EXPECT_GE(e.RePos(echeance), 0);
        CPiece pieces;
        pieces.InitBuffer();
        pieces.Rec().SetTypePiece(uint8_t(e.Rec().TypePiece()));
        pieces.Rec().SetPrefixe(e.Rec().Prefixe());
        pieces.Rec().SetNumero(e.Rec().Numero());
        pieces.Rec().SetCodeTiers(client);
        EXPECT_GE(pieces.GDataTable::Insert(), 0);
        return pieces.Key();
    }
    // The write-off by balance (else on each due date), as its dialog keeps it.
    static void ParSolde(bool parSolde) {
        ERegValue(ERegKey(kRegAppUser, "G\xE9n\xE9ration d'\xE9"
                                       "critures d'\xE9"
                                       "cart"),
                  "Ecart G\xE9n\xE9ral")
            .Set(parSolde ? 1 : 0);
    }
    // The company's write-off method and bounds.
    static void BornesEcart(double minimal, double maximal) {
        CSociete* societe = AppTables::Get().societe;
        societe->Rec().SetModeReglEcart("ECAT");
        societe->Rec().SetEcartMinimal(minimal);
        societe->Rec().SetEcartMaximal(maximal);
        ASSERT_GE(societe->Update(-1), 0);
    }
    static ECurrency SoldeFournisseur(const char* code) {
        CFourn fournisseurs;
        const auto cle = tx::parties::CodeKey(code);
        EXPECT_GE(fournisseurs.GetEqual(0, cle.data(), 11), 0);
        return Exact(fournisseurs.Rec().Solde());
    }
    // Another workstation works in the dossier while the scope lasts.
    struct AutrePoste {
        AutrePoste() { Connecte(true); }
        ~AutrePoste() { Connecte(false); }
        static void Connecte(bool on) {
            const auto propre = CConnexions::NomOrdinateur;
            CConnexions::NomOrdinateur = [] { return std::string("AUTRE-POSTE"); };
            if (on)
                EXPECT_GE(CConnexions().RegisterConnexion(), 0);
            else
                CConnexions().UnregisterConnexion();
            CConnexions::NomOrdinateur = propre;
        }
    };

    int32_t m_numero = 0;
};

TEST_F(PaymentWindowsTest, ACustomerChequeAssignedToTwoDueDatesThenTheCentsWrittenOff) {
    const int32_t e400 = Echeance(0, "C0001", "400.00");
    const int32_t e600 = Echeance(0, "C0001", "600.03");
    const int32_t e250 = Echeance(0, "C0001", "250.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<CReglementsClientView*>(view), nullptr);
    EXPECT_EQ(view->GetTotaux().du, Eur("1250.03"));

    ModalScript script;
    EnterLine(*view, "chqt", "1 000,00");
    EXPECT_EQ(script.Verify(), "") << "no due date of 1,000.00: no question";
    ASSERT_EQ(view->GetGrille().GetRowCount(), 1);
    EXPECT_EQ(view->GetTotaux().paye, Eur("1000"));
    EXPECT_EQ(Text(*view, CReglementsView::kEcart), Amount(*view, "250,03"));

    Select(view->GetGrille(), view->GetGrille().GetRowPosition(0));
    script.ExpectDialog(CAffectPaiementDlg::kClient, Assigns({e400, e600}));
    view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Regle(e400), Eur("400"));
    EXPECT_EQ(Regle(e600), Eur("600")) << "the cheque is short of 0.03";
    EXPECT_EQ(Regle(e250), ECurrency());
    EXPECT_EQ(view->GetTotaux().pointePaye, Eur("1000"));
    EXPECT_EQ(view->GetTotaux().pointeDu, Eur("1000.03"));

    // While the payments window is open the write-off refuses to run, before its options are
    // typed.
    ModalScript refused;
    refused.ExpectMessageBox(IDOK, "Vous devez quitter");
    ParSolde(false);
    // The dialog shows the company's write-off method; the bounds are given here.
    BornesEcart(-0.05, 0.05);
    Run(6326);
    EXPECT_EQ(refused.Verify(), "");

    view->GetParentFrame()->DestroyWindow();
    QApplication::processEvents();
    ModalScript writeOff;
    writeOff
        .ExpectDialog(4081,
                      [](CWnd& dialog) {
                          // The write-off's date shows today from the start.
                          const sDate today = tx::payments::Aujourdhui();
                          char text[16];
                          std::snprintf(text, sizeof text, "%02d/%02d/%04d", today.day, today.month,
                                        today.year);
                          auto& ecart = dynamic_cast<CGenererEcartDlg&>(dialog);
                          EXPECT_EQ(ecart.Options().GetDlgItemText(COptionEcart::kDate), text);
                          return IDOK;
                      })
        .ExpectMessageBox(IDYES, "Confirmez")
        // The side's word once, not a bare plural; the bounds with the decimal comma.
        .ExpectMessageBox(IDOK, "1 compte(s) client(s), ayant un \xE9"
                                "cart compris entre -0,05 et 0,05");
    Run(6326);
    EXPECT_EQ(writeOff.Verify(), "");
    EXPECT_EQ(Regle(e600), Eur("600.03")) << "the difference is written off on its due date";
    EXPECT_EQ(Regle(e250), ECurrency()) << "outside the bounds";
    CClient clients;
    const auto cle = tx::parties::CodeKey("C0001");
    ASSERT_GE(clients.GetEqual(0, cle.data(), 11), 0);
    EXPECT_EQ(Exact(clients.Rec().Encours()), Eur("250"));
}

// The write-off's bounds show as amounts, with the dossier's decimals, zero as well.
TEST_F(PaymentWindowsTest, TheWriteOffBoundsShowWithTheDossierDecimals) {
    const struct {
        double minimal, maximal;
        const char *minimalShown, *maximalShown;
    } cases[] = {{0, 0, "0,00", "0,00"}, {-0.05, 1234.5, "-0,05", "1234,50"}};
    for (const auto& c : cases) {
        BornesEcart(c.minimal, c.maximal);
        ModalScript script;
        script.ExpectDialog(4081, [&c](CWnd& window) {
            auto& options = dynamic_cast<CGenererEcartDlg&>(window).Options();
            EXPECT_EQ(options.GetDlgItemText(COptionEcart::kMinimal), c.minimalShown);
            EXPECT_EQ(options.GetDlgItemText(COptionEcart::kMaximal), c.maximalShown);
            return IDCANCEL;
        });
        Run(6326);
        EXPECT_EQ(script.Verify(), "") << c.minimal;
    }
}

// The suppliers' write-off: their range page takes the customers' place and bounds the accounts
// written off; while another workstation works in the dossier nothing is written.
TEST_F(PaymentWindowsTest, TheSuppliersWriteOffKeepsToItsRangeAndToADossierOfItsOwn) {
    Echeance(2, "F0001", "0.40");
    Echeance(2, "F0002", "-0.30");
    Echeance(2, "F0003", "0.20");
    ParSolde(true);
    BornesEcart(-1, 1);
    const std::vector<ECurrency> avant = {Eur("0.40"), Eur("-0.30"), Eur("0.20")};
    const auto soldes = [] {
        return std::vector<ECurrency>{SoldeFournisseur("F0001"), SoldeFournisseur("F0002"),
                                      SoldeFournisseur("F0003")};
    };
    ASSERT_EQ(soldes(), avant);
    const auto fournisseursDeuxATrois = [](CWnd& window) {
        auto& dialog = dynamic_cast<CGenererEcartDlg&>(window);
        EXPECT_NE(dynamic_cast<COptionClient*>(&dialog.PageTiers()), nullptr);
        dialog.Options().SendMessage(WM_COMMAND, COptionEcart::kFournisseurs);
        auto* fournisseurs = dynamic_cast<COptionFournisseur*>(&dialog.PageTiers());
        EXPECT_EQ(dialog.GetSheet().GetPageCount(), 2);
        if (fournisseurs == nullptr || !fournisseurs->IsWindow())
            return IDCANCEL;
        fournisseurs->SetDlgItemText(25085, "F0002");
        fournisseurs->SetDlgItemText(25087, "F0003");
        return IDOK;
    };
    // Confirmed, the run ends on the message `fin`.
    const auto lance = [&](const char* fin) {
        ModalScript script;
        script.ExpectDialog(4081, fournisseursDeuxATrois)
            .ExpectMessageBox(IDYES, "Confirmez")
            .ExpectMessageBox(IDOK, fin);
        Run(6326);
        EXPECT_EQ(script.Verify(), "");
    };
    {
        AutrePoste autre;
        lance("personne ne travaille sur le dossier");
        EXPECT_EQ(soldes(), avant);
    }
    lance("2 compte");
    EXPECT_EQ(soldes(), (std::vector<ECurrency>{Eur("0.40"), ECurrency(), ECurrency()}))
        << "F0001 lies outside the range";
    CPaiement paiements;
    int ecarts = 0;
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        const auto p = paiements.Rec();
        if (p.CodeTiers() != "F0002")
            continue;
        ++ecarts;
        EXPECT_EQ(p.Cote(), 2);
        EXPECT_EQ(p.CodeModeRegl(), "ECAT");
        EXPECT_EQ(Exact(p.Montant()), Eur("-0.30"));
    }
    EXPECT_EQ(ecarts, 1);
}

// The customers' write-off keeps to the postcodes, representatives and families of its range
// page, each bound leaving out the one customer outside it.
TEST_F(PaymentWindowsTest, TheCustomersWriteOffKeepsToThePostcodesRepresentativesAndFamilies) {
    for (const char* code : {"FA", "FB"}) {
        CFamCli familles;
        familles.InitBuffer();
        familles.Rec().SetCodeFam(code);
        ASSERT_GE(familles.Insert(), 0);
    }
    for (const char* code : {"R1", "R2"}) {
        CRepresentant representants;
        representants.InitBuffer();
        representants.Rec().SetCodeRepresentant(code);
        ASSERT_GE(representants.Insert(), 0);
    }
    struct Compte {
        const char *code, *postal, *representant, *famille;
    };
    const Compte comptes[] = {{"C0001", "75001", "R1", "FA"},
                              {"C0002", "69001", "R1", "FA"},
                              {"C0003", "75002", "R1", "FB"},
                              {"C0004", "75003", "R2", "FA"}};
    for (const Compte& c : comptes) {
        Echeance(0, c.code, "0.40");
        CClient clients;
        const auto cle = tx::parties::CodeKey(c.code);
        ASSERT_GE(clients.GetEqual(0, cle.data(), 11), 0);
        clients.Rec().SetCodePostalFact(c.postal);
        clients.Rec().SetCodeRepresentant(c.representant);
        clients.Rec().SetCodeFamille(c.famille);
        ASSERT_GE(clients.Update(), 0);
        ASSERT_EQ(EncoursClient(c.code), Eur("0.40")) << c.code;
    }
    ParSolde(true);
    BornesEcart(-1, 1);
    ModalScript script;
    script
        .ExpectDialog(4081,
                      [](CWnd& window) {
                          auto& dialog = dynamic_cast<CGenererEcartDlg&>(window);
                          // The customers are the side ticked, the mode by balance beside it.
                          const auto ticked = [&dialog](UINT id) {
                              return dialog.Options().GetDlgItem(int(id))->SendMessage(BM_GETCHECK);
                          };
                          EXPECT_EQ(ticked(COptionEcart::kClients), 1);
                          EXPECT_EQ(ticked(COptionEcart::kFournisseurs), 0);
                          EXPECT_EQ(ticked(COptionEcart::kParSolde), 1);
                          CRangeOptionPage& page = dialog.PageTiers();
                          dialog.GetSheet().SetActivePage(&page);
                          if (!page.IsWindow())
                              return IDCANCEL;
                          for (auto [id, texte] :
                               {std::pair{COptionClient::IDC_POSTCODE_FROM, "75000"},
                                {COptionClient::IDC_POSTCODE_TO, "75999"},
                                {COptionClient::IDC_REPR_FROM, "R1"},
                                {COptionClient::IDC_REPR_TO, "R1"},
                                {COptionClient::IDC_FAMILY_FROM, "FA"},
                                {COptionClient::IDC_FAMILY_TO, "FA"}})
                              page.SetDlgItemText(int(id), texte);
                          return IDOK;
                      })
        .ExpectMessageBox(IDYES, "Confirmez")
        .ExpectMessageBox(IDOK, "1 compte");
    Run(6326);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(EncoursClient("C0001"), ECurrency());
    for (const char* dehors : {"C0002", "C0003", "C0004"})
        EXPECT_EQ(EncoursClient(dehors), Eur("0.40")) << dehors;
}

// The application's request to reopen payment entry opens it beside the list as the command
// does.
TEST_F(PaymentWindowsTest, TheRequestToReopenPaymentEntryOpensItBesideTheList) {
    CBrowseViewTarlen* list = OpenList(5595);
    ASSERT_NE(list, nullptr);
    list->Grid().GotoRow(RowOf(*list, PositionOf(tx::rec::Fourn::kTable, "F0001")));
    list->SendMessage(WM_LIST_OPEN_PAYMENTS);
    QApplication::processEvents();
    EXPECT_NE(dynamic_cast<CReglementsFournView*>(CardBeside(*list)), nullptr);
}

TEST_F(PaymentWindowsTest, ASupplierPaymentAssignedAndALineOfOneDueDatesAmountPointedAtOnce) {
    const int32_t e1 = Echeance(2, "F0001", "700.00");
    const int32_t e2 = Echeance(2, "F0001", "300.50");
    const int32_t e3 = Echeance(2, "F0001", "120.00");
    CReglementsView* view = OpenPayments(5595, tx::rec::Fourn::kTable, "F0001");
    ASSERT_NE(view, nullptr);
    EXPECT_NE(dynamic_cast<CReglementsFournView*>(view), nullptr);

    ModalScript script;
    EnterLine(*view, "CHQT", "1000");
    Select(view->GetGrille(), view->GetGrille().GetRowPosition(0));
    script.ExpectDialog(CAffectPaiementDlg::kFournisseur, Assigns({e1, e2}));
    view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
    EXPECT_EQ(Regle(e1), Eur("700"));
    EXPECT_EQ(Regle(e2), Eur("300"));

    // A line of exactly one open due date's amount: pointed at it when the user agrees.
    script.ExpectMessageBox(IDYES, "Voulez-vous pointer");
    EnterLine(*view, "CHQT", "120");
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Regle(e3), Eur("120"));
    EXPECT_EQ(view->GetTotaux().pointePaye, Eur("1120"));
    CFourn fournisseurs;
    const auto cle = tx::parties::CodeKey("F0001");
    ASSERT_GE(fournisseurs.GetEqual(0, cle.data(), 11), 0);
    EXPECT_EQ(Exact(fournisseurs.Rec().Solde()), Eur("0.50"));
}

// The maintenance unpointings ask for the user's right to them first: refused, nothing changes.
// Unpointing the selected payment gives back its group's due dates and leaves an earlier group;
// the global unpointing undoes every pointing of the customer.
TEST_F(PaymentWindowsTest, MaintenanceUnpointingsNeedTheirRightThenUndoThePointings) {
    const int32_t e400 = Echeance(0, "C0001", "400.00");
    const int32_t e600 = Echeance(0, "C0001", "600.00");
    const int32_t e250 = Echeance(0, "C0001", "250.00");
    Pointe(e250, 14);
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    // What is paid equals what is due: "Tout pointer" may run.
    EnterLine(*view, "CHQT", "1250");
    ASSERT_EQ(view->GetGrille().GetRowCount(), 1);
    const int32_t paiement = view->GetGrille().GetRowPosition(0);
    view->SendMessage(WM_COMMAND, CReglementsView::kToutPointer);
    ASSERT_EQ(Lettrage(e400), 15);
    Select(view->GetGrille(), paiement);

    LoggedUser alice("ALICE");
    ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("ALICE",
                                                         "6262;Tarlen.DepointageReglementsClient"));
    ModalScript refused;
    refused.ExpectMessageBox(IDOK, "Acc\xE8s interdit").ExpectMessageBox(IDOK, "Acc\xE8s interdit");
    view->SendMessage(WM_COMMAND, CReglementsView::kDepointageSelection);
    view->SendMessage(WM_COMMAND, CReglementsView::kDepointageGlobal);
    EXPECT_EQ(refused.Verify(), "");
    EXPECT_EQ(Lettrage(e400), 15);

    ASSERT_TRUE(EUserLogin::Instance().SetDeniedCommands("ALICE", "6262"));
    view->SendMessage(WM_COMMAND, CReglementsView::kDepointageSelection);
    EXPECT_EQ(Lettrage(e400), 0);
    EXPECT_EQ(Lettrage(e600), 0);
    EXPECT_EQ(Lettrage(e250), 14) << "an earlier group stays";
    CPaiement paiements;
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(paiements.Rec().NumLettrage(), 0);
    EXPECT_EQ(view->GetTotaux().pointePaye, ECurrency());

    view->SendMessage(WM_COMMAND, CReglementsView::kDepointageGlobal);
    EXPECT_EQ(Lettrage(e250), 0);
    EXPECT_EQ(Regle(e250), ECurrency());
    EXPECT_EQ(view->GetTotaux().pointeDu, ECurrency());
}

// "Règlements Clients" and "Règlements Fournisseurs" of the main menu open the third parties'
// list for the user to choose whose payments to enter: nothing opens beside it until a row is
// chosen, and Enter there opens that third party's payments (the first row's only when chosen).
// Chosen again while that list is open, the command brings it forward and opens no other list,
// whether or not a payments window is open; once the list has closed, the command opens a new
// one. The third party's record is held while its payments are open.
TEST_F(PaymentWindowsTest, TheMainMenuOpensTheListToChooseWhosePaymentsToEnter) {
    // The lists of the template open to choose whose payments to enter.
    const auto choiceLists = [](CDocTemplate& lists) {
        int count = 0;
        for (CDocument* doc : lists.GetDocuments())
            for (CView* view : doc->GetViews())
                if (auto* list = dynamic_cast<CBrowseViewTarlen*>(view);
                    list && list->GetPartyChoice() == PartyChoice::Payments)
                    ++count;
        return count;
    };
    for (const auto& [command, side] : {std::pair{5740u, 0}, {6264u, 2}}) {
        SCOPED_TRACE(command);
        const uint32_t table = tx::parties::PartyTable(uint8_t(side));
        for (int opening = 0; opening < 2; ++opening) {
            auto* list = dynamic_cast<CBrowseViewTarlen*>(RunAndTakeActiveView(command));
            ASSERT_NE(list, nullptr) << "the list, not the first row's payments";
            EXPECT_EQ(list->GetPartyChoice(), PartyChoice::Payments);
            EXPECT_NE(std::string(list->GetDocument()->GetTitle().c_str())
                          .find(" - Saisie des r\xE8glements"),
                      std::string::npos)
                << list->GetDocument()->GetTitle().c_str();
            EXPECT_EQ(CardBeside(*list), nullptr);
            ASSERT_GT(list->Grid().GetGridData()->GetRowsLoaded(), 1);
            list->Grid().GotoRow(1);
            const int32_t chosen = list->Grid().GetGridData()->GetPosition(1);
            list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
            QApplication::processEvents();
            auto* view = dynamic_cast<CReglementsView*>(CardBeside(*list));
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->GetFenetre().cote, side);
            EXPECT_EQ(PositionOf(table, view->GetFenetre().code.c_str()), chosen);
            GDataTable records(table);
            EXPECT_GT(records.HoldCount(chosen), 0);
            // Asked again, the command shows the same list, in its mode, with its payments.
            CDocTemplate& lists = *list->GetDocument()->GetDocTemplate();
            EXPECT_EQ(RunAndTakeActiveView(command), list);
            EXPECT_EQ(choiceLists(lists), 1);
            view->GetParentFrame()->DestroyWindow();
            QApplication::processEvents();
            EXPECT_EQ(records.HoldCount(chosen), 0);
            EXPECT_EQ(RunAndTakeActiveView(command), list) << "the list outlives the payments";
            list->GetParentFrame()->DestroyWindow();
            QApplication::processEvents();
            EXPECT_EQ(choiceLists(lists), 0);
        }
    }
}

// While a side's remittance runs on another workstation (its lock file held), choosing a third
// party in the payments list is refused with the reason beneath "Opération impossible !" and
// nothing opens; the list stays, and opens the payments once the remittance ends.
TEST_F(PaymentWindowsTest, PaymentEntryIsRefusedWhileTheSidesRemittanceRuns) {
    const struct {
        unsigned command;
        uint32_t lock;
        const char* reason;
    } cases[] = {{5740, tx::res::ids::kLockRemittance, "La remise en banque est en cours"},
                 {6264, tx::res::ids::kLockCreditTransfer,
                  "Les d\xE9"
                  "caissements sont en cours"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto* list = dynamic_cast<CBrowseViewTarlen*>(RunAndTakeActiveView(c.command));
        ASSERT_NE(list, nullptr);
        auto remittance = tx::payments::OpenLock(c.lock);
        ASSERT_NE(remittance, nullptr);
        ModalScript script;
        script.ExpectMessageBox(IDOK, c.reason);
        list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(CardBeside(*list), nullptr);
        remittance.reset();
        list->SendMessage(WM_COMMAND, ID_GRID_OPEN);
        QApplication::processEvents();
        EXPECT_NE(dynamic_cast<CReglementsView*>(CardBeside(*list)), nullptr);
        list->GetParentFrame()->DestroyWindow();
        QApplication::processEvents();
    }
}

// The totals follow the payment being typed, before its line is written; a line given up
// gives them back.
TEST_F(PaymentWindowsTest, TheTotalsFollowThePaymentBeingTyped) {
    Echeance(0, "C0001", "400.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    const auto shown = [view](UINT id) { return std::string(view->GetDlgItemText(id).c_str()); };
    const std::string dueShown = shown(CReglementsView::kTotalDu);
    const std::string paidBefore = shown(CReglementsView::kTotalPaye);
    EGrid& grille = view->GetGrille();
    ASSERT_TRUE(grille.OnInsert(-1));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "CHQT"));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, "150"));
    EXPECT_NE(shown(CReglementsView::kTotalPaye).find("150,00"), std::string::npos)
        << shown(CReglementsView::kTotalPaye);
    EXPECT_NE(shown(CReglementsView::kEcart).find("250,00"), std::string::npos)
        << shown(CReglementsView::kEcart);
    EXPECT_EQ(view->GetTotaux().paye, ECurrency()) << "nothing stored yet";
    EXPECT_EQ(shown(CReglementsView::kTotalDu), dueShown);
    grille.OnCancel();
    EXPECT_EQ(shown(CReglementsView::kTotalPaye), paidBefore);
}

// "Tout pointer" settles every open due date with the payments stored: its button is grey
// while they fall short of what is due, and sent all the same it says so and points nothing;
// a line the grid cannot write (an unknown method) is told and stops it before anything is
// pointed. Once the payments equal the due, the button opens and the due date is settled.
TEST_F(PaymentWindowsTest, AllPointedOnlyWhenTheStoredPaymentsEqualTheDue) {
    const int32_t e400 = Echeance(0, "C0001", "400.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "399.99");
    CWnd* bouton = view->GetDlgItem(CReglementsView::kToutPointer);
    ASSERT_NE(bouton, nullptr);
    EXPECT_FALSE(bouton->IsWindowEnabled());

    EGrid& grille = view->GetGrille();
    ASSERT_TRUE(grille.OnInsert(-1));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "XXXX"));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, "0,01"));
    for (const char* message : {"Mode de r\xE8glement incorrect", "\"Tout pointer\" r\xE8gle"}) {
        ModalScript script;
        script.ExpectMessageBox(IDOK, message);
        view->SendMessage(WM_COMMAND, CReglementsView::kToutPointer);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(Regle(e400), ECurrency());
        EXPECT_EQ(Lettrage(e400), 0);
        EXPECT_EQ(view->GetTotaux().paye, Eur("399.99"));
        grille.OnCancel();
    }

    EnterLine(*view, "CHQT", "0,01");
    EXPECT_TRUE(bouton->IsWindowEnabled());
    view->SendMessage(WM_COMMAND, CReglementsView::kToutPointer);
    EXPECT_EQ(Regle(e400), Eur("400"));
    EXPECT_FALSE(bouton->IsWindowEnabled()) << "nothing left to point";
}

TEST_F(PaymentWindowsTest, AllPaymentsPointedUnderANewNumberThenUnpointedBack) {
    const int32_t e400 = Echeance(0, "C0001", "400.00");
    const int32_t e600 = Echeance(0, "C0001", "600.00");
    const int32_t e250 = Echeance(0, "C0001", "250.00");
    const int32_t e50 = Echeance(0, "C0001", "50.00");
    Pointe(e250, 14);
    Pointe(e50, -1); // matched with another due date in the assignment dialog
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    ModalScript script;
    // The payments equal what is due, all due dates counted: "Tout pointer" may run.
    EnterLine(*view, "CHQT", "1000");
    EnterLine(*view, "CHQT", "300");
    ASSERT_EQ(view->GetGrille().GetRowCount(), 2);
    const int32_t paiement = view->GetGrille().GetRowPosition(0);
    CPaiement paiements;

    // The open due dates and the payments share the number after the highest in use.
    view->SendMessage(WM_COMMAND, CReglementsView::kToutPointer);
    for (int32_t e : {e400, e600})
        EXPECT_EQ(Lettrage(e), 15);
    EXPECT_EQ(Lettrage(e250), 14);
    EXPECT_EQ(Regle(e400) + Regle(e600), Eur("1000"));
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(paiements.Rec().NumLettrage(), 15);
    EXPECT_EQ(Exact(paiements.Rec().MontantAffecte()), Eur("1000"));
    EXPECT_EQ(view->GetTotaux().pointeDu, Eur("1300"));
    EXPECT_EQ(view->GetTotaux().pointePaye, Eur("1300"));

    // A cent more paid ends the global pointing: the free payments' group and the matched due
    // date are given back; the group of an earlier pointing without these payments stays.
    EnterLine(*view, "CHQT", "0,01");
    view->SendMessage(WM_COMMAND, CReglementsView::kToutDepointer);
    for (int32_t e : {e400, e600, e50}) {
        EXPECT_EQ(Lettrage(e), 0);
        EXPECT_EQ(Regle(e), ECurrency());
    }
    EXPECT_EQ(Regle(e250), Eur("250"));
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(paiements.Rec().NumLettrage(), 0);
    EXPECT_EQ(Exact(paiements.Rec().MontantAffecte()), ECurrency());
    EXPECT_EQ(view->GetTotaux().pointeDu, Eur("250"));
    EXPECT_EQ(view->GetTotaux().pointePaye, ECurrency());

    // A payment assigned through links: the due dates it names are given back, its links go.
    Select(view->GetGrille(), paiement);
    script.ExpectDialog(CAffectPaiementDlg::kClient, Assigns({e400, e600}));
    view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_EQ(Regle(e400) + Regle(e600), Eur("1000"));
    view->SendMessage(WM_COMMAND, CReglementsView::kToutDepointer);
    EXPECT_EQ(Regle(e400) + Regle(e600), ECurrency());
    EXPECT_EQ(Lettrage(e400), 0);
    CEchLink liens;
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_LT(liens.SetRangePaiement(paiements.GetBuffer()), 0);
    EXPECT_EQ(view->GetTotaux().pointePaye, ECurrency());
}

// Where the internal accounting is kept, the customer grid's menu ignores the selected line (the
// payment and the due dates its links settle), restores it, ignores everything up to two dates
// and restores everything; each time the balance is recomputed from the lines not ignored, and
// what the due dates have settled never moves. Without it the menu offers no ignoring.
TEST_F(PaymentWindowsTest, TheGridMenuIgnoresAndRestoresLinesAndRecomputesTheBalance) {
    const int32_t e400 = Echeance(0, "C0001", "400.00");
    const int32_t e600 = Echeance(0, "C0001", "600.03");
    const int32_t e300 = Echeance(0, "C0001", "300.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "1000");
    ASSERT_EQ(view->GetGrille().GetRowCount(), 1);
    const int32_t paiement = view->GetGrille().GetRowPosition(0);
    Select(view->GetGrille(), paiement);
    {
        ModalScript script;
        script.ExpectDialog(CAffectPaiementDlg::kClient, Assigns({e400, e600}));
        view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
        ASSERT_EQ(script.Verify(), "");
    }
    {
        ModalScript script;
        script.ExpectMenu(CReglementsView::kIgnorerLigne);
        view->SendMessage(WM_CONTEXTMENU, WPARAM(view), 0);
        EXPECT_NE(script.Verify().find("cannot answer"), std::string::npos)
            << "no ignoring without the internal accounting";
    }

    InternalAccounting interne;
    Select(view->GetGrille(), paiement);
    ChooseInMenu(*view, *view, CReglementsView::kIgnorerLigne);
    EXPECT_EQ(Ignorees({e400, e600, e300}, {paiement}), (std::vector<int>{1, 1, 0, 1}));
    EXPECT_EQ(view->GetTotaux().du, Eur("300"));
    EXPECT_EQ(view->GetTotaux().paye, ECurrency());
    EXPECT_EQ(EncoursClient("C0001"), Eur("300"));
    EXPECT_EQ(Text(*view, CReglementsView::kSoc), Amount(*view, "300,00"));
    EXPECT_EQ(Regle(e600), Eur("600")) << "ignoring settles nothing";
    EXPECT_EQ(view->GetGrille().GetRowCount(), 1) << "an ignored line stays listed";
    auto* table = qobject_cast<QTableWidget*>(view->GetGrille().GetWidget());
    ASSERT_NE(table, nullptr);
    EXPECT_NE(table->item(0, 0)->background(), QBrush()) << "on a dimmed ground";

    Select(view->GetGrille(), paiement);
    ChooseInMenu(*view, *view, CReglementsView::kRetablirLigne);
    EXPECT_EQ(Ignorees({e400, e600, e300}, {paiement}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(table->item(0, 0)->background(), QBrush());
    EXPECT_EQ(EncoursClient("C0001"), Eur("300.03"));

    // Both dates today: every line of the customer is ignored, the assigned ones through
    // the payment and the open ones by their date.
    for (int passe = 0; passe < 2; ++passe) {
        ModalScript script;
        script.ExpectMenu(CReglementsView::kIgnorerPeriode)
            .ExpectDialog(CSolderEcheancierDlg::IDD, IDOK);
        view->SendMessage(WM_CONTEXTMENU, WPARAM(view), 0);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(Ignorees({e400, e600, e300}, {paiement}), (std::vector<int>{1, 1, 1, 1}));
        EXPECT_EQ(view->GetTotaux().du, ECurrency());
        EXPECT_EQ(EncoursClient("C0001"), ECurrency());
    }
    ChooseInMenu(*view, *view, CReglementsView::kRetablirTout);
    EXPECT_EQ(Ignorees({e400, e600, e300}, {paiement}), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(view->GetTotaux().du, Eur("1300.03"));
    EXPECT_EQ(EncoursClient("C0001"), Eur("300.03"));
    EXPECT_EQ(Regle(e400) + Regle(e600), Eur("1000"));

    // The sort by date is a checked entry kept for the next opening.
    ChooseInMenu(*view, *view, CReglementsView::kTriParDate);
    EXPECT_TRUE(view->GetTriParDate());
    EXPECT_EQ(view->GetGrille().GetRowCount(), 1) << "dated today, within the period";
}

// The supplier grid's menu greys what does not apply to it (the sort by date, the balance
// recomputation, the unpointing of the selection) and the unpointing of everything while nothing
// is pointed. A remitted payment is given back to the remittance from its maintenance entry.
TEST_F(PaymentWindowsTest, TheMaintenanceMenuUndoesAPaymentsRemittance) {
    CReglementsView* view = OpenPayments(5595, tx::rec::Fourn::kTable, "F0001");
    ASSERT_NE(view, nullptr);
    for (UINT greyed : {CReglementsView::kTriParDate, CReglementsView::kRecalculSoc,
                        CReglementsView::kDepointageSelection, CReglementsView::kToutDepointer}) {
        ModalScript script;
        script.ExpectMenu(greyed);
        view->SendMessage(WM_CONTEXTMENU, WPARAM(view), 0);
        EXPECT_NE(script.Verify().find("cannot answer"), std::string::npos) << greyed;
    }
    EnterLine(*view, "CHQT", "80");
    ASSERT_EQ(view->GetGrille().GetRowCount(), 1);
    const int32_t paiement = view->GetGrille().GetRowPosition(0);
    // Nothing to undo on a payment not remitted.
    Select(view->GetGrille(), paiement);
    ModalScript nonRemis;
    nonRemis.ExpectMenu(CReglementsView::kDebloquerRemise);
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view), 0);
    EXPECT_NE(nonRemis.Verify().find("cannot answer"), std::string::npos);
    CPaiement paiements;
    ASSERT_GE(paiements.RePos(paiement), 0);
    paiements.Rec().SetRemisEnBanque(1);
    paiements.Rec().SetNumeroPaiement(7);
    paiements.Rec().SetCodeBanqueRemise("BQ1");
    ASSERT_GE(paiements.Update(paiement), 0);
    view->Actualise();
    Select(view->GetGrille(), paiement);
    ChooseInMenu(*view, *view, CReglementsView::kDebloquerRemise);
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(paiements.Rec().RemisEnBanque(), 0);
    EXPECT_EQ(paiements.Rec().NumeroPaiement(), 0);
    EXPECT_EQ(paiements.Rec().CodeBanqueRemise(), "");
}

// The assignment opened by a double-click on the payment's line. Its open due dates: a due
// date's date changed from the list's menu is written at once; where the internal accounting is
// kept, the selected ones are ignored and leave the list.
TEST_F(PaymentWindowsTest, TheAssignmentListsChangeADueDateAndIgnoreTheSelectedOnes) {
    const int32_t e400 = Echeance(0, "C0001", "400.00");
    const int32_t e600 = Echeance(0, "C0001", "600.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "900");
    Select(view->GetGrille(), view->GetGrille().GetRowPosition(0));
    InternalAccounting interne;
    ModalScript script;
    script
        .ExpectDialog(CAffectPaiementDlg::kClient,
                      [&](CWnd& window) {
                          auto& dialog = dynamic_cast<CAffectPaiementDlg&>(window);
                          EXPECT_EQ(Lignes(dialog.Ouvertes()), 2);
                          Select(dialog.Ouvertes(), e400);
                          MenuDe(dialog, dialog.Ouvertes());
                          Select(dialog.Ouvertes(), e600);
                          MenuDe(dialog, dialog.Ouvertes());
                          // e400 is now due after the period, e600 ignored.
                          EXPECT_EQ(Lignes(dialog.Ouvertes()), 0);
                          return IDCANCEL;
                      })
        .ExpectMenu(CAffectPaiementDlg::kModifDate)
        .ExpectDialog(CModifDateEchDlg::IDD,
                      [](CWnd& window) {
                          window.GetDlgItem(CModifDateEchDlg::kDate)->SetWindowText("15/01/2030");
                          return IDOK;
                      })
        .ExpectMenu(CAffectPaiementDlg::kIgnorerSelection);
    // A double-click on the line opens its assignment.
    auto* table = qobject_cast<QTableWidget*>(view->GetGrille().GetWidget());
    ASSERT_NE(table, nullptr);
    emit table->cellDoubleClicked(0, 0);
    EXPECT_EQ(script.Verify(), "");
    CGEcheance e;
    ASSERT_GE(e.RePos(e400), 0);
    EXPECT_EQ(e.Rec().DateEcheance(), EDate(15, 1, 2030));
    EXPECT_EQ(Ignorees({e400, e600}, {}), (std::vector<int>{0, 1}));
    EXPECT_EQ(Regle(e400) + Regle(e600), ECurrency());
}

// A payment the accounting holds keeps its amount and is never deleted, with the reason told.
TEST_F(PaymentWindowsTest, APaymentTransferredToTheAccountingKeepsItsAmountAndStays) {
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    const ECurrency encours = EncoursClient("C0001");
    EnterLine(*view, "CHQT", "80");
    ASSERT_EQ(view->GetGrille().GetRowCount(), 1);
    const int32_t paiement = view->GetGrille().GetRowPosition(0);
    CPaiement paiements;
    ASSERT_GE(paiements.RePos(paiement), 0);
    paiements.Rec().SetComptabilise(1);
    ASSERT_GE(paiements.Update(paiement), 0);
    view->Actualise();
    Select(view->GetGrille(), paiement);
    EXPECT_FALSE(view->GetGrille().SetCellText(Colonne::kMontantDevise, "90"));
    EXPECT_TRUE(view->GetGrille().SaveCurrent());
    ModalScript script;
    script.ExpectMessageBox(IDOK, "en comptabilit");
    view->SendMessage(WM_COMMAND, CReglementsView::kSupprimer);
    EXPECT_EQ(script.Verify(), "");
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(Exact(paiements.Rec().MontantDevise()), Eur("80"));
    EXPECT_EQ(EncoursClient("C0001"), encours - Eur("80"));

    // The maintenance menu undoes the transfer; the line is free again.
    ChooseInMenu(*view, *view, CReglementsView::kRazTransfertCompta);
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(paiements.Rec().Comptabilise(), 0);
    Select(view->GetGrille(), paiement);
    EXPECT_TRUE(view->GetGrille().SetCellText(Colonne::kMontantDevise, "90"));
    EXPECT_TRUE(view->GetGrille().SaveCurrent());
    EXPECT_EQ(EncoursClient("C0001"), encours - Eur("90"));
    ModalScript libre;
    libre.ExpectMenu(CReglementsView::kRazTransfertCompta);
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view), 0);
    EXPECT_NE(libre.Verify().find("cannot answer"), std::string::npos) << "nothing to undo";
}

// "Echéances..." on a payment entered on a quote opens nothing; on one entered on an invoice it
// opens the assignment.
TEST_F(PaymentWindowsTest, TheAssignmentOpensOnAnInvoicesPaymentOnly) {
    Echeance(0, "C0001", "400.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "80");
    ASSERT_EQ(view->GetGrille().GetRowCount(), 1);
    const int32_t paiement = view->GetGrille().GetRowPosition(0);
    for (const auto& [piece, ouvre] : {std::pair{int8_t(20), false}, {int8_t(23), true}}) {
        CPaiement paiements;
        ASSERT_GE(paiements.RePos(paiement), 0);
        paiements.Rec().SetTypePiece(piece);
        paiements.Rec().SetPrefixe("DV");
        paiements.Rec().SetNumero(1);
        ASSERT_GE(paiements.Update(paiement), 0);
        view->Actualise();
        Select(view->GetGrille(), paiement);
        ModalScript script;
        if (ouvre)
            script.ExpectDialog(CAffectPaiementDlg::kClient, IDCANCEL);
        view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
        EXPECT_EQ(script.Verify(), "") << int(piece);
    }
}

// Typed in the grid's last empty row and written when the focus leaves the row: the payment is
// stored with its amount in the documents currency and the balance follows. A line without
// amount keeps the focus and is never written.
TEST_F(PaymentWindowsTest, ALineTypedInTheGridIsWrittenWhenTheRowIsLeft) {
    Echeance(0, "C0001", "400.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    const ECurrency encours = EncoursClient("C0001");
    EnterLine(*view, "CHQT", "100");
    EGrid& grille = view->GetGrille();
    auto* table = qobject_cast<QTableWidget*>(grille.GetWidget());
    ASSERT_NE(table, nullptr);
    const auto colonne = [&](uint32_t variable) {
        const std::vector<uint32_t> colonnes = grille.GetColumns();
        return int(std::find(colonnes.begin(), colonnes.end(), variable) - colonnes.begin());
    };
    const auto tape = [&](int ligne, uint32_t variable, const char* texte) {
        table->item(ligne, colonne(variable))->setText(QString::fromLatin1(texte));
    };

    // The empty row under the lines starts a new line; nothing is written while it is typed.
    ASSERT_EQ(table->rowCount(), 2);
    tape(1, Colonne::kMode, "CHQT");
    tape(1, Colonne::kMontantDevise, "0");
    EXPECT_EQ(grille.GetFocus(), EGrid::kNewRow);
    {
        ModalScript script;
        script.ExpectMessageBox(IDOK, "Le montant du r\xE8glement est nul");
        table->setCurrentCell(0, 0);
        EXPECT_EQ(script.Verify(), "") << "the user is told why the line stays";
    }
    EXPECT_EQ(grille.GetFocus(), EGrid::kNewRow) << "a line without amount keeps the focus";

    // Dated today: within the window's period.
    const sDate aujourdhui = tx::payments::Aujourdhui();
    char date[16];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", aujourdhui.day, aujourdhui.month,
                  aujourdhui.year);
    tape(1, Colonne::kMontantDevise, "250,40");
    tape(1, Colonne::kDate, date);
    EXPECT_EQ(view->GetTotaux().paye, Eur("100"));
    table->setCurrentCell(0, 0);
    ASSERT_EQ(grille.GetRowCount(), 2);
    EXPECT_EQ(grille.GetFocusRow(), 0);
    CPaiement paiements;
    ASSERT_GE(paiements.RePos(grille.GetRowPosition(1)), 0);
    EXPECT_EQ(paiements.Rec().CodeModeRegl(), "CHQT");
    EXPECT_EQ(Exact(paiements.Rec().MontantDevise()), Eur("250.40"));
    EXPECT_EQ(Exact(paiements.Rec().Montant()), Eur("250.40")) << "in the documents currency";
    EXPECT_EQ(paiements.Rec().DatePaiement(),
              EDate(aujourdhui.day, aujourdhui.month, aujourdhui.year));
    EXPECT_EQ(EncoursClient("C0001"), encours - Eur("350.40"));
    EXPECT_EQ(view->GetTotaux().paye, Eur("350.40"));
    EXPECT_EQ(Text(*view, CReglementsView::kSoc),
              Amount(*view, TexteMontant(encours - Eur("350.40")).c_str()));

    // Changed in place: the balance moves by the difference only.
    ASSERT_TRUE(grille.SetFocusLine(1));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, "200"));
    ASSERT_TRUE(grille.SetFocusLine(0));
    EXPECT_EQ(EncoursClient("C0001"), encours - Eur("300"));

    // A line still being typed when the window closes is written, not lost.
    tape(2, Colonne::kMode, "CHQT");
    tape(2, Colonne::kMontantDevise, "5");
    view->GetParentFrame()->DestroyWindow();
    QApplication::processEvents();
    EXPECT_EQ(EncoursClient("C0001"), encours - Eur("305"));
}

// A payment's amount is a number not below zero: letters or a negative amount are refused with
// the message the document lines give, and the line keeps what it had. Escape in the grid
// leaves the cell; the window stays open with the line being typed.
TEST_F(PaymentWindowsTest, BadAmountsAreRefusedAndEscapeInTheGridKeepsTheWindow) {
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EGrid& grille = view->GetGrille();
    ASSERT_TRUE(grille.OnInsert(-1));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "CHQT"));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, "12,50"));
    const Chaine avant = grille.GetCellText(grille.GetFocusRow(), Colonne::kMontantDevise);
    for (const char* mauvais : {"abc", "-5", "12x"}) {
        SCOPED_TRACE(mauvais);
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "Valeur invalide");
        EXPECT_FALSE(grille.SetCellText(Colonne::kMontantDevise, mauvais));
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(grille.GetCellText(grille.GetFocusRow(), Colonne::kMontantDevise), avant);
    }

    auto* table = qobject_cast<QTableWidget*>(grille.GetWidget());
    ASSERT_NE(table, nullptr);
    const QPointer<QWidget> fenetre(view->GetParentFrame()->GetWidget());
    table->setFocus();
    QTest::keyClick(table, Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_FALSE(fenetre.isNull());
    EXPECT_EQ(grille.GetCellText(grille.GetFocusRow(), Colonne::kMontantDevise), avant)
        << "the line being typed stays";
    grille.OnCancel();
}

// A line the dossier does not take (another station's save holding it, a failing disk) is not
// left looking written: the user is told, the line stays typed to be written again, and the
// customer's balance has not moved.
TEST_F(PaymentWindowsTest, ALineTheDossierDoesNotTakeIsToldAndStaysTyped) {
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    const ECurrency encours = EncoursClient("C0001");
    ASSERT_TRUE(
        RefuseWritesIn(CPaiement().GetPathFileName().c_str(), tx::rec::Paiement::kTable, "INSERT"));
    EGrid& grille = view->GetGrille();
    ASSERT_TRUE(grille.OnInsert(-1));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "CHQT"));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, "20"));
    {
        tx::ui::ModalScript script;
        script.ExpectMessageBox(IDOK, "Le r\xE8glement n'a pas pu \xEAtre enregistr\xE9");
        EXPECT_FALSE(grille.SaveCurrent());
        EXPECT_EQ(script.Verify(), "");
    }
    EXPECT_EQ(grille.GetFocus(), EGrid::kNewRow) << "the line stays, unwritten";
    EXPECT_EQ(grille.GetCellText(grille.GetFocusRow(), Colonne::kMontantDevise), "20,00");
    EXPECT_EQ(EncoursClient("C0001"), encours);
    grille.OnCancel();
}

// Ctrl+F4 closes the window in front, wherever its keyboard is: the payments window from its
// grid, then the list it was opened from. The keys come as the keyboard gives them.
TEST_F(PaymentWindowsTest, CtrlF4ClosesTheWindowInFront) {
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    auto* customers = dynamic_cast<CBrowseViewTarlen*>(view->GetDocument()->GetViews().front());
    ASSERT_NE(customers, nullptr);
    const QPointer<QWidget> payments(view->GetParentFrame()->GetWidget());
    const QPointer<QWidget> list(customers->GetParentFrame()->GetWidget());
    m_app->GetMainFrame()->GetWidget()->activateWindow();
    const auto pressCtrlF4 = [](QWidget* target) {
        ASSERT_NE(target, nullptr);
        target->setFocus();
        QApplication::processEvents();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_F4, Qt::ControlModifier);
        QApplication::sendEvent(target, &press);
        QApplication::processEvents();
    };
    pressCtrlF4(view->GetGrille().GetWidget());
    EXPECT_TRUE(payments.isNull());
    ASSERT_FALSE(list.isNull());
    pressCtrlF4(customers->Grid().GetView());
    EXPECT_TRUE(list.isNull());
}

// Which cells of a line may be typed: a pointed line keeps its amounts and currency, a line the
// accounting holds its amounts, a remitted line everything; a customer's mandate goes with a
// direct debit, which takes the customer's mandate when chosen and loses it for a cheque.
TEST_F(PaymentWindowsTest, TheCellsOfAPointedTransferredOrRemittedLineRefuseTheirEdits) {
    {
        CClient clients;
        const auto cle = tx::parties::CodeKey("C0001");
        ASSERT_GE(clients.GetEqual(0, cle.data(), 11), 0);
        clients.Rec().SetMandatRUM(0, "RUM-0001");
        ASSERT_GE(clients.Update(), 0);
    }
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "80");
    EGrid& grille = view->GetGrille();
    // Columns a stored layout may add.
    ASSERT_TRUE(grille.AddCol(Colonne::kTaux));
    ASSERT_TRUE(grille.AddCol(Colonne::kAcompte));
    const int32_t paiement = grille.GetRowPosition(0);
    enum Etat { Libre, Pointee, Transferee, Remise };
    const auto met = [&](Etat etat) {
        CPaiement paiements;
        ASSERT_GE(paiements.RePos(paiement), 0);
        paiements.Rec().SetNumLettrage(etat == Pointee ? 3 : 0);
        paiements.Rec().SetComptabilise(etat == Transferee ? 1 : 0);
        paiements.Rec().SetRemisEnBanque(etat == Remise ? 1 : 0);
        ASSERT_GE(paiements.Update(paiement), 0);
        view->Actualise();
        Select(grille, paiement);
    };
    struct Cas {
        Etat etat;
        uint32_t colonne;
        bool modifiable;
    };
    const Cas cas[] = {
        {Libre, Colonne::kMontantDevise, true},
        {Libre, Colonne::kMandatRum, false},
        {Libre, Colonne::kNumero, false},
        {Libre, Colonne::kAcompte, false},
        {Libre, Colonne::kTaux, true},
        {Pointee, Colonne::kTaux, false},
        {Pointee, Colonne::kMontantDevise, false},
        {Pointee, Colonne::kMontant, false},
        {Pointee, Colonne::kDevise, false},
        {Pointee, Colonne::kDate, true},
        {Pointee, Colonne::kMode, true},
        {Transferee, Colonne::kMontantDevise, false},
        {Transferee, Colonne::kDevise, true},
        {Remise, Colonne::kDate, false},
        {Remise, Colonne::kMode, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.etat) + " " + std::to_string(c.colonne));
        met(c.etat);
        const Chaine texte = grille.GetCellText(grille.GetFocusRow(), c.colonne);
        EXPECT_EQ(grille.SetCellText(c.colonne, texte), c.modifiable);
        grille.OnCancel();
    }
    met(Pointee);
    EXPECT_FALSE(grille.SetCellText(Colonne::kMontantDevise, "90"));
    EXPECT_TRUE(grille.SaveCurrent());
    CPaiement paiements;
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(Exact(paiements.Rec().MontantDevise()), Eur("80"));

    met(Libre);
    ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "PRLT"));
    EXPECT_TRUE(grille.SetCellText(Colonne::kMandatRum, "RUM-0002")) << "a direct debit's mandate";
    ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "PRLT"));
    ASSERT_TRUE(grille.SaveCurrent());
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(paiements.Rec().MandatRUM(), "RUM-0001") << "the customer's mandate";
    ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "CHQT"));
    ASSERT_TRUE(grille.SaveCurrent());
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(paiements.Rec().MandatRUM(), "");

    // A currency the euro replaced is told, and kept on the line.
    CDevises devises;
    devises.InitBuffer();
    devises.Rec().SetCode("FRF");
    devises.Rec().SetLibelle("Francs");
    ASSERT_GE(devises.Insert(), 0);
    ModalScript euro;
    euro.ExpectMessageBox(IDOK, "1er janvier 2002");
    EXPECT_TRUE(grille.SetCellText(Colonne::kDevise, "FRF"));
    EXPECT_EQ(euro.Verify(), "");
    EXPECT_EQ(grille.GetCellText(grille.GetFocusRow(), Colonne::kDevise), "FRF");
    grille.OnCancel();
}

// "Insérer" starts a line before the focused one: between lines of two numbers it takes the
// next line's number and half its order, between two lines of one number the mean of their
// orders; the lines are listed in that order.
TEST_F(PaymentWindowsTest, ALineInsertedBetweenTwoTakesTheMeanOfTheirOrders) {
    CReglementsView* view = OpenPayments(5595, tx::rec::Fourn::kTable, "F0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "10");
    EnterLine(*view, "CHQT", "20");
    EGrid& grille = view->GetGrille();
    const auto insere = [&](int avant, const char* montant) {
        ASSERT_TRUE(grille.SetFocusLine(avant));
        view->SendMessage(WM_COMMAND, CReglementsView::kInserer);
        ASSERT_EQ(grille.GetFocus(), EGrid::kNewRow);
        ASSERT_EQ(grille.GetFocusRow(), avant);
        ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "CHQT"));
        ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, montant));
        ASSERT_TRUE(grille.SaveCurrent());
    };
    insere(1, "15");
    insere(2, "17");
    struct Ligne {
        int32_t numero;
        double ordre;
        ECurrency montant;
        bool operator==(const Ligne&) const = default;
    };
    std::vector<Ligne> lignes;
    CPaiement paiements;
    for (int ligne = 0; ligne < grille.GetRowCount(); ++ligne) {
        ASSERT_GE(paiements.RePos(grille.GetRowPosition(ligne)), 0);
        const tx::rec::Paiement p = paiements.Rec();
        lignes.push_back({p.NumPaiement(), p.Ordre(), Exact(p.MontantDevise())});
    }
    ASSERT_EQ(lignes.size(), 4u);
    const int32_t n = lignes[0].numero;
    EXPECT_EQ(lignes, (std::vector<Ligne>{{n, DBL_MAX, Eur("10")},
                                          {n + 1, DBL_MAX / 2, Eur("15")},
                                          {n + 1, DBL_MAX / 4 + DBL_MAX / 2, Eur("17")},
                                          {n + 1, DBL_MAX, Eur("20")}}));
    // "Supprimer" on a line being inserted deletes nothing.
    view->SendMessage(WM_COMMAND, CReglementsView::kInserer);
    view->SendMessage(WM_COMMAND, CReglementsView::kSupprimer);
    EXPECT_EQ(grille.GetRowCount(), 5);
    grille.OnCancel();
    EXPECT_EQ(grille.GetRowCount(), 4);

    // Listed by pointing ("Non pointés"), a line has no place between two others: it takes
    // the next number.
    view->SendMessage(tx::windows::kMsgFieldModified, CReglementsView::kOnglets,
                      kOngletNonPointes - 1);
    ASSERT_EQ(view->GetOnglet(), kOngletNonPointes);
    insere(1, "30");
    ASSERT_GE(paiements.RePos(grille.GetRowPosition(grille.GetFocusRow())), 0);
    EXPECT_EQ(paiements.Rec().NumPaiement(), n + 2);
    EXPECT_EQ(paiements.Rec().Ordre(), DBL_MAX);
}

// The offer to point a line of one open due date's amount: ticked, "Copier le paiement dans la
// pièce" attaches the pointed payment to the due date's document, and the box starts ticked at
// the next offer; declined, the line stays unpointed and free of any document.
TEST_F(PaymentWindowsTest, ThePointingOfferCopiesThePaymentIntoTheDocumentWhenTicked) {
    const int32_t e150 = Echeance(0, "C0001", "150.00");
    const int32_t e70 = Echeance(0, "C0001", "70.00");
    // The first due date's invoice, whose payments total follows the payment that joins it.
    const sPieceKey facture = Facture(e150, "C0001");
    CPiece pieces;
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    const auto coche = [](bool avant, bool apres) {
        return [=](QWidget& boite) {
            auto* copie = boite.findChild<QCheckBox*>("Verification");
            ASSERT_NE(copie, nullptr);
            EXPECT_EQ(copie->isChecked(), avant);
            copie->setChecked(apres);
        };
    };
    struct Cas {
        const char* montant;
        int32_t echeance;
        int reponse;
        bool cocheeAvant;
    };
    for (const Cas& c : {Cas{"150", e150, IDYES, false}, Cas{"70", e70, IDNO, true}}) {
        SCOPED_TRACE(c.montant);
        ModalScript script;
        script.ExpectShownMessageBox(c.reponse, "Voulez-vous pointer", coche(c.cocheeAvant, true));
        EnterLine(*view, "CHQT", c.montant);
        EXPECT_EQ(script.Verify(), "");
        CGEcheance e;
        ASSERT_GE(e.RePos(c.echeance), 0);
        CPaiement paiements;
        ASSERT_GE(
            paiements.RePos(view->GetGrille().GetRowPosition(view->GetGrille().GetFocusRow())), 0);
        const tx::rec::Paiement p = paiements.Rec();
        EXPECT_EQ(Exact(p.MontantDevise()), Eur(c.montant));
        const bool pointee = c.reponse == IDYES;
        EXPECT_EQ(Regle(c.echeance), pointee ? Eur(c.montant) : ECurrency());
        EXPECT_EQ(p.NumLettrage() != 0, pointee);
        EXPECT_EQ(p.TypePiece(), pointee ? e.Rec().TypePiece() : 0);
        EXPECT_EQ(p.Numero(), pointee ? e.Rec().Numero() : 0);
    }
    ASSERT_GE(pieces.GetEqualPiece(facture), 0);
    EXPECT_EQ(Exact(pieces.Rec().TotalPaiements()), Eur("150"));
}

// In the assignment, a double click on an open due date, or a drop of it on the assigned ones,
// assigns it to the payment; on an assigned one, or a drop back, takes it off. "Aide" opens the
// help on the dialog's topic.
TEST_F(PaymentWindowsTest, ADoubleClickOrADropAssignsADueDateAndTakesItOff) {
    const int32_t e400 = Echeance(0, "C0001", "400.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "300");
    Select(view->GetGrille(), view->GetGrille().GetRowPosition(0));
    ModalScript script;
    script.ExpectDialog(CAffectPaiementDlg::kClient, [e400](CWnd& window) {
        auto& dialog = dynamic_cast<CAffectPaiementDlg&>(window);
        const auto doubleClic = [e400](CGridCtrl& liste) {
            Select(liste, e400);
            liste.OnDClicked(0, 0);
            QApplication::processEvents();
        };
        doubleClic(dialog.Ouvertes());
        EXPECT_EQ(Regle(e400), Eur("300"));
        doubleClic(dialog.Affectees());
        EXPECT_EQ(Regle(e400), ECurrency());
        // Dragged onto the assigned due dates, then back.
        // The rows as the list gives them to a drag.
        const auto depose = [e400](CGridCtrl& depuis, CGridCtrl& sur) {
            Select(depuis, e400);
            QTableView* source = depuis.GetView();
            ASSERT_TRUE(source->model()->flags(source->currentIndex().isValid()
                                                   ? source->currentIndex()
                                                   : source->model()->index(0, 0)) &
                        Qt::ItemIsDragEnabled);
            std::unique_ptr<QMimeData> lignes(
                source->model()->mimeData(source->selectionModel()->selectedIndexes()));
            ASSERT_NE(lignes, nullptr);
            QWidget* cible = sur.GetView()->viewport();
            QDragEnterEvent entree(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, lignes.get(),
                                   Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(cible, &entree);
            EXPECT_TRUE(entree.isAccepted());
            QDropEvent depot(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, lignes.get(),
                             Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(cible, &depot);
        };
        depose(dialog.Ouvertes(), dialog.Affectees());
        EXPECT_EQ(Regle(e400), Eur("300"));
        depose(dialog.Affectees(), dialog.Ouvertes());
        EXPECT_EQ(Regle(e400), ECurrency());
        dialog.SendMessage(WM_COMMAND, CAffectPaiementDlg::kAide);
        return IDCANCEL;
    });
    m_app->helpTopics.clear();
    view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(m_app->helpTopics, std::vector<DWORD_PTR>{0x20000 + CAffectPaiementDlg::kClient})
        << "\"Aide\" opens the help on the dialog's topic";
}

// Each list of the assignment keeps its own columns: "Propriétés" of its menu opens the display
// properties on them, and the columns a list had are read back at the next opening.
TEST_F(PaymentWindowsTest, EachAssignmentListKeepsItsOwnColumns) {
    Echeance(0, "C0001", "400.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "300");
    Select(view->GetGrille(), view->GetGrille().GetRowPosition(0));
    constexpr uint32_t kMontant = 50613;
    const auto colonnes = [](CGridCtrl& liste) {
        std::vector<uint32_t> ids;
        const CGridData& donnees = *liste.GetGridData();
        for (int col = 0; col < donnees.GetNumCols(); ++col)
            ids.push_back(donnees.GetColumn(col)->GetId());
        return ids;
    };
    std::vector<uint32_t> parDefaut;
    ModalScript script;
    script
        .ExpectDialog(CAffectPaiementDlg::kClient,
                      [&](CWnd& window) {
                          auto& dialog = dynamic_cast<CAffectPaiementDlg&>(window);
                          parDefaut = colonnes(dialog.Ouvertes());
                          EXPECT_EQ(colonnes(dialog.Affectees()), parDefaut);
                          MenuDe(dialog, dialog.Affectees());
                          // The assigned due dates shown by their amount alone.
                          CGridData& donnees = *dialog.Affectees().GetGridData();
                          donnees.RemoveAllColumns();
                          donnees.AddVariableColumn(kMontant);
                          dialog.Affectees().ApplyColumnWidths();
                          MenuDe(dialog, dialog.Ouvertes());
                          return IDCANCEL;
                      })
        .ExpectMenu(CAffectPaiementDlg::kProprietesAffectees)
        .ExpectDialog(UINT(tx::res::ids::kGridProperties),
                      [](CWnd& window) {
                          EXPECT_NE(static_cast<CGridProperty&>(window).GetFieldsPage(), nullptr)
                              << "the list's columns";
                          return IDCANCEL;
                      })
        .ExpectMenu(CAffectPaiementDlg::kProprietes)
        .ExpectDialog(UINT(tx::res::ids::kGridProperties), IDCANCEL)
        .ExpectDialog(CAffectPaiementDlg::kClient, [&](CWnd& window) {
            auto& dialog = dynamic_cast<CAffectPaiementDlg&>(window);
            EXPECT_EQ(colonnes(dialog.Ouvertes()), parDefaut);
            EXPECT_EQ(colonnes(dialog.Affectees()), std::vector<uint32_t>{kMontant});
            return IDCANCEL;
        });
    view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
    view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(parDefaut.size(), 7u);
}

// A line of the amount of several open due dates: the choice among those whose invoice exists,
// OK waiting for a line; a double click on one chooses it at once, and the payment is pointed at
// it and copied into its invoice as the box kept for the next time says.
TEST_F(PaymentWindowsTest, ALineOfSeveralDueDatesAmountIsPointedAtTheOneDoubleClicked) {
    const int32_t e1 = Echeance(0, "C0001", "150.00");
    const int32_t e2 = Echeance(0, "C0001", "150.00");
    Echeance(0, "C0001", "150.00");
    Facture(e1, "C0001");
    const sPieceKey facture = Facture(e2, "C0001");
    const ERegKey cle(kRegAppUser, "R\xE8glements Clients");
    ERegValue(cle, tx::payments::kValeurCopie).Set(int32_t(0));
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    ModalScript script;
    script.ExpectDialog(CAffectReglDlg::IDD, [](CWnd& dialog) {
        auto* liste =
            qobject_cast<QListWidget*>(dialog.GetDlgItem(CAffectReglDlg::kListe)->GetWidget());
        EXPECT_EQ(liste->count(), 2) << "the third due date has no invoice";
        EXPECT_FALSE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        auto* copie =
            qobject_cast<QCheckBox*>(dialog.GetDlgItem(CAffectReglDlg::kCopie)->GetWidget());
        EXPECT_FALSE(copie->isChecked());
        copie->setChecked(true);
        liste->setCurrentRow(1);
        EXPECT_TRUE(dialog.GetDlgItem(IDOK)->IsWindowEnabled());
        // The list's double click, as the user's reaches the dialog.
        emit liste->itemDoubleClicked(liste->item(1));
        // Had the double click chosen nothing, the line would stay unpointed.
        return IDCANCEL;
    });
    EnterLine(*view, "CHQT", "150");
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(Regle(e1), ECurrency());
    EXPECT_EQ(Regle(e2), Eur("150"));
    CPaiement paiements;
    ASSERT_GE(paiements.RePos(view->GetGrille().GetRowPosition(0)), 0);
    EXPECT_NE(paiements.Rec().NumLettrage(), 0);
    const int32_t numero = facture.numero;
    EXPECT_EQ(paiements.Rec().Numero(), numero) << "copied into the chosen due date's invoice";
    EXPECT_TRUE(ERegValue(cle, tx::payments::kValeurCopie).GetBool(false));
}

// The choice among due dates (kept by its OK) and the assignment (kept as it closes) open again
// where the user left them.
TEST_F(PaymentWindowsTest, TheDueDateChoiceAndTheAssignmentOpenWhereTheyWereLeft) {
    for (int i = 0; i < 3; ++i)
        Facture(Echeance(0, "C0001", "80.00"), "C0001");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    const CRect laisse(40, 30, 40 + 620, 30 + 380);
    const auto deplace = [laisse](int fin) {
        return [laisse, fin](CWnd& dialog) {
            dialog.MoveWindow(laisse);
            if (auto* liste = dynamic_cast<CListBox*>(dialog.GetDlgItem(CAffectReglDlg::kListe)))
                liste->SetCurSel(0);
            return fin;
        };
    };
    const auto retrouve = [laisse](CWnd& dialog) {
        CRect rect;
        dialog.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), laisse.Width());
        EXPECT_EQ(rect.Height(), laisse.Height());
        return IDCANCEL;
    };
    ModalScript script;
    script.ExpectDialog(CAffectReglDlg::IDD, deplace(IDOK))
        .ExpectDialog(CAffectReglDlg::IDD, retrouve)
        .ExpectDialog(CAffectPaiementDlg::kClient, deplace(IDCANCEL))
        .ExpectDialog(CAffectPaiementDlg::kClient, retrouve);
    EnterLine(*view, "CHQT", "80");
    EnterLine(*view, "CHQT", "80");
    Select(view->GetGrille(), view->GetGrille().GetRowPosition(1));
    view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
    view->SendMessage(WM_COMMAND, CReglementsView::kEcheances);
    EXPECT_EQ(script.Verify(), "");
}

// "&Propriétés" of the grid's menu opens the display properties on the grid's columns; what
// the user accepts is kept for the next opening.
TEST_F(PaymentWindowsTest, TheGridMenuOpensThePropertiesOfTheGrid) {
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    const std::vector<uint32_t> colonnes = view->GetGrille().GetColumns();
    EXPECT_EQ(colonnes.size(), 11u);
    ModalScript script;
    script.ExpectMenu(CReglementsView::kProprietes).ExpectDialog(4740, [](CWnd& window) {
        auto& feuille = dynamic_cast<EGridPropSheet&>(window);
        EXPECT_NE(feuille.GetFieldsPage(), nullptr) << "the grid's columns";
        return IDOK;
    });
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view), 0);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(view->GetGrille().GetColumns(), colonnes);
    EXPECT_EQ(EGridSettings("Grilles/Paiements/Clients2").GetColumnCount(),
              int32_t(colonnes.size()));

    // A remittance's number is never offered; a deposit only to customers.
    const auto offre = [](bool acompte) {
        return [acompte](CWnd& window) {
            EPropFields* champs = dynamic_cast<EGridPropSheet&>(window).GetFieldsPage();
            EXPECT_NE(champs->FindField(Colonne::kTaux, {}), nullptr);
            EXPECT_EQ(champs->FindField(Colonne::kNumeroRemise, {}), nullptr);
            EXPECT_EQ(champs->FindField(Colonne::kAcompte, {}) != nullptr, acompte);
            return IDCANCEL;
        };
    };
    ModalScript client;
    client.ExpectMenu(CReglementsView::kProprietes).ExpectDialog(4740, offre(true));
    view->SendMessage(WM_CONTEXTMENU, WPARAM(view), 0);
    EXPECT_EQ(client.Verify(), "");
    CReglementsView* fourn = OpenPayments(5595, tx::rec::Fourn::kTable, "F0001");
    ASSERT_NE(fourn, nullptr);
    ModalScript fournisseur;
    fournisseur.ExpectMenu(CReglementsView::kProprietes).ExpectDialog(4740, offre(false));
    fourn->SendMessage(WM_CONTEXTMENU, WPARAM(fourn), 0);
    EXPECT_EQ(fournisseur.Verify(), "");
}

// The Delete key deletes the written line the user is on, as "Supprimer" does; on a line being
// typed, or on the empty row under the lines, it does nothing.
TEST_F(PaymentWindowsTest, TheDeleteKeyDeletesAWrittenLineOnly) {
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    const ECurrency encours = EncoursClient("C0001");
    EnterLine(*view, "CHQT", "60");
    EGrid& grille = view->GetGrille();
    auto* table = qobject_cast<QTableWidget*>(grille.GetWidget());
    ASSERT_NE(table, nullptr);
    const int32_t paiement = grille.GetRowPosition(0);

    ASSERT_TRUE(grille.OnInsert(-1));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, "25"));
    const Chaine tape = grille.GetCellText(1, Colonne::kMontantDevise);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_EQ(grille.GetFocus(), EGrid::kNewRow) << "the line being typed stays";
    EXPECT_EQ(grille.GetCellText(1, Colonne::kMontantDevise), tape);
    grille.OnCancel();

    // On the empty row the line above is not the user's.
    table->setCurrentCell(1, 0);
    QTest::keyClick(table, Qt::Key_Delete);
    CPaiement paiements;
    EXPECT_GE(paiements.RePos(paiement), 0);

    table->setCurrentCell(0, 0);
    QTest::keyClick(table, Qt::Key_Delete);
    EXPECT_LT(paiements.RePos(paiement), 0);
    EXPECT_EQ(grille.GetRowCount(), 0);
    EXPECT_EQ(EncoursClient("C0001"), encours);
}

// A declined offer to point moves the focus on to the next line; an accepted one leaves it on
// the pointed line. The supplier grid goes on to the next line after every write.
TEST_F(PaymentWindowsTest, TheFocusGoesToTheNextLineAfterADeclinedOffer) {
    Echeance(0, "C0001", "70.00");
    Echeance(0, "C0001", "80.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EnterLine(*view, "CHQT", "10");
    EnterLine(*view, "CHQT", "20");
    EGrid& grille = view->GetGrille();
    struct Cas {
        const char* montant;
        int reponse;
        int focus;
    };
    for (const Cas& c : {Cas{"70", IDNO, 1}, Cas{"80", IDYES, 0}}) {
        SCOPED_TRACE(c.montant);
        ASSERT_TRUE(grille.SetFocusLine(0));
        view->SendMessage(WM_COMMAND, CReglementsView::kInserer);
        ModalScript script;
        script.ExpectMessageBox(c.reponse, "Voulez-vous pointer");
        ASSERT_TRUE(grille.SetCellText(Colonne::kMode, "CHQT"));
        ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, c.montant));
        ASSERT_TRUE(grille.SaveCurrent());
        EXPECT_EQ(script.Verify(), "");
        QApplication::processEvents();
        EXPECT_EQ(grille.GetFocusRow(), c.focus);
        CPaiement inseree;
        ASSERT_GE(inseree.RePos(grille.GetRowPosition(0)), 0);
        EXPECT_EQ(Exact(inseree.Rec().MontantDevise()), Eur(c.montant)) << "inserted first";
    }

    CReglementsView* fourn = OpenPayments(5595, tx::rec::Fourn::kTable, "F0001");
    ASSERT_NE(fourn, nullptr);
    EnterLine(*fourn, "CHQT", "15");
    auto* table = qobject_cast<QTableWidget*>(fourn->GetGrille().GetWidget());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->currentRow(), 0);
    QApplication::processEvents();
    EXPECT_EQ(table->currentRow(), 1) << "the empty row, for the next payment";
}

// A rate typed on a line converts its payment amount into the documents currency at that rate.
TEST_F(PaymentWindowsTest, ARateTypedConvertsThePaymentAtThatRate) {
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    EGrid& grille = view->GetGrille();
    ASSERT_TRUE(grille.AddCol(Colonne::kTaux));
    EnterLine(*view, "CHQT", "110");
    const int32_t paiement = grille.GetRowPosition(0);
    struct Cas {
        const char* taux;
        const char* montant;
    };
    for (const Cas& c : {Cas{"1,1", "100"}, Cas{"0,8", "137.50"}, Cas{"3", "36.67"}}) {
        SCOPED_TRACE(c.taux);
        Select(grille, paiement);
        ASSERT_TRUE(grille.SetCellText(Colonne::kTaux, c.taux));
        ASSERT_TRUE(grille.SaveCurrent());
        CPaiement paiements;
        ASSERT_GE(paiements.RePos(paiement), 0);
        EXPECT_EQ(Exact(paiements.Rec().MontantDevise()), Eur("110"));
        EXPECT_EQ(Exact(paiements.Rec().Montant()), Eur(c.montant));
        EXPECT_EQ(view->GetTotaux().paye, Eur(c.montant));
    }
}

// Once the pointed lines balance, the maintenance menu points each pointed payment for its whole
// amount.
TEST_F(PaymentWindowsTest, TheMaintenanceMenuPointsThePointedPaymentsWhole) {
    const int32_t e100 = Echeance(0, "C0001", "100.00");
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    ModalScript oui;
    oui.ExpectMessageBox(IDYES, "Voulez-vous pointer");
    EnterLine(*view, "CHQT", "100");
    EXPECT_EQ(oui.Verify(), "");
    ASSERT_EQ(Regle(e100), Eur("100"));
    const int32_t paiement = view->GetGrille().GetRowPosition(0);
    CPaiement paiements;
    ASSERT_GE(paiements.RePos(paiement), 0);
    paiements.Rec().SetMontantAffecte(0);
    ASSERT_GE(paiements.Update(paiement), 0);
    view->Actualise();
    ChooseInMenu(*view, *view, CReglementsView::kMajMontantsPointes);
    ASSERT_GE(paiements.RePos(paiement), 0);
    EXPECT_EQ(Exact(paiements.Rec().MontantAffecte()), Eur("100"));
}

// The window's buttons print the third party's payments and schedule without writing the line
// being typed.
TEST_F(PaymentWindowsTest, ThePrintButtonsLeaveTheLineBeingTyped) {
    CReglementsView* view = OpenPayments(5579, tx::rec::Client::kTable, "C0001");
    ASSERT_NE(view, nullptr);
    std::vector<tx::payments::PartyPrint> imprimees;
    tx::payments::SetPartyPrinter([&](tx::payments::PartyPrint print, uint8_t cote, int32_t) {
        EXPECT_EQ(cote, 0);
        imprimees.push_back(print);
        return true;
    });
    EGrid& grille = view->GetGrille();
    ASSERT_TRUE(grille.OnInsert(-1));
    ASSERT_TRUE(grille.SetCellText(Colonne::kMontantDevise, "5"));
    for (UINT bouton : {CReglementsView::kImprimerPaiementsSansValider,
                        CReglementsView::kImprimerEcheancierSansValider}) {
        CWnd* b = view->GetDlgItem(int(bouton));
        ASSERT_NE(b, nullptr) << bouton;
        qobject_cast<QAbstractButton*>(b->GetWidget())->click();
    }
    EXPECT_EQ(imprimees, (std::vector{tx::payments::PartyPrint::Payments,
                                      tx::payments::PartyPrint::Schedule}));
    EXPECT_EQ(grille.GetFocus(), EGrid::kNewRow) << "still being typed";
    tx::payments::SetPartyPrinter(nullptr);
    grille.OnCancel();
}
} // namespace

TEST_F(PaymentWindowsTest, AKeptPeriodDateReadsBackAsWritten) {
    ERegKey key(kRegAppUser, "Tests/Dates des paiements");
    for (const sDate& date : {sDate(16, 12, 2025), sDate(1, 2, 2026), sDate(29, 2, 2024)}) {
        tx::payments::EcritDate(key, tx::payments::kValeurDebut, date);
        EXPECT_EQ(tx::payments::DateLue(key, tx::payments::kValeurDebut), date)
            << tx::payments::TexteDate(date).c_str();
    }
    key.Delete();
}
