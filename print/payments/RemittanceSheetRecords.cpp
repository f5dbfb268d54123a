/*
 * Fills the records a remittance sheet shows and plays the recapitulation that closes it. Bind
 * comes first and gives the report the tables' buffers; ReadFor then refills them for a payment,
 * and Cumulate adds that payment to the work table. PlayRecap reads the work table back method by
 * method and overwrites the method record that ReadFor filled, so it belongs after the
 * remittance's last payment.
 */
#include "print/payments/RemittanceSheetRecords.h"

#include "dictionary/rec/KRtemp.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/PrintJob.h"
#include "print/payments/PaymentPrintRecords.h"
#include "tables/parties/PartyKeys.h"

#include <vector>

namespace tx::print {

namespace {
// The work table's records of the recapitulation, one per payment method.
constexpr int32_t kRecapByMethod = 2;
enum : int { kRecapHeadSection = 2, kRecapMethodSection = 3, kRecapTotalSection = 4 };
} // namespace

// The parameter hides the member of the same name and is null once moved from, hence
// this->paymentTable. The member is declared before payments, so it is already set when the
// reference binds to it.
RemittanceSheetRecords::RemittanceSheetRecords(uint8_t partyKind,
                                               std::unique_ptr<CPaiement> paymentTable)
    : parties(DossierApp::AllocTable(uint32_t(tx::parties::PartyTable(partyKind)))),
      paymentTable(paymentTable != nullptr ? std::move(paymentTable)
                                           : std::make_unique<CPaiement>()),
      payments(*this->paymentTable) {}

RemittanceSheetRecords::~RemittanceSheetRecords() = default;

void RemittanceSheetRecords::Bind(SPrintOption& job) {
    for (EDataTable* table : std::initializer_list<EDataTable*>{&recap, &banks, &payments, &methods,
                                                                parties.get(), &currencies})
        tx::report::AddRubricToReport(table->GetRubric()->GetName(), table->GetBuffer(), &job);
}

void RemittanceSheetRecords::ReadFor(const tx::rec::Paiement& payment, std::string_view bankCode) {
    ReadPaymentCurrency(currencies, PaymentFieldText(payment.CodeDevise()));
    if (!ReadPaymentMethod(methods, payment.CodeModeRegl()))
        methods.InitBuffer();
    // The array starts zeroed and the copy stops one byte short, so the key is zero-padded and
    // terminated at full width.
    char bank[tx::rec::Banque::kCodeBanqueWidth] = {};
    bankCode.substr(0, bankCode.find('\0')).copy(bank, sizeof bank - 1);
    // Without the reset, a failed search could leave the previous bank to be printed.
    if (banks.GetEqual(0, bank, int(sizeof bank)) < 0)
        banks.InitBuffer();
    const auto code = tx::parties::CodeKey(payment.CodeTiers());
    if (parties->GetEqual(0, code.data(), int(code.size())) < 0)
        parties->InitBuffer();
}

void RemittanceSheetRecords::Cumulate(const tx::rec::Paiement& payment) {
    recap.AddCumul(kRecapByMethod, PaymentFieldText(payment.CodeModeRegl()).c_str(),
                   payment.MontantDevise(), payment.Montant());
}

bool RemittanceSheetRecords::PlayRecap(TReportTarlen& report, bool empty) {
    bool played = true;
    if (empty)
        recap.BeginDelete();
    recap.SetKeyRangeType(kRecapByMethod);
    int32_t pos = recap.GetFirst();
    if (pos >= 0)
        played = report.PlayRecord(kRecapHeadSection) != 0;
    // The totals build up in a buffer of their own, because each GetNext overwrites the table's
    // record.
    std::vector<unsigned char> totalsRecord(tx::rec::KRtemp::kBufferLength);
    tx::rec::KRtemp totals(totalsRecord.data());
    for (; pos >= 0 && played; pos = recap.GetNext()) {
        if (!ReadPaymentMethod(methods, recap.Rec().Code()))
            methods.InitBuffer();
        played = report.PlayRecord(kRecapMethodSection) != 0;
        double amount1 = totals.Montant1(), amount2 = totals.Montant2(),
               amount3 = totals.Montant3();
        recap.AddToTotaux(amount1, amount2, amount3);
        totals.SetMontant1(amount1);
        totals.SetMontant2(amount2);
        totals.SetMontant3(amount3);
        if (empty)
            recap.DeleteOne();
    }
    // With no method in the work table the head and the loop are skipped, yet the total still
    // plays, with zero amounts.
    played =
        played && PlayTotalsInPlace(report, recap.GetBuffer(), totalsRecord, kRecapTotalSection);
    // Reached after a failed play too, so the BeginDelete above is matched.
    if (empty)
        recap.EndDelete();
    return played;
}

} // namespace tx::print
