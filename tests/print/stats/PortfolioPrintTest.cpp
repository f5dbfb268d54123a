// The order and quote portfolios over the program's own start, from their menu commands: the
// lines still open in the order book within the periods chosen, grouped by the order's variable
// with a total at each break, and the grand total.
#include "print/stats/PortfolioPrint.h"
#include "dictionary/rec/Gamme1.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigneComp.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/SavedFilters.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace tx::print;
using namespace tx::test;
using tx::documents::kCommandeClient;
using tx::documents::kCommandeFournisseur;
using tx::documents::kDevis;

// Menu command ids handed to RunMenu, one for each portfolio these tests print.
constexpr UINT kCustomerOrdersPortfolio = 20053, kSupplierOrdersPortfolio = 20054, kQuotes = 20136;
// Passed to ChooseOrder in the dialog to pick the grouping. The first breaks the print with "Total
// client" lines, the second with "Total article" lines.
constexpr uint32_t kPartyVariable = 50203, kItemVariable = 18658;

// Expected quantities go through the report formatter with two decimals, so the tests look for the
// same text the print writes instead of repeating separators by hand.
std::string Quantity(double value) {
    return tx::report::FormatNumber(value, 2, false);
}

// Each test starts from customer orders 1 to 3, supplier order 4 and quotes 5 to 7. With the
// default choices the customer orders leave 10 + 4 = 14 units open, 32,00 ordered and 28,00 still
// to deliver. Tests that add documents build on these totals, so a change in SetUp moves the
// figures expected further down. Added documents need unused numbers, since their lines are found
// again by number.
class PortfolioPrintTest : public ListPrintTest {
protected:
    // A failed ASSERT here leaves SetUp at once, and googletest then skips the test body.
    void SetUp() override {
        ListPrintTest::SetUp();
        for (auto [code, designation] :
             {std::pair{"A", "Farine T55"}, {"B", "Sucre roux"}, {"C", "Sel gris"}}) {
            // The setters write through Rec() into the table's own buffer, and Insert stores that
            // buffer. InitBuffer therefore has to come before the setters and Insert after them.
            CArticle items;
            items.InitBuffer();
            items.Rec().SetCode(code);
            items.Rec().SetDesignation(designation);
            ASSERT_GE(items.Insert(), 0);
        }
        Customer("CLI01", "Boulangerie Martin");
        Customer("CLI02", "Epicerie Durand");
        Supplier("FRN01", "Moulins Bertrand");
        // Lines without a delivery date of their own are due when their order is.
        m_party = "CLI01";
        // Order 1 is the one that proves the fallback to the order's date. 15 March lies between
        // the delivery bounds of 1 February and 31 March, so the 10 units of A at 2,00 are listed
        // for 20,00.
        ChangeDocument(kCommandeClient,
                       Document(kCommandeClient, "CC", 1,
                                {{"A", "Farine T55", 10, 2, 1}, {"B", "Sucre roux", 5, 4, 1}}),
                       [](tx::rec::Piece order) {
                           order.SetDateSeconde({15, 3, 2026});
                       });
        ChangeLines(kCommandeClient, 1, [](tx::rec::Ligne line) {
            line.SetDateLivraison({});
            // Delivered in full.
            if (line.NumLigne() == 2)
                line.SetQuantiteLivree(5);
        });
        m_party = "CLI02";
        Document(kCommandeClient, "CC", 2,
                 {{"A", "Farine T55", 6, 2, 1}, {"C", "Sel gris", 3, 1, 1}});
        ChangeLines(kCommandeClient, 2, [](tx::rec::Ligne line) {
            if (line.NumLigne() == 1)
                line.SetQuantiteLivree(2);
            else // due after the delivery period
                line.SetDateLivraison({10, 4, 2026});
        });
        // Settled.
        m_party = "CLI01";
        // Nothing of this order's line is delivered, so only the transfer state closes it. That
        // separates a settled order from one whose lines were delivered.
        ChangeDocument(kCommandeClient,
                       Document(kCommandeClient, "CC", 3, {{"C", "Sel gris", 7, 1, 1}}),
                       [](tx::rec::Piece order) { order.SetEtatTransfert(1); });
        m_party = "FRN01";
        // The supplier order uses item A as the customer orders do. If the customer portfolio
        // picked it up, its total would be 64 units instead of 14.
        Document(kCommandeFournisseur, "CF", 4, {{"A", "Farine T55", 50, 1.5, 1}});
        m_party = "CLI01";
        // The two quotes inside the period differ in customer, item and state, so each filter test
        // can keep one and lose the other.
        ChangeDocument(kDevis, Document(kDevis, "DE", 5, {{"A", "Farine T55", 2, 2, 1}}),
                       [](tx::rec::Piece quote) { quote.SetEtatDevis(1); });
        m_party = "CLI02";
        ChangeDocument(kDevis, Document(kDevis, "DE", 6, {{"B", "Sucre roux", 1, 4, 1}}),
                       [](tx::rec::Piece quote) { quote.SetEtatDevis(2); });
        // Outside the documents' period.
        m_date = {3, 1, 2026};
        Document(kDevis, "DE", 7, {{"C", "Sel gris", 9, 1, 1}});
        // The lines carry their document's party, as the program writes them.
        for (auto [kind, number, party] : {std::tuple{kCommandeClient, 1, "CLI01"},
                                           {kCommandeClient, 2, "CLI02"},
                                           {kCommandeClient, 3, "CLI01"},
                                           {kCommandeFournisseur, 4, "FRN01"},
                                           {kDevis, 5, "CLI01"},
                                           {kDevis, 6, "CLI02"},
                                           {kDevis, 7, "CLI02"}})
            ChangeLines(kind, number, [party](tx::rec::Ligne line) { line.SetCodeTiers(party); });
    }
    // Finds a document by the key that Document returned, lets `change` edit it and writes it back
    // at the same position.
    template <class Change>
    static void ChangeDocument(int kind, const sPieceKey& key, Change change) {
        CPiece documents;
        const int32_t pos = documents.GetEqualPiece(key);
        // A negative position means the key was not found. ASSERT leaves only this helper, so the
        // caller carries on after the failure is recorded.
        ASSERT_GE(pos, 0) << kind;
        // The callbacks take the record by value, yet their edits are stored: the record is a view
        // on the table's buffer, which Update then writes.
        change(documents.Rec());
        ASSERT_GE(documents.Update(pos), 0);
    }
    // The portfolio of `command` (its dialog captioned "Impression <name>") over February's
    // documents due in February or March, as `act` chooses in its dialog; the PDF's text.
    std::string Portfolio(UINT command, const std::string& name,
                          std::function<void(CPrintDlg&)> act = nullptr) {
        // The registry keys are named after the dialog's caption in code page 1252, so an accented
        // name has to be converted before it can match.
        const std::string caption = tx::core::Utf8ToCp1252Lossy("Impression " + name);
        // All the kept choices must be written before RunMenu, because the dialog takes its
        // opening values from them. This one bounds the dates of the documents; the next ones
        // bound the delivery dates.
        KeepPeriod(caption.c_str(), "2026-02-01", "2026-02-28");
        const ERegKey key(kRegAppUser, caption.c_str());
        // The literal is split because a hexadecimal escape takes every hex digit that follows.
        // Written in one piece, the "b" of "but" would be read as part of the escape.
        ERegValue(key, "Date Liv D\xE9"
                       "but")
            .Set(Chaine("2026-02-01"));
        ERegValue(key, "Date Liv Fin").Set(Chaine("2026-03-31"));
        // The kind of delivery period is kept under a key of its own, so it does not overwrite the
        // one KeepPeriod wrote for the documents.
        ERegValue(ERegKey(kRegAppUser, (caption + " - Livraison").c_str()), "P\xE9riode").Set(16);
        // The script has to be ready before RunMenu, since the modal dialog it answers opens
        // inside that call. Verify then returns an empty text when the script ran as planned.
        tx::ui::ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        // The file is found by the portfolio's name alone, so a second print of the same portfolio
        // uses the same file. Tests that print twice remove it in between.
        return Pdf(name);
    }
};

TEST_F(PortfolioPrintTest, OpenCustomerOrderLinesGroupedByCustomerWithTotals) {
    const std::string text =
        Portfolio(kCustomerOrdersPortfolio, "Portefeuille des commandes client",
                  [](CPrintDlg& dialog) { ChooseOrder(dialog, kPartyVariable); });
    ASSERT_FALSE(text.empty());
    // Due when its order is; 10 still to deliver.
    EXPECT_EQ(LinesWith(text, {"CC", "CLI01", "Farine T55", "15/03/2026", Quantity(10), Amount(20),
                               Amount(20)}),
              1u)
        << text;
    // 4 of 6 still to deliver: 8,00 of 12,00.
    EXPECT_EQ(
        LinesWith(text, {"CLI02", "Farine T55", "03/02/2026", Quantity(4), Amount(12), Amount(8)}),
        1u)
        << text;
    // Delivered in full, due after the period, or of a settled order.
    for (const char* absent : {"Sucre roux", "Sel gris"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
    EXPECT_EQ(LinesWith(text, {"Total client", "Boulangerie Martin", Quantity(10), Amount(20),
                               Amount(20)}),
              1u)
        << text;
    // The partly delivered line makes the two amounts differ: 6 x 2,00 = 12,00 ordered, 4 x 2,00 =
    // 8,00 open.
    EXPECT_EQ(
        LinesWith(text, {"Total client", "Epicerie Durand", Quantity(4), Amount(12), Amount(8)}),
        1u)
        << text;
    // The first customer's block must start before any mention of the second, which shows that the
    // groups follow the customer codes.
    EXPECT_LT(text.find("Boulangerie Martin"), text.find("CLI02")) << text;
    // The grand total adds the two customers: 10 + 4 = 14 units, 20 + 12 = 32,00 ordered, 20 + 8 =
    // 28,00 open.
    EXPECT_EQ(LinesWith(text, {"Total devise", Quantity(14), Amount(32), Amount(28)}), 1u) << text;
}

TEST_F(PortfolioPrintTest, TheOrdersChosenSelectTheLines) {
    struct Case {
        UINT radio;
        std::vector<std::string> present, absent;
    };
    // Among the settled, "Sel gris" comes from order 3 and "Sucre roux" from the delivered line of
    // order 1. Item A is absent because both its lines still have units to deliver, even the one
    // delivered in part. The periods apply in both cases, so order 2's line due in April stays
    // out.
    const Case cases[] = {
        // Settled orders whole, and the lines of open orders delivered in full.
        {COptionCommande::IDC_SETTLED, {"Sel gris", "Sucre roux"}, {"Farine T55"}},
        // Every line within the periods.
        {COptionCommande::IDC_ALL, {"Sel gris", "Sucre roux", "Farine T55"}, {}},
    };
    for (const Case& c : cases) {
        const std::string text =
            Portfolio(kCustomerOrdersPortfolio, "Portefeuille des commandes client",
                      [&c](CPrintDlg& dialog) { Click(*dialog.GetPage(0), int(c.radio)); });
        ASSERT_FALSE(text.empty()) << c.radio;
        for (const std::string& designation : c.present)
            EXPECT_NE(text.find(designation), std::string::npos) << designation << "\n" << text;
        for (const std::string& designation : c.absent)
            EXPECT_EQ(text.find(designation), std::string::npos) << designation << "\n" << text;
        // The settled order's line was due with its order.
        EXPECT_EQ(LinesWith(text, {"Sel gris", "03/02/2026", Quantity(7)}), 1u) << text;
        // Both passes print to the same file name. If the second print produced nothing, the first
        // PDF would otherwise be read again and could satisfy the checks.
        std::filesystem::remove(m_folder / "Portefeuille des commandes client.pdf");
    }
}

TEST_F(PortfolioPrintTest, KitLinesShowThroughTheirComponentsWhenAsked) {
    m_party = "CLI02";
    // SetUp left the date in January, so it is moved back into the period before the kit is
    // ordered.
    m_date = {3, 2, 2026};
    // The kit line carries item code A but its own designation, which tells it apart in the text.
    // It adds 2 units and 20,00 to the seeded totals, giving 16 units, 52,00 ordered and 48,00
    // open.
    Document(kCommandeClient, "CC", 8, {{"A", "Panier garni", 2, 10, 1}});
    ChangeLines(kCommandeClient, 8, [](tx::rec::Ligne line) { line.SetCodeTiers("CLI02"); });
    GDataTable lines{int(tx::rec::Ligne::kTable)};
    // Holds a copy of the kit line's raw record. The loop calls GetNext once more before its
    // condition sees that the copy is filled, so the table's buffer may already hold another line.
    std::vector<unsigned char> kit;
    for (int32_t pos = lines.GetFirst(); pos >= 0 && kit.empty(); pos = lines.GetNext())
        if (tx::rec::Ligne(lines.GetBuffer()).Numero() == 8)
            kit.assign(lines.GetBuffer(), lines.GetBuffer() + lines.GetSizeBuffer());
    ASSERT_FALSE(kit.empty());
    int16_t n = 0;
    // Component B keeps 4 - 1 = 3 units to deliver, while C has 2 of 2 delivered and nothing left
    // to show.
    for (auto [code, designation, quantity, delivered] :
         {std::tuple{"B", "Sucre roux", 4.0, 1.0}, {"C", "Sel gris", 2.0, 2.0}}) {
        EDataTable components{int(tx::rec::LigneComp::kTable)};
        components.InitBuffer();
        tx::rec::LigneComp component(components.GetBuffer());
        // The start of a component record is the key of the line it belongs to, so copying those
        // bytes ties it to the kit. The copy must follow InitBuffer, which would otherwise clear
        // it.
        std::memcpy(components.GetBuffer(), kit.data(), CLigneComp::kLineKeyLength);
        // The components share the line's key, and this number, 1 then 2, tells them apart.
        component.SetNumComposant(++n);
        component.SetCodeArticle(code);
        component.SetDesignation(designation);
        component.SetQuantite(quantity);
        component.SetQuantiteLivree(delivered);
        component.SetDateLigne(m_date);
        // A date other than the order's, so finding 20/02/2026 in the print shows that the
        // component's own delivery date is used.
        component.SetDateLivraison({20, 2, 2026});
        ASSERT_GE(components.Insert(), 0);
    }
    struct Case {
        UINT radio;
        std::vector<std::string> present, absent;
    };
    const Case cases[] = {
        {COptionCommandeClient::IDC_KITS, {"Panier garni"}, {"Composant"}},
        // The component still to deliver, not the one delivered in full nor the kit itself.
        {COptionCommandeClient::IDC_COMPONENTS, {"Composant"}, {"Panier garni", "Sel gris"}},
    };
    for (const Case& c : cases) {
        const std::string text =
            Portfolio(kCustomerOrdersPortfolio, "Portefeuille des commandes client",
                      [&c](CPrintDlg& dialog) { Click(*dialog.GetPage(0), int(c.radio)); });
        ASSERT_FALSE(text.empty()) << c.radio;
        for (const std::string& part : c.present)
            EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
        for (const std::string& part : c.absent)
            EXPECT_EQ(text.find(part), std::string::npos) << part << "\n" << text;
        if (c.radio == COptionCommandeClient::IDC_COMPONENTS) {
            EXPECT_EQ(LinesWith(text, {"Composant", "Sucre roux", "20/02/2026", Quantity(3)}), 1u)
                << text;
        }
        // The totals count the kit line: 2 to deliver, 20,00.
        EXPECT_EQ(LinesWith(text, {"Total devise", Quantity(16), Amount(52), Amount(48)}), 1u)
            << text;
        std::filesystem::remove(m_folder / "Portefeuille des commandes client.pdf");
    }
    // By item: a block for each item ordered or component of an ordered kit still to deliver.
    const std::string text = Portfolio(
        kCustomerOrdersPortfolio, "Portefeuille des commandes client", [](CPrintDlg& dialog) {
            // The file of the last pass was removed at the end of the loop, so this third print is
            // read from a new one.
            Click(*dialog.GetPage(0), int(COptionCommandeClient::IDC_COMPONENTS));
            ChooseOrder(dialog, kItemVariable);
        });
    // The kit line also has code A, yet the block stays at 10 + 4 = 14 units instead of 16:
    // grouped by item, the kit counts through its components and not under its own code.
    EXPECT_EQ(LinesWith(text, {"Total article", "A", "Farine T55", Quantity(14), Amount(32)}), 1u)
        << text;
    // These 3 units come from the kit's component alone. The line of order 1 for the same item is
    // fully delivered and adds nothing.
    EXPECT_EQ(LinesWith(text, {"Total article", "B", "Sucre roux", Quantity(3)}), 1u) << text;
    EXPECT_LT(text.find("Farine T55"), text.find("Sucre roux")) << text;
    for (const char* absent : {"Panier garni", "Sel gris"})
        EXPECT_EQ(text.find(absent), std::string::npos) << absent << "\n" << text;
}

TEST_F(PortfolioPrintTest, EachWarehouseChosenPrintsUnderItsHeaderWithItsTotal) {
    for (auto [code, name] : {std::pair{"D2", "Entrepot Sud"}, {"D3", "Entrepot Nord"}}) {
        CDepot depots;
        depots.InitBuffer();
        depots.Rec().SetCode(code);
        depots.Rec().SetLibelle(name);
        ASSERT_GE(depots.Insert(), 0);
    }
    // The date and the party are set again because SetUp ended on a January quote of the other
    // customer.
    m_date = {3, 2, 2026};
    m_party = "CLI01";
    // The documents are entered with D3 first and D2 between its two orders. The print must still
    // show D2 before D3 and gather both D3 orders under one header.
    for (auto [depot, number, item, quantity] :
         {std::tuple{"D3", 10, "B", 2.0}, {"D2", 9, "A", 1.0}, {"D3", 11, "A", 3.0}}) {
        m_depot = depot;
        // The item code also serves as designation, so "Farine T55" can come only from the seeded
        // orders and its absence proves that their warehouse is left out.
        Document(kCommandeClient, "CC", number, {{item, item, quantity, 2, 1}});
        // A lambda cannot capture a structured binding directly in C++17, hence the copy named in
        // the capture.
        ChangeLines(kCommandeClient, number, [depot = depot](tx::rec::Ligne line) {
            line.SetCodeTiers("CLI01");
            line.SetCodeDepot(depot);
        });
    }
    const std::string text = Portfolio(
        kCustomerOrdersPortfolio, "Portefeuille des commandes client", [](CPrintDlg& dialog) {
            // The warehouse page is the last of the sheet, so it is reached from the page count
            // and not by a fixed index.
            ChooseDepots(dialog, dialog.GetSheet().GetPageCount() - 1, "D2", "D3");
        });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"D\xC3\xA9p\xC3\xB4t :", "D2", "Entrepot Sud"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"D\xC3\xA9p\xC3\xB4t :", "D3", "Entrepot Nord"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total d\xC3\xA9p\xC3\xB4t", "D2", Quantity(1), Amount(2)}), 1u)
        << text;
    // Orders 10 and 11 add up: 2 + 3 = 5 units at 2,00 make 10,00.
    EXPECT_EQ(LinesWith(text, {"Total d\xC3\xA9p\xC3\xB4t", "D3", Quantity(5), Amount(10)}), 1u)
        << text;
    // The dossier's own warehouse is not among those chosen.
    EXPECT_EQ(text.find("Farine T55"), std::string::npos) << text;
    // The grand total covers the chosen warehouses only: 1 + 5 = 6 units for 2 + 10 = 12,00,
    // without the 14 seeded units.
    EXPECT_EQ(LinesWith(text, {"Total devise", Quantity(6), Amount(12)}), 1u) << text;
    EXPECT_LT(text.find("Entrepot Sud"), text.find("Entrepot Nord")) << text;
}

TEST_F(PortfolioPrintTest, AmountsInTheirOwnCurrenciesTotalEachCurrency) {
    // Only order 2 changes currency. Its second line does too, but it is due in April and still
    // counts nowhere.
    ChangeLines(kCommandeClient, 2, [](tx::rec::Ligne line) { line.SetCodeDevise("USD"); });
    // With 0 kept here the amounts stay in the currency of their lines. Portfolio does not write
    // this value, so it can be set before the call.
    ERegValue(ERegKey(kRegAppUser, "Impression Portefeuille des commandes client"), "DeviseLocale")
        .Set(0);
    const std::string text =
        Portfolio(kCustomerOrdersPortfolio, "Portefeuille des commandes client");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"Total devise"}), 2u) << text;
    // The usual total of 14 units splits into 10 and 4, and the 12,00 and 8,00 of order 2 are
    // printed unconverted.
    EXPECT_EQ(LinesWith(text, {"Total devise", Quantity(10), Amount(20), Amount(20)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Quantity(4), Amount(12), Amount(8)}), 1u) << text;
    // Each currency on a page of its own.
    EXPECT_EQ(Count(text, "Portefeuille des commandes client"), 2u) << text;
}

TEST_F(PortfolioPrintTest, TheCustomerAndItemPagesBoundTheLines) {
    struct Case {
        UINT command;
        const char* name;
        int page;
        int fromId, toId;
        const char* code;
        const char* present;
        const char* absent;
    };
    // Page 1 bounds the customers and page 2 the items. Quote 5 is CLI01 with item A and quote 6
    // is CLI02 with item B, so each bound keeps exactly one of them.
    const Case cases[] = {
        {kCustomerOrdersPortfolio, "Portefeuille des commandes client", 1, 25067, 25068, "CLI02",
         "CLI02", "CLI01"},
        {kQuotes, "Portefeuille des devis Client", 1, 25067, 25068, "CLI01", "CLI01", "CLI02"},
        {kQuotes, "Portefeuille des devis Client", 2, 25079, 25080, "B", "Sucre roux",
         "Farine T55"},
    };
    for (const Case& c : cases) {
        const std::string text = Portfolio(c.command, c.name, [&c](CPrintDlg& dialog) {
            CWnd& page = ShowPage(dialog, c.page);
            // The same code goes into both ends of the range, which narrows it to that one
            // customer or item.
            TypeText(page, c.fromId, c.code);
            TypeText(page, c.toId, c.code);
        });
        ASSERT_FALSE(text.empty()) << c.name;
        EXPECT_NE(text.find(c.present), std::string::npos) << c.present << "\n" << text;
        EXPECT_EQ(text.find(c.absent), std::string::npos) << c.absent << "\n" << text;
        // The last two cases print the same portfolio, so the file must be gone before the next
        // pass reads it.
        std::filesystem::remove(m_folder / (std::string(c.name) + ".pdf"));
    }
}

// In a dossier of ranges the generic items page follows the items page and keeps the lines of
// the variants chosen; the customers page's saved filter keeps its customers' lines.
TEST_F(PortfolioPrintTest, TheGenericItemsPageAndTheCustomersSavedFilterBoundTheLines) {
    // The range and its variant must exist before the print opens, because the dialog has the
    // generic items page only in such a dossier.
    Ranges(1, {"SUCRE01"}, {{tx::rec::Gamme1::kTable, "S"}});
    MakeVariant("B", "SUCRE01", "S");
    const char* quotes = "Portefeuille des devis Client";
    std::string text = Portfolio(kQuotes, quotes, [](CPrintDlg& dialog) {
        // ASSERT leaves only this callback, before anything is typed into a page of another kind.
        ASSERT_NE(dynamic_cast<COptionArticleGenerique*>(dialog.GetSheet().GetPage(3)), nullptr);
        // Item B is the variant of SUCRE01, so quote 6 stays. Item A belongs to no generic item
        // and its quote drops out.
        TypeText(ShowPage(dialog, 3), COptionArticleGenerique::IDC_MASTER_FROM, "SUCRE01");
    });
    EXPECT_NE(text.find("Sucre roux"), std::string::npos) << text;
    EXPECT_EQ(text.find("Farine T55"), std::string::npos) << text;
    // The filter must be saved before the dialog opens, so that its name can be chosen in the
    // combo. A positive result means it was stored.
    ASSERT_GT(SaveCustomerFilter("Sauf CLI01", EConditionOp::Different, "CLI01"), 0);
    // This portfolio has another name than the quotes, so its file is a new one and nothing has to
    // be removed first.
    text = Portfolio(
        kCustomerOrdersPortfolio, "Portefeuille des commandes client", [](CPrintDlg& dialog) {
            EXPECT_TRUE(Choose(ShowPage(dialog, 1), int(IDC_FILTER_COMBO), "Sauf CLI01"));
        });
    EXPECT_NE(text.find("CLI02"), std::string::npos) << text;
    EXPECT_EQ(text.find("CLI01"), std::string::npos) << text;
}

TEST_F(PortfolioPrintTest, SupplierOrdersSpeakOfReceptionAndPrintTotalsAloneWithoutDetail) {
    const std::string text = Portfolio(
        kSupplierOrdersPortfolio, "Portefeuille des commandes fournisseurs", [](CPrintDlg& dialog) {
            // The supplier dialog words this group box for receptions, with the ampersand marking
            // the shortcut key and a trailing space that the comparison needs.
            CWnd* group = dialog.GetPage(0)->GetDlgItem(25922);
            ASSERT_NE(group, nullptr);
            EXPECT_EQ(group->GetWindowText(), "Date de &R\xE9"
                                              "ception ");
        });
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"CF", "FRN01", "Farine T55", Quantity(50), Amount(75)}), 1u) << text;
    // The prefix covers both customer codes, so one search shows that no customer order slipped
    // in.
    EXPECT_EQ(text.find("CLI0"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Total devise", Quantity(50), Amount(75), Amount(75)}), 1u) << text;
    // Without this the second print could be judged on the first one's file.
    std::filesystem::remove(m_folder / "Portefeuille des commandes fournisseurs.pdf");

    // Without the detail, the totals alone.
    const std::string totals = Portfolio(
        kSupplierOrdersPortfolio, "Portefeuille des commandes fournisseurs",
        [](CPrintDlg& dialog) { Click(*dialog.GetPage(0), int(COptionCommande::IDC_NO_DETAIL)); });
    EXPECT_EQ(totals.find("Farine T55"), std::string::npos) << totals;
    // Hiding the lines must not change what is added up: the total is still 50 units at 1,50, that
    // is 75,00.
    EXPECT_EQ(LinesWith(totals, {"Total devise", Quantity(50), Amount(75), Amount(75)}), 1u)
        << totals;
}

TEST_F(PortfolioPrintTest, QuotesOfThePeriodAndOfTheStateChosen) {
    std::string text = Portfolio(kQuotes, "Portefeuille des devis Client");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(LinesWith(text, {"DE", "CLI01", "Farine T55", Quantity(2), Amount(4)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"DE", "CLI02", "Sucre roux", Quantity(1), Amount(4)}), 1u) << text;
    // Dated before the period.
    EXPECT_EQ(text.find("Sel gris"), std::string::npos) << text;
    // Both quotes amount to 4,00, one as 2 x 2,00 and the other as 1 x 4,00, so the total is 3
    // units for 8,00. Quote 7 would have added 9.
    EXPECT_EQ(LinesWith(text, {"Total devise", Quantity(3), Amount(8)}), 1u) << text;
    std::filesystem::remove(m_folder / "Portefeuille des devis Client.pdf");

    // "Accepté": the fourth entry after "Tous les devis".
    text = Portfolio(kQuotes, "Portefeuille des devis Client", [](CPrintDlg& dialog) {
        // This entry keeps quote 6, stored with state 2, and drops quote 5, stored with state 1.
        // The list index is therefore not the stored state.
        ChooseIndex(*dialog.GetPage(0), COptionDevis::IDC_QUOTE_STATE, 3);
    });
    EXPECT_EQ(text.find("Farine T55"), std::string::npos) << text;
    EXPECT_EQ(LinesWith(text, {"Sucre roux", Quantity(1), Amount(4)}), 1u) << text;
    // The state is kept for the next print.
    EXPECT_EQ(
        ERegValue(ERegKey(kRegAppUser, "Impression Portefeuille des devis Client"), "Etat devis")
            .Get(0),
        3);
}

// Portfolio is not used here because it ends by reading a PDF, and this print must leave none.
TEST_F(PortfolioPrintTest, NothingSelectedIsTold) {
    const std::string caption = "Impression Portefeuille des commandes client";
    tx::ui::ModalScript script;
    ToPdf(script);
    // No seeded document is dated in 2025, so the selection is empty. The period only has to be
    // kept before RunMenu opens the dialog.
    KeepPeriod(caption.c_str(), "2025-02-01", "2025-02-28");
    RunMenu(kCustomerOrdersPortfolio);
    EXPECT_EQ(script.Verify(), "");
    // Exactly one message is expected. The ASSERT also guards the access to the first entry below.
    ASSERT_EQ(m_boxes.shown.size(), 1u);
    EXPECT_NE(m_boxes.shown[0].find("Il n'y a rien"), std::string::npos) << m_boxes.shown[0];
    m_boxes.shown.clear();
    EXPECT_FALSE(std::filesystem::exists(m_folder / "Portefeuille des commandes client.pdf"));
}

} // namespace
