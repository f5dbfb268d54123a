// Carrying a document over to its next stage (quote, order, delivery note, invoice), in part or
// whole, or copying it. Everything happens in one transaction, the new document's number
// included: a failed step leaves both documents and the counters as they were.
#include "documents/CLiensPieces.h"
#include "documents/CPiece.h"
#include "documents/PieceEffets.h"
#include "documents/PieceLivraison.h"

#include "tables/CSociete.h"
#include "tables/TableTransaction.h"

#include <algorithm>
#include <cstring>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::Piece;

namespace {

// The next free line identifier of the dossier.
int32_t NextIdLigne() {
    CLigne lines;
    lines.SetCurKey(13);
    return lines.GetLast() >= 0 ? lines.Rec().IdLigne() + 1 : 1;
}

void NewHeader(CPiece& target, const CPiece& source, int kind) {
    target.InitBuffer();
    std::memcpy(target.GetBuffer(), source.GetBuffer(), size_t(source.GetSizeBuffer()));
    Piece rec = target.Rec();
    rec.SetTypePiece(int8_t(kind));
    rec.SetTypePieceSuite(0);
    rec.SetPrefixeSuite("");
    rec.SetNumeroSuite(0);
    rec.SetEtatTransfert(0);
    rec.SetPartiellementLivre(0);
    rec.SetValidee(0);
}

} // namespace

int32_t CPiece::TransferePiece(CPiece& target, const sTransfert& how) {
    const int32_t sourcePos = GetCurrent();
    if (sourcePos < 0 || RePos(sourcePos) < 0)
        return -1;
    TableTransaction transaction(*this);
    if (!transaction.Started())
        return -1;
    PieceEffets& effects = PieceEffets::Get();
    NewHeader(target, *this, how.kind);
    if (how.essai) {
        target.Rec().SetNumero(CSociete::kNumeroMax);
    } else {
        CSociete societe;
        if (societe.ReadSociete() < 0 || !societe.NumeroterPiece(nullptr, target, Chaine()))
            return -1;
    }
    const bool consume = !how.copie && ConsommeLignes(Rec().TypePiece());
    CLigne sources;
    sources.SetKeyRange(0, GetBuffer(), sizeof(sPieceKey), nullptr, 0);
    CLigne* lines = target.Lignes();
    int32_t number = 0;
    bool ok = true;
    for (int32_t pos = sources.GetFirst(); ok && pos >= 0; pos = sources.GetNext()) {
        Ligne source = sources.Rec();
        ++number; // a line left out still uses its number
        const bool item =
            source.TypeLigne() == CLigne::kArticle || source.TypeLigne() == CLigne::kAbonnement;
        double quantity = source.Quantite();
        if (item && consume)
            quantity = std::max(0.0, source.Quantite() - source.QuantiteLivree());
        if (const auto given = how.quantites.find(source.NumLigne()); given != how.quantites.end())
            quantity = item && consume ? std::min(given->second, quantity) : given->second;
        if (item && quantity == 0)
            continue;
        if (source.IdLigne() == 0) {
            source.SetIdLigne(NextIdLigne());
            ok = sources.GDataTable::Update(pos) >= 0;
        }
        lines->InitBuffer();
        std::memcpy(lines->GetBuffer(), sources.GetBuffer(), size_t(sources.GetSizeBuffer()));
        std::memcpy(lines->GetBuffer(), target.GetBuffer(), sizeof(sPieceKey));
        Ligne line = lines->Rec();
        line.SetNumLigne(number);
        line.SetOrdre(CLigne::kOrdreMax);
        line.SetQuantite(quantity);
        line.SetQuantiteLivree(0);
        line.SetQuantiteALivrer(0);
        line.SetQuantiteCommandee(how.copie ? 0 : source.Quantite());
        line.SetIdLigneOrigine(how.copie ? 0 : source.IdLigne());
        ok = ok && lines->InsertLigne(NextIdLigne()) >= 0 &&
             effects.PosteLigne(lines->GetBuffer(), target.GetBuffer(), true);
        if (ok && item && consume) {
            source.SetQuantiteLivree(source.QuantiteLivree() + quantity);
            ok = sources.GDataTable::Update(pos) >= 0;
        }
    }
    ok = ok && effects.RecalculeTotaux(target);
    const int32_t targetPos = ok ? target.Insert() : -1;
    ok = targetPos >= 0;
    if (ok && !how.essai && (how.kind == kFacture || how.kind == kFactureFournisseur))
        ok = effects.GenereEcheances(target);
    if (ok && !how.copie) {
        Piece rec = Rec();
        rec.SetTypePieceSuite(uint8_t(how.kind));
        rec.SetPrefixeSuite(target.Rec().Prefixe());
        rec.SetNumeroSuite(target.Rec().Numero());
        CLiensPieces links;
        MajEtatLivraison(*this, true);
        ok = links.AddLien(GetBuffer()) >= 0 && Update(sourcePos) >= 0;
    }
    if (how.essai) {
        transaction.Finish(false);
        return ok ? targetPos : -1;
    }
    return transaction.Finish(ok) ? targetPos : -1;
}
