// Two repairs of documents left by older versions: lines and component lines without a delivery
// date get one through their own update rules, and due dates whose amount and amount in
// currency differ by a conversion's rounding are put back on the amount in currency, the
// document's rounding difference cleared when what was moved accounts for it.
#include "upgrade/UpgradeSteps.h"

#include "core/Rounding.h"
#include "documents/CLigne.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "tables/base/AppTables.h"
#include "tables/payments/CGEcheance.h"
#include "upgrade/PaiementsEcheances.h"

#include <cmath>

namespace tx::upgrade {

namespace {

constexpr uint8_t kSansLivraison1 = 2, kSansLivraison2 = 3;
constexpr double kEcartConversion = 0.1;
constexpr double kEcartPiece = 0.2;

// The due date's amount in the document's currency: divided by the rate for the dossier
// currency, multiplied otherwise.
double Converti(double montant, double taux, bool deviseDossier, int n) {
    double out = montant;
    if (deviseDossier)
        DivideRound(montant, out, taux, n);
    else
        MultiplyRound(montant, out, taux, n);
    return out;
}

} // namespace

bool UpgradeDatesLivraison(IProgressDlg* dialog) {
    CLigne lignes;
    CLigneComp composants;
    TraitementLot lot;
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeDatesLivraison);
    PhaseProgress progress(dialog, 0, Chaine(), &reprise);
    const auto texts = [&] {
        return std::pair(TexteChamp(lignes.Rec().CodeArticle()),
                         DateTexte(lignes.Rec().DateLigne()));
    };
    return ForEachRecord(lignes, progress, 0, texts,
                         [&] {
                             const tx::rec::Ligne l = lignes.Rec();
                             if (!l.DateLivraison().IsValid() && l.TypeLigne() != kSansLivraison1 &&
                                 l.TypeLigne() != kSansLivraison2 && !Written(lignes.Update(-1)))
                                 return false;
                             for (int32_t pos = composants.GetFirstForLigne(lignes.GetBuffer());
                                  pos >= 0; pos = composants.GetNext())
                                 if (!composants.Rec().DateLivraison().IsValid() &&
                                     !Written(composants.Update(pos)))
                                     return false;
                             return true;
                         }) &&
           reprise.End(lignes);
}

bool CorrigerEcheancesV9(IProgressDlg* dialog) {
    CPiece pieces;
    CGEcheance echeances;
    const int n = AppContext::Get().precisions.montant;
    const Chaine dossier = AppTables::Get().DeviseDossier();
    TraitementLot lot;
    PhaseProgress progress(dialog, 0);
    const auto texts = [&] { return TextesPiece(pieces); };
    return ForEachRecord(pieces, progress, 0, texts, [&] {
        tx::rec::Piece p = pieces.Rec();
        echeances.SetCurKey(0);
        echeances.SetKeyRange(0, pieces.GetBuffer(), int(sizeof(sPieceKey)), nullptr, 0);
        double somme = 0;
        const bool ok = ForEachRecord(echeances, [&] {
            tx::rec::GEcheance e = echeances.Rec();
            if (e.DeviseReglement() != p.CodeDevise() || e.MontantDevise() == e.Montant())
                return true;
            const bool deviseDossier = TexteChamp(e.DeviseReglement()) == dossier;
            const double conv = Converti(e.Montant(), p.TauxDevise(), deviseDossier, n);
            if (std::fabs(Arrondi(conv - e.MontantDevise(), n)) > kEcartConversion)
                return true;
            somme += e.Montant() - e.MontantDevise();
            e.SetMontant(e.MontantDevise());
            const double conv2 = Converti(e.Regle(), p.TauxDevise(), deviseDossier, n);
            if (std::fabs(Arrondi(conv2 - e.RegleDevise(), n)) <= kEcartConversion)
                e.SetRegle(e.RegleDevise());
            return Written(echeances.Update(-1));
        });
        if (!ok)
            return false;
        somme = Arrondi(somme - p.MontantDiversTTC(), n);
        if (std::fabs(somme) >= kEcartPiece)
            return true;
        p.SetMontantDiversTTC(0);
        return Written(pieces.Update(-1));
    });
}

} // namespace tx::upgrade
