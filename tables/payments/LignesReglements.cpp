// The lines of a payments window.
#include "tables/payments/LignesReglements.h"

#include "dictionary/rec/Piece.h"
#include "tables/base/AppTables.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/company/PieceKey.h"
#include "tables/parties/CClient.h"
#include "tables/parties/CFourn.h"
#include "tables/parties/PartyKeys.h"
#include "tables/reference/CDevises.h"

#include <cstring>

using tx::montants::Exact;
using tx::rec::Paiement;

namespace {

constexpr int kCleMontant = 4;

// A payment with an empty prefix and number 0 refers to no document, so no search is made.
// Otherwise the key is taken straight from the payment's bytes, starting at the document type,
// which requires those fields to lie in the record exactly as sPieceKey orders them. A reference
// to a document that is not in the table does not count as attached.
bool AttacheePiece(const Paiement& p) {
    if (p.Prefixe().empty() && p.Numero() == 0)
        return false;
    GDataTable pieces{int(tx::rec::Piece::kTable)};
    return pieces.GetEqual(0, p.Data() + Paiement::kTypePieceOffset, int(sizeof(sPieceKey))) >= 0;
}

// (side, code, amount) as key 4 of the due dates holds it.
void CleMontant(const sFenetreReglements& f, double montant, unsigned char (&cle)[20]) {
    const tx::parties::PartyPrefix prefixe(f.cote, f.code);
    std::memcpy(cle, prefixe.bytes, size_t(prefixe.length));
    // The amount goes in as the eight raw bytes of the double, which leaves at most 12 of the 20
    // bytes for the prefix.
    std::memcpy(cle + prefixe.length, &montant, sizeof montant);
}

} // namespace

// The order matters: InitBuffer comes first because it resets the buffer, and the side and code
// are set before the line number is asked for, since that number is the next one of this third
// party. `p` is a view on the buffer, so its setters fill the line directly. Nothing is written to
// the table here.
void PrepareNouvelleLigne(CPaiement& paiements, const sFenetreReglements& f) {
    paiements.InitBuffer();
    Paiement p = paiements.Rec();
    p.SetCote(f.cote);
    p.SetCodeTiers(f.code);
    paiements.SetNextNumLigne(false);
    p.SetCodeDevise(f.devise);
    p.SetCodeDeviseRef(f.devise);
}

void CalculeMontantPiece(CPaiement& paiements) {
    Paiement p = paiements.Rec();
    // A rate of 0 would mean a division by zero, so it becomes 1 and is kept that way in the line.
    // The amount is the currency amount divided by the rate: 110.00 at 1.1 gives 100.00.
    if (p.TauxDevise() == 0)
        p.SetTauxDevise(1.0);
    double montant = p.Montant();
    DivideRound(p.MontantDevise(), montant, p.TauxDevise(), tx::montants::Decimales());
    p.SetMontant(montant);
}

RefusLigne VerifieLigne(CPaiement& paiements) {
    const Paiement p = paiements.Rec();
    // The amount is tested first, so a line with both a zero amount and an unknown method is
    // refused for its amount.
    if (Exact(p.Montant()) == ECurrency())
        return RefusLigne::MontantNul;
    // The search key has the width of the method table's own code and starts as zeros, so that the
    // bytes copied from the payment are followed by zeros if its field is shorter.
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    std::memcpy(cle, p.Data() + Paiement::kCodeModeReglOffset, Paiement::kCodeModeReglWidth);
    CModeRegl modes;
    if (p.CodeModeRegl().empty() || modes.GetEqual(0, cle, int(sizeof cle)) < 0)
        return RefusLigne::ModeInconnu;
    return RefusLigne::Aucun;
}

// Starts from the amount in the payment currency, not from the documents amount. In the dossier
// currency it is returned unchanged; otherwise it is divided by the conversion rate found for the
// payment's date, so 110.00 at 1.1 gives 100.00. The rate stored in the line is not used, so an
// edited rate there does not move the cumulative payments.
ECurrency MontantDossier(const Paiement& p) {
    double montant = p.MontantDevise();
    const Chaine dossier = AppTables::Get().DeviseDossier();
    if (TexteChamp(p.CodeDevise()) != dossier) {
        CDevises devises;
        const double taux =
            devises.GetTauxConversion(TexteChamp(p.CodeDevise()), dossier, p.DatePaiement(), false);
        DivideRound(p.MontantDevise(), montant, taux, tx::montants::Decimales());
    }
    return Exact(montant);
}

// The code is placed in the record buffer first because the update takes only an amount and a
// direction. Sides other than customer and supplier have no cumulative total here and are passed
// over silently.
void MajCumulTiers(uint8_t cote, std::string_view code, const ECurrency& montant, bool ajout) {
    if (cote == tx::parties::kClient) {
        CClient clients;
        clients.Rec().SetsCliCode(code);
        clients.UpdateMontantCumule(montant.ToDouble(), ajout);
    } else if (cote == tx::parties::kFourn) {
        CFourn fournisseurs;
        fournisseurs.Rec().SetsFrnCode(code);
        fournisseurs.UpdateMontantCumule(montant.ToDouble(), ajout);
    }
}

int32_t EcrireLigne(CPaiement& paiements, int32_t pos) {
    return EcrireLigneAvec(paiements, pos,
                           [&] { return pos >= 0 ? paiements.Update(pos) : paiements.Insert(); });
}

int32_t EcrireLigneAvec(CPaiement& paiements, int32_t pos, const std::function<int32_t()>& ecrit) {
    if (VerifieLigne(paiements) != RefusLigne::Aucun)
        return -1;
    return EnUneTransaction(paiements, [&]() -> int32_t {
        // `p` is a view on the caller's buffer, which holds the new values. Both cumulative moves
        // use its side and code, so a line being updated must keep its third party. Changing 100
        // to 130 takes off 100 and adds 130, a net 30, while a new line only adds.
        const Paiement p = paiements.Rec();
        if (pos >= 0) {
            // The stored line leaves the cumulative payments before the new one joins them.
            CPaiement ancien;
            // A second table object reads the stored line, since loading it through `paiements`
            // would overwrite the values about to be written. It must be read before `ecrit` runs,
            // while the old amount is still there.
            if (ancien.RePos(pos) < 0)
                return -1;
            MajCumulTiers(p.Cote(), p.CodeTiers(), MontantDossier(ancien.Rec()), false);
        }
        const int32_t ecrite = ecrit();
        if (ecrite < 0)
            return -1;
        MajCumulTiers(p.Cote(), p.CodeTiers(), MontantDossier(p), true);
        return pos >= 0 ? pos : ecrite;
    });
}

bool TransfereeCompta(const Paiement& paiement) {
    return paiement.Comptabilise() != 0;
}

// Judges the record in the buffer, so the caller must have loaded it. The first reason met is the
// one reported: a payment both transferred and pointed answers Transferee. The document test,
// which searches a table, runs only once the two flag tests have passed.
RefusSuppression VerifieSuppression(const CPaiement& paiements) {
    const Paiement p = paiements.Rec();
    if (TransfereeCompta(p))
        return RefusSuppression::Transferee;
    if (p.RemisEnBanque() != 0)
        return RefusSuppression::Remise;
    if (AttacheePiece(p))
        return RefusSuppression::LieePiece;
    if (p.NumLettrage() != 0)
        return RefusSuppression::Pointee;
    return RefusSuppression::Aucun;
}

bool SupprimeLigne(CPaiement& paiements, int32_t pos) {
    return SupprimeLigneAvec(paiements, pos, [&] { return paiements.DeleteOne(pos); });
}

bool SupprimeLigneAvec(CPaiement& paiements, int32_t pos, const std::function<bool()>& supprime) {
    return EnUneTransaction(paiements, [&] {
        // The line is read again and checked inside the transaction, so a refused line never
        // reaches `supprime`, whatever the caller checked earlier.
        if (paiements.RePos(pos) < 0 || VerifieSuppression(paiements) != RefusSuppression::Aucun)
            return false;
        const Paiement p = paiements.Rec();
        const ECurrency montant = MontantDossier(p);
        // The code, side and amount are copied out before the deletion because `p` only looks at
        // the table's buffer, which may no longer hold this line afterwards.
        const std::string code(p.CodeTiers());
        const uint8_t cote = p.Cote();
        if (!supprime())
            return false;
        MajCumulTiers(cote, code, montant, false);
        return true;
    });
}

std::vector<int32_t> EcheancesDuMontant(const sFenetreReglements& f, const ECurrency& montant) {
    std::vector<int32_t> positions;
    CEcheanceRegl echeances;
    echeances.SetFenetre(&f);
    unsigned char du[20], au[20];
    // The key holds a double, which cannot be relied on to equal the amount bit for bit, so the
    // range is taken one unit either side and the exact test is made in the loop. For 100.00 the
    // walk runs from 99 to 101; a due date of 100.01 is read and then rejected.
    CleMontant(f, montant.ToDouble() - 1, du);
    CleMontant(f, montant.ToDouble() + 1, au);
    echeances.SetCurKey(kCleMontant);
    echeances.SetKeyRange(kCleMontant, du, int(sizeof du), au, int(sizeof au));
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetNext()) {
        const tx::rec::GEcheance e = echeances.Rec();
        if (e.NumLettrage() == 0 && e.Ignoree() == 0 && Exact(e.Montant()) == montant &&
            e.CodeTiers() == f.code)
            positions.push_back(pos);
    }
    return positions;
}

bool PointeLigne(CPaiement& paiements, int32_t pos, int32_t echeance, bool prendrePiece) {
    return EnUneTransaction(paiements, [&] {
        CGEcheance echeances;
        // Both records must be current before the link is made, as AffecteEcheance works from the
        // payment's buffer and the due date's.
        if (paiements.RePos(pos) < 0 || echeances.RePos(echeance) < 0 ||
            !paiements.AffecteEcheance(echeances, prendrePiece))
            return false;
        Paiement p = paiements.Rec();
        // The pointed amounts are set to the whole payment in both currencies after the link, and
        // reach the table only with the Update below.
        p.SetMontantAffecte(p.Montant());
        p.SetMontantAffecteDevise(p.MontantDevise());
        return paiements.Update(pos) >= 0;
    });
}
