#include "cards/consult/MvtLignes.h"

#include "dictionary/rec/Article.h"
#include "dictionary/rec/Piece.h"
#include "tables/base/TextesCles.h"
#include "tables/items/CArticle.h"

#include <algorithm>
#include <cstring>
#include <vector>

using namespace tx::documents;

namespace {

constexpr int kKeyArticleDate = 1;
constexpr int kKeyArticleKindDateLignes = 7;
constexpr int kKeyArticleKindDateComposants = 5;

// The kinds that move stock, as the tab of every kind lists them.
bool BougeStock(int kind) {
    switch (kind) {
    case kInventaire:
    case kReception:
    case kFactureFournisseur:
    case kEntreeStock:
    case kBonLivraison:
    case kFacture:
    case kSortieStock:
    case kOrdreFabrication:
    case kTransfert:
        return true;
    default:
        return false;
    }
}

bool DansPeriode(const MvtCriteres& criteres, const EDate& date) {
    return !(date < criteres.debut) && !(criteres.fin < date);
}

// Reads the document of a line or component record (kind, prefix, number at its start).
bool LitPiece(CPiece& piece, const unsigned char* record) {
    int32_t prefix = 0, number = 0;
    std::memcpy(&prefix, record + 1, sizeof prefix);
    std::memcpy(&number, record + 5, sizeof number);
    return piece.GetEqualPiece(char(record[0]), prefix, number) >= 0;
}

bool HorsStock(std::string_view code) {
    CArticle items;
    return items.GetEqualCode(code) >= 0 && items.Rec().bNonStocke() != 0;
}

// Not dated before the last inventory of the item in the warehouse.
bool ApresInventaire(CArtInventaire& inventaires, std::string_view article, std::string_view depot,
                     const EDate& date) {
    return !date.IsValid() || !(date < inventaires.GetDateInventaire(article, depot, 1));
}

} // namespace

namespace tx::consult {

bool MouvementListe(const MvtCriteres& criteres, int kind, const tx::rec::Piece& piece,
                    bool horsStock) {
    if (criteres.kind == MvtCriteres::kAllKinds && !BougeStock(kind))
        return false;
    // An inventory moves the stock once carried into it; a delivery note or a reception no
    // longer does once invoiced (its invoice does).
    if (kind == kInventaire)
        return piece.EtatTransfert() != 0;
    if (kind == kBonLivraison || kind == kReception)
        return piece.EtatTransfert() == 0 && !horsStock;
    return true;
}

void SetRangeMouvements(EDataTable& table, const MvtCriteres& criteres, std::string_view article,
                        bool composants) {
    const std::string code = KeyText(article, tx::rec::Ligne::kCodeArticleWidth);
    // A date's key bytes, as a line record holds them.
    std::vector<unsigned char> record(tx::rec::Ligne::kBufferLength, 0);
    const auto date = [&](const EDate& d) {
        tx::rec::Ligne(record.data()).SetDateLigne(d);
        return std::string(reinterpret_cast<const char*>(record.data()) +
                               tx::rec::Ligne::kDateLigneOffset,
                           tx::rec::Ligne::kDateLigneWidth);
    };
    std::string low = code, high = code;
    int key = kKeyArticleDate;
    if (criteres.kind != MvtCriteres::kAllKinds) {
        key = composants ? kKeyArticleKindDateComposants : kKeyArticleKindDateLignes;
        low += char(criteres.kind);
        high += char(criteres.kind);
    }
    low += date(criteres.debut);
    high += date(criteres.fin);
    table.SetCurKey(key);
    table.SetKeyRange(key, low.data(), int(low.size()), high.data(), int(high.size()));
}

} // namespace tx::consult

CMvtLigne::CMvtLigne(const MvtCriteres& criteres) : m_criteres(criteres) {
    SetHeader(m_piece.GetBuffer());
}

void CMvtLigne::CalcExtensions() {
    // A line whose document cannot be read keeps its stored amounts.
    m_pieceLue = LitPiece(m_piece, GetBuffer());
    if (m_pieceLue)
        CLigne::CalcExtensions();
    tx::rec::Ligne line = Rec();
    // A transfer seen from the warehouse it leaves.
    if (!m_criteres.depot.empty() && line.TypePiece() == kTransfert &&
        TexteChampZ(line.CodeDepot()) == m_criteres.depot)
        line.SetQuantite(-line.Quantite());
}

bool CMvtLigne::IsInFilter() {
    const tx::rec::Ligne line = Rec();
    if (!m_criteres.devise.empty() && TexteChampZ(line.CodeDevise()) != m_criteres.devise)
        return false;
    std::string_view depot = TexteChampZ(line.CodeDepot());
    if (!m_criteres.depot.empty() && depot != m_criteres.depot) {
        // A transfer into the warehouse chosen.
        if (line.TypePiece() != kTransfert ||
            TexteChampZ(line.CodeDepotDestination()) != m_criteres.depot)
            return false;
        depot = m_criteres.depot;
    }
    if (line.TypeLigne() != CLigne::kArticle || !DansPeriode(m_criteres, line.DateLigne()))
        return false;
    const std::string_view article = TexteChampZ(line.CodeArticle());
    if (!ApresInventaire(m_inventaires, article, depot, line.DateLigne()) || !m_pieceLue)
        return false;
    const int kind = line.TypePiece();
    const bool horsStock = (kind == kBonLivraison || kind == kReception) && HorsStock(article);
    return tx::consult::MouvementListe(m_criteres, kind, m_piece.Rec(), horsStock);
}

CMvtLigneCompo::CMvtLigneCompo(const MvtCriteres& criteres) : m_criteres(criteres) {
    SetHeader(m_piece.GetBuffer());
}

void CMvtLigneCompo::CalcExtensions() {
    m_pieceLue = LitPiece(m_piece, GetBuffer());
    if (m_pieceLue)
        CLigneComp::CalcExtensions();
}

bool CMvtLigneCompo::IsInFilter() {
    const tx::rec::LigneComp component = Rec();
    if (!m_criteres.devise.empty() && TexteChampZ(component.CodeDevise()) != m_criteres.devise)
        return false;
    if (!m_criteres.depot.empty() && TexteChampZ(component.CodeDepot()) != m_criteres.depot)
        return false;
    if (!DansPeriode(m_criteres, component.DateLigne()))
        return false;
    const std::string_view article = TexteChampZ(component.CodeArticle());
    if (!ApresInventaire(m_inventaires, article, m_criteres.depot, component.DateLivraison()) ||
        !m_pieceLue)
        return false;
    const int kind = component.TypePiece();
    const bool horsStock = (kind == kBonLivraison || kind == kReception) && HorsStock(article);
    return tx::consult::MouvementListe(m_criteres, kind, m_piece.Rec(), horsStock);
}
