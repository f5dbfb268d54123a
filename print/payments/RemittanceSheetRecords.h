// What the remittance sheets play alike: the records of a payment (its method, remittance bank,
// party and currency, its due-date links) bound to the report, and the recapitulation by payment
// method that ends each remittance: the head (section 2) when the work table holds a method,
// each method once (section 3) with its count and amounts, then their total (section 4).
#pragma once

#include "tables/payments/CBanque.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CModeRegl.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"
#include "tables/stats/TablesTravail.h"

#include <cstdint>
#include <memory>
#include <string_view>

class EDataTable;

namespace tx::print {

class SPrintOption;
class TReportTarlen;

struct RemittanceSheetRecords {
    // The party table of `partyKind` (customers or suppliers); the payments read from
    // `paymentTable` (every payment when null).
    explicit RemittanceSheetRecords(uint8_t partyKind,
                                    std::unique_ptr<CPaiement> paymentTable = nullptr);
    ~RemittanceSheetRecords();

    // Binds the work table, bank, payment, method, party and currency to `job`'s report.
    void Bind(SPrintOption& job);
    // The currency, method, bank `bankCode` and party of `payment`; an empty record for each
    // that is missing.
    void ReadFor(const tx::rec::Paiement& payment, std::string_view bankCode);
    // The payment counted under its method in the recapitulation.
    void Cumulate(const tx::rec::Paiement& payment);
    // Plays the recapitulation; with `empty` the work table's records go as they are played
    // (the next remittance starts from none). False when a play failed.
    bool PlayRecap(TReportTarlen& report, bool empty);

    std::unique_ptr<EDataTable> parties;
    std::unique_ptr<CPaiement> paymentTable;
    CPaiement& payments;
    tx::stats::CKRtemp recap;
    CBanque banks;
    CModeRegl methods;
    CDevises currencies;
    CEchLink links;
};

} // namespace tx::print
