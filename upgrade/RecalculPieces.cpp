// The data recalculation's line pass: the lines and document headers repaired (or, for
// impossible lines, deleted; for lines without their document, the header made again), then
// every document posted again to the stock, statistics and customer or supplier figures it
// feeds, oldest first (see RecalculDonnees.h).
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "documents/CLigneComp.h"
#include "documents/CPiece.h"
#include "documents/DocumentContext.h"
#include "documents/TiersEnMemoire.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "tables/items/CArticle.h"
#include "tables/stats/SArticleStock.h"
#include "upgrade/RecalculRun.h"
#include "upgrade/StepSupport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using namespace tx::documents;

namespace tx::upgrade {

namespace {

constexpr uint8_t kLigneRecalcArticle = 1;
// The other line kind the pass repairs (a line that belongs to its document only).
constexpr uint8_t kLigneRecalcRattachee = 4;
constexpr size_t kClePieceRecalc = 9;
// What a document copies of its party's record, from its party block on (shorter than either
// party's record).
constexpr size_t kBlocTiersRecalc = 711;
static_assert(kBlocTiersRecalc <= tx::rec::Client::kBufferLength &&
              kBlocTiersRecalc <= tx::rec::Fourn::kBufferLength);
constexpr uint32_t kBlocTiersPiece = 13;
constexpr double kQuantiteMaxRecalc = 10'000'000'000.0;
constexpr uint8_t kCodeTaxeMaxRecalc = 9;
// The company record's VAT and parafiscal-tax rates, one entry of 73 bytes per code index.
constexpr uint32_t kTauxTVASociete = 56, kTauxTPFSociete = 786, kPasTauxSociete = 73;

// An eco-tax amount left by rounding rather than entered.
bool ResiduDEEE(double montant) {
    return montant != 0 && std::fabs(montant) < 1e-10;
}

double TauxSociete(const unsigned char* societe, uint32_t premier, int index) {
    double taux;
    std::memcpy(&taux, societe + premier + kPasTauxSociete * uint32_t(index), sizeof taux);
    return taux;
}

// Sales and purchase documents are computed again and written by the document table; stock
// documents only post their lines; quotes, deposit invoices and the rest feed nothing here.
bool EstPieceCalculee(int kind) {
    return IsAchat(kind) || (kind >= kDevis && kind <= kTicket);
}

// The component lines of a manufacturing order whose line is gone (an older version gave the
// lines entered as components their own place, not their kit line's) are put back under the
// line `ligne`, numbered after the document's last component line.
bool RattacheComposantsOrphelins(const unsigned char* ligne) {
    constexpr int kCleLigne = CLigneComp::kLineKeyLength;
    GDataTable comps{int(tx::rec::LigneComp::kTable)}, parents{int(tx::rec::Ligne::kTable)};
    comps.SetReadLinks(false);
    parents.SetReadLinks(false);
    comps.SetKeyRange(0, ligne, int(kClePieceRecalc), nullptr, 0);
    std::vector<std::vector<unsigned char>> orphelins;
    std::vector<int32_t> positions;
    int16_t dernier = 0;
    for (int32_t pos = comps.GetFirst(); pos >= 0; pos = comps.GetNext()) {
        dernier = std::max(dernier, tx::rec::LigneComp(comps.GetBuffer()).NumComposant());
        if (parents.GetEqual(0, comps.GetBuffer(), kCleLigne) < 0) {
            orphelins.emplace_back(comps.GetBuffer(),
                                   comps.GetBuffer() + tx::rec::LigneComp::kStoredLength);
            positions.push_back(pos);
        }
    }
    {
        EDeleteGuard suppression(&comps);
        for (const int32_t pos : positions)
            if (!comps.DeleteOne(pos))
                return false;
    }
    for (std::vector<unsigned char>& orphelin : orphelins) {
        std::memcpy(orphelin.data(), ligne, kCleLigne);
        tx::rec::LigneComp(orphelin.data()).SetNumComposant(++dernier);
        std::memcpy(comps.GetBuffer(), orphelin.data(), orphelin.size());
        if (!Written(comps.Insert()))
            return false;
    }
    return true;
}

// A manufacturing order's components are not posted with its lines: each component line of
// an item line takes the stock it consumes (or gives back) out of its own item, in its kit
// line's warehouse and currency when it has none, and keeps the cost it was valued at. A
// component line is written only when one of these changed.
bool PosteComposantsFabrication(CPiece& piece, tx::stats::SArticleStock& stock) {
    CLigne& lignes = *piece.Lignes();
    CLigneComp& comps = *piece.LignesComp();
    comps.SetHeader(piece.GetBuffer());
    piece.SetKeyRangeLignes(false);
    std::vector<unsigned char> avant(size_t(comps.GetSizeBuffer()));
    for (int32_t ligne = lignes.GetFirst(); ligne >= 0; ligne = lignes.GetNext()) {
        const tx::rec::Ligne l = lignes.Rec();
        if (l.TypeLigne() != CLigne::kArticle || !stock.LitArticle(l.CodeArticle()))
            continue;
        const int typeKit = stock.articles.Rec().TypeArticle();
        if (!RattacheComposantsOrphelins(lignes.GetBuffer()))
            return false;
        for (int32_t pos = comps.GetFirstForLigne(lignes.GetBuffer()); pos >= 0;
             pos = comps.GetNext()) {
            std::memcpy(avant.data(), comps.GetBuffer(), avant.size());
            tx::rec::LigneComp c = comps.Rec();
            if (TexteChampZ(c.CodeDepot()).empty())
                c.SetCodeDepot(l.CodeDepot());
            if (TexteChampZ(c.CodeDevise()).empty())
                c.SetCodeDevise(l.CodeDevise());
            if (!stock.MajStatsLigneComp(c, c.Quantite(), typeKit, true))
                continue;
            c.SetPrixRevient(c.CoutMoyen());
            if (std::memcmp(avant.data(), comps.GetBuffer(), avant.size()) != 0 &&
                comps.Update(pos) < 0)
                return false;
        }
    }
    return true;
}

} // namespace

bool RecalculRun::RepareLignes() {
    GDataTable lignes(tx::rec::Ligne::kTable);
    lignes.SetReadLinks(false);
    WalkWholeTable(lignes, 0);
    const std::vector<int32_t> positions = PositionsOf(lignes);
    CPiece pieces;
    CArticle articles;
    articles.bSuspendCalc = true;
    articles.SetReadLinks(false);
    CSociete societe;
    societe.ReadSociete();
    m_societe.assign(societe.GetBuffer(), societe.GetBuffer() + societe.GetSizeBuffer());
    Barre(int64_t(positions.size()));
    for (const int32_t pos : positions)
        if (!RepareLigne(lignes, pieces, articles, pos) || !Avance())
            return false;
    return true;
}

bool RecalculRun::RepareLigne(EDataTable& lignes, CPiece& pieces, CArticle& articles, int32_t pos) {
    if (lignes.RePos(pos) < 0)
        return true;
    tx::rec::Ligne l(lignes.GetBuffer());
    const uint8_t type = l.TypeLigne();
    if (type != kLigneRecalcArticle && type != kLigneRecalcRattachee)
        return true;
    const int kind = int8_t(l.TypePiece());
    if (std::fabs(l.Quantite()) > kQuantiteMaxRecalc ||
        (kind == kInventaire && l.CodeArticle().empty())) {
        ++m_bilan.qte;
        return lignes.DeleteOne(pos);
    }
    if (pieces.GetEqualKey(lignes.GetBuffer(), 0, int(kClePieceRecalc)) < 0) {
        ++m_bilan.misPieces;
        if (type == kLigneRecalcRattachee)
            return lignes.DeleteOne(pos);
        if (!RecreeEntete(lignes, pieces))
            return false;
    }
    const std::string cle(reinterpret_cast<const char*>(lignes.GetBuffer()), kClePieceRecalc);
    if (m_entetes.insert(cle).second && !RepareEntete(pieces, lignes.GetBuffer()))
        return false;
    const tx::rec::Piece doc = pieces.Rec();
    bool change = false;
    if (l.CodeDEEE() != 0 && ResiduDEEE(l.DEEEUnitaireTTC())) {
        l.SetCodeDEEE(0);
        l.SetDEEEUnitaireTTC(0);
        ++m_bilan.deee;
        change = true;
    }
    if (type == kLigneRecalcArticle && l.CodeDepot().empty()) {
        l.SetCodeDepot(DocumentContext::Get().defaultWarehouse.c_str());
        ++m_bilan.depots;
        change = true;
    }
    if (type == kLigneRecalcArticle && !l.DateLigne().IsValid()) {
        l.SetDateLigne(doc.DatePiece());
        ++m_bilan.wrongDate;
        change = true;
    }
    if (l.CodeTVA() > kCodeTaxeMaxRecalc) {
        l.SetCodeTVA(0);
        ++m_bilan.tva;
        change = true;
    }
    if (l.CodeTPF() > kCodeTaxeMaxRecalc) {
        l.SetCodeTPF(0);
        ++m_bilan.tva;
        change = true;
    }
    // A tax code the document has no rate for taxes nothing.
    if (l.CodeTVA() != 0 && doc.TauxTVA(l.CodeTVA()) == 0) {
        l.SetCodeTVA(0);
        change = true;
    }
    if (l.CodeTPF() != 0 && doc.TauxTPF(l.CodeTPF()) == 0) {
        l.SetCodeTPF(0);
        change = true;
    }
    if (type == kLigneRecalcArticle && articles.GetEqualCode(l.CodeArticle()) >= 0) {
        const tx::rec::Article a = articles.Rec();
        if (a.CodeArtMaster() != l.CodeArtMaster()) {
            l.SetCodeArtMaster(a.CodeArtMaster());
            l.SetGamme1(a.Gamme1());
            l.SetGamme2(a.Gamme2());
            l.SetGamme3(a.Gamme3());
            ++m_bilan.codeArtMaster;
            change = true;
        }
    }
    return !change || Written(lignes.Update(pos));
}

bool RecalculRun::RecreeEntete(EDataTable& lignes, CPiece& pieces) {
    const tx::rec::Ligne l(lignes.GetBuffer());
    pieces.InitBuffer();
    std::memcpy(pieces.GetBuffer(), lignes.GetBuffer(), kClePieceRecalc);
    tx::rec::Piece doc = pieces.Rec();
    EDate date = l.DateLigne();
    if (!date.IsValid()) {
        ++m_bilan.wrongDate;
        date.Today();
    }
    doc.SetDatePiece(date);
    const int kind = int8_t(l.TypePiece());
    // The party's block as it stands (as the pass holds it, its figures cleared); without the
    // party, its code alone.
    bool lu = false;
    const unsigned char* tenu = m_tiers.Tiers(IsCoteClient(kind), l.CodeTiers(), lu);
    if (!lu)
        return false;
    if (tenu != nullptr)
        std::memcpy(pieces.GetBuffer() + kBlocTiersPiece, tenu, kBlocTiersRecalc);
    else
        doc.SetCodeTiers(l.CodeTiers());
    return Written(pieces.GDataTable::Insert());
}

bool RecalculRun::RepareEntete(CPiece& pieces, const unsigned char* ligne) {
    const tx::rec::Ligne l(const_cast<unsigned char*>(ligne));
    tx::rec::Piece doc = pieces.Rec();
    const unsigned char* societe = m_societe.data();
    const int tva = l.CodeTVA(), tpf = l.CodeTPF();
    const bool tauxTVA = tva != 0 && tva <= kCodeTaxeMaxRecalc && doc.TauxTVA(tva) == 0 &&
                         TauxSociete(societe, kTauxTVASociete, tva) != 0;
    const bool tauxTPF = tpf != 0 && tpf <= kCodeTaxeMaxRecalc && doc.TauxTPF(tpf) == 0 &&
                         TauxSociete(societe, kTauxTPFSociete, tpf) != 0;
    const bool devise = doc.CodeDevise().empty() && !l.CodeDevise().empty();
    const bool deee = ResiduDEEE(doc.TotalDEEE());
    if (!doc.CodeDepot().empty() && doc.DatePiece().IsValid() && !tauxTVA && !tauxTPF && !devise &&
        !deee)
        return true;
    if (!doc.DatePiece().IsValid()) {
        EDate today;
        today.Today();
        doc.SetDatePiece(today);
    }
    // A count of a dossier of several warehouses keeps the warehouse it was made for: none.
    const bool inventaireMultiDepot =
        doc.TypePiece() == kInventaire && ArticleSociete::Get().MultiDepot();
    if (doc.CodeDepot().empty() && !inventaireMultiDepot) {
        doc.SetCodeDepot(DocumentContext::Get().defaultWarehouse.c_str());
        ++m_bilan.depots;
    }
    if (deee) {
        doc.SetTotalDEEE(0);
        ++m_bilan.deee;
    }
    if (tauxTVA)
        doc.SetTauxTVA(tva, TauxSociete(societe, kTauxTVASociete, tva));
    if (tauxTPF)
        doc.SetTauxTPF(tpf, TauxSociete(societe, kTauxTPFSociete, tpf));
    if (devise) {
        doc.SetCodeDevise(l.CodeDevise());
        ++m_bilan.devises;
    }
    return Written(pieces.GDataTable::Update(pieces.GetCurrent()));
}

bool RecalculRun::PostePieces() {
    struct PieceRecalc {
        EDate date;
        int32_t pos;
    };
    std::vector<PieceRecalc> ordre;
    GDataTable toutes(tx::rec::Piece::kTable);
    toutes.SetReadLinks(false);
    WalkWholeTable(toutes, 0);
    for (int32_t pos = toutes.GetFirst(); pos >= 0; pos = toutes.GetNext())
        ordre.push_back({tx::rec::Piece(toutes.GetBuffer()).DatePiece(), pos});
    // Posted in the order they were dated (within a day, in key order: counts, purchases and
    // stock entries before sales and exits), as they were entered: the average cost each line
    // takes is the one it had then.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [](const PieceRecalc& a, const PieceRecalc& b) { return a.date < b.date; });
    m_bilan.pieces = int32_t(ordre.size());
    Barre(int64_t(ordre.size()));
    // The stock posting's tables are made once for the run, and the item and statistics
    // records they post into are kept in memory from one document to the next: each is written
    // once (or again once s_postesEnMemoire records are kept), not once per document that posts
    // into it. The batches committed meanwhile need not hold them: a cut run is made again whole.
    tx::stats::SArticleStock& stock = *m_stock;
    CPiece pieces;
    pieces.SetStockPasse(&stock);
    // Each customer and supplier takes its documents' figures in memory (m_tiers). The
    // customers' statistics are made again from the posted documents after the run (by its last
    // step or by its caller): the pass leaves them alone.
    m_tiers.Outils().SetPosteStatsClients(false);
    for (const PieceRecalc& p : ordre) {
        if (pieces.RePos(p.pos) < 0)
            return false;
        const int kind = int8_t(pieces.Rec().TypePiece());
        if (EstPieceCalculee(kind) && pieces.CalcAndWrite(false, true, nullptr, 0) < 0)
            return false;
        if (IsPieceStock(kind) && !pieces.MajStockLignes(true))
            return false;
        if (kind == kOrdreFabrication && !PosteComposantsFabrication(pieces, stock))
            return false;
        if (!Avance())
            return false;
    }
    return stock.FinPasse();
}

} // namespace tx::upgrade
