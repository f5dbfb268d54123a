// The lists of sales and purchase documents over the program's own start, from the
// "&Impressions" > "Listes des pièces" commands: the kind chosen, its quote state, the
// three-state boxes and the customers, representatives, suppliers and currencies pages decide
// which documents the PDF lists, with the day subtotals and the grand total of those documents as
// the documents layer wrote them.
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportData.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionListePieces.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/RangePages.h"
#include "print/options/SelectionPages.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

namespace {

using namespace tx::documents;
using namespace tx::test;
using tx::ui::ModalScript;

constexpr UINT kSalesList = 6276, kPurchaseList = 6277;
constexpr const char* kSalesTitle = "Impression de la liste des pi\xE8"
                                    "ces de vente";
constexpr const char* kPurchaseTitle = "Impression de la liste des pi\xE8"
                                       "ces d'achat";
// The PDF files are named in UTF-8.
constexpr const char* kSalesPdf = "Impression de la liste des pièces de vente";
constexpr const char* kPurchasePdf = "Impression de la liste des pièces d'achat";
using Page = COptionPeriodeListePieces;
using Options = COptionListePieces;

class DocumentListPrintTest : public ListPrintTest {
protected:
    // Document `kind` `prefix` `number` of `date`, changed by `edit` once written; its total
    // excluding taxes.
    double At(EDate date, int kind, const char* prefix, int32_t number, double price,
              const std::function<void(tx::rec::Piece&)>& edit = nullptr) {
        m_date = date;
        const sPieceKey key = Document(kind, prefix, number, {{"A", "Farine", 1, price, 1}});
        CPiece pieces;
        EXPECT_GE(pieces.GetEqualPiece(key), 0);
        if (edit) {
            tx::rec::Piece rec = pieces.Rec();
            edit(rec);
            EXPECT_GE(pieces.GDataTable::Update(), 0);
        }
        return pieces.Rec().TotalHT();
    }
    // Runs the list of `command` to the PDF `pdf`, `act` choosing in its dialog; its text.
    std::string RunList(UINT command, const char* pdf, std::function<void(CPrintDlg&)> act) {
        std::filesystem::remove(m_folder / (std::string(pdf) + ".pdf"));
        ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(pdf);
    }
};

TEST_F(DocumentListPrintTest, TheSalesListKeepsTheQuotesOfTheStateChosen) {
    const double dv1 = At({2, 2, 2026}, kDevis, "DV", 1, 100, [](auto& p) { p.SetEtatDevis(2); });
    At({2, 2, 2026}, kDevis, "DV", 2, 333, [](auto& p) { p.SetEtatDevis(1); });
    const double dv3 = At({9, 2, 2026}, kDevis, "DV", 3, 40, [](auto& p) { p.SetEtatDevis(2); });
    // An invoice of the period and an accepted quote outside it are not listed.
    At({3, 2, 2026}, kFacture, "FC", 4, 777);
    At({3, 4, 2026}, kDevis, "DV", 5, 999, [](auto& p) { p.SetEtatDevis(2); });
    KeepPeriod(kSalesTitle, "2026-02-01", "2026-02-28");
    const std::string text = RunList(kSalesList, kSalesPdf, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kSalesTitle);
        CWnd& general = ShowPage(dialog, 0);
        ASSERT_TRUE(Choose(general, Page::IDC_KIND, "Devis"));
        EXPECT_TRUE(Shown(general, Page::IDC_QUOTE_STATE));
        ChooseIndex(general, Page::IDC_QUOTE_STATE, 3); // "Accepté", after "Tous les devis"
        // For quotes neither the credit-note nor the partial-delivery box applies.
        CWnd& options = ShowPageOf<COptionPiecesJournal>(dialog);
        EXPECT_FALSE(options.GetDlgItem(Options::IDC_CREDIT_NOTES)->IsWindowEnabled());
        EXPECT_FALSE(options.GetDlgItem(Options::IDC_PARTIAL_SALES)->IsWindowEnabled());
        EXPECT_TRUE(IsChecked(options, COptionPiecesJournal::IDC_DAY));
    });
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("Liste des devis"), std::string::npos) << text;
    for (const char* absent : {"333,00", "777,00", "999,00"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    EXPECT_EQ(Count(text, "Total du jour"), 2u) << text;
    EXPECT_NE(text.find(Amount(dv1)), std::string::npos) << text;
    EXPECT_NE(text.find(Amount(dv3)), std::string::npos) << text;
    EXPECT_NE(text.find(Amount(dv1 + dv3)), std::string::npos) << text;
    // The kind and state chosen are kept for the next list.
    const ERegKey key(kRegAppUser, kSalesTitle);
    EXPECT_EQ(ERegValue(key, "Type de Pi\xE8"
                             "ce")
                  .Get(int32_t(0)),
              kDevis);
    EXPECT_EQ(ERegValue(key, "Etat Devis").Get(int32_t(0)), 3);
}

TEST_F(DocumentListPrintTest, TheThreeStateBoxesKeepTheInvoicesWithOrWithoutTheirState) {
    const double printed =
        At({2, 2, 2026}, kFacture, "FC", 1, 110, [](auto& p) { p.SetImprime(1); });
    const double fresh = At({3, 2, 2026}, kFacture, "FC", 2, 220);
    const double credit = At({4, 2, 2026}, kFacture, "FC", 3, -30);
    KeepPeriod(kSalesTitle, "2026-02-01", "2026-02-28");
    // Box state (1 ticked, 2 indeterminate) by the number of clicks; what the list keeps.
    const struct {
        UINT box;
        int clicks;
        std::vector<double> kept, left;
    } cases[] = {
        {Options::IDC_PRINTED, 1, {printed}, {fresh, credit}},
        {Options::IDC_PRINTED, 2, {fresh, credit}, {printed}},
        {Options::IDC_CREDIT_NOTES, 1, {credit}, {printed, fresh}},
        {Options::IDC_CREDIT_NOTES, 2, {printed, fresh}, {credit}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.box << " x" << c.clicks);
        const std::string text = RunList(kSalesList, kSalesPdf, [&c](CPrintDlg& dialog) {
            ASSERT_TRUE(Choose(ShowPage(dialog, 0), Page::IDC_KIND, "Factures"));
            CWnd& options = ShowPageOf<COptionPiecesJournal>(dialog);
            EXPECT_TRUE(options.GetDlgItem(Options::IDC_CREDIT_NOTES)->IsWindowEnabled());
            for (int i = 0; i < c.clicks; ++i)
                Click(options, int(c.box));
        });
        EXPECT_NE(text.find("Liste des factures"), std::string::npos) << text;
        for (const double amount : c.kept)
            EXPECT_NE(text.find(Amount(amount)), std::string::npos) << amount << "\n" << text;
        for (const double amount : c.left)
            EXPECT_EQ(text.find(Amount(amount)), std::string::npos) << amount << "\n" << text;
    }
}

TEST_F(DocumentListPrintTest, ThePurchaseListKeepsThePartlyReceivedOrders) {
    m_party = "FRN01";
    const double partly = At({2, 2, 2026}, kCommandeFournisseur, "CF", 1, 150,
                             [](auto& p) { p.SetPartiellementLivre(1); });
    const double whole = At({3, 2, 2026}, kCommandeFournisseur, "CF", 2, 260);
    At({3, 2, 2026}, kFactureFournisseur, "FF", 3, 777);
    KeepPeriod(kPurchaseTitle, "2026-02-01", "2026-02-28");
    const std::string text = RunList(kPurchaseList, kPurchasePdf, [](CPrintDlg& dialog) {
        // Supplier orders are the purchase list's first kind; quotes have no state there.
        CWnd& general = ShowPage(dialog, 0);
        EXPECT_EQ(Chosen(general, Page::IDC_KIND), "Commandes Fournisseur");
        EXPECT_FALSE(Shown(general, Page::IDC_QUOTE_STATE));
        Click(ShowPageOf<COptionPiecesJournal>(dialog), Options::IDC_PARTIAL_PURCHASES);
    });
    EXPECT_NE(text.find("Liste des commandes fournisseurs"), std::string::npos) << text;
    EXPECT_NE(text.find(Amount(partly)), std::string::npos) << text;
    EXPECT_EQ(text.find(Amount(whole)), std::string::npos) << text;
    EXPECT_EQ(text.find("777,00"), std::string::npos) << text;
}

// The range pages keep the documents within their bounds: a customer or a currency that no
// longer exists does not bound, a representative that no longer exists does.
TEST_F(DocumentListPrintTest, TheRangePagesKeepTheDocumentsWithinTheirBounds) {
    Customer("C1", "Alpha");
    Customer("C2", "Beta");
    Representative("R1", "Rouge");
    Representative("R2", "Vert");
    Currency("USD", "Dollar", 1.1);
    Currency("GBP", "Livre", 0.9);
    Supplier("FRN01", "Moulins Reunis");
    Supplier("FRN02", "Salins du Midi");
    const auto parties = [](const char* party, const char* representative, const char* currency) {
        return [=](tx::rec::Piece& p) {
            p.SetCodeTiers(party);
            p.SetCodeRepresentant(representative);
            p.SetCodeDevise(currency);
        };
    };
    const double alpha = At({2, 2, 2026}, kFacture, "FC", 1, 110, parties("C1", "R1", ""));
    const double beta = At({3, 2, 2026}, kFacture, "FC", 2, 220, parties("C2", "R2", ""));
    const double gone = At({4, 2, 2026}, kFacture, "FC", 3, 440, parties("C9", "R9", "GBP"));
    const double mills =
        At({2, 2, 2026}, kCommandeFournisseur, "CF", 4, 150, parties("FRN01", "", ""));
    const double salt =
        At({3, 2, 2026}, kCommandeFournisseur, "CF", 5, 260, parties("FRN02", "", ""));
    KeepPeriod(kSalesTitle, "2026-02-01", "2026-02-28");
    KeepPeriod(kPurchaseTitle, "2026-02-01", "2026-02-28");
    const struct {
        const char* name;
        bool sales;
        DialogAction act;
        std::vector<double> kept, left;
    } cases[] = {
        {"the customer C1",
         true,
         TypeBounds(1, COptionClient::IDC_CUSTOMER_FROM, "C1", COptionClient::IDC_CUSTOMER_TO,
                    "C1"),
         {alpha},
         {beta, gone}},
        // R2 is the last representative: the bound runs to the end, where R9 does not exist.
        {"the representatives from R2",
         true,
         TypeBounds(2, COptionRepresentant::IDC_REPR_FROM, "R2", COptionRepresentant::IDC_REPR_TO,
                    "R2"),
         {beta},
         {alpha, gone}},
        {"the currencies labelled Dollar",
         true,
         [](CPrintDlg& dialog) {
             ChooseCurrencies(ShowPageOf<COptionPrintDevises>(dialog), "Dollar", "Dollar");
         },
         {alpha, beta},
         {gone}},
        {"the supplier FRN01",
         false,
         TypeBounds(1, COptionFournisseur::IDC_SUPPLIER_FROM, "FRN01",
                    COptionFournisseur::IDC_SUPPLIER_TO, "FRN01"),
         {mills},
         {salt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text =
            RunList(c.sales ? kSalesList : kPurchaseList, c.sales ? kSalesPdf : kPurchasePdf,
                    [&c](CPrintDlg& dialog) {
                        if (c.sales) {
                            ASSERT_TRUE(Choose(ShowPage(dialog, 0), Page::IDC_KIND, "Factures"));
                        }
                        c.act(dialog);
                    });
        for (const double amount : c.kept)
            EXPECT_NE(text.find(Amount(amount)), std::string::npos) << amount << "\n" << text;
        for (const double amount : c.left)
            EXPECT_EQ(text.find(Amount(amount)), std::string::npos) << amount << "\n" << text;
    }
}

} // namespace
