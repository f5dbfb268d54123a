// Writing a document from its working copy: the stored version leaves the stock, the orders it
// delivered and its party's figures, its lines and component lines are replaced by the working
// copy's (posted into stock again), then its payments and due dates, all in one transaction.
#include "documents/CPiece.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/CCalculLignePrivate.h"
#include "documents/DocumentContext.h"
#include "documents/DocumentEffects.h"
#include "documents/EcritureReglements.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"
#include "tables/stats/SArticleStock.h"

#include <cstring>
#include <map>
#include <string>
#include <tuple>
#include <vector>

using namespace tx::documents;
using tx::rec::Ligne;
using tx::rec::LigneComp;
using tx::rec::Piece;

namespace {

// A line key compared field by field, the prefix as text.
using CleLigne = std::tuple<int, std::string, int32_t, int32_t, double>;

CleLigne Cle(const Ligne& l) {
    return {l.TypePiece(), std::string(l.Prefixe()), l.Numero(), l.NumLigne(), l.Ordre()};
}

bool IsCommande(int kind) {
    return kind == kCommandeClient || kind == kCommandeFournisseur;
}

// Deletes every record of `table` in its current range; false at the first that stays.
template <class Avant> bool Vide(EDataTable& table, Avant avant) {
    EDeleteGuard guard(&table);
    for (int32_t pos = table.GetFirst(); pos >= 0; pos = table.GetFirst()) {
        avant();
        if (!table.DeleteOne(pos))
            return false;
    }
    return true;
}

// The working copy's record numbers a new document unless the company numbers that side before
// (invoices and till receipts always are numbered here). A stock document keeps the number its
// window reserved and checked before the write.
bool Numerote(CPiece& piece) {
    const int kind = piece.Rec().TypePiece();
    if (IsPieceStock(kind))
        return true;
    CSociete societe;
    if (societe.ReadSociete() < 0)
        return false;
    const bool avant = IsCoteFournisseur(kind) ? societe.Rec().NumeroteAvantFourn() != 0
                                               : societe.Rec().NumeroteAvantClient() != 0;
    if (avant && kind != kFacture && kind != kTicket)
        return true;
    return societe.NumeroterPiece(nullptr, piece, kind == kTicket ? "CAI" : "NEW");
}

// Whether a document of the buffer's key is stored (the buffer is kept).
bool Stockee(CPiece& piece) {
    const std::vector<unsigned char> buffer(piece.GetBuffer(),
                                            piece.GetBuffer() + piece.GetSizeBuffer());
    const bool trouvee = piece.GetEqualPiece(piece.Key()) >= 0;
    std::memcpy(piece.GetBuffer(), buffer.data(), buffer.size());
    return trouvee;
}

bool RetireStocke(const CPiece& piece, std::map<CleLigne, int32_t>& identifiants) {
    // The stored version, as it was posted: its lines leave the stock and give the orders they
    // delivered their quantities back, its record leaves its party's figures.
    CPiece stocke;
    if (stocke.GetEqualPiece(piece.Key()) < 0 ||
        !DocumentEffects::Get().RetireTiers(stocke.GetBuffer(), true))
        return false;
    CLigne& lignes = *stocke.Lignes();
    stocke.SetKeyRangeLignes(false);
    lignes.SetReadLinks(false);
    tx::stats::SArticleStock stock;
    stock.DiffereEcritures();
    CPiece origine;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        if (lignes.Rec().TypeLigne() != CLigne::kArticle)
            continue;
        if (stocke.PosteStock())
            stocke.MajStockLigne(stock, false, false);
        if (!stocke.MajLigneOrigine(stock, origine, false))
            return false;
    }
    if (!stock.EcritDifferees())
        return false;
    // A line written again under the same key keeps its identifier.
    return Vide(lignes, [&] { identifiants[Cle(lignes.Rec())] = lignes.Rec().IdLigne(); }) &&
           Vide(*stocke.LignesComp(), [] {});
}

bool EcritComposantsCopie(CPiece& piece, CPieceTemp& copie) {
    const Piece c = copie.Rec();
    CLigneComp& source = *copie.LignesComp();
    CLigneComp& composants = *piece.LignesComp();
    composants.SetHeader(piece.GetBuffer());
    LigneComp k = composants.Rec();
    for (int32_t pos = source.GetFirst(); pos >= 0; pos = source.GetNext()) {
        composants.InitBuffer();
        std::memcpy(composants.GetBuffer(), source.GetBuffer(), LigneComp::kStoredLength);
        piece.CopyPrefixeNumero(composants.GetBuffer() + LigneComp::kPrefixeOffset);
        k.SetCodeTiers(c.CodeTiers());
        k.SetCodeDevise(c.CodeDevise());
        k.SetDateLigne(c.DatePiece());
        k.SetPrixTTC(c.ModeTTC());
        if (!k.DateLivraison().IsValid())
            k.SetDateLivraison(c.DateSeconde());
        if (CoutDuPrixNet(c.TypePiece())) {
            composants.CalcRemise(0, false);
            k.SetPrixRevient(k.PrixNetHT());
        }
        if (composants.Insert() < 0)
            return false;
    }
    return true;
}

bool EcritLignesCopie(CPiece& piece, CPieceTemp& copie,
                      const std::map<CleLigne, int32_t>& identifiants) {
    const Piece c = copie.Rec();
    const int kind = c.TypePiece();
    CLigne& source = *copie.Lignes();
    CLigne& lignes = *piece.Lignes();
    piece.SetKeyRangeLignes(false);
    Ligne l = lignes.Rec();
    tx::stats::SArticleStock stock;
    stock.DiffereEcritures();
    CPiece origine;
    bool livree = true, uneLigne = false, ok = true;
    for (int32_t pos = source.GetFirst(); ok && pos >= 0; pos = source.GetNext()) {
        lignes.InitBuffer();
        std::memcpy(lignes.GetBuffer(), source.GetBuffer(), Ligne::kStoredLength);
        piece.CopyPrefixeNumero(lignes.GetBuffer() + Ligne::kPrefixeOffset);
        l.SetCodeTiers(c.CodeTiers());
        l.SetCodeDevise(c.CodeDevise());
        l.SetDateLigne(c.DatePiece());
        if (!l.DateLivraison().IsValid())
            l.SetDateLivraison(c.DateSeconde());
        if (l.TypeLigne() == CLigne::kArticle && l.CodeArticle().empty())
            l.SetTypeLigne(CLigne::kTexte);
        if (CoutDuPrixNet(kind))
            l.SetPrixRevient(lignes.Calcul().CalcRemiseUnitaire(0, false));
        // Posting leaves in the line the costs it was posted with, so it is written with them.
        // A quote's lines only take their costs and margins (they move no stock), so a quote
        // line whose item is gone stops nothing.
        if (l.TypeLigne() == CLigne::kArticle && !piece.MajStockLigne(stock, true, true) &&
            kind != kDevis) {
            const Chaine content = tx::core::ResourceText(tx::res::ids::kCodesArticlesSupprimes);
            TaskMessageBox(nullptr, content, kTaskOk, nullptr, TaskIcon::Error, 0);
            ok = false;
            break;
        }
        const auto id = identifiants.find(Cle(l));
        lignes.SetDescription(source.Description());
        ok = lignes.InsertLigne(id != identifiants.end() ? id->second : 0) >= 0 &&
             piece.MajLigneOrigine(stock, origine, true);
        if (IsCommande(kind)) {
            const double q = Rounded(l.Quantite(), Prec().quantite),
                         livre = Rounded(l.QuantiteLivree(), Prec().quantite);
            livree = livree && q == livre && !(q == 0 && livre == 0);
            uneLigne = true;
        }
    }
    ok = stock.EcritDifferees() && ok;
    Piece p = piece.Rec();
    // An order whose every line is delivered is transferred.
    if (ok && uneLigne && livree && p.EtatTransfert() == 0) {
        p.SetEtatTransfert(1);
        p.SetEtatTransfertSuite2(0);
    }
    return ok;
}
} // namespace

bool CPiece::EcritDepuisCopie(bool existe, CPieceTemp& copie, const DecisionsAcompte& decisions) {
    const std::vector<unsigned char> avant(GetBuffer(), GetBuffer() + GetSizeBuffer());
    Piece p = Rec();
    p.SetTotalEcheances(0);
    p.SetTotalMarge(0);
    p.SetMontantEchelonne(0);
    const bool started = AppContext::Get().transactionOpen == 0;
    if (started && !StartTransaction())
        return false;
    const bool readLinks = m_lignes->MustReadLinks();
    m_lignes->SetReadLinks(false);
    m_lignesComp->SetReadLinks(false);
    std::map<CleLigne, int32_t> identifiants;
    bool ok = true;
    if (existe) {
        p.SetVersionEcriture(DocumentContext::Get().dictionaryVersion);
        ok = RetireStocke(*this, identifiants);
    } else {
        // A new document never takes the place of a stored one under the same key.
        ok = Numerote(*this) && !Stockee(*this);
    }
    ok = ok && SavePiece() >= 0;
    copie.SetKeyRangeLignes(false);
    copie.Lignes()->SetReadLinks(false);
    copie.LignesComp()->SetReadLinks(false);
    ok = ok && EcritComposantsCopie(*this, copie);
    // Lines move stock only where the document does (their margins add up all the same).
    const bool sideEffects = m_sideEffects;
    m_sideEffects = sideEffects && PosteStock();
    ok = ok && EcritLignesCopie(*this, copie, identifiants);
    m_sideEffects = sideEffects;
    ok = ok && EcritReglementsDepuisCopie(*this, copie, existe, decisions);
    if (ok) {
        m_totaux->CalcNetFinancier();
        m_totaux->CalcMarges();
        VerifieEcheances();
        // The totals and schedule figures computed since the first write go into the record.
        ok = Update(GetCurrent()) >= 0 && DocumentEffects::Get().ApresEcriture(*this, true);
    }
    m_lignes->SetReadLinks(readLinks);
    m_lignesComp->SetReadLinks(readLinks);
    if (!ok) {
        if (started)
            AbortTransaction();
        std::memcpy(GetBuffer(), avant.data(), avant.size());
        return false;
    }
    return !started || CloseTransaction();
}
