// The header, footer, payments and due-dates tabs of the document window, worked as the user
// works them in the program started on its demonstration dossier: a customer chosen brings its
// addresses, terms, representative, prices and tax regime; the dates move the terms; the
// footer's amounts change the totals as the totals layer computes them; a payment settles the
// due dates; a due date before the document stops its save, due dates that do not cover it are
// made again by it; a purchase document has its own header and footer.
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/GEcheance.h"
#include "documents/ReglementsCopie.h"
#include "documents/TotauxPiece.h"
#include "entry/FactureTabbedView.h"
#include "entry/GenererFA.h"
#include "entry/tabs/DetailTaxesEcoDlg.h"
#include "entry/tabs/EcheancesTabView.h"
#include "entry/tabs/NouvellesEcheancesDlg.h"
#include "entry/tabs/OngletsSimples.h"
#include "entry/tabs/PiedFactureAcompteView.h"
#include "entry/tabs/ReglementsTabView.h"
#include "lists/lookup/BrowseDlg.h"
#include "platform/ui/Icons.h"
#include "shell/frame/MainFrame.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/company/CSociete.h"
#include "tables/items/CArticle.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CRepresentant.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CTextes.h"
#include "tests/entry/EntryFixture.h"
#include "tests/support/RecordingOpener.h"
#include "tests/support/StoreRecord.h"
#include "windows/controls/AmountControls.h"
#include "windows/controls/PopupCalculator.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

using namespace tx::documents;
using tx::entry::TexteMontant;
using tx::montants::Arrondi;
using tx::test::EntryFixture;

constexpr double kPrixTarif3 = 9.99;

class EntryTabsTest : public EntryFixture {
protected:
    void SetUp() override {
        EntryFixture::SetUp();
        Mode("VIR30", {30});
        Mode("CHQ", {0});
        CRepresentant representants;
        representants.InitBuffer();
        representants.Rec().SetCodeRepresentant("R01");
        representants.Rec().SetNom("Dupont");
        ASSERT_GE(representants.Insert(), 0);
        // A customer with all a document takes from it: addresses, an EU tax regime, a
        // representative, the third price list and 30-day terms.
        CClient customers;
        customers.InitBuffer();
        tx::rec::Client c = customers.Rec();
        c.SetsCliCode("C0100");
        c.SetsCliRaisonSoc("Cave des Monts");
        c.SetAdresseFact("12 rue Haute");
        c.SetCodePostalFact("73000");
        c.SetVilleFact("Chambery");
        c.SetAdresseLiv("Zone des Iles");
        c.SetCodePostalLiv("73200");
        c.SetVilleLiv("Albertville");
        c.SetRegimeTaxe(1);
        c.SetNumTVAIntra("FR12345678901");
        c.SetCodeRepresentant("R01");
        c.SetNumTarif(2);
        c.SetModeReglement("VIR30");
        ASSERT_GE(customers.Insert(), 0);
        CArticle items;
        char key[tx::rec::Article::kCodeWidth] = {};
        std::strncpy(key, "QUINC001", sizeof key - 1);
        const int32_t pos = items.GetEqual(0, key, sizeof key);
        ASSERT_GE(pos, 0);
        // No coefficient on that list: the item's reading keeps the price as stored.
        items.Rec().SetCoeff(2, 0);
        items.Rec().SetPxVenteHT(2, kPrixTarif3);
        ASSERT_GE(items.Update(pos), 0);
    }
    // A payment method whose terms share the amount equally at each of `jours`.
    static void Mode(const char* code, const std::vector<int>& jours) {
        CModeRegl modes;
        modes.InitBuffer();
        modes.Rec().SetCodeModeRegl(code);
        modes.Rec().SetLibelle(code);
        for (size_t i = 0; i < jours.size(); ++i) {
            modes.Rec().SetNbJours(int(i), jours[i]);
            modes.Rec().SetPourcentage(int(i), int(100 / jours.size()));
        }
        ASSERT_GE(modes.Insert(), 0);
    }

    // A new document of `kind` for `party` with two QUINC001, not saved.
    void NewDocument(int kind, const char* party) {
        OpenNewDocument(kind, party);
        AddLine("QUINC001", "2");
    }
    // A new deposit invoice for C0001, its footer (null when it did not open).
    CPiedFactureAcompteView* NewDepositInvoice() {
        m_app->m_bAskSalesKind = m_app->m_bAskPurchaseKind = false;
        m_app->SetCurrentPieceKind(kFactureAcompte);
        if (!m_app->OpenSalesPiece(nullptr))
            return nullptr;
        QApplication::processEvents();
        ChooseParty("C0001");
        return Tab<CPiedFactureAcompteView>();
    }
    // Types `text` into the control `id` of `view` and leaves it; the change the control posts
    // is handled, then what that handling posts in turn.
    static void Type(CWnd& view, UINT id, const char* text) {
        CWnd* control = view.GetDlgItem(int(id));
        ASSERT_NE(control, nullptr) << id;
        control->SetWindowText(text);
        control->SendMessage(WM_KILLFOCUS, 0);
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // The written rows of a grid tab: each row's texts, a row a line.
    static std::vector<std::string> Rows(GrilleTabView& tab) {
        std::vector<std::string> rows;
        EGrid& grid = tab.GetGrille();
        const std::vector<uint32_t> columns = grid.GetColumns();
        for (int i = 0; i < grid.GetRowCount(); ++i) {
            if (grid.GetRowPosition(i) < 0)
                continue;
            std::string row;
            for (size_t c = 0; c < columns.size(); ++c)
                row += std::string(c ? " | " : "") + grid.GetCellText(i, columns[c]).c_str();
            rows.push_back(row);
        }
        return rows;
    }
    // The text of the cell of `column` on row `row` of a grid tab.
    static std::string Cell(GrilleTabView& tab, int row, uint32_t column) {
        return tab.GetGrille().GetCellText(row, column).c_str();
    }
    // Types a payment (or a due date) on a new line of a grid tab and writes it; a line
    // refused is given up.
    template <class Msg>
    static bool Enter(GrilleTabView& tab, const char* date, const char* mode, const char* amount) {
        EGrid& grid = tab.GetGrille();
        if (!grid.OnInsert(-1))
            return false;
        const bool typed = grid.SetCellText(Msg::kColMode, mode) &&
                           grid.SetCellText(Msg::kColDate, date) &&
                           grid.SetCellText(Msg::kColMontant, amount);
        if (typed && grid.SaveCurrent())
            return true;
        grid.OnCancel();
        return false;
    }
    static bool Enter(CReglementsTabView& tab, const char* date, const char* mode,
                      const char* amount) {
        return Enter<CReglementsPieceMsg>(tab, date, mode, amount);
    }
    static bool Enter(CEcheancesTabView& tab, const char* date, const char* mode,
                      const char* amount) {
        return Enter<CEcheancesPieceMsg>(tab, date, mode, amount);
    }
    // Puts the focus on the row `item` of a grid tab.
    static void Select(GrilleTabView& tab, int item) {
        ASSERT_TRUE(tab.GetGrille().SetFocusLine(item));
    }
    static std::string Date(const EDate& date) { return date.DateToString(1).c_str(); }
    tx::rec::Piece Rec() { return Doc()->Copie().Rec(); }

    // Makes "CGV" ("Paiement comptant") the dossier's only standard text.
    static void OnlyStandardText() {
        CTextes textes;
        for (int32_t pos = textes.GetFirst(); pos >= 0; pos = textes.GetFirst())
            ASSERT_TRUE(textes.DeleteOne(pos));
        textes.InitBuffer();
        textes.Rec().SetNomTexte("CGV");
        Chaine rtf("Paiement comptant");
        rtf.SetRtfFromText(Chaine());
        textes.SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
        ASSERT_GE(textes.Insert(), 0);
    }
    // The document's text, as plain text.
    std::string DocumentText() const {
        const EBlobValue& blob = Doc()->Textes().GetBlob(0);
        Chaine text(blob.GetData() != nullptr ? blob.GetData() : "", int(blob.GetSize()));
        return std::string(text.RtfToText().c_str());
    }
    // The standard texts' browse dialog closes with `answer`.
    static void ExpectStandardTexts(tx::ui::ModalScript& script, int answer) {
        script.ExpectDialog(IDD_BROWSE, [answer](CWnd&) { return answer; });
    }
};

TEST_F(EntryTabsTest, ACustomerChosenBringsItsAddressesTermsRepresentativePricesAndRegime) {
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0001");
    CEnteteTabView* header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    const double prixTarif1 = Rec().TotalHT();

    ChooseParty("C0100");
    EXPECT_EQ(Shown(*header, EntetePieceView::kNomTiers), "Cave des Monts");
    EXPECT_EQ(Shown(*header, EntetePieceView::kAdresse1), "12 rue Haute");
    EXPECT_EQ(Shown(*header, EntetePieceView::kCodePostal1), "73000");
    EXPECT_EQ(Shown(*header, EntetePieceView::kVille1), "Chambery");
    const EntetePieceView::Livraison& livraison = header->GetLivraison();
    EXPECT_EQ(Shown(*header, livraison.adresse), "Zone des Iles");
    EXPECT_EQ(Shown(*header, livraison.ville), "Albertville");
    EXPECT_EQ(Shown(*header, EntetePieceView::kRepresentant), "R01");
    EXPECT_EQ(Shown(*header, EntetePieceView::kRegime), "U.E.");
    auto* tarif = dynamic_cast<CComboBox*>(header->GetDlgItem(EntetePieceView::kTarif));
    ASSERT_NE(tarif, nullptr);
    EXPECT_EQ(tarif->GetCurSel(), 2);

    // The line is at the customer's price list now, and the terms are the customer's.
    EXPECT_NE(prixTarif1, 2 * kPrixTarif3);
    EXPECT_EQ(Rec().TotalHT(), 2 * kPrixTarif3);
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(Shown(*footer, PiedPieceView::kTotalHT), TexteMontant(2 * kPrixTarif3).c_str());
    EXPECT_EQ(Shown(*footer, PiedPieceView::kModeTermes), "VIR30");
    EXPECT_EQ(Shown(*footer, PiedPieceView::kJours), "30");
    EDate terme = Rec().DatePiece();
    terme.Add(30, 0, 0);
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(echeances, nullptr);
    ASSERT_EQ(Rows(*echeances).size(), 1u);
    EXPECT_EQ(Cell(*echeances, 0, CEcheancesPieceMsg::kColDate), Date(terme));
    EXPECT_EQ(Cell(*echeances, 0, CEcheancesPieceMsg::kColMode), "VIR30");
    EXPECT_EQ(Cell(*echeances, 0, CEcheancesPieceMsg::kColMontant),
              TexteMontant(Rec().NetAPayer()).c_str());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(EntryTabsTest, AQuoteShowsItsValidityDateWhichTheUserMayChange) {
    tx::ui::ModalScript script;
    NewDocument(kDevis, "C0001");
    CEnteteTabView* header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    const auto hidden = [&header](UINT id) {
        return header->GetDlgItem(int(id))->GetWidget()->isHidden();
    };
    // The dossier's validity period from the document date.
    CSociete societe;
    ASSERT_GE(societe.ReadSociete(), 0);
    EDate validite = Rec().DatePiece();
    validite.Add(societe.Rec().Option3372(), 0, 0);
    EXPECT_FALSE(hidden(EntetePieceView::kValidite));
    EXPECT_EQ(Shown(*header, EntetePieceView::kValidite), Date(validite));
    Doc()->SetModifiedFlag(FALSE);
    Type(*header, EntetePieceView::kValidite, "28/02/2031");
    EXPECT_EQ(Date(Rec().DateValidite()), "28/02/2031");
    EXPECT_TRUE(Doc()->IsModified());
    // Its footer takes a deposit, and has no terms.
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    const auto shown = [footer](UINT id) {
        return footer->GetDlgItem(int(id))->GetWidget()->isVisibleTo(footer->GetWidget());
    };
    EXPECT_TRUE(shown(PiedPieceView::kLienAcompte) && shown(PiedPieceView::kPaiement));
    EXPECT_FALSE(shown(PiedPieceView::kLienReglement) || shown(PiedPieceView::kGroupeTermes));
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();

    NewDocument(kFacture, "C0001");
    header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(hidden(EntetePieceView::kValidite));
    EXPECT_TRUE(hidden(EntetePieceView::kLibelleValidite));
    EXPECT_EQ(script.Verify(), "");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

TEST_F(EntryTabsTest, ReverseChargeTakesTheVATOffTheLinesAndGivesItBack) {
    {
        // Bought at the VAT of code 1 as well.
        CArticle items;
        ASSERT_GE(items.GetEqualCode("QUINC001"), 0);
        items.Rec().SetTVAAchat(1);
        ASSERT_GE(items.Update(), 0);
    }
    const struct {
        int kind;
        const char* party;
        UINT check;
    } cases[] = {{kFacture, "C0001", EntetePieceView::kAutoLiquidationVente},
                 {kFactureFournisseur, "F0001", EntetePieceView::kAutoLiquidationAchat}};
    for (const auto& c : cases) {
        tx::ui::ModalScript script;
        NewDocument(c.kind, c.party);
        CWnd* header = c.kind == kFacture ? static_cast<CWnd*>(Tab<CEnteteTabView>())
                                          : Tab<CEnteteFrnTabView>();
        ASSERT_NE(header, nullptr);
        auto* box = qobject_cast<QCheckBox*>(header->GetDlgItem(int(c.check))->GetWidget());
        ASSERT_NE(box, nullptr) << c.kind;
        const double taxes = Rec().TotalTaxes();
        ASSERT_GT(taxes, 0) << c.kind;
        box->click();
        QApplication::processEvents();
        EXPECT_EQ(Rec().TVAAlternative(), 1) << c.kind;
        EXPECT_EQ(Rec().TotalTaxes(), 0) << c.kind;
        EXPECT_EQ(Rec().NetTTC(), Rec().NetCommercialHT()) << c.kind;
        EXPECT_TRUE(Doc()->IsModified()) << c.kind;
        box->click();
        QApplication::processEvents();
        EXPECT_EQ(Rec().TVAAlternative(), 0) << c.kind;
        EXPECT_EQ(Rec().TotalTaxes(), taxes) << c.kind;
        EXPECT_EQ(script.Verify(), "") << c.kind;
        Doc()->SetModifiedFlag(FALSE);
        CloseWindow();
    }
}

TEST_F(EntryTabsTest, TheDocumentDateMovesTheTermsAndTheirDueDate) {
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0100");
    CEnteteTabView* header = Tab<CEnteteTabView>();
    ASSERT_NE(header, nullptr);
    Type(*header, EntetePieceView::kDate, "15/03/2026");
    EXPECT_EQ(Date(Rec().DatePiece()), "15/03/2026");
    EXPECT_EQ(Date(Rec().EchDate(0)), "14/04/2026") << "30 days after the new date";
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(echeances, nullptr);
    ASSERT_EQ(Rows(*echeances).size(), 1u);
    EXPECT_EQ(Cell(*echeances, 0, CEcheancesPieceMsg::kColDate), "14/04/2026");
    EXPECT_EQ(Shown(*echeances, CEcheancesTabView::kReste), NetShown(0));
    // The lines tab heads its grid with the document's date: the new one, before any line.
    CFactureView* lines = Tab<CFactureView>();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(Shown(*lines, CFactureView::kDate), "15/03/2026");
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(EntryTabsTest, TheDueDatesTabShownListsTheDueDatesOfTheLinesWrittenWhileHidden) {
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0100");
    auto* tabbed = Tab<CFactureTabbedView>();
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_TRUE(tabbed != nullptr && echeances != nullptr);
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabCorps));
    AddLine("QUINC001", "3");
    AddLine("QUINC001", "1");
    // The grid as drawn, read before the tab's own accessor could bring it up to date.
    CWnd* place = echeances->GetDlgItem(int(CEcheancesTabView::kGrille));
    auto* drawn = place != nullptr ? place->GetWidget()->findChild<QTableWidget*>() : nullptr;
    ASSERT_NE(drawn, nullptr);
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabEcheances));
    QApplication::processEvents();
    // Under the due dates, the row where a new one is typed.
    EXPECT_EQ(drawn->rowCount(), 1 + 1) << "one due date covers the lines of 30-day terms";
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(EntryTabsTest, DueDatesFollowTheLinesWrittenAndDeletedAsTheTermsSpreadThem) {
    tx::ui::ModalScript script;
    Mode("MOIT", {30, 60});
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("C0200");
    customers.Rec().SetsCliRaisonSoc("Fromagerie du Col");
    customers.Rec().SetModeReglement("MOIT");
    ASSERT_GE(customers.Insert(), 0);

    OpenNewDocument(kFacture, "C0200");
    for (const char* quantite : {"1", "2", "3", "4"})
        AddLine("QUINC001", quantite);
    const auto montants = [this] {
        std::vector<double> out;
        CGEcheanceTemp& table = Doc()->Reglements().Echeances();
        Doc()->Copie().SetKeyRangeEcheances(table);
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
            out.push_back(table.Rec().Montant());
        return out;
    };
    const auto moities = [](double net) {
        const double premiere = Arrondi(net / 2);
        return std::vector<double>{premiere, Arrondi(net - premiere)};
    };
    const double net = Rec().NetAPayer();
    ASSERT_GT(net, 0);
    EXPECT_EQ(montants(), moities(net));
    EXPECT_EQ(Rec().TotalEcheances(), net);

    // A line deleted takes its amount off the same two due dates.
    EGrid& grid = Grid();
    ASSERT_TRUE(grid.SetFocusLine(3));
    ASSERT_TRUE(grid.OnDelete());
    const double reste = Rec().NetAPayer();
    ASSERT_LT(reste, net);
    EXPECT_EQ(montants(), moities(reste));
    EXPECT_EQ(Rec().TotalEcheances(), reste);

    // A due date the user entered stays; the next line only adds what is left.
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(echeances, nullptr);
    ASSERT_TRUE(Enter(*echeances, Date(Rec().DatePiece()).c_str(), "CHQ", "4"));
    AddLine("QUINC001", "1");
    const std::vector<double> apres = montants();
    EXPECT_EQ(std::count(apres.begin(), apres.end(), 4.0), 1);
    EXPECT_EQ(Arrondi(std::accumulate(apres.begin(), apres.end(), 0.0)), Rec().NetAPayer());
    EXPECT_EQ(Rec().TotalEcheances(), Rec().NetAPayer());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(EntryTabsTest, TheFooterAmountsChangeTheTotalsAsTheTotalsLayerComputesThem) {
    using P = tx::rec::Piece;
    // What the totals layer does with each amount: the discount's rate gives its amount, the
    // amount its rate; the shipping costs and deposits only change the taxes and net to pay.
    const auto parTaux = [](TotauxPiece& t) { t.CalcRemise(true, false); };
    const auto parMontant = [](TotauxPiece& t) { t.CalcTauxRemise(); };
    const auto rien = [](TotauxPiece&) {};
    struct Case {
        const char* what;
        std::vector<std::pair<UINT, const char*>> typed;
        std::vector<std::pair<uint32_t, double>> fields; // record offset, value
        void (*calcul)(TotauxPiece&);
    };
    const Case cases[] = {
        {"a discount rate",
         {{PiedPieceView::kTauxRemise, "10"}},
         {{P::kRemise1Offset, 10}},
         parTaux},
        {"a discount amount",
         {{PiedPieceView::kMontantRemise, "3"}},
         {{P::kMontantRemise1Offset, 3}},
         parMontant},
        {"shipping costs", {{PiedPieceView::kPort, "15"}}, {{P::kMontantPortHTOffset, 15}}, rien},
        {"a discount and shipping",
         {{PiedPieceView::kTauxRemise, "10"}, {PiedPieceView::kPort, "15"}},
         {{P::kRemise1Offset, 10}, {P::kMontantPortHTOffset, 15}},
         parTaux},
        {"deposits already accounted",
         {{PiedPieceView::kAcomptes, "5"}},
         {{P::kAcomptesFacturesOffset, 5}},
         rien},
    };
    for (const Case& c : cases) {
        tx::ui::ModalScript script;
        NewDocument(kFacture, "C0001");
        CPiedTabView* footer = Tab<CPiedTabView>();
        ASSERT_NE(footer, nullptr);
        // The same amounts given to the totals layer over a copy of the document.
        std::vector<unsigned char> attendu(Doc()->Copie().GetBuffer(),
                                           Doc()->Copie().GetBuffer() + P::kBufferLength);
        TotauxPiece totaux(attendu.data());
        Doc()->Copie().Totaux().CopieCumuls(totaux);
        for (auto [offset, value] : c.fields)
            std::memcpy(attendu.data() + offset, &value, sizeof value);
        c.calcul(totaux);
        totaux.CalcTaxes();
        totaux.CalcNetAPayer();
        const P expected(attendu.data());

        for (auto [id, text] : c.typed)
            Type(*footer, id, text);
        EXPECT_EQ(Rec().NetCommercialHT(), expected.NetCommercialHT()) << c.what;
        EXPECT_EQ(Rec().NetTTC(), expected.NetTTC()) << c.what;
        EXPECT_EQ(Rec().NetAPayer(), expected.NetAPayer()) << c.what;
        EXPECT_EQ(Shown(*footer, PiedPieceView::kNetCommercial),
                  TexteMontant(expected.NetCommercialHT()).c_str())
            << c.what;
        EXPECT_EQ(Shown(*footer, PiedPieceView::kNetAPayer), NetShown(expected.NetAPayer()))
            << c.what;
        // The due dates follow the new net to pay.
        EXPECT_EQ(Rec().TotalEcheances(), expected.NetAPayer()) << c.what;
        EXPECT_EQ(script.Verify(), "") << c.what;
        Doc()->SetModifiedFlag(FALSE);
        CloseWindow();
    }
}

// Each discount is given as a rate or as an amount, as its radios show: a typed amount checks
// its radio and stays when the lines change; the rate radio gives the amount from the rate again.
// The two discounts' radios are independent of each other and of the tax summary's.
TEST_F(EntryTabsTest, TheDiscountRadiosKeepTheRateOrTheAmount) {
    using V = PiedPieceView;
    NewDocument(kFacture, "C0001");
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    const auto checked = [footer](UINT id) {
        CWnd* radio = footer->GetDlgItem(int(id));
        return radio != nullptr && radio->SendMessage(BM_GETCHECK) == 1;
    };
    EXPECT_TRUE(checked(V::kRemiseEnTaux) && checked(V::kRemiseSuppEnTaux));
    const bool tvaDetail = checked(V::kDetailTVA);

    Type(*footer, V::kMontantRemise, "5");
    EXPECT_TRUE(checked(V::kRemiseEnMontant));
    EXPECT_FALSE(checked(V::kRemiseEnTaux));
    EXPECT_TRUE(checked(V::kRemiseSuppEnTaux)) << "the second discount keeps its mode";
    EXPECT_EQ(checked(V::kDetailTVA), tvaDetail) << "the tax summary keeps its choice";
    AddLine("QUINC001", "3");
    EXPECT_EQ(Rec().MontantRemise1(), 5) << "an amount stays when the lines change";

    // Back to the rate: the amount is the rate's share of the gross total, as the totals give it.
    std::vector<unsigned char> attendu(Doc()->Copie().GetBuffer(),
                                       Doc()->Copie().GetBuffer() + tx::rec::Piece::kBufferLength);
    TotauxPiece totaux(attendu.data());
    Doc()->Copie().Totaux().CopieCumuls(totaux);
    tx::rec::Piece(attendu.data()).SetRemise1EnMontant(0);
    totaux.CalcRemise(true, false);
    footer->SendMessage(WM_COMMAND, MAKELONG(WORD(V::kRemiseEnTaux), BN_CLICKED));
    QApplication::processEvents();
    EXPECT_TRUE(checked(V::kRemiseEnTaux));
    EXPECT_EQ(Rec().Remise1EnMontant(), 0);
    EXPECT_EQ(Rec().MontantRemise1(), tx::rec::Piece(attendu.data()).MontantRemise1());
    const double taux = Rec().Remise1();
    AddLine("QUINC001", "4");
    EXPECT_EQ(Rec().Remise1(), taux) << "a rate stays when the lines change";
    EXPECT_GT(Rec().MontantRemise1(), 5);

    footer->SendMessage(WM_COMMAND, MAKELONG(WORD(V::kRemiseSuppEnMontant), BN_CLICKED));
    EXPECT_EQ(Rec().Remise2EnMontant(), 1);
    EXPECT_TRUE(checked(V::kRemiseSuppEnMontant) && checked(V::kRemiseEnTaux));
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

// With prices including tax the first discount may be taken on the totals including tax: the
// second discount and the cash discount give way and hide, the discount's amount is the one
// including tax, and turning the mode off gives the customer's cash discount rate back.
TEST_F(EntryTabsTest, TheTTCDiscountTakesTheFirstDiscountOnTheTotalsIncludingTax) {
    using V = PiedPieceView;
    {
        CClient customers;
        const auto code = tx::parties::CodeKey("C0001");
        ASSERT_GE(customers.GetEqual(0, code.data(), int(code.size())), 0);
        customers.Rec().SetTauxEscompte(2);
        ASSERT_GE(customers.Update(), 0);
    }
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0001");
    ASSERT_EQ(Rec().Escompte(), 2);
    auto* tabbed = Tab<CFactureTabbedView>();
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_TRUE(tabbed != nullptr && footer != nullptr);
    CXTPTaskPanel& panel = m_app->GetMainFrame()->GetTaskPanel();
    const auto link = [&panel] {
        panel.UpdateLinks();
        return panel.FindLink(V::kCmdRemiseTTC);
    };
    const auto visible = [footer](UINT id) {
        CWnd* control = footer->GetDlgItem(int(id));
        return control != nullptr && control->GetWidget()->isVisibleTo(footer->GetWidget());
    };
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabPied));
    ASSERT_NE(link(), nullptr);
    EXPECT_FALSE(link()->isEnabled()) << "prices excluding tax";

    auto* prixTTC = qobject_cast<QCheckBox*>(
        Tab<CEnteteTabView>()->GetDlgItem(EntetePieceView::kModeTTC)->GetWidget());
    ASSERT_NE(prixTTC, nullptr);
    prixTTC->click();
    QApplication::processEvents();
    ASSERT_EQ(Rec().ModeTTC(), 1);
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabPied));
    ASSERT_TRUE(link()->isEnabled());
    EXPECT_TRUE(panel.ClickLink(V::kCmdRemiseTTC));
    QApplication::processEvents();
    EXPECT_EQ(Rec().RemiseSurTTC(), 1);
    EXPECT_EQ(Rec().Escompte(), 0) << "no cash discount in the mode";
    EXPECT_EQ(Shown(*footer, V::kLibelleBrut), "Brut TTC :");
    EXPECT_EQ(Shown(*footer, V::kTotalHT), TexteMontant(Rec().TotalTTCBrut()).c_str());
    for (const UINT id : {V::kTauxRemiseSupp, V::kTauxEscompte, V::kNetFinancier})
        EXPECT_FALSE(visible(id)) << id;

    // A rate gives the discount on the gross including tax; an amount gives the rate.
    Type(*footer, V::kTauxRemise, "10");
    const double remise = Arrondi((Rec().TotalTTCBrut() - Rec().TTCHorsRemise()) / 10);
    EXPECT_EQ(Rec().MontantRemiseTTC(), remise);
    EXPECT_EQ(Shown(*footer, V::kMontantRemise), TexteMontant(remise).c_str());
    EXPECT_EQ(Rec().NetAPayer(), Arrondi(Rec().TotalTTCBrut() - remise));
    EXPECT_EQ(Shown(*footer, V::kNetCommercial),
              TexteMontant(Rec().TotalTTCBrut() - remise).c_str());
    Type(*footer, V::kMontantRemise, "1");
    EXPECT_EQ(Rec().RemiseTTCEnMontant(), 1);
    EXPECT_EQ(Rec().Remise1EnMontant(), 0);
    EXPECT_EQ(Rec().NetAPayer(), Arrondi(Rec().TotalTTCBrut() - 1));
    EXPECT_EQ(footer->GetDlgItem(V::kRemiseEnMontant)->SendMessage(BM_GETCHECK), 1);
    // A net to pay reads red, and blue once the discount makes it negative.
    const auto couleur = [footer] {
        return footer->GetDlgItem(V::kNetAPayer)
            ->GetWidget()
            ->palette()
            .color(QPalette::WindowText);
    };
    EXPECT_EQ(couleur(), QColor(Qt::red));
    Type(*footer, V::kMontantRemise, "100000");
    EXPECT_EQ(Shown(*footer, V::kNetAPayer), NetShown(Rec().NetAPayer()));
    EXPECT_LT(Rec().NetAPayer(), 0);
    EXPECT_EQ(couleur(), QColor(Qt::blue));
    Type(*footer, V::kMontantRemise, "1");

    EXPECT_TRUE(panel.ClickLink(V::kCmdRemiseTTC));
    QApplication::processEvents();
    EXPECT_EQ(Rec().RemiseSurTTC(), 0);
    EXPECT_EQ(Rec().Escompte(), 2) << "the customer's cash discount comes back";
    EXPECT_EQ(Shown(*footer, V::kLibelleBrut), "Brut HT :");
    EXPECT_EQ(Shown(*footer, V::kMontantRemise), TexteMontant(Rec().MontantRemise1()).c_str());
    EXPECT_TRUE(visible(V::kTauxRemiseSupp) && visible(V::kTauxEscompte));
    // The figures kept for the whole document are shown with them.
    EXPECT_EQ(Shown(*footer, V::kMarge), TexteMontant(Rec().MargeApresRemises()).c_str());
    EXPECT_EQ(Shown(*footer, V::kTotalTVA), TexteMontant(Rec().TotalTVA()).c_str());
    EXPECT_EQ(script.Verify(), "");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

// A till document's footer is the till's: its net is excluding tax and it has no cash
// discount, net financier, net to pay or deposits.
// Beside the party, the header marks a party the document's checks refused, or a till receipt;
// an invoice for a party that was taken shows no mark.
TEST_F(EntryTabsTest, TheHeaderMarksARefusedPartyOrATillReceipt) {
    const auto mark = [this]() -> std::string {
        CEnteteTabView* header = Tab<CEnteteTabView>();
        if (header == nullptr)
            return "no header";
        CWnd* icon = header->GetDlgItem(int(EntetePieceView::kIconeTiers));
        if (icon == nullptr)
            return "no mark";
        auto* label = qobject_cast<QLabel*>(icon->GetWidget());
        if (!label->isVisibleTo(header->GetWidget()))
            return "hidden";
        const QPixmap shown = label->pixmap();
        for (const UINT image : {EntetePieceView::kImageTiersRefuse, EntetePieceView::kImageCaisse})
            if (!shown.isNull() &&
                shown.toImage() == tx::ui::ImageResource(image).pixmap(shown.size()).toImage())
                return std::to_string(image);
        return "another picture";
    };
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0001");
    EXPECT_EQ(mark(), "hidden");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
    NewDocument(kTicket, "C0001");
    EXPECT_EQ(mark(), std::to_string(EntetePieceView::kImageCaisse));
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();

    CClient customers;
    const auto code = tx::parties::CodeKey("C0100");
    const int32_t pos = customers.GetEqual(0, code.data(), int(code.size()));
    ASSERT_GE(pos, 0);
    customers.Rec().SetCompteBloque(1);
    ASSERT_GE(customers.Update(pos), 0);
    OpenNewWaitingDocument(kFacture);
    script.ExpectMessageBox(IDOK, "C0100");
    ChooseParty("C0100");
    ASSERT_TRUE(Doc()->IsPartyRefused());
    EXPECT_EQ(mark(), std::to_string(EntetePieceView::kImageTiersRefuse));
    EXPECT_EQ(script.Verify(), "");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

TEST_F(EntryTabsTest, ATillDocumentsFooterShowsTheTillsTotals) {
    using V = PiedPieceView;
    tx::ui::ModalScript script;
    NewDocument(kTicket, "C0001");
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(Shown(*footer, V::kCadreTiers), "Caisse");
    EXPECT_EQ(Shown(*footer, V::kLibelleNetCommercial), "Net HT :");
    for (const UINT id : {V::kTauxEscompte, V::kNetFinancier, V::kNetAPayer, V::kAcomptes})
        EXPECT_FALSE(footer->GetDlgItem(int(id))->GetWidget()->isVisibleTo(footer->GetWidget()))
            << id;
    EXPECT_TRUE(
        footer->GetDlgItem(V::kTauxRemiseSupp)->GetWidget()->isVisibleTo(footer->GetWidget()));
    EXPECT_EQ(script.Verify(), "");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

TEST_F(EntryTabsTest, TheFooterShowsTheTaxSummaryAndTheVATDetailOfTheEcoContributions) {
    // QUINC001 bears the electrical equipment levy 4, 0.50 a unit.
    Store<tx::rec::DEEE>([](tx::rec::DEEE& d) {
        d.SetNumDEEE(4);
        d.SetMontantTTC(0.5);
    });
    {
        CArticle items;
        ASSERT_GE(items.GetEqualCode("QUINC001"), 0);
        items.Rec().SetReglageFamCourt2(4);
        ASSERT_GE(items.Update(), 0);
    }
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0001");
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    Doc()->UpdateAllViews(nullptr, tx::entry::kHintMontants);
    const auto hidden = [footer](UINT id) {
        return footer->GetDlgItem(int(id))->GetWidget()->isHidden();
    };
    // The VAT code the line was taxed at.
    int code = 0;
    while (code < 9 && Rec().BaseTVA(code) == 0)
        ++code;
    ASSERT_NE(Rec().BaseTVA(code), 0);
    CGrilleTaux& taxes = footer->GetGrilleTaxes();
    // Every code up to the one taxed, whatever codes below it have no base.
    ASSERT_GE(taxes.GetRowCount(), code + 1);
    EXPECT_EQ(taxes.GetCellText(code, CGrilleTaux::kColBase),
              TexteMontant(Rec().BaseTVA(code)).c_str());
    EXPECT_EQ(taxes.GetCellText(code, CGrilleTaux::kColMontant),
              TexteMontant(Rec().MontantTVA(code)).c_str());
    // The parafiscal taxes: none on this item.
    footer->SendMessage(WM_COMMAND, PiedPieceView::kDetailTPF, 0);
    EXPECT_EQ(taxes.GetCellText(code, CGrilleTaux::kColBase), TexteMontant(0).c_str());
    footer->SendMessage(WM_COMMAND, PiedPieceView::kDetailTVA, 0);
    EXPECT_EQ(taxes.GetCellText(code, CGrilleTaux::kColBase),
              TexteMontant(Rec().BaseTVA(code)).c_str());

    // Two units at 0.50: the levy's total, its detail by VAT code behind the link.
    EXPECT_EQ(Rec().TotalDEEE(), 1.0);
    EXPECT_EQ(Shown(*footer, PiedPieceView::kTotalDEEE), TexteMontant(1.0).c_str());
    EXPECT_FALSE(hidden(PiedPieceView::kLienDEEE));
    EXPECT_TRUE(hidden(PiedPieceView::kLibelleDEEE));
    EXPECT_TRUE(hidden(PiedPieceView::kLienEcoMobilier)) << "no furniture contribution";
    script.ExpectDialog(CDlgTVADEEE::IDD, [&](CWnd& dialog) {
        CGrilleTaux& detail = static_cast<CDlgTVADEEE&>(dialog).GetGrille();
        // The dossier's rates stand on codes 1 to 3: codes 0 to 3.
        EXPECT_EQ(detail.GetRowCount(), 4);
        EXPECT_EQ(detail.GetCellText(code, CGrilleTaux::kColBase),
                  TexteMontant(Rec().DEEEHT(code)).c_str());
        EXPECT_EQ(detail.GetCellText(code, CGrilleTaux::kColMontant),
                  TexteMontant(Rec().DEEETVA(code)).c_str());
        EXPECT_NEAR(Rec().DEEEHT(code) + Rec().DEEETVA(code), 1.0, 1e-9);
        return IDOK;
    });
    footer->SendMessage(WM_COMMAND, MAKELONG(WORD(PiedPieceView::kLienDEEE), WORD(BN_CLICKED)),
                        LPARAM(footer->GetDlgItem(int(PiedPieceView::kLienDEEE))));
    EXPECT_EQ(script.Verify(), "");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

TEST(EntryTaxRows, TheSummariesListTheCodesUpToTheLastOneUsed) {
    std::vector<unsigned char> record(tx::rec::Piece::kBufferLength);
    tx::rec::Piece p(record.data());
    using tx::entry::DetailTaxes;
    // Rates on codes 1 to 3: the eco-contribution details show codes 0 to 3; the purchase
    // footer codes 1 to 4.
    for (int code = 1; code <= 3; ++code)
        p.SetTauxTVA(code, 5.0 * code);
    EXPECT_EQ(tx::entry::LignesDetailEco(record.data(), DetailTaxes::DEEE).size(), 4u);
    EXPECT_EQ(tx::entry::LignesPiedAchat(record.data()).size(), 4u);
    EXPECT_EQ(tx::entry::LignesPiedAchat(record.data())[0].taux, 5.0);
    // No base at all: one row; a base on code 4 alone: codes 0 to 4.
    EXPECT_EQ(tx::entry::LignesPiedVente(record.data(), DetailTaxes::TVA).size(), 1u);
    p.SetBaseTVA(4, 100);
    p.SetMontantTVA(4, 20);
    const auto rows = tx::entry::LignesPiedVente(record.data(), DetailTaxes::TVA);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[4].base, 100);
    EXPECT_EQ(rows[4].montant, 20);
    // All rates zero: one row, code 0.
    std::fill(record.begin(), record.end(), 0);
    EXPECT_EQ(tx::entry::LignesDetailEco(record.data(), DetailTaxes::EcoMobilier).size(), 1u);
}

TEST_F(EntryTabsTest, APaymentSettlesTheDueDatesAndTheRemainingAmount) {
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0100");
    CReglementsTabView* paiements = Tab<CReglementsTabView>();
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(paiements, nullptr);
    ASSERT_NE(echeances, nullptr);
    const double net = Rec().NetAPayer();
    ASSERT_GT(net, 5);

    // A payment refused: an unknown method says so, a zero amount does not.
    script.ExpectMessageBox(IDOK, "Mode de r\xE8glement incorrect");
    EXPECT_FALSE(Enter(*paiements, "10/01/2026", "XXX", "5"));
    EXPECT_FALSE(Enter(*paiements, "10/01/2026", "CHQ", "0"));
    EXPECT_TRUE(Rows(*paiements).empty());

    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    const auto visible = [footer](UINT id) {
        CWnd* control = footer->GetDlgItem(int(id));
        return control != nullptr && control->GetWidget()->isVisibleTo(footer->GetWidget());
    };
    EXPECT_TRUE(visible(PiedPieceView::kJours) && visible(PiedPieceView::kPaiement));
    EXPECT_FALSE(visible(PiedPieceView::kModeTermesAffiche));

    ASSERT_TRUE(Enter(*paiements, "10/01/2026", "CHQ", "5"));
    ASSERT_EQ(Rows(*paiements).size(), 1u);
    EXPECT_EQ(Rec().TotalPaiements(), 5);
    // Paid, the terms are summed up on the footer; one payment is still entered there, two
    // only show their total.
    EXPECT_FALSE(visible(PiedPieceView::kJours));
    EXPECT_TRUE(visible(PiedPieceView::kModeTermesAffiche) && visible(PiedPieceView::kPaiement));
    EXPECT_EQ(Shown(*footer, PiedPieceView::kModeTermesAffiche), "VIR30");
    ASSERT_TRUE(Enter(*paiements, "11/01/2026", "CHQ", "1"));
    EXPECT_FALSE(visible(PiedPieceView::kPaiement) || visible(PiedPieceView::kLienReglement));
    EXPECT_TRUE(visible(PiedPieceView::kTotalReglements));
    EXPECT_EQ(Shown(*footer, PiedPieceView::kPaiementAffiche), TexteMontant(6).c_str());
    Select(*paiements, 1);
    ASSERT_TRUE(paiements->Supprimer());
    EXPECT_EQ(Rec().TotalPaiements(), 5);
    EXPECT_EQ(Rec().NetAPayer(), Arrondi(net - 5));
    EXPECT_EQ(Shown(*paiements, CReglementsTabView::kTotalReglements), NetShown(5));
    EXPECT_EQ(Shown(*paiements, CReglementsTabView::kNetAPayer), NetShown(net - 5));
    EXPECT_EQ(Shown(*paiements, CReglementsTabView::kTotalTTC), NetShown(net));
    // One due date settled by the payment, one at the terms for the rest; nothing left.
    double regle = 0, total = 0;
    CGEcheanceTemp& table = Doc()->Reglements().Echeances();
    Doc()->Copie().SetKeyRangeEcheances(table);
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
        regle += table.Rec().Regle();
        total += table.Rec().Montant();
    }
    EXPECT_EQ(Rows(*echeances).size(), 2u);
    EXPECT_EQ(Arrondi(regle), 5);
    EXPECT_EQ(Arrondi(total), net);
    // The due dates' totals read in the document's currency, as the payments' do.
    EXPECT_EQ(Shown(*echeances, CEcheancesTabView::kACouvrir), NetShown(net));
    EXPECT_EQ(Shown(*echeances, CEcheancesTabView::kTotalEcheances), NetShown(net));
    EXPECT_EQ(Shown(*echeances, CEcheancesTabView::kReste), NetShown(0));

    // The payment removed gives everything back.
    Select(*paiements, 0);
    ASSERT_TRUE(paiements->Supprimer());
    EXPECT_TRUE(Rows(*paiements).empty());
    EXPECT_EQ(Rec().TotalPaiements(), 0);
    EXPECT_EQ(Rec().NetAPayer(), net);
    EXPECT_EQ(Rec().TotalEcheances(), net);
    EXPECT_TRUE(visible(PiedPieceView::kJours));
    EXPECT_EQ(script.Verify(), "");
}

// The footer's amounts are amount edits in the document's currency with the calculator, and the
// amounts of the payments and due dates drop it from their cells: typed or worked out, every
// amount is kept to the cent shown; a text that is no amount is refused and changes nothing.
TEST_F(EntryTabsTest, AmountsAreTypedOrWorkedOutToTheCent) {
    using P = tx::rec::Piece;
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0100");
    CPiedTabView* footer = Tab<CPiedTabView>();
    ASSERT_NE(footer, nullptr);
    for (const UINT id : {PiedPieceView::kMontantRemise, PiedPieceView::kPort,
                          PiedPieceView::kDivers, PiedPieceView::kAcomptes}) {
        auto* amount = dynamic_cast<ECurrencyEdit*>(footer->GetDlgItem(int(id)));
        ASSERT_NE(amount, nullptr) << id;
        EXPECT_EQ(NetShown(0),
                  std::string(TexteMontant(0).c_str()) + " " + amount->GetCurrencySymbol().c_str())
            << "the document's currency follows the amount " << id;
    }
    auto& port = dynamic_cast<ECurrencyEdit&>(*footer->GetDlgItem(int(PiedPieceView::kPort)));
    const auto portStored = [this] {
        double value = 0;
        std::memcpy(&value, Doc()->Copie().GetBuffer() + P::kMontantPortHTOffset, sizeof value);
        return value;
    };
    Type(*footer, PiedPieceView::kPort, "1 234,56");
    EXPECT_EQ(portStored(), 1234.56);
    Type(*footer, PiedPieceView::kPort, "1,005");
    EXPECT_EQ(portStored(), 1.01);
    script.ExpectMessageBox(IDOK, "Valeur invalide");
    Type(*footer, PiedPieceView::kPort, "12,3,4");
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(portStored(), 1.01);
    port.SetWindowText("1,01");
    port.OnClicked();
    ASSERT_NE(port.GetCalculator(), nullptr);
    for (const char key : {'/', '3'})
        port.GetCalculator()->Press(key);
    port.GetCalculator()->PressEnter();
    QApplication::processEvents();
    EXPECT_EQ(portStored(), 0.34);
    EXPECT_EQ(Shown(*footer, PiedPieceView::kNetAPayer), NetShown(Rec().NetAPayer()));

    CReglementsTabView* paiements = Tab<CReglementsTabView>();
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(paiements, nullptr);
    ASSERT_NE(echeances, nullptr);
    EXPECT_TRUE(echeances->GetGrille().IsAmountCol(CEcheancesPieceMsg::kColMontant));
    EXPECT_FALSE(echeances->GetGrille().IsAmountCol(CEcheancesPieceMsg::kColDate));
    EGrid& grid = paiements->GetGrille();
    EXPECT_TRUE(grid.IsAmountCol(CReglementsPieceMsg::kColMontant));
    ASSERT_TRUE(Enter(*paiements, "10/01/2026", "CHQ", "2,005"));
    EXPECT_EQ(Rec().TotalPaiements(), 2.01);
    Select(*paiements, 0);
    ASSERT_TRUE(grid.OpenCalculator(CReglementsPieceMsg::kColMontant, "2,01"));
    ASSERT_NE(grid.GetCalculator(), nullptr);
    for (const char key : {'*', '1', ',', '5'})
        grid.GetCalculator()->Press(key);
    grid.GetCalculator()->PressEnter();
    ASSERT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(Cell(*paiements, 0, CReglementsPieceMsg::kColMontant), TexteMontant(3.02).c_str());
    EXPECT_EQ(Rec().TotalPaiements(), 3.02);
    EXPECT_EQ(script.Verify(), "");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

TEST_F(EntryTabsTest, AnEarlyDueDateStopsTheSaveAndDueDatesNotCoveringTheDocumentAreMadeAgain) {
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0100");
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(echeances, nullptr);
    const double net = Rec().NetAPayer();
    const auto jour = [this](int jours) {
        EDate date = Rec().DatePiece();
        date.Add(jours, 0, 0);
        return Date(date);
    };
    // A due date before the document's own: the save says so and stops.
    const std::string avant = jour(-5);
    ASSERT_TRUE(Enter(*echeances, avant.c_str(), "CHQ", "4"));
    EXPECT_EQ(Rows(*echeances).size(), 2u);
    EXPECT_EQ(Shown(*echeances, CEcheancesTabView::kTotalEcheances), NetShown(net + 4));
    EXPECT_EQ(Shown(*echeances, CEcheancesTabView::kReste), NetShown(-4));
    script.ExpectMessageBox(IDYES, "nregistrer");
    script.ExpectMessageBox(IDOK, "est inf\xE9rieure \xE0 la date de pi");
    Command(57603);
    EXPECT_FALSE(Doc()->IsStored());
    EXPECT_EQ(script.Verify(), "");

    // Moved after it, the due dates still cover more than the document: the save makes them
    // again from the terms, and they cover it exactly.
    EGrid& grid = echeances->GetGrille();
    for (int i = 0; i < grid.GetRowCount(); ++i)
        if (grid.GetCellText(i, CEcheancesPieceMsg::kColDate).c_str() == avant)
            Select(*echeances, i);
    ASSERT_TRUE(echeances->Supprimer());
    ASSERT_TRUE(Enter(*echeances, jour(5).c_str(), "CHQ", "4"));
    EXPECT_EQ(Doc()->ResteARepartir(), -4);
    tx::ui::ModalScript save;
    save.ExpectMessageBox(IDYES, "nregistrer");
    Command(57603);
    EXPECT_TRUE(Doc()->IsStored());
    EXPECT_EQ(Rec().TotalEcheances(), net);
    EXPECT_EQ(Doc()->ResteARepartir(), 0);
    EXPECT_EQ(save.Verify(), "");
}

TEST_F(EntryTabsTest, EqualDueDatesShareTheNetToPayAndBalancingFillsWhatIsLeft) {
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0100");
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(echeances, nullptr);
    const double net = Rec().NetAPayer();
    script.ExpectDialog(CNouvellesEcheances::kTemplate, [](CWnd& dialog) {
        dialog.SetDlgItemText(CNouvellesEcheances::kNombre, "3");
        dialog.SetDlgItemText(CNouvellesEcheances::kJours, "30");
        return IDOK;
    });
    echeances->SendMessage(WM_COMMAND, MAKELONG(WORD(CEcheancesTabView::kNouvelles), BN_CLICKED),
                           LPARAM(echeances->GetDlgItem(CEcheancesTabView::kNouvelles)));
    QApplication::processEvents();
    ASSERT_EQ(Rows(*echeances).size(), 3u);
    EXPECT_EQ(Rec().TotalEcheances(), net);
    EXPECT_EQ(Shown(*echeances, CEcheancesTabView::kReste), NetShown(0));
    EXPECT_FALSE(echeances->GetDlgItem(CEcheancesTabView::kSolder)->IsWindowEnabled());

    // One removed leaves a third to spread; balancing brings it back.
    Select(*echeances, 0);
    ASSERT_TRUE(echeances->Supprimer());
    EXPECT_NE(Doc()->ResteARepartir(), 0);
    EXPECT_TRUE(echeances->GetDlgItem(CEcheancesTabView::kSolder)->IsWindowEnabled());
    echeances->SendMessage(WM_COMMAND, MAKELONG(WORD(CEcheancesTabView::kSolder), BN_CLICKED),
                           LPARAM(echeances->GetDlgItem(CEcheancesTabView::kSolder)));
    EXPECT_EQ(Doc()->ResteARepartir(), 0);
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(EntryTabsTest, ADueDateTypedInTheGridIsCheckedAndTakesItsTermsDateAndShare) {
    tx::ui::ModalScript script;
    // A method with its own terms: 45 days net.
    CModeRegl modes;
    modes.InitBuffer();
    modes.Rec().SetCodeModeRegl("T45");
    modes.Rec().SetLibelle("T45");
    modes.Rec().SetEcheance(1);
    modes.Rec().SetNbJours(0, 45);
    modes.Rec().SetPourcentage(0, 100);
    ASSERT_GE(modes.Insert(), 0);
    NewDocument(kFacture, "C0100");
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(echeances, nullptr);
    const double net = Rec().NetAPayer();
    const size_t avant = Rows(*echeances).size();

    // Refused: an unknown method says so, a zero amount does not.
    script.ExpectMessageBox(IDOK, "Mode de r\xE8glement incorrect");
    EXPECT_FALSE(Enter(*echeances, Date(Rec().DatePiece()).c_str(), "XXX", "4"));
    EXPECT_FALSE(Enter(*echeances, Date(Rec().DatePiece()).c_str(), "CHQ", "0"));
    EXPECT_EQ(Rows(*echeances).size(), avant);
    EXPECT_EQ(Rec().TotalEcheances(), net);
    EXPECT_EQ(script.Verify(), "");

    // The method's terms give the due date from the document date; the amount its share.
    EGrid& grid = echeances->GetGrille();
    ASSERT_TRUE(grid.OnInsert(-1));
    ASSERT_TRUE(grid.SetCellText(CEcheancesPieceMsg::kColMode, "T45"));
    ASSERT_TRUE(grid.SetCellText(CEcheancesPieceMsg::kColMontant, "4"));
    ASSERT_TRUE(grid.SaveCurrent());
    const auto ecrite = [this, &grid] {
        CGEcheanceTemp& table = Doc()->Reglements().Echeances();
        EXPECT_GE(table.RePos(grid.GetRowPosition(grid.GetFocusRow())), 0);
        return table.Rec();
    };
    const auto jours = [this](int n) {
        EDate date = Rec().DatePiece();
        date.Add(n, 0, 0);
        return Date(date);
    };
    EXPECT_EQ(ecrite().NbJours(), 45);
    EXPECT_EQ(Date(ecrite().DateEcheance()), jours(45));
    EXPECT_EQ(ecrite().PartDuTotal(), int(4 * 100 / net + 0.5));
    EXPECT_EQ(Rec().TotalEcheances(), Arrondi(net + 4));
    EXPECT_EQ(Shown(*echeances, CEcheancesTabView::kReste), NetShown(-4));
    EXPECT_TRUE(echeances->GetDlgItem(CEcheancesTabView::kSolder)->IsWindowEnabled());

    // Terms out of range go back to 1 and move the date; a changed amount moves the total.
    ASSERT_TRUE(grid.SetCellText(CEcheancesPieceMsg::kColJours, "400"));
    ASSERT_TRUE(grid.SetCellText(CEcheancesPieceMsg::kColMontant, "6"));
    ASSERT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(ecrite().NbJours(), 1);
    EXPECT_EQ(Date(ecrite().DateEcheance()), jours(1));
    EXPECT_EQ(Rec().TotalEcheances(), Arrondi(net + 6));

    // Deleted, it leaves the total; the due dates typed stay as they are.
    ASSERT_TRUE(echeances->Supprimer());
    EXPECT_EQ(Rec().TotalEcheances(), net);
    EXPECT_EQ(Rows(*echeances).size(), avant);
}

TEST_F(EntryTabsTest, ALineInsertedInAGridTabIsNumberedBetweenItsNeighbours) {
    NewDocument(kFacture, "C0100");
    CEcheancesTabView* echeances = Tab<CEcheancesTabView>();
    ASSERT_NE(echeances, nullptr);
    tx::ui::ModalScript script;
    script.ExpectDialog(CNouvellesEcheances::kTemplate, [](CWnd& dialog) {
        dialog.SetDlgItemText(CNouvellesEcheances::kNombre, "2");
        dialog.SetDlgItemText(CNouvellesEcheances::kJours, "30");
        return IDOK;
    });
    echeances->SendMessage(WM_COMMAND, MAKELONG(WORD(CEcheancesTabView::kNouvelles), BN_CLICKED),
                           LPARAM(echeances->GetDlgItem(CEcheancesTabView::kNouvelles)));
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EGrid& grid = echeances->GetGrille();
    ASSERT_EQ(grid.GetRowCount(), 2);
    CGEcheanceTemp& table = Doc()->Reglements().Echeances();
    const auto ligne = [&](int row) {
        EXPECT_GE(table.RePos(grid.GetRowPosition(row)), 0);
        return std::pair(table.Rec().NumEcheance(), table.Rec().Ordre());
    };
    const auto [premier, ordrePremier] = ligne(0);
    const auto [second, ordreSecond] = ligne(1);
    ASSERT_LT(premier, second);
    // Before a line: its number, half its order when the line above has another number, the
    // two orders' mean when it shares it; at the end: the next number.
    const struct {
        int row;
        int32_t number;
        double order;
    } cases[] = {
        {1, second, ordreSecond / 2}, {0, premier, ordrePremier / 2}, {-1, second + 1, DBL_MAX}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(grid.OnInsert(c.row));
        ASSERT_TRUE(grid.SetCellText(CEcheancesPieceMsg::kColMontant, "1"));
        ASSERT_TRUE(grid.SaveCurrent());
        EXPECT_EQ(table.Rec().NumEcheance(), c.number);
        EXPECT_EQ(table.Rec().Ordre(), c.order);
    }
    // Between the first two lines, which now share a number: their orders' mean.
    const auto [numero, ordre] = ligne(0);
    const auto [numeroApres, ordreApres] = ligne(1);
    ASSERT_EQ(numero, numeroApres);
    ASSERT_TRUE(grid.OnInsert(1));
    ASSERT_TRUE(grid.SetCellText(CEcheancesPieceMsg::kColMontant, "1"));
    ASSERT_TRUE(grid.SaveCurrent());
    EXPECT_EQ(table.Rec().NumEcheance(), numero);
    EXPECT_EQ(table.Rec().Ordre(), ordre / 2 + ordreApres / 2);
}

TEST_F(EntryTabsTest, APaymentInAnotherCurrencyIsConvertedAndAnUnknownCurrencyRefused) {
    AddCurrency("USD", "Dollar", 1.1);
    EDate today;
    today.Today();
    NewDocument(kFacture, "C0100");
    CReglementsTabView* paiements = Tab<CReglementsTabView>();
    ASSERT_NE(paiements, nullptr);
    EGrid& grid = paiements->GetGrille();
    const std::string date = Date(today);
    // The amount typed in the currency of the payment (`colonne`) or of the document.
    const auto type = [&](const char* devise, uint32_t colonne, const char* montant) {
        EXPECT_TRUE(grid.OnInsert(-1));
        EXPECT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColMode, "CHQ"));
        EXPECT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColDate, date.c_str()));
        EXPECT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColDevise, devise));
        EXPECT_TRUE(grid.SetCellText(colonne, montant));
    };
    tx::ui::ModalScript script;
    script.ExpectMessageBox(IDOK, "Code devise incorrect !");
    type("XYZ", CReglementsPieceMsg::kColMontant, "10");
    EXPECT_FALSE(grid.SaveCurrent());
    EXPECT_EQ(script.Verify(), "");
    grid.OnCancel();

    // 110 dollars at 1.10 a euro pay 100 euros of the invoice.
    type("USD", CReglementsPieceMsg::kColMontantDevise, "110");
    ASSERT_TRUE(grid.SaveCurrent());
    const tx::rec::Paiement p = Doc()->Reglements().Paiements().Rec();
    EXPECT_EQ(p.TauxDevise(), 1.1);
    EXPECT_EQ(p.Montant(), 100);
    EXPECT_EQ(Rec().TotalPaiements(), 100);
    EXPECT_EQ(Shown(*paiements, CReglementsTabView::kTotalReglements), NetShown(100));

    // A payment remitted to the bank is neither typed nor deleted.
    CPaiementTemp& table = Doc()->Reglements().Paiements();
    const int32_t pos = grid.GetRowPosition(grid.GetFocusRow());
    const auto remis = [&](uint8_t flag) {
        ASSERT_GE(table.RePos(pos), 0);
        table.Rec().SetRemisEnBanque(flag);
        ASSERT_GE(table.Update(pos), 0);
    };
    remis(1);
    EXPECT_FALSE(grid.SetCellText(CReglementsPieceMsg::kColMontantDevise, "55"));
    EXPECT_FALSE(paiements->Supprimer());
    EXPECT_EQ(Rows(*paiements).size(), 1u);
    remis(0);
    EXPECT_TRUE(paiements->Supprimer());
    EXPECT_EQ(Rec().TotalPaiements(), 0);
}

// A down payment typed on an order leaves its net excluding tax less the deposit's: the payments
// tab reads what the lines come to less the deposit, also after a line is added, not the
// deposit's amount below zero.
TEST_F(EntryTabsTest, ADownPaymentLeavesTheOrdersNetLessTheDeposit) {
    NewDocument(kCommandeClient, "C0100");
    CReglementsTabView* paiements = Tab<CReglementsTabView>();
    ASSERT_NE(paiements, nullptr);
    EGrid& grid = paiements->GetGrille();
    ASSERT_TRUE(grid.OnInsert(-1));
    ASSERT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColMode, "CHQ"));
    ASSERT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColDate, Date(Rec().DatePiece()).c_str()));
    ASSERT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColMontant, "5"));
    ASSERT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColAcompte, "1"));
    ASSERT_TRUE(grid.SaveCurrent());
    QApplication::processEvents();
    ASSERT_EQ(Rec().AcomptesHT(), 5) << "a deposit at VAT code 0";
    const auto netShown = [&] {
        return std::make_pair(Shown(*paiements, CReglementsTabView::kNetHT),
                              Shown(*paiements, CReglementsTabView::kMontantHT));
    };
    const auto expected = [&] {
        return std::make_pair(std::string(TexteMontant(Rec().NetFinancierHT() - 5).c_str()),
                              std::string(TexteMontant(Rec().NetFinancierHT()).c_str()));
    };
    EXPECT_EQ(netShown(), expected());
    EXPECT_GT(Rec().NetFinancierHT(), 5);

    Tab<CFactureTabbedView>()->SelectTab(Tab<CFactureTabbedView>()->FindTab(tx::entry::kTabCorps));
    AddLine("QUINC001", "3");
    Tab<CFactureTabbedView>()->SelectTab(
        Tab<CFactureTabbedView>()->FindTab(tx::entry::kTabReglements));
    QApplication::processEvents();
    EXPECT_EQ(netShown(), expected());
}

TEST_F(EntryTabsTest, APaymentTypedWhileItsTabIsHiddenStaysThroughTheOtherTabs) {
    // A customer without payment terms of its own.
    CClient customers;
    customers.InitBuffer();
    customers.Rec().SetsCliCode("C0300");
    customers.Rec().SetsCliRaisonSoc("Sans Conditions");
    ASSERT_GE(customers.Insert(), 0);
    NewDocument(kFacture, "C0300");
    auto* tabbed = Tab<CFactureTabbedView>();
    CReglementsTabView* paiements = Tab<CReglementsTabView>();
    ASSERT_TRUE(tabbed != nullptr && paiements != nullptr);
    const double net = Rec().NetAPayer();
    ASSERT_TRUE(Enter(*paiements, Date(Rec().DatePiece()).c_str(), "CHQ", "5"));
    for (tx::entry::TabPosition tab : {tx::entry::kTabEntete, tx::entry::kTabCorps,
                                       tx::entry::kTabPied, tx::entry::kTabReglements}) {
        SCOPED_TRACE(int(tab));
        tabbed->SelectTab(tabbed->FindTab(tab));
        QApplication::processEvents();
        EXPECT_EQ(Rec().TotalPaiements(), 5);
        EXPECT_EQ(Rec().NetAPayer(), Arrondi(net - 5));
    }
    EXPECT_EQ(Shown(*paiements, CReglementsTabView::kTotalReglements), NetShown(5));
    EXPECT_EQ(Rows(*paiements).size(), 1u);
}

// An order's down payment marked as a deposit comes off its net excluding tax, once, however
// often the payments page is left for the lines and entered again.
TEST_F(EntryTabsTest, ADepositComesOffTheNetExcludingTaxOnce) {
    NewDocument(kCommandeClient, "C0100");
    auto* tabbed = Tab<CFactureTabbedView>();
    CReglementsTabView* paiements = Tab<CReglementsTabView>();
    ASSERT_TRUE(tabbed != nullptr && paiements != nullptr);
    const auto enter = [tabbed](tx::entry::TabPosition tab) {
        tabbed->SelectTab(tabbed->FindTab(tab));
        QApplication::processEvents();
    };
    enter(tx::entry::kTabCorps);
    enter(tx::entry::kTabReglements);
    const double ht = Rec().NetFinancierHT();
    ASSERT_GT(ht, 5);
    EGrid& grid = paiements->GetGrille();
    ASSERT_TRUE(grid.OnInsert(-1));
    ASSERT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColMode, "CHQ"));
    ASSERT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColDate, Date(Rec().DatePiece()).c_str()));
    ASSERT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColMontant, "5"));
    ASSERT_TRUE(grid.SaveCurrent());
    ASSERT_TRUE(grid.SetCellText(CReglementsPieceMsg::kColAcompte, "1"));
    ASSERT_TRUE(grid.SaveCurrent());
    const double acompte = Rec().AcomptesHT();
    ASSERT_GT(acompte, 0);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(Rec().NetFinancierHTHorsAcomptes(), Arrondi(ht - acompte));
        EXPECT_EQ(Shown(*paiements, CReglementsTabView::kNetHT),
                  TexteMontant(ht - acompte).c_str());
        enter(tx::entry::kTabCorps);
        enter(tx::entry::kTabReglements);
        EXPECT_EQ(Rec().AcomptesHT(), acompte);
    }
}

TEST_F(EntryTabsTest, APurchaseDocumentHasItsOwnHeaderAndFooter) {
    tx::ui::ModalScript script;
    NewDocument(kFactureFournisseur, "F0001");
    CEnteteFrnTabView* header = Tab<CEnteteFrnTabView>();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->GetDlgItem(EntetePieceView::kRegime), nullptr) << "no tax regime";
    EXPECT_EQ(Shown(*header, EntetePieceView::kVille1), "Lyon");

    // The lead time and the delivery date follow each other from the document date.
    Type(*header, EntetePieceView::kDate, "02/02/2026");
    Type(*header, EntetePieceView::kDelai, "10");
    EXPECT_EQ(Date(Rec().DateSeconde()), "12/02/2026");
    Type(*header, header->GetLivraison().date, "22/02/2026");
    EXPECT_EQ(Rec().DelaiLivraison(), 20);
    EXPECT_EQ(Shown(*header, EntetePieceView::kDelai), "20");

    CPiedFrnTabView* footer = Tab<CPiedFrnTabView>();
    ASSERT_NE(footer, nullptr);
    const double brut = Rec().TotalHT();
    Type(*footer, PiedPieceView::kTauxRemise, "50");
    EXPECT_EQ(Rec().NetCommercialHT(), Arrondi(brut / 2));
    EXPECT_EQ(Shown(*footer, PiedPieceView::kNetCommercial), TexteMontant(brut / 2).c_str());
    EXPECT_EQ(footer->GetDlgItem(PiedPieceView::kMarge), nullptr) << "no margin";
    EXPECT_NE(footer->GetDlgItem(PiedPieceView::kPoidsNetAchat), nullptr);
    EXPECT_EQ(script.Verify(), "");
}

// Tab goes through the header as it is laid out, the fields bound to the document in their turn
// among the others: the party, its name, the dates, then each address from its box to its
// country.
// The lines tab's top row: the party's name, the date, the price basis and the currency stand
// inside their frames, under the frames' titles.
TEST_F(EntryTabsTest, TheLinesTabsTopRowStandsInsideItsFrames) {
    tx::ui::ModalScript script;
    NewDocument(kFacture, "C0100");
    auto* tabbed = Tab<CFactureTabbedView>();
    ASSERT_NE(tabbed, nullptr);
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabCorps));
    QApplication::processEvents();
    CFactureView* lines = Tab<CFactureView>();
    ASSERT_NE(lines, nullptr);
    // Each frame, then what stands in it.
    const std::vector<std::vector<UINT>> frames = {
        {25511, 26311}, {25423, 25234}, {25432, 25064, 25506}};
    const auto place = [&](UINT id) {
        const QWidget* w = lines->GetDlgItem(int(id))->GetWidget();
        return QRect(w->mapTo(w->window(), QPoint()), w->size());
    };
    for (const std::vector<UINT>& frame : frames) {
        const QWidget* box = lines->GetDlgItem(int(frame.front()))->GetWidget();
        const QRect inside(box->mapTo(box->window(), box->contentsRect().topLeft()),
                           box->contentsRect().size());
        for (size_t i = 1; i < frame.size(); ++i)
            EXPECT_TRUE(inside.contains(place(frame[i])))
                << frame[i] << " outside " << frame.front();
    }
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(EntryTabsTest, TabGoesThroughTheHeaderAsItIsLaidOut) {
    using V = EntetePieceView;
    constexpr UINT kCivilite = 25835; // the party's civility, a list the header does not bind
    tx::ui::ModalScript script;
    NewDocument(kCommandeFournisseur, "F0001");
    CEnteteFrnTabView* header = Tab<CEnteteFrnTabView>();
    ASSERT_NE(header, nullptr);
    const std::vector<UINT> order = {V::kCodeTiers,
                                     V::kNomTiers,
                                     V::kModeTTC,
                                     V::kAutoLiquidationAchat,
                                     kCivilite,
                                     V::kDate,
                                     header->GetLivraison().date,
                                     V::kDelai};
    const std::vector<UINT> billing = {V::kFicheAdresse1,  V::kAdresse1,    V::kChoixAdresse1,
                                       V::kLienCodePostal, V::kCodePostal1, V::kVille1,
                                       V::kLienContact,    V::kContact1,    V::kLienPays};
    for (const std::vector<UINT>& ids : {order, billing}) {
        header->GetDlgItem(int(ids.front()))->GetWidget()->setFocus();
        QApplication::processEvents();
        for (size_t i = 1; i < ids.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), header->GetDlgItem(int(ids[i]))->GetWidget())
                << "field " << i << ", id " << ids[i];
        }
    }
    EXPECT_EQ(script.Verify(), "");
}

// A party typed in a new document's code and left with Tab: the keyboard goes on to its name,
// which choosing the party has just opened to typing, not to the first button Tab found open.
TEST_F(EntryTabsTest, TabFromThePartysCodeGoesOnToItsName) {
    tx::ui::ModalScript script;
    OpenNewWaitingDocument(kCommandeFournisseur);
    CEnteteFrnTabView* header = Tab<CEnteteFrnTabView>();
    ASSERT_NE(header, nullptr);
    QWidget* code = header->GetDlgItem(EntetePieceView::kCodeTiers)->GetWidget();
    code->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(code, "F0001");
    QTest::keyClick(code, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(Rec().CodeTiers(), "F0001");
    EXPECT_EQ(QApplication::focusWidget(),
              header->GetDlgItem(EntetePieceView::kNomTiers)->GetWidget());
    EXPECT_EQ(script.Verify(), "");
}

TEST_F(EntryTabsTest, ADepositInvoiceTakesTheAmountReceivedWithItsMethod) {
    tx::ui::ModalScript script;
    CPiedFactureAcompteView* footer = NewDepositInvoice();
    ASSERT_NE(footer, nullptr);

    // An amount without a method is refused and goes back to nothing.
    script.ExpectMessageBox(IDOK, "Veuillez saisir le mode de r\xE8glement");
    Type(*footer, CPiedFactureAcompteView::kPaiement, "100");
    EXPECT_EQ(Rec().TotalPaiements(), 0);

    Type(*footer, CPiedFactureAcompteView::kModePaiement, "CHQ");
    Type(*footer, CPiedFactureAcompteView::kPaiement, "100");
    EXPECT_EQ(Rec().TotalPaiements(), 100);
    EXPECT_EQ(Rec().CodeModeReglPremier(), "CHQ");
    // The amount taken away takes its method with it.
    Type(*footer, CPiedFactureAcompteView::kPaiement, "0");
    EXPECT_EQ(Rec().TotalPaiements(), 0);
    EXPECT_EQ(Rec().CodeModeReglPremier(), "");
    EXPECT_EQ(Shown(*footer, CPiedFactureAcompteView::kModePaiement), "");
    EXPECT_EQ(script.Verify(), "");
}

// The footer shows the rate a deposit invoice made from a down payment is invoiced at.
TEST_F(EntryTabsTest, ADepositInvoicesFooterShowsTheRateOfItsDownPayment) {
    CPiedFactureAcompteView* footer = NewDepositInvoice();
    ASSERT_NE(footer, nullptr);
    Doc()->Copie().Totaux().CalcFactureAcompte(1, Rec().TauxTVA(1), 120);
    Doc()->UpdateAllViews(nullptr, tx::entry::kHintMontants);
    auto* base = dynamic_cast<CComboBox*>(footer->GetDlgItem(CPiedFactureAcompteView::kBaseTVA));
    ASSERT_NE(base, nullptr);
    ASSERT_GE(base->GetCurSel(), 0) << base->GetCount() << " rates";
    EXPECT_EQ(base->GetItemData(base->GetCurSel()), 1u);
    EXPECT_NE(Rec().TauxTVA(1), 0);
    Doc()->SetModifiedFlag(FALSE);
}

TEST_F(EntryTabsTest, AStandardTextFillsAnEmptyTextAndFollowsAWrittenOne) {
    OnlyStandardText();
    const auto texteDocument = [this] { return DocumentText(); };
    const auto choisit = ExpectStandardTexts;

    // A deposit invoice without text takes it from its footer's button.
    tx::ui::ModalScript script;
    CPiedFactureAcompteView* footer = NewDepositInvoice();
    ASSERT_NE(footer, nullptr);
    Doc()->SetModifiedFlag(FALSE);
    choisit(script, IDCANCEL);
    choisit(script, IDOK);
    for (int i = 0; i < 2; ++i)
        footer->SendMessage(WM_COMMAND,
                            MAKELONG(WORD(CPiedFactureAcompteView::kTextes), WORD(BN_CLICKED)),
                            LPARAM(footer->GetDlgItem(int(CPiedFactureAcompteView::kTextes))));
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(texteDocument(), "Paiement comptant");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(std::string(footer->GetTexte().GetRTF().RtfToText().c_str()), "Paiement comptant");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();

    // An invoice whose text is being typed: the standard text follows it.
    NewDocument(kFacture, "C0001");
    CPieceTabInfosView* infos = Tab<CPieceTabInfosView>();
    ASSERT_NE(infos, nullptr);
    Chaine tape("Livraison au quai 3");
    tape.SetRtfFromText(Chaine());
    infos->GetTexte().SetRTF(tape);
    tx::ui::ModalScript again;
    choisit(again, IDOK);
    infos->SendMessage(WM_COMMAND, CPieceTabInfosView::kCmdTexteStandard, 0);
    EXPECT_EQ(again.Verify(), "");
    EXPECT_EQ(texteDocument(), "Livraison au quai 3\r\nPaiement comptant");
    EXPECT_EQ(Shown(*infos, CPieceTabInfosView::kDate),
              std::string(Rec().DatePiece().DateToString(1).c_str()));
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();

    // A purchase document names its party a supplier.
    NewDocument(kFactureFournisseur, "F0001");
    infos = Tab<CPieceTabInfosView>();
    ASSERT_NE(infos, nullptr);
    EXPECT_EQ(Shown(*infos, CPieceTabInfosView::kGroupeTiers), "Fournisseur :");
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
}

// The information tab's external link: one of the field's 127 characters is kept as typed, a
// longer one is told and cut; a link shows the button that opens it, marks the document
// modified, is saved with it and is opened from the reopened document by the desktop.
TEST_F(EntryTabsTest, TheExternalLinkIsKeptWithTheDocumentAndOpenedFromIt) {
    NewDocument(kFacture, "C0001");
    CPieceTabInfosView* infos = Tab<CPieceTabInfosView>();
    ASSERT_NE(infos, nullptr);
    const auto edit = [&infos] {
        return qobject_cast<QLineEdit*>(infos->GetDlgItem(CPieceTabInfosView::kLien)->GetWidget());
    };
    const auto button = [&infos] {
        return infos->GetDlgItem(CPieceTabInfosView::kOuvreLien)
            ->GetWidget()
            ->isVisibleTo(infos->GetWidget());
    };
    ASSERT_NE(edit(), nullptr);
    EXPECT_FALSE(button()) << "no link, no button";

    const std::string longest(127, 'l');
    struct Case {
        std::string typed;
        const char* told;
        std::string kept;
    };
    for (const Case& c : {Case{longest + "x", "Lien trop long (128 caract\xE8res)", longest},
                          Case{"", nullptr, ""}, Case{longest, nullptr, longest}}) {
        Doc()->SetModifiedFlag(FALSE);
        tx::ui::ModalScript script;
        if (c.told)
            script.ExpectMessageBox(IDOK, c.told);
        edit()->setText(QString::fromStdString(c.typed));
        QApplication::processEvents();
        EXPECT_EQ(script.Verify(), "") << c.typed.size();
        EXPECT_EQ(std::string(Rec().LienExterne()), c.kept) << c.typed.size();
        EXPECT_EQ(edit()->text().toStdString(), c.kept) << c.typed.size();
        EXPECT_EQ(button(), !c.kept.empty()) << c.typed.size();
        EXPECT_TRUE(Doc()->IsModified()) << c.typed.size();
    }

    const std::string link = "https://exemple.fr/chantiers/12?lot=4";
    edit()->setText(QString::fromStdString(link));
    QApplication::processEvents();
    {
        tx::ui::ModalScript save;
        save.ExpectMessageBox(IDYES, "nregistrer");
        Command(57603);
        EXPECT_EQ(save.Verify(), "");
    }
    ASSERT_TRUE(Doc()->IsStored());
    const sPieceKey key = Doc()->Copie().Key();
    CloseWindow();
    CPiece stored;
    ASSERT_GE(stored.GetEqualPiece(key), 0);
    EXPECT_EQ(std::string(stored.Rec().LienExterne()), link);

    ASSERT_TRUE(m_app->OpenSalesPiece(&key));
    QApplication::processEvents();
    infos = Tab<CPieceTabInfosView>();
    ASSERT_NE(infos, nullptr);
    EXPECT_EQ(edit()->text().toStdString(), link);
    EXPECT_TRUE(button());
    EXPECT_FALSE(Doc()->IsModified()) << "showing the link changes nothing";
    tx::test::RecordingOpener opener(m_folder);
    infos->SendMessage(WM_COMMAND, MAKELONG(WORD(CPieceTabInfosView::kOuvreLien), WORD(BN_CLICKED)),
                       LPARAM(infos->GetDlgItem(int(CPieceTabInfosView::kOuvreLien))));
    EXPECT_EQ(opener.Opened(1), std::vector<std::string>{link});
}

// The navigation panel carries the commands of the window in front: on the information tab its
// standard-text link inserts the text there; the tabs that have no such command grey it, and
// the TTC discount no tab but the header answers stays greyed.
TEST_F(EntryTabsTest, ThePanelRunsTheStandardTextOnTheInformationTab) {
    OnlyStandardText();
    NewDocument(kFacture, "C0001");
    Doc()->SetModifiedFlag(FALSE);
    auto* tabbed = Tab<CFactureTabbedView>();
    ASSERT_NE(tabbed, nullptr);
    CXTPTaskPanel& panel = m_app->GetMainFrame()->GetTaskPanel();
    const auto enabled = [&panel](UINT id) {
        panel.UpdateLinks();
        const QAction* link = panel.FindLink(id);
        return link != nullptr && link->isEnabled();
    };
    constexpr UINT kTexteStandard = CPieceTabInfosView::kCmdTexteStandard;
    constexpr UINT kRemiseTTC = 20538, kEnregistrer = 20242;

    for (const auto tab : {tx::entry::kTabCorps, tx::entry::kTabPied}) {
        tabbed->SelectTab(tabbed->FindTab(tab));
        EXPECT_FALSE(enabled(kTexteStandard)) << tab;
        EXPECT_FALSE(panel.ClickLink(kTexteStandard)) << tab;
    }
    tabbed->SelectTab(tabbed->FindTab(tx::entry::kTabInfos));
    ASSERT_EQ(m_app->GetMainFrame()->MDIGetActive()->GetActiveView(), Tab<CPieceTabInfosView>());
    EXPECT_TRUE(enabled(kTexteStandard));
    EXPECT_FALSE(enabled(kRemiseTTC));
    EXPECT_FALSE(enabled(kEnregistrer)); // nothing changed yet

    tx::ui::ModalScript script;
    ExpectStandardTexts(script, IDOK);
    EXPECT_TRUE(panel.ClickLink(kTexteStandard));
    QApplication::processEvents();
    EXPECT_EQ(script.Verify(), "");
    EXPECT_EQ(DocumentText(), "Paiement comptant");
    EXPECT_EQ(std::string(Tab<CPieceTabInfosView>()->GetTexte().GetRTF().RtfToText().c_str()),
              "Paiement comptant");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_TRUE(enabled(kEnregistrer));
    Doc()->SetModifiedFlag(FALSE);
    CloseWindow();
    // No window: the window's commands are all greyed.
    for (const UINT id : {kTexteStandard, kRemiseTTC, kEnregistrer, 20778u})
        EXPECT_FALSE(enabled(id)) << id;
}

TEST_F(EntryTabsTest, TheSaveAsksWhichDownPaymentsGetADepositInvoice) {
    // Deposit invoices of the dossier, and payments still asking for or having one.
    const auto counts = [] {
        std::pair<int, int> n;
        CPiece pieces;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext())
            n.first += pieces.Rec().TypePiece() == kFactureAcompte ? 1 : 0;
        CPaiement payments;
        for (int32_t pos = payments.GetFirst(); pos >= 0; pos = payments.GetNext())
            n.second += payments.Rec().Acompte() != 0 ? 1 : 0;
        return n;
    };
    const struct {
        const char* what;
        int result;
        std::vector<int> unticked;
        int invoices;
    } cases[] = {{"all ticked", IDOK, {}, 3},
                 {"one unticked", IDOK, {1}, 2},
                 {"cancelled", IDCANCEL, {}, 0}};
    for (const auto& c : cases) {
        NewDocument(kFacture, "C0100");
        CReglementsTabView* paiements = Tab<CReglementsTabView>();
        ASSERT_NE(paiements, nullptr);
        // Dated today: no deposit invoice of the dossier comes later.
        EDate today;
        today.Today();
        for (const char* amount : {"1", "2", "3"})
            ASSERT_TRUE(Enter(*paiements, Date(today).c_str(), "CHQ", amount)) << c.what;
        // Each payment asks for a deposit invoice.
        CPaiementTemp& table = Doc()->Reglements().Paiements();
        Doc()->Copie().SetKeyRangePaiements(&table);
        for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext()) {
            table.Rec().SetAcompte(1);
            ASSERT_GE(table.Update(pos), 0);
        }
        const std::pair<int, int> before = counts();
        tx::ui::ModalScript script;
        std::vector<std::string> listed;
        script.ExpectMessageBox(IDYES, "nregistrer");
        script.ExpectDialog(CGenererFA::kTemplate, [&](CWnd& wnd) {
            CCheckListBox& list = static_cast<CGenererFA&>(wnd).GetListe();
            for (int i = 0; i < list.GetCount(); ++i) {
                listed.push_back(list.GetText(i));
                EXPECT_EQ(list.GetCheck(i), 1) << c.what;
            }
            for (int i : c.unticked)
                list.SetCheck(i, 0);
            return c.result;
        });
        Command(57603);
        EXPECT_EQ(script.Verify(), "") << c.what;
        ASSERT_EQ(listed.size(), 3u) << c.what;
        EXPECT_EQ(listed[1].rfind("CHQ ", 0), 0u) << listed[1];
        EXPECT_NE(listed[1].find(" : 2,00"), std::string::npos) << listed[1];
        // The unticked payments no longer ask for one.
        const std::pair<int, int> after = counts();
        EXPECT_EQ(after.first - before.first, c.invoices) << c.what;
        EXPECT_EQ(after.second - before.second, c.invoices) << c.what;
        CloseWindow();
    }
}

} // namespace
