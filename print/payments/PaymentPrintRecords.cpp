/*
 * Helpers the payment prints share for fixed-width record fields, keyed reads and totals. The
 * reads leave their result in the table object passed in, and the two functions given a raw buffer
 * work directly on it, so what the caller has registered with a report changes with them.
 */
#include "print/payments/PaymentPrintRecords.h"

#include "dictionary/rec/Paiement.h"
#include "dossier/DossierApp.h"
#include "print/framework/PrintJob.h"
#include "tables/company/PieceKey.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CModeRegl.h"
#include "tables/reference/CDevises.h"

#include <cstring>
#include <memory>
#include <string>

namespace tx::print {

// A field ends at its first zero byte, or at its full width when it has none.
Chaine PaymentFieldText(std::string_view field) {
    return Chaine(std::string(field.substr(0, field.find('\0'))).c_str());
}

void ReadPaymentCurrency(CDevises& devises, const Chaine& code) {
    // The key starts zero-filled and at most its size less one is copied, so a short code is
    // padded with zeros and the last byte stays zero.
    char key[CDevises::kCodeLength] = {};
    std::strncpy(key, code.c_str(), sizeof key - 1);
    if (devises.GetEqual(0, key, sizeof key) < 0)
        devises.InitBuffer();
}

bool ReadPaymentMethod(CModeRegl& modes, std::string_view code) {
    char key[8] = {};
    code.substr(0, code.find('\0')).copy(key, sizeof key - 1);
    return modes.GetEqual(0, key, int(sizeof key - 1)) >= 0;
}

bool NumberWithinBounds(std::string_view prefix, int32_t number, const sNumeroPiece& from,
                        const sNumeroPiece& to) {
    // A prefix may fill its four bytes without a terminator, hence the bounded length.
    const auto bound = [](const char(&text)[4]) {
        return std::string_view(text, ::strnlen(text, sizeof text));
    };
    const std::string_view own = prefix.substr(0, prefix.find('\0'));
    const std::string_view low = bound(from.prefixe), high = bound(to.prefixe);
    if ((!low.empty() && own < low) || (!high.empty() && own > high))
        return false;
    // Two empty prefixes are equal too: bounds 10 and 20 without a prefix keep 15 and refuse 25.
    // When both numbers are 0, the numbers are not compared.
    if (low == high && (from.numero != 0 || to.numero != 0))
        return number >= from.numero && number <= to.numero;
    return true;
}

void TakeLinkedReference(CEchLink& links, unsigned char* payment) {
    tx::rec::Paiement paiement(payment);
    // A prefix or a number alone is enough to count as a reference and leaves the payment as it
    // is.
    if (paiement.Prefixe()[0] != 0 || paiement.Numero() != 0)
        return;
    for (int32_t pos = links.SetRangePaiement(payment); pos >= 0; pos = links.GetNext()) {
        paiement.SetPrefixe(links.Rec().PrefixePiece());
        paiement.SetNumero(links.Rec().NumPiece());
    }
}

bool PlayTotalsInPlace(TReportTarlen& report, unsigned char* buffer,
                       const std::vector<unsigned char>& totals, int section) {
    // Only the first totals.size() bytes are saved and overwritten, so `buffer` must hold at least
    // that many. They are put back whether or not the section played, because the caller goes on
    // with the detail record.
    const std::vector<unsigned char> record(buffer, buffer + totals.size());
    std::memcpy(buffer, totals.data(), totals.size());
    const bool played = report.PlayRecord(section) != 0;
    std::memcpy(buffer, record.data(), record.size());
    return played;
}

PartyCodeSet PartyCodes(uint8_t side, const std::vector<int32_t>& parties) {
    PartyCodeSet codes;
    if (parties.empty())
        return codes;
    const std::unique_ptr<EDataTable> table = DossierApp::AllocTable(
        uint32_t(tx::parties::PartyTable(side == 0 ? tx::parties::kClient : tx::parties::kFourn)));
    for (const int32_t position : parties)
        if (table->RePos(position) >= 0) {
            // Both party records begin with their code.
            const char* code = reinterpret_cast<const char*>(table->GetBuffer());
            // A code as wide as its field has no terminator, so its length is bounded by the
            // field's width.
            codes.emplace(code, strnlen(code, tx::parties::kCodeWidth));
        }
    return codes;
}

} // namespace tx::print
