// Payments: the due date a payment settles found again through its matching number and links,
// and the bank details shown with a payment.
#include "core/BankIdentifiers.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include "tests/support/ReferenceFixture.h"

#include <cstring>
#include <string>

namespace {

using tx::rec::Paiement;

class PaymentDueDatesTest : public ReferenceFixture {
protected:
    // A due date of document (kind, "FA", number) of party C1, paid `regle` under `lettrage`.
    static std::vector<unsigned char> Echeance(int kind, int32_t numero, int32_t lettrage,
                                               double regle, const EDate& date,
                                               const char* devise) {
        CGEcheance e;
        e.InitBuffer();
        unsigned char cle[9] = {uint8_t(kind), 'F', 'A'};
        std::memcpy(cle + 5, &numero, 4);
        std::memcpy(e.GetBuffer(), cle, sizeof cle);
        e.Rec().SetCodeTiers("C1");
        e.Rec().SetCote(kind == 12 ? 2 : 0);
        e.Rec().SetMontant(300);
        e.Rec().SetRegle(regle);
        e.Rec().SetNumLettrage(lettrage);
        e.Rec().SetDateEcheance(date);
        e.Rec().SetCodeDevise(devise);
        e.SetNextNumLigne(kind, false);
        EXPECT_GE(e.Insert(), 0);
        return {e.GetBuffer(), e.GetBuffer() + e.GetSizeBuffer()};
    }
    // A payment of party C1 on side `cote` under `lettrage`, naming invoice FA/`numero` (none
    // for 0); inserted, then read back.
    static void Paiement(CPaiement& p, uint8_t cote, int32_t numero, int32_t lettrage) {
        p.InitBuffer();
        p.Rec().SetCote(cote);
        p.Rec().SetCodeTiers("C1");
        p.Rec().SetNumLettrage(lettrage);
        if (numero != 0) {
            p.Rec().SetTypePiece(cote != 0 ? 12 : 23);
            p.Rec().SetPrefixe("FA");
            p.Rec().SetNumero(numero);
        }
        p.Rec().SetMontant(100);
        p.SetNextNumLigne(false);
        const int32_t pos = p.Insert();
        ASSERT_GE(pos, 0);
        ASSERT_GE(p.RePos(pos), 0);
    }
    static int32_t Lien(const CPaiement& p, const std::vector<unsigned char>& echeance) {
        CEchLink liens;
        return liens.InsertLien(p.Rec().Cote(), p.GetBuffer(), echeance.data(), false);
    }
};

TEST_F(PaymentDueDatesTest, TheLinkedDueDateGivesItsDateAndCurrency) {
    const EDate mars(31, 3, 2027), avril(30, 4, 2027);
    struct {
        const char* what;
        uint8_t cote;
        bool parDocument;
        bool lie;
        EDate attendue;
    } cases[] = {
        {"customer payment naming its invoice", 0, true, true, avril},
        {"supplier payment naming its invoice", 2, true, true, avril},
        {"payment without document, by matching number", 0, false, true, avril},
        {"no link to the payment", 0, true, false, EDate()},
    };
    int32_t numero = 1;
    for (const auto& c : cases) {
        const int kind = c.cote != 0 ? 12 : 23;
        // The first due date is settled by another payment, the second by this one.
        CPaiement autre, p;
        Paiement(autre, c.cote, numero, 10);
        Lien(autre, Echeance(kind, numero, 10, 200, mars, "USD"));
        const auto seconde = Echeance(kind, numero, 10, 100, avril, "CHF");
        Paiement(p, c.cote, c.parDocument ? numero : 0, 10);
        const int32_t lien = c.lie ? Lien(p, seconde) : -1;
        p.MajEcheances(true);
        EXPECT_EQ(p.Rec().DateEcheance(), c.attendue) << c.what;
        EXPECT_EQ(p.GetDeviseEcheance(), c.lie ? "CHF" : "") << c.what;
        EXPECT_EQ(p.GetPosLienEcheance(), lien) << c.what;
        ++numero;
    }
}

TEST_F(PaymentDueDatesTest, RefreshedWhenTheMatchingNumberChangesOrWhenForced) {
    const EDate date(15, 5, 2027);
    const auto echeance = Echeance(23, 1, 11, 100, date, "EUR");
    CPaiement p;
    Paiement(p, 0, 1, 0);
    const int32_t pos = p.GetCurrent();
    Lien(p, echeance);
    // Read back unchanged: nothing is looked up.
    p.MajEcheances(false);
    EXPECT_FALSE(p.Rec().DateEcheance().IsValid());
    // Matched since the read: the write takes the due date along.
    p.Rec().SetNumLettrage(11);
    ASSERT_GE(p.Update(pos), 0);
    ASSERT_GE(p.RePos(pos), 0);
    EXPECT_EQ(p.Rec().DateEcheance(), date);
    // Unmatched again: the date goes.
    p.Rec().SetNumLettrage(0);
    ASSERT_GE(p.Update(pos), 0);
    ASSERT_GE(p.RePos(pos), 0);
    EXPECT_FALSE(p.Rec().DateEcheance().IsValid());
    // What the upgrade steps do on a payment whose due date was never filled: a forced look-up
    // and a write, or the refresh switch on every read.
    p.Rec().SetNumLettrage(11);
    ASSERT_GE(p.GDataTable::Update(pos), 0);
    ASSERT_GE(p.RePos(pos), 0);
    EXPECT_FALSE(p.Rec().DateEcheance().IsValid());
    p.SetMajEcheances(true);
    ASSERT_GE(p.RePos(pos), 0);
    EXPECT_EQ(p.Rec().DateEcheance(), date);
    EXPECT_GE(p.GetPosLienEcheance(), 0);
    p.SetMajEcheances(false);
    ASSERT_GE(p.RePos(pos), 0);
    EXPECT_FALSE(p.Rec().DateEcheance().IsValid());
    p.MajEcheances(true);
    ASSERT_GE(p.Update(pos), 0);
    CPaiement lecture;
    ASSERT_GE(lecture.RePos(pos), 0);
    EXPECT_EQ(lecture.Rec().DateEcheance(), date);
}

TEST_F(PaymentDueDatesTest, BankDetailsOfThePayment) {
    struct {
        const char* iban;
        const char* bic;
        const char* banque;
        const char* compte;
        const char* ibanTexte;
        const char* bicTexte;
    } cases[] = {
        {"FR7630006000011234567890189", "AGRIFRPP882", "30006", "12345678901",
         "FR76 3000 6000 0112 3456 7890 189", "AGRIFRPP882"},
        // Not a valid number: the bank parts are left alone, the text shows what is stored.
        {"FR7730006000011234567890189", "AGRI FRPP", "", "", "FR7730006000011234567890189",
         "AGRIFRPP"},
        {"", "", "", "", "", ""},
    };
    CPaiement p;
    for (const auto& c : cases) {
        p.InitBuffer();
        EIBAN iban;
        iban.SetIBAN(c.iban);
        EBIC bic;
        bic.SetBIC(c.bic);
        std::memcpy(p.GetBuffer() + Paiement::kIBANOffset, &iban, sizeof iban);
        std::memcpy(p.GetBuffer() + Paiement::kBICOffset, &bic, sizeof bic);
        p.CalcExtensions();
        EXPECT_EQ(p.Rec().CodeBanque(), c.banque) << c.iban;
        EXPECT_EQ(p.Rec().NumCompte(), c.compte) << c.iban;
        EXPECT_EQ(p.Rec().IBANTexte(), c.ibanTexte) << c.iban;
        EXPECT_EQ(p.Rec().BICTexte(), c.bicTexte) << c.bic;
    }
}

} // namespace
