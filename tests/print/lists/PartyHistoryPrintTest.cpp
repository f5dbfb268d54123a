// The sales history by customer and the purchase history by supplier over the program's own
// start, from the "&Impressions" menu: each party's lines of the period and of the kind asked
// for, in date or item order, with the party's, item's and currency's totals the lines give; the
// selection pages keep the parties chosen.
#include "core/Cp1252.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Fourn.h"
#include "documents/CPiece.h"
#include "print/framework/lists/PartyHistory.h"
#include "print/options/RangeValuesPages.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace tx::print;
using namespace tx::test;
using namespace tx::documents;
using tx::ui::ModalScript;

// Runs the history commands against a small set of documents whose quantities and prices are
// known, then compares the text read back from the PDF with totals worked out by hand. SetUp
// stores the parties and items before the documents, and every document goes through At, which
// leaves its date and party on the fixture. History prints over February 2026 with an optional
// callback that acts in the dialog, while the last test runs the menu command itself because no
// PDF is expected. The documents that must stay out carry conspicuous quantities (999, 777, 333),
// so a plain text search shows whether one leaked in.
constexpr UINT kCustomerHistory = 6159, kCustomerDeliveryHistory = 20783, kSupplierHistory = 20085,
               kSupplierReceptionHistory = 20785;
// The caption is the dialog's title and also the name under which KeepPeriod stores a period; the
// next constant, without "Impression", names the PDF file. The two are not interchangeable.
constexpr const char* kCustomerHistoryCaption = "Impression Historique des ventes par client";
constexpr const char* kCustomerHistoryPdf = "Historique des ventes par client";

class PartyHistoryPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        // The first element is spelled std::pair so that the list's element type can be deduced;
        // the bare braces after it then convert to that type.
        for (const auto& [code, name] :
             {std::pair{"CLI01", "Boulangerie Martin"}, {"CLI02", "Epicerie Durand"}})
            Customer(code, name);
        for (const auto& [code, name] :
             {std::pair{"FRN01", "Minoterie Blanc"}, {"FRN02", "Salines du Midi"}})
            Write(tx::rec::Fourn::kTable, [&](unsigned char* buffer) {
                // The record object is a view over the buffer handed in, so its setters fill the
                // row being written.
                tx::rec::Fourn supplier(buffer);
                supplier.SetsFrnCode(code);
                supplier.SetsFrnRaisonSoc(name);
            });
        for (const auto& [code, name] : {std::pair{"A", "Farine"}, {"B", "Sel"}})
            Write(tx::rec::Article::kTable, [&](unsigned char* buffer) {
                tx::rec::Article item(buffer);
                item.SetCode(code);
                item.SetDesignation(name);
            });
        // Invoices of February, one of April, and a delivery note of February.
        At({2, 2, 2026}, "CLI01", kFacture, "FC", 1,
           {{"A", "Farine", 10, 2.5, 1}, {"B", "Sel", 4, 1, 2}});
        At({5, 2, 2026}, "CLI02", kFacture, "FC", 2, {{"A", "Farine", 3, 2.5, 1}});
        At({10, 2, 2026}, "CLI01", kFacture, "FC", 3, {{"A", "Farine", 2, 2.5, 1}});
        At({10, 4, 2026}, "CLI01", kFacture, "FC", 4, {{"A", "Farine", 999, 1, 1}});
        At({6, 2, 2026}, "CLI02", kBonLivraison, "BL", 5, {{"B", "Sel", 777, 1, 2}});
    }
    // Saves one document of the given kind and stamps its party on its lines. EDate takes day,
    // month, year, so {10, 4, 2026} is 10 April. A failed ASSERT here returns from At only; the
    // calling test or SetUp carries on.
    void At(EDate date, const char* party, int kind, const char* prefix, int32_t number,
            const std::vector<LineSpec>& lines) {
        // Document receives neither date nor party as an argument, so both members must be set
        // before it is called. They keep these values until the next At.
        m_date = date;
        m_party = party;
        // A saved document's lines carry its party, as its entry writes them.
        CPiece pieces;
        ASSERT_GE(pieces.GetEqualPiece(Document(kind, prefix, number, lines)), 0);
        // The loop below relies on this range to walk the lines of the document just loaded; a
        // negative position ends it.
        pieces.SetKeyRangeLignes(false);
        CLigne& written = *pieces.Lignes();
        for (int32_t pos = written.GetFirst(); pos >= 0; pos = written.GetNext()) {
            written.Rec().SetCodeTiers(party);
            // The qualified name calls GDataTable's own Update, bypassing any override in CLigne.
            EXPECT_GE(written.GDataTable::Update(), 0);
        }
    }
    // The history of `command` printed to its PDF `pdf` over February 2026, `act` choosing in
    // its dialog; the PDF's text.
    std::string History(UINT command, const std::string& pdf,
                        std::function<void(CPrintDlg&)> act = nullptr) {
        // Without `act` the dialog keeps its opening choices apart from the period. Both bounds
        // are February's, which leaves out the invoice of 10 April.
        return PrintOverPeriod(command, pdf, "2026-02-01", "2026-02-28", std::move(act));
    }
};

TEST_F(PartyHistoryPrintTest, EachCustomersInvoiceLinesOfThePeriodByDateWithTheirTotals) {
    const std::string text = History(kCustomerHistory, kCustomerHistoryPdf, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kCustomerHistoryCaption);
        CWnd& general = ShowPage(dialog, 0);
        // Nothing has been chosen yet, so this checks the order the dialog opens with.
        EXPECT_EQ(Chosen(general, COptionPeriodeHistCli::IDC_LINE_ORDER), "Date");
    });
    // An empty text would satisfy the "not found" checks below, so the test stops here in that
    // case.
    ASSERT_FALSE(text.empty());
    // Neither April's invoice nor the delivery note is an invoice line of February.
    EXPECT_EQ(text.find("999"), std::string::npos) << text;
    EXPECT_EQ(text.find("777"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Client :", "CLI01", "Boulangerie Martin"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"02/02/2026", "FC", "Farine", Amount(25)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"10/02/2026", "FC", "Farine", Amount(5)}), 1u) << text;
    // Quantities 10 + 4 + 2 = 16; amounts 10 x 2.5 + 4 x 1 + 2 x 2.5 = 34. With CLI02's 3 x 2.5 =
    // 7.5, the currency total is 41.5.
    EXPECT_EQ(LinesWith(text, {"Total client", "CLI01", "16", Amount(34)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total client", "CLI02", "3", Amount(7.5)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(41.5)}), 1u) << text;
    // find gives npos, the largest value, for a missing string, which would pass as the right-hand
    // side; the line checks above establish that both dates are present.
    EXPECT_LT(text.find("02/02/2026"), text.find("10/02/2026")) << text;
    EXPECT_LT(text.find("CLI01"), text.find("CLI02")) << text;
    // By date: no subtotal per item.
    EXPECT_EQ(text.find("Total article"), std::string::npos) << text;
}

TEST_F(PartyHistoryPrintTest, ByItemCodeEachItemOfTheChosenCustomersHasItsSubtotal) {
    const std::string text = History(kCustomerHistory, kCustomerHistoryPdf, [](CPrintDlg& dialog) {
        // Index 1 is the order by item code. In date order the Sel line of 02/02 would come before
        // the Farine line of 10/02, so the last check of this test tells the two orders apart.
        ChooseIndex(ShowPage(dialog, 0), COptionPeriodeHistCli::IDC_LINE_ORDER, 1);
        CWnd& customers = ShowPage(dialog, 1);
        // The same code in both bounds leaves a single customer.
        TypeText(customers, 25067, "CLI01");
        TypeText(customers, 25068, "CLI01");
    });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("CLI02"), std::string::npos) << text;
    // Farine is on two invoices: 10 + 2 = 12 units, 25 + 5 = 30. Sel adds 4, hence the 34 of the
    // customer, and of the currency too now that CLI02 is out.
    EXPECT_EQ(LinesWith(text, {"Total article", "A", "12", Amount(30)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total article", "B", "4", Amount(4)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total client", "CLI01", Amount(34)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(34)}), 1u) << text;
    // Both lines of Farine come before the line of Sel.
    EXPECT_LT(text.find("10/02/2026"), text.find("Sel")) << text;
}

TEST_F(PartyHistoryPrintTest, TheDeliveryNoteHistoryListsOnlyDeliveryNoteLines) {
    const std::string text =
        History(kCustomerDeliveryHistory, "Historique des bons de livraisons par client");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"06/02/2026", "BL", "Sel", Amount(777)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total client", "CLI02", Amount(777)}), 1u) << text;
    // CLI01 has invoices only, and the sole delivery note holds Sel, so neither CLI01 nor Farine
    // may appear.
    EXPECT_EQ(text.find("CLI01"), std::string::npos) << text;
    EXPECT_EQ(text.find("Farine"), std::string::npos) << text;
}

TEST_F(PartyHistoryPrintTest, EachSuppliersPurchaseLinesOfTheKindAskedFor) {
    // FRN02's invoice has the lowest number and the earliest date, so finding FRN01 first further
    // down shows that suppliers are ordered by code, not by entry or date.
    At({3, 2, 2026}, "FRN02", kFactureFournisseur, "FF", 11, {{"B", "Sel", 50, 0.4, 2}});
    At({4, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 12, {{"A", "Farine", 100, 1.2, 1}});
    At({9, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 13, {{"A", "Farine", 40, 1.25, 1}});
    At({7, 2, 2026}, "FRN01", kReception, "BR", 14, {{"A", "Farine", 333, 1, 1}});
    std::string text = History(kSupplierHistory, "Historique des achats par fournisseur");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("333"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Fournisseur :", "FRN01", "Minoterie Blanc"}), 1u) << text;
    // 100 x 1.2 + 40 x 1.25 = 120 + 50 = 170 for 140 units; FRN02's 50 x 0.4 = 20 brings the
    // currency total to 190.
    EXPECT_EQ(LinesWith(text, {"Total fournisseur", "FRN01", "140", Amount(170)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total fournisseur", "FRN02", "50", Amount(20)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(190)}), 1u) << text;
    EXPECT_LT(text.find("FRN01"), text.find("FRN02")) << text;
    // Sales are no purchases.
    EXPECT_EQ(text.find("CLI01"), std::string::npos) << text;

    // The literal is split after \xA9 because a hex escape takes every hex digit that follows, and
    // the "ce" of "ceptions" would be read as part of it.
    text = History(kSupplierReceptionHistory, "Historique des bons de r\xC3\xA9"
                                              "ceptions par fournisseur");
    EXPECT_EQ(LinesWith(text, {"07/02/2026", "BR", "Farine", Amount(333)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Amount(333)}), 1u) << text;
    EXPECT_EQ(text.find("FRN02"), std::string::npos) << text;
}

// In a dossier of ranges the generic items page follows the items page and keeps the lines of
// the variants chosen.
TEST_F(PartyHistoryPrintTest, TheGenericItemsPageKeepsTheLinesOfTheVariantsChosen) {
    Ranges(1, {"FARINES"}, {{tx::rec::Gamme1::kTable, "S"}});
    // Only A becomes a variant of FARINES; B stays an ordinary item, so the filter must keep
    // Farine and drop Sel.
    MakeVariant("A", "FARINES", "S");
    const std::string text = History(kCustomerHistory, kCustomerHistoryPdf, [](CPrintDlg& dialog) {
        CWnd& generics = ShowPage(dialog, 4);
        // The page is reached by its index, so the cast confirms that index 4 is the generic items
        // page; a page inserted earlier would shift it.
        EXPECT_NE(dynamic_cast<COptionArticleGenerique*>(&generics), nullptr);
        TypeText(generics, COptionArticleGenerique::IDC_MASTER_FROM, "FARINES");
    });
    EXPECT_EQ(LinesWith(text, {"02/02/2026", "FC", "Farine", Amount(25)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"FC", "Sel"}), 0u) << text;
}

TEST_F(PartyHistoryPrintTest, APeriodWithoutSalesPrintsNothing) {
    // January 2025 precedes every document of SetUp, so the selection is empty.
    KeepPeriod(kCustomerHistoryCaption, "2025-01-01", "2025-01-31");
    ModalScript script;
    // The script has to be in place before RunMenu, which opens the dialog it answers.
    ToPdf(script);
    RunMenu(kCustomerHistory);
    EXPECT_EQ(script.Verify(), "");
    // The path is the one a successful print of this history would use, as Pdf builds it from the
    // title.
    EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string(kCustomerHistoryPdf) + ".pdf")));
}

} // namespace
