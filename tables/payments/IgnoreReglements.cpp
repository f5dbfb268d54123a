// Ignoring and restoring a customer's payments and due dates, its balance recomputed, a
// payment's remittance or accounting transfer undone, the pointed amounts refreshed.
#include "tables/payments/IgnoreReglements.h"

#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/parties/CClient.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/AffectationPaiement.h"
#include "tables/payments/LignesReglements.h"
#include "tables/payments/ReglementsTotaux.h"

using tx::montants::Exact;

namespace {

constexpr int kCleIgnoreEcheancesTiers = 1, kCleIgnorePaiementsTiers = 3;

// The record at `pos` of a due-dates or payments table takes the ignored flag `valeur` under
// its lock; a record that has it already is left as it is.
template <class Table> bool MarqueIgnoree(Table& table, int32_t pos, uint8_t valeur) {
    // The record is read under its lock before the flag is tested, so the test and the write see
    // the same state. The path that writes nothing has to release the lock itself, and it still
    // answers true because the record already has the wanted flag.
    if (table.RePos(pos, true) < 0)
        return false;
    if (table.Rec().Ignoree() == valeur) {
        table.Unlock();
        return true;
    }
    table.Rec().SetIgnoree(valeur);
    return table.Update(pos) >= 0;
}

} // namespace

// The key prefix (side, code) bounds the range, with no upper bound given, so the walk covers one
// third party across all currencies and dates. This holds only for keys that begin with side and
// code, as the two keys named above do. No record gives an empty list, which callers treat as
// nothing to do rather than as a failure.
std::vector<int32_t> IgnoreReglements::DuTiers(EDataTable& table, int cle) {
    // Positions first: a record written may move within the key walked.
    const tx::parties::PartyPrefix tiers(m_fenetre.cote, m_fenetre.code);
    table.SetCurKey(cle);
    table.SetKeyRange(cle, tiers.bytes, tiers.length, nullptr, 0);
    std::vector<int32_t> positions;
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetNext())
        positions.push_back(pos);
    return positions;
}

bool IgnoreReglements::MarqueEcheance(int32_t pos, uint8_t valeur) {
    return MarqueIgnoree(m_echeances, pos, valeur);
}

bool IgnoreReglements::MarquePaiement(int32_t pos, uint8_t valeur) {
    return MarqueIgnoree(m_paiements, pos, valeur);
}

// The links are read through a separate assignment object opened on the payment, and each due date
// is then loaded to test its pointing number. With `positivesSeules`, a due date numbered 0 or -2
// is passed over and one numbered 3 is marked. The first due date that cannot be read or written
// stops the run with false.
bool IgnoreReglements::MarqueAffectees(int32_t pos, uint8_t valeur, bool positivesSeules) {
    AffectationPaiement affectation(m_fenetre, pos);
    for (int32_t echeance : affectation.EcheancesAffectees()) {
        if (m_echeances.RePos(echeance) < 0)
            return false;
        if (positivesSeules && m_echeances.Rec().NumLettrage() <= 0)
            continue;
        if (!MarqueEcheance(echeance, valeur))
            return false;
    }
    return true;
}

bool IgnoreReglements::IgnorerLigne(int32_t pos, uint8_t valeur) {
    return EnUneTransaction(m_paiements, [&] {
        // The payment is marked first, and its due dates are tried only if that worked. False from
        // either ends the transaction's work as a failure.
        return MarquePaiement(pos, valeur) && MarqueAffectees(pos, valeur, true);
    });
}

bool IgnoreReglements::IgnorerPeriode(uint8_t valeur, const EDate& paiementsAu,
                                      const EDate& echeancesAu, const Progression& progression) {
    const auto avance = [&](long numero) {
        // The callback may be empty, and calling an empty std::function throws, hence the test.
        if (progression)
            progression(numero);
    };
    return EnUneTransaction(m_paiements, [&] {
        // Restoring finds the ignored open due dates, which the assignment leaves out.
        AffectationPaiement ouvertes(m_fenetre, -1);
        ouvertes.SetPeriode(EDate(1, 1, 1900), echeancesAu);
        ouvertes.InclureIgnorees(valeur == 0);
        for (int32_t pos : ouvertes.EcheancesOuvertes()) {
            if (!MarqueEcheance(pos, valeur))
                return false;
            // The due date just marked is still the current record of `m_echeances`, so its number
            // can be read here without loading it again.
            avance(long(m_echeances.Rec().RazInsertion()));
        }
        // A copy of the window is widened to start in 1900, since the window itself is const and
        // its own period must not limit the run.
        sFenetreReglements jusquau = m_fenetre;
        jusquau.du = EDate(1, 1, 1900);
        jusquau.au = paiementsAu;
        CPaiement paiements;
        AppliqueOnglet(paiements, jusquau, kOngletTous, true);
        // The listing uses its own table object and is finished before any flag changes, so the
        // writes made through `m_paiements` cannot disturb the walk.
        std::vector<int32_t> positions;
        for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext())
            positions.push_back(pos);
        for (int32_t pos : positions) {
            if (m_paiements.RePos(pos) < 0)
                return false;
            const tx::rec::Paiement p = m_paiements.Rec();
            avance(long(p.IdPaiement()));
            // A payment that already has the flag is skipped along with its due dates, which are
            // not looked at again here. Progress was reported before this test, so skipped
            // payments count too.
            if (p.Ignoree() == valeur || p.CodeDevise() != m_fenetre.devise)
                continue;
            if (!MarquePaiement(pos, valeur) || !MarqueAffectees(pos, valeur, false))
                return false;
        }
        return true;
    });
}

bool IgnoreReglements::RetablirTout() {
    // Unlike the period run, this one applies no currency, period or pointing test: each record
    // under the third party's prefix gets flag 0, and those already at 0 are not rewritten.
    return EnUneTransaction(m_paiements, [&] {
        for (int32_t pos : DuTiers(m_paiements, kCleIgnorePaiementsTiers))
            if (!MarquePaiement(pos, 0))
                return false;
        for (int32_t pos : DuTiers(m_echeances, kCleIgnoreEcheancesTiers))
            if (!MarqueEcheance(pos, 0))
                return false;
        return true;
    });
}

bool IgnoreReglements::InverserEcheances(const std::vector<int32_t>& positions) {
    return EnUneTransaction(m_echeances, [&] {
        // Each due date is loaded first because its current flag decides the new one: 0 becomes 1,
        // and any other value becomes 0. A position listed twice would be inverted twice and end
        // as it began.
        for (int32_t pos : positions)
            if (m_echeances.RePos(pos) < 0 ||
                !MarqueEcheance(pos, m_echeances.Rec().Ignoree() != 0 ? 0 : 1))
                return false;
        return true;
    });
}

bool IgnoreReglements::RecalculSOC() {
    // Customers only: the two totals written below belong to the customer record, so any other
    // side answers false before a table is touched.
    if (m_fenetre.cote != tx::parties::kClient)
        return false;
    CClient clients;
    const auto code = tx::parties::CodeKey(m_fenetre.code);
    return EnUneTransaction(clients, [&] {
        const int32_t pos = clients.GetEqual(0, code.data(), int(code.size()));
        // The customer is found by code, then read again under lock, because both totals are
        // replaced in that record and written at the end.
        if (pos < 0 || clients.RePos(pos, true) < 0)
            return false;
        // The sums are kept in ECurrency and turned into doubles only when stored, so cents do not
        // drift over many lines. With payments of 100 and 50, the second ignored, and one due date
        // of 120, the customer gets 120 due and 100 paid.
        ECurrency du, paye;
        for (int32_t p : DuTiers(m_paiements, kCleIgnorePaiementsTiers))
            if (m_paiements.RePos(p) >= 0 && m_paiements.Rec().Ignoree() == 0)
                paye += MontantDossier(m_paiements.Rec());
        for (int32_t e : DuTiers(m_echeances, kCleIgnoreEcheancesTiers))
            if (m_echeances.RePos(e) >= 0 && m_echeances.Rec().Ignoree() == 0)
                du += Exact(m_echeances.Rec().MontantConverti());
        clients.Rec().SetTotalFacture(du.ToDouble());
        clients.Rec().SetTotalRegle(paye.ToDouble());
        return clients.Update(pos) >= 0;
    });
}

// Clears what DonneRemise and MarqueRemis set on the payment, except its label. With the remitted
// flag back at 0, the payment can be selected for a remittance again and VerifieSuppression no
// longer refuses it as remitted.
bool IgnoreReglements::DebloquerRemise(int32_t pos) {
    return EnUneTransaction(m_paiements, [&] {
        if (m_paiements.RePos(pos, true) < 0)
            return false;
        tx::rec::Paiement p = m_paiements.Rec();
        p.SetRemisEnBanque(0);
        p.SetDate2(EDate());
        p.SetPrefixePaiement("");
        p.SetNumeroPaiement(0);
        p.SetCodeBanqueRemise("");
        return m_paiements.Update(pos) >= 0;
    });
}

// Once the flag is 0, TransfereeCompta answers false, so the payment is no longer protected from
// deletion on that ground.
bool IgnoreReglements::AnnuleTransfertCompta(int32_t pos) {
    return EnUneTransaction(m_paiements, [&] {
        if (m_paiements.RePos(pos, true) < 0)
            return false;
        m_paiements.Rec().SetComptabilise(0);
        return m_paiements.Update(pos) >= 0;
    });
}

bool IgnoreReglements::MajMontantsPointes(uint8_t onglet, bool triParDate) {
    // The pointed payments are gathered through a filtered table of their own, in the tab and sort
    // order asked for. Any pointing number other than 0 counts, negative ones included. The writes
    // then go through `m_paiements`, each under its lock, and the first failure stops them.
    CPaiementRegl listees;
    listees.SetFenetre(&m_fenetre, onglet);
    AppliqueOnglet(listees, m_fenetre, onglet, triParDate);
    std::vector<int32_t> pointees;
    for (int32_t pos = listees.GetFirst(); pos >= 0; pos = listees.GetNext())
        if (listees.Rec().NumLettrage() != 0)
            pointees.push_back(pos);
    return EnUneTransaction(m_paiements, [&] {
        for (int32_t pos : pointees) {
            if (m_paiements.RePos(pos, true) < 0)
                return false;
            m_paiements.Rec().SetMontantAffecte(m_paiements.Rec().Montant());
            if (m_paiements.Update(pos) < 0)
                return false;
        }
        return true;
    });
}
