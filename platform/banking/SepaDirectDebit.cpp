/*
 * Checks a direct-debit order and writes it as a SEPA XML message, one PmtInf block per batch.
 * CanExportSepaDirectDebit gathers the problems of the order, its batches and their debits in one
 * pass, without stopping at the first. WriteSepaDirectDebit does not repeat these checks and
 * expects an order that passed them. It totals all batches before writing, since the group header
 * comes first, then WriteBatch and WriteTransaction add their elements to one shared XmlWriter in
 * the order the schema requires.
 */
#include "platform/banking/SepaDirectDebit.h"

#include "core/ResourceText.h"
#include "platform/banking/CreditorId.h"
#include "platform/banking/SepaText.h"
#include "platform/banking/SepaXml.h"
#include "platform/xml/XmlWriter.h"
#include "resources/StringIds.h"

namespace tx::banking {

namespace {

namespace ids = tx::res::ids;
using tx::core::ResourceText;

// "Le nom de la société (initiateur du fichier) est absent ou sans caractère accepté par la
// banque."
constexpr uint32_t kSepaNomInitiateur = 68616;
using namespace tx::banking::sepa;

// OneOff leaves the switch and shares the final return, so a value outside the enumeration is also
// written OOFF.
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

// Names the debit in the error messages: the debtor, or the end-to-end identifier when the name is
// empty.
Chaine Label(const DirectDebitTransaction& t) {
    return t.debtorName.IsEmpty() ? t.endToEndId : t.debtorName;
}

// Each test adds its own message, so one debit can report several problems at once. Unlike a
// transfer, a debit also needs its mandate's identifier and a valid signature date.
void CheckTransaction(const DirectDebitTransaction& t, ExportMessages& messages) {
    const Chaine label = Label(t);
    if (!HasNameInFile(t.debtorName))
        messages.AddError(Formatted(ids::kSepaNomDebiteur, label));
    if (!t.debtorIban.IsValid())
        messages.AddError(Formatted(ids::kSepaIbanDebiteur, label));
    // The BIC may be empty; only one that is given and invalid is an error.
    if (!t.debtorBic.IsEmpty() && !t.debtorBic.IsValid())
        messages.AddError(Formatted(ids::kSepaBicDebiteur, label));
    if (t.mandateId.IsEmpty())
        messages.AddError(Formatted(ids::kSepaMandat, label));
    if (!t.mandateSigned.IsValid())
        messages.AddError(Formatted(ids::kSepaDateMandat, label));
    if (t.amountCents <= 0)
        messages.AddError(Formatted(ids::kSepaMontant, label));
}

// The sequence of calls follows the schema, with the agent before the debtor and the account
// after.
void WriteTransaction(tx::xml::XmlWriter& w, const DirectDebitTransaction& t, bool utf8) {
    w.Start("DrctDbtTxInf");
    w.Start("PmtId");
    w.Element("EndToEndId", EndToEndId(t.endToEndId));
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
    // Called even when the BIC is empty, because DbtrAgt is a mandatory element of this message,
    // whereas the transfer message may omit CdtrAgt.
    WriteAgent(w, "DbtrAgt", t.debtorBic);
    WriteParty(w, "Dbtr", t.debtorName, utf8);
    WriteAccount(w, "DbtrAcct", t.debtorIban, false);
    WriteRemittanceInfo(w, t.remittanceInfo, utf8);
    w.End();
}

// The banks refuse two blocks of one file under one identifier: the remittance's blocks, one
// per sequence type, carry their sequence after it.
Chaine BlockId(const DirectDebitBatch& b, bool several) {
    if (!several)
        return b.id;
    // The identifier is shortened before the suffix is added, so the sequence code is never cut
    // off: four letters and the hyphen take 5 of the kIdLength characters. "REM12" with
    // Sequence::First gives "REM12-FRST". Batches sharing an identifier must therefore differ in
    // sequence to stay distinct.
    const std::string code = SequenceCode(b.sequence);
    return Chaine((SepaText(b.id.c_str(), kIdLength - code.size() - 1) + "-" + code).c_str());
}

void WriteBatch(tx::xml::XmlWriter& w, const DirectDebitBatch& b, bool several, bool utf8) {
    w.Start("PmtInf");
    // Count and sum are taken from the transactions written at the end of this block, so they
    // match them.
    WriteBlockHead(w, BlockId(b, several), "DD", b.batchBooking, b.transactions.size(), Sum(b));
    w.Start("PmtTpInf");
    WriteCode(w, "SvcLvl", "SEPA");
    WriteCode(w, "LclInstrm", b.b2b ? "B2B" : "CORE");
    w.Element("SeqTp", SequenceCode(b.sequence));
    if (!b.categoryPurpose.IsEmpty())
        WriteCode(w, "CtgyPurp", SepaText(b.categoryPurpose.c_str(), 4));
    w.End();
    w.Element("ReqdColltnDt", IsoDate(b.collectionDate));
    WriteParty(w, "Cdtr", b.creditorName, utf8);
    WriteAccount(w, "CdtrAcct", b.creditorIban, true);
    WriteAgent(w, "CdtrAgt", b.creditorBic);
    w.Element("ChrgBr", "SLEV");
    w.Start("CdtrSchmeId");
    // The check accepts blanks and small letters, so the identifier is normalised again for the
    // file: "fr49 abc1" is written FR49ABC1.
    WriteIdentification(w, "PrvtId", CreditorIdText(b.creditorId.c_str()).c_str(), "SEPA");
    w.End();
    for (const DirectDebitTransaction& t : b.transactions)
        WriteTransaction(w, t, utf8);
    w.End();
}

} // namespace

bool CanExportSepaDirectDebit(const DirectDebitOrder& order, ExportMessages& messages) {
    if (order.batches.empty())
        messages.AddError(ResourceText(ids::kSepaAucunLot));
    if (!HasNameInFile(order.initiatorName))
        messages.AddError(ResourceText(kSepaNomInitiateur));
    for (const DirectDebitBatch& b : order.batches) {
        // These messages carry no batch name; the same fault in two batches adds the same text
        // twice.
        if (!HasNameInFile(b.creditorName))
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
    // Errors present in the list before the call count too.
    return !messages.HasError();
}

bool WriteSepaDirectDebit(const DirectDebitOrder& order, const Chaine& path,
                          const FileOptions& options, Chaine& error) {
    // Totals over all batches for the group header; each block gets its own from Sum.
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
    // The braces fill the group header by position: count must stay before sum.
    WriteGroupHeader(w,
                     {MessageId(order.messageId, order.software, order.created), order.created,
                      options.localTime, count, sum, order.initiatorName, order.initiatorSiret},
                     options.utf8);
    // The suffix on block identifiers depends on the number of batches in the file: a single batch
    // keeps its identifier as it is.
    for (const DirectDebitBatch& b : order.batches)
        WriteBatch(w, b, order.batches.size() > 1, options.utf8);
    return WriteDocument(w, path, error);
}

} // namespace tx::banking
