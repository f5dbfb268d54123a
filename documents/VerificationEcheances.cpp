// Checking an invoice's due dates against its payments.
#include "documents/CPiece.h"

#include "documents/SuppressionReglements.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"

#include <string>

using namespace tx::documents;
using tx::montants::Arrondi;
using tx::rec::GEcheance;
using tx::rec::Piece;

namespace {

constexpr int kCleTiersPaiements = 3;
constexpr int kLargeurCleTiersPaiements = 24;

void LimiteEcheances(CGEcheance& echeances, const CPiece& piece) {
    echeances.SetReadLinks(false);
    echeances.SetCurKey(0);
    piece.SetKeyRangeEcheances(echeances);
}

bool IsFacture(int kind) {
    return kind == kFacture || kind == kFactureFournisseur;
}

} // namespace

double CPiece::CalcReglementsEcheances() {
    const Piece p = Rec();
    double total = p.TotalPaiements();
    const uint8_t cote = SidePaiement(p.TypePiece());
    CGEcheance echeances;
    LimiteEcheances(echeances, *this);
    CEchLink liens;
    CPaiement paiements;
    paiements.SetReadLinks(false);
    paiements.SetCurKey(kCleTiersPaiements);
    const GEcheance e = echeances.Rec();
    const tx::rec::EchLink lien = liens.Rec();
    const tx::rec::Paiement pay = paiements.Rec();
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
        for (int32_t l = liens.SetRangePiece(cote, p.CodeTiers(), p.Prefixe().data(), p.Numero());
             l >= 0; l = liens.GetNext()) {
            if (lien.NumEcheance() != e.NumEcheance() || lien.OrdreEcheance() != e.Ordre())
                continue;
            // The document's own payments are in 3705 already.
            if (paiements.GetEqual(kCleTiersPaiements, liens.GetBuffer(),
                                   kLargeurCleTiersPaiements) >= 0 &&
                pay.TypePiece() == kAucunePiece && pay.Prefixe().empty() && pay.Numero() == 0)
                total += pay.Montant();
        }
    }
    return total;
}

bool CPiece::VerifieEcheances() {
    Piece p = Rec();
    if (!IsFacture(p.TypePiece()))
        return true;
    CGEcheance echeances;
    LimiteEcheances(echeances, *this);
    TableTransaction transaction(echeances);
    if (!transaction.Started())
        return false;
    p.SetTotalEcheances(0);
    p.SetTotalPaiements(Arrondi(p.TotalPaiements()));
    double attendu = Arrondi(p.TotalPaiements() + p.NetAPayer());
    const double reference = CalcReglementsEcheances();
    GEcheance e = echeances.Rec();
    Chaine mode;
    bool premier = true, commun = true, recalcule = false, essaye = false, ok = true;
    double regles = 0;
    int32_t pos = echeances.GetFirst();
    while (ok && pos >= 0) {
        const Chaine code(std::string(e.CodeModeRegl()).c_str());
        if (premier)
            mode = code;
        else if (commun && !mode.IsEqualNoCase(code))
            commun = false;
        premier = false;
        regles = Arrondi(regles + e.Regle());
        if (!essaye && e.Regle() != 0 && p.TotalPaiements() == 0) {
            essaye = true;
            CalcReglements(nullptr, false);
            if (p.TotalPaiements() != 0) {
                // The payments explain what was paid: start again with them.
                recalcule = true;
                attendu = Arrondi(p.TotalPaiements() + p.NetAPayer());
                p.SetTotalEcheances(0);
                pos = echeances.GetFirst();
                continue;
            }
        }
        if (e.TotalDuPiece() != attendu) {
            e.SetTotalDuPiece(attendu);
            ok = echeances.Update(pos) >= 0;
        }
        p.SetTotalEcheances(p.TotalEcheances() + e.Montant());
        pos = echeances.GetNext();
    }
    if (!premier)
        p.SetCodeModeRegl(commun ? std::string(mode.c_str()).substr(0, 6) : std::string());
    p.SetTotalEcheances(Arrondi(p.TotalEcheances()));
    if (ok && (Arrondi(reference) == regles || recalcule))
        return transaction.Finish(true);
    // Paid amounts that no payment explains: the due dates go with their links.
    CalcReglements(nullptr, false);
    ok = ok && SupprimeEcheancesPiece(*this);
    p.SetTotalEcheances(0);
    transaction.Finish(ok);
    return false;
}
