// The due-date schedules over the program's own start, from the commands "Echéancier" >
// "&Clients..." and "&Fournisseurs...": the due dates of the period on the schedule's side,
// grouped by the third party the order begins with, each group with its sub-total and the
// currency with its total, to the cent; settled due dates print only with "To&utes"; ignored
// ones and those outside the period never; a payment-method kind keeps its due dates only.
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "platform/os/RegKey.h"
#include "platform/report/ReportData.h"
#include "platform/ui/ModalRunner.h"
#include "print/options/RangePages.h"
#include "print/payments/OptionEcheancier.h"
#include "tables/company/AppTables.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tests/print/lists/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace tx::test;
using tx::ui::ModalScript;

constexpr UINT kCustomerSchedule = 20099, kSupplierSchedule = 20100;
constexpr const char* kCaption = "Impression de l'\xE9"
                                 "ch\xE9"
                                 "ancier";
constexpr const char* kPdfTitle = "Impression de l'échéancier";
constexpr uint32_t kByThirdParty = 50607;

std::string ScheduleAmount(double value) {
    return tx::report::FormatNumber(value, 2, true);
}

class DueDateScheduleTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        const ERegKey key(kRegAppUser, kCaption);
        ERegValue(key, "P\xE9riode").Set(16);
        ERegValue(key, "Date D\xE9"
                       "but")
            .Set(Chaine("2026-02-01"));
        ERegValue(key, "Date Fin").Set(Chaine("2026-02-28"));
        CModeRegl modes;
        for (auto [code, kind] :
             {std::pair{"CHQ", CModeRegl::kCheque}, {"VIR", CModeRegl::kVirement}}) {
            modes.InitBuffer();
            modes.Rec().SetCodeModeRegl(code);
            modes.Rec().SetTypeModeRegl(kind);
            ASSERT_GE(modes.Insert(), 0);
        }
    }
    void Party(uint32_t table, const char* code, const char* name) {
        EDataTable parties{int(table)};
        parties.InitBuffer();
        std::strncpy(reinterpret_cast<char*>(parties.GetBuffer()), code, 11);
        std::strncpy(reinterpret_cast<char*>(parties.GetBuffer()) + 11, name, 52);
        ASSERT_GE(parties.Insert(), 0);
    }
    // A due date of document `kind` (23 an invoice, 12 a supplier invoice) on `day` February.
    void DueDate(int kind, const char* code, int32_t number, int day, double amount,
                 const char* mode = "CHQ", double paid = 0, uint8_t ignored = 0) {
        CGEcheance dueDates;
        dueDates.InitBuffer();
        auto r = dueDates.Rec();
        r.SetTypePiece(int8_t(kind));
        r.SetPrefixe(kind == 23 ? "FC" : "FF");
        r.SetNumero(number);
        r.SetCote(kind == 23 ? 0 : 2);
        r.SetCodeTiers(code);
        r.SetCodeModeRegl(mode);
        r.SetMontant(amount);
        r.SetRegle(paid);
        r.SetIgnoree(ignored);
        r.SetDateEcheance(EDate(day, 2, 2026));
        r.SetDatePiece(EDate(1, 2, 2026));
        r.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
        dueDates.SetNextNumLigne(kind, false);
        ASSERT_GE(dueDates.Insert(), 0);
    }
    std::string Print(UINT command, std::function<void(CPrintDlg&)> act) {
        fs::remove(m_folder / (std::string(kPdfTitle) + ".pdf"));
        ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(kPdfTitle);
    }
    static CWnd& Page(CPrintDlg& dialog, int position) {
        dialog.GetSheet().SetActivePage(position);
        Pump();
        return *dialog.GetPage(position);
    }
    static void OrderBy(CPrintDlg& dialog, uint32_t variable) {
        CWnd& general = Page(dialog, 0);
        auto* orders = dynamic_cast<CPrintDefaultPage&>(general).GetSortVariableCombo();
        ASSERT_NE(orders, nullptr);
        bool chosen = false;
        for (int i = 0; i < orders->GetCount() && !chosen; ++i) {
            ChooseIndex(general, tx::print::IDC_SORT_VARIABLE, i);
            chosen = orders->GetSortVariable() == variable;
        }
        EXPECT_TRUE(chosen);
    }
};

TEST_F(DueDateScheduleTest, CustomersDueDatesGroupedByCustomerWithTheirTotals) {
    Party(tx::rec::Client::kTable, "DUPONT", "Boulangerie Dupont");
    Party(tx::rec::Client::kTable, "MARTIN", "Epicerie Martin");
    DueDate(23, "DUPONT", 71001, 5, 100.10);
    DueDate(23, "DUPONT", 71002, 20, 200.20, "VIR");
    DueDate(23, "MARTIN", 71003, 10, 50.05);
    DueDate(23, "MARTIN", 71004, 12, 70.00, "CHQ", 70.00); // settled
    DueDate(23, "MARTIN", 71005, 14, 9.99, "CHQ", 0, 1);   // ignored
    DueDate(23, "MARTIN", 71006, 3, 8.88);                 // outside the period below
    DueDate(12, "FRN", 82001, 15, 444.44);                 // the purchase side
    const ERegKey key(kRegAppUser, kCaption);
    ERegValue(key, "Date D\xE9"
                   "but")
        .Set(Chaine("2026-02-04"));

    std::string pdf =
        Print(kCustomerSchedule, [](CPrintDlg& dialog) { OrderBy(dialog, kByThirdParty); });
    for (const char* number : {"71001", "71002", "71003"})
        EXPECT_NE(pdf.find(number), std::string::npos) << number << pdf;
    for (const char* number : {"71004", "71005", "71006", "82001"})
        EXPECT_EQ(pdf.find(number), std::string::npos) << number;
    EXPECT_EQ(Count(pdf, "Sous-total"), 2u) << pdf;
    EXPECT_EQ(Count(pdf, ScheduleAmount(300.30)), 2u); // Dupont's sub-total, amount and remaining
    EXPECT_EQ(Count(pdf, ScheduleAmount(350.35)), 2u); // the currency's total
    EXPECT_NE(pdf.find("Boulangerie Dupont"), std::string::npos);

    // Every due date, settled or not, of the transfers only.
    pdf = Print(kCustomerSchedule, [](CPrintDlg& dialog) {
        Click(Page(dialog, 0), COptionEcheancier::IDC_TOUTES);
        EXPECT_TRUE(Choose(Page(dialog, 1), COptionModeRegl::IDC_KIND, "Virement"));
    });
    EXPECT_NE(pdf.find("71002"), std::string::npos) << pdf;
    EXPECT_EQ(pdf.find("71001"), std::string::npos);
    EXPECT_EQ(pdf.find("71004"), std::string::npos);
    pdf = Print(kCustomerSchedule,
                [](CPrintDlg& dialog) { Click(Page(dialog, 0), COptionEcheancier::IDC_TOUTES); });
    EXPECT_NE(pdf.find("71004"), std::string::npos) << pdf;
    EXPECT_EQ(Count(pdf, ScheduleAmount(420.35)), 1u); // the total due, settled included
}

TEST_F(DueDateScheduleTest, SuppliersScheduleHoldsThePurchaseSideOnly) {
    Party(tx::rec::Fourn::kTable, "FRN", "Minoterie Blanche");
    DueDate(12, "FRN", 82001, 15, 444.44);
    DueDate(23, "DUPONT", 71001, 5, 100.10);
    const std::string pdf = Print(kSupplierSchedule, nullptr);
    EXPECT_NE(pdf.find("Minoterie Blanche"), std::string::npos) << pdf;
    EXPECT_NE(pdf.find("82001"), std::string::npos);
    EXPECT_EQ(pdf.find("71001"), std::string::npos);
    EXPECT_EQ(Count(pdf, ScheduleAmount(444.44)),
              4u); // the line and the total, amount and remaining
}

} // namespace
