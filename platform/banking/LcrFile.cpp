/*
 * Formats a remittance of bills as numbered 160-character records in one string. LcrRecords writes
 * the header, then for each bill its detail and, when endorsed, its endorsement, adding up the
 * cents for the closing total. A single counter numbers the records in the order they are written,
 * so a record added or moved must take its number from it.
 */
#include "platform/banking/LcrFile.h"

#include "platform/banking/CfonbRecords.h"

namespace tx::banking {

namespace {

// 7 March 2025 gives 070325. The header's format sets no width for its dates and relies on these
// six characters.
Chaine DateText(const sDate& d) {
    Chaine text;
    text.Format("%02d%02d%02d", d.day, d.month, d.year % 100);
    return text;
}

void Add(Chaine& out, const Chaine& record, bool lineBreaks) {
    out += record;
    if (lineBreaks)
        out += "\r\n";
}

} // namespace

Chaine LcrRecords(const LcrRemittance& r, const std::vector<LcrBill>& bills, bool lineBreaks) {
    const char* emitter = r.emitterNumber.c_str();
    Chaine out;
    Chaine record;
    int sequence = 1;
    record.Format("0360%08d%-6.6s%-6s%s%-24.24s%-24.24s%d%-1s%c%-5.5s%-5.5s%-11.11s%-16s%s%-10s"
                  "%-15s%-11s",
                  sequence++, emitter, "", DateText(r.remittanceDate).c_str(),
                  CfonbText(r.companyName, 24).c_str(), CfonbText(r.bankName, 24).c_str(),
                  r.entryCode + 1, "", 'E', r.agencyCode.c_str(), r.counterCode.c_str(),
                  r.accountNumber.c_str(), "", DateText(r.valueDate).c_str(), "", "", "");
    Add(out, record, lineBreaks);
    // Codes 2 and 3 are both written 2, so the endorsement test below has to read r.acceptanceCode
    // and not this value.
    const int acceptance = r.acceptanceCode >= 2 ? 2 : r.acceptanceCode;
    int64_t total = 0;
    for (const LcrBill& b : bills) {
        record.Format("0660%08d%-6.6s%-2s%-10s%-24.24s%-24.24s%d%-2s%-5.5s%-5.5s%-11.11s%012lld"
                      "%-4s%-6s%-6s%-20s%-10.10s",
                      sequence++, emitter, "", CfonbText(b.draweeReference, 10).c_str(),
                      CfonbText(b.customerName, 24).c_str(), CfonbText(b.bankName, 24).c_str(),
                      acceptance, "", b.bankCode.c_str(), b.counterCode.c_str(),
                      b.accountNumber.c_str(), static_cast<long long>(b.amountCents), "",
                      DateText(b.dueDate).c_str(), DateText(b.documentDate).c_str(), "", "");
        Add(out, record, lineBreaks);
        // With two endorsed bills the details are numbered 2 and 4, the endorsements 3 and 5, and
        // the total 6.
        if (r.acceptanceCode == 3) {
            record.Format("0760%08d%-6.6s%-12s%-24s%-48s%016.0f%-42s", sequence++, emitter, "",
                          CfonbText(b.drawerName, 24).c_str(), "", 0.0, "");
            Add(out, record, lineBreaks);
        }
        total += b.amountCents;
    }
    if (!bills.empty()) {
        record.Format("0860%08d%-6.6s%84s%012lld%-46s", sequence, emitter, "",
                      static_cast<long long>(total), "");
        Add(out, record, lineBreaks);
    }
    return out;
}

} // namespace tx::banking
