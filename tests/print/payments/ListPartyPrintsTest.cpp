// The payments and due-date schedule prints of the customers or suppliers selected in their list,
// over the program's own start: each print keeps the selected parties only; the commands are
// offered while customers or suppliers are selected, and on no other list.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/report/ReportData.h"
#include "print/payments/OptionEcheancier.h"
#include "shell/app/InstallListWindows.h"
#include "tests/support/ItemRecords.h"
#include "tests/support/ListSelection.h"
#include "tests/support/PaymentPrintFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tx::test;

constexpr UINT kCustomersList = 5579, kSuppliersList = 5595, kItemsList = 5596;
constexpr UINT kPrintPayments = 20089, kPrintSchedule = 20090;
// The accents are single \xE9 bytes, and the literal is cut after each one: a hex escape takes in
// every hex digit that follows, so the "c" or "a" next to it would be read as part of the number.
constexpr const char* kScheduleCaption = "Impression de l'\xE9"
                                         "ch\xE9"
                                         "ancier";

// Each test writes its records first, then opens a list with chosen codes selected, and sends the
// print commands to that list's view instead of going through the main menu.
class ListPartyPrintsTest : public PaymentPrintTest {
protected:
    void BeforeStart() override { tx::shell::InstallListWindows(*m_app); }
    void SetUp() override {
        PaymentPrintTest::SetUp();
        // One kept period covers the three prints. The due dates written below run from 10 to 16
        // February 2026, inside it, so one missing from a PDF was left out by the selection and
        // not by its date.
        for (const char* caption : {"Impression des paiements clients",
                                    "Impression des paiements fournisseurs", kScheduleCaption})
            KeepPeriod(caption, "2026-02-01", "2026-02-28");
    }
    // Opens the list and selects the rows of `codes`. The result may be null, so callers assert on
    // it before use. With codes given, the selected rows are counted, since a code that was not
    // found would otherwise make a later "absent from the PDF" check pass for the wrong reason.
    CBrowseViewTarlen* ListWith(UINT list, const std::vector<std::string>& codes) {
        CBrowseViewTarlen* view = ListWithSelection(*m_app, list, codes);
        if (view != nullptr && !codes.empty()) {
            view->Grid().RefreshSelection();
            EXPECT_EQ(view->Grid().GetSelectedPositions().size(), codes.size());
        }
        return view;
    }
    std::string PrintFromList(CBrowseViewTarlen& list, UINT command, const std::string& title,
                              std::function<void(CPrintDlg&)> act = nullptr) {
        // The command goes to the view that holds the selection. `list` is captured by reference
        // and must outlive the print, which ends before this returns.
        return PrintToPdf([&list, command] { list.SendMessage(WM_COMMAND, command); }, title,
                          std::move(act));
    }
    // The schedule of the parties selected, whether or not they still owe a balance.
    std::string PrintSchedule(CBrowseViewTarlen& list) {
        return PrintFromList(
            list, kPrintSchedule, "Impression de l'échéancier",
            [](CPrintDlg& dialog) { Click(Page(dialog, 0), COptionEcheancier::IDC_INDIFFERENT); });
    }
};

TEST_F(ListPartyPrintsTest, TheSelectedCustomersPaymentsAndDueDatesOnly) {
    Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
    Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
    Party(tx::rec::Client::kTable, "PETIT", "Fromagerie Petit");
    Payment({0, "DUPONT", "CHQ", 5, 2, 120.00});
    Payment({0, "MARTIN", "CHQ", 12, 2, 45.45});
    Payment({0, "PETIT", "VIR", 14, 2, 66.60});
    WriteDueDate({23, "DUPONT", 71001, EDate(10, 2, 2026), 300.30});
    WriteDueDate({23, "MARTIN", 71002, EDate(11, 2, 2026), 50.05});
    WriteDueDate({23, "PETIT", 71003, EDate(12, 2, 2026), 80.80});

    // The two codes leave out MARTIN, which sorts between them: a print bounded only by the first
    // and last selected codes would let 45.45 and due date 71002 through.
    CBrowseViewTarlen* list = ListWith(kCustomersList, {"DUPONT", "PETIT"});
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(ListOffers(*list, kPrintPayments));
    EXPECT_TRUE(ListOffers(*list, kPrintSchedule));
    std::string pdf = PrintFromList(*list, kPrintPayments, "Impression des paiements clients");
    EXPECT_NE(pdf.find("Boulangerie Dupont"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("Fromagerie Petit"), std::string::npos);
    EXPECT_NE(pdf.find(Amount(120.00)), std::string::npos);
    EXPECT_NE(pdf.find(Amount(66.60)), std::string::npos);
    EXPECT_EQ(pdf.find("Epicerie Martin"), std::string::npos);
    EXPECT_EQ(Count(pdf, Amount(45.45)), 0u);

    // The same view is used again, so the selection has to survive the first print.
    pdf = PrintSchedule(*list);
    EXPECT_NE(pdf.find("71001"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("71003"), std::string::npos);
    EXPECT_EQ(pdf.find("71002"), std::string::npos);
}

TEST_F(ListPartyPrintsTest, TheSelectedSuppliersPaymentsAndDueDatesOnly) {
    Party(tx::rec::Fourn::kTable, "FRN", "Minoterie Blanche");
    Party(tx::rec::Fourn::kTable, "AUTRE", "Laiterie Autre");
    Payment({2, "FRN", "CHQ", 6, 2, 1500.25});
    Payment({2, "AUTRE", "CHQ", 7, 2, 33.33});
    Payment({0, "FRN", "CHQ", 8, 2, 44.44}); // a customer's of the same code
    // Kind 12 makes WriteDueDate put the due date on the suppliers' side, with the prefix "FF".
    WriteDueDate({12, "FRN", 82001, EDate(15, 2, 2026), 444.44});
    WriteDueDate({12, "AUTRE", 82002, EDate(16, 2, 2026), 55.55});

    CBrowseViewTarlen* list = ListWith(kSuppliersList, {"FRN"});
    ASSERT_NE(list, nullptr);
    std::string pdf = PrintFromList(*list, kPrintPayments, "Impression des paiements fournisseurs");
    EXPECT_NE(pdf.find(Amount(1500.25)), std::string::npos) << pdf;
    // 33.33 belongs to the supplier not selected; 44.44 has the selected code but is on the
    // customers' side, so matching on the code alone would print it.
    for (const double other : {33.33, 44.44})
        EXPECT_EQ(Count(pdf, Amount(other)), 0u) << other;

    pdf = PrintSchedule(*list);
    EXPECT_NE(pdf.find("82001"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("82002"), std::string::npos);
}

TEST_F(ListPartyPrintsTest, OfferedWhileCustomersOrSuppliersAreSelectedOnly) {
    CBrowseViewTarlen* suppliers = ListWith(kSuppliersList, {}); // none to select
    ASSERT_NE(suppliers, nullptr);
    InsertItem("ART1", "Farine", "");
    // An item really is selected here, so the refusal comes from the kind of list and not from an
    // empty selection.
    CBrowseViewTarlen* items = ListWith(kItemsList, {"ART1"});
    ASSERT_NE(items, nullptr);
    for (const UINT command : {kPrintPayments, kPrintSchedule}) {
        EXPECT_FALSE(ListOffers(*suppliers, command)) << command;
        EXPECT_FALSE(ListOffers(*items, command)) << command;
    }
}

} // namespace
