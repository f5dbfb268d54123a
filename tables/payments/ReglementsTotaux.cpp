// The totals of a payments window.
#include "tables/payments/ReglementsTotaux.h"

#include "tables/base/ArrondiMontant.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"

#include <cstring>

using tx::montants::Exact;
using tx::rec::Paiement;

namespace {

constexpr int kCleLettrage = 2, kCleLigne = 3, kCleDateTotaux = 8;
constexpr int kCleEcheancesTiersTotaux = 1;

// (side, code, date) as key 8 holds it.
void CleDate(const sFenetreReglements& f, const EDate& date, unsigned char (&cle)[16]) {
    const tx::parties::PartyPrefix prefixe(f.cote, f.code);
    std::memcpy(cle, prefixe.bytes, size_t(prefixe.length));
    // The date is written through a scratch record so that its four bytes have the form the file
    // stores. They are then copied right behind the party prefix.
    unsigned char record[Paiement::kBufferLength] = {};
    Paiement(record).SetDatePaiement(date);
    std::memcpy(cle + prefixe.length, record + Paiement::kDatePaiementOffset, 4);
}

} // namespace

// Fixed layout of 24 bytes: the party prefix from 0, the number in 4 bytes at 12, the order in 8
// bytes at 16. The number and order are copied raw from the record, so they keep their stored
// form.
void ClePaiement(const Paiement& p, unsigned char (&cle)[24]) {
    const tx::parties::PartyPrefix prefixe(p.Cote(), p.CodeTiers());
    std::memcpy(cle, prefixe.bytes, size_t(prefixe.length));
    std::memcpy(cle + 12, p.Data() + Paiement::kNumPaiementOffset, 4);
    std::memcpy(cle + 16, p.Data() + Paiement::kOrdreOffset, 8);
}

void AppliqueOnglet(CPaiement& paiements, const sFenetreReglements& f, uint8_t onglet,
                    bool triParDate) {
    const tx::parties::PartyPrefix prefixe(f.cote, f.code);
    if (onglet == kOngletPointes || onglet == kOngletNonPointes) {
        // Both tabs get the same range, the party's whole stretch of the key. Separating pointed
        // from unpointed payments is left to the caller.
        paiements.SetCurKey(kCleLettrage);
        paiements.SetKeyRange(kCleLettrage, prefixe.bytes, prefixe.length, nullptr, 0);
    } else if (triParDate) {
        unsigned char du[16], au[16];
        CleDate(f, f.du, du);
        CleDate(f, f.au, au);
        paiements.SetCurKey(kCleDateTotaux);
        // Both bounds are full keys with the same side and code, so the range runs from f.du to
        // f.au within one party.
        paiements.SetKeyRange(kCleDateTotaux, du, int(sizeof du), au, int(sizeof au));
    } else {
        paiements.SetCurKey(kCleLigne);
        paiements.SetKeyRange(kCleLigne, prefixe.bytes, prefixe.length, nullptr, 0);
    }
}

sTotauxReglements CalcTotauxReglements(const sFenetreReglements& f, bool triParDate) {
    sTotauxReglements t;
    CEcheanceRegl echeances;
    echeances.SetFenetre(&f);
    const tx::parties::PartyPrefix prefixe(f.cote, f.code);
    echeances.SetCurKey(kCleEcheancesTiersTotaux);
    echeances.SetKeyRange(kCleEcheancesTiersTotaux, prefixe.bytes, prefixe.length, nullptr, 0);
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
        const tx::rec::GEcheance e = echeances.Rec();
        if (e.Ignoree() != 0)
            continue;
        t.du += Exact(e.Montant());
        // The pointed amount is a part of t.du, not a separate sum: due dates of 100 and 50 with
        // the first pointed give du 150 and pointeDu 100.
        if (e.NumLettrage() != 0)
            t.pointeDu += Exact(e.Montant());
    }
    CPaiement paiements;
    CEchLink liens;
    AppliqueOnglet(paiements, f, kOngletTous, triParDate);
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        const Paiement p = paiements.Rec();
        // A payment in another reference currency is left out, since its amount can't be added to
        // the window's.
        if (p.CodeDeviseRef() != f.devise || p.Ignoree() != 0)
            continue;
        t.paye += Exact(p.Montant());
        if (p.NumLettrage() == 0)
            continue;
        t.pointePaye += Exact(p.Montant());
        // A negative result means that this pointed payment has no link. One such payment settles
        // the flag, so the links of later ones are not searched.
        if (!t.pointageGlobal && liens.SetRangePaiement(paiements.GetBuffer()) < 0)
            t.pointageGlobal = true;
    }
    t.ecart = t.du - t.paye;
    t.ecartPointe = t.pointeDu - t.pointePaye;
    // The flag survives only if both differences are exactly zero: 300 due against 280 paid leaves
    // 20 and clears it, whatever the links say.
    if (t.ecart != ECurrency() || t.ecartPointe != ECurrency())
        t.pointageGlobal = false;
    return t;
}
