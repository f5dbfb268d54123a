/*
 * Formats French fixed-width payment records in memory, then saves them with a single write.
 * CfonbRecords turns each block into a sender record, its operations and a total, and
 * AddCfonbRecord appends each one to the same string. CfonbText prepares names, references and
 * free texts, while FrenchParts splits the IBANs into their account fields. Neither amounts nor
 * accounts are checked on the way, so IsFrenchAccount has to be asked beforehand.
 */
#include "platform/banking/CfonbRecords.h"

#include "platform/banking/ExportMessages.h"
#include "platform/banking/SepaText.h"
#include "resources/StringIds.h"

namespace tx::banking {

namespace {

// An IBAN of another country gives the sRIB as constructed, with no error.
sRIB FrenchParts(const EIBAN& iban) {
    sRIB rib;
    if (iban.Country() == "FR")
        iban.GetRIB(rib);
    return rib;
}

void AddCfonbRecord(Chaine& out, const Chaine& record, bool lineBreaks) {
    out += record;
    if (lineBreaks)
        out += "\r\n";
}

} // namespace

std::string CfonbText(const Chaine& text, size_t width) {
    std::string out = SepaText(text.c_str(), width);
    // Only a to z change, one byte for one, so the width already cut still holds: ß arrives as
    // "ss" and leaves as "SS".
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

bool IsFrenchAccount(const EIBAN& iban) {
    sRIB rib;
    return iban.IsValid() && iban.Country() == "FR" && iban.GetRIB(rib);
}

Chaine CfonbRecords(const std::vector<CfonbBlock>& blocks, bool lineBreaks) {
    Chaine out;
    for (const CfonbBlock& b : blocks) {
        const int op = b.operationCode;
        const char* emitter = b.emitterNumber.c_str();
        const sRIB own = FrenchParts(b.iban);
        const sDate& d = b.date;
        Chaine record;
        // The widths add up to 160. A field such as %-24.24s both pads and cuts, but %02d only
        // pads: a three-digit operation code would shift all that follows. The year 2031 is
        // written 1.
        record.Format(
            "03%02d%8s%-6.6s%7s%02d%02d%01d%-24.24s%-7.7s%19sE%5s%-5.5s%-11.11s%47s%-5.5s%6s", op,
            "", emitter, "", d.day, d.month, d.year % 10, CfonbText(b.name, 24).c_str(),
            CfonbText(b.reference, 7).c_str(), "", "", own.guichet, own.compte, "", own.banque, "");
        AddCfonbRecord(out, record, lineBreaks);
        int64_t sum = 0;
        for (const CfonbLine& line : b.lines) {
            const sRIB other = FrenchParts(line.iban);
            record.Format("06%02d%8s%-6.6s%-12.12s%-24.24s%-24.24s%8s%-5.5s%-11.11s%016lld"
                          "%-31.31s%-5.5s%6s",
                          op, "", emitter, CfonbText(line.reference, 12).c_str(),
                          CfonbText(line.name, 24).c_str(), CfonbText(line.bankName, 24).c_str(),
                          "", other.guichet, other.compte, static_cast<long long>(line.amountCents),
                          CfonbText(line.text, 31).c_str(), other.banque, "");
            AddCfonbRecord(out, record, lineBreaks);
            sum += line.amountCents;
        }
        // Written even for a block without lines, with sixteen zeros as the sum.
        record.Format("08%02d%8s%-6.6s%84s%016lld%42s", op, "", emitter, "",
                      static_cast<long long>(sum), "");
        AddCfonbRecord(out, record, lineBreaks);
    }
    return out;
}

bool WriteCfonbRecords(const std::vector<CfonbBlock>& blocks, bool lineBreaks, const Chaine& path,
                       Chaine& error) {
    if (CfonbRecords(blocks, lineBreaks).WriteToFile(path))
        return true;
    error = Formatted(tx::res::ids::kSepaEcriture, path);
    return false;
}

} // namespace tx::banking
