// Stock status between dates inside months, replayed on a private copy.
#include "tables/stats/CStatArtEtatStock.h"

#include "core/Rounding.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/LigneComp.h"
#include "dictionary/rec/Piece.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/company/CSociete.h"
#include "tables/stats/QuantiteAPoster.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kinds = tx::documents;
using tx::engine::View;

namespace tx::stats {

namespace {

// Computes a period to the day from monthly records by moving movements between months in a
// private copy, m_copie. CalcStat decides which ends cut a month, has Copie load the year records,
// then calls Deplace once per cut end. Deplace goes through the document lines and the kit
// components, rebuilds the movement each one posted and hands it to Rejoue, which takes it off and
// posts it at its new date. The copy has to be filled before any replay and read only after both
// ends are done. The line, component, document and item tables are shared cursors that the helpers
// reposition.
bool Dans(const EDate& d, const EDate& du, const EDate& au) {
    return d.IsValid() && !(d < du) && !(au < d);
}

// A (item code, date) key: the item code's field, then the date's four bytes.
template <class R> std::string CleArticleDate(std::string_view code, const EDate& date) {
    // A blank record is filled through its own setter so that the date gets the byte layout the
    // table stores, and the four bytes are then lifted from its field. Two such keys with the same
    // item code bound a date range on that item.
    std::vector<unsigned char> buffer(R::kBufferLength, 0);
    R r(buffer.data());
    r.SetDateLigne(date);
    const char* octets = reinterpret_cast<const char*>(buffer.data());
    return KeyText(code, R::kCodeArticleWidth) + std::string(octets + R::kDateLigneOffset, 4);
}

// The document kinds whose lines post into the item statistics (quotes and deposit invoices
// do not).
bool Rejouable(int kind) {
    return (kind >= kinds::kInventaire && kind <= kinds::kEntreeStock) ||
           (kind >= kinds::kCommandeClient && kind <= kinds::kTransfert);
}

} // namespace

CStatArtEtatStock::CStatArtEtatStock(IMontantsVentes* montants)
    : CStatArt(0, true), m_lignes(tx::rec::Ligne::kTable), m_composants(tx::rec::LigneComp::kTable),
      m_pieces(tx::rec::Piece::kTable), m_montants(montants) {
    m_lignes.SetReadLinks(false);
    m_composants.SetReadLinks(false);
    m_pieces.SetReadLinks(false);
}

CStatArtEtatStock::~CStatArtEtatStock() = default;

std::unique_ptr<CStatArt> CStatArtEtatStock::Clone() const {
    // The clone gets its own copy and cursors but shares the m_montants pointer, which therefore
    // has to outlive the clones too. Without this override the warehouses being summed would be
    // computed by whole months.
    return std::make_unique<CStatArtEtatStock>(m_montants);
}

int CStatArtEtatStock::CalcStat(const tx::rec::Article& article, std::string_view depot,
                                const EDate& debut, const EDate& fin) {
    EDate finMois = fin;
    finMois.SetLastDayOfMonth();
    const bool coupeDebut = debut.IsValid() && debut.day != 1;
    const bool coupeFin = fin.IsValid() && fin.day != finMois.day;
    const std::string_view code = TexteChampZ(article.Code());
    // The copy is built only when an end falls inside a month: 1 to 31 March is computed directly
    // from the records, 10 to 20 March is not. Copie stays last in the test because it empties and
    // refills the private table.
    if ((!coupeDebut && !coupeFin) || !Copie(code, depot))
        return CStatArt::CalcStat(article, depot, debut, fin);
    if (coupeDebut) {
        // For a start on 10 March 2024, premier is 1 March, veille is 9 March and avant is 29
        // February, so movements of 1 to 9 March count in the opening.
        EDate premier = debut, veille = debut, avant = debut;
        premier.day = 1;
        veille.AddDays(-1);
        avant.day = 1;
        avant.AddDays(-1);
        Deplace(article, depot, premier, veille, avant);
    }
    if (coupeFin) {
        // For an end on 20 March, movements of 21 to 31 March go to 1 April, the first month
        // outside the period.
        EDate lendemain = fin, apres = finMois;
        lendemain.AddDays(1);
        apres.AddDays(1);
        Deplace(article, depot, lendemain, finMois, apres);
    }
    // The period read from the copy, written into this buffer as the base computation does.
    const std::vector<unsigned char> avant(GetBuffer(), GetBuffer() + GetSizeBuffer());
    const int result = m_copie.CStatArt::CalcStat(article, depot, debut, fin);
    // Both buffers have the same record layout, so the whole buffer can be carried over, computed
    // area included.
    std::memcpy(GetBuffer(), m_copie.GetBuffer(), avant.size());
    // The buffer's stored part stays the caller's.
    std::memcpy(GetBuffer(), avant.data(), tx::rec::StatArt::kStoredLength);
    return result;
}

bool CStatArtEtatStock::Copie(std::string_view code, std::string_view depot) {
    // The range is lifted first so that DeleteLoop empties the whole copy; records of a previous
    // item or warehouse, or those changed by an earlier replay, would distort the new computation.
    m_copie.SetKeyRange(0, nullptr, 0, nullptr, 0);
    if (!m_copie.DeleteLoop())
        return false;
    bool trouve = false;
    SetRangeCode(code, depot);
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext()) {
        std::memcpy(m_copie.GetBuffer(), GetBuffer(), tx::rec::StatArt::kStoredLength);
        if (m_copie.Insert() < 0)
            return false;
        trouve = true;
    }
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    return trouve;
}

void CStatArtEtatStock::Deplace(const tx::rec::Article& article, std::string_view depot,
                                const EDate& du, const EDate& au, const EDate& vers) {
    DeplaceLignes(article, depot, du, au, vers);
    DeplaceComposants(article, depot, du, au, vers);
}

// A line replays the value it posted when it keeps it. Older lines posted their whole
// quantity's value (orders included): going out of a stock-managed item at the average cost
// they kept, the others at their cost price.
double CStatArtEtatStock::Valeur(const tx::rec::Ligne& ligne, bool stocke) {
    if (ligne.bValeurStock() != 0)
        return ligne.ValeurStock();
    double unitaire =
        kinds::IsVente(ligne.TypePiece()) && stocke ? ligne.CoutMoyen() : ligne.PrixRevient();
    // A foreign document's line keeps its own currency's costs; it posted the dossier's.
    if (m_pieces.GetEqual(0, ligne.Data(), 9) >= 0) {
        // With a quantity of 3, a kept cost of 12.50 and a rate of 1.25, the unit cost becomes 10
        // and the value 30. The division is skipped for a zero rate, and the cost stays as it is
        // when the document is not found.
        const auto piece = View<tx::rec::Piece>(m_pieces);
        CSociete societe;
        const bool etrangere =
            !TexteChampZ(piece.CodeDevise()).empty() && societe.ReadSociete() >= 0 &&
            TexteChampZ(piece.CodeDevise()) != TexteChampZ(societe.Rec().CodeDevise());
        if (etrangere && piece.TauxDevise() != 0)
            DivideRound(unitaire, unitaire, piece.TauxDevise(), AppContext::Get().precisions.prix);
    }
    double valeur = ligne.Quantite() * unitaire;
    RoundDecimals(valeur, AppContext::Get().precisions.montant);
    return valeur;
}

void CStatArtEtatStock::DeplaceLignes(const tx::rec::Article& article, std::string_view depot,
                                      const EDate& du, const EDate& au, const EDate& vers) {
    using tx::rec::Ligne;
    const std::string_view code = TexteChampZ(article.Code());
    const std::string cle = KeyText(code, 17);
    // The family is read through m_articles below, so it must stand on this item. TypeKit moves it
    // to kit items, hence the fresh read on each call.
    if (m_articles.GetEqual(0, cle.data(), 17) < 0)
        return;
    std::vector<int32_t> vues;
    // By line date (key 1), then by movement date (key 8): a line is replayed once.
    for (int key : {1, 8}) {
        const std::string bas = CleArticleDate<Ligne>(code, du);
        const std::string haut = CleArticleDate<Ligne>(code, au);
        m_lignes.SetCurKey(key);
        m_lignes.SetKeyRange(key, bas.data(), int(bas.size()), haut.data(), int(haut.size()));
        for (int32_t pos = m_lignes.GetFirst(); pos >= 0; pos = m_lignes.GetNext()) {
            const auto l = View<Ligne>(m_lignes);
            const int kind = l.TypePiece();
            if (l.TypeLigne() != 1 || !Rejouable(kind) ||
                (kind == kinds::kTicket && l.TypeCaisse() == 3) ||
                (l.HorsStatistiques() != 0 && kind != kinds::kOrdreFabrication) ||
                !IsLignePieceStock(l.Data()))
                continue;
            // A line whose two dates both lie in the range is found under both keys. Rejoue
            // already moves both dates at once, so a second pass would take the movement off and
            // post it again twice over.
            if (std::find(vues.begin(), vues.end(), pos) != vues.end())
                continue;
            vues.push_back(pos);
            const tx::rec::Famille f = m_articles.Famille().Rec();
            PostageLigne p;
            p.quantite = QuantiteAPoster(l);
            p.valeur = Valeur(l, article.bNonStocke() == 0);
            p.avecMontants = m_montants != nullptr && kinds::IsVenteFacturee(kind);
            const MontantsVente montants = p.avecMontants ? m_montants->Ligne(l) : MontantsVente{};
            p.marge = montants.marge;
            // The family counts as not managing stock only when the record read really is the
            // item's family; if the codes differ, the default of true holds.
            p.familleStocke = !(f.CodeFam() == article.CodeFam() && f.bNonStocke() != 0);
            // Both sides of a transfer may post into this warehouse.
            for (bool reception : {false, true}) {
                // Only a transfer has a receiving side. Its two sides are tested separately
                // against the warehouse, since DepotPoste can give a different one for each.
                if (reception && kind != kinds::kTransfert)
                    break;
                p.reception = reception;
                if (DepotPoste(l, reception) != depot)
                    continue;
                StatMouvement m = m_copie.Mouvement(l, article, p, depot);
                // PostageLigne carries only the margin, so the net amounts are put on the movement
                // after it is built.
                m.netHT = montants.netHT;
                m.netTTC = montants.netTTC;
                Rejoue(m, article, depot, du, au, vers);
            }
        }
        m_lignes.SetKeyRange(key, nullptr, 0, nullptr, 0);
    }
}

// Lines of an inventory, or carrying the inventories' prefix, post once the inventory is
// validated (its closed flag).
bool CStatArtEtatStock::IsLignePieceStock(const unsigned char* record) {
    const char* octets = reinterpret_cast<const char*>(record);
    if (record[0] != 9 && TexteChampZ(std::string_view(octets + 1, 4)) != "INV")
        return true;
    unsigned char cle[9];
    std::memcpy(cle, record, sizeof cle);
    // The line's own key is reused with the kind forced to 9, so a line of another kind with the
    // INV prefix is checked against the inventory of the same number. A missing inventory document
    // counts as not validated.
    cle[0] = 9;
    return m_pieces.GetEqual(0, cle, int(sizeof cle)) >= 0 &&
           View<tx::rec::Piece>(m_pieces).EtatTransfert() != 0;
}

int CStatArtEtatStock::TypeKit(const unsigned char* composant) {
    // The component's key starts with its kit line's key (document, line number, order).
    if (m_lignes.GetEqual(0, composant, 21) < 0)
        return 0;
    const std::string kit = KeyText(View<tx::rec::Ligne>(m_lignes).CodeArticle(), 17);
    if (m_articles.GetEqual(0, kit.data(), 17) < 0)
        return 0;
    return m_articles.Rec().TypeArticle();
}

void CStatArtEtatStock::DeplaceComposants(const tx::rec::Article& article, std::string_view depot,
                                          const EDate& du, const EDate& au, const EDate& vers) {
    using tx::rec::LigneComp;
    const std::string_view code = TexteChampZ(article.Code());
    const std::string bas = CleArticleDate<LigneComp>(code, du);
    const std::string haut = CleArticleDate<LigneComp>(code, au);
    m_composants.SetCurKey(1);
    m_composants.SetKeyRange(1, bas.data(), int(bas.size()), haut.data(), int(haut.size()));
    const Precisions& prec = AppContext::Get().precisions;
    for (int32_t pos = m_composants.GetFirst(); pos >= 0; pos = m_composants.GetNext()) {
        const auto c = View<LigneComp>(m_composants);
        const int kind = c.TypePiece();
        if (TexteChampZ(c.CodeDepot()) != depot || !Rejouable(kind) || !IsLignePieceStock(c.Data()))
            continue;
        // Valued, as posted, at the quantity it posts.
        const double quantite = QuantiteComposantAPoster(c, kind, false);
        double valeur = quantite * (article.bNonStocke() == 0 ? c.CoutMoyen() : c.PrixRevient());
        RoundDecimals(valeur, prec.montant);
        std::optional<StatMouvement> m =
            m_copie.MouvementComp(c, article, quantite, valeur, TypeKit(c.Data()));
        // No movement means this component posted nothing for its kit, so there is nothing to take
        // off either.
        if (!m)
            continue;
        m->avecMontants = m_montants != nullptr && kinds::IsVenteFacturee(m->kind);
        if (m->avecMontants) {
            const MontantsVente montants = m_montants->Composant(c);
            m->netHT = montants.netHT;
            m->netTTC = montants.netTTC;
            m->marge = montants.marge;
        }
        Rejoue(*m, article, depot, du, au, vers);
    }
    m_composants.SetKeyRange(1, nullptr, 0, nullptr, 0);
}

void CStatArtEtatStock::Rejoue(const StatMouvement& m, const tx::rec::Article& article,
                               std::string_view depot, const EDate& du, const EDate& au,
                               const EDate& vers) {
    auto annee = [](const StatMouvement& x) {
        // The year record is chosen by the movement date, or by the line date when there is no
        // valid movement date.
        return x.dateMouvement.IsValid() ? x.dateMouvement.year : x.dateLigne.year;
    };
    // Nothing is posted at the new date unless the movement was first taken off, otherwise it
    // would count twice.
    if (!m_copie.OpenStat(article, depot, annee(m), true) || !m_copie.Poste(m, false))
        return;
    StatMouvement deplace = m;
    // Each date is tested on its own: a line dated 5 March with a movement on 12 March, replayed
    // for 1 to 9 March, changes only its line date. An invalid date stays invalid.
    for (EDate* d : {&deplace.dateLigne, &deplace.dateMouvement})
        if (Dans(*d, du, au))
            *d = vers;
    // The record is opened again because the move can change the year: 5 January moved to 31
    // December belongs to the previous year's record, created in the copy if missing.
    if (m_copie.OpenStat(article, depot, annee(deplace), true))
        m_copie.Poste(deplace, true);
}

} // namespace tx::stats
