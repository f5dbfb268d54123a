// The purge of an item's statistics at an inventory: once counted, the stock starts again from
// the count, so the movements before it leave the records that the stock is computed from.
#include "tables/stats/CStatArt.h"

#include "core/Rounding.h"
#include "dictionary/rec/Ligne.h"
#include "dossier/AppContext.h"
#include "dossier/PieceKinds.h"
#include "platform/engine/RecordViews.h"
#include "tables/base/TextesCles.h"
#include "tables/items/ArticleSociete.h"

#include <cstring>
#include <vector>

namespace kinds = tx::documents;
using tx::engine::View;

namespace tx::stats {

namespace {

void Retire(double& total, double value, int decimals) {
    ApplyAmount(total, kAmountSubtract, value, decimals, true);
}

// The item's last inventory: the inventory line (kind 9, item line) of the item at that date
// and reference, when it exists; none otherwise.
void MajDernierInventaire(tx::rec::Article a, const tx::rec::Ligne& ligne) {
    a.SetDateInventaire(EDate());
    a.SetPrefixeInventaire("");
    a.SetNumeroInventaire(0);
    std::string key(2, '\0');
    key[0] = char(ligne.TypePiece());
    key[1] = 1;
    key += KeyText(a.Code(), 17);
    const EDate date = ligne.DateLigne();
    key.append(reinterpret_cast<const char*>(&date), sizeof date);
    key += KeyText(ligne.Prefixe(), 4);
    const int32_t numero = ligne.Numero();
    key.append(reinterpret_cast<const char*>(&numero), sizeof numero);
    GDataTable lignes(tx::rec::Ligne::kTable);
    if (lignes.GetEqual(5, key.data(), int(key.size())) < 0)
        return;
    const auto trouvee = View<tx::rec::Ligne>(lignes);
    a.SetDateInventaire(trouvee.DateLigne());
    a.SetPrefixeInventaire(trouvee.Prefixe());
    a.SetNumeroInventaire(trouvee.Numero());
}

} // namespace

void CStatArt::RetireCotes(const tx::rec::Article& article, std::string_view depot, int year,
                           int month, const ZonesPurgees& zones) {
    const std::pair<CStatAnnee*, std::string_view> sides[] = {
        {m_familles.get(), TexteChampZ(article.CodeFam())},
        {m_collections.get(), TexteChampZ(article.CodeCollection())},
    };
    const Precisions& p = AppContext::Get().precisions;
    const unsigned char* mien = GetBuffer();
    for (auto [side, code] : sides) {
        if (side == nullptr || code.empty() || !side->OpenStat(code, depot, year, false) ||
            !side->LockStat())
            continue;
        const StatLayout& l = side->Layout();
        if (zones.base) {
            side->Cumule(l.inventaireQte, LitDouble(mien, m_layout.inventaireQte), p.quantite,
                         false);
            side->Cumule(l.inventaireVal, LitDouble(mien, m_layout.inventaireVal), p.montant,
                         false);
        }
        std::vector<std::pair<int, int>> paires;
        if (zones.mouvements)
            paires = {{l.entrees, m_layout.entrees}, {l.sorties, m_layout.sorties}};
        for (auto [theirs, ours] : paires) {
            const int at = ours + 16 * (month - 1);
            side->CumulePaire(theirs, month, LitDouble(mien, at), LitDouble(mien, at + 8), false);
        }
        side->WriteStat(side->Position());
    }
}

bool CStatArt::PurgeStat(const tx::rec::Ligne& ligne, CArticle& articles, const EDate& date) {
    const int32_t posArticle = articles.GetCurrent();
    if (posArticle < 0 || articles.RePos(posArticle, true) != posArticle)
        return false;
    tx::rec::Article a = articles.Rec();
    const std::string code(TexteChampZ(a.Code()));
    const std::string depot(TexteChampZ(ligne.CodeDepot()));
    const Precisions& p = AppContext::Get().precisions;
    // The count that applied at the date leaves the item's inventory figures.
    const StatPeriode periode = CalculePeriode(*this, code, depot, date, date);
    double qteInv = a.QteInventaire(), valInv = a.ValInventaire();
    Retire(qteInv, periode.inventaire.qte, p.quantite);
    Retire(valInv, periode.inventaire.val, p.montant);
    a.SetQteInventaire(qteInv);
    a.SetValInventaire(valInv);
    if (ligne.TypePiece() == kinds::kInventaire)
        MajDernierInventaire(a, ligne);

    const int anneeLigne = ligne.DateLigne().year;
    CumulsPurges c{a.QteEntrees(), a.ValEntrees(), a.QteSorties(), a.ValSorties()};
    // The family and the collection lose the same figures, so that they stay the sums of
    // their items.
    const bool ok = PurgeAnnees(
        code, depot, ligne.DateLigne(), c, [&](int year, int month, bool moisInventaire) {
            RetireCotes(a, depot, year, month, {month == 0 || moisInventaire, month != 0});
        });
    CloseStat();
    if (!ok)
        return false;
    a.SetQteEntrees(c.qe);
    a.SetValEntrees(c.ve);
    a.SetQteSorties(c.qs);
    a.SetValSorties(c.vs);
    if (articles.Update(posArticle) < 0)
        return false;
    // The inventory line posted empty: the base of its year starts from nothing until the
    // counted lines are posted.
    const EDate mouvement = ligne.DateLivraison();
    const int annee = mouvement.IsValid() ? mouvement.year : anneeLigne;
    if (!OpenStat(articles.Rec(), depot, annee, true))
        return false;
    PostageLigne vide;
    return MajStatLigne(ligne, articles.Rec(), vide, true);
}

bool CStatArt::PurgeStatDepots(const tx::rec::Ligne& ligne, CArticle& articles, const EDate& date) {
    return PurgeDansChaqueDepot(
        ligne, [&](const tx::rec::Ligne& l) { return PurgeStat(l, articles, date); });
}

} // namespace tx::stats
