#include "platform/banking/CfonbDirectDebit.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"

namespace tx::banking {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

sRIB RIBOf(const EIBAN& iban) {
    sRIB rib;
    if (iban.Country() == "FR" || iban.Country() == "fr")
        iban.GetRIB(rib);
    return rib;
}

bool IsFrench(const EIBAN& iban) {
    sRIB rib;
    return iban.IsValid() && (iban.Country() == "FR" || iban.Country() == "fr") && iban.GetRIB(rib);
}

void AddRecord(Chaine& out, const Chaine& record, bool lineBreaks) {
    out += record;
    if (lineBreaks)
        out += "\r\n";
}

} // namespace

bool CanExportCfonbDirectDebit(const DirectDebitOrder& order, ExportMessages& messages) {
    for (const DirectDebitBatch& b : order.batches) {
        if (b.emitterNumber.IsEmpty())
            messages.AddError(ResourceText(ids::kCfonbEmetteur));
        if (!IsFrench(b.creditorIban))
            messages.AddError(ResourceText(ids::kSepaIbanCreancier));
        for (const DirectDebitTransaction& t : b.transactions) {
            const Chaine label = t.debtorName.IsEmpty() ? t.endToEndId : t.debtorName;
            if (!IsFrench(t.debtorIban))
                messages.AddError(Formatted(ids::kCfonbRib, label));
            if (t.amountCents <= 0)
                messages.AddError(Formatted(ids::kSepaMontant, label));
        }
    }
    return !messages.HasError();
}

Chaine CfonbDirectDebitRecords(const DirectDebitOrder& order, bool lineBreaks) {
    Chaine out;
    for (const DirectDebitBatch& b : order.batches) {
        const int op = b.operationCode;
        const char* emitter = b.emitterNumber.c_str();
        const sRIB creditor = RIBOf(b.creditorIban);
        const sDate& d = b.collectionDate;
        Chaine record;
        record.Format(
            "03%02d%8s%-6.6s%7s%02d%02d%01d%-24.24s%-7.7s%19sE%5s%-5.5s%-11.11s%47s%-5.5s%6s", op,
            "", emitter, "", d.day, d.month, d.year % 10, b.creditorName.c_str(), b.id.c_str(), "",
            "", creditor.guichet, creditor.compte, "", creditor.banque, "");
        AddRecord(out, record, lineBreaks);
        int64_t sum = 0;
        for (const DirectDebitTransaction& t : b.transactions) {
            const sRIB debtor = RIBOf(t.debtorIban);
            record.Format("06%02d%8s%-6.6s%-12.12s%-24.24s%-24.24s%8s%-5.5s%-11.11s%016lld"
                          "%-31.31s%-5.5s%6s",
                          op, "", emitter, t.endToEndId.c_str(), t.debtorName.c_str(),
                          t.debtorBankName.c_str(), "", debtor.guichet, debtor.compte,
                          static_cast<long long>(t.amountCents), t.remittanceInfo.c_str(),
                          debtor.banque, "");
            AddRecord(out, record, lineBreaks);
            sum += t.amountCents;
        }
        record.Format("08%02d%8s%-6.6s%84s%016lld%42s", op, "", emitter, "",
                      static_cast<long long>(sum), "");
        AddRecord(out, record, lineBreaks);
    }
    return out;
}

bool WriteCfonbDirectDebit(const DirectDebitOrder& order, const Chaine& path,
                           const FileOptions& options, Chaine& error) {
    if (CfonbDirectDebitRecords(order, options.lineBreaks).WriteToFile(path))
        return true;
    error = Formatted(ids::kSepaEcriture, path);
    return false;
}

} // namespace tx::banking
