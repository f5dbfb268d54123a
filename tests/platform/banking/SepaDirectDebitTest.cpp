// The SEPA direct-debit file parsed back: one payment information block per sequence type with
// its own count and sum, the group header's count and sum of all, every element the scheme
// requires; the character set of the banks; the checks that refuse an order; the creditor
// identifier's check digits.
#include "platform/banking/SepaDirectDebit.h"
#include "core/BankIdentifiers.h"
#include "platform/banking/CreditorId.h"
#include "platform/banking/SepaText.h"
#include "platform/xml/XmlDocument.h"
#include "tests/platform/banking/WrittenXml.h"
#include "tests/support/XmlSchema.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

using namespace tx::banking;
using tx::test::TextAt;
using tx::xml::XmlDocument;
using tx::xml::XmlElement;

// The account, BIC, signature date and remittance text are the same for each debit, which lets the
// tests check them in one loop. What varies is the name, the amount and the mandate.
DirectDebitTransaction Debit(const char* name, int64_t cents, const char* mandate) {
    DirectDebitTransaction t;
    t.endToEndId = Chaine(name) + "-E2E";
    t.amountCents = cents;
    t.mandateId = mandate;
    t.mandateSigned = sDate(12, 3, 2024);
    t.debtorIban.SetIBAN("FR1420041010050500013M02606");
    t.debtorBic.SetBIC("AGRIFRPP");
    t.debtorName = name;
    t.remittanceInfo = "Pr\xE9l\xE8vement FA1";
    return t;
}

// The batches made here share the identification REM42 and differ by their sequence: the file has
// to tell them apart by itself, as in "REM42-FRST".
DirectDebitBatch Batch(Sequence sequence, std::vector<DirectDebitTransaction> debits) {
    DirectDebitBatch b;
    b.id = "REM42";
    b.sequence = sequence;
    b.collectionDate = sDate(5, 2, 2026);
    b.creditorName = "SARL Dupont & Fils";
    b.creditorIban.SetIBAN("FR7630006000011234567890189");
    b.creditorBic.SetBIC("BNPAFRPP");
    b.creditorId = "FR72ZZZ123456";
    // The vector is taken by value and moved, so the caller's temporary list of debits is not
    // copied a second time.
    b.transactions = std::move(debits);
    return b;
}

// A valid order with three batches that the tests below address by index: 0 is the one-off debit,
// 1 holds the two first debits, 2 the recurrent one. The amounts 1250, 10005 and 99999 add up to
// 111254 cents, hence the "1112.54" of the header.
DirectDebitOrder Order() {
    DirectDebitOrder order;
    order.software = "Tarlenix";
    order.initiatorName = "SARL Dupont & Fils";
    order.created = 1770000000;
    // The message identification is left unset in this order, and the file is still expected to
    // pass the schema.
    order.batches.push_back(Batch(Sequence::OneOff, {Debit("Martin", 1250, "RUM-1")}));
    order.batches.push_back(
        Batch(Sequence::First, {Debit("Soci\xE9t\xE9 G\xE9n\xE9rale", 10000, "RUM-2"),
                                Debit("Durand", 5, "RUM-3")}));
    order.batches.push_back(Batch(Sequence::Recurrent, {Debit("Petit", 99999, "RUM-4")}));
    return order;
}

TEST(SepaDirectDebitTest, OneBlockPerSequenceWithItsCountsAndSums) {
    const DirectDebitOrder order = Order();
    ExportMessages messages;
    ASSERT_TRUE(CanExportSepaDirectDebit(order, messages)) << messages.Text().c_str();
    // A bank that ignores UTF-8: the texts lose their accents.
    FileOptions options;
    options.utf8 = false;
    std::string bytes;
    const auto doc = tx::test::WrittenXml(
        "sdd",
        [&](const Chaine& path, Chaine& error) {
            return WriteSepaDirectDebit(order, path, options, error);
        },
        bytes);
    ASSERT_TRUE(doc);
    // The namespace names the version of the message, and is sought in the raw text rather than in
    // the parsed elements.
    EXPECT_NE(bytes.find("<Document xmlns=\"urn:iso:std:iso:20022:tech:xsd:pain.008.001.02\""),
              std::string::npos);
    const XmlElement root = doc->Root();
    EXPECT_EQ(root.Name(), "Document");
    const XmlElement initiation = root.Child("CstmrDrctDbtInitn");
    const XmlElement header = initiation.Child("GrpHdr");
    EXPECT_EQ(TextAt(header, {"NbOfTxs"}), "4");
    EXPECT_EQ(TextAt(header, {"CtrlSum"}), "1112.54");
    EXPECT_FALSE(TextAt(header, {"MsgId"}).empty());
    EXPECT_NE(TextAt(header, {"CreDtTm"}), "<absent>");
    EXPECT_EQ(TextAt(header, {"InitgPty", "Nm"}), "SARL Dupont + Fils");

    // What differs from one block to another. The count and the sum are those of the block alone:
    // the two first debits give 10000 + 5 = 10005 cents, "100.05".
    struct Expected {
        const char* sequence;
        const char* count;
        const char* sum;
    };
    const Expected expected[] = {
        {"OOFF", "1", "12.50"}, {"FRST", "2", "100.05"}, {"RCUR", "1", "999.99"}};
    const std::vector<XmlElement> blocks = initiation.Children("PmtInf");
    // The loop reads expected with the index of the block, and blocks[1] is used after it, so a
    // wrong number of blocks must end the test here.
    ASSERT_EQ(blocks.size(), std::size(expected));
    for (size_t i = 0; i < blocks.size(); ++i) {
        const XmlElement b = blocks[i];
        SCOPED_TRACE(expected[i].sequence);
        // The batch identification is followed by the sequence code, which keeps the three blocks
        // distinct although their batches have the same id.
        EXPECT_EQ(TextAt(b, {"PmtInfId"}), std::string("REM42-") + expected[i].sequence);
        EXPECT_EQ(TextAt(b, {"PmtMtd"}), "DD");
        EXPECT_EQ(TextAt(b, {"NbOfTxs"}), expected[i].count);
        EXPECT_EQ(TextAt(b, {"CtrlSum"}), expected[i].sum);
        EXPECT_EQ(TextAt(b, {"PmtTpInf", "SvcLvl", "Cd"}), "SEPA");
        // The order leaves b2b at its default, which is expected to give the core scheme.
        EXPECT_EQ(TextAt(b, {"PmtTpInf", "LclInstrm", "Cd"}), "CORE");
        EXPECT_EQ(TextAt(b, {"PmtTpInf", "SeqTp"}), expected[i].sequence);
        EXPECT_EQ(TextAt(b, {"ReqdColltnDt"}), "2026-02-05");
        EXPECT_EQ(TextAt(b, {"Cdtr", "Nm"}), "SARL Dupont + Fils");
        EXPECT_EQ(TextAt(b, {"CdtrAcct", "Id", "IBAN"}), "FR7630006000011234567890189");
        EXPECT_EQ(TextAt(b, {"CdtrAgt", "FinInstnId", "BIC"}), "BNPAFRPP");
        EXPECT_EQ(TextAt(b, {"ChrgBr"}), "SLEV");
        EXPECT_EQ(TextAt(b, {"CdtrSchmeId", "Id", "PrvtId", "Othr", "Id"}), "FR72ZZZ123456");
        for (const XmlElement& t : b.Children("DrctDbtTxInf")) {
            EXPECT_NE(TextAt(t, {"PmtId", "EndToEndId"}), "<absent>");
            EXPECT_EQ(t.Child("InstdAmt").Attribute("Ccy"), "EUR");
            EXPECT_NE(TextAt(t, {"DrctDbtTx", "MndtRltdInf", "MndtId"}), "<absent>");
            // The signature date of 12 March 2024, year first.
            EXPECT_EQ(TextAt(t, {"DrctDbtTx", "MndtRltdInf", "DtOfSgntr"}), "2024-03-12");
            EXPECT_EQ(TextAt(t, {"DbtrAgt", "FinInstnId", "BIC"}), "AGRIFRPP");
            EXPECT_EQ(TextAt(t, {"DbtrAcct", "Id", "IBAN"}), "FR1420041010050500013M02606");
            EXPECT_EQ(TextAt(t, {"RmtInf", "Ustrd"}), "Prelevement FA1");
        }
    }
    // The block of first debits is the one with two transactions: it shows that accents are
    // dropped from a name, and that the debits keep their order, 100.00 and then 0.05.
    const XmlElement first = blocks[1].Children("DrctDbtTxInf")[0];
    EXPECT_EQ(TextAt(first, {"Dbtr", "Nm"}), "Societe Generale");
    EXPECT_EQ(TextAt(first, {"InstdAmt"}), "100.00");
    EXPECT_EQ(TextAt(blocks[1].Children("DrctDbtTxInf")[1], {"InstdAmt"}), "0.05");
}

// Every shape of order the remittances give follows the message's schema; the creditor
// identifier is written as the banks read it, whatever the blanks and case it was typed with.
TEST(SepaDirectDebitTest, WrittenFilesFollowTheSchema) {
    struct Case {
        const char* what;
        // Takes the file options as well as the order, since some shapes depend on how the file is
        // written. The first case changes neither and so covers the default options.
        void (*shape)(DirectDebitOrder&, FileOptions&);
    };
    const Case cases[] = {
        {"core, accents kept", [](DirectDebitOrder&, FileOptions&) {}},
        {"b2b, purpose, booking, SIRET, local time, no accents",
         [](DirectDebitOrder& o, FileOptions& f) {
             // The scheme, purpose and booking are set on the three batches, so each block is
             // written with them.
             for (DirectDebitBatch& b : o.batches) {
                 b.b2b = true;
                 b.categoryPurpose = "CASH";
                 b.batchBooking = 1;
             }
             o.initiatorSiret = "73282932000074";
             o.messageId = "REM/26/042";
             f.utf8 = false;
             f.localTime = true;
         }},
        {"final debit, no debtor BIC, creditor id typed loosely",
         [](DirectDebitOrder& o, FileOptions&) {
             o.batches[2].sequence = Sequence::Final;
             // An empty BIC is accepted, unlike a malformed one such as "12345", which the refused
             // orders below include.
             o.batches[0].transactions[0].debtorBic = EBIC();
             o.batches[0].transactions[0].remittanceInfo = "";
             // Must come out as "FR72ZZZ123456", in capitals and without blanks. The check on each
             // block below compares it with that one spelling.
             o.batches[1].creditorId = "fr72 zzz 123456";
         }},
        // The standard's pattern takes upper-case IBANs and BICs only.
        {"accounts typed in lower case with blanks",
         [](DirectDebitOrder& o, FileOptions&) {
             o.batches[0].transactions[0].debtorIban.SetIBAN("fr14 2004 1010 0505 0001 3m02 606");
             o.batches[0].transactions[0].debtorBic.SetBIC("agri frpp");
             o.batches[1].creditorIban.SetIBAN("fr76 3000 6000 0112 3456 7890 189");
         }},
        // An end-to-end identification of nothing but signs outside the set, or nothing.
        {"end-to-end identifications that expand to nothing",
         [](DirectDebitOrder& o, FileOptions&) {
             // Neither value leaves any text to write, yet the order is accepted: the writer has
             // to put something in the element itself, as the loop below requires an
             // identification that is not empty.
             o.batches[0].transactions[0].endToEndId = "@@@";
             o.batches[1].transactions[0].endToEndId = "";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DirectDebitOrder order = Order();
        FileOptions options;
        c.shape(order, options);
        ExportMessages messages;
        // A refusal stops the whole test, so the cases after it are not run. The trace names the
        // case concerned.
        ASSERT_TRUE(CanExportSepaDirectDebit(order, messages)) << messages.Text().c_str();
        std::string bytes;
        const auto doc = tx::test::WrittenXml(
            "sdd-schema",
            [&](const Chaine& path, Chaine& error) {
                return WriteSepaDirectDebit(order, path, options, error);
            },
            bytes);
        ASSERT_TRUE(doc);
        // The errors come back as text, and an empty text means that the file follows the schema.
        EXPECT_EQ(tx::test::SepaSchemaErrors(bytes, "pain.008.001.02"), "");
        for (const XmlElement& b : doc->Root().Child("CstmrDrctDbtInitn").Children("PmtInf")) {
            EXPECT_EQ(TextAt(b, {"CdtrSchmeId", "Id", "PrvtId", "Othr", "Id"}), "FR72ZZZ123456");
            for (const XmlElement& t : b.Children("DrctDbtTxInf"))
                EXPECT_NE(TextAt(t, {"PmtId", "EndToEndId"}), "");
        }
    }
    // The schema does see a file the banks would refuse.
    std::string bytes;
    // The parsed document is not needed here: the call serves to fill bytes with a valid file,
    // which is then spoiled in memory.
    tx::test::WrittenXml(
        "sdd-spoiled",
        [&](const Chaine& path, Chaine& error) {
            return WriteSepaDirectDebit(Order(), path, FileOptions(), error);
        },
        bytes);
    const size_t at = bytes.find("<SeqTp>FRST");
    // Without this stop, a text not found would give a position past the end, and replace would
    // throw.
    ASSERT_NE(at, std::string::npos);
    // Eleven characters are replaced, the tag's 7 and the code's 4, so the closing tag stays and
    // the file remains well formed. Only the value is wrong, as FIRST is not a sequence code of
    // the standard. Errors found here show that the empty results above mean something.
    bytes.replace(at, 11, "<SeqTp>FIRST");
    EXPECT_NE(tx::test::SchemaErrors(bytes, "sepa/pain.008.001.02.xsd"), "");
}

// Each case puts a single fault into a valid order and must bring exactly one message. Two would
// mean that a fault is reported twice, or that the starting order is itself at fault.
TEST(SepaDirectDebitTest, RefusedOrders) {
    struct Case {
        const char* what;
        void (*spoil)(DirectDebitOrder&);
    };
    const Case cases[] = {
        {"no batch", [](DirectDebitOrder& o) { o.batches.clear(); }},
        {"debtor IBAN",
         [](DirectDebitOrder& o) {
             // The check digits go from 14 to 15 while the account stays the same, so it is the
             // check-digit calculation that must refuse it.
             o.batches[0].transactions[0].debtorIban.SetIBAN("FR1520041010050500013M02606");
         }},
        {"creditor id", [](DirectDebitOrder& o) { o.batches[1].creditorId = "FR73ZZZ123456"; }},
        {"mandate", [](DirectDebitOrder& o) { o.batches[2].transactions[0].mandateId = ""; }},
        {"signature", [](DirectDebitOrder& o) { o.batches[0].transactions[0].mandateSigned = {}; }},
        {"amount", [](DirectDebitOrder& o) { o.batches[1].transactions[1].amountCents = 0; }},
        {"debtor BIC",
         [](DirectDebitOrder& o) { o.batches[0].transactions[0].debtorBic.SetBIC("12345"); }},
        // Names that the banks' character set would write empty.
        {"debtor name of signs only",
         [](DirectDebitOrder& o) { o.batches[0].transactions[0].debtorName = "@@@"; }},
        {"creditor name of signs only",
         [](DirectDebitOrder& o) { o.batches[1].creditorName = "***"; }},
        {"initiator name of signs only", [](DirectDebitOrder& o) { o.initiatorName = "@@@"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built again for each case, so that the faults do not add up and the count of one stays
        // valid.
        DirectDebitOrder order = Order();
        c.spoil(order);
        ExportMessages messages;
        EXPECT_FALSE(CanExportSepaDirectDebit(order, messages));
        EXPECT_EQ(messages.Messages().size(), 1u) << messages.Text().c_str();
    }
}

// Covers the steps of the conversion: accents dropped or kept, ligatures opened, signs outside the
// set turned into blanks, blanks trimmed at both ends, and the cut to the length allowed.
TEST(SepaDirectDebitTest, CharacterSetOfTheBanks) {
    struct Case {
        const char* text;
        // The limit applies to the text once expanded: "\xDF" becomes "ss", and a length of 1
        // leaves "s".
        size_t length;
        // When accents are kept, the result is UTF-8 while the input has one byte per character:
        // "\xE9" comes out as the two bytes "\xC3\xA9".
        bool accents;
        const char* expected;
    };
    const Case cases[] = {
        {"Soci\xE9t\xE9 G\xE9n\xE9rale", 70, false, "Societe Generale"},
        {"Soci\xE9t\xE9", 70, true, "Soci\xC3\xA9t\xC3\xA9"},
        {"C\x9Cur & \xC6ther", 70, false, "Coeur + AEther"},
        {"a_b*c;d", 70, false, "a b c d"},
        {"  Martin  ", 70, false, "Martin"},
        {"ABCDEFGH", 5, false, "ABCDE"},
        {"\xDF", 1, false, "s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SepaText(c.text, c.length, c.accents), c.expected) << c.text;
}

// A mandate reference is compared by the bank with the signed mandate: one that the character
// set would change is refused when it is typed, never altered in the file.
TEST(SepaDirectDebitTest, MandateReferencesTheFilesCarryUnchanged) {
    // The last one has 35 characters, the longest reference accepted. The one before it gathers
    // the punctuation that the set allows.
    for (const char* ok :
         {"RUM-2024/001", "A", "RUM (1) ?:.,'+", "12345678901234567890123456789012345"})
        EXPECT_TRUE(IsMandateReference(ok)) << ok;
    // An empty text, signs or accents outside the set, a blank at either end, and 36 characters,
    // one more than allowed. The outer blanks are refused because the conversion would trim them,
    // and the reference would no longer match the mandate.
    for (const char* ko : {"", "RUM*ETE", "RUM\xC9T\xC9", " RUM", "RUM ", "RUM_1",
                           "123456789012345678901234567890123456"})
        EXPECT_FALSE(IsMandateReference(ko)) << ko;
}

// The digits after the country are worked out modulo 97 on the national part, followed by the
// country and 00, with F = 15 and R = 27. For 123456 this gives 123456152700, whose remainder is
// 26, and 98 - 26 = 72.
TEST(SepaDirectDebitTest, CreditorIdentifierCheckDigits) {
    EXPECT_TRUE(IsValidCreditorId("FR72ZZZ123456"));
    EXPECT_TRUE(IsValidCreditorId("fr72 zzz 123456"));
    // Accepted because ZZZ and AAA alike are left out of the calculation, so the check digits stay
    // 72.
    EXPECT_TRUE(IsValidCreditorId("FR72AAA123456")); // the business code is not checked
    EXPECT_FALSE(IsValidCreditorId("FR73ZZZ123456"));
    // The last two digits are swapped, a common typing error, and the check digits would have to
    // be 23.
    EXPECT_FALSE(IsValidCreditorId("FR72ZZZ123465"));
    // The identifier stops after the business code, so there is no national part to check.
    EXPECT_FALSE(IsValidCreditorId("FR72ZZZ"));
    EXPECT_FALSE(IsValidCreditorId(""));
}

} // namespace
