// The payment-side prints over the program's own start: the list prints' fixture with the
// payment methods "CHQ" (cheque), "VIR" (transfer) and "BAO" (promissory note), third parties
// written by code and name, a report's period kept for its dialog, and the order of a dialog's
// first page chosen by its variable.
#pragma once

#include "platform/os/RegKey.h"
#include "platform/ui/ModalRunner.h"
#include "tables/company/AppTables.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"
#include "tests/print/lists/ListPrintFixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace tx::test {

class PaymentPrintTest : public ListPrintTest {
protected:
    void SetUp() override {
        ListPrintTest::SetUp();
        CModeRegl modes;
        for (auto [code, kind] : {std::pair{"CHQ", CModeRegl::kCheque},
                                  {"VIR", CModeRegl::kVirement},
                                  {"BAO", CModeRegl::kBilletAOrdre}}) {
            modes.InitBuffer();
            modes.Rec().SetCodeModeRegl(code);
            modes.Rec().SetTypeModeRegl(kind);
            ASSERT_GE(modes.Insert(), 0);
        }
    }
    // A due date of document `kind` (23 an invoice, 12 a supplier invoice) in the dossier's
    // currency, on the customers' or suppliers' side after its kind; its position.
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
        r.SetCodeDevise(AppTables::Get().DeviseDossier().c_str());
        dueDates.SetNextNumLigne(s.kind, false);
        const int32_t position = dueDates.Insert();
        EXPECT_GE(position, 0);
        return position;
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
    std::string PrintToPdf(UINT command, const std::string& title,
                           std::function<void(CPrintDlg&)> act = nullptr) {
        std::filesystem::remove(m_folder / (title + ".pdf"));
        tx::ui::ModalScript script;
        ToPdf(script, std::move(act));
        RunMenu(command);
        EXPECT_EQ(script.Verify(), "");
        return Pdf(title);
    }
};

} // namespace tx::test
