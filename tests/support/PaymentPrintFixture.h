// The payment-side prints over the program's own start: the list prints' fixture with the
// payment methods "CHQ" (cheque), "VIR" (transfer) and "BAO" (promissory note), third parties
// written by code and name, a report's period kept for its dialog, and the order of a dialog's
// first page chosen by its variable.
#pragma once

#include "dictionary/rec/Paiement.h"
#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "print/options/OptionPrintDevises.h"
#include "tables/base/AppTables.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"
#include "tests/support/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tx::test {

// A payment of 2026: its side (0 customer, 2 supplier), third party, method, day and month,
// amount, matching number, whether it was remitted, and the remittance it belongs to (prefix,
// number, day of February) with the kind of the document it pays, and whether it is marked as
// one of its remittance's payments.
struct PaymentSpec {
    uint8_t side;
    const char* code;
    const char* mode;
    int day, month;
    double amount;
    int32_t matching = 0;
    uint8_t remitted = 0;
    const char* remittance = "";
    int32_t remittanceNumber = 0;
    int remittanceDay = 0;
    int8_t documentKind = 0;
    uint8_t inRemittance = 0; // marked as one of the remittance's payments
};

class PaymentPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        for (auto [code, kind] : {std::pair{"CHQ", CModeRegl::kCheque},
                                  {"VIR", CModeRegl::kVirement},
                                  {"BAO", CModeRegl::kBilletAOrdre}})
            Method(code, kind);
    }
    // A payment method of that code and kind; `printsBills` for a bill of exchange printed.
    static void Method(const char* code, int kind, uint8_t printsBills = 0) {
        CModeRegl modes;
        modes.InitBuffer();
        modes.Rec().SetCodeModeRegl(code);
        modes.Rec().SetTypeModeRegl(uint8_t(kind));
        modes.Rec().SetImpressionTraite(printsBills);
        ASSERT_GE(modes.Insert(), 0);
    }
    // A due date of document `kind` (23 an invoice, 12 a supplier invoice) in the dossier's
    // currency (or `currency`), on the customers' or suppliers' side after its kind; its
    // position.
    struct DueDateSpec {
        int8_t kind;
        const char* code;
        int32_t number;
        EDate due;
        double amount;
        const char* mode = "CHQ";
        double paid = 0;
        uint8_t ignored = 0;
        int32_t matching = 0;
        const char* currency = nullptr;
    };
    static int32_t WriteDueDate(const DueDateSpec& s) {
        CGEcheance dueDates;
        dueDates.InitBuffer();
        auto r = dueDates.Rec();
        r.SetTypePiece(s.kind);
        r.SetPrefixe(s.kind == 23 ? "FC" : "FF");
        r.SetNumero(s.number);
        r.SetCote(s.kind == 23 ? 0 : 2);
        r.SetCodeTiers(s.code);
        r.SetCodeModeRegl(s.mode);
        r.SetMontant(s.amount);
        r.SetRegle(s.paid);
        r.SetIgnoree(s.ignored);
        r.SetNumLettrage(s.matching);
        r.SetDateEcheance(s.due);
        r.SetDatePiece(s.due);
        r.SetCodeDevise(s.currency != nullptr ? s.currency
                                              : AppTables::Get().DeviseDossier().c_str());
        dueDates.SetNextNumLigne(s.kind, false);
        const int32_t position = dueDates.Insert();
        EXPECT_GE(position, 0);
        return position;
    }
    // The payment's record as written.
    static std::vector<unsigned char> Payment(const PaymentSpec& s) {
        CPaiement payments;
        payments.InitBuffer();
        auto r = payments.Rec();
        r.SetCote(s.side);
        r.SetCodeTiers(s.code);
        r.SetCodeModeRegl(s.mode);
        // The kind of its method, as the payment entry keeps it.
        CModeRegl modes;
        char method[8] = {};
        std::strncpy(method, s.mode, 7);
        if (modes.GetEqual(0, method, 7) >= 0)
            r.SetTypeModeRegl(modes.Rec().TypeModeRegl());
        r.SetDatePaiement(EDate(s.day, s.month, 2026));
        r.SetMontant(s.amount);
        r.SetMontantDevise(s.amount);
        r.SetNumLettrage(s.matching);
        r.SetRemisEnBanque(s.remitted);
        r.SetPrefixePaiement(s.remittance);
        r.SetNumeroPaiement(s.remittanceNumber);
        if (s.remittanceDay != 0)
            r.SetDate2(EDate(s.remittanceDay, 2, 2026));
        r.SetTypePiece(s.documentKind);
        r.SetCoche(s.inRemittance);
        r.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
        payments.SetNextNumLigne(false);
        EXPECT_GE(payments.Insert(), 0);
        return {payments.GetBuffer(), payments.GetBuffer() + tx::rec::Paiement::kBufferLength};
    }
    // A customer or supplier record: the code, then the name.
    static void Party(uint32_t table, const char* code, const char* name) {
        EDataTable parties{int(table)};
        parties.InitBuffer();
        std::strncpy(reinterpret_cast<char*>(parties.GetBuffer()), code, 11);
        std::strncpy(reinterpret_cast<char*>(parties.GetBuffer()) + 11, name, 52);
        ASSERT_GE(parties.Insert(), 0);
    }
    static CWnd& Page(CPrintDlg& dialog, int position) {
        dialog.GetSheet().SetActivePage(position);
        Pump();
        return *dialog.GetPage(position);
    }
    // Runs `command` with its dialog sent to a PDF; the PDF's text.
    // The variables every order of the "Général" page of the print `command` (captioned
    // `caption`) begins with, with its amounts in the dossier's currency or not and, where the
    // page offers it, "&Imprimer la sélection" ticked.
    std::vector<uint32_t> OrderStart(UINT command, const char* caption, bool localCurrency,
                                     bool selection) {
        ERegValue(ERegKey(kRegAppUser, caption), "DeviseLocale").Set(localCurrency);
        std::vector<uint32_t> variables;
        tx::ui::ModalScript script;
        script.ExpectDialog(CPrintDlg::kTemplate, [&](CWnd& window) {
            auto& general =
                dynamic_cast<CPrintDefaultPage&>(Page(dynamic_cast<CPrintDlg&>(window), 0));
            if (selection)
                Click(general, tx::print::IDC_PRINT_SELECTION);
            const CTriVariableComboPrint* orders = general.GetSortVariableCombo();
            const SortKey* order = orders != nullptr ? orders->GetSelectedIndex() : nullptr;
            for (int i = 0; order != nullptr && i < orders->GetPrefixSegments(); ++i)
                variables.push_back(order->Segments()[size_t(i)].variable->GetAccelerator());
            return IDCANCEL;
        });
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        ERegValue(ERegKey(kRegAppUser, caption), "DeviseLocale").Set(true);
        return variables;
    }
    std::string PrintToPdf(UINT command, const std::string& title,
                           std::function<void(CPrintDlg&)> act = nullptr) {
        return PrintToPdf([this, command] { RunMenu(command); }, title, std::move(act));
    }
    // The print of the menu command, to PDF, says there is nothing to print and writes no file.
    void ExpectNothingToPrint(UINT command, const std::string& title,
                              std::function<void(CPrintDlg&)> act = nullptr) {
        std::filesystem::remove(m_folder / (title + ".pdf"));
        tx::ui::ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        EXPECT_EQ(m_boxes.shown, std::vector<std::string>{"Il n'y a rien \xE0 imprimer"});
        EXPECT_FALSE(std::filesystem::exists(m_folder / (title + ".pdf")));
    }
    // The same for a print that `start` starts (a window's command).
    std::string PrintToPdf(const std::function<void()>& start, const std::string& title,
                           std::function<void(CPrintDlg&)> act = nullptr) {
        std::filesystem::remove(m_folder / (title + ".pdf"));
        tx::ui::ModalScript script;
        ToPdf(script, std::move(act));
        start();
        EXPECT_EQ(script.Verify(), "");
        return Pdf(title);
    }
};

} // namespace tx::test
