// The preparation of an inventory document.
#include "stock/inventory/PreparationInventaire.h"

#include "core/AppServices.h"
#include "documents/CLigne.h"
#include "documents/DocumentEffects.h"
#include "tables/base/AppTables.h"
#include "tables/base/TextesCles.h"
#include "tables/base/Transaction.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSatellites.h"
#include "tables/items/CArtFourn.h"
#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"
#include "tables/stats/CStatArt.h"

#include <algorithm>
#include <cstring>

namespace tx::stock {

namespace {

// Items per transaction of lines.
constexpr int32_t kLignesParLotInventaire = 200;

// The prefix fills up to four bytes and has no terminator when it uses them all, hence the bounded
// length: "AB" followed by zeros gives two characters, "ABCD" gives four.
std::string PrefixeTexte(const char prefixe[4]) {
    return std::string(prefixe, strnlen(prefixe, 4));
}

// Prefixes are compared as text, so bytes after a terminator do not make two equal numbers differ.
bool MemeInventaire(const tx::rec::ArtInventaire& r, const sNumeroPiece& numero) {
    return TexteChampZ(r.PrefixeInventaire()) == PrefixeTexte(numero.prefixe) &&
           r.NumInventaire() == numero.numero;
}

} // namespace

// Prefix "AB" and number 12 give "AB 12"; without a prefix the result is "12", with no leading
// space.
std::string ReferenceInventaire(const char prefixe[4], int32_t numero) {
    const std::string p = PrefixeTexte(prefixe);
    return (p.empty() ? p : p + " ") + std::to_string(numero);
}

// With a single warehouse the default one replaces whatever was chosen. The number of each listed
// warehouse's last inventory is noted now, before CreePieceInventaire gives the warehouses the new
// one, so that Conflit can still name the inventory that stands in the way.
CPreparationInventaire::CPreparationInventaire(const ChoixInventaire& choix) : m_choix(choix) {
    const AppTables& app = AppTables::Get();
    m_plusieursDepots = app.PlusieursDepots();
    if (!m_plusieursDepots)
        m_choix.depot = app.DepotDefaut().c_str();
    for (size_t i = 1; i < app.ListeDepots.size(); ++i) {
        sNumeroPiece cle;
        int32_t numero = 0;
        CDepot::GetCleDernierInventaire(app.ListeDepots[i].code.c_str(), cle.prefixe, numero);
        cle.numero = numero;
        m_clesInventaires[app.ListeDepots[i].code.c_str()] = cle;
    }
}

CPreparationInventaire::~CPreparationInventaire() = default;

// Taken from the head of the record in m_piece, so it means something only once PrepareDocument
// has succeeded.
sPieceKey CPreparationInventaire::Cle() const {
    sPieceKey cle;
    std::memcpy(&cle, m_piece.GetBuffer(), sizeof cle);
    return cle;
}

// Settles which document EcritLignes will fill: the warehouse's open one or a new one. m_nouveau
// records the outcome, and Annule relies on it to leave a continued document alone. When the
// warehouse reports an open inventory whose document cannot be read, it fails and creates nothing.
bool CPreparationInventaire::PrepareDocument() {
    m_nouveau = false;
    const char* depot = m_choix.depot.c_str();
    if (!CDepot::IsInventaireValide(depot)) {
        sPieceKey key;
        key.type = int8_t(tx::documents::kInventaire);
        int32_t numero = 0;
        CDepot::GetCleDernierInventaire(depot, key.prefixe, numero);
        key.numero = numero;
        if (m_piece.GetEqualPiece(key) < 0)
            return false;
        // A rotating inventory is prepared beside an open rotating one; otherwise the open
        // inventory takes the new items. A validated one is never added to, whatever the
        // warehouse still says.
        if (!tx::documents::IsInventaireValide(m_piece.Rec()) &&
            (m_piece.Rec().InventaireTournant() == 0 || !m_choix.tournant)) {
            // New lines must go where the continued document counts, so its warehouse replaces the
            // chosen one. `depot` points into the old string and must not be used after this
            // assignment.
            m_choix.depot = std::string(TexteChampZ(m_piece.Rec().CodeDepot()));
            if (!m_plusieursDepots)
                m_choix.depot = AppTables::Get().DepotDefaut().c_str();
            return true;
        }
    }
    // Set before the creation, because CreePieceInventaire calls Annule on failure and Annule does
    // nothing for a document that is not new.
    m_nouveau = true;
    return CreePieceInventaire();
}

// Three writes in order: the company's counter, the document, then the warehouses' note of the
// inventory in progress. A failed insertion puts the counter back; a failure at the warehouses
// also deletes the document, through Annule.
bool CPreparationInventaire::CreePieceInventaire() {
    m_piece.InitBuffer();
    tx::rec::Piece piece = m_piece.Rec();
    piece.SetTypePiece(tx::documents::kInventaire);
    piece.SetInventaireTournant(m_choix.tournant ? 1 : 0);
    piece.SetPrefixe(PrefixeTexte(m_choix.numero.prefixe).c_str());
    piece.SetNumero(m_choix.numero.numero);
    CSociete societe;
    if (societe.ReadSociete() < 0 ||
        !societe.SetCompteurPiece(tx::documents::kInventaire, m_choix.numero))
        return false;
    piece.SetDatePiece(m_choix.date);
    piece.SetCodeDepot(m_choix.depot.c_str());
    if (m_piece.Insert() < 0) {
        RestaureCompteur();
        return false;
    }
    CDepot depots;
    // Null means that no warehouse is singled out: either there is only one, or the user chose
    // none in particular.
    const char* code =
        m_plusieursDepots && !m_choix.depot.empty() ? m_choix.depot.c_str() : nullptr;
    const int32_t numero = m_choix.numero.numero;
    // A document the warehouses do not know as in progress is not kept.
    if (!depots.SetInventaire(code, &m_choix.date, m_choix.numero.prefixe, &numero, false,
                              m_choix.tournant)) {
        Annule();
        return false;
    }
    return true;
}

// Acts only on a document created by this run. m_piece must still be positioned on it, since the
// current record is the one deleted.
void CPreparationInventaire::Annule() {
    if (!m_nouveau)
        return;
    m_piece.DeleteOne(m_piece.GetCurrent());
    RestaureCompteur();
}

// An empty prefix together with number 0 means that no counter was saved, and nothing is written.
// An empty prefix with number 41 is a real counter and is put back. A failure here is not
// reported, the caller being already on its way out.
void CPreparationInventaire::RestaureCompteur() {
    const sNumeroPiece& sauve = m_choix.compteurSauve;
    if (sauve.prefixe[0] != 0 || sauve.numero != 0) {
        CSociete societe;
        if (societe.ReadSociete() >= 0)
            (void)societe.SetCompteurPiece(tx::documents::kInventaire, sauve);
    }
}

// The tests are cumulative: an item must pass them all. Stock and status rules come first and hold
// even when all items are chosen. The suppliers come last because they need a walk through the
// item's links.
bool CPreparationInventaire::ArticleChoisi(CArticle& articles) const {
    const tx::rec::Article a = articles.Rec();
    if (articles.IsNonStocke(true))
        return false;
    // Statuses 2 and 0 are let in only by the company's two options, which EcritLignes reads
    // before the walk.
    if ((a.Statut() == 2 && !m_avecSommeil) || (a.Statut() == 0 && !m_avecNonFacturables))
        return false;
    if (m_choix.tousArticles)
        return true;
    if (!m_choix.articles.Admet(TexteChampZ(a.Code())) ||
        !m_choix.familles.Admet(TexteChampZ(a.CodeFam())) ||
        !m_choix.masters.Admet(TexteChampZ(a.CodeArtMaster())) ||
        !m_choix.localisations.Admet(TexteChampZ(a.TexteFam3())) ||
        !m_choix.collections.Admet(TexteChampZ(a.CodeCollection())))
        return false;
    if (!m_choix.fournisseurs.active)
        return true;
    // One supplier within the range is enough, whatever the item's others. An item without any
    // supplier link is left out when this range is active.
    CArtFourn liens;
    liens.SetReadLinks(false);
    liens.SetRangeArticle(TexteChampZ(a.Code()));
    for (int32_t pos = liens.GetFirst(); pos >= 0; pos = liens.GetNext())
        if (m_choix.fournisseurs.Admet(TexteChampZ(liens.Rec().CodeFournisseur())))
            return true;
    return false;
}

// The walk starts on the key of the first range chosen; the other ranges (the locations, which
// no key orders, among them) are tested item by item.
void CPreparationInventaire::PositionneDepart(CArticle& articles) const {
    // Both bounds are brought to the width of the key's field before they limit the walk.
    const auto plage = [&articles](int key, const PlageCodes& p, size_t width) {
        const std::string de = KeyText(p.de, width), a = KeyText(p.a, width);
        articles.SetKeyRange(key, de.data(), int(width), a.data(), int(width));
    };
    // Only one range can drive the walk, so the order of these tests decides which. With families
    // and collections both chosen, the walk follows the families on key 2 and ArticleChoisi drops
    // the items outside the collections. Suppliers or locations alone lead to the full walk on key
    // 0.
    if (m_choix.tousArticles)
        articles.SetCurKey(0);
    else if (m_choix.articles.active)
        plage(0, m_choix.articles, 17);
    else if (m_choix.masters.active)
        plage(8, m_choix.masters, 8);
    else if (m_choix.familles.active)
        plage(2, m_choix.familles, 9);
    else if (m_choix.collections.active)
        plage(7, m_choix.collections, 7);
    else
        articles.SetCurKey(0);
}

// Needs the document settled by PrepareDocument. Walks the items, keeps those ArticleChoisi
// accepts and writes their lines in batches, each in its own transaction. Batches already closed
// stay written whatever happens later, so an interrupted or failed run can leave part of the lines
// in the document.
CPreparationInventaire::Fin CPreparationInventaire::EcritLignes(IProgressDlg* progress) {
    CSociete societe;
    if (societe.ReadSociete() >= 0) {
        m_avecSommeil = societe.Rec().StockAvecSommeil() != 0;
        m_avecNonFacturables = societe.Rec().StockAvecNonFacturables() != 0;
    }
    // Must come before the first line is written: it gives the items to pass over and the number
    // from which the new lines go on.
    LitLignesExistantes();
    CArticle articles;
    PositionneDepart(articles);
    for (int32_t pos = articles.GetFirst(); pos >= 0; pos = articles.GetNext()) {
        // Cancelling keeps the lines of the open batch: it is committed, and the result is a
        // failure only if that commit fails.
        if (progress != nullptr && progress->IsCancelled())
            return ClotLot() ? Fin::Interrompue : Fin::Echouee;
        if (!ArticleChoisi(articles))
            continue;
        // Opened at the first item chosen after the previous batch closed, so a walk that chooses
        // nothing starts no transaction.
        if (m_lot == nullptr) {
            m_lot = std::make_unique<TableTransaction>(*m_piece.Lignes());
            if (!m_lot->Started())
                return Fin::Echouee;
        }
        // Only 2 stops the run; a blocked item (1) is passed over and the walk goes on.
        if (AjouteArticle(articles) == 2) {
            // The batch goes back whole.
            (void)m_lot->Finish(false);
            m_lot.reset();
            // The total already includes the batch: with 200 lines committed and 37 in the batch,
            // 237 goes back to 200.
            m_lignesEcrites -= m_lignesLot;
            m_lignesLot = 0;
            return Fin::Echouee;
        }
        // The limit counts lines and is tested between items, so an item's warehouses stay in one
        // batch. At 199 lines, an item counted in three warehouses brings the batch to 202 before
        // it is closed.
        if (m_lignesLot >= kLignesParLotInventaire && !ClotLot())
            return Fin::Echouee;
        if (progress != nullptr)
            progress->SetTexts(std::string(TexteChampZ(articles.Rec().Code())).c_str(),
                               std::string(TexteChampZ(articles.Rec().Designation())).c_str());
    }
    return ClotLot() ? Fin::Terminee : Fin::Echouee;
}

// Having no open batch counts as success, so the exits of the walk can call this without a test.
// When the commit fails, the batch's lines are taken off the total.
bool CPreparationInventaire::ClotLot() {
    if (m_lot == nullptr)
        return true;
    const bool ok = m_lot->Finish(true);
    m_lot.reset();
    if (!ok)
        m_lignesEcrites -= m_lignesLot;
    m_lignesLot = 0;
    return ok;
}

// The items (and warehouses) the document counts already, and its last line number.
void CPreparationInventaire::LitLignesExistantes() {
    m_existantes.clear();
    m_numLigne = 0;
    CLigne lignes;
    lignes.SetReadLinks(false);
    const sPieceKey cle = Cle();
    lignes.SetKeyRange(0, &cle, int(sizeof cle), nullptr, 0);
    for (int32_t pos = lignes.GetFirst(); pos >= 0; pos = lignes.GetNext()) {
        m_existantes.insert(CleLigne(std::string(TexteChampZ(lignes.Rec().CodeArticle())),
                                     std::string(TexteChampZ(lignes.Rec().CodeDepot()))));
        m_numLigne = std::max(m_numLigne, int32_t(lignes.Rec().NumLigne()));
    }
}

std::string CPreparationInventaire::CleLigne(const std::string& article,
                                             const std::string& depot) const {
    // The separator keeps pairs apart that would otherwise join into the same text, such as "AB"
    // with "C" and "A" with "BC". With a single warehouse the item alone identifies the line,
    // whatever warehouse code the line carries.
    return m_plusieursDepots ? article + '\x01' + depot : article;
}

// Read from the document and not from the choice, since the two numbers differ when an open
// inventory is continued.
sNumeroPiece CPreparationInventaire::NumeroDocument() const {
    const sPieceKey cle = Cle();
    sNumeroPiece numero;
    std::memcpy(numero.prefixe, cle.prefixe, sizeof numero.prefixe);
    numero.numero = cle.numero;
    return numero;
}

// Answers 0 when the line may be written, 1 when a validated inventory blocks the item, 2 when
// another open inventory excludes this warehouse, 3 when the rotating entry cannot be written.
// Results 1 and 2 add to m_conflits; 3 does not.
int CPreparationInventaire::Conflit(const std::string& article, const std::string& depot) {
    CArtInventaire inventaires;
    const EDate valide = inventaires.GetDateInventaire(article, depot, 1);
    // The new date must be strictly later: after an inventory validated on the 10th, a count dated
    // the 10th is refused and one dated the 11th passes. No valid date means nothing to compare
    // with.
    if (valide.IsValid() && !(m_choix.date > valide)) {
        // Read only for the reference to show; if the read fails, the conflict is still listed,
        // with an empty reference.
        const bool lu = inventaires.GetEqualArtDepot(article, depot, 1) >= 0;
        m_conflits.push_back(
            {article, lu ? std::string(TexteChampZ(inventaires.Rec().ReferenceInventaire())) : "",
             depot});
        return 1;
    }
    const sNumeroPiece cle = NumeroDocument();
    // An entry that carries this document's own number is no conflict, which lets a continued
    // inventory meet its own entries.
    if (inventaires.GetEqualArtDepot(article, depot, 0) >= 0 &&
        !MemeInventaire(inventaires.Rec(), cle)) {
        m_conflits.push_back(
            {article, std::string(TexteChampZ(inventaires.Rec().ReferenceInventaire())), depot});
        return 2;
    }
    if (m_choix.tournant) {
        const EDate complet = CDepot::GetDateInventaireEnCours(depot.c_str());
        if (complet.IsValid() && !(m_choix.date > complet)) {
            const sNumeroPiece& ouvert = m_clesInventaires[depot];
            m_conflits.push_back(
                {article, ReferenceInventaire(ouvert.prefixe, ouvert.numero), depot});
            return 2;
        }
        // Done last, once no refusal is possible any more, so a refused item gets no entry. A
        // complete inventory writes none here.
        if (!inventaires.EnregistreInventaire(article, depot, cle.prefixe, cle.numero, m_choix.date,
                                              true))
            return 3;
    }
    return 0;
}

// Answers 0 when the item is dealt with, 1 when it is blocked and 2 on a failure that must undo
// the batch. These are not Conflit's codes: its 2 only skips a warehouse, and its 3 becomes 2
// here.
int CPreparationInventaire::AjouteArticle(CArticle& articles) {
    const std::string article(TexteChampZ(articles.Rec().Code()));
    std::vector<std::string> depots;
    // No warehouse chosen among several means one line for each warehouse listed.
    if (m_plusieursDepots && m_choix.depot.empty()) {
        const AppTables& app = AppTables::Get();
        for (size_t i = 1; i < app.ListeDepots.size(); ++i)
            depots.emplace_back(app.ListeDepots[i].code.c_str());
    } else {
        depots.push_back(m_choix.depot);
    }
    for (const std::string& depot : depots) {
        // Tested before Conflit, so a line already in the document keeps its quantity and its item
        // is not registered again.
        if (m_existantes.count(CleLigne(article, depot)) != 0)
            continue;
        switch (Conflit(article, depot)) {
        case 1:
            // Blocked: no line in this warehouse nor the ones that follow.
            return 1;
        case 2:
            // Goes on to the next warehouse: inside the switch, this applies to the enclosing
            // loop.
            continue;
        case 3:
            return 2;
        default:
            break;
        }
        if (!EcritLigne(articles, depot))
            return 2;
    }
    return 0;
}

bool CPreparationInventaire::EcritLigne(CArticle& articles, const std::string& depot) {
    CLigne& lignes = *m_piece.Lignes();
    lignes.InitBuffer();
    tx::rec::Ligne ligne = lignes.Rec();
    const sPieceKey cle = Cle();
    // The document's key heads the line record; LitLignesExistantes finds the lines again by it.
    std::memcpy(ligne.Data(), &cle, sizeof cle);
    ligne.SetNumLigne(++m_numLigne);
    ligne.SetTypeLigne(CLigne::kArticle);
    const tx::rec::Article a = articles.Rec();
    ligne.SetCodeArticle(a.Code());
    ligne.SetCodeDepot(depot.c_str());
    ligne.SetDateLigne(m_choix.date);
    // Unit value, description and measures; then the stock on record in the warehouse at the
    // inventory's date, or the item's own stock in a single warehouse.
    lignes.InitFromArticleStock(articles, tx::documents::kInventaire);
    double theorique = a.StockReel();
    if (m_plusieursDepots) {
        tx::stats::CStatArt stats(0, false);
        theorique = stats.StockALaDate(TexteChampZ(a.Code()), depot, m_choix.date);
    }
    ligne.SetStockTheorique(theorique);
    // With 12 on record, proposing the stock gives a quantity of 12 and a difference of 0;
    // otherwise the quantity is 0 and the difference -12 until a count is entered.
    const double compte = m_choix.proposeStock ? theorique : 0.0;
    ligne.SetQuantite(compte);
    ligne.SetEcartInventaire(compte - theorique);
    // Posted as the stock window posts the lines it saves, which it takes back before it
    // writes the document again (and deleting the document takes them back too).
    if (!DocumentEffects::Get().PosteLigne(lignes.GetBuffer(), m_piece.GetBuffer(), true) ||
        lignes.Insert() < 0)
        return false;
    // Reached only once the line is posted and inserted. The key is built as in
    // LitLignesExistantes, so the same item and warehouse cannot get a second line in this run.
    m_existantes.insert(CleLigne(std::string(TexteChampZ(a.Code())), depot));
    ++m_lignesEcrites;
    ++m_lignesLot;
    return true;
}

} // namespace tx::stock
