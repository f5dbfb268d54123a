// French account numbers: the key of the four parts, the IBAN made from them (refused with a
// wrong key) and the parts read back from a French IBAN.
#include "core/BankIdentifiers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Copies text into a zero-filled field, leaving room for its terminator.
template <size_t N> void Put(char (&field)[N], const char* text) {
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
}

sRIB Rib(const char* bank, const char* branch, const char* account, const char* key) {
    sRIB rib{};
    Put(rib.banque, bank);
    Put(rib.guichet, branch);
    Put(rib.compte, account);
    Put(rib.cle, key);
    return rib;
}

struct RibCase {
    const char* bank;
    const char* branch;
    const char* account;
    int key;
    const char* iban;
};

const RibCase kRibs[] = {
    {"30006", "00001", "12345678901", 89, "FR76 3000 6000 0112 3456 7890 189"},
    {"20041", "01005", "0500013M026", 6, "FR14 2004 1010 0505 0001 3M02 606"},
    {"10107", "00101", "abcdefghijk", 93, "FR79 1010 7001 01AB CDEF GHIJ K93"},
};

TEST(RibTest, KeyAndIbanOfFrenchAccounts) {
    for (const RibCase& c : kRibs) {
        SCOPED_TRACE(c.account);
        EXPECT_EQ(RIBKey(c.bank, c.branch, c.account), c.key);
        char key[3];
        std::snprintf(key, sizeof key, "%02d", c.key);
        EIBAN iban;
        ASSERT_TRUE(iban.SetFromRIB(Rib(c.bank, c.branch, c.account, key)));
        EXPECT_TRUE(iban.IsValid());
        EXPECT_STREQ(iban.GetIBAN_Printable().c_str(), c.iban);

        sRIB back;
        ASSERT_TRUE(iban.GetRIB(back));
        EXPECT_STREQ(back.banque, c.bank);
        EXPECT_STREQ(back.guichet, c.branch);
        EXPECT_EQ(std::string(back.cle), key);
    }
}

TEST(RibTest, WrongKeyOrShapeIsRefused) {
    EIBAN iban;
    iban.SetIBAN("DE89370400440532013000");
    const std::string before(iban.Content());
    for (const sRIB& rib :
         {Rib("30006", "00001", "12345678901", "88"), Rib("30006", "00001", "12345678901", "8"),
          Rib("3000", "00001", "12345678901", "89"), Rib("30006", "00001", "1234567890*", "89")})
        EXPECT_FALSE(iban.SetFromRIB(rib));
    EXPECT_EQ(std::string(iban.Content()), before) << "a refused account changes nothing";
    EXPECT_EQ(RIBKey("30006", "00001", "1234567890"), -1);
}

// The check digits of an IBAN run from 02 to 98: the ones that give the same remainder (00 for
// 97, 01 for 98, 99 for 02) are refused.
TEST(RibTest, CheckDigitsOutsideTheirRangeAreRefused) {
    const struct {
        const char* iban;
        bool valid;
    } cases[] = {
        {"DE02370400440532000016", true}, {"DE99370400440532000016", false},
        {"DE97370400440532000052", true}, {"DE00370400440532000052", false},
        {"DE98370400440532000034", true}, {"DE01370400440532000034", false},
        {"DE89370400440532013000", true}, {"DE88370400440532013000", false},
    };
    for (const auto& c : cases) {
        EIBAN iban;
        iban.SetIBAN(c.iban);
        EXPECT_EQ(iban.IsValid(), c.valid) << c.iban;
    }
}

TEST(RibTest, OnlyA23CharacterAccountPartSplits) {
    sRIB rib;
    EIBAN iban;
    iban.SetIBAN("FR7630006000011234567890189");
    EXPECT_TRUE(iban.GetRIB(rib));
    iban.SetIBAN("FR76300060000112345678901890");
    EXPECT_FALSE(iban.GetRIB(rib));
}

} // namespace
