// Payments of an older version carry no date of the due date they settle: each payment without
// a valid one looks its settled due date up again and is rewritten. The look-up is the
// payments' forced due-date refresh, reduced to the stored date this step needs.
#include "upgrade/UpgradeSteps.h"

#include "tables/CEchLink.h"
#include "tables/CGEcheance.h"
#include "tables/CPaiement.h"
#include "upgrade/StepSupport.h"

#include <cstring>

namespace tx::upgrade {

namespace {

constexpr uint8_t kFactureFourn = 12;
constexpr uint8_t kFacture = 23;

// The payment's candidate due dates: those of the document it names, else those of its party
// that carry its link number.
void RangeCandidates(const tx::rec::Paiement& p, CGEcheance& echeances) {
    if (!p.Prefixe().empty() || p.Numero() != 0) {
        unsigned char key[9] = {};
        key[0] = p.Cote() != 0 ? kFactureFourn : kFacture;
        std::memcpy(key + 1, p.Data() + tx::rec::Paiement::kPrefixeOffset, 8);
        echeances.SetCurKey(0);
        echeances.SetKeyRange(0, key, sizeof key, nullptr, 0);
        return;
    }
    unsigned char key[16] = {};
    key[0] = p.Cote();
    const std::string_view code = p.CodeTiers();
    std::memcpy(key + 1, code.data(), code.size());
    const int32_t lettrage = p.NumLettrage();
    std::memcpy(key + 12, &lettrage, sizeof lettrage);
    echeances.SetCurKey(3);
    echeances.SetKeyRange(3, key, sizeof key, nullptr, 0);
}

// Whether the due date's first link names a payment (number and ordering value both set).
bool PremierLienNommePaiement(const tx::rec::GEcheance& e, CEchLink& liens) {
    char prefixe[4] = {};
    std::memcpy(prefixe, e.Data() + tx::rec::GEcheance::kPrefixeOffset, sizeof prefixe);
    for (int32_t pos = liens.SetRangePiece(e.Cote(), e.CodeTiers(), prefixe, e.Numero()); pos >= 0;
         pos = liens.GetNext()) {
        const tx::rec::EchLink l = liens.Rec();
        if (l.NumEcheance() == e.NumEcheance() && l.OrdreEcheance() == e.Ordre())
            return l.NumPaiement() != 0 && l.Ordre() != 0;
    }
    return false;
}

// The date of the due date the payment settles: a due date linked to it that it paid (same link
// number, something paid), or whose first link names a payment; empty when there is none.
EDate DateEcheanceReglee(CPaiement& paiements, CGEcheance& echeances, CEchLink& liens) {
    const tx::rec::Paiement p = paiements.Rec();
    if (p.NumLettrage() == 0)
        return EDate();
    RangeCandidates(p, echeances);
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
        const tx::rec::GEcheance e = echeances.Rec();
        const bool nommee = PremierLienNommePaiement(e, liens);
        if (!liens.GetEqualLien(p.Cote(), paiements.GetBuffer(), echeances.GetBuffer()))
            continue;
        if ((e.Regle() != 0 && e.NumLettrage() == p.NumLettrage()) || nommee)
            return e.DateEcheance();
    }
    return EDate();
}

} // namespace

bool UpgradeEcheancesPaiements() {
    CPaiement paiements;
    CGEcheance echeances;
    CEchLink liens;
    return ForEachRecord(paiements, [&] {
        if (paiements.Rec().DateEcheance().IsValid())
            return true;
        paiements.Rec().SetDateEcheance(DateEcheanceReglee(paiements, echeances, liens));
        return Written(paiements.Update(-1));
    });
}

} // namespace tx::upgrade
