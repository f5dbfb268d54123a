// Payments and due dates of an older version put in agreement in three passes, then the data
// recalculation.
#include "tests/support/RecordingProgress.h"
#include "tests/upgrade/RecordsFixture.h"
#include "upgrade/UpgradeSteps.h"

#include "core/ResourceText.h"
#include "dictionary/rec/EchLink.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "resources/StringIds.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

class ReglementsEcheancesTest : public UpgradeRecordsFixture {
protected:
    struct Paiement {
        const char* tiers;
        int32_t numero; // the payment's number
        int32_t groupe; // its group number
        double montant;
        int32_t piece; // the number of the invoice FA it settles, 0: none
        bool reparti;  // to be spread over due dates
    };
    struct Echeance {
        uint8_t cote;
        const char* tiers;
        int32_t piece; // its invoice FA
        int32_t groupe;
        double montant, regle;
    };
    void AddPaiement(const Paiement& r) {
        Add<tx::rec::Paiement>([&](tx::rec::Paiement p) {
            p.SetCodeTiers(r.tiers);
            p.SetNumPaiement(r.numero);
            p.SetOrdre(1);
            p.SetNumLettrage(r.groupe);
            p.SetMontant(r.montant);
            p.SetMontantDevise(r.montant);
            p.SetPrefixe(r.piece != 0 ? "FA" : "");
            p.SetNumero(r.piece);
            p.SetRemisEnBanque(r.reparti ? 1 : 0);
        });
    }
    void AddEcheance(const Echeance& r) {
        Add<tx::rec::GEcheance>([&](tx::rec::GEcheance e) {
            e.SetTypePiece(r.cote == 0 ? 23 : 12);
            e.SetPrefixe("FA");
            e.SetNumero(r.piece);
            e.SetNumEcheance(++m_rang);
            e.SetCote(r.cote);
            e.SetCodeTiers(r.tiers);
            e.SetNumLettrage(r.groupe);
            e.SetMontant(r.montant);
            e.SetMontantDevise(r.montant);
            e.SetRegle(r.regle);
            e.SetRegleDevise(r.regle);
        });
    }
    void AddFacture(int32_t numero) {
        Add<tx::rec::Piece>([&](tx::rec::Piece p) {
            p.SetTypePiece(23);
            p.SetPrefixe("FA");
            p.SetNumero(numero);
        });
    }
    // Runs the step and answers how often it asked for the data recalculation.
    int Run(IProgressDlg* progress = nullptr) {
        int recalculs = 0;
        EXPECT_TRUE(tx::upgrade::UpgradeReglementsEcheances(progress, [&] { ++recalculs; }));
        return recalculs;
    }
    std::vector<std::string> DueDates() {
        return Rows<tx::rec::GEcheance>([](tx::rec::GEcheance e) {
            std::ostringstream out;
            out << int(e.Cote()) << e.CodeTiers() << " FA" << e.Numero() << " group "
                << e.NumLettrage() << " paid " << e.Regle() << "/" << e.RegleDevise();
            return out.str();
        });
    }
    std::vector<std::string> Payments() {
        return Rows<tx::rec::Paiement>([](tx::rec::Paiement p) {
            std::ostringstream out;
            out << p.CodeTiers() << " n" << p.NumPaiement() << " group " << p.NumLettrage()
                << " taken " << p.MontantAffecte();
            return out.str();
        });
    }
    std::vector<std::string> Links() {
        return Rows<tx::rec::EchLink>([](tx::rec::EchLink l) {
            std::ostringstream out;
            out << l.CodeTiers() << " n" << l.NumPaiement() << " due " << l.NumEcheance();
            return out.str();
        });
    }

private:
    int32_t m_rang = 0;
};

TEST_F(ReglementsEcheancesTest, GroupsAreLinkedAgainAndVanishedGroupsNoLongerSettle) {
    for (const Paiement& p : {
             Paiement{"C1", 2, 1, 100, 0, false}, // group 1 is left alone
             Paiement{"C1", 3, 5, 100, 0, false}, // settles due dates 2 and 3
             Paiement{"C1", 4, 6, 300, 0, false}, // larger than its due date
         })
        AddPaiement(p);
    for (const Echeance& e : {
             Echeance{0, "C1", 1, 1, 200, 150},
             Echeance{0, "C1", 2, 5, 200, 150}, // a smaller payment: paid what it pays
             Echeance{0, "C1", 3, 5, 80, 0},    // nothing paid yet: paid in full
             Echeance{0, "C1", 4, 6, 200, 50},  // a larger payment keeps what was paid
             Echeance{0, "C2", 5, 7, 60, 60},   // no payment of group 7: no longer settled
             Echeance{1, "C1", 6, 5, 90, 90},   // group 5 is a customer's, not a supplier's
         })
        AddEcheance(e);
    // Key 0 order: supplier invoices (12) first.
    const std::vector<std::string> dueDates{
        "1C1 FA6 group 0 paid 0/0",     "0C1 FA1 group 1 paid 150/150",
        "0C1 FA2 group 5 paid 100/100", "0C1 FA3 group 5 paid 80/80",
        "0C1 FA4 group 6 paid 50/50",   "0C2 FA5 group 0 paid 0/0",
    };
    const std::vector<std::string> links{"C1 n3 due 2", "C1 n3 due 3", "C1 n4 due 4"};
    // Twice: the second run finds everything in agreement. The first shows its three passes
    // over the payments, the payments and the due dates.
    RecordingProgress progress;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Run(run == 0 ? &progress : nullptr), 1);
        EXPECT_EQ(DueDates(), dueDates);
        EXPECT_EQ(Links(), links);
    }
    const std::string caption = tx::core::ResourceText(tx::res::ids::kVerificationEnCours).c_str();
    EXPECT_EQ(progress.m_captions,
              (std::vector<std::string>{caption + " 1/3", caption + " 2/3", caption + " 3/3"}));
    EXPECT_EQ(progress.m_maxima, (std::vector<int>{3, 3, 6}));
    EXPECT_EQ(progress.m_steps, (std::vector<int>{3, 3, 6}));
    EXPECT_EQ(progress.m_lines.front(), "C1|");
}

TEST_F(ReglementsEcheancesTest, PaymentsOfADocumentSettleItsDueDateOrLoseTheirGroup) {
    AddFacture(1);
    AddFacture(2);
    for (const Paiement& p : {
             // Spread, no link: settles the due date of its amount of its own invoice.
             Paiement{"C3", 2, 8, 50, 1, true},
             // Not spread, no link: loses its group.
             Paiement{"C4", 2, 9, 30, 1, false},
             // Its invoice does not exist: left as it was.
             Paiement{"C5", 2, 4, 20, 7, false},
         })
        AddPaiement(p);
    for (const Echeance& e : {
             Echeance{0, "C3", 2, 0, 50, 0}, // same amount, another invoice
             Echeance{0, "C3", 1, 0, 50, 0},
             Echeance{0, "C3", 1, 0, 40, 0}, // its invoice, another amount
         })
        AddEcheance(e);
    const std::vector<std::string> dueDates{"0C3 FA1 group 8 paid 50/50",
                                            "0C3 FA1 group 0 paid 0/0", "0C3 FA2 group 0 paid 0/0"};
    // The payment that settled a due date took the next number of its party.
    const std::vector<std::string> payments{"C3 n3 group 8 taken 50", "C4 n2 group 0 taken 0",
                                            "C5 n2 group 4 taken 0"};
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_EQ(Run(), 1);
        EXPECT_EQ(DueDates(), dueDates);
        EXPECT_EQ(Payments(), payments);
        EXPECT_EQ(Links(), std::vector<std::string>{"C3 n3 due 2"});
    }
}

// The window comes from the application through the registered step, and only when the step
// has records to walk: a dossier without payments shows none.
TEST_F(ReglementsEcheancesTest, AStepShowsAWindowOnlyWhenItHasRecordsToWalk) {
    int windows = 0;
    tx::dossier::UpgradeSteps steps;
    tx::upgrade::UpgradeContext context;
    context.progress = [&]() -> std::unique_ptr<IProgressDlg> {
        ++windows;
        return std::make_unique<RecordingProgress>();
    };
    tx::upgrade::RegisterUpgradeSteps(steps, context);
    using tx::dossier::UpgradeStep;
    for (UpgradeStep step :
         {UpgradeStep::UpgradeEcheancesPaiements, UpgradeStep::UpgradeInventairesDepots})
        EXPECT_TRUE(steps.Run(step));
    EXPECT_EQ(windows, 0);
    AddPaiement({"C1", 2, 0, 10, 0, false});
    for (UpgradeStep step :
         {UpgradeStep::UpgradeEcheancesPaiements, UpgradeStep::UpgradeInventairesDepots})
        EXPECT_TRUE(steps.Run(step));
    EXPECT_EQ(windows, 2);
}

} // namespace
