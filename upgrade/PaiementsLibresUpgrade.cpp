// Phase 2 of the payments and due-dates upgrade: payments that belong to no document. Their
// amounts are put in order against their currencies, their assigned amounts cleared, and those
// that carried a link number, or whose links lead to a due date still to be settled that has
// one, lose it and are written to "Paiements.log".
#include "core/Rounding.h"
#include "dossier/PieceKinds.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "tables/reference/CDevises.h"
#include "upgrade/PaiementsEcheances.h"

#include <cstring>
#include <utility>

using tx::documents::kFactureFournisseur;

using tx::documents::kFacture;
using tx::documents::NommePiece;

namespace tx::upgrade {

namespace {

bool AppartientAPiece(const tx::rec::Paiement& p) {
    return NommePiece(p.TypePiece(), p.Prefixe(), p.Numero());
}

// The link number of the first due date, still to be settled, that the payment's first link
// leads to; 0 when there is none.
int32_t LettrageDesLiens(const tx::rec::Paiement& p, CEchLink& liens, CGEcheance& echeances) {
    // Links key 0 begins with the payment's key 3: side, party, number, ordering value.
    unsigned char key[24] = {};
    key[0] = p.Cote();
    const std::string_view code = p.CodeTiers();
    std::memcpy(key + 1, code.data(), code.size());
    const int32_t numero = p.NumPaiement();
    const double ordre = p.Ordre();
    std::memcpy(key + 12, &numero, sizeof numero);
    std::memcpy(key + 16, &ordre, sizeof ordre);
    liens.SetCurKey(0);
    liens.SetKeyRange(0, key, sizeof key, nullptr, 0);
    if (liens.GetFirst() < 0)
        return 0;
    const tx::rec::EchLink lien = liens.Rec();
    unsigned char piece[9] = {};
    piece[0] = uint8_t(p.Cote() != 0 ? kFactureFournisseur : kFacture);
    std::memcpy(piece + 1, liens.GetBuffer() + tx::rec::EchLink::kPrefixePieceOffset, 4);
    const int32_t numPiece = lien.NumPiece();
    std::memcpy(piece + 5, &numPiece, sizeof numPiece);
    echeances.SetCurKey(0);
    echeances.SetKeyRange(0, piece, sizeof piece, nullptr, 0);
    if (echeances.GetFirst() < 0 || echeances.Rec().Reste() == 0)
        return 0;
    return echeances.Rec().NumLettrage();
}

// The amounts of a payment recorded in other currencies than its own.
void AmountsEnDevises(tx::rec::Paiement p, const Chaine& reference, const Chaine& dossier) {
    if (reference != dossier) {
        const double montant = p.Montant();
        p.SetMontant(p.MontantDevise());
        p.SetMontantDevise(montant);
    }
    if (p.MontantDevise() != 0)
        p.SetTauxDevise(p.Montant() / p.MontantDevise());
}

// The amounts of a payment recorded in its own currency; a euro-zone amount typed as it stands
// is kept.
void AmountsEnDevise(tx::rec::Paiement p, CDevises& devises, const Chaine& devise,
                     const ConversionPaiements& conversion) {
    const int n = conversion.decimales;
    if (devise != conversion.devise) {
        const double garde = DeviseIN(devises, devise.c_str()) != 0 ? p.MontantDevise() : 0;
        p.SetMontantDevise(Arrondi(p.Montant(), n));
        if (garde != 0 && garde != p.MontantDevise()) {
            p.SetMontantDevise(garde);
            p.SetMontant(garde);
        }
        return;
    }
    const double m = p.Montant(), d = p.MontantDevise();
    p.SetMontantDevise(m);
    p.SetMontant(Arrondi(m, n));
    if (d != 0 && d != p.Montant() && Arrondi(p.Montant() - m, n) != 0)
        p.SetMontant(d);
}

} // namespace

void ConvertirPaiementsLibres(ConversionPaiements& conversion) {
    CPaiement paiements;
    CDevises devises;
    CEchLink liens;
    CGEcheance echeances;
    // Key 3 (side, party, number, ordering value) is not changed by the phase. The walk reads
    // the payments through a table object that works out none of their computed fields: most
    // belong to a document and are only shown; the others are read again by the payments'
    // table object before they change.
    EDataTable ordre{int(tx::rec::Paiement::kTable)};
    WalkWholeTable(ordre, 3);
    conversion.progress.Begin(2, ordre);
    ForEachRecord(ordre, [&] {
        const tx::rec::Paiement lu(ordre.GetBuffer());
        const Chaine tiers = TexteChamp(lu.CodeTiers());
        const Chaine detail = DateTexte(lu.DatePaiement()) + " " + TexteChamp(lu.Libelle());
        const int32_t pos = ordre.GetCurrent();
        if (AppartientAPiece(lu) || paiements.RePos(pos) < 0) {
            conversion.progress.Step(tiers, detail);
            return true;
        }
        tx::rec::Paiement p = paiements.Rec();
        if (p.NumLettrage() != 0 || p.CodeDeviseRef().empty())
            p.SetCodeDeviseRef(p.CodeDevise());
        p.SetTauxDevise(1);
        const Chaine devise = TexteChamp(p.CodeDevise());
        const Chaine reference = TexteChamp(p.CodeDeviseRef());
        if (reference != devise)
            AmountsEnDevises(p, reference, conversion.devise);
        else
            AmountsEnDevise(p, devises, devise, conversion);
        // A payment without link number that its links tie to a due date still to be settled
        // takes that due date's number, and loses it at once with the others: only the log
        // keeps it.
        int32_t lettrage = p.NumLettrage();
        if (lettrage == 0)
            lettrage = LettrageDesLiens(p, liens, echeances);
        p.SetMontantAffecte(0);
        p.SetMontantAffecteDevise(0);
        if (lettrage != 0) {
            p.SetNumLettrage(0);
            conversion.paiementsLog.WriteLine(PaiementLogLine(tiers, p.DatePaiement(), p.Montant(),
                                                              conversion.decimales, devise));
        }
        conversion.Ecrit(
            paiements.Update(pos),
            PaiementLogLine(tiers, p.DatePaiement(), p.Montant(), conversion.decimales, devise));
        conversion.progress.Step(tiers, detail);
        return true;
    });
}

} // namespace tx::upgrade
