// Payments and due dates of an older version put in agreement in three passes: the groups of
// payments settling several due dates are linked again, the payments of a document are tied to
// their links or to the due date of that document they settle, and due dates whose group no
// payment holds any more are no longer settled. The data recalculation follows.
#include "upgrade/UpgradeSteps.h"

#include "core/ResourceText.h"
#include "documents/CPiece.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CPaiement.h"
#include "upgrade/LiensEcheances.h"
#include "upgrade/PaiementsEcheances.h"

#include <cstring>

using tx::documents::kAucunePiece;

namespace tx::upgrade {

namespace {

constexpr int kPasses = 3;
// The kind a payment recorded without one is taken for.
constexpr int8_t kFactureParDefaut = tx::documents::kFacture;

struct Tables {
    CPaiement paiements;
    // The payments' table as walks and look-ups that need none of a payment's computed fields
    // read it: a payment is read through its class only when the step may change it.
    EDataTable ordre{int(tx::rec::Paiement::kTable)};
    CGEcheance echeances;
    CEchLink liens;
    CPiece pieces;
};

void StepPaiement(PhaseProgress& progress, const tx::rec::Paiement& p) {
    progress.Step([&] { return TextesPaiement(p); });
}

// Pass 1: a payment of a group above 1 settles each due date of its group again, for what it
// can pay; it is rewritten when it found one.
bool RelieGroupes(Tables& t, PhaseProgress& progress) {
    WalkWholeTable(t.paiements, 3);
    WalkWholeTable(t.ordre, 3);
    progress.Begin(1, t.ordre);
    return ForEachRecord(t.ordre, [&] {
        StepPaiement(progress, tx::rec::Paiement(t.ordre.GetBuffer()));
        if (tx::rec::Paiement(t.ordre.GetBuffer()).NumLettrage() <= 1)
            return true;
        if (!Relit(t.paiements, t.ordre))
            return false;
        const tx::rec::Paiement p = t.paiements.Rec();
        bool trouvee = false;
        for (int32_t pos = RangeLettrage(t.echeances, t.paiements); pos >= 0;
             pos = t.echeances.GetNext()) {
            trouvee = true;
            if (!RefaitLien(t.paiements, t.echeances, t.liens))
                return false;
            tx::rec::GEcheance e = t.echeances.Rec();
            if (e.Regle() == 0) {
                e.SetRegle(e.Montant());
                e.SetRegleDevise(e.MontantDevise());
            } else if (p.Montant() < e.Montant()) {
                e.SetRegle(p.Montant());
                e.SetRegleDevise(p.MontantDevise());
            }
            e.SetNumLettrage(p.NumLettrage());
            if (!Written(t.echeances.Update(-1)))
                return false;
        }
        return !trouvee || Written(t.paiements.Update(t.ordre.GetCurrent()));
    });
}

bool PorteNumeroPiece(const tx::rec::Paiement& p) {
    return p.Numero() != 0 || !p.Prefixe().empty();
}

bool PieceExiste(Tables& t) {
    const tx::rec::Paiement p = t.paiements.Rec();
    int32_t prefixe = 0;
    std::memcpy(&prefixe, t.paiements.GetBuffer() + tx::rec::Paiement::kPrefixeOffset,
                sizeof prefixe);
    const int8_t kind = p.TypePiece() != kAucunePiece ? p.TypePiece() : kFactureParDefaut;
    return t.pieces.ExistePiece(char(kind), prefixe, p.Numero());
}

// The payment settles the first due date of its amount that belongs to its document and has no
// group yet: the payment takes a new number, the due date its group and amounts, and their
// link is made (amounts from the payment, or from the due date just settled). A due date that
// cannot be written is passed over. False when a write that must succeed failed.
bool SoldeEcheanceDuMontant(Tables& t, bool montantsPaiement) {
    tx::rec::Paiement p = t.paiements.Rec();
    const auto key = CleTiers(p.Cote(), p.CodeTiers(), p.Montant());
    t.echeances.SetCurKey(4);
    t.echeances.SetKeyRange(4, key.data(), int(key.size()), nullptr, 0);
    for (int32_t pos = t.echeances.GetFirst(); pos >= 0; pos = t.echeances.GetNext()) {
        tx::rec::GEcheance e = t.echeances.Rec();
        if (e.NumLettrage() != 0 || e.Numero() != p.Numero() || e.Prefixe() != p.Prefixe())
            continue;
        t.paiements.SetNextNumLigne(false);
        e.SetNumLettrage(p.NumLettrage());
        e.SetRegle(p.Montant());
        e.SetRegleDevise(p.MontantDevise());
        p.SetMontantAffecte(e.Regle());
        p.SetMontantAffecteDevise(e.RegleDevise());
        if (!Written(t.echeances.Update(pos)))
            continue;
        const uint8_t cote = p.Cote();
        return t.liens.GetEqualLien(cote, t.paiements.GetBuffer(), t.echeances.GetBuffer()) ||
               Written(t.liens.InsertLien(cote, t.paiements.GetBuffer(), t.echeances.GetBuffer(),
                                          montantsPaiement));
    }
    return true;
}

// The payment's links to its own document take its number and ordering value; how many did.
// `premier` is the first link of the payment's range, which the links stand on.
int RenumeroteLiens(Tables& t, int32_t premier, bool& ok) {
    const tx::rec::Paiement p = t.paiements.Rec();
    int renumerotes = 0;
    for (int32_t pos = premier; pos >= 0 && ok; pos = t.liens.GetNext()) {
        tx::rec::EchLink lien = t.liens.Rec();
        if (lien.TypeTiers() != p.Cote() || lien.NumPiece() != p.Numero() ||
            lien.PrefixePiece() != p.Prefixe())
            continue;
        lien.SetNumPaiement(p.NumPaiement());
        lien.SetOrdre(p.Ordre());
        ok = Written(t.liens.EDataTable::Update(pos));
        ++renumerotes;
    }
    return renumerotes;
}

// Pass 2: the payments of an existing document are tied to their links, or settle the due date
// of that document that matches them; a payment tied to nothing and not to be spread loses its
// group. Every payment is rewritten.
bool RattachePaiements(Tables& t, PhaseProgress& progress) {
    // A payment that settles a due date takes a new number, which moves it in every key
    // that holds its number: the payments are found first.
    WalkWholeTable(t.paiements, 3);
    WalkWholeTable(t.ordre, 3);
    progress.Begin(2, t.ordre);
    for (int32_t pos : PositionsOf(t.ordre)) {
        if (t.paiements.RePos(pos) < 0)
            return false;
        tx::rec::Paiement p = t.paiements.Rec();
        StepPaiement(progress, p);
        if (PorteNumeroPiece(p) && PieceExiste(t)) {
            // Byte 310, which the payments keep as their remittance mark, tells here that the
            // payment is to be spread over due dates.
            const bool reparti = p.RemisEnBanque() != 0;
            const int32_t premierLien = t.liens.SetRangePaiement(t.paiements.GetBuffer());
            if (premierLien < 0 && reparti && p.NumLettrage() != 0) {
                if (!SoldeEcheanceDuMontant(t, true))
                    return false;
            } else {
                bool ok = true;
                const int renumerotes = RenumeroteLiens(t, premierLien, ok);
                if (!ok)
                    return false;
                if (renumerotes == 0 && !reparti)
                    p.SetNumLettrage(0);
                else if (renumerotes == 0 && p.NumLettrage() != 0 &&
                         !SoldeEcheanceDuMontant(t, false))
                    return false;
            }
        }
        if (!Written(t.paiements.Update(pos)))
            return false;
    }
    return true;
}

// Pass 3: a due date whose group no payment of its party holds any more is no longer settled.
// The due dates are walked through a table object that works out none of their computed
// fields; one to change is read through its class.
bool LibereEcheancesOrphelines(Tables& t, PhaseProgress& progress) {
    EDataTable ordre{int(tx::rec::GEcheance::kTable)};
    WalkWholeTable(t.echeances, 0);
    WalkWholeTable(ordre, 0);
    progress.Begin(3, ordre);
    t.ordre.SetCurKey(2);
    return ForEachRecord(ordre, [&] {
        const tx::rec::GEcheance lue(ordre.GetBuffer());
        progress.Step(
            [&] { return std::pair(TexteChamp(lue.CodeTiers()), DateTexte(lue.DateEcheance())); });
        if (lue.NumLettrage() < 1)
            return true;
        const auto key = CleTiers(lue.Cote(), lue.CodeTiers(), lue.NumLettrage());
        t.ordre.SetKeyRange(2, key.data(), int(key.size()), nullptr, 0);
        if (t.ordre.GetFirst() >= 0)
            return true;
        if (!Relit(t.echeances, ordre))
            return false;
        tx::rec::GEcheance e = t.echeances.Rec();
        e.SetRegle(0);
        e.SetRegleDevise(0);
        e.SetNumLettrage(0);
        return Written(t.echeances.Update(ordre.GetCurrent()));
    });
}

} // namespace

bool UpgradeReglementsEcheances(IProgressDlg* dialog, const std::function<void()>& recalcul) {
    Tables t;
    PhaseProgress progress(dialog, kPasses,
                           tx::core::ResourceText(tx::res::ids::kVerificationEnCours));
    if (!RelieGroupes(t, progress) || !RattachePaiements(t, progress) ||
        !LibereEcheancesOrphelines(t, progress))
        return false;
    if (recalcul)
        recalcul();
    return true;
}

} // namespace tx::upgrade
