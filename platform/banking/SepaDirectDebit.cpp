#include "platform/banking/SepaDirectDebit.h"

#include "core/ResourceText.h"
#include "platform/banking/CreditorId.h"
#include "platform/banking/SepaText.h"
#include "platform/xml/XmlWriter.h"
#include "resources/StringIds.h"

namespace tx::banking {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

constexpr size_t kIdLength = 35;
constexpr size_t kNameLength = 70;
constexpr size_t kRemittanceLength = 140;

std::string Amount(int64_t cents) {
    Chaine text;
    text.Format("%lld.%02lld", static_cast<long long>(cents / 100),
                static_cast<long long>(cents % 100));
    return text.c_str();
}

std::string IsoDate(const sDate& date) {
    Chaine text;
    text.Format("%04d-%02d-%02d", date.year, date.month, date.day);
    return text.c_str();
}

std::string IsoDateTime(std::time_t when, bool localTime) {
    std::tm parts{};
    if (localTime)
        localtime_r(&when, &parts);
    else
        gmtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, localTime ? "%Y-%m-%dT%H:%M:%S" : "%Y-%m-%dT%H:%M:%SZ",
                  &parts);
    return text;
}

const char* SequenceCode(Sequence s) {
    switch (s) {
    case Sequence::First:
        return "FRST";
    case Sequence::Recurrent:
        return "RCUR";
    case Sequence::Final:
        return "FNAL";
    case Sequence::OneOff:
        break;
    }
    return "OOFF";
}

int64_t Sum(const DirectDebitBatch& batch) {
    int64_t sum = 0;
    for (const DirectDebitTransaction& t : batch.transactions)
        sum += t.amountCents;
    return sum;
}

Chaine Label(const DirectDebitTransaction& t) {
    return t.debtorName.IsEmpty() ? t.endToEndId : t.debtorName;
}

void CheckTransaction(const DirectDebitTransaction& t, ExportMessages& messages) {
    const Chaine label = Label(t);
    if (t.debtorName.IsEmpty())
        messages.AddError(Formatted(ids::kSepaNomDebiteur, label));
    if (!t.debtorIban.IsValid())
        messages.AddError(Formatted(ids::kSepaIbanDebiteur, label));
    if (!t.debtorBic.IsEmpty() && !t.debtorBic.IsValid())
        messages.AddError(Formatted(ids::kSepaBicDebiteur, label));
    if (t.mandateId.IsEmpty())
        messages.AddError(Formatted(ids::kSepaMandat, label));
    if (!t.mandateSigned.IsValid())
        messages.AddError(Formatted(ids::kSepaDateMandat, label));
    if (t.amountCents <= 0)
        messages.AddError(Formatted(ids::kSepaMontant, label));
}

// An agent by its BIC, or "NOTPROVIDED" when the account has none.
void WriteAgent(tx::xml::XmlWriter& w, const char* name, const EBIC& bic) {
    w.Start(name);
    w.Start("FinInstnId");
    if (bic.IsEmpty()) {
        w.Start("Othr");
        w.Element("Id", "NOTPROVIDED");
        w.End();
    } else {
        w.Element("BIC", bic.GetBIC().c_str());
    }
    w.End();
    w.End();
}

// A party's identifier `id` of the scheme `scheme`, as an organisation's or a person's.
void WriteIdentification(tx::xml::XmlWriter& w, const char* kind, const Chaine& id,
                         const char* scheme) {
    w.Start("Id");
    w.Start(kind);
    w.Start("Othr");
    w.Element("Id", SepaText(id.c_str(), kIdLength));
    w.Start("SchmeNm");
    w.Element("Prtry", scheme);
    w.End();
    w.End();
    w.End();
    w.End();
}

void WriteAccount(tx::xml::XmlWriter& w, const char* name, const EIBAN& iban, bool currency) {
    w.Start(name);
    w.Start("Id");
    w.Element("IBAN", std::string(iban.Country()) + std::string(iban.CheckDigits()) +
                          std::string(iban.Content()));
    w.End();
    if (currency)
        w.Element("Ccy", "EUR");
    w.End();
}

void WriteTransaction(tx::xml::XmlWriter& w, const DirectDebitTransaction& t, bool utf8) {
    w.Start("DrctDbtTxInf");
    w.Start("PmtId");
    w.Element("EndToEndId", SepaText(t.endToEndId.c_str(), kIdLength));
    w.End();
    w.Start("InstdAmt");
    w.Attribute("Ccy", "EUR");
    w.Text(Amount(t.amountCents));
    w.End();
    w.Start("DrctDbtTx");
    w.Start("MndtRltdInf");
    w.Element("MndtId", SepaText(t.mandateId.c_str(), kIdLength));
    w.Element("DtOfSgntr", IsoDate(t.mandateSigned));
    w.End();
    w.End();
    WriteAgent(w, "DbtrAgt", t.debtorBic);
    w.Start("Dbtr");
    w.Element("Nm", SepaText(t.debtorName.c_str(), kNameLength, utf8));
    w.End();
    WriteAccount(w, "DbtrAcct", t.debtorIban, false);
    if (const std::string info = SepaText(t.remittanceInfo.c_str(), kRemittanceLength, utf8);
        !info.empty()) {
        w.Start("RmtInf");
        w.Element("Ustrd", info);
        w.End();
    }
    w.End();
}

void WriteBatch(tx::xml::XmlWriter& w, const DirectDebitBatch& b, bool utf8) {
    w.Start("PmtInf");
    w.Element("PmtInfId", SepaText(b.id.c_str(), kIdLength));
    w.Element("PmtMtd", "DD");
    if (b.batchBooking >= 0)
        w.Element("BtchBookg", b.batchBooking ? "true" : "false");
    w.Element("NbOfTxs", std::to_string(b.transactions.size()));
    w.Element("CtrlSum", Amount(Sum(b)));
    w.Start("PmtTpInf");
    w.Start("SvcLvl");
    w.Element("Cd", "SEPA");
    w.End();
    w.Start("LclInstrm");
    w.Element("Cd", b.b2b ? "B2B" : "CORE");
    w.End();
    w.Element("SeqTp", SequenceCode(b.sequence));
    if (!b.categoryPurpose.IsEmpty()) {
        w.Start("CtgyPurp");
        w.Element("Cd", SepaText(b.categoryPurpose.c_str(), 4));
        w.End();
    }
    w.End();
    w.Element("ReqdColltnDt", IsoDate(b.collectionDate));
    w.Start("Cdtr");
    w.Element("Nm", SepaText(b.creditorName.c_str(), kNameLength, utf8));
    w.End();
    WriteAccount(w, "CdtrAcct", b.creditorIban, true);
    WriteAgent(w, "CdtrAgt", b.creditorBic);
    w.Element("ChrgBr", "SLEV");
    w.Start("CdtrSchmeId");
    WriteIdentification(w, "PrvtId", b.creditorId, "SEPA");
    w.End();
    for (const DirectDebitTransaction& t : b.transactions)
        WriteTransaction(w, t, utf8);
    w.End();
}

std::string MessageId(const DirectDebitOrder& order) {
    if (!order.messageId.IsEmpty())
        return SepaText(order.messageId.c_str(), kIdLength);
    std::tm parts{};
    localtime_r(&order.created, &parts);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H%M%S", &parts);
    std::string id = SepaText(order.software.c_str(), kIdLength - 15);
    return (id.empty() ? std::string() : id + "-") + stamp;
}

} // namespace

bool CanExportSepaDirectDebit(const DirectDebitOrder& order, ExportMessages& messages) {
    if (order.batches.empty())
        messages.AddError(ResourceText(ids::kSepaAucunLot));
    for (const DirectDebitBatch& b : order.batches) {
        if (b.creditorName.IsEmpty())
            messages.AddError(ResourceText(ids::kSepaNomCreancier));
        if (!b.creditorIban.IsValid())
            messages.AddError(ResourceText(ids::kSepaIbanCreancier));
        if (!b.creditorBic.IsEmpty() && !b.creditorBic.IsValid())
            messages.AddError(ResourceText(ids::kSepaBicCreancier));
        if (!IsValidCreditorId(b.creditorId.c_str()))
            messages.AddError(ResourceText(ids::kSepaIcsCreancier));
        for (const DirectDebitTransaction& t : b.transactions)
            CheckTransaction(t, messages);
    }
    return !messages.HasError();
}

bool WriteSepaDirectDebit(const DirectDebitOrder& order, const Chaine& path,
                          const FileOptions& options, Chaine& error) {
    size_t count = 0;
    int64_t sum = 0;
    for (const DirectDebitBatch& b : order.batches) {
        count += b.transactions.size();
        sum += Sum(b);
    }
    tx::xml::XmlWriter w;
    w.Start("Document");
    w.Attribute("xmlns", "urn:iso:std:iso:20022:tech:xsd:pain.008.001.02");
    w.Attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    w.Start("CstmrDrctDbtInitn");
    w.Start("GrpHdr");
    w.Element("MsgId", MessageId(order));
    w.Element("CreDtTm", IsoDateTime(order.created, options.localTime));
    w.Element("NbOfTxs", std::to_string(count));
    w.Element("CtrlSum", Amount(sum));
    w.Start("InitgPty");
    w.Element("Nm", SepaText(order.initiatorName.c_str(), kNameLength, options.utf8));
    if (!order.initiatorSiret.IsEmpty())
        WriteIdentification(w, "OrgId", order.initiatorSiret, "SIRET");
    w.End();
    w.End();
    for (const DirectDebitBatch& b : order.batches)
        WriteBatch(w, b, options.utf8);
    const std::string bytes = w.Finish();
    if (bytes.empty() || !Chaine(bytes.c_str()).WriteToFile(path)) {
        error = Formatted(ids::kSepaEcriture, path);
        return false;
    }
    return true;
}

} // namespace tx::banking
