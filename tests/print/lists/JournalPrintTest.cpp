// The sales and purchase journals over the program's own start, from the "&Journaux" menu's
// commands: the dialog's period, subtotals and order decide what the PDF holds; the subtotals
// per day, week and month, per supplier, the grand total and the VAT table per rate are the sums of
// the period's invoices as the documents layer wrote them; a period without invoices prints
// nothing.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/Representant.h"
#include "documents/DocumentContext.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportData.h"
#include "platform/ui/ModalRunner.h"
#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDlg.h"
#include "print/options/OptionPiecesJournal.h"
#include "print/options/OptionPrintDevises.h"
#include "print/options/RangePages.h"
#include "print/options/SelectionPages.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;
using namespace tx::print;
using namespace tx::test;
using tx::ui::ModalScript;

// Runs the journals from their menu commands to the PDF and searches the text of the result. Each
// test writes its invoices through At, stores a period, scripts the print dialog with ToPdf and
// only then calls RunMenu, during which the script acts on the dialog. Expected amounts are mostly
// computed from the records read back after writing, so they follow the documents layer instead of
// repeating its arithmetic. Invoices that must be left out carry amounts of their own, whose
// absence from the text shows that they were not listed.
constexpr UINT kSalesJournal = 5628, kPurchaseJournal = 6244, kDiscountJournal = 20788,
               kDepositJournal = 20212;
// The captions serve twice: as the key under which KeepPeriod stores the dates and as the window
// title expected of the dialog.
constexpr const char* kSalesCaption = "Impression Journal des ventes";
constexpr const char* kPurchaseCaption = "Impression Journal des achats";

// Adds to the list fixture a copy of each invoice written, from which the expected totals are
// taken.
class JournalPrintTest : public ListPrintTest {
protected:
    sPieceKey At(EDate date, const char* party, int kind, const char* prefix, int32_t number,
                 const std::vector<LineSpec>& lines) {
        // Document is not passed the date or the party, so both are set on the fixture before the
        // call. They keep their values afterwards, as does m_depot, which At leaves alone.
        m_date = date;
        m_party = party;
        const sPieceKey key = Document(kind, prefix, number, lines);
        // The copy is taken as soon as the invoice is written, so a later ChangeLines or
        // ChangeRecordsOf does not show in it. The number alone is the key: within a test, two
        // documents of different kinds must not share one, or the second replaces the first.
        m_written[number] = Stored(key);
        return key;
    }
    // The number must have gone through At before: for an unknown one the map would create an
    // empty buffer, with no record to read. The returned Piece points into the map's buffer and
    // does not own it.
    tx::rec::Piece Written(int32_t number) { return tx::rec::Piece(m_written[number].data()); }
    // The total excluding taxes of the invoices written with these numbers, as printed.
    std::string HtOf(std::initializer_list<int32_t> numbers) {
        double sum = 0;
        for (int32_t n : numbers)
            sum += Written(n).TotalHT();
        // The sum is formatted once, at the end, so the amounts are not rounded one by one before
        // they are added.
        return Amount(sum);
    }
    // Warehouses D2 and D3 beside the dossier's own, whose code is returned.
    static std::string Warehouses() {
        // The first pair is spelled out so that the list's element type can be deduced; the second
        // is then converted to it.
        for (auto [code, name] : {std::pair{"D2", "Entrepot Sud"}, {"D3", "Entrepot Nord"}}) {
            CDepot depots;
            depots.InitBuffer();
            depots.Rec().SetCode(code);
            depots.Rec().SetLibelle(name);
            // A negative result is a failed insertion. EXPECT is used because ASSERT returns
            // without a value and cannot stand in a function that returns a string.
            EXPECT_GE(depots.Insert(), 0);
        }
        return AppTables::Get().DepotDefaut().c_str();
    }

    // A customer of that code, billing postcode, family and representative.
    static void Customer(const char* code, const char* postcode, const char* family,
                         const char* representative) {
        // The code doubles as the company name. The tables of families and representatives are not
        // touched here, so the caller writes those rows itself.
        Write(tx::rec::Client::kTable, [&](unsigned char* buffer) {
            tx::rec::Client customer(buffer);
            customer.SetsCliCode(code);
            customer.SetsCliRaisonSoc(code);
            customer.SetCodePostalFact(postcode);
            customer.SetCodeFamille(family);
            customer.SetCodeRepresentant(representative);
        });
    }
    // The journal's grand total is that of these invoices, and only their detail lines print
    // (each invoice's own total tells it apart).
    void ExpectInvoices(const std::string& text, std::initializer_list<int32_t> listed,
                        std::initializer_list<int32_t> left) {
        // Both checks rely on amounts that cannot be confused. With invoices of 101, 202 and 404,
        // each choice of invoices has its own sum: 2 and 3 give 606, and 101,00 must then be
        // nowhere in the text. Amounts such as 100, 200 and 300 would let one invoice pass for the
        // sum of two others.
        EXPECT_EQ(LinesWith(text, {"Total général", HtOf(listed)}), 1u) << text;
        for (const int32_t n : left)
            EXPECT_EQ(text.find(HtOf({n})), std::string::npos) << n << "\n" << text;
    }

    // Raw records by document number, as stored when At returned.
    std::map<int32_t, std::vector<unsigned char>> m_written;
};

TEST_F(JournalPrintTest, TheSalesJournalTotalsEachDayMonthAndVatRateOfThePeriod) {
    using tx::documents::kFacture;
    // Invoice 1 mixes two VAT codes, 100 under code 1 and 10 under code 2, so its total before tax
    // has to be split between two lines of the VAT table.
    At({2, 2, 2026}, "CLI0042", kFacture, "FC", 1,
       {{"A", "Farine", 100, 1, 1}, {"B", "Sel", 10, 1, 2}});
    At({2, 2, 2026}, "CLI0007", kFacture, "FC", 2, {{"A", "Farine", 50, 1, 1}});
    At({5, 2, 2026}, "CLI0042", kFacture, "FC", 3, {{"B", "Sel", 200, 1, 2}});
    At({3, 3, 2026}, "CLI0007", kFacture, "FC", 4, {{"A", "Farine", 30, 1, 1}});
    // Outside the period, and a supplier invoice within it: neither is a sale of the period.
    At({10, 4, 2026}, "CLI0042", kFacture, "FC", 5, {{"A", "Farine", 999, 1, 1}});
    // The date is inside the period, so only the kind of document can keep this one out.
    At({3, 2, 2026}, "FRN01", tx::documents::kFactureFournisseur, "FF", 6,
       {{"A", "Farine", 777, 1, 1}});
    // The script never enters the dates, so the period has to be stored before the menu command
    // opens the dialog.
    KeepPeriod(kSalesCaption, "2026-02-01", "2026-03-31");
    ModalScript script;
    // The lambda does not run here: ToPdf hands it to the script, which calls it once RunMenu has
    // opened the dialog.
    ToPdf(script, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kSalesCaption);
        CWnd& options = ShowPageOf<COptionPiecesJournal>(dialog);
        // Sorted by date: a subtotal per day, none per customer.
        EXPECT_TRUE(IsChecked(options, COptionPiecesJournal::IDC_DAY));
        EXPECT_FALSE(options.GetDlgItem(COptionPiecesJournal::IDC_CUSTOMER)->IsWindowEnabled());
        Click(options, COptionPiecesJournal::IDC_MONTH);
        // Weeks closed on Sunday.
        Click(options, COptionPiecesJournal::IDC_WEEK);
        // The list is indexed from 0, so Sunday is 6 here, whereas JournalBreaks counts it as 7.
        ChooseIndex(options, COptionPiecesJournal::IDC_WEEKDAY, 6);
    });
    RunMenu(kSalesJournal);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Journal des ventes");
    // ASSERT ends the test here, since the searches for absent amounts below would pass on an
    // empty text.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("999,00"), std::string::npos) << text;
    EXPECT_EQ(text.find("777,00"), std::string::npos) << text;
    const auto ht = [&](std::initializer_list<int32_t> numbers) {
        double sum = 0;
        for (int32_t n : numbers)
            sum += Written(n).TotalHT();
        return sum;
    };
    // LinesWith counts the lines that hold all the given words, so 1 means the subtotal is
    // printed, and printed once. The first day adds invoices 1 and 2 of two customers: 110 + 50 =
    // 160.
    EXPECT_EQ(LinesWith(text, {"Total du jour", "02/02/2026", Amount(ht({1, 2}))}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total du jour", "05/02/2026", Amount(ht({3}))}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total du jour", "03/03/2026", Amount(ht({4}))}), 1u) << text;
    // February is 160 + 200 = 360. March closes with only the 30 of invoice 4, and the two months
    // together make the grand total of 390.
    EXPECT_EQ(LinesWith(text, {"Total du mois", Amount(ht({1, 2, 3}))}), 1u) << text;
    // The weeks are dated by their Sunday, the last one too when the report ends.
    EXPECT_EQ(LinesWith(text, {"Total de la semaine au", "08/02/2026", Amount(ht({1, 2, 3}))}), 1u)
        << text;
    // Invoice 4 is dated Tuesday 3 March, and its week is still dated Sunday 8 March although no
    // later document closes it. Day, week and month all amount to 30 here, so it is the label that
    // tells the lines apart.
    EXPECT_EQ(LinesWith(text, {"Total de la semaine au", "08/03/2026", Amount(ht({4}))}), 1u)
        << text;
    EXPECT_EQ(LinesWith(text, {"Total du mois", Amount(ht({4}))}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total général", Amount(ht({1, 2, 3, 4}))}), 1u) << text;
    // Per VAT rate, the sums of the bases and VAT of the period's invoices.
    for (const int code : {1, 2}) {
        // Code 1 collects 100 + 50 + 30 = 180 and code 2 collects 10 + 200 = 210. Invoice 5 and
        // the supplier invoice are left out of the sums, so a table that counted them would not
        // match.
        double base = 0, vat = 0;
        for (int32_t n : {1, 2, 3, 4}) {
            base += Written(n).BaseTVA(code);
            vat += Written(n).MontantTVA(code);
        }
        const std::string rate = code == 1 ? "20,00 %" : "5,50 %";
        EXPECT_EQ(LinesWith(text, {rate, Amount(base), Amount(vat)}), 1u) << rate << "\n" << text;
    }
    // The one check against a plain number: the others compare the print with the stored records
    // and would also agree if both were zero.
    EXPECT_NEAR(Written(1).BaseTVA(1) + Written(2).BaseTVA(1) + Written(4).BaseTVA(1), 180, 0.001);
    // The whole run must not have raised a message box.
    EXPECT_TRUE(m_boxes.shown.empty());
}

TEST_F(JournalPrintTest, ThePurchaseJournalSortedBySupplierTotalsEachSupplier) {
    using tx::documents::kFactureFournisseur;
    // FRN02 has both the earliest date and the lowest number, so it would come first in order of
    // date or number. Finding FRN01 ahead of it below proves that the order by supplier was
    // applied.
    At({2, 2, 2026}, "FRN02", kFactureFournisseur, "FF", 1, {{"A", "Farine", 40, 1, 1}});
    At({3, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 2, {{"A", "Farine", 25, 1, 1}});
    At({9, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 3, {{"B", "Sel", 12, 1, 2}});
    KeepPeriod(kPurchaseCaption, "2026-02-01", "2026-02-28");
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), kPurchaseCaption);
        CWnd& general = ShowPage(dialog, 0);
        // The reference cast throws if the first page is of another type, whereas a missing combo
        // comes back as null and is tested next.
        auto* orders = dynamic_cast<CPrintDefaultPage&>(general).GetSortVariableCombo();
        if (orders == nullptr) {
            ADD_FAILURE() << "no order combo";
            return;
        }
        bool chosen = false;
        for (int i = 0; i < orders->GetCount() && !chosen; ++i) {
            // Each entry is selected in turn, as a user would do it, until the combo reports the
            // wanted order. The entry's position is thus not assumed, and the loop stops with it
            // still selected, which the options page relies on.
            ChooseIndex(general, IDC_SORT_VARIABLE, i);
            chosen = orders->GetSortVariable() == 17416;
        }
        EXPECT_TRUE(chosen);
        // The order by supplier ticks the supplier's subtotal.
        CWnd& options = ShowPageOf<COptionPiecesJournal>(dialog);
        EXPECT_TRUE(IsChecked(options, COptionPiecesJournal::IDC_SUPPLIER));
        EXPECT_FALSE(IsChecked(options, COptionPiecesJournal::IDC_DAY));
    });
    RunMenu(kPurchaseJournal);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Journal des achats");
    ASSERT_FALSE(text.empty());
    // The two invoices of FRN01 give 25 + 12 = 37; with the 40 of FRN02 the grand total is 77.
    const double frn01 = Written(2).TotalHT() + Written(3).TotalHT();
    // One header is expected for the two invoices, as the group stays open from one to the other.
    EXPECT_EQ(LinesWith(text, {"Fournisseur :", "FRN01"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total fournisseur", "FRN01", Amount(frn01)}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"Total fournisseur", "FRN02", Amount(Written(1).TotalHT())}), 1u)
        << text;
    // FRN01's group comes before FRN02's.
    EXPECT_LT(text.find("FRN01"), text.find("FRN02")) << text;
    EXPECT_EQ(LinesWith(text, {"Total général", Amount(frn01 + Written(1).TotalHT())}), 1u) << text;
}

// A range of warehouses keeps only their invoices and groups the journal by warehouse: each
// under its header and closed by its total, the customer and month groups closing at the change
// of warehouse too; the grand total is the sum of the invoices listed.
TEST_F(JournalPrintTest, ARangeOfWarehousesGroupsTheJournalByWarehouse) {
    using tx::documents::kFacture;
    const std::string mainDepot = Warehouses();
    // The dossier's own warehouse must lie outside the range D2 to D3, or invoice 6 would rightly
    // be listed and the test would prove nothing.
    ASSERT_TRUE(mainDepot < "D2" || mainDepot > "D3") << mainDepot;
    // The warehouse applies to the invoices written after it, until it is set again.
    m_depot = "D2";
    At({2, 2, 2026}, "CLI0042", kFacture, "FC", 1, {{"A", "Farine", 100, 1, 1}});
    At({9, 2, 2026}, "CLI0042", kFacture, "FC", 2, {{"B", "Sel", 10, 1, 2}});
    At({3, 2, 2026}, "CLI0007", kFacture, "FC", 3, {{"A", "Farine", 30, 1, 1}});
    m_depot = "D3";
    At({3, 2, 2026}, "CLI0042", kFacture, "FC", 4, {{"A", "Farine", 40, 1, 1}});
    At({4, 3, 2026}, "CLI0042", kFacture, "FC", 5, {{"B", "Sel", 7, 1, 2}});
    m_depot = mainDepot.c_str();
    // Same customer and period as the others, so only its warehouse can exclude this invoice.
    At({5, 2, 2026}, "CLI0042", kFacture, "FC", 6, {{"A", "Farine", 555, 1, 1}});
    KeepPeriod(kSalesCaption, "2026-02-01", "2026-03-31");
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        ChooseDepots(dialog, PositionOf<COptionPrintDepots>(dialog), "D2", "D3");
        // Chosen before the options page is read, because the order decides which subtotals are
        // ticked there.
        ChooseOrder(dialog, 17416);
        CWnd& options = ShowPageOf<COptionPiecesJournal>(dialog);
        EXPECT_TRUE(IsChecked(options, COptionPiecesJournal::IDC_CUSTOMER));
        Click(options, COptionPiecesJournal::IDC_MONTH);
    });
    RunMenu(kSalesJournal);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Journal des ventes");
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find("555,00"), std::string::npos) << text;
    // Each entry pairs the words of a line with the number of such lines. CLI0042 has invoices in
    // both warehouses, so its header appears twice, with totals of 100 + 10 = 110 in D2 and 40 + 7
    // = 47 in D3. February also closes separately for each customer and warehouse: 30, 110 and 40,
    // then 7 for March. D2 makes 140, D3 makes 47, and the journal 187.
    const std::vector<std::pair<std::vector<std::string>, size_t>> expected = {
        {{"Dépôt :", "D2", "Entrepot Sud"}, 1},
        {{"Dépôt :", "D3", "Entrepot Nord"}, 1},
        {{"Client :", "CLI0042"}, 2},
        {{"Total client", "CLI0007", HtOf({3})}, 1},
        {{"Total client", "CLI0042", HtOf({1, 2})}, 1},
        {{"Total client", "CLI0042", HtOf({4, 5})}, 1},
        {{"Total du mois", HtOf({3})}, 1},
        {{"Total du mois", HtOf({1, 2})}, 1},
        {{"Total du mois", HtOf({4})}, 1},
        {{"Total du mois", HtOf({5})}, 1},
        {{"Total dépôt", "D2", HtOf({1, 2, 3})}, 1},
        {{"Total dépôt", "D3", HtOf({4, 5})}, 1},
        {{"Total général", HtOf({1, 2, 3, 4, 5})}, 1},
    };
    for (const auto& [words, count] : expected)
        EXPECT_EQ(LinesWith(text, words), count) << words.front() << " " << words[1] << "\n"
                                                 << text;
    EXPECT_LT(text.find("Entrepot Sud"), text.find("Entrepot Nord")) << text;
}

// The purchase journal by date reads the range warehouse by warehouse, each closed by its total
// however its invoices' dates interleave with the other's.
TEST_F(JournalPrintTest, ThePurchaseJournalClosesEachWarehouseOfTheRange) {
    using tx::documents::kFactureFournisseur;
    Warehouses();
    // The warehouse that sorts last gets the earliest invoice, so a journal read by date alone
    // would start with D3.
    m_depot = "D3";
    At({2, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 1, {{"A", "Farine", 40, 1, 1}});
    m_depot = "D2";
    At({3, 2, 2026}, "FRN02", kFactureFournisseur, "FF", 2, {{"A", "Farine", 25, 1, 1}});
    At({9, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 3, {{"B", "Sel", 12, 1, 2}});
    KeepPeriod(kPurchaseCaption, "2026-02-01", "2026-02-28");
    ModalScript script;
    // No order is chosen, so the journal keeps the one the dialog opens with.
    ToPdf(script, [](CPrintDlg& dialog) {
        ChooseDepots(dialog, PositionOf<COptionPrintDepots>(dialog), "D2", "D3");
    });
    RunMenu(kPurchaseJournal);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = Pdf("Journal des achats");
    ASSERT_FALSE(text.empty());
    // D2 closes at 25 + 12 = 37 and D3 at 40, which makes 77. The day of 2 February is printed
    // after those of 3 and 9 February, as it belongs to the second warehouse.
    const std::vector<std::pair<std::vector<std::string>, size_t>> expected = {
        {{"Total du jour", "03/02/2026", HtOf({2})}, 1},
        {{"Total du jour", "09/02/2026", HtOf({3})}, 1},
        {{"Total du jour", "02/02/2026", HtOf({1})}, 1},
        {{"Total dépôt", "D2", HtOf({2, 3})}, 1},
        {{"Total dépôt", "D3", HtOf({1})}, 1},
        {{"Total général", HtOf({1, 2, 3})}, 1},
    };
    for (const auto& [words, count] : expected)
        EXPECT_EQ(LinesWith(text, words), count) << words.front() << " " << words[1] << "\n"
                                                 << text;
    EXPECT_LT(text.find("Entrepot Sud"), text.find("Entrepot Nord")) << text;
}

// The customers, representatives and "Options" pages bound the sales journal: each bound alone
// keeps exactly the invoices of the customers (representatives, numbers) within it, whatever
// field of the customer it bounds.
TEST_F(JournalPrintTest, TheCustomerRepresentativeAndNumberBoundsKeepTheirInvoices) {
    using tx::documents::kFacture;
    // The families and representatives are written ahead of the customers that refer to them.
    for (const char* family : {"FAM1", "FAM2"})
        Write(tx::rec::FamCli::kTable,
              [family](unsigned char* buffer) { tx::rec::FamCli(buffer).SetCodeFam(family); });
    for (const char* code : {"R1", "R2"})
        Write(tx::rec::Representant::kTable, [code](unsigned char* buffer) {
            tx::rec::Representant representative(buffer);
            representative.SetCodeRepresentant(code);
            representative.SetNom(code);
        });
    // The attributes overlap on purpose: postcodes in 75 select customers 2 and 3, family FAM1
    // selects 1 and 3, representative R1 selects 1 alone. A bound applied to the wrong field would
    // in most cases keep another set.
    Customer("CLI01", "13001", "FAM1", "R1");
    Customer("CLI02", "75002", "FAM2", "R2");
    Customer("CLI03", "75015", "FAM1", "R2");
    At({2, 2, 2026}, "CLI01", kFacture, "FC", 1, {{"A", "Farine", 1, 101, 1}});
    At({3, 2, 2026}, "CLI02", kFacture, "FC", 2, {{"A", "Farine", 1, 202, 1}});
    At({4, 2, 2026}, "CLI03", kFacture, "FC", 3, {{"A", "Farine", 1, 404, 1}});
    // The representative is set on the invoice too, because the representatives page and the
    // representative fields of the customers page are tested separately. The capture renames the
    // structured binding to itself, since C++17 does not let a lambda capture one directly.
    for (const auto& [number, representative] :
         {std::pair{1, "R1"}, std::pair{2, "R2"}, std::pair{3, "R2"}})
        ChangeRecordsOf<tx::rec::Piece>(kFacture, number,
                                        [representative = representative](tx::rec::Piece& d) {
                                            d.SetCodeRepresentant(representative);
                                        });
    struct Case {
        const char* name;
        std::function<void(CPrintDlg&)> choose;
        // These lists do not own their numbers. The arrays behind them live as long as `cases`,
        // which is initialized in place, so a Case must not be copied out of this test.
        std::initializer_list<int32_t> listed, left;
        // The parts of the page headers' line of the bounds; the last customer (CLI03) and the
        // last representative (R2) bound nothing.
        std::vector<std::string> shown = {};
    };
    // The page is brought up again at each use, as ChooseOrder may have left another one showing.
    // The explicit return type keeps a reference; without it the lambda would try to copy the
    // window.
    const auto customers = [](CPrintDlg& dialog) -> CWnd& {
        return ShowPageOf<COptionClient>(dialog);
    };
    // The code bounds are run both in the order the dialog opens with and by customer, since the
    // result must not depend on the order of the listing.
    const Case cases[] = {
        {"codes",
         [&](CPrintDlg& dialog) {
             TypeText(customers(dialog), 25067, "CLI02");
             TypeText(customers(dialog), 25068, "CLI03");
         },
         {2, 3},
         {1},
         {"Clients du CLI02"}},
        {"codes, by customer",
         [&](CPrintDlg& dialog) {
             ChooseOrder(dialog, 17416);
             TypeText(customers(dialog), 25067, "CLI02");
             TypeText(customers(dialog), 25068, "CLI03");
         },
         {2, 3},
         {1}},
        {"first code, by customer",
         [&](CPrintDlg& dialog) {
             // Only the lower bound is typed, so the range has to run on to the last customer.
             ChooseOrder(dialog, 17416);
             TypeText(customers(dialog), 25067, "CLI02");
         },
         {2, 3},
         {1}},
        {"postcodes",
         [&](CPrintDlg& dialog) {
             // 75002 and 75015 fall between the bounds, 13001 does not.
             TypeText(customers(dialog), COptionClient::IDC_POSTCODE_FROM, "75000");
             TypeText(customers(dialog), COptionClient::IDC_POSTCODE_TO, "75999");
         },
         {2, 3},
         {1}},
        {"families",
         [&](CPrintDlg& dialog) {
             TypeText(customers(dialog), COptionClient::IDC_FAMILY_FROM, "FAM1");
             TypeText(customers(dialog), COptionClient::IDC_FAMILY_TO, "FAM1");
         },
         {1, 3},
         {2}},
        {"customers' representatives",
         [&](CPrintDlg& dialog) {
             TypeText(customers(dialog), COptionClient::IDC_REPR_FROM, "R1");
             TypeText(customers(dialog), COptionClient::IDC_REPR_TO, "R1");
         },
         {1},
         {2, 3}},
        {"representatives",
         [](CPrintDlg& dialog) {
             CWnd& page = ShowPageOf<COptionRepresentant>(dialog);
             TypeText(page, COptionRepresentant::IDC_REPR_FROM, "R2");
             TypeText(page, COptionRepresentant::IDC_REPR_TO, "R2");
         },
         {2, 3},
         {1},
         {"Commerciaux du R2"}},
        {"numbers",
         [](CPrintDlg& dialog) {
             CWnd& options = ShowPageOf<COptionPiecesJournal>(dialog);
             TypeNumber(options, COptionPiecesJournal::IDC_FIRST_NUMBER, "FC 1");
             TypeNumber(options, COptionPiecesJournal::IDC_LAST_NUMBER, "FC 2");
         },
         {1, 2},
         {3},
         {"Pièces du FC", "1", "au FC", "2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The period is stored anew for each case, so no run depends on what the previous dialog
        // left behind.
        KeepPeriod(kSalesCaption, "2026-02-01", "2026-02-28");
        ModalScript script;
        ToPdf(script, c.choose);
        RunMenu(kSalesJournal);
        EXPECT_EQ(script.Verify(), "");
        const std::string text = SinglePdf();
        ExpectInvoices(text, c.listed, c.left);
        if (!c.shown.empty()) {
            // The line of bounds belongs to the page headers and may recur on further pages, hence
            // at least one and not exactly one.
            EXPECT_GE(LinesWith(text, c.shown), 1u) << text;
        }
    }
}

// The suppliers page bounds the purchase journal by the suppliers' families.
TEST_F(JournalPrintTest, TheSupplierPageKeepsTheInvoicesOfItsSuppliers) {
    using tx::documents::kFactureFournisseur;
    Write(tx::rec::FamilleFourn::kTable,
          [](unsigned char* buffer) { tx::rec::FamilleFourn(buffer).SetCodeFam("FF1"); });
    for (const auto& [code, family] : {std::pair{"FRN01", "FF1"}, std::pair{"FRN02", ""}})
        Write(tx::rec::Fourn::kTable, [code = code, family = family](unsigned char* buffer) {
            tx::rec::Fourn supplier(buffer);
            supplier.SetsFrnCode(code);
            supplier.SetsFrnRaisonSoc(code);
            supplier.SetCodeFamille(family);
        });
    // Date and kind suit both invoices, so only the supplier's family can tell 101 from 202.
    At({2, 2, 2026}, "FRN01", kFactureFournisseur, "FF", 1, {{"A", "Farine", 1, 101, 1}});
    At({3, 2, 2026}, "FRN02", kFactureFournisseur, "FF", 2, {{"A", "Farine", 1, 202, 1}});
    KeepPeriod(kPurchaseCaption, "2026-02-01", "2026-02-28");
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        CWnd& suppliers = ShowPageOf<COptionFournisseur>(dialog);
        TypeText(suppliers, COptionFournisseur::IDC_FAMILY_FROM, "FF1");
        TypeText(suppliers, COptionFournisseur::IDC_FAMILY_TO, "FF1");
    });
    RunMenu(kPurchaseJournal);
    EXPECT_EQ(script.Verify(), "");
    ExpectInvoices(SinglePdf(), {1}, {2});
}

// "Remises de Ventes..." lists only the invoices that carry a discount.
TEST_F(JournalPrintTest, TheDiscountJournalListsTheInvoicesWithDiscounts) {
    using tx::documents::kFacture;
    At({2, 2, 2026}, "CLI0042", kFacture, "FC", 1, {{"A", "Farine", 1, 101, 1}});
    At({3, 2, 2026}, "CLI0042", kFacture, "FC", 2, {{"A", "Farine", 1, 202, 1}});
    // The discount is put on after At has copied the invoice, so HtOf({2}) would still give the
    // total without it. That is why the checks below look for the prefix FC and for the absence of
    // invoice 1, not for the amount of invoice 2.
    ChangeLines(kFacture, 2, [](tx::rec::Ligne& line) { line.SetTauxRemise(10); });
    KeepPeriod("Impression Journal des remises de ventes", "2026-02-01", "2026-02-28");
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Impression Journal des remises de ventes");
    });
    RunMenu(kDiscountJournal);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = SinglePdf();
    EXPECT_NE(text.find("Journal des remises de ventes"), std::string::npos) << text;
    EXPECT_NE(text.find("FC"), std::string::npos) << text;
    EXPECT_EQ(text.find(HtOf({1})), std::string::npos) << text;
}

// "Factures d'Acomptes..." lists only the deposit invoices, without a currency page, each for
// its down payment: its amount before VAT and its VAT at the payment's rate, its method and its
// currency; the invoice's own lines and the invoices of other kinds play no part, and there is
// no parafiscal table.
TEST_F(JournalPrintTest, TheDepositJournalListsEachDepositInvoiceForItsDownPayment) {
    using tx::documents::kFacture;
    using tx::documents::kFactureAcompte;
    Write(tx::rec::ModeRegl::kTable, [](unsigned char* buffer) {
        tx::rec::ModeRegl method(buffer);
        method.SetCodeModeRegl("CHQ");
        method.SetLibelle("Cheque");
    });
    // An ordinary invoice of the period, whose 101,00 must not be printed.
    At({2, 2, 2026}, "CLI0042", kFacture, "FC", 1, {{"A", "Farine", 1, 101, 1}});
    struct Deposit {
        int32_t number;
        double paid, rate;
    };
    for (const Deposit& d : {Deposit{3, 120, 20}, Deposit{4, 211, 5.5}}) {
        // The invoice's own line is worth 303, an amount that differs from the payment's, so
        // totals built on the lines would not match those expected below.
        At({4, 2, 2026}, "CLI0042", kFactureAcompte, "FA", d.number, {{"A", "Farine", 1, 303, 1}});
        const int32_t pos = Write(tx::rec::Paiement::kTable, [&](unsigned char* buffer) {
            tx::rec::Paiement payment(buffer);
            payment.SetCodeTiers("CLI0042");
            payment.SetNumPaiement(d.number);
            payment.SetCodeModeRegl("CHQ");
            payment.SetCodeDevise(DocumentContext::Get().dossierCurrency.c_str());
            payment.SetMontant(d.paid);
            // The payment is in the dossier's own currency, so both amounts are the same.
            payment.SetMontantDevise(d.paid);
            payment.SetAcompte(1);
            payment.SetPrefixeAcompte("FA");
            payment.SetNumeroAcompte(d.number);
            payment.SetTauxTVAAcompte(d.rate);
        });
        ASSERT_GE(pos, 0);
        // The fill function sets no identifier, so the row is read back at its position to learn
        // the one it was given. The invoice is then linked to the payment by it, while the payment
        // already names the invoice by prefix and number.
        EDataTable payments{int(tx::rec::Paiement::kTable)};
        ASSERT_GE(payments.RePos(pos), 0);
        const int32_t id = tx::rec::Paiement(payments.GetBuffer()).IdPaiement();
        ChangeRecordsOf<tx::rec::Piece>(kFactureAcompte, d.number, [id](tx::rec::Piece& invoice) {
            invoice.SetIdPaiementAcompte(id);
        });
    }
    KeepPeriod("Impression Journal des factures d'acomptes", "2026-02-01", "2026-02-28");
    ModalScript script;
    ToPdf(script, [](CPrintDlg& dialog) {
        EXPECT_EQ(dialog.GetWindowText(), "Impression Journal des factures d'acomptes");
        for (int i = 0; i < dialog.GetSheet().GetPageCount(); ++i)
            EXPECT_EQ(dynamic_cast<COptionPrintDevises*>(dialog.GetSheet().GetPage(i)), nullptr);
    });
    RunMenu(kDepositJournal);
    EXPECT_EQ(script.Verify(), "");
    const std::string text = SinglePdf();
    EXPECT_NE(text.find("Journal des factures d'acomptes"), std::string::npos) << text;
    // 120 at 20 %: 100 + 20; 211 at 5.5 %: 200 + 11.
    EXPECT_EQ(LinesWith(text, {"Total général", "300,00", "331,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"20,00 %", "100,00", "20,00"}), 1u) << text;
    EXPECT_EQ(LinesWith(text, {"5,50 %", "200,00", "11,00"}), 1u) << text;
    // Both payments use the same method and are added on one line, VAT included: 120 + 211 = 331.
    EXPECT_EQ(LinesWith(text, {"CHQ", "Cheque", "331,00"}), 1u) << text;
    EXPECT_EQ(text.find("101,00"), std::string::npos) << text;
    EXPECT_EQ(text.find("taxes parafiscales"), std::string::npos) << text;
}

// An invoice does exist, but a year after the period asked for, so the journal is empty because of
// the dates and not for want of data. The dialog is still confirmed and the script must complete;
// the proof is that no PDF was created, and not merely an empty one.
TEST_F(JournalPrintTest, APeriodWithoutInvoicesPrintsNothing) {
    At({2, 2, 2026}, "CLI0042", tx::documents::kFacture, "FC", 1, {{"A", "Farine", 100, 1, 1}});
    KeepPeriod(kSalesCaption, "2025-01-01", "2025-01-31");
    ModalScript script;
    ToPdf(script);
    RunMenu(kSalesJournal);
    EXPECT_EQ(script.Verify(), "");
    EXPECT_FALSE(fs::exists(m_folder / "Journal des ventes.pdf"));
}

} // namespace
