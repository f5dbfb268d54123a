// Carrying a document over to its next stage (quote, order, delivery note, invoice), in part or
// whole, or copying it. Everything happens in one transaction, the new document's number
// included: a failed step (a line, the source's rewrite, its deletion, the due dates) fails the
// transfer and leaves both documents and the counters as they were.
#include "documents/CLiensPieces.h"
#include "documents/CPiece.h"
#include "documents/DocumentEffects.h"
#include "documents/PieceTransfertEntete.h"
#include "documents/PieceTransfertLignes.h"

#include "documents/CPieceTxt.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using namespace tx::documents;
using tx::rec::Piece;

namespace {

// Pairs of kinds whose transfer marks the source as carried over.
bool MarqueTransferee(int from, int to) {
    return from == kCommandeFournisseur || (from == kReception && to == kFactureFournisseur) ||
           (from == kDevis && (to == kCommandeClient || to == kBonLivraison || to == kFacture)) ||
           (from == kCommandeClient && (to == kBonLivraison || to == kFacture)) ||
           (from == kBonLivraison && to == kFacture);
}

void Negate(Piece rec, const Piece& source) {
    rec.SetMontantDiversTTC(-rec.MontantDiversTTC());
    rec.SetAcomptesFactures(-rec.AcomptesFactures());
    rec.SetMontantPortHT(-rec.MontantPortHT());
    rec.SetMontantRemise1(-rec.MontantRemise1());
    rec.SetMontantRemiseTTC(-rec.MontantRemiseTTC());
    rec.SetMontantRemise2(-rec.MontantRemise2());
    if (source.DEEEParCodeTVA() == 0)
        rec.SetTotalDEEE(-rec.TotalDEEE());
    if (source.EcoMobilierParCodeTVA() == 0)
        rec.SetTotalEcoMobilier(-rec.TotalEcoMobilier());
}

} // namespace

void CPiece::PrepareTransfert(CPiece& target, int kind) const {
    target.InitBuffer();
    std::memcpy(target.GetBuffer(), GetBuffer(), size_t(GetSizeBuffer()));
    target.Rec().SetTypePiece(int8_t(kind));
}

int32_t CPiece::TransferePiece(CPiece& target, const sTransfert& how) {
    const int32_t sourcePos = GetCurrent();
    if (sourcePos < 0 || RePos(sourcePos) < 0)
        return -1;
    DocumentEffects& effects = DocumentEffects::Get();
    const int from = Rec().TypePiece(), to = how.kind;
    Piece cible = target.Rec();
    cible.SetTypePiece(int8_t(to));
    ResetEtatTransfert(cible);
    if (!PrepareEnteteTransfert(*this, target, how))
        return -1;
    const bool checkStock = from >= kFactureAcompte && to >= kFactureAcompte && to != kDevis &&
                            (how.copie || !(from == kBonLivraison && to == kFacture));
    // The stock is checked on the source's lines, before anything is written: the target has
    // no lines yet, and a refusal must leave both documents and the counters untouched.
    if (!how.essai && how.verifierStock && checkStock &&
        !effects.CheckRuptureStock(*this, how.negatif))
        return -1;
    // The number is taken inside the transaction: a failed transfer gives it back.
    TableTransaction transaction(*this);
    if (!transaction.Started())
        return -1;
    if (how.essai || !how.numeroter) {
        if (how.essai)
            cible.SetNumero(CSociete::kNumeroMax);
    } else {
        CSociete societe;
        if (societe.ReadSociete() < 0 ||
            !societe.NumeroterPiece(nullptr, target, Chaine(how.operation)))
            return -1;
    }
    cible.SetTotalMarge(0);
    if (cible.CodeTiers() != Rec().CodeTiers() || Rec().EtatTransfert() != 0 ||
        Rec().PartiellementLivre() != 0)
        cible.SetAcomptesFactures(0);

    // A source that stands in its party's figures and is rewritten or carried away by the
    // transfer leaves them first, its stored record and lines as they were; one that stays
    // open goes back in as rewritten, with what is left of its payments (a source deleted here
    // without being carried over leaves them through its own deletion).
    const bool carried = !how.copie && from < to;
    const double payes = Rec().TotalPaiements();
    const bool retiree = !how.copie && (!how.supprimeSource || carried) &&
                         QuitteTiersTransferee(from) && Rec().EtatTransfert() == 0;
    bool ok = !retiree || effects.RetireTiers(GetBuffer(), true);

    TransfertLignes lines(*this, target, how);
    ok = ok && lines.Run() && ConvertitLignesDevise(*this, target);
    if (ok && how.negatif)
        Negate(cible, Rec());
    ok = ok && CPieceTxt().CopieSiPresent(Key(), target.Key());
    ok = ok && (!carried || effects.TransferePaiements(*this, target, how.effaceCommentaires));
    if (how.copie) {
        cible.SetEtatDevis(0);
        cible.SetCommentaireEtatDevis("");
    }
    TermineEnteteTransfert(*this, target, how, !lines.Consumed() || lines.AllDelivered());
    ok = ok && effects.RecalculeTotaux(target);

    Piece source = Rec();
    if (ok && !how.supprimeSource && !how.copie) {
        // Carried over as a whole or, for an order delivered in part, partly.
        if (lines.Consumed()) {
            const bool all = lines.AllDelivered();
            source.SetEtatTransfert(all ? how.marque : 0);
            source.SetPartiellementLivre(all ? 0 : 1);
            // Its quantities were delivered: it leaves the selection of a delivery window,
            // which evaluates its stock again if it lists it still.
            source.SetEtatCopie1(0);
            source.SetEtatTransfertSuite(0);
            source.SetStockEvalue(0);
            source.SetEtatTransfertSuite2(0);
        } else if (source.EtatTransfert() == 0 && MarqueTransferee(from, to)) {
            source.SetEtatTransfert(1);
        }
        if ((source.EtatTransfert() != 0 || source.PartiellementLivre() != 0) && from < to) {
            source.SetTypePieceSuite(uint8_t(to));
            source.SetPrefixeSuite(cible.Prefixe());
            source.SetNumeroSuite(cible.Numero());
            CLiensPieces links;
            ok = links.AddLien(GetBuffer()) >= 0;
        }
        if (from == kDevis)
            source.SetEtatDevis(2);
        // Its payments went with the target: it counts them as carried over, so that what it
        // leaves to pay stays as it was.
        if (carried) {
            const double moved = cible.TotalPaiements();
            source.SetAcomptesFactures(tx::montants::Arrondi(source.AcomptesFactures() + moved));
            source.SetTotalPaiements(tx::montants::Arrondi(payes - moved));
        }
        ok = ok && Update(sourcePos) >= 0;
    }
    const int32_t result = ok ? target.Insert() : -1;
    ok = result >= 0 && effects.ApresEcriture(target, true);
    const bool invoice = to == kFacture || to == kFactureFournisseur;
    if (ok && !how.essai && source.EcheancesFigees() == 0 && invoice)
        ok = effects.GenereEcheances(target);
    if (ok && retiree && !how.supprimeSource && source.EtatTransfert() == 0)
        ok = effects.ApresEcriture(*this, true);
    if (ok && how.supprimeSource) {
        const sPieceKey key = Key();
        // A source carried over into a later stage goes without undoing what it passed on.
        const bool sideEffects = m_sideEffects;
        if (carried)
            m_sideEffects = false;
        ok = RePos(sourcePos) >= 0 && DeleteOne(sourcePos);
        m_sideEffects = sideEffects;
        if (ok && how.rembobine) {
            CSociete societe;
            const std::string prefix(key.Prefixe());
            char bytes[4] = {};
            std::memcpy(bytes, prefix.data(), std::min<size_t>(prefix.size(), 3));
            ok = societe.ReadSociete() >= 0 &&
                 societe.RewindCompteurPiece(key.type, bytes, key.numero);
        }
    }
    if (how.essai) {
        transaction.Finish(false);
        return ok ? result : -1;
    }
    return transaction.Finish(ok) ? result : -1;
}
