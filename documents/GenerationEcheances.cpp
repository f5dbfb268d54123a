// Generation of a document's due dates.
#include "documents/GenerationEcheances.h"

#include "core/Rounding.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/ModeRegl.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "documents/DateEcheance.h"
#include "documents/ReglementsCopie.h"
#include "dossier/AppContext.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/parties/PartyKeys.h"
#include "tables/payments/CEchLink.h"
#include "tables/payments/CGEcheance.h"
#include "tables/payments/CModeRegl.h"

#include <cstring>
#include <memory>
#include <vector>

using tx::engine::View;

namespace tx::documents {

namespace {

using tx::montants::Arrondi;
using tx::montants::Decimales;
using tx::rec::GEcheance;
using tx::rec::Paiement;
using tx::rec::Piece;

// Start of the payment condition inside the document record; ConditionReglement reads and writes
// the block from there.
constexpr uint32_t kCondition = Piece::kCondJoursOffset;

// The document's party (supplier below kind 19, else customer), read into `tiers`.
bool LitTiers(const Piece& p, GDataTable& tiers) {
    const auto code = tx::parties::CodeKey(p.CodeTiers());
    // An empty code is never looked up. False therefore covers both no code and a failed read;
    // LitEtatTiers goes further and tells a lost connection apart.
    return !p.CodeTiers().empty() && tiers.GetEqual(0, code.data(), int(code.size())) >= 0;
}

std::unique_ptr<GDataTable> TableTiers(const Piece& p) {
    return std::make_unique<GDataTable>(IsCoteFournisseur(p.TypePiece()) ? tx::rec::Fourn::kTable
                                                                         : tx::rec::Client::kTable);
}

bool LitModeRegl(CModeRegl& modes, std::string_view code) {
    // The key has a fixed width: a shorter code is padded with zero bytes and a longer one is cut.
    // On success the method's record is in the buffer of `modes`, where callers read it.
    char cle[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    std::memcpy(cle, code.data(), std::min(code.size(), sizeof cle));
    return !code.empty() && modes.GetEqual(0, cle, sizeof cle) >= 0;
}

// The due date in the buffer of `echeances`, filled with what every due date of the document
// carries.
void InitEcheance(CGEcheance& echeances, const Piece& p) {
    // Clearing comes first, as it would wipe the fields set below. The document's key is then
    // copied to the start of the record, the same bytes SupprimeEcheances uses as its range.
    // Insert each due date before preparing the next, or both would be given the same line number.
    echeances.InitBuffer();
    GEcheance e = echeances.Rec();
    std::memcpy(echeances.GetBuffer(), p.Data(), sizeof(sPieceKey));
    e.SetDatePiece(p.DatePiece());
    e.SetCodeTiers(p.CodeTiers());
    // The side must match the one passed to DeleteLiensPiece, 2 for a supplier and 0 for a
    // customer, because InsertLien takes it from this field.
    e.SetCote(IsCoteFournisseur(p.TypePiece()) ? 2 : 0);
    e.SetCodeDevise(p.CodeDevise());
    // Numbered from the table written to, which sees the due dates just inserted.
    echeances.SetNextNumLigne(p.TypePiece(), echeances.IsTemp());
}

// Deletes the document's due dates with their payment links.
bool SupprimeEcheances(CGEcheance& echeances, CEchLink* liens, const Piece& p) {
    // Links go before the due dates, and a failure here leaves the due dates in place. The pointer
    // is null for a working copy.
    if (liens != nullptr && !liens->DeleteLiensPiece(IsCoteFournisseur(p.TypePiece()) ? 2 : 0,
                                                     p.CodeTiers(), p.Prefixe().data(), p.Numero()))
        return false;
    echeances.SetCurKey(0);
    echeances.SetKeyRange(0, p.Data(), sizeof(sPieceKey), nullptr, 0);
    EDeleteGuard guard(&echeances);
    // Each deletion shrinks the range, so the loop takes the first record again until none is
    // left. It has to leave on a failed deletion, or it would meet the same record forever.
    for (int32_t pos = echeances.GetFirst(); pos >= 0; pos = echeances.GetFirst())
        if (!echeances.DeleteOne(pos))
            return false;
    return true;
}

// One settled due date per payment of the document that carries an amount.
bool EcheancesDesPaiements(CPiece& piece, CGEcheance& echeances, GDataTable& paiements,
                           CEchLink* liens) {
    Piece p = piece.Rec();
    CModeRegl modes;
    double totalPaiements = 0;
    piece.SetKeyRangePaiements(&paiements);
    paiements.SetCurKey(0);
    const auto pay = View<Paiement>(paiements);
    for (int32_t pos = paiements.GetFirst(); pos >= 0; pos = paiements.GetNext()) {
        // Skipped only when both amounts are zero: a payment with just a currency amount still
        // gets its due date, though it adds nothing to the total.
        if (pay.Montant() == 0 && pay.MontantDevise() == 0)
            continue;
        EcheanceDuPaiement(echeances, piece, paiements.GetBuffer());
        GEcheance e = echeances.Rec();
        // EcheanceDuPaiement has set the document date; a known payment method replaces it with
        // the date of its first term. With an unknown or empty method the document date stays.
        if (LitModeRegl(modes, pay.CodeModeRegl())) {
            const tx::documents::Terme t = ConditionReglement::FromModeRegl(modes.Rec()).termes[0];
            CopieTerme(echeances.GetBuffer(), t);
            e.SetDateEcheance(DateDuTerme(p.DatePiece(), t));
        }
        // Inserted before the link, which is built from the buffers of both the payment and the
        // due date.
        if (echeances.InsertPourPiece(&piece) < 0)
            return false;
        if (liens != nullptr &&
            liens->InsertLien(e.Cote(), paiements.GetBuffer(), echeances.GetBuffer(), true) < 0)
            return false;
        totalPaiements += pay.Montant();
    }
    // The sum is rounded once, after the loop. Both totals get the same value because these due
    // dates are settled in full; callers add the unsettled part to TotalEcheances afterwards.
    p.SetTotalPaiements(Arrondi(totalPaiements));
    p.SetTotalEcheances(Arrondi(totalPaiements));
    return true;
}

bool Genere(CPiece& piece, bool lier) {
    Piece p = piece.Rec();
    const std::unique_ptr<GDataTable> tiers = TableTiers(p);
    // Leaves before anything is deleted when the party cannot be read.
    if (!LitTiers(p, *tiers))
        return false;
    const bool stocke = piece.HasSideEffects();
    const TableDe<CGEcheance> echeances = EcheancesDe(piece);
    const TableDe<CPaiement> paiements = PaiementsDe(piece);
    // The working copy keeps no links.
    std::unique_ptr<CEchLink> liens = stocke ? std::make_unique<CEchLink>() : nullptr;
    echeances->SetReadLinks(false);
    paiements->SetReadLinks(false);

    p.SetTotalPaiements(0);
    p.SetTotalEcheances(0);
    p.SetMontantEchelonne(0);
    // Deletion always receives the links of a stored document, even when `lier` is false, so that
    // none outlives its due date; `lier` only decides whether new ones are made.
    if (!SupprimeEcheances(*echeances, liens.get(), p) ||
        !EcheancesDesPaiements(piece, *echeances, *paiements, lier ? liens.get() : nullptr))
        return false;

    // The payments just written cancel out: with payments of 30 and a NetAPayer of 70, this gives
    // 30 + 70 - 30 = 70 to spread, and TotalEcheances ends at 30 + 70 = 100. A negative result is
    // spread too, with the `negatif` flag set.
    const double aEchelonner = Arrondi(p.TotalPaiements() + p.NetAPayer() - p.TotalEcheances());
    // Has to come before FromBloc, which reads the block this call may replace. Without force, a
    // condition whose first share is set is kept.
    LoadConditionsReglement(piece, false);
    const ConditionReglement condition =
        ConditionReglement::FromBloc(piece.GetBuffer() + kCondition);
    if (!InsereInstalments(*echeances, piece, condition, aEchelonner, aEchelonner < 0))
        return false;
    p.SetTotalEcheances(Arrondi(p.TotalEcheances() + aEchelonner));
    return true;
}

} // namespace

// Fills the buffer only; the caller inserts. Settled amounts equal the amounts due in both
// currencies, and a non-zero Regle is how GenereEcheancesReglements later recognises these due
// dates.
void EcheanceDuPaiement(CGEcheance& echeances, const CPiece& piece, const unsigned char* paiement) {
    const Piece p = piece.Rec();
    const Paiement pay(const_cast<unsigned char*>(paiement));
    InitEcheance(echeances, p);
    GEcheance e = echeances.Rec();
    e.SetCodeModeRegl(pay.CodeModeRegl());
    e.SetDateEcheance(p.DatePiece());
    e.SetMontant(pay.Montant());
    e.SetRegle(pay.Montant());
    e.SetMontantDevise(pay.MontantDevise());
    e.SetRegleDevise(pay.MontantDevise());
    e.SetNumLettrage(pay.NumLettrage() != 0 ? pay.NumLettrage() : 1);
    e.SetDeviseReglement(pay.CodeDevise());
}

// Asks CalcEcheance for instalment 0, 1, 2 and so on until it returns false. A failed insertion
// leaves the earlier instalments written, so a stored document needs the transaction of
// EcritProtege around this call.
bool InsereInstalments(CGEcheance& echeances, CPiece& piece, const ConditionReglement& condition,
                       double total, bool negatif) {
    const Piece p = piece.Rec();
    double reste = total;
    EcheanceCalculee calcul;
    for (int i = 0; CalcEcheance(condition, i, total, reste, negatif, p.TauxDevise(), p.DatePiece(),
                                 Decimales(), calcul);
         ++i) {
        InitEcheance(echeances, p);
        GEcheance e = echeances.Rec();
        // Without a term, the term fields and the method code stay as InitBuffer left them.
        if (calcul.avecTerme) {
            CopieTerme(echeances.GetBuffer(), calcul.terme);
            e.SetCodeModeRegl(condition.codeModeRegl);
        }
        e.SetMontant(calcul.montant);
        e.SetMontantDevise(calcul.montantDevise);
        e.SetDateEcheance(calcul.date);
        e.SetDeviseReglement(p.CodeDevise());
        if (echeances.InsertPourPiece(&piece) < 0)
            return false;
    }
    return true;
}

bool EcritProtege(CPiece& piece, const std::function<bool()>& ecrit) {
    // Undoing a transaction concerns the tables, not this buffer in memory, where the writing code
    // sets totals as it goes. The copy is taken first and put back on failure, so the caller never
    // keeps totals from a write that did not happen. A working copy runs without a transaction but
    // gets its buffer back too.
    const std::vector<unsigned char> avant(piece.GetBuffer(),
                                           piece.GetBuffer() + piece.GetSizeBuffer());
    const bool ok =
        piece.HasSideEffects() ? EnUneTransaction(piece, [&] { return ecrit(); }) : ecrit();
    if (!ok)
        std::memcpy(piece.GetBuffer(), avant.data(), avant.size());
    return ok;
}

bool EcheancesPiece::GenereEcheances(CPiece& piece, bool liens) {
    return EcritProtege(piece, [&] { return Genere(piece, liens); });
}

// Rebuilds only the settled due dates, from the payments, and spreads nothing over new
// instalments. With `garderImpayees` the unsettled ones stay; without it every due date of the
// document goes first.
bool GenereEcheancesReglements(CPiece& piece, bool lier, bool garderImpayees) {
    return EcritProtege(piece, [&] {
        Piece p = piece.Rec();
        const TableDe<CGEcheance> echeances = EcheancesDe(piece);
        const TableDe<CPaiement> paiements = PaiementsDe(piece);
        std::unique_ptr<CEchLink> liens =
            piece.HasSideEffects() ? std::make_unique<CEchLink>() : nullptr;
        echeances->SetReadLinks(false);
        paiements->SetReadLinks(false);
        double impayees = 0;
        if (garderImpayees) {
            // Only due dates made from payments carry links.
            if (liens != nullptr &&
                !liens->DeleteLiensPiece(IsCoteFournisseur(p.TypePiece()) ? 2 : 0, p.CodeTiers(),
                                         p.Prefixe().data(), p.Numero()))
                return false;
            echeances->SetCurKey(0);
            echeances->SetKeyRange(0, p.Data(), sizeof(sPieceKey), nullptr, 0);
            EDeleteGuard guard(&*echeances);
            // A view on the table's buffer, so it shows whichever record the loop has just read.
            const GEcheance e = echeances->Rec();
            // Moves on with GetNext, unlike SupprimeEcheances: unsettled records stay in the
            // range, and restarting from the first would never get past them.
            for (int32_t pos = echeances->GetFirst(); pos >= 0; pos = echeances->GetNext()) {
                if (e.Regle() == 0)
                    impayees += e.Montant();
                else if (!echeances->DeleteOne(pos))
                    return false;
            }
        } else if (!SupprimeEcheances(*echeances, liens.get(), p)) {
            return false;
        }
        if (!EcheancesDesPaiements(piece, *echeances, *paiements, lier ? liens.get() : nullptr))
            return false;
        // Must follow EcheancesDesPaiements, which overwrites the total. With payments of 30 and
        // kept due dates of 40 and 25, it goes from 30 to 95.
        p.SetTotalEcheances(Arrondi(p.TotalEcheances() + impayees));
        return true;
    });
}

bool TiersExiste(const CPiece& piece) {
    return LitEtatTiers(piece) == EtatTiers::Present;
}

EtatTiers LitEtatTiers(const CPiece& piece) {
    const Piece p = piece.Rec();
    const std::unique_ptr<GDataTable> tiers = TableTiers(p);
    if (LitTiers(p, *tiers))
        return EtatTiers::Present;
    // Asked only after a failed read. An empty party code also ends here, and gives Inconnu unless
    // the connection is lost.
    return tiers->IsConnectionLost() ? EtatTiers::Injoignable : EtatTiers::Inconnu;
}

} // namespace tx::documents

bool CPiece::GetModeReglementTiers(char (&code)[7]) const {
    using namespace tx::documents;
    // Cleared first, so a caller that gets false finds an empty code.
    std::memset(code, 0, sizeof code);
    const Piece p = Rec();
    const std::unique_ptr<GDataTable> tiers = TableTiers(p);
    if (!LitTiers(p, *tiers))
        return false;
    // The method code sits 60 bytes into the party's condition block, as in the document's.
    constexpr uint32_t kCodeDansCondition = 60;
    const uint32_t bloc = IsCoteFournisseur(p.TypePiece())
                              ? tx::rec::Fourn::kConditionReglementOffset
                              : tx::rec::Client::kEcheanceJoursOffset;
    std::memcpy(code, tiers->GetBuffer() + bloc + kCodeDansCondition, sizeof code);
    return true;
}

namespace tx::documents {

void CopieTerme(unsigned char* echeance, const Terme& t) {
    GEcheance e(echeance);
    e.SetReglage(t.reglage);
    e.SetJourDuMois(t.jourDuMois);
    e.SetNbJours(t.jours);
    e.SetFinDeMois(TypeDuTerme(t));
}

namespace {

// Steps of loading a condition; `chargee` tells whether the record's condition was replaced.
bool ChargeCondition(CPiece& piece, bool force, bool& chargee) {
    Piece p = piece.Rec();
    unsigned char* bloc = piece.GetBuffer() + kCondition;
    // A non-zero first share means the document already has its condition. `chargee` stays false,
    // so the caller leaves the first due-date slot alone as well.
    if (!force && p.CondPourcentage(0) != 0)
        return true;
    CModeRegl modes;
    // Copies whatever record `modes` holds, so it may only run after a successful LitModeRegl.
    const auto copieMode = [&] {
        ConditionReglement::FromModeRegl(modes.Rec()).ToBloc(bloc);
        chargee = true;
        return true;
    };
    const auto efface = [&] {
        ConditionReglement::Comptant().ToBloc(bloc);
        chargee = true;
    };
    const std::string codeCondition(p.CodeModeReglCond());
    // The document's own condition code is tried only when it differs from its payment method. If
    // both are the same, or with `force`, the condition is taken from the party.
    const bool essaye = !codeCondition.empty() && !force && codeCondition != p.CodeModeRegl();
    if (essaye && LitModeRegl(modes, codeCondition))
        return copieMode();
    // Reached when the condition code is not found. With no party to fall back on, the document
    // gets the Comptant condition; the result is false, but `chargee` is set.
    if (essaye && p.CodeTiers().empty()) {
        efface();
        return false;
    }
    const std::unique_ptr<GDataTable> tiers = TableTiers(p);
    if (!LitTiers(p, *tiers))
        return false;
    const bool fournisseur = IsCoteFournisseur(p.TypePiece());
    const unsigned char* blocTiers =
        tiers->GetBuffer() + (fournisseur ? tx::rec::Fourn::kConditionReglementOffset
                                          : tx::rec::Client::kEcheanceJoursOffset);
    const std::string codeTiers(fournisseur ? View<tx::rec::Fourn>(*tiers).ModeReglement()
                                            : View<tx::rec::Client>(*tiers).ModeReglement());
    // From here the party's method replaces both codes of the document, whatever they were.
    p.SetCodeModeRegl(codeTiers);
    p.SetCodeModeReglCond(codeTiers);
    chargee = true;
    // The party's own condition serves when its first share is set and its second is not.
    constexpr int kPartage = 40;
    // A party condition split over several shares fails this test and goes on to the payment
    // method's own condition.
    if (blocTiers[kPartage] != 0 && blocTiers[kPartage + 1] == 0) {
        std::memcpy(bloc, blocTiers, ConditionReglement::kTailleBloc);
        return true;
    }
    // This test also reads the method that copieMode copies at the end. A code that cannot be read
    // is erased from the document, which falls back to Comptant and still succeeds.
    if (!codeTiers.empty() && !LitModeRegl(modes, codeTiers)) {
        p.SetCodeModeRegl("");
        p.SetCodeModeReglCond("");
        efface();
        return true;
    }
    if (codeTiers.empty()) {
        std::memset(bloc, 0, ConditionReglement::kTailleBloc);
        return true;
    }
    return copieMode();
}

} // namespace

bool LoadConditionsReglement(CPiece& piece, bool force) {
    bool chargee = false;
    const bool ok = ChargeCondition(piece, force, chargee);
    // Depends on `chargee`, not on `ok`: the fallback without a party returns false yet has
    // replaced the condition, and the first slot must follow it.
    if (chargee) {
        // The record's first due-date slot follows the condition: the first instalment's term
        // and the due date it gives from the document date.
        Piece p = piece.Rec();
        const Terme t = ConditionReglement::FromBloc(piece.GetBuffer() + kCondition).termes[0];
        p.SetEchJours(0, int16_t(t.jours));
        p.SetEchFinDeMois(0, TypeDuTerme(t));
        p.SetEchReglage(0, t.reglage);
        p.SetEchDate(0, DateDuTerme(p.DatePiece(), t));
    }
    return ok;
}

} // namespace tx::documents
