// The payments and due dates of the working copy kept consistent with its amounts: the amount
// paid is the sum of the payments, and the due dates cover net to pay plus the amount paid.
#include "entry/FactureDoc.h"

#include "core/Rounding.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Paiement.h"
#include "documents/ConditionReglement.h"
#include "documents/GenerationEcheances.h"
#include "documents/ReglementsCopie.h"
#include "documents/TableauxReglements.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/reference/CDevises.h"

#include <cstring>

namespace {
using namespace tx::documents;
using tx::montants::Arrondi;
using tx::rec::GEcheance;
using tx::rec::Paiement;
using tx::rec::Piece;

// A document's record begins with its key, and payments and due dates carry the same bytes, so
// attaching one to the document is a plain copy of this length.
constexpr size_t kCleLength = sizeof(sPieceKey);
} // namespace

// Goes from the stored payments to the header: the sum replaces the amount paid, and the net to
// pay follows. CalcReglements goes the other way.
void CFactureDoc::ChargeReglements() {
    Piece p = m_copie->Rec();
    CPaiementTemp& paiements = m_reglements->Paiements();
    paiements.SetCurKey(0);
    m_copie->SetKeyRangePaiements(&paiements);
    double total = 0;
    // Rounding at each addition keeps binary residues out of the total: 0.1 + 0.2 gives
    // 0.30000000000000004 before rounding.
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext())
        total = Arrondi(total + paiements.Rec().Montant());
    p.SetTotalPaiements(total);
    Recalcule();
    UpdateAllViews(nullptr, tx::entry::kHintMontants);
}

// Brings the payments into line with the header's amount paid. No amount or no method removes
// them; with at most one payment, that one is created or rewritten; with several, they are kept,
// since the amount cannot be attributed to one of them. With convertir set, existing payments are
// first converted to the document's currency.
void CFactureDoc::CalcReglements(bool convertir) {
    Piece p = m_copie->Rec();
    CPaiementTemp& paiements = m_reglements->Paiements();
    paiements.SetCurKey(0);
    m_copie->SetKeyRangePaiements(&paiements);
    // A view of the table's buffer, not a copy: taken once, it shows whichever record the loop, or
    // a later GetFirst, has just read.
    const Paiement r = paiements.Rec();
    const Chaine devisePiece = TexteChamp(p.CodeDevise());
    double somme = 0;
    int nombre = 0;
    Chaine dernierMode;
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        ++nombre;
        somme = Arrondi(somme + r.Montant());
        dernierMode = TexteChamp(r.CodeModeRegl());
        if (!convertir)
            continue;
        Paiement w = paiements.Rec();
        w.SetCodeDeviseRef(p.CodeDevise());
        // The amount in the document's currency is worked out again from the amount in the
        // payment's own currency, which stays untouched: 100 at a rate of 0.9 gives 90. The rate
        // is the one of the payment's date, not the document's.
        const double taux = m_devises->GetTauxConversion(devisePiece, TexteChamp(r.CodeDevise()),
                                                         r.DatePaiement(), false);
        w.SetTauxDevise(taux);
        double montant = 0;
        MultiplyRound(r.MontantDevise(), montant, taux, tx::montants::Decimales());
        w.SetMontant(montant);
        paiements.Update(pos);
    }
    p.SetTotalPaiements(Arrondi(p.TotalPaiements()));
    // An empty first method is filled from the last payment read, or from the document's method if
    // that payment has none.
    if (nombre > 0 && p.CodeModeReglPremier().empty())
        p.SetCodeModeReglPremier(dernierMode.IsEmpty() ? p.CodeModeRegl()
                                                       : std::string_view(dernierMode.c_str()));
    const double paye = p.TotalPaiements();
    if (paye == 0 || p.CodeModeReglPremier().empty()) {
        // No amount paid, or no method for it: the document keeps no payment.
        EDeleteGuard guard(&paiements);
        // Restarts from the first payment after each deletion until none is left; a failed
        // deletion must end the loop, or the same record would come back for ever.
        for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetFirst())
            if (!paiements.DeleteOne(pos))
                break;
    } else if (nombre <= 1 && !(nombre == 1 && convertir)) {
        const int32_t pos = paiements.GetFirst();
        const bool enDevise = m_copie->IsEnDevise();
        const double montant = enDevise ? r.MontantDevise() : r.Montant();
        // Nothing to write if the single payment already has this method and amount; in a foreign
        // currency the comparison is made on the currency amount. This return also leaves the due
        // dates as they are.
        if (pos >= 0 && r.CodeModeRegl() == p.CodeModeReglPremier() && montant == paye)
            return;
        // No payment yet: a blank one receives the document's key, party, date and currency, with
        // the key in place before a line number is asked for. The common part below then fills the
        // amounts.
        if (pos < 0) {
            paiements.InitBuffer();
            Paiement n = paiements.Rec();
            std::memcpy(paiements.GetBuffer() + Paiement::kTypePieceOffset, m_copie->GetBuffer(),
                        kCleLength);
            n.SetCodeTiers(p.CodeTiers());
            n.SetDatePaiement(p.DatePiece());
            n.SetCodeDevise(p.CodeDevise());
            n.SetCote(SidePaiement(p.TypePiece()));
            paiements.SetNextNumLigne(true);
        }
        Paiement w = paiements.Rec();
        w.SetCote(SidePaiement(p.TypePiece()));
        w.SetCodeModeRegl(p.CodeModeReglPremier().empty() ? p.CodeModeRegl()
                                                          : p.CodeModeReglPremier());
        w.SetCodeDeviseRef(p.CodeDevise());
        w.SetMontant(paye);
        // A rate the payment already carries is kept; only a missing one is looked up.
        if (w.TauxDevise() == 0)
            w.SetTauxDevise(m_devises->GetTauxConversion(devisePiece, TexteChamp(w.CodeDevise()),
                                                         w.DatePaiement(), false));
        const double taux = w.TauxDevise();
        // A rate of 0 leaves the currency amount alone and avoids a division by zero. In the
        // document's own currency the division undoes the conversion above: 90 at 0.9 gives 100.
        if (taux != 0) {
            const bool autre = w.CodeDevise() != p.CodeDevise() && enDevise;
            w.SetMontantDevise(Arrondi(autre ? paye * taux : paye / taux));
        }
        w.SetTypePiece(p.TypePiece());
        if (pos >= 0)
            paiements.Update(pos);
        else
            paiements.Insert();
    }
    // The due dates are made again only if the amount paid differs from the sum of the payments as
    // they were read.
    if (paye != somme)
        RegenereEcheances(false);
}

// Adds one payment to the header's totals, or takes it away, without reading the payments again. A
// down payment also moves its amount before tax and its VAT. Nothing is recalculated here;
// MajTotauxReglements does that.
void CFactureDoc::AjouteReglement(const unsigned char* payment, bool ajoute) {
    Piece p = m_copie->Rec();
    const Paiement r(const_cast<unsigned char*>(payment));
    const double signe = ajoute ? 1 : -1;
    p.SetTotalPaiements(Arrondi(p.TotalPaiements() + signe * r.Montant()));
    if (r.Acompte() != 0) {
        p.SetAcomptesHT(Arrondi(p.AcomptesHT() + signe * r.AcompteHT()));
        p.SetAcomptesTVA(Arrondi(p.AcomptesTVA() + signe * r.TVAAcompte()));
    }
}

void CFactureDoc::MajTotauxReglements() {
    // First, because the net to pay read below must already reflect the payments. With 70 left to
    // pay and 50 paid, the total due is 120 and the net 120 - 50 = 70.
    Recalcule();
    const Piece p = m_copie->Rec();
    m_totalDu = Arrondi(p.NetAPayer() + p.TotalPaiements());
    m_netAPayer = Arrondi(m_totalDu - Arrondi(p.TotalPaiements()));
    UpdateAllViews(nullptr, tx::entry::kHintMontants);
}

// The header keeps a running total of the due dates. Code that inserts, removes or changes one
// must pass its amount here, since Difference relies on that total.
void CFactureDoc::AjouteTotalEcheances(double montant, bool ajoute) {
    Piece p = m_copie->Rec();
    p.SetTotalEcheances(Arrondi(p.TotalEcheances() + (ajoute ? montant : -montant)));
}

// Adds what the due dates lack to cover the amount due, or a negative one when they exceed it. The
// unique flag replaces the document's terms by a single cash term.
void CFactureDoc::CompleteEcheances(bool unique) {
    Piece p = m_copie->Rec();
    CGEcheanceTemp& echeances = m_reglements->Echeances();
    m_copie->SetKeyRangeEcheances(echeances);
    double reste = -Difference();
    if (reste != 0) {
        // A gap may come from an outdated running total, so the total is worked out again from the
        // due dates before anything is written.
        tx::documents::CalcTotalEcheances(*m_copie, nullptr, false, true);
        reste = -Difference();
    }
    if (reste == 0 && p.TotalPaiements() > 0) {
        // The total can be right while its settled part does not match the payments. The 1 is only
        // a signal to enter the next block, which replaces it by the real difference; it is never
        // inserted as an amount.
        double regle = 0;
        for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext())
            regle += echeances.Rec().Regle();
        if (Arrondi(regle) != Arrondi(p.TotalPaiements()))
            reste = 1; // the settled due dates no longer match the payments
    }
    if (reste != 0 && p.TotalPaiements() > 0) {
        GenereEcheancesReglements(*m_copie, false, true);
        reste = -Difference();
    }
    // Due dates fixed or entered by hand stay as they are; otherwise the open ones are spread
    // again with what is left, so that each line written adds no due date of its own.
    if (reste != 0 && p.EcheancesFigees() == 0 && !m_echeancesSaisies)
        reste = Arrondi(reste + RetireEcheancesOuvertes());
    if (reste != 0) {
        LoadConditionsReglement(*m_copie, false);
        const ConditionReglement condition =
            unique ? ConditionReglement::Comptant()
                   : ConditionReglement::FromBloc(m_copie->GetBuffer() + Piece::kCondJoursOffset);
        // Example: 120 to cover, due dates of 100 of which 60 open. The gap is 20; removing the
        // open ones makes it 80 and leaves a total of 40; inserting 80 brings the total back to
        // 120. The total moves only if the insertion succeeded.
        if (InsereInstalments(echeances, *m_copie, condition, reste, reste < 0))
            AjouteTotalEcheances(reste, true);
    }
    UpdateAllViews(nullptr, tx::entry::kHintEcheances);
}

// Removes the due dates with nothing settled and returns their sum for the caller to spread again.
// One settled even in part is kept whole.
double CFactureDoc::RetireEcheancesOuvertes() {
    CGEcheanceTemp& echeances = m_reglements->Echeances();
    m_copie->SetKeyRangeEcheances(echeances);
    double ouvertes = 0;
    {
        EDeleteGuard guard(&echeances);
        const GEcheance e = echeances.Rec();
        for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
            if (e.Regle() != 0)
                continue;
            // Read before the deletion, as e shows the table's buffer. An amount counts only once
            // its record is really gone, so the running total matches what remains after a
            // failure.
            const double montant = e.Montant();
            if (!echeances.DeleteOne(pos))
                break;
            ouvertes += montant;
        }
    }
    AjouteTotalEcheances(ouvertes, false);
    return Arrondi(ouvertes);
}

// Starts again from nothing: settled and hand-entered due dates are removed too, and the
// hand-entry mark is cleared so that later completions may spread them freely.
void CFactureDoc::RegenereEcheances(bool force) {
    CGEcheanceTemp& echeances = m_reglements->Echeances();
    m_copie->SetKeyRangeEcheances(echeances);
    {
        EDeleteGuard guard(&echeances);
        for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetFirst())
            if (!echeances.DeleteOne(pos))
                break;
    }
    m_copie->Rec().SetTotalEcheances(0);
    m_echeancesSaisies = false;
    SolderEcheances(force);
}

// The due dates coming from payments are made first, so that the remainder spread over the terms
// is only what is still unpaid. The force flag is passed on to the loading of the terms.
void CFactureDoc::SolderEcheances(bool force) {
    GenereEcheancesReglements(*m_copie, false, true);
    const double reste = -Difference();
    LoadConditionsReglement(*m_copie, force);
    const ConditionReglement condition =
        ConditionReglement::FromBloc(m_copie->GetBuffer() + Piece::kCondJoursOffset);
    if (reste != 0 &&
        InsereInstalments(m_reglements->Echeances(), *m_copie, condition, reste, reste < 0))
        AjouteTotalEcheances(reste, true);
    SetModifiedFlag(TRUE);
    PostToEcheances(tx::entry::kMsgEcheances);
}

// Inserts one due date in the document's currency, with its value in the folder's currency at the
// document date's rate. Returns its position, or a negative value if it was not inserted.
int32_t CFactureDoc::AjouteEcheance(const EDate& date, uint16_t jours, double montant,
                                    const Chaine& mode) {
    const Piece p = m_copie->Rec();
    CGEcheanceTemp& echeances = m_reglements->Echeances();
    echeances.InitBuffer();
    GEcheance e = echeances.Rec();
    std::memcpy(echeances.GetBuffer(), m_copie->GetBuffer(), kCleLength);
    echeances.SetNextNumLigne(p.TypePiece(), true);
    e.SetDatePiece(p.DatePiece());
    e.SetCodeTiers(p.CodeTiers());
    e.SetNbJours(jours);
    e.SetDateEcheance(date);
    e.SetMontant(montant);
    e.SetCodeDevise(p.CodeDevise());
    e.SetDeviseReglement(p.CodeDevise());
    const double taux = m_devises->GetTauxConversion(
        TexteChamp(p.CodeDevise()), AppTables::Get().DeviseDossier(), p.DatePiece(), false);
    double converti = 0;
    MultiplyRound(montant, converti, taux, tx::montants::Decimales());
    e.SetMontantDevise(converti);
    e.SetCodeModeRegl(mode.c_str());
    // The side is 2 for supplier kinds and 0 for the others.
    e.SetCote(IsCoteFournisseur(p.TypePiece()) ? 2 : 0);
    const int32_t pos = echeances.InsertPourPiece(m_copie.get());
    // The total and the hand-entry mark move only for a due date really inserted. The mark keeps
    // CompleteEcheances from removing the open due dates to spread them again.
    if (pos >= 0) {
        AjouteTotalEcheances(montant, true);
        m_echeancesSaisies = true;
    }
    return pos;
}

// An edited due date is taken out at its old amount and put back at the new one: changing 40 to 50
// raises the total by 10. It counts as entered by hand from then on.
void CFactureDoc::EcheanceSaisie(double ancien, double nouveau) {
    AjouteTotalEcheances(ancien, false);
    AjouteTotalEcheances(nouveau, true);
    m_echeancesSaisies = true;
}

// Splits the net to pay into equal due dates at regular intervals: 3 of them every 30 days fall at
// 30, 60 and 90 days. A count of zero or less does nothing, which also protects the division.
void CFactureDoc::NouvellesEcheances(int nombre, int jours, const Chaine& mode) {
    if (nombre <= 0)
        return;
    const Piece p = m_copie->Rec();
    CGEcheanceTemp& echeances = m_reglements->Echeances();
    GenereEcheancesReglements(*m_copie, false, false);
    const double montant = Arrondi(p.NetAPayer() / nombre);
    int32_t derniere = -1;
    for (int i = 1; i <= nombre; ++i) {
        const uint16_t delai = uint16_t(i * jours);
        EDate date = p.DatePiece();
        date.Add(delai, 0, 0);
        derniere = AjouteEcheance(date, delai, montant, mode);
    }
    m_resteDu = -Difference();
    // Rounding leaves a remainder that goes to the last due date: 100 in 3 gives 33.33 each, 99.99
    // in all, so the last becomes 33.34. The record is read again first, and nothing is corrected
    // if its insertion failed.
    if (m_resteDu != 0 && derniere >= 0 && echeances.RePos(derniere) >= 0) {
        GEcheance e = echeances.Rec();
        e.SetMontant(Arrondi(e.Montant() + m_resteDu));
        double converti = 0;
        MultiplyRound(e.Montant(), converti, p.TauxDevise(), tx::montants::Decimales());
        e.SetMontantDevise(converti);
        echeances.Update(derniere);
        AjouteTotalEcheances(m_resteDu, true);
    }
    SetModifiedFlag(TRUE);
    PostToEcheances(tx::entry::kMsgEcheances);
}

// The amount the due dates must cover: what is already paid plus what is left. With 50 paid and 70
// to pay, it is 120.
double CFactureDoc::ACouvrir() const {
    const Piece p = m_copie->Rec();
    return Arrondi(p.TotalPaiements() + p.NetAPayer());
}

// Repairs the due dates only if the working copy's check rejects them, then refreshes the total
// due and the remainder in either case. True means that some amount is still not covered, or is
// covered in excess.
bool CFactureDoc::MajSoldeEcheances() {
    if (!m_copie->VerifieEcheances()) {
        CompleteEcheances(false);
        SolderEcheances(false);
    }
    m_totalDu = ACouvrir();
    m_resteDu = Arrondi(m_totalDu - Arrondi(m_copie->Rec().TotalEcheances()));
    return m_resteDu != 0;
}
