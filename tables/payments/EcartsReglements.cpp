// Write-off of small differences.
#include "tables/payments/EcartsReglements.h"

#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/AffectationPaiement.h"
#include "tables/payments/LignesReglements.h"

#include <vector>

using tx::engine::View;
using tx::montants::Exact;

namespace {

std::string Code(const EDataTable& comptes, uint8_t cote) {
    if (cote == tx::parties::kClient)
        return std::string(View<tx::rec::Client>(comptes).sCliCode());
    return std::string(View<tx::rec::Fourn>(comptes).sFrnCode());
}

// Amounts are compared for equality in DansLesBornes and PointeSolde, so the stored value is
// turned into an exact currency amount here.
ECurrency Solde(const EDataTable& comptes, uint8_t cote) {
    if (cote == tx::parties::kClient)
        return Exact(View<tx::rec::Client>(comptes).Encours());
    return Exact(View<tx::rec::Fourn>(comptes).Solde());
}

bool DansLesBornes(const sOptionsEcart& o, const ECurrency& montant) {
    return montant != ECurrency() && o.minimal <= montant && montant <= o.maximal;
}

bool EcrirePaiement(const sOptionsEcart& o, std::string_view code, const ECurrency& montant,
                    int32_t* pos) {
    CPaiement paiements;
    sFenetreReglements f;
    f.cote = o.cote;
    f.code = std::string(code);
    f.devise = AppTables::Get().DeviseDossier().c_str();
    // Prepares the line before the fields below are set, so that the options have the last word on
    // date, mode and text.
    PrepareNouvelleLigne(paiements, f);
    tx::rec::Paiement p = paiements.Rec();
    // The payment is in the dossier currency, so both amounts are the same and the rate is 1.
    p.SetMontant(montant.ToDouble());
    p.SetMontantDevise(montant.ToDouble());
    p.SetTauxDevise(1.0);
    p.SetTexte(o.commentaire);
    p.SetDatePaiement(o.date);
    p.SetCodeModeRegl(o.mode);
    const int32_t ecrit = EcrireLigne(paiements, -1);
    // Set on failure too: the position is then negative.
    if (pos != nullptr)
        *pos = ecrit;
    return ecrit >= 0;
}

// The open due dates of an account in the dossier currency whose due date lies in the period.
std::vector<int32_t> EcheancesOuvertes(const sOptionsEcart& o, const std::string& code) {
    sFenetreReglements f;
    f.cote = o.cote;
    f.code = code;
    f.devise = AppTables::Get().DeviseDossier().c_str();
    // Opened with -1 in place of a payment position: it serves only to list the due dates.
    AffectationPaiement sansPaiement(f, -1);
    sansPaiement.SetPeriode(o.du, o.au);
    std::vector<int32_t> ouvertes = sansPaiement.EcheancesOuvertes();
    if (o.cote != tx::parties::kClient) {
        // Supplier due dates are listed whatever their date: the period applies here.
        CGEcheance echeances;
        // Both ends of the period are kept, and a due date that can't be read is dropped.
        std::erase_if(ouvertes, [&](int32_t pos) {
            return echeances.RePos(pos) < 0 || echeances.Rec().DateEcheance() < o.du ||
                   echeances.Rec().DateEcheance() > o.au;
        });
    }
    return ouvertes;
}

// Each open remaining amount in range gets a payment pointed at its due date.
bool EcartsEcheances(const sOptionsEcart& o, const std::string& code) {
    bool traite = false;
    CGEcheance echeances;
    // The list is complete before the first payment is written, so the writes can't disturb the
    // walk.
    for (int32_t echeance : EcheancesOuvertes(o, code)) {
        if (echeances.RePos(echeance) < 0)
            continue;
        // With 100.00 due and 99.98 settled, 0.02 remains to be written off.
        const ECurrency reste = Exact(echeances.Rec().Montant()) - Exact(echeances.Rec().Regle());
        if (!DansLesBornes(o, reste))
            continue;
        // Each due date has its own transaction: one that fails loses its payment but leaves the
        // write-offs already made for the others.
        const bool ecrit = EnUneTransaction(echeances, [&] {
            int32_t pos = -1;
            if (!EcrirePaiement(o, code, reste, &pos))
                return false;
            sFenetreReglements f;
            f.cote = o.cote;
            f.code = code;
            f.devise = AppTables::Get().DeviseDossier().c_str();
            // Takes the position of the payment, which must therefore be written first.
            AffectationPaiement affectation(f, pos);
            affectation.SetPeriode(o.du, o.au);
            return affectation.Pointer({echeance});
        });
        // One successful write-off is enough for the account to count as treated.
        traite = traite || ecrit;
    }
    return traite;
}

// The write-off of a balance settles the open due dates it stands for: all of them when their
// remaining amounts add up to it, else the one whose remaining amount is it. Otherwise it stays
// unpointed, as the user left the account.
bool PointeSolde(const sOptionsEcart& o, const std::string& code, int32_t pos,
                 const ECurrency& solde) {
    sFenetreReglements f;
    f.cote = o.cote;
    f.code = code;
    f.devise = AppTables::Get().DeviseDossier().c_str();
    AffectationPaiement affectation(f, pos);
    // The balance counts every due date, whatever its date.
    affectation.SetPeriode(EDate(1, 1, 1900), EDate(31, 12, 9999));
    // With remaining amounts of 3, 2 and -1 and a balance of 4, the total matches and all three
    // are pointed. With 2 and 5 and a balance of 2, the total is 7 and only the due date of 2 is
    // pointed.
    const std::vector<int32_t> ouvertes = affectation.EcheancesOuvertes();
    CGEcheance echeances;
    ECurrency total;
    std::vector<int32_t> egales;
    for (int32_t echeance : ouvertes) {
        // An unreadable due date makes the total unreliable: false makes the caller's transaction
        // fail, and the payment with it.
        if (echeances.RePos(echeance) < 0)
            return false;
        const ECurrency reste = Exact(echeances.Rec().Montant()) - Exact(echeances.Rec().Regle());
        total += reste;
        if (reste == solde)
            egales.push_back(echeance);
    }
    if (!ouvertes.empty() && total == solde)
        return affectation.Pointer(ouvertes);
    // When several remaining amounts equal the balance, the first one listed is taken.
    if (!egales.empty())
        return affectation.Pointer({egales.front()});
    // Finding nothing to point is not a failure: true lets the payment be kept.
    return true;
}

} // namespace

// Opens no transaction of its own. When the amount is refused by the bounds, nothing is written
// and the caller's position is left as it was.
bool CreerPaiementEcart(const sOptionsEcart& o, std::string_view code, const ECurrency& montant,
                        int32_t* pos) {
    return DansLesBornes(o, montant) && EcrirePaiement(o, code, montant, pos);
}

// The accounts table must stand on the account to treat, client or supplier according to the side
// in the options. The result is 1 or 0 for the account, not a number of payments: three due dates
// written off still give 1.
int GenererEcartsCompte(const sOptionsEcart& o, EDataTable& comptes) {
    const std::string code = Code(comptes, o.cote);
    if (!o.parSolde)
        return EcartsEcheances(o, code) ? 1 : 0;
    const ECurrency solde = Solde(comptes, o.cote);
    if (!DansLesBornes(o, solde))
        return 0;
    // Reads nothing here: it is the table through which the transaction is opened.
    CGEcheance echeances;
    return EnUneTransaction(echeances,
                            [&] {
                                int32_t pos = -1;
                                // The payment comes first because PointeSolde needs its position;
                                // if either step fails, neither is kept.
                                return EcrirePaiement(o, code, solde, &pos) &&
                                       PointeSolde(o, code, pos, solde);
                            })
               ? 1
               : 0;
}
