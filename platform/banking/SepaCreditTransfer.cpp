/*
 * Checks a transfer order and writes it as a SEPA XML message. CanExportSepaCreditTransfer walks
 * the whole order and gathers every problem it finds instead of stopping at the first.
 * WriteSepaCreditTransfer repeats none of those checks, so it is to be called once they have
 * passed. It adds up the totals first, because the group header precedes the batches, then hands
 * one XmlWriter down from batch to transfer, each function closing the elements it opened.
 */
#include "platform/banking/SepaCreditTransfer.h"

#include "core/ResourceText.h"
#include "platform/banking/SepaText.h"
#include "platform/banking/SepaXml.h"
#include "platform/xml/XmlWriter.h"
#include "resources/StringIds.h"

namespace tx::banking {

namespace {

namespace ids = tx::res::ids;
using namespace tx::banking::sepa;

int64_t TransferSum(const CreditTransferBatch& batch) {
    int64_t sum = 0;
    for (const CreditTransfer& t : batch.transactions)
        sum += t.amountCents;
    return sum;
}

void CheckCreditTransfer(const CreditTransfer& t, ExportMessages& messages) {
    // A transfer without a beneficiary name is still recognisable in the messages, by its
    // end-to-end identifier.
    const Chaine label = t.creditorName.IsEmpty() ? t.endToEndId : t.creditorName;
    if (!HasNameInFile(t.creditorName))
        messages.AddError(Formatted(ids::kVirNomBeneficiaire, label));
    if (!t.creditorIban.IsValid())
        messages.AddError(Formatted(ids::kVirIbanBeneficiaire, label));
    // An empty BIC is accepted and simply not written; one that is given must be valid.
    if (!t.creditorBic.IsEmpty() && !t.creditorBic.IsValid())
        messages.AddError(Formatted(ids::kVirBicBeneficiaire, label));
    if (t.amountCents <= 0)
        messages.AddError(Formatted(ids::kSepaMontant, label));
}

// The message's schema fixes the order of these elements: identifier, amount, agent, beneficiary,
// account, remittance text. Moving a call makes the file invalid even though its data are right.
void WriteCreditTransfer(tx::xml::XmlWriter& w, const CreditTransfer& t, bool utf8) {
    w.Start("CdtTrfTxInf");
    w.Start("PmtId");
    w.Element("EndToEndId", EndToEndId(t.endToEndId));
    w.End();
    w.Start("Amt");
    w.Start("InstdAmt");
    w.Attribute("Ccy", "EUR");
    w.Text(Amount(t.amountCents));
    w.End();
    w.End();
    // Within the SEPA area the beneficiary's bank may be found from the IBAN alone.
    if (!t.creditorBic.IsEmpty())
        WriteAgent(w, "CdtrAgt", t.creditorBic);
    // Cdtr is spelled out here because the SIRET, when there is one, goes inside it after the
    // name.
    w.Start("Cdtr");
    w.Element("Nm", SepaText(t.creditorName.c_str(), kNameLength, utf8));
    if (!t.creditorSiret.IsEmpty())
        WriteIdentification(w, "OrgId", t.creditorSiret, "SIRET");
    w.End();
    WriteAccount(w, "CdtrAcct", t.creditorIban, false);
    WriteRemittanceInfo(w, t.remittanceInfo, utf8);
    w.End();
}

void WriteCreditTransferBatch(tx::xml::XmlWriter& w, const CreditTransferBatch& b, bool utf8) {
    w.Start("PmtInf");
    // The count and the sum come from the same list the loop below writes, so the block agrees
    // with its contents.
    WriteBlockHead(w, b.id, "TRF", b.batchBooking, b.transactions.size(), TransferSum(b));
    w.Start("PmtTpInf");
    // Optional elements are left out when empty, not written empty. The cut to 4 keeps "HIGH" and
    // "NORM" whole.
    if (!b.instructionPriority.IsEmpty())
        w.Element("InstrPrty", SepaText(b.instructionPriority.c_str(), 4));
    WriteCode(w, "SvcLvl", "SEPA");
    if (!b.categoryPurpose.IsEmpty())
        WriteCode(w, "CtgyPurp", SepaText(b.categoryPurpose.c_str(), 4));
    w.End();
    w.Element("ReqdExctnDt", IsoDate(b.executionDate));
    WriteParty(w, "Dbtr", b.debtorName, utf8);
    WriteAccount(w, "DbtrAcct", b.debtorIban, true);
    WriteAgent(w, "DbtrAgt", b.debtorBic);
    w.Element("ChrgBr", "SLEV");
    for (const CreditTransfer& t : b.transactions)
        WriteCreditTransfer(w, t, utf8);
    w.End();
}

} // namespace

bool CanExportSepaCreditTransfer(const CreditTransferOrder& order, ExportMessages& messages) {
    if (!HasNameInFile(order.initiatorName))
        messages.AddError(tx::core::ResourceText(ids::kVirNomDonneur));
    if (order.batches.empty())
        messages.AddError(tx::core::ResourceText(ids::kVirAucunVirement));
    for (const CreditTransferBatch& b : order.batches) {
        if (!b.debtorIban.IsValid())
            messages.AddError(tx::core::ResourceText(ids::kVirIbanDonneur));
        if (!b.debtorBic.IsEmpty() && !b.debtorBic.IsValid())
            messages.AddError(tx::core::ResourceText(ids::kVirBicDonneur));
        for (const CreditTransfer& t : b.transactions)
            CheckCreditTransfer(t, messages);
    }
    // This looks at the whole list, so an error already there on entry also refuses the order.
    return !messages.HasError();
}

bool WriteSepaCreditTransfer(const CreditTransferOrder& order, const Chaine& path,
                             const FileOptions& options, Chaine& error) {
    // The fields are filled by position. The two zeros are the count and the sum, completed by the
    // loop below: batches of 1000 and 2550 cents give 3550.
    GroupHeader header{MessageId(order.messageId, order.software, order.created),
                       order.created,
                       options.localTime,
                       0,
                       0,
                       order.initiatorName,
                       order.initiatorSiret};
    for (const CreditTransferBatch& b : order.batches) {
        header.count += b.transactions.size();
        header.sumCents += TransferSum(b);
    }
    tx::xml::XmlWriter w;
    w.Start("Document");
    // This namespace states the message version; the element names and their order must change
    // with it.
    w.Attribute("xmlns", "urn:iso:std:iso:20022:tech:xsd:pain.001.001.03");
    w.Attribute("xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance");
    w.Start("CstmrCdtTrfInitn");
    WriteGroupHeader(w, header, options.utf8);
    for (const CreditTransferBatch& b : order.batches)
        WriteCreditTransferBatch(w, b, options.utf8);
    return WriteDocument(w, path, error);
}

} // namespace tx::banking
