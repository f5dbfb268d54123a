// Payments and the due dates they settle share a group number; their link records are made
// again from it. A payment whose group number names no due date loses it; a due date with
// nothing paid yet, or settled by a payment larger than its amount, is paid in full.
#include "upgrade/LiensEcheances.h"
#include "upgrade/UpgradeSteps.h"

#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "upgrade/PaiementsEcheances.h"
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

std::pair<Chaine, Chaine> TextesPaiement(const tx::rec::Paiement& p) {
    return {TexteChamp(p.CodeTiers()), DateTexte(p.DatePaiement())};
}

int32_t RangeLettrage(CGEcheance& echeances, const CPaiement& paiements) {
    const tx::rec::Paiement p = paiements.Rec();
    const auto key = CleTiers(p.Cote(), p.CodeTiers(), p.NumLettrage());
    echeances.SetCurKey(3);
    echeances.SetKeyRange(3, key.data(), int(key.size()), nullptr, 0);
    return echeances.GetFirst();
}

bool RefaitLien(CPaiement& paiements, CGEcheance& echeances, CEchLink& liens) {
    const uint8_t cote = paiements.Rec().Cote();
    if (liens.GetEqualLien(cote, paiements.GetBuffer(), echeances.GetBuffer()) &&
        !liens.DeleteOne())
        return false;
    return Written(liens.InsertLien(cote, paiements.GetBuffer(), echeances.GetBuffer(), true));
}

namespace {

// Relinks the payment to one due date of its group; false when a write failed.
bool Relie(CPaiement& payments, CGEcheance& echeances, CEchLink& liens) {
    if (!RefaitLien(payments, echeances, liens))
        return false;
    tx::rec::GEcheance e = echeances.Rec();
    if (e.Regle() != 0 && payments.Rec().Montant() <= e.Montant())
        return true;
    e.SetRegle(e.Montant());
    e.SetRegleDevise(e.MontantDevise());
    return Written(echeances.Update(-1));
}

} // namespace

bool RebuildLiensEcheances(IProgressDlg* dialog) {
    CPaiement payments;
    CGEcheance echeances;
    CEchLink liens;
    PhaseProgress progress(dialog, 0);
    const auto texts = [&] { return TextesPaiement(payments.Rec()); };
    progress.Begin(0, payments);
    // The payments' positions read first, through a table object that works out none of their
    // computed fields: each write would have the walk read its range again.
    EDataTable ordre{int(tx::rec::Paiement::kTable)};
    for (const int32_t at : PositionsOf(ordre)) {
        if (payments.RePos(at) != at)
            return false;
        progress.Step(texts);
        tx::rec::Paiement p = payments.Rec();
        if (p.NumLettrage() != 0) {
            bool trouvee = false;
            for (int32_t pos = RangeLettrage(echeances, payments); pos >= 0;
                 pos = echeances.GetNext()) {
                trouvee = true;
                if (!Relie(payments, echeances, liens))
                    return false;
            }
            if (!trouvee)
                p.SetNumLettrage(0);
        }
        if (!Written(payments.Update(-1)))
            return false;
    }
    return true;
}

} // namespace tx::upgrade
