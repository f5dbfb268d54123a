// The validation of an inventory: counts folded, stock reset to them, month posted again.
#include "documents/ValidationInventaire.h"

#include "core/ResourceText.h"
#include "documents/CLigne.h"
#include "documents/CPieceID.h"
#include "documents/CPieceTxt.h"
#include "documents/DependancesDepots.h"
#include "documents/DocumentContext.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/SArticleStock.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

namespace tx::documents {

namespace {

using tx::core::ResourceText;
using tx::rec::Ligne;
namespace ids = tx::res::ids;

using CleComptage = std::pair<std::string, std::string>; // item, warehouse

// Identifies a count: two lines with the same item and warehouse are counts of the same stock.
CleComptage CleDe(const Ligne& l) {
    return {std::string(TexteChampZ(l.CodeArticle())), std::string(TexteChampZ(l.CodeDepot()))};
}

// The kinds whose lines move the stock after an inventory: purchases, stock entries and
// exits, deliveries, invoices, till receipts, manufacturing orders and transfers.
bool BougeLeStock(int kind) {
    // Relies on the order of the kind constants: a kind inserted between kReception and kTransfert
    // counts as moving stock unless it is excluded here.
    return kind >= kReception && kind <= kTransfert && kind != kDevis && kind != kCommandeClient;
}

// Each stock-moving line dated from `debut` to `fin` that an inventory puts back on its counts:
// of `depot` alone when one is given, of the items of `articles` alone when given. `poste` gets
// `piece` read on the line's document, its lines positioned on it, and the item's code.
template <class Poste>
void ParcourtMouvements(const EDate& debut, const EDate& fin, const std::string& depot,
                        const std::set<std::string>* articles, CPiece& piece, Poste poste) {
    // Key of index 9 as used here: the line type in one byte, then the raw bytes of the date. The
    // range thus holds item lines alone, and both bounds must belong to it, since
    // MouvementsDuJourInventaire passes the same day twice.
    const auto cle = [](const EDate& date) {
        std::string key(1, char(CLigne::kArticle));
        key.append(reinterpret_cast<const char*>(&date), sizeof date);
        return key;
    };
    const std::string bas = cle(debut), haut = cle(fin);
    CLigne lignes;
    lignes.SetReadLinks(false);
    lignes.SetKeyRange(9, bas.data(), int(bas.size()), haut.data(), int(haut.size()));
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        const Ligne l = lignes.Rec();
        const std::string code(TexteChampZ(l.CodeArticle()));
        // These tests need only the line itself, so they come before the costlier read of its
        // document.
        if (!BougeLeStock(l.TypePiece()) || (articles != nullptr && articles->count(code) == 0) ||
            (!depot.empty() && TexteChampZ(l.CodeDepot()) != depot))
            continue;
        // A line's record begins with the key of its document.
        sPieceKey key;
        std::memcpy(&key, lignes.GetBuffer(), sizeof key);
        // A line whose document isn't found, or whose document doesn't post to the stock, is
        // passed over without an error.
        if (piece.GetEqualPiece(key) < 0 || !piece.PosteStock())
            continue;
        piece.SetKeyRangeLignes(false);
        // The document has a line table of its own, which must stand on the same record before
        // `poste` works on the current line.
        if (piece.Lignes()->RePos(pos) >= 0)
            poste(piece, code);
    }
}

// The warehouse whose movements an inventory moves again: its own where the dossier has others.
std::string DepotFiltre(const tx::rec::Piece& inventaire) {
    // An empty result means no filter: either there is one warehouse, or the inventory names none
    // and covers them all.
    return AppTables::Get().PlusieursDepots() ? std::string(TexteChampZ(inventaire.CodeDepot()))
                                              : std::string();
}

} // namespace

// Counts the movements dated on the inventory's own day without posting anything; RepostMois
// starts from that day, so it puts them back too. For a rotating inventory only the items on its
// lines count, and none gives 0. `comptes` is moved by the search.
int MouvementsDuJourInventaire(const tx::rec::Piece& inventaire, CLigne& comptes) {
    std::set<std::string> articles;
    const bool tournant = inventaire.InventaireTournant() != 0;
    if (tournant)
        for (int32_t pos = comptes.GetFirst(); pos >= 0; pos = comptes.GetNext())
            if (comptes.Rec().TypeLigne() == CLigne::kArticle)
                articles.insert(std::string(TexteChampZ(comptes.Rec().CodeArticle())));
    int count = 0;
    CPiece piece;
    ParcourtMouvements(inventaire.DatePiece(), inventaire.DatePiece(), DepotFiltre(inventaire),
                       tournant ? &articles : nullptr, piece,
                       [&count](CPiece&, const std::string&) { ++count; });
    return count;
}

// Adds up the lines that count the same item in the same warehouse into the first of them and
// deletes the others. Lines of 5 and 3 against a theoretical stock of 10 leave one line of 8 with
// a difference of -2. It stops at the first failed write.
bool FusionneLignesInventaire(CLigne& lignes) {
    std::map<CleComptage, int32_t> premieres;
    // Gathered first and folded afterwards, so that no line is deleted while the table is being
    // walked.
    std::vector<std::pair<int32_t, int32_t>> doublons; // kept line, line folded into it
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        if (lignes.Rec().TypeLigne() != CLigne::kArticle || lignes.Rec().CodeArticle().empty())
            continue;
        // emplace leaves an existing entry alone, so `it` points to the first line met and later
        // ones fold into it.
        const auto [it, nouvelle] = premieres.emplace(CleDe(lignes.Rec()), pos);
        if (!nouvelle)
            doublons.emplace_back(it->second, pos);
    }
    EDeleteGuard guard(&lignes);
    for (const auto& [gardee, doublon] : doublons) {
        if (lignes.RePos(doublon) < 0)
            return false;
        // Read before the deletion, because moving to the kept line replaces the current record.
        const double quantite = lignes.Rec().Quantite();
        if (!lignes.DeleteOne(doublon) || lignes.RePos(gardee) < 0)
            return false;
        // The kept line is read again for each duplicate, so a third line adds to the sum already
        // stored: 5 + 3, then 8 + 2.
        Ligne l = lignes.Rec();
        l.SetQuantite(l.Quantite() + quantite);
        l.SetEcartInventaire(l.Quantite() - l.StockTheorique());
        if (lignes.Update(gardee) < 0)
            return false;
    }
    return true;
}

// Fixes the scope for the whole validation: all warehouses when there are several and the
// inventory names none, otherwise a single one.
ValidationInventaire::ValidationInventaire(const tx::rec::Piece& inventaire)
    : m_purge(inventaire.DatePiece()), m_depot(TexteChampZ(inventaire.CodeDepot())),
      m_plusieursDepots(AppTables::Get().PlusieursDepots()),
      m_tousDepots(m_plusieursDepots && m_depot.empty()),
      m_tournant(inventaire.InventaireTournant() != 0), m_date(inventaire.DatePiece()),
      m_numero(inventaire.Numero()) {
    const std::string prefixe(inventaire.Prefixe());
    std::memcpy(m_prefixe, prefixe.data(), std::min(prefixe.size(), sizeof m_prefixe));
    // With a single warehouse a blank code means the default one; with several, the blank is kept
    // and stands for all.
    if (m_depot.empty() && !m_tousDepots)
        m_depot = AppTables::Get().DepotDefaut().c_str();
    // The progress window is optional: without the callback m_progression stays null, hence the
    // test before each use.
    if (const auto ouvre = DocumentContext::Get().ouvreProgression)
        m_progression = ouvre(ResourceText(ids::kProcessing).c_str());
    if (m_progression != nullptr)
        m_progression->ShowProgressBar(false, 100);
}

ValidationInventaire::~ValidationInventaire() = default;

// Takes an item of a warehouse once: a repeated key returns true and does nothing. The key is
// recorded before the work, so a false result must end the validation; a second call with the same
// line would pass it over.
bool ValidationInventaire::Applique(const Ligne& ligne) {
    CleComptage cle = CleDe(ligne);
    // When all warehouses are inventoried together the item alone is the key, whichever warehouse
    // its line names.
    if (m_tousDepots)
        cle.second.clear();
    if (!m_appliques.insert(cle).second)
        return true;
    // RepostMois later limits a rotating inventory to these items.
    m_articles.insert(cle.first);
    if (m_progression != nullptr)
        m_progression->SetTexts(cle.first.c_str(), cle.second.c_str());
    if (!m_purge.PurgeLigne(ligne, m_tousDepots))
        return false;
    // The items of a rotating inventory keep which count their stock starts from; the
    // warehouses' record of a complete inventory says it for every item.
    if (!m_tournant)
        return true;
    CArtInventaire inventaires;
    return m_tousDepots
               ? inventaires.EnregistreTousDepots(cle.first, m_prefixe, m_numero, m_date, true)
               : inventaires.EnregistreInventaire(cle.first, cle.second, m_prefixe, m_numero,
                                                  m_date, true);
}

// Works on a copy of each line, so the table passed in is read but not changed.
bool ValidationInventaire::AppliqueComptes(CLigne& lignes) {
    CLigne modele;
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        if (lignes.Rec().TypeLigne() != CLigne::kArticle || lignes.Rec().CodeArticle().empty())
            continue;
        modele.InitBuffer();
        // InitBuffer comes first because the copy covers only the stored length of the record.
        std::memcpy(modele.GetBuffer(), lignes.GetBuffer(), Ligne::kStoredLength);
        Ligne l = modele.Rec();
        l.SetTypePiece(kInventaire);
        // strnlen bounds the read: a prefix of four characters fills the array and leaves no room
        // for a terminator.
        l.SetPrefixe(std::string_view(m_prefixe, strnlen(m_prefixe, 4)));
        l.SetNumero(m_numero);
        l.SetDateLigne(m_date);
        l.SetDateLivraison(EDate());
        // Stays empty when all warehouses are inventoried, as m_depot is then empty too.
        if (l.CodeDepot().empty())
            l.SetCodeDepot(m_depot);
        if (!Applique(l))
            return false;
    }
    // Counted lines must go first: their keys in m_appliques keep AppliqueNonComptes from setting
    // the same items to none. A rotating inventory says nothing about items it didn't count, so it
    // ends here.
    return m_tournant || AppliqueNonComptes(modele);
}

// Every stocked item that was not counted is counted as none in the inventory's warehouse.
bool ValidationInventaire::AppliqueNonComptes(CLigne& modele) {
    CArticle articles;
    for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext()) {
        if (articles.IsNonStocke(true))
            continue;
        const std::string code(TexteChampZ(articles.Rec().Code()));
        // Starts each item from a fresh record, so nothing of the previous one, a counted quantity
        // above all, carries over.
        modele.InitBuffer();
        Ligne l = modele.Rec();
        l.SetTypePiece(kInventaire);
        l.SetTypeLigne(CLigne::kArticle);
        l.SetPrefixe(std::string_view(m_prefixe, strnlen(m_prefixe, 4)));
        l.SetNumero(m_numero);
        l.SetDateLigne(m_date);
        l.SetCodeArticle(code);
        l.SetCodeArtMaster(articles.Rec().CodeArtMaster());
        l.SetCodeDepot(m_depot);
        // An item already counted in this warehouse has its key in m_appliques and comes back true
        // untouched.
        if (!Applique(l))
            return false;
    }
    return true;
}

// Deletes the inventories, stock entries, stock exits and manufacturing orders dated before this
// inventory. With one warehouse in scope among several, only its lines go, and a document goes
// when no line is left.
bool ValidationInventaire::SupprimeAnterieurs() {
    const std::string filtre = m_plusieursDepots ? m_depot : std::string();
    if (m_progression != nullptr)
        m_progression->SetCaption(ResourceText(ids::kSuppressionMouvements).c_str());
    CPiece pieces;
    pieces.SetReadLinks(false);
    for (const int kind : {kInventaire, kEntreeStock, kSortieStock, kOrdreFabrication}) {
        const int8_t type = int8_t(kind);
        pieces.SetKeyRange(1, &type, 1, nullptr, 0);
        // Positions are collected before the deletions, which would disturb the walk over the same
        // index.
        std::vector<int32_t> anterieures;
        for (int32_t pos = pieces.GetFirst(); pos >= 0; pos = pieces.GetNext()) {
            // Stopping here relies on index 1 sorting a kind's documents by date. Documents of the
            // inventory's own day stay.
            if (!(pieces.Rec().DatePiece() < m_date))
                break;
            anterieures.push_back(pos);
        }
        pieces.SetKeyRange(1, nullptr, 0, nullptr, 0);
        for (const int32_t pos : anterieures) {
            if (pieces.RePos(pos) < 0)
                return false;
            // Copied now, since the identifier and the texts are still looked up by it after the
            // document is deleted.
            const sPieceKey key = pieces.Key();
            if (m_progression != nullptr)
                m_progression->SetTexts(pieces.GetTitre(false).c_str(),
                                        pieces.Rec().DatePiece().DateToString(229).c_str());
            if (!filtre.empty()) {
                CLigne lignes;
                const std::string cle(reinterpret_cast<const char*>(&key), sizeof key);
                // Index 3 narrows the document's lines to one warehouse, its code brought to the
                // five characters of the key.
                const std::string depot = cle + KeyText(filtre, 5);
                lignes.SetKeyRange(3, depot.data(), int(depot.size()), nullptr, 0);
                if (lignes.GetFirst() >= 0 && !lignes.DeleteLoop())
                    return false;
                lignes.SetKeyRange(0, cle.data(), int(cle.size()), nullptr, 0);
                // A stock exit with lines in two warehouses keeps its header and the other
                // warehouse's lines.
                if (lignes.GetFirst() >= 0)
                    continue;
            }
            CPieceTxt textes;
            // A document needn't have texts, but a missing identifier counts as a failure.
            if (!pieces.SupprimeSansEffets(pos) || CPieceID().DeletePiece(key) == 0 ||
                (textes.GetEqualPiece(key) >= 0 && !textes.DeleteOne(textes.GetCurrent())))
                return false;
        }
    }
    return true;
}

// To be called once the counts are applied, as RepostMois needs the items they gathered. The
// warehouse records are written first, and a failure there leaves the month unposted.
bool ValidationInventaire::Termine() {
    CDepot depots;
    depots.SetDependances(&DependancesDepots::Instance());
    if (!depots.SetInventaire(m_tousDepots ? nullptr : m_depot.c_str(), &m_date, m_prefixe,
                              &m_numero, true, m_tournant))
        return false;
    return RepostMois();
}

// The movements from the inventory's date to the end of its month were taken off with the
// month; each goes back as its document posted it, its stock only.
bool ValidationInventaire::RepostMois() {
    if (m_progression != nullptr)
        m_progression->SetCaption(ResourceText(ids::kRecalculMoisInventaire).c_str());
    // An inventory of 12 March posts again the movements from the 12th to the 31st, both included.
    EDate fin = m_date;
    fin.day = uint8_t(m_date.GetLastDayOfMonth());
    tx::stats::SArticleStock stock;
    // Postings are held back until EcritDifferees, whose result is the method's own; without that
    // last call they would not be written.
    stock.DiffereEcritures();
    stock.StockSeul();
    CPiece piece;
    // Only the warehouse inventoried moves again when the dossier has others.
    ParcourtMouvements(
        m_date, fin, m_plusieursDepots ? m_depot : std::string(),
        m_tournant ? &m_articles : nullptr, piece, [&](CPiece& document, const std::string& code) {
            if (m_progression != nullptr)
                m_progression->SetTexts(document.GetTitre(false).c_str(), code.c_str());
            document.MajStockLigne(stock, true, false);
        });
    return stock.EcritDifferees();
}

} // namespace tx::documents
