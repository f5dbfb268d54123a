// Payments: the due date a payment settles, found again from its matching number and its links.
#include "tables/payments/CPaiement.h"

#include "dossier/PieceKinds.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"

#include <cstring>

using tx::documents::kFacture;
using tx::documents::kFactureFournisseur;

using tx::rec::GEcheance;
using tx::rec::Paiement;

namespace {

constexpr int kCleEcheancesPiece = 0, kCleEcheancesLettrage = 3;

// Restricts `echeances` to the due dates that may be the payment's: those of the invoice it
// names, or else those of its party under its matching number. The first one's position.
int32_t Candidates(CGEcheance& echeances, const Paiement& p) {
    if (!p.Prefixe().empty() || p.Numero() != 0) {
        unsigned char cle[9] = {uint8_t(p.Cote() != 0 ? kFactureFournisseur : kFacture)};
        std::memcpy(cle + 1, p.Data() + Paiement::kPrefixeOffset, 4);
        const int32_t numero = p.Numero();
        std::memcpy(cle + 5, &numero, 4);
        echeances.SetCurKey(kCleEcheancesPiece);
        echeances.SetKeyRange(kCleEcheancesPiece, cle, int(sizeof cle), nullptr, 0);
    } else {
        unsigned char cle[16] = {p.Cote()};
        const auto code = tx::parties::CodeKey(p.CodeTiers());
        std::memcpy(cle + 1, code.data(), code.size());
        const int32_t lettrage = p.NumLettrage();
        std::memcpy(cle + 12, &lettrage, 4);
        echeances.SetCurKey(kCleEcheancesLettrage);
        echeances.SetKeyRange(kCleEcheancesLettrage, cle, int(sizeof cle), nullptr, 0);
    }
    return echeances.GetFirst();
}

} // namespace

void CPaiement::OublieEcheance() {
    m_deviseEcheance.clear();
    m_posLien = -1;
}

void CPaiement::MajEcheances(bool force) {
    Paiement p = Rec();
    if (!force && p.NumLettrage() == m_lettrage)
        return;
    m_lettrage = p.NumLettrage();
    p.SetDateEcheance(EDate());
    if (p.NumLettrage() == 0)
        return;
    // Tables of their own: the reads move no cursor of the caller's.
    CGEcheance echeances;
    CEchLink liens;
    for (int32_t pos = Candidates(echeances, p); pos >= 0; pos = echeances.GetNext()) {
        const GEcheance e = echeances.Rec();
        // A due date paid under this payment's matching number is its own when they are
        // linked; another one is taken only when linked and settled by some payment.
        bool reglee = false;
        if (liens.GetFirstLienEcheance(p.Cote(), echeances.GetBuffer()) >= 0)
            reglee = liens.Rec().NumPaiement() != 0 && liens.Rec().Ordre() != 0;
        if (!liens.GetEqualLien(p.Cote(), GetBuffer(), echeances.GetBuffer()))
            continue;
        if (!(e.Regle() != 0 && e.NumLettrage() == p.NumLettrage()) && !reglee)
            continue;
        p.SetDateEcheance(e.DateEcheance());
        m_deviseEcheance = std::string(e.CodeDevise());
        m_posLien = liens.GetCurrent();
        return;
    }
}

int32_t CPaiement::Update(int32_t pos) {
    MajEcheances(false);
    return GDataTable::Update(pos);
}
