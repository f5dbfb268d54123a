// Assignment of a payment to due dates.
#include "tables/payments/AffectationPaiement.h"

#include "core/Chaine.h"
#include "dossier/PieceKinds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDevises.h"

using tx::documents::IsVente;
using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;

using tx::documents::NommePiece;

using tx::montants::Exact;
using tx::rec::EchLink;
using tx::rec::GEcheance;

namespace {

// Key numbers of two tables: the first two belong to the due dates, the third to the payments.
constexpr int kCleEcheancesParPiece = 0, kCleEcheancesTiers = 1, kClePaiementsLigne = 3;
constexpr int kClePaiementWidth = 24, kCleEcheanceWidth = 21;

// Both doubles pass through Exact before the subtraction, so that callers can compare the result
// with a zero ECurrency directly. The result keeps the sign of the amount left, negative for a
// credit.
ECurrency Reste(const GEcheance& e) {
    return Exact(e.Montant()) - Exact(e.Regle());
}
ECurrency ResteDevise(const GEcheance& e) {
    return Exact(e.MontantDevise()) - Exact(e.RegleDevise());
}
ECurrency Reste(const tx::rec::Paiement& p) {
    return Exact(p.Montant()) - Exact(p.MontantAffecte());
}
ECurrency ResteDevise(const tx::rec::Paiement& p) {
    return Exact(p.MontantDevise()) - Exact(p.MontantAffecteDevise());
}
// Zero counts as not positive here, so it would pair with a negative amount; PointerUne rules out
// zero before asking.
bool MemeSigne(const ECurrency& a, const ECurrency& b) {
    return (a > ECurrency()) == (b > ECurrency());
}
// The smaller magnitude of two amounts of one sign.
ECurrency PlusPetit(const ECurrency& a, const ECurrency& b) {
    // For 30 and 50 both tests are true and 30 is returned; for -30 and -50 both are false and -30
    // is returned. With the larger magnitude first the tests differ and b is returned.
    return (a > ECurrency()) == (a < b) ? a : b;
}

// The first link of a due date: its payment's number and order (0 and 0 for none).
struct PremierLien {
    int32_t num = 0;
    double ordre = 0;
    bool Paiement() const { return num != 0 && ordre != 0; }
};

// Moves m_liens to the link it finds, so the values are copied out; without a link both stay 0.
PremierLien PremierLienDe(CEchLink& liens, uint8_t cote, const unsigned char* echeance) {
    PremierLien l;
    if (liens.GetFirstLienEcheance(cote, echeance) >= 0) {
        l.num = liens.Rec().NumPaiement();
        l.ordre = liens.Rec().Ordre();
    }
    return l;
}

// The links on one due date, by position.
std::vector<int32_t> LiensDe(CEchLink& liens, uint8_t cote, const unsigned char* echeance) {
    std::vector<int32_t> positions;
    const GEcheance e(const_cast<unsigned char*>(echeance));
    // The search leaves a range over the whole document, which may hold links of its other due
    // dates, hence the second comparison of number and order. Positions are gathered before
    // anything is done with them, so the caller can delete links without disturbing this walk.
    for (int32_t pos = liens.GetFirstLienEcheance(cote, echeance); pos >= 0; pos = liens.GetNext())
        if (liens.Rec().NumEcheance() == e.NumEcheance() &&
            liens.Rec().OrdreEcheance() == e.Ordre())
            positions.push_back(pos);
    return positions;
}

EDate Aujourdhui() {
    EDate d;
    d.Today();
    return d;
}

} // namespace

AffectationPaiement::AffectationPaiement(const sFenetreReglements& fenetre, int32_t posPaiement)
    : m_fenetre(fenetre), m_posPaiement(posPaiement), m_du(Aujourdhui()), m_au(Aujourdhui()) {
    // A position that cannot be read turns into -1, and from then on the object behaves as if it
    // had been given no payment. Until SetPeriode is called the period is today alone.
    if (m_posPaiement >= 0 && m_paiement.RePos(m_posPaiement) < 0)
        m_posPaiement = -1;
}

void AffectationPaiement::SetPeriode(const EDate& du, const EDate& au) {
    m_du = du;
    m_au = au;
}

int AffectationPaiement::TypeFacture() const {
    return m_fenetre.cote == 0 ? kFacture : kFactureFournisseur;
}

// Reloads the record from its position and so drops changes made in the buffer but not yet
// written.
bool AffectationPaiement::LirePaiement() {
    return m_posPaiement >= 0 && m_paiement.RePos(m_posPaiement) >= 0;
}

// Decides for the current record of `echeances`, and expects m_paiement to be loaded when there is
// a payment. It is not a pure test: it can delete a link.
bool AffectationPaiement::EstOuverte(CGEcheance& echeances) {
    const GEcheance e = echeances.Rec();
    const bool vente = IsVente(e.TypePiece());
    if (vente != (m_fenetre.cote == 0) || e.DeviseReglement() != m_fenetre.devise ||
        (e.Ignoree() != 0 && !m_ignorees))
        return false;
    // Both ends of the period are included.
    if (m_fenetre.cote == 0 && (e.DateEcheance() < m_du || e.DateEcheance() > m_au))
        return false;
    // A successful search makes the link current in m_liens, and the DeleteOne below acts on that
    // record.
    const bool lien = APaiement() && m_liens.GetEqualLien(m_fenetre.cote, m_paiement.GetBuffer(),
                                                          echeances.GetBuffer());
    if (!lien)
        return Reste(e) != ECurrency();
    // A link to a payment that has a pointing number means the due date is already assigned to it,
    // so it is not offered again, even if part of it is still unpaid.
    if (m_paiement.Rec().NumLettrage() != 0)
        return false;
    // A link of a payment that is no longer pointed settles nothing: it goes.
    m_liens.DeleteOne();
    return true;
}

// A due date counts as assigned in two ways: linked to this payment, partly or fully settled and
// sharing its number, or carrying a negative number, which is how matched groups are told apart.
bool AffectationPaiement::EstAffectee(CGEcheance& echeances) {
    const GEcheance e = echeances.Rec();
    // Fetched as copied values because the GetEqualLien search that follows moves m_liens to
    // another record.
    const PremierLien premier = PremierLienDe(m_liens, m_fenetre.cote, echeances.GetBuffer());
    const bool lien = APaiement() && m_liens.GetEqualLien(m_fenetre.cote, m_paiement.GetBuffer(),
                                                          echeances.GetBuffer());
    if (lien && e.Regle() != 0 && e.NumLettrage() == m_paiement.Rec().NumLettrage())
        return true;
    // A matched due date without a link to this payment is listed only if it has no link at all,
    // that is, when it was matched purely with other due dates. One linked to another payment is
    // left out.
    if (e.NumLettrage() < 0)
        return lien ? premier.Paiement() : premier.num == 0 && premier.ordre == 0;
    return false;
}

// Walks with a table object of its own, so the position of m_echeances is untouched; m_liens,
// however, is moved by the guards.
std::vector<int32_t>
AffectationPaiement::Echeances(bool (AffectationPaiement::*garde)(CGEcheance&)) {
    std::vector<int32_t> positions;
    // Both guards compare against the payment's buffer, so it is refreshed before the walk.
    if (APaiement())
        LirePaiement();
    CGEcheance echeances;
    const tx::parties::PartyPrefix prefixe(m_fenetre.cote, m_fenetre.code);
    echeances.SetCurKey(kCleEcheancesTiers);
    // The prefix of side and party code confines GetFirst and GetNext to this third party.
    echeances.SetKeyRange(kCleEcheancesTiers, prefixe.bytes, prefixe.length, nullptr, 0);
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext())
        if ((this->*garde)(echeances))
            positions.push_back(pos);
    return positions;
}

std::vector<int32_t> AffectationPaiement::EcheancesOuvertes() {
    return Echeances(&AffectationPaiement::EstOuverte);
}

std::vector<int32_t> AffectationPaiement::EcheancesAffectees() {
    return Echeances(&AffectationPaiement::EstAffectee);
}

// Goes through EcheancesOuvertes, so asking for totals can delete stale links too.
AffectationPaiement::sTotaux AffectationPaiement::Totaux(const std::vector<int32_t>& selection) {
    sTotaux t;
    for (int32_t pos : EcheancesOuvertes())
        if (m_echeances.RePos(pos) >= 0)
            t.echu += Reste(m_echeances.Rec());
    for (int32_t pos : selection)
        if (m_echeances.RePos(pos) >= 0)
            t.selection += Reste(m_echeances.Rec());
    for (int32_t pos : EcheancesAffectees()) {
        // Due dates matched without this payment have no link to it and add nothing to the pointed
        // total.
        if (!APaiement() || m_echeances.RePos(pos) < 0 ||
            !m_liens.GetEqualLien(m_fenetre.cote, m_paiement.GetBuffer(), m_echeances.GetBuffer()))
            continue;
        t.pointe += Exact(m_liens.Rec().Montant());
    }
    // With a payment of 100 and links of 60 and 25, pointe is 85 and reste 15. Without a payment
    // reste keeps its initial value.
    if (APaiement())
        t.reste = Exact(m_paiement.Rec().Montant()) - t.pointe;
    return t;
}

// No payment, or one that cannot be read, also counts as barred.
bool AffectationPaiement::DepointageInterdit() {
    if (!APaiement() || !LirePaiement())
        return true;
    const tx::rec::Paiement p = m_paiement.Rec();
    const bool attache = NommePiece(p.TypePiece(), p.Prefixe(), p.Numero());
    // Being attached to a document bars removal whatever the pointing state; a bank remittance
    // does so only once the payment has a number.
    return attache || (p.RemisEnBanque() != 0 && p.NumLettrage() != 0);
}

// Later due dates overwrite earlier ones: numbers 4, 0 and 7 in key order give 7. The result is 0
// when no open due date has a number.
int32_t AffectationPaiement::LettrageTrouve() {
    int32_t trouve = 0;
    for (int32_t pos : EcheancesOuvertes())
        if (m_echeances.RePos(pos) >= 0 && m_echeances.Rec().NumLettrage() != 0)
            trouve = m_echeances.Rec().NumLettrage();
    return trouve;
}

// Chooses between two routes: Rapprocher settles the whole selection at once, while PointerUne
// spends the payment on one due date after another.
bool AffectationPaiement::Pointer(const std::vector<int32_t>& selection) {
    ECurrency ouvert;
    for (int32_t pos : selection)
        if (m_echeances.RePos(pos) >= 0)
            ouvert += Reste(m_echeances.Rec());
    // The payment's full amount, not what is left of it. Without a payment it is zero, so only a
    // selection that cancels out can be matched.
    const ECurrency montant =
        APaiement() && LirePaiement() ? Exact(m_paiement.Rec().Montant()) : ECurrency();
    // Remaining amounts of 100 and -100 add up to zero and are matched without the payment; 60 and
    // 40 match a payment of 100. A single due date goes through the ordinary route even when it
    // equals the payment.
    const bool rapprochement =
        selection.size() >= 2 && (ouvert == ECurrency() || ouvert == montant);
    // A sum other than zero can only have qualified by equalling the payment, so that test also
    // tells Rapprocher whether the payment takes part.
    if (rapprochement)
        return EnUneTransaction(m_paiement,
                                [&] { return Rapprocher(selection, ouvert != ECurrency()); });
    if (!APaiement() || selection.empty())
        return true;
    // Looked up once before any due date is changed, so the whole selection is handled with the
    // same number.
    const int32_t trouve = LettrageTrouve();
    return EnUneTransaction(m_paiement, [&] {
        if (!LirePaiement())
            return false;
        // `p` works on m_paiement's own buffer, so the zeros set below are what PointerUne sees
        // when it computes the remainder.
        tx::rec::Paiement p = m_paiement.Rec();
        if (p.NumLettrage() == 0) {
            // A payment without pointing number starts afresh.
            p.SetMontantAffecte(0);
            p.SetMontantAffecteDevise(0);
        } else if (Reste(p) == ECurrency()) {
            // A payment already used up is not an error; there is just nothing left to assign.
            return true;
        }
        for (int32_t pos : selection)
            if (!PointerUne(pos, trouve))
                return false;
        return true;
    });
}

// Relies on Pointer having loaded m_paiement. True also covers a due date that was skipped; false
// means a record could not be written, and ends the transaction. A payment of 100 on due dates of
// 60 and 70 pairs 60, then the 40 left, and leaves 30 open on the second.
bool AffectationPaiement::PointerUne(int32_t pos, int32_t trouve) {
    if (m_echeances.RePos(pos) < 0)
        return true;
    GEcheance e = m_echeances.Rec();
    tx::rec::Paiement p = m_paiement.Rec();
    const ECurrency resteEcheance = Reste(e), restePaiement = Reste(p);
    // Once the payment is used up the rest of the selection falls out here. A credit cannot be
    // settled by a positive payment, nor the reverse.
    if (resteEcheance == ECurrency() || restePaiement == ECurrency() ||
        !MemeSigne(resteEcheance, restePaiement))
        return true;
    // The group's number: a new one for a first assignment, else the payment's or the one the
    // open due dates share.
    if (e.NumLettrage() == 0 && p.NumLettrage() == 0 && trouve == 0)
        e.SetNumLettrage(m_echeances.GetNextPointage(m_fenetre.code.c_str(), m_fenetre.cote));
    else if (p.NumLettrage() != 0 && e.NumLettrage() == 0 && trouve == 0)
        e.SetNumLettrage(p.NumLettrage());
    else if (trouve != 0 || e.NumLettrage() == 0)
        e.SetNumLettrage(trouve != 0 ? trouve : p.NumLettrage());
    // What is paired: the due date in full when the payment covers it, else what is left of the
    // payment, converted into the due date's payment currency.
    const ECurrency f = PlusPetit(resteEcheance, restePaiement);
    // When the payment covers the due date, the currency amount is simply the due date's own
    // remainder, with no conversion.
    ECurrency c = ResteDevise(e);
    if (f != resteEcheance) {
        c = ResteDevise(p);
        if (p.CodeDevise() != e.DeviseReglement()) {
            CDevises devises;
            const double taux = devises.GetTauxConversion(
                TexteChamp(p.CodeDevise()), TexteChamp(e.DeviseReglement()), Aujourdhui(), false);
            if (taux != 0) {
                c.MultiplyByDouble(taux);
                c.Round(tx::montants::Decimales());
            }
        }
        // Conversion and rounding can overshoot: 40 left at a rate of 1.1 gives 44, which is cut
        // to 43.50 if that is all the due date still owes.
        c = PlusPetit(c, ResteDevise(e));
    }
    if (!m_liens.GetEqualLien(m_fenetre.cote, m_paiement.GetBuffer(), m_echeances.GetBuffer())) {
        // The link takes the amounts paired from a copy of the due date carrying them.
        std::vector<unsigned char> paire(m_echeances.GetBuffer(),
                                         m_echeances.GetBuffer() + m_echeances.GetSizeBuffer());
        // InsertLien reads the paired amounts from the settled fields of the record it is given.
        // Setting them on the copy keeps the real settled amounts, to which the pairing is added
        // below.
        GEcheance(paire.data()).SetRegle(f.ToDouble());
        GEcheance(paire.data()).SetRegleDevise(c.ToDouble());
        if (m_liens.InsertLien(m_fenetre.cote, m_paiement.GetBuffer(), paire.data(), false) < 0)
            return false;
    }
    // The amounts are read back from the link, whether just inserted or found, so that the
    // payment's total stays in step with its links.
    const ECurrency lien = Exact(m_liens.Rec().Montant());
    const ECurrency lienDevise = Exact(m_liens.Rec().MontantDevise());
    // An existing link may carry more than the due date still owes, so what it adds is limited to
    // the remainder.
    e.SetRegle((Exact(e.Regle()) + PlusPetit(lien, resteEcheance)).ToDouble());
    e.SetRegleDevise((Exact(e.RegleDevise()) + PlusPetit(lienDevise, ResteDevise(e))).ToDouble());
    if (m_echeances.Update(pos) < 0)
        return false;
    // Due date and payment end up with the same number, which EstAffectee requires to list the
    // pair.
    p.SetNumLettrage(e.NumLettrage());
    p.SetMontantAffecte((Exact(p.MontantAffecte()) + lien).ToDouble());
    p.SetMontantAffecteDevise((Exact(p.MontantAffecteDevise()) + lienDevise).ToDouble());
    return m_paiement.Update(m_posPaiement) >= 0;
}

// Expects the payment to be loaded when `avecPaiement` is true. The group takes the first nonzero
// number found in the selection, and a new one is drawn only if there is none.
bool AffectationPaiement::Rapprocher(const std::vector<int32_t>& selection, bool avecPaiement) {
    int32_t lettrage = 0;
    for (int32_t pos : selection)
        if (lettrage == 0 && m_echeances.RePos(pos) >= 0)
            lettrage = m_echeances.Rec().NumLettrage();
    for (int32_t pos : selection) {
        if (m_echeances.RePos(pos) < 0)
            continue;
        if (lettrage == 0) {
            lettrage = m_echeances.GetPrevPointage(m_fenetre.code.c_str(), m_fenetre.cote);
            // The number was drawn through m_echeances itself, so the due date is read again
            // before its buffer is changed.
            if (m_echeances.RePos(pos) < 0)
                return false;
        }
        GEcheance e = m_echeances.Rec();
        e.SetNumLettrage(lettrage);
        if (avecPaiement && !m_liens.GetEqualLien(m_fenetre.cote, m_paiement.GetBuffer(),
                                                  m_echeances.GetBuffer())) {
            std::vector<unsigned char> paire(m_echeances.GetBuffer(),
                                             m_echeances.GetBuffer() + m_echeances.GetSizeBuffer());
            // The link records what was still owed before the match, so it must be built before
            // the settled amounts are raised below. For 100 with 30 already settled it holds 70.
            GEcheance(paire.data()).SetRegle(Reste(e).ToDouble());
            GEcheance(paire.data()).SetRegleDevise(ResteDevise(e).ToDouble());
            if (m_liens.InsertLien(m_fenetre.cote, m_paiement.GetBuffer(), paire.data(), false) < 0)
                return false;
        }
        // Settling in full brings the remainder to zero, which takes the due date out of the open
        // list.
        e.SetRegle(e.Montant());
        e.SetRegleDevise(e.MontantDevise());
        if (m_echeances.Update(pos) < 0)
            return false;
    }
    if (!avecPaiement)
        return true;
    tx::rec::Paiement p = m_paiement.Rec();
    p.SetNumLettrage(lettrage);
    // The selection adds up to the payment's full amount, so the payment is marked as wholly
    // assigned.
    p.SetMontantAffecte(p.Montant());
    p.SetMontantAffecteDevise(p.MontantDevise());
    return m_paiement.Update(m_posPaiement) >= 0;
}

// Ordinary due dates are taken off one by one. A matched one is only noted by its number, and the
// group is undone after the loop, including members that were not selected.
bool AffectationPaiement::Depointer(const std::vector<int32_t>& selection) {
    if (selection.empty())
        return true;
    return EnUneTransaction(m_paiement, [&] {
        int32_t rapprochement = 0;
        for (int32_t pos : selection) {
            if (m_echeances.RePos(pos) < 0)
                continue;
            const int32_t lettrage = m_echeances.Rec().NumLettrage();
            if (lettrage < 0)
                rapprochement = lettrage;
            else if (!DepointerOrdinaire(pos))
                return false;
        }
        return rapprochement == 0 || DefaireRapprochement(rapprochement);
    });
}

// The order matters: the link goes first, then the due date and the payment are each recomputed
// from the links that remain.
bool AffectationPaiement::DepointerOrdinaire(int32_t pos) {
    // Having no link to delete is not a failure; only a deletion that fails is.
    if (APaiement() && LirePaiement() &&
        m_liens.GetEqualLien(m_fenetre.cote, m_paiement.GetBuffer(), m_echeances.GetBuffer()) &&
        !m_liens.DeleteOne())
        return false;
    if (m_echeances.RePos(pos) < 0 || !RecalculeEcheance(m_echeances) ||
        m_echeances.Update(pos) < 0)
        return false;
    return !APaiement() || RecalculePaiement();
}

// Changes the buffer only; the caller must follow with Update. It also removes links that no
// longer count.
bool AffectationPaiement::RecalculeEcheance(CGEcheance& echeances) {
    GEcheance e = echeances.Rec();
    ECurrency regle, regleDevise;
    int32_t lettrage = 0;
    CPaiement paiements;
    // The positions were collected beforehand, so deleting a link inside the loop does not upset
    // the iteration.
    for (int32_t lien : LiensDe(m_liens, m_fenetre.cote, echeances.GetBuffer())) {
        if (m_liens.RePos(lien) < 0)
            continue;
        // The link's first bytes are the payment's key 3: side, code, number, order.
        if (paiements.GetEqual(kClePaiementsLigne, m_liens.GetBuffer(), kClePaiementWidth) < 0 ||
            paiements.Rec().NumLettrage() == 0) {
            if (m_liens.RePos(lien) >= 0 && !m_liens.DeleteOne())
                return false;
            continue;
        }
        regle += Exact(m_liens.Rec().Montant());
        regleDevise += Exact(m_liens.Rec().MontantDevise());
        // The last counted payment gives the number. If no link counts, amounts and number all
        // return to zero, and the due date is open again.
        lettrage = paiements.Rec().NumLettrage();
    }
    e.SetRegle(regle.ToDouble());
    e.SetRegleDevise(regleDevise.ToDouble());
    e.SetNumLettrage(lettrage);
    return true;
}

bool AffectationPaiement::RecalculePaiement() {
    if (!LirePaiement())
        return false;
    ECurrency affecte, affecteDevise;
    int32_t lettrage = 0;
    CGEcheance echeances;
    for (int32_t pos = m_liens.SetRangePaiement(m_paiement.GetBuffer()); pos >= 0;
         pos = m_liens.GetNext()) {
        const EchLink l = m_liens.Rec();
        unsigned char cle[kCleEcheanceWidth];
        // The link's fields lack the document type that begins the due date's key, so the invoice
        // type of this side is supplied.
        m_liens.CleEcheance(uint8_t(TypeFacture()), cle);
        // A link whose due date cannot be found adds nothing to the payment's total.
        if (echeances.GetEqual(kCleEcheancesParPiece, cle, int(sizeof cle)) < 0)
            continue;
        affecte += Exact(l.Montant());
        affecteDevise += Exact(l.MontantDevise());
        lettrage = echeances.Rec().NumLettrage();
    }
    tx::rec::Paiement p = m_paiement.Rec();
    p.SetMontantAffecte(affecte.ToDouble());
    p.SetMontantAffecteDevise(affecteDevise.ToDouble());
    // The test is on the sum: links of 50 and -50 also clear the number.
    p.SetNumLettrage(affecte == ECurrency() ? 0 : lettrage);
    return m_paiement.Update(m_posPaiement) >= 0;
}

// Works on a list completed before the first change, so clearing numbers does not affect which due
// dates are visited.
bool AffectationPaiement::DefaireRapprochement(int32_t lettrage) {
    const bool avecPaiement = APaiement() && LirePaiement();
    for (int32_t pos : EcheancesAffectees()) {
        if (m_echeances.RePos(pos) < 0 || m_echeances.Rec().NumLettrage() != lettrage)
            continue;
        GEcheance e = m_echeances.Rec();
        if (avecPaiement &&
            m_liens.GetEqualLien(m_fenetre.cote, m_paiement.GetBuffer(), m_echeances.GetBuffer())) {
            // Only this payment's share is withdrawn. A due date of 100 settled by 30 from
            // elsewhere and 70 from this link goes back to 30.
            e.SetRegle((Exact(e.Regle()) - Exact(m_liens.Rec().Montant())).ToDouble());
            e.SetRegleDevise(
                (Exact(e.RegleDevise()) - Exact(m_liens.Rec().MontantDevise())).ToDouble());
            if (!m_liens.DeleteOne())
                return false;
        } else {
            e.SetRegle(0);
            e.SetRegleDevise(0);
        }
        // A due date that is still partly settled keeps its number.
        if (Exact(e.Regle()) == ECurrency())
            e.SetNumLettrage(0);
        if (m_echeances.Update(pos) < 0)
            return false;
    }
    // The payment is reset only when it belongs to a match itself; one with an ordinary number
    // keeps its assignments.
    if (!avecPaiement || m_paiement.Rec().NumLettrage() >= 0)
        return true;
    tx::rec::Paiement p = m_paiement.Rec();
    p.SetNumLettrage(0);
    p.SetMontantAffecte(0);
    p.SetMontantAffecteDevise(0);
    return m_paiement.Update(m_posPaiement) >= 0;
}
