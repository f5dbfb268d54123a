// The fixed-width bank files compared byte for byte with records worked by hand: the bills of
// exchange (header, details, endorsements, total) and the direct debits (sender, debits, total).
#include "platform/banking/CfonbDirectDebit.h"
#include "platform/banking/LcrFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace tx::banking;

std::string Blanks(size_t n) {
    return std::string(n, ' ');
}

// Each record is checked for its 160 characters before it is joined, so a miscounted run of blanks
// in a record worked by hand is reported on its own, with the record printed. With lineBreaks, CR
// LF also follows the last record.
std::string Joined(const std::vector<std::string>& records, bool lineBreaks) {
    std::string out;
    for (const std::string& r : records) {
        EXPECT_EQ(r.size(), 160u) << r;
        out += r + (lineBreaks ? "\r\n" : "");
    }
    return out;
}

// The same header is expected for the codes 0, 1 and 3 used below: the acceptance code shows in
// the details, and 3 adds the endorsement records.
LcrRemittance Remise(int acceptance) {
    LcrRemittance r;
    r.emitterNumber = "1234567"; // only six characters are written
    r.remittanceDate = sDate(5, 2, 2026);
    r.companyName = "SARL DUPONT ET FILS";
    r.bankName = "BANQUE POPULAIRE";
    r.entryCode = 2;
    r.agencyCode = "30006";
    r.counterCode = "00001";
    r.accountNumber = "12345678901";
    r.valueDate = sDate(10, 2, 2026);
    r.acceptanceCode = acceptance;
    return r;
}

// Two bills of 12.50 each: each detail shows 1250 cents, the total 2500.
std::vector<LcrBill> Effets() {
    LcrBill a;
    a.draweeReference = "REF001";
    // Twenty-eight characters for a field of 24: the detail must end in "MARTIN FR".
    a.customerName = "ETABLISSEMENTS MARTIN FRERES";
    a.bankName = "CREDIT AGRICOLE";
    a.bankCode = "20041";
    a.counterCode = "01005";
    a.accountNumber = "0500013M026";
    a.amountCents = 1250;
    a.dueDate = sDate(28, 2, 2026);
    a.documentDate = sDate(31, 1, 2026);
    a.drawerName = "DUPONT";
    LcrBill b = a;
    // An empty reference must still fill its ten columns with blanks, or the fields after it would
    // shift.
    b.draweeReference = "";
    b.customerName = "DURAND";
    return {a, b};
}

// Records carry one running number whatever their kind: 1 for the header, then 2 and 3 for the
// details and 4 for the total. With endorsements, the details take 2 and 4, the endorsements 3 and
// 5, and the total 6.
TEST(BankRecordsTest, BillsOfExchangeAsWorkedByHand) {
    const std::string header = "0360"
                               "00000001"
                               "123456"
                               "      "
                               "050226"
                               "SARL DUPONT ET FILS     "
                               "BANQUE POPULAIRE        "
                               "3"
                               " "
                               "E"
                               "30006"
                               "00001"
                               "12345678901" +
                               Blanks(16) + "100226" + Blanks(36);
    // The reference must come padded to 10 characters and the name to 24, as nothing here pads or
    // cuts them. The buffer holds eight digits and the closing zero.
    const auto detail = [](int seq, const char* ref, const char* name, char acceptance) {
        char number[9];
        std::snprintf(number, sizeof number, "%08d", seq);
        return "0660" + std::string(number) + "123456" + "  " + ref + name +
               "CREDIT AGRICOLE         " + acceptance + "  " +
               "20041"
               "01005"
               "0500013M026" +
               "000000001250" + "    " +
               "280226"
               "310126" +
               Blanks(30);
    };
    // The "%08d" is a place holder of four characters, not a format that gets printed, so this
    // text is 156 characters long until it is numbered.
    const std::string endorsement = "0760"
                                    "%08d"
                                    "123456" +
                                    Blanks(12) + "DUPONT                  " + Blanks(48) +
                                    "0000000000000000" + Blanks(42);
    // Four characters at offset 4, just after "0760", give way to eight digits, which brings the
    // record from 156 to 160. The record is taken by value, so the same endorsement can be
    // numbered twice.
    const auto numbered = [](std::string record, int seq) {
        char number[9];
        std::snprintf(number, sizeof number, "%08d", seq);
        return record.replace(4, 4, number);
    };
    const auto total = [](int seq) {
        char number[9];
        std::snprintf(number, sizeof number, "%08d", seq);
        return "0860" + std::string(number) + "123456" + Blanks(84) + "000000002500" + Blanks(46);
    };

    // Accepted bills, one line of records.
    EXPECT_EQ(std::string(LcrRecords(Remise(1), Effets(), false).c_str()),
              Joined({header, detail(2, "REF001    ", "ETABLISSEMENTS MARTIN FR", '1'),
                      detail(3, "          ", "DURAND                  ", '1'), total(4)},
                     false));
    // Endorsed bills: each detail followed by its endorsement, CR LF after every record.
    EXPECT_EQ(
        std::string(LcrRecords(Remise(3), Effets(), true).c_str()),
        Joined({header, detail(2, "REF001    ", "ETABLISSEMENTS MARTIN FR", '2'),
                numbered(endorsement, 3), detail(4, "          ", "DURAND                  ", '2'),
                numbered(endorsement, 5), total(6)},
               true));
    // No bill: the header alone.
    EXPECT_EQ(std::string(LcrRecords(Remise(0), {}, false).c_str()), header);
}

TEST(BankRecordsTest, DirectDebitsAsWorkedByHand) {
    DirectDebitOrder order;
    DirectDebitBatch batch;
    batch.id = "REM42";
    batch.collectionDate = sDate(5, 2, 2026);
    batch.emitterNumber = "123456";
    // Written on two digits after the record kind: 03, 06 and 08 become "0308", "0608" and "0808".
    batch.operationCode = 8;
    batch.creditorName = "SARL DUPONT ET FILS";
    // The blanks of the typed IBAN must not reach the records. After FR76 it divides into bank
    // 30006, counter 00001, account 12345678901 and key 89, and the key is not written.
    batch.creditorIban.SetIBAN("FR76 3000 6000 0112 3456 7890 189");
    DirectDebitTransaction t;
    t.endToEndId = "1017";
    t.amountCents = 12345;
    t.debtorIban.SetIBAN("FR1420041010050500013M02606");
    t.debtorBankName = "CREDIT AGRICOLE";
    t.debtorName = "MARTIN";
    t.remittanceInfo = "Pr\xE9l\xE8vement FA12";
    batch.transactions.push_back(t);
    order.batches.push_back(batch);

    // The date has a single digit for the year: 5 February 2026 gives "05026". The bank code
    // stands apart from the counter and account, 47 blanks further on.
    const std::string sender = "0308" + Blanks(8) + "123456" + Blanks(7) + "05026" +
                               "SARL DUPONT ET FILS     " + "REM42  " + Blanks(19) + "E" +
                               Blanks(5) +
                               "00001"
                               "12345678901" +
                               Blanks(47) + "30006" + Blanks(6);
    // The remittance text loses its accents and is put in capitals, then fills 31 columns: 16
    // characters and 15 blanks.
    const std::string debit = "0608" + Blanks(8) + "123456" + "1017        " + "MARTIN" +
                              Blanks(18) + "CREDIT AGRICOLE" + Blanks(9) + Blanks(8) +
                              "01005"
                              "0500013M026"
                              "0000000000012345" +
                              "PRELEVEMENT FA12" + Blanks(15) + "20041" + Blanks(6);
    // The batch has one debit, so the total repeats its 12345 cents on the same 16 digits.
    const std::string total =
        "0808" + Blanks(8) + "123456" + Blanks(84) + "0000000000012345" + Blanks(42);
    EXPECT_EQ(std::string(CfonbDirectDebitRecords(order, true).c_str()),
              Joined({sender, debit, total}, true));

    ExportMessages messages;
    EXPECT_TRUE(CanExportCfonbDirectDebit(order, messages)) << messages.Text().c_str();
    // A foreign account has no French parts to write: refused.
    order.batches[0].transactions[0].debtorIban.SetIBAN("DE89370400440532013000");
    // A second fault beside the foreign account: the two messages expected below show that the
    // check goes on after the first one it finds.
    order.batches[0].emitterNumber = "";
    EXPECT_FALSE(CanExportCfonbDirectDebit(order, messages));
    EXPECT_EQ(messages.Messages().size(), 2u);
}

} // namespace
