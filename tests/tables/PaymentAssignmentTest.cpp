// Payments of a customer or a supplier against the due dates of their invoices: the filters and
// totals of a payments window, the lines written and deleted with the cumulative payments, the
// assignment of a payment to due dates and its removal, the matching of due dates, and the
// write-off of small differences, the pointing and unpointing of all payments at once, and lines
// ignored and restored. A random run checks that no amount is lost or doubled.
#include "dictionary/rec/Piece.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/AffectationPaiement.h"
#include "tables/payments/EcartsReglements.h"
#include "tables/payments/IgnoreReglements.h"
#include "tables/payments/LignesReglements.h"
#include "tables/payments/PointageGlobal.h"
#include "tables/payments/ReglementsTotaux.h"

#include "tests/support/ReferenceFixture.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

namespace {

using tx::montants::Exact;

ECurrency Eur(const char* text) {
    return ECurrency(text);
}

class PaymentAssignmentTest : public ReferenceFixture {
protected:
    void SetUp() override {
        ReferenceFixture::SetUp();
        societe->Rec().SetCodeDevise("EUR");
        ASSERT_GE(societe->Update(-1), 0);
        m_fenetre.cote = 0;
        m_fenetre.code = "C1";
        m_fenetre.devise = "EUR";
        m_fenetre.du = EDate(1, 1, 2027);
        m_fenetre.au = EDate(31, 12, 2027);
        CClient clients;
        clients.InitBuffer();
        clients.Rec().SetsCliCode("C1");
        ASSERT_GE(clients.Insert(), 0);
        CFourn fournisseurs;
        fournisseurs.InitBuffer();
        fournisseurs.Rec().SetsFrnCode("C1");
        ASSERT_GE(fournisseurs.Insert(), 0);
        CModeRegl modes;
        for (auto [code, kind] :
             {std::pair{"CHQ", CModeRegl::kCheque}, {"ECA", CModeRegl::kEcart}}) {
            modes.InitBuffer();
            modes.Rec().SetCodeModeRegl(code);
            modes.Rec().SetTypeModeRegl(kind);
            ASSERT_GE(modes.Insert(), 0);
        }
    }

    // An invoice's due date of `montant` for C1, due on `date`; the invoice adds to the
    // customer's cumulative due, as saving a document does.
    int32_t Echeance(const char* montant, const EDate& date = EDate(15, 3, 2027), uint8_t cote = 0,
                     const char* devise = "EUR") {
        CGEcheance e;
        e.InitBuffer();
        auto r = e.Rec();
        r.SetTypePiece(cote == 0 ? 23 : 12);
        r.SetPrefixe("FA");
        r.SetNumero(++m_factures);
        r.SetCote(cote);
        r.SetCodeTiers("C1");
        r.SetMontant(Eur(montant).ToDouble());
        r.SetDateEcheance(date);
        r.SetDeviseReglement(devise);
        r.SetCodeDevise(devise);
        e.SetNextNumLigne(r.TypePiece(), false);
        const int32_t pos = e.Insert();
        EXPECT_GE(pos, 0);
        if (cote == 0) {
            CClient clients;
            const auto code = tx::parties::CodeKey("C1");
            EXPECT_GE(clients.GetEqual(0, code.data(), 11), 0);
            clients.Rec().SetTotalFacture(
                (Exact(clients.Rec().TotalFacture()) + Eur(montant)).ToDouble());
            EXPECT_GE(clients.Update(), 0);
        }
        return pos;
    }
    // A cheque line of `montant` written as the window writes it.
    int32_t Paiement(const char* montant, uint8_t cote = 0, const char* mode = "CHQ") {
        sFenetreReglements f = m_fenetre;
        f.cote = cote;
        CPaiement p;
        PrepareNouvelleLigne(p, f);
        p.Rec().SetMontantDevise(Eur(montant).ToDouble());
        p.Rec().SetCodeModeRegl(mode);
        p.Rec().SetDatePaiement(EDate(20, 3, 2027));
        CalculeMontantPiece(p);
        const int32_t pos = EcrireLigne(p, -1);
        EXPECT_GE(pos, 0);
        return pos;
    }
    static ECurrency Regle(int32_t echeance) {
        CGEcheance e;
        EXPECT_GE(e.RePos(echeance), 0);
        return Exact(e.Rec().Regle());
    }
    static int32_t Lettrage(int32_t echeance) {
        CGEcheance e;
        EXPECT_GE(e.RePos(echeance), 0);
        return e.Rec().NumLettrage();
    }
    static tx::rec::Paiement LitPaiement(CPaiement& p, int32_t pos) {
        EXPECT_GE(p.RePos(pos), 0);
        return p.Rec();
    }
    static ECurrency Liens(int32_t paiement) {
        CPaiement p;
        CEchLink liens;
        ECurrency total;
        EXPECT_GE(p.RePos(paiement), 0);
        for (int32_t pos = liens.SetRangePaiement(p.GetBuffer()); pos >= 0; pos = liens.GetNext())
            total += Exact(liens.Rec().Montant());
        return total;
    }
    static ECurrency Encours() {
        CClient clients;
        const auto code = tx::parties::CodeKey("C1");
        EXPECT_GE(clients.GetEqual(0, code.data(), 11), 0);
        return Exact(clients.Rec().Encours());
    }
    // The invoice FA `numero` itself, with what its due dates leave to settle.
    static sPieceKey Facture(int32_t numero, double reste = 0) {
        GDataTable pieces{int(tx::rec::Piece::kTable)};
        pieces.InitBuffer();
        tx::rec::Piece piece(pieces.GetBuffer());
        piece.SetTypePiece(23);
        piece.SetPrefixe("FA");
        piece.SetNumero(numero);
        piece.SetMontantEchelonne(reste);
        EXPECT_GE(pieces.Insert(), 0);
        sPieceKey cle;
        std::memcpy(&cle, piece.Data(), sizeof cle);
        return cle;
    }
    std::unique_ptr<AffectationPaiement> Affectation(int32_t paiement) {
        auto a = std::make_unique<AffectationPaiement>(m_fenetre, paiement);
        a->SetPeriode(m_fenetre.du, m_fenetre.au);
        return a;
    }

    sFenetreReglements m_fenetre;
    int32_t m_factures = 0;
};

TEST_F(PaymentAssignmentTest, AssignmentSettlesDueDatesInTurnUpToThePayment) {
    struct {
        const char* what;
        const char* paiement;
        std::vector<const char*> echeances;
        std::vector<const char*> regles;
        const char* pointe;
    } cases[] = {
        {"a payment settling its due date in full", "100", {"100"}, {"100"}, "100"},
        {"a payment short of its due date", "60", {"100"}, {"60"}, "60"},
        {"a payment spread over two due dates", "100", {"60", "60"}, {"60", "40"}, "100"},
        {"cents kept exact", "1000", {"400", "599.97", "0.05"}, {"400", "599.97", "0.03"}, "1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_fenetre.code = "C" + std::to_string(m_factures + 100);
        std::vector<int32_t> echeances;
        for (const char* montant : c.echeances) {
            // Each case on a customer of its own, so that pointing numbers start afresh.
            CGEcheance e;
            echeances.push_back(Echeance(montant));
            ASSERT_GE(e.RePos(echeances.back()), 0);
            e.Rec().SetCodeTiers(m_fenetre.code);
            ASSERT_GE(e.Update(echeances.back()), 0);
        }
        CPaiement p;
        PrepareNouvelleLigne(p, m_fenetre);
        p.Rec().SetMontantDevise(Eur(c.paiement).ToDouble());
        p.Rec().SetCodeModeRegl("CHQ");
        CalculeMontantPiece(p);
        const int32_t paiement = EcrireLigne(p, -1);
        ASSERT_GE(paiement, 0);
        auto a = Affectation(paiement);
        ASSERT_TRUE(a->Pointer(echeances));
        for (size_t i = 0; i < echeances.size(); ++i) {
            EXPECT_EQ(Regle(echeances[i]), Eur(c.regles[i])) << i;
            EXPECT_EQ(Lettrage(echeances[i]), 10) << "the customer's first pointing number";
        }
        EXPECT_EQ(Exact(LitPaiement(p, paiement).MontantAffecte()), Eur(c.pointe));
        EXPECT_EQ(LitPaiement(p, paiement).NumLettrage(), 10);
        EXPECT_EQ(Liens(paiement), Eur(c.pointe));
        const AffectationPaiement::sTotaux t = a->Totaux({});
        EXPECT_EQ(t.pointe, Eur(c.pointe));
        EXPECT_EQ(t.reste, Eur(c.paiement) - Eur(c.pointe));
        // A due date left partly open stays open and is listed among the assigned ones.
        EXPECT_EQ(a->EcheancesAffectees().size(), echeances.size());
    }
}

TEST_F(PaymentAssignmentTest, RemovalGivesBackExactlyWhatTheLinkPaired) {
    const int32_t e1 = Echeance("60"), e2 = Echeance("60");
    const int32_t paiement = Paiement("100");
    auto a = Affectation(paiement);
    ASSERT_TRUE(a->Pointer({e1, e2}));
    ASSERT_TRUE(a->Depointer({e1}));
    CPaiement p;
    EXPECT_EQ(Regle(e1), ECurrency());
    EXPECT_EQ(Lettrage(e1), 0);
    EXPECT_EQ(Regle(e2), Eur("40"));
    EXPECT_EQ(Exact(LitPaiement(p, paiement).MontantAffecte()), Eur("40"));
    EXPECT_EQ(LitPaiement(p, paiement).NumLettrage(), 10);
    EXPECT_EQ(a->EcheancesOuvertes(), (std::vector<int32_t>{e1}));

    ASSERT_TRUE(a->Depointer({e2}));
    EXPECT_EQ(Regle(e2), ECurrency());
    EXPECT_EQ(LitPaiement(p, paiement).NumLettrage(), 0) << "nothing left pointed";
    EXPECT_EQ(Liens(paiement), ECurrency());
}

TEST_F(PaymentAssignmentTest, DueDatesThatCancelOrMakeThePaymentAreMatched) {
    // An invoice and its credit note, without a payment: one negative number, no link.
    const int32_t facture = Echeance("100"), avoir = Echeance("-100");
    auto sans = Affectation(-1);
    ASSERT_TRUE(sans->Pointer({facture, avoir}));
    EXPECT_EQ(Lettrage(facture), -1);
    EXPECT_EQ(Lettrage(avoir), -1);
    EXPECT_EQ(Regle(avoir), Eur("-100"));
    EXPECT_EQ(sans->EcheancesAffectees().size(), 2u) << "matched without a payment";

    // 70 and 30 with a payment of 100: links of 70 and 30, the payment takes the number.
    const int32_t e70 = Echeance("70"), e30 = Echeance("30");
    const int32_t paiement = Paiement("100");
    auto a = Affectation(paiement);
    ASSERT_TRUE(a->Pointer({e70, e30}));
    CPaiement p;
    EXPECT_EQ(Lettrage(e70), -2);
    EXPECT_EQ(LitPaiement(p, paiement).NumLettrage(), -2);
    EXPECT_EQ(Liens(paiement), Eur("100"));

    // Removing one due date of the match undoes all of it.
    ASSERT_TRUE(a->Depointer({e30}));
    EXPECT_EQ(Regle(e70), ECurrency());
    EXPECT_EQ(Lettrage(e70), 0);
    EXPECT_EQ(Lettrage(e30), 0);
    EXPECT_EQ(LitPaiement(p, paiement).NumLettrage(), 0);
    EXPECT_EQ(Exact(p.Rec().MontantAffecte()), ECurrency());
    EXPECT_EQ(Liens(paiement), ECurrency());
}

TEST_F(PaymentAssignmentTest, OpenDueDatesFollowSidePeriodCurrencyAndStaleLinks) {
    const int32_t dans = Echeance("10", EDate(15, 3, 2027));
    Echeance("10", EDate(1, 1, 2028));            // after the period
    Echeance("10", EDate(15, 3, 2027), 0, "USD"); // another currency
    const int32_t fournisseur = Echeance("10", EDate(1, 1, 2030), 2);
    EXPECT_EQ(Affectation(-1)->EcheancesOuvertes(), (std::vector<int32_t>{dans}));
    sFenetreReglements f = m_fenetre;
    f.cote = 2;
    AffectationPaiement achats(f, -1);
    achats.SetPeriode(m_fenetre.du, m_fenetre.au);
    EXPECT_EQ(achats.EcheancesOuvertes(), (std::vector<int32_t>{fournisseur}))
        << "supplier due dates are listed whatever their date";

    // A link left by a payment that lost its pointing number is deleted when listed.
    const int32_t paiement = Paiement("10");
    auto a = Affectation(paiement);
    ASSERT_TRUE(a->Pointer({dans}));
    CPaiement p;
    LitPaiement(p, paiement);
    p.Rec().SetNumLettrage(0);
    ASSERT_GE(p.Update(paiement), 0);
    EXPECT_EQ(a->EcheancesOuvertes(), (std::vector<int32_t>{dans}));
    EXPECT_EQ(Liens(paiement), ECurrency());
}

TEST_F(PaymentAssignmentTest, TabsFilterThePaymentsOfTheWindow) {
    const int32_t cheque = Paiement("10");
    const int32_t ecart = Paiement("0.02", 0, "ECA");
    const int32_t remis = Paiement("30");
    CPaiement p;
    LitPaiement(p, remis);
    p.Rec().SetRemisEnBanque(1);
    ASSERT_GE(p.Update(remis), 0);
    const int32_t horsPeriode = Paiement("40");
    LitPaiement(p, horsPeriode);
    p.Rec().SetDatePaiement(EDate(1, 1, 2028));
    ASSERT_GE(p.Update(horsPeriode), 0);
    ASSERT_TRUE(PointeLigne(p, cheque, Echeance("10"), false));

    const auto listed = [&](uint8_t onglet, const sFenetreReglements& f) {
        CPaiementRegl paiements;
        paiements.SetFenetre(&f, onglet);
        AppliqueOnglet(paiements, f, onglet, false);
        std::vector<int32_t> positions;
        for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext())
            positions.push_back(pos);
        std::sort(positions.begin(), positions.end());
        return positions;
    };
    EXPECT_EQ(listed(kOngletTous, m_fenetre), (std::vector<int32_t>{cheque, ecart, remis}));
    EXPECT_EQ(listed(kOngletPointes, m_fenetre), (std::vector<int32_t>{cheque}));
    EXPECT_EQ(listed(kOngletNonPointes, m_fenetre), (std::vector<int32_t>{ecart, remis}));
    EXPECT_EQ(listed(kOngletRemis, m_fenetre), (std::vector<int32_t>{remis}));
    EXPECT_EQ(listed(kOngletADeposer, m_fenetre), (std::vector<int32_t>{cheque}))
        << "neither remitted payments nor write-offs";
    sFenetreReglements bornes = m_fenetre;
    bornes.du = bornes.au = EDate(20, 3, 2027);
    EXPECT_EQ(listed(kOngletTous, bornes).size(), 3u) << "a payment on the bounds is listed";
    bornes.du = bornes.au = EDate(21, 3, 2027);
    EXPECT_TRUE(listed(kOngletTous, bornes).empty());

    const sTotauxReglements t = CalcTotauxReglements(m_fenetre, false);
    EXPECT_EQ(t.du, Eur("10"));
    EXPECT_EQ(t.paye, Eur("80.02")) << "every payment of the customer, whatever its date";
    EXPECT_EQ(t.pointeDu, Eur("10"));
    EXPECT_EQ(t.pointePaye, Eur("10"));
    EXPECT_EQ(t.ecart, Eur("-70.02"));
    EXPECT_FALSE(t.pointageGlobal) << "the pointed cheque has its link";
}

TEST_F(PaymentAssignmentTest, LinesMoveTheCumulativePaymentsAndRefuseWhatTheyMust) {
    Echeance("250");
    const int32_t paiement = Paiement("100");
    EXPECT_EQ(Encours(), Eur("150"));
    CPaiement p;
    LitPaiement(p, paiement);
    p.Rec().SetMontantDevise(120);
    CalculeMontantPiece(p);
    ASSERT_EQ(EcrireLigne(p, paiement), paiement);
    EXPECT_EQ(Encours(), Eur("130")) << "the old amount leaves before the new one joins";

    p.Rec().SetMontant(0);
    EXPECT_EQ(VerifieLigne(p), RefusLigne::MontantNul);
    p.Rec().SetMontant(5);
    p.Rec().SetCodeModeRegl("XXX");
    EXPECT_EQ(VerifieLigne(p), RefusLigne::ModeInconnu);
    EXPECT_LT(EcrireLigne(p, -1), 0);

    LitPaiement(p, paiement);
    p.Rec().SetComptabilise(1);
    EXPECT_EQ(VerifieSuppression(p), RefusSuppression::Transferee);
    p.Rec().SetComptabilise(0);
    p.Rec().SetRemisEnBanque(1);
    EXPECT_EQ(VerifieSuppression(p), RefusSuppression::Remise);
    p.Rec().SetRemisEnBanque(0);
    p.Rec().SetNumLettrage(12);
    EXPECT_EQ(VerifieSuppression(p), RefusSuppression::Pointee);
    EXPECT_TRUE(SupprimeLigne(p, paiement));
    EXPECT_EQ(Encours(), Eur("250"));
}

TEST_F(PaymentAssignmentTest, WriteOffClearsBalancesWithinTheBounds) {
    struct {
        const char* code;
        const char* solde;
        bool ecrit;
    } comptes[] = {
        {"A1", "0.40", true}, {"A2", "-0.30", true}, {"A3", "0", false}, {"A4", "1.50", false}};
    CClient clients;
    for (const auto& c : comptes) {
        clients.InitBuffer();
        clients.Rec().SetsCliCode(c.code);
        clients.Rec().SetTotalFacture(Eur(c.solde).ToDouble());
        ASSERT_GE(clients.Insert(), 0);
    }
    sOptionsEcart o;
    o.minimal = Eur("-1");
    o.maximal = Eur("1");
    o.mode = "ECA";
    o.date = EDate(31, 3, 2027);
    o.commentaire = "Ecart";
    int pas = 0;
    // C1 has no balance: four of the five accounts are untouched or written off as listed.
    EXPECT_EQ(GenererEcarts(o, clients, [&] { ++pas; }), 2);
    EXPECT_EQ(pas, 5);
    for (const auto& c : comptes) {
        const auto code = tx::parties::CodeKey(c.code);
        ASSERT_GE(clients.GetEqual(0, code.data(), 11), 0);
        EXPECT_EQ(Exact(clients.Rec().Encours()), c.ecrit ? ECurrency() : Eur(c.solde)) << c.code;
    }
    EXPECT_EQ(GenererEcarts(o, clients, [] {}), 0) << "nothing left in range";

    o.minimal = o.maximal = Eur("0.50");
    EXPECT_FALSE(CreerPaiementEcart(o, "A4", Eur("0.49")));
    EXPECT_TRUE(CreerPaiementEcart(o, "A4", Eur("0.50")));
}

// Written off by balance, a difference also settles the due date it is left on, so that the
// invoice is no longer open; a balance that no open due date accounts for stays unpointed.
TEST_F(PaymentAssignmentTest, WriteOffByBalanceSettlesTheDueDateItIsLeftOn) {
    const int32_t e1 = Echeance("400"), e2 = Echeance("600.07");
    const int32_t cheque = Paiement("1000");
    ASSERT_TRUE(Affectation(cheque)->Pointer({e1, e2}));
    EXPECT_EQ(Regle(e2), Eur("600"));
    EXPECT_EQ(Encours(), Eur("0.07"));
    sOptionsEcart o;
    o.minimal = Eur("-0.10");
    o.maximal = Eur("0.10");
    o.mode = "ECA";
    o.date = EDate(31, 3, 2027);
    CClient clients;
    EXPECT_EQ(GenererEcarts(o, clients, [] {}), 1);
    EXPECT_EQ(Regle(e2), Eur("600.07"));
    EXPECT_EQ(Regle(e1), Eur("400"));
    EXPECT_EQ(Encours(), ECurrency());

    // A new due date of 0.05 and an unpointed payment of 0.02: the balance 0.03 stands for no
    // due date, it is written off and the due date stays open.
    const int32_t e3 = Echeance("0.05");
    Paiement("0.02");
    EXPECT_EQ(Encours(), Eur("0.03"));
    EXPECT_EQ(GenererEcarts(o, clients, [] {}), 1);
    EXPECT_EQ(Regle(e3), ECurrency());
    EXPECT_EQ(Encours(), ECurrency());
}

TEST_F(PaymentAssignmentTest, WriteOffOnEachDueDatePointsTheDifference) {
    const int32_t e1 = Echeance("400"), e2 = Echeance("600.03"), e3 = Echeance("250");
    const int32_t cheque = Paiement("1000");
    ASSERT_TRUE(Affectation(cheque)->Pointer({e1, e2}));
    EXPECT_EQ(Regle(e2), Eur("600"));
    sOptionsEcart o;
    o.minimal = Eur("-0.05");
    o.maximal = Eur("0.05");
    o.mode = "ECA";
    o.date = EDate(31, 3, 2027);
    o.parSolde = false;
    o.du = m_fenetre.du;
    o.au = m_fenetre.au;
    CClient clients;
    EXPECT_EQ(GenererEcarts(o, clients, [] {}), 1);
    EXPECT_EQ(Regle(e2), Eur("600.03"));
    EXPECT_EQ(Regle(e3), ECurrency()) << "out of the bounds";
    EXPECT_EQ(Encours(), Eur("250"));
}

TEST_F(PaymentAssignmentTest, GlobalUnpointingRepointsPaymentsEnteredOnTheirInvoice) {
    const int32_t e1 = Echeance("300"), e2 = Echeance("200"), e3 = Echeance("100");
    // The invoice FA 1 exists: a payment entered on it is not free, nor one remitted or one the
    // accounting holds.
    Facture(1);
    const int32_t surPiece = Paiement("300"), remis = Paiement("200"), transfere = Paiement("100");
    CPaiement p;
    LitPaiement(p, surPiece);
    p.Rec().SetTypePiece(23);
    p.Rec().SetPrefixe("FA");
    p.Rec().SetNumero(1);
    ASSERT_GE(p.Update(surPiece), 0);
    LitPaiement(p, remis);
    p.Rec().SetRemisEnBanque(1);
    ASSERT_GE(p.Update(remis), 0);
    LitPaiement(p, transfere);
    p.Rec().SetComptabilise(1);
    ASSERT_GE(p.Update(transfere), 0);

    ASSERT_TRUE(PointageGlobal(m_fenetre).ToutPointer());
    EXPECT_EQ(CalcTotauxReglements(m_fenetre, false).pointeDu, Eur("600"));
    ASSERT_TRUE(CalcTotauxReglements(m_fenetre, false).pointageGlobal);

    // Out of global pointing no payment is free: nothing moves.
    ASSERT_TRUE(PointageGlobal(m_fenetre).ToutDepointer(false));
    for (int32_t pos : {surPiece, remis, transfere})
        EXPECT_EQ(LitPaiement(p, pos).NumLettrage(), 10) << pos;
    EXPECT_EQ(Regle(e1) + Regle(e2) + Regle(e3), Eur("600"));

    // Under it both are unpointed; the one entered on FA 1 is pointed again against its due
    // date of the same amount, with a link.
    ASSERT_TRUE(PointageGlobal(m_fenetre).ToutDepointer(true));
    EXPECT_EQ(LitPaiement(p, remis).NumLettrage(), 0);
    EXPECT_EQ(Exact(LitPaiement(p, remis).MontantAffecte()), ECurrency());
    EXPECT_EQ(Regle(e2) + Regle(e3), ECurrency());
    EXPECT_EQ(Lettrage(e2), 0);
    EXPECT_EQ(Regle(e1), Eur("300"));
    EXPECT_EQ(LitPaiement(p, surPiece).NumLettrage(), Lettrage(e1));
    EXPECT_EQ(Liens(surPiece), Eur("300"));
    const sTotauxReglements t = CalcTotauxReglements(m_fenetre, false);
    EXPECT_EQ(t.pointeDu, Eur("300"));
    EXPECT_EQ(t.pointePaye, Eur("300"));
}

// The global unpointing numbers the third party's payments 1, 2, 3... by date, whatever their
// numbers before (all at the end of the lines here, so of one order); the payment entered on
// its invoice is pointed again with a link under its new number. The supplier side keeps its
// numbers.
TEST_F(PaymentAssignmentTest, TheGlobalUnpointingNumbersThePaymentsByDate) {
    const int32_t e1 = Echeance("300");
    Echeance("200");
    Facture(1);
    const int32_t mars25 = Paiement("100"), mars1 = Paiement("50"), mars10 = Paiement("300");
    const int32_t fournisseur = Paiement("70", 2);
    CPaiement p;
    const int32_t numeroFournisseur = LitPaiement(p, fournisseur).NumPaiement();
    for (const auto& [pos, jour] : {std::pair{mars25, 25}, {mars1, 1}, {mars10, 10}}) {
        LitPaiement(p, pos);
        p.Rec().SetDatePaiement(EDate(jour, 3, 2027));
        ASSERT_GE(p.Update(pos), 0);
    }
    LitPaiement(p, mars10);
    p.Rec().SetTypePiece(23);
    p.Rec().SetPrefixe("FA");
    p.Rec().SetNumero(1);
    ASSERT_GE(p.Update(mars10), 0);
    ASSERT_TRUE(PointageGlobal(m_fenetre).ToutPointer());

    ASSERT_TRUE(PointageGlobal(m_fenetre).DepointageGlobal());
    EXPECT_EQ(LitPaiement(p, mars1).NumPaiement(), 1);
    EXPECT_EQ(LitPaiement(p, mars10).NumPaiement(), 2);
    EXPECT_EQ(LitPaiement(p, mars25).NumPaiement(), 3);
    EXPECT_EQ(LitPaiement(p, fournisseur).NumPaiement(), numeroFournisseur);
    EXPECT_EQ(LitPaiement(p, mars10).NumLettrage(), Lettrage(e1));
    EXPECT_EQ(Liens(mars10), Eur("300"));
    EXPECT_EQ(LitPaiement(p, mars25).NumLettrage(), 0);
}

// Ignoring up to two dates: the open due dates due by then and the payments of the window's
// currency dated by then, with the due dates assigned to them; a second run changes nothing;
// restoring brings everything back. What the invoice has left to settle never moves.
TEST_F(PaymentAssignmentTest, IgnoringUpToTwoDatesKeepsOtherCurrenciesAndWhatIsLeftToSettle) {
    const sPieceKey facture = Facture(1, 300);
    const auto resteFacture = [&] {
        GDataTable pieces{int(tx::rec::Piece::kTable)};
        EXPECT_GE(pieces.GetEqual(0, &facture, int(sizeof facture)), 0);
        return Exact(tx::rec::Piece(pieces.GetBuffer()).MontantEchelonne());
    };
    const int32_t paye = Echeance("300"), ouverte = Echeance("200"),
                  tardive = Echeance("100", EDate(15, 6, 2027));
    const int32_t cheque = Paiement("300"), dollars = Paiement("50");
    ASSERT_TRUE(Affectation(cheque)->Pointer({paye}));
    CPaiement p;
    LitPaiement(p, dollars);
    p.Rec().SetCodeDevise("USD");
    ASSERT_GE(p.Update(dollars), 0);
    const ECurrency reste = resteFacture();

    const auto ignorees = [&] {
        std::vector<int> flags;
        CGEcheance e;
        for (int32_t pos : {paye, ouverte, tardive})
            flags.push_back(e.RePos(pos) >= 0 ? e.Rec().Ignoree() : -1);
        for (int32_t pos : {cheque, dollars})
            flags.push_back(LitPaiement(p, pos).Ignoree());
        return flags;
    };
    const EDate fin(31, 3, 2027);
    std::vector<long> vus;
    for (int passe = 0; passe < 2; ++passe) {
        ASSERT_TRUE(IgnoreReglements(m_fenetre).IgnorerPeriode(
            1, fin, fin, [&](long numero) { vus.push_back(numero); }));
        EXPECT_EQ(ignorees(), (std::vector<int>{1, 1, 0, 1, 0})) << passe;
    }
    EXPECT_FALSE(vus.empty());
    EXPECT_EQ(resteFacture(), reste);
    const sTotauxReglements t = CalcTotauxReglements(m_fenetre, false);
    EXPECT_EQ(t.du, Eur("100"));
    EXPECT_EQ(t.paye, Eur("50"));
    EXPECT_EQ(Regle(paye), Eur("300"));

    ASSERT_TRUE(IgnoreReglements(m_fenetre).IgnorerPeriode(0, fin, fin, nullptr));
    EXPECT_EQ(ignorees(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(resteFacture(), reste);
}

// Random runs of invoices, payments, assignments, removals, deletions, lines ignored and
// restored and the balance recomputed: after each step every due date's settled amount is the
// sum of its links, every payment's pointed amount the sum of its links, nothing is settled
// beyond its amount or below zero, the customer's balance is its invoices minus its payments
// (those not ignored when it was last recomputed), and the window's totals leave out the
// ignored lines.
TEST_F(PaymentAssignmentTest, RandomRunsNeverLoseOrDoubleMoney) {
    std::mt19937 random(58);
    std::vector<int32_t> echeances, paiements;
    // The balance follows each line as it is written, and is rebuilt from the lines that are
    // not ignored when it is recomputed.
    ECurrency encours;
    const auto montant = [&](int plafond) {
        return ECurrency::FromRaw(int64_t(random() % uint32_t(plafond * 100) + 1) * 100);
    };
    const auto choix = [&](const std::vector<int32_t>& v, size_t n) {
        std::vector<int32_t> pris = v;
        std::shuffle(pris.begin(), pris.end(), random);
        pris.resize(std::min(n, pris.size()));
        return pris;
    };
    for (int etape = 0; etape < 120; ++etape) {
        SCOPED_TRACE(etape);
        switch (random() % 8) {
        case 0: {
            const ECurrency m = montant(500);
            echeances.push_back(Echeance(m.ToChaine(2, 20, '.').c_str()));
            encours += m;
            break;
        }
        case 1: {
            const ECurrency m = montant(400);
            paiements.push_back(Paiement(m.ToChaine(2, 20, '.').c_str()));
            encours -= m;
            break;
        }
        case 6:
            if (!paiements.empty()) {
                ASSERT_TRUE(IgnoreReglements(m_fenetre).IgnorerLigne(choix(paiements, 1)[0],
                                                                     uint8_t(random() % 2)));
            }
            break;
        case 7:
            ASSERT_TRUE(IgnoreReglements(m_fenetre).RecalculSOC());
            encours = ECurrency();
            for (int32_t pos : echeances) {
                CGEcheance e;
                ASSERT_GE(e.RePos(pos), 0);
                if (e.Rec().Ignoree() == 0)
                    encours += Exact(e.Rec().Montant());
            }
            for (int32_t pos : paiements) {
                CPaiement p;
                if (LitPaiement(p, pos).Ignoree() == 0)
                    encours -= Exact(p.Rec().Montant());
            }
            break;
        case 2:
        case 3:
            if (!paiements.empty()) {
                auto a = Affectation(choix(paiements, 1)[0]);
                const std::vector<int32_t> ouvertes = a->EcheancesOuvertes();
                ASSERT_TRUE(a->Pointer(choix(ouvertes, 1 + random() % 2)));
            }
            break;
        case 4:
            if (!paiements.empty()) {
                auto a = Affectation(choix(paiements, 1)[0]);
                ASSERT_TRUE(a->Depointer(choix(a->EcheancesAffectees(), 1)));
            }
            break;
        default:
            if (!paiements.empty()) {
                const int32_t pos = choix(paiements, 1)[0];
                CPaiement p;
                const ECurrency m = Exact(LitPaiement(p, pos).Montant());
                if (SupprimeLigne(p, pos)) {
                    std::erase(paiements, pos);
                    encours += m;
                }
            }
        }
        ECurrency liensTotal, regleTotal, du, paye;
        CEchLink liens;
        CGEcheance e;
        for (int32_t pos : echeances) {
            ASSERT_GE(e.RePos(pos), 0);
            ECurrency surEcheance;
            for (int32_t l = liens.GetFirstLienEcheance(0, e.GetBuffer()); l >= 0;
                 l = liens.GetNext())
                if (liens.Rec().NumEcheance() == e.Rec().NumEcheance() &&
                    liens.Rec().OrdreEcheance() == e.Rec().Ordre())
                    surEcheance += Exact(liens.Rec().Montant());
            const ECurrency regle = Exact(e.Rec().Regle());
            EXPECT_EQ(regle, surEcheance) << "due date " << pos;
            EXPECT_GE(regle, ECurrency());
            EXPECT_LE(regle, Exact(e.Rec().Montant()));
            EXPECT_EQ(regle != ECurrency(), e.Rec().NumLettrage() != 0);
            regleTotal += regle;
            if (e.Rec().Ignoree() == 0)
                du += Exact(e.Rec().Montant());
        }
        CPaiement p;
        for (int32_t pos : paiements) {
            const tx::rec::Paiement r = LitPaiement(p, pos);
            const ECurrency affecte = Exact(r.MontantAffecte());
            EXPECT_EQ(affecte, Liens(pos)) << "payment " << pos;
            EXPECT_GE(affecte, ECurrency());
            EXPECT_LE(affecte, Exact(r.Montant()));
            liensTotal += affecte;
            if (r.Ignoree() == 0)
                paye += Exact(r.Montant());
        }
        EXPECT_EQ(regleTotal, liensTotal);
        EXPECT_EQ(Encours(), encours);
        // Ignored lines count for nothing in the window's totals.
        const sTotauxReglements t = CalcTotauxReglements(m_fenetre, false);
        EXPECT_EQ(t.du, du);
        EXPECT_EQ(t.paye, paye);
    }
}

} // namespace
