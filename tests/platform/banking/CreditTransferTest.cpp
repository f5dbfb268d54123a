// The transfer order files: the SEPA credit-transfer message parsed back element by element
// (counts and sums of the header and of the block, the account to debit, each beneficiary, the
// priority and category purpose when given, the beneficiary's agent only with a BIC), the
// checks that refuse an order, and the fixed-width records compared byte for byte with records
// worked by hand.
#include "platform/banking/CfonbCreditTransfer.h"
#include "platform/banking/SepaCreditTransfer.h"
#include "platform/xml/XmlDocument.h"
#include "tests/platform/banking/WrittenXml.h"
#include "tests/support/XmlSchema.h"

#include <gtest/gtest.h>

namespace {

using namespace tx::banking;
using tx::test::TextAt;
using tx::xml::XmlDocument;
using tx::xml::XmlElement;

// The end-to-end identification is derived from the name, so an accent in the name must be handled
// in both elements. An empty bic stands for a beneficiary without one, whose agent is then
// expected to be absent from the SEPA file.
CreditTransfer Transfer(const char* name, int64_t cents, const char* iban, const char* bic) {
    CreditTransfer t;
    t.endToEndId = Chaine(name) + "-E2E";
    t.amountCents = cents;
    t.creditorIban.SetIBAN(iban);
    t.creditorBic.SetBIC(bic);
    t.creditorBankName = "CREDIT AGRICOLE";
    t.creditorName = name;
    t.remittanceInfo = "Virement FF12";
    return t;
}

// A valid order that the tests below take as their starting point and alter. Its transfers are
// addressed by index, so their order matters: 0 has an accented name, 1 has no BIC, 2 has a German
// account and a SIRET.
CreditTransferOrder TransferOrder() {
    CreditTransferOrder order;
    order.software = "Tarlenix";
    order.initiatorName = "SARL Dupont & Fils";
    order.initiatorSiret = "12345678900017";
    order.created = 1770000000;
    CreditTransferBatch b;
    b.id = "VIR7";
    b.batchBooking = 1;
    b.executionDate = sDate(5, 2, 2026);
    b.instructionPriority = "HIGH";
    b.categoryPurpose = "SUPP";
    b.emitterNumber = "123456";
    b.operationCode = 2;
    b.debtorName = "SARL Dupont & Fils";
    b.debtorIban.SetIBAN("FR7630006000011234567890189");
    b.debtorBic.SetBIC("BNPAFRPP");
    // The sums expected below come from these amounts: 123456 + 5 + 99999 = 223460 cents, written
    // "2234.60". The 5 cents test the padding to "0.05".
    b.transactions = {
        Transfer("Fournitures L\xE9onard", 123456, "FR1420041010050500013M02606", "AGRIFRPP"),
        Transfer("Martin", 5, "FR7630006000011234567890189", ""),
        Transfer("Papeterie Petit", 99999, "DE89370400440532013000", "COBADEFF")};
    // Given to one transfer alone, so that the identification can be checked both present and
    // absent.
    b.transactions[2].creditorSiret = "98765432100012";
    order.batches.push_back(b);
    return order;
}

TEST(CreditTransferTest, SepaFileParsesBackWithItsCountsSumsAndParties) {
    const CreditTransferOrder order = TransferOrder();
    ExportMessages messages;
    // An order that is refused would make the rest of the test meaningless, so the test stops here
    // and prints the reasons.
    ASSERT_TRUE(CanExportSepaCreditTransfer(order, messages)) << messages.Text().c_str();
    FileOptions options;
    // Without UTF-8 the accents are dropped, hence "Leonard" in the expected names. The ampersand
    // becomes a plus sign: "SARL Dupont + Fils".
    options.utf8 = false;
    std::string bytes;
    // The helper supplies the path to the writer and gives back the parsed document, while bytes
    // receives the text of the file for the checks that parsing would hide.
    const auto doc = tx::test::WrittenXml(
        "sct",
        [&](const Chaine& path, Chaine& error) {
            return WriteSepaCreditTransfer(order, path, options, error);
        },
        bytes);
    ASSERT_TRUE(doc);
    // Looked for in the raw text, because it is the namespace declaration itself that is checked.
    // The searched text stops before the closing bracket, so other attributes may follow.
    EXPECT_NE(bytes.find("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.001.001.03\""),
              std::string::npos);
    EXPECT_EQ(tx::test::SepaSchemaErrors(bytes, "pain.001.001.03"), "");
    const XmlElement initiation = doc->Root().Child("CstmrCdtTrfInitn");
    const XmlElement header = initiation.Child("GrpHdr");
    EXPECT_EQ(TextAt(header, {"NbOfTxs"}), "3");
    EXPECT_EQ(TextAt(header, {"CtrlSum"}), "2234.60");
    EXPECT_FALSE(TextAt(header, {"MsgId"}).empty());
    // TextAt answers "<absent>" for an element that is not there, which differs from an element
    // that is there but empty. The time itself is not compared.
    EXPECT_NE(TextAt(header, {"CreDtTm"}), "<absent>");
    EXPECT_EQ(TextAt(header, {"InitgPty", "Nm"}), "SARL Dupont + Fils");
    EXPECT_EQ(TextAt(header, {"InitgPty", "Id", "OrgId", "Othr", "Id"}), "12345678900017");

    const std::vector<XmlElement> blocks = initiation.Children("PmtInf");
    // The count must hold before blocks[0] is read, so a wrong one ends the test.
    ASSERT_EQ(blocks.size(), 1u);
    const XmlElement b = blocks[0];
    EXPECT_EQ(TextAt(b, {"PmtInfId"}), "VIR7");
    EXPECT_EQ(TextAt(b, {"PmtMtd"}), "TRF");
    // The batch's batchBooking of 1 is written as an XML boolean.
    EXPECT_EQ(TextAt(b, {"BtchBookg"}), "true");
    EXPECT_EQ(TextAt(b, {"NbOfTxs"}), "3");
    EXPECT_EQ(TextAt(b, {"CtrlSum"}), "2234.60");
    EXPECT_EQ(TextAt(b, {"PmtTpInf", "InstrPrty"}), "HIGH");
    EXPECT_EQ(TextAt(b, {"PmtTpInf", "SvcLvl", "Cd"}), "SEPA");
    EXPECT_EQ(TextAt(b, {"PmtTpInf", "CtgyPurp", "Cd"}), "SUPP");
    EXPECT_EQ(TextAt(b, {"ReqdExctnDt"}), "2026-02-05");
    EXPECT_EQ(TextAt(b, {"Dbtr", "Nm"}), "SARL Dupont + Fils");
    EXPECT_EQ(TextAt(b, {"DbtrAcct", "Id", "IBAN"}), "FR7630006000011234567890189");
    EXPECT_EQ(TextAt(b, {"DbtrAcct", "Ccy"}), "EUR");
    EXPECT_EQ(TextAt(b, {"DbtrAgt", "FinInstnId", "BIC"}), "BNPAFRPP");
    EXPECT_EQ(TextAt(b, {"ChrgBr"}), "SLEV");

    // One row per transfer, in the order of the batch. The amount is the text of the file, in
    // euros with a point and two decimals.
    struct Expected {
        const char* name;
        const char* endToEnd;
        const char* amount;
        const char* iban;
        const char* bic;
    };
    const Expected expected[] = {
        {"Fournitures Leonard", "Fournitures Leonard-E2E", "1234.56", "FR1420041010050500013M02606",
         "AGRIFRPP"},
        {"Martin", "Martin-E2E", "0.05", "FR7630006000011234567890189", "<absent>"},
        {"Papeterie Petit", "Papeterie Petit-E2E", "999.99", "DE89370400440532013000", "COBADEFF"}};
    const std::vector<XmlElement> transfers = b.Children("CdtTrfTxInf");
    // The loop indexes expected with the same i, and transfers[2] is read after it: a different
    // count has to stop the test first.
    ASSERT_EQ(transfers.size(), std::size(expected));
    for (size_t i = 0; i < transfers.size(); ++i) {
        const XmlElement t = transfers[i];
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(TextAt(t, {"PmtId", "EndToEndId"}), expected[i].endToEnd);
        EXPECT_EQ(TextAt(t, {"Amt", "InstdAmt"}), expected[i].amount);
        EXPECT_EQ(t.Child("Amt").Child("InstdAmt").Attribute("Ccy"), "EUR");
        EXPECT_EQ(TextAt(t, {"CdtrAgt", "FinInstnId", "BIC"}), expected[i].bic);
        EXPECT_EQ(TextAt(t, {"Cdtr", "Nm"}), expected[i].name);
        EXPECT_EQ(TextAt(t, {"CdtrAcct", "Id", "IBAN"}), expected[i].iban);
        EXPECT_EQ(TextAt(t, {"RmtInf", "Ustrd"}), "Virement FF12");
    }
    EXPECT_EQ(TextAt(transfers[0], {"Cdtr", "Id"}), "<absent>");
    EXPECT_EQ(TextAt(transfers[2], {"Cdtr", "Id", "OrgId", "Othr", "Id"}), "98765432100012");
}

// Each case spoils a fresh valid order and gives the number of messages it must bring. The count
// matters as much as the refusal: a fault reported twice, or a second fault passed over, would
// fail.
TEST(CreditTransferTest, OrdersTheBanksWouldRefuse) {
    struct Case {
        const char* what;
        // A plain function pointer: the lambdas of the table can capture nothing and work on the
        // order they are given.
        void (*spoil)(CreditTransferOrder&);
        size_t errors;
    };
    const Case cases[] = {
        {"beneficiary's IBAN",
         [](CreditTransferOrder& o) {
             // The valid account with its last digit changed from 6 to 7: the length and the
             // layout stay right, and the check digits no longer agree.
             o.batches[0].transactions[0].creditorIban.SetIBAN("FR1420041010050500013M02607");
         },
         1},
        {"beneficiary's BIC",
         [](CreditTransferOrder& o) { o.batches[0].transactions[1].creditorBic.SetBIC("XX"); }, 1},
        {"amounts",
         [](CreditTransferOrder& o) {
             // Zero and a negative amount are both refused, with one message for each transfer.
             o.batches[0].transactions[0].amountCents = 0;
             o.batches[0].transactions[2].amountCents = -100;
         },
         2},
        {"names",
         [](CreditTransferOrder& o) {
             // One name belongs to the order and the other to a transfer, so the two messages come
             // from different levels.
             o.initiatorName = "";
             o.batches[0].transactions[1].creditorName = "";
         },
         2},
        // Written in the banks' character set, these names would be empty.
        {"names of signs only",
         [](CreditTransferOrder& o) {
             o.initiatorName = "@@@";
             o.batches[0].transactions[1].creditorName = "***";
         },
         2},
        {"account to debit",
         [](CreditTransferOrder& o) { o.batches[0].debtorIban.SetIBAN("FR76300060000112"); }, 1},
        {"no transfer", [](CreditTransferOrder& o) { o.batches.clear(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order and the messages are made anew for each case, so neither a fault nor a message
        // carries over to the next.
        CreditTransferOrder order = TransferOrder();
        c.spoil(order);
        ExportMessages messages;
        EXPECT_FALSE(CanExportSepaCreditTransfer(order, messages));
        EXPECT_EQ(messages.Messages().size(), c.errors) << messages.Text().c_str();
    }
}

std::string TransferBlanks(size_t n) {
    return std::string(n, ' ');
}

TEST(CreditTransferTest, FixedWidthRecordsAsWorkedByHand) {
    CreditTransferOrder order = TransferOrder();
    // A code of two digits takes the place that a single digit fills with a leading zero: "0328",
    // "0628" and "0828".
    order.batches[0].operationCode = 28;
    // Drops the third transfer, whose German account has no French bank, counter and account to
    // write. The total below is thus 123456 + 5 = 123461 cents.
    order.batches[0].transactions.resize(2);
    const std::string sender = "0328" + TransferBlanks(8) + "123456" + TransferBlanks(7) + "05026" +
                               "SARL DUPONT + FILS      " + "VIR7   " + TransferBlanks(19) + "E" +
                               TransferBlanks(5) +
                               "00001"
                               "12345678901" +
                               TransferBlanks(47) + "30006" + TransferBlanks(6);
    // The end-to-end identification has 12 columns, so "FOURNITURES LEONARD-E2E" is cut after the
    // blank that follows its first word. The name has 24 columns and fits whole.
    const std::string first = "0628" + TransferBlanks(8) + "123456" + "FOURNITURES " +
                              "FOURNITURES LEONARD     " + "CREDIT AGRICOLE" + TransferBlanks(9) +
                              TransferBlanks(8) +
                              "01005"
                              "0500013M026"
                              "0000000000123456" +
                              "VIREMENT FF12" + TransferBlanks(18) + "20041" + TransferBlanks(6);
    // The identification is shorter than its field and is padded: "MARTIN-E2E" and two blanks. The
    // missing BIC changes nothing here, as the record has no place for it.
    const std::string second = "0628" + TransferBlanks(8) + "123456" + "MARTIN-E2E  " + "MARTIN" +
                               TransferBlanks(18) + "CREDIT AGRICOLE" + TransferBlanks(9) +
                               TransferBlanks(8) +
                               "00001"
                               "12345678901"
                               "0000000000000005" +
                               "VIREMENT FF12" + TransferBlanks(18) + "30006" + TransferBlanks(6);
    const std::string total = "0828" + TransferBlanks(8) + "123456" + TransferBlanks(84) +
                              "0000000000123461" + TransferBlanks(42);
    // Checks the records worked by hand before the comparison: joined without line breaks, one of
    // the wrong length would shift those after it and make the difference hard to read.
    for (const std::string* r : {&sender, &first, &second, &total})
        EXPECT_EQ(r->size(), 160u) << *r;
    EXPECT_EQ(std::string(CfonbCreditTransferRecords(order, false).c_str()),
              sender + first + second + total);
    ExportMessages messages;
    EXPECT_TRUE(CanExportCfonbCreditTransfer(order, messages)) << messages.Text().c_str();

    // A foreign beneficiary has no French account to write; no emitter number: refused.
    order = TransferOrder();
    // The order has just been rebuilt, so the German beneficiary dropped earlier is back. With the
    // emitter number emptied there are two faults, and the same messages object, which the
    // accepted order went through, must hold just two.
    order.batches[0].emitterNumber = "";
    EXPECT_FALSE(CanExportCfonbCreditTransfer(order, messages));
    EXPECT_EQ(messages.Messages().size(), 2u) << messages.Text().c_str();
}

} // namespace
