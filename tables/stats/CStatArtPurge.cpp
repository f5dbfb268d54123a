// The purge of an item's statistics at an inventory: once counted, the stock starts again from
// the count, so the movements before it leave the records that the stock is computed from.
#include "tables/stats/CStatArt.h"

#include "core/Rounding.h"
#include "dictionary/rec/Ligne.h"
#include "dossier/AppContext.h"
#include "tables/ArticleSociete.h"
#include "tables/TextesCles.h"

#include <cstring>
#include <vector>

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
    const tx::rec::Ligne trouvee(lignes.GetBuffer());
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
        if (zones.ventesAchats) {
            paires.emplace_back(l.ventes, m_layout.ventes);
            paires.emplace_back(l.achats, m_layout.achats);
        }
        for (auto [theirs, ours] : paires) {
            const int at = ours + 16 * (month - 1);
            side->CumulePaire(theirs, month, LitDouble(mien, at), LitDouble(mien, at + 8), false);
        }
        side->WriteStat(side->Position());
    }
}

bool CStatArt::PurgeStat(const tx::rec::Ligne& ligne, CArticle& articles, const EDate& date) {
    const int32_t posArticle = articles.GetCurrent();
    if (posArticle < 0 || !articles.Lock(posArticle))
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
    if (ligne.TypePiece() == 9)
        MajDernierInventaire(a, ligne);

    const int anneeLigne = ligne.DateLigne().year, moisLigne = ligne.DateLigne().month;
    double qe = a.QteEntrees(), ve = a.ValEntrees(), qs = a.QteSorties(), vs = a.ValSorties();
    SetRangeCode(code, depot);
    std::vector<int32_t> positions;
    for (int32_t pos = GetFirst(); pos >= 0; pos = GetNext())
        positions.push_back(pos);
    SetKeyRange(0, nullptr, 0, nullptr, 0);
    bool ok = true;
    for (size_t i = 0; ok && i < positions.size(); ++i) {
        if (RePos(positions[i]) < 0 || !Lock(positions[i]))
            return false;
        m_pos = positions[i];
        unsigned char* b = GetBuffer();
        const int year = Rec().Annee();
        bool change = false;
        if (i == 0) {
            // The first year's base goes, from the family and collection too.
            RetireCotes(a, depot, year, 0, {true, false, false});
            EcritDouble(b, m_layout.inventaireQte, 0);
            EcritDouble(b, m_layout.inventaireVal, 0);
            change = true;
        }
        const int dernierMois = year < anneeLigne ? 12 : year == anneeLigne ? moisLigne : 0;
        for (int m = 1; m <= dernierMois; ++m) {
            const int e = m_layout.entrees + 16 * (m - 1), s = m_layout.sorties + 16 * (m - 1);
            Retire(qe, LitDouble(b, e), p.quantite);
            Retire(ve, LitDouble(b, e + 8), p.montant);
            Retire(qs, LitDouble(b, s), p.quantite);
            Retire(vs, LitDouble(b, s + 8), p.montant);
            // The inventory's own month also forgets its base, sales and purchases, unless
            // the statistics are being recalculated from the documents; the family and the
            // collection lose the same figures, so that they stay the sums of their items.
            const bool moisInventaire = year == anneeLigne && m == moisLigne &&
                                        AppContext::Get().RecalculEnCours == 0;
            RetireCotes(a, depot, year, m, {moisInventaire, true, moisInventaire});
            for (int at : {e, e + 8, s, s + 8})
                EcritDouble(b, at, 0);
            if (moisInventaire) {
                EcritDouble(b, m_layout.inventaireQte, 0);
                EcritDouble(b, m_layout.inventaireVal, 0);
                for (int pair : {m_layout.ventes, m_layout.achats})
                    for (int at : {pair + 16 * (m - 1), pair + 16 * (m - 1) + 8})
                        EcritDouble(b, at, 0);
            }
            change = true;
        }
        if (change)
            ok = WriteStat(positions[i]) >= 0;
        else
            Unlock();
    }
    CloseStat();
    if (!ok)
        return false;
    a.SetQteEntrees(qe);
    a.SetValEntrees(ve);
    a.SetQteSorties(qs);
    a.SetValSorties(vs);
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

bool CStatArt::PurgeStatDepots(const tx::rec::Ligne& ligne, CArticle& articles,
                               const EDate& date) {
    std::vector<unsigned char> copie(ligne.Data(), ligne.Data() + tx::rec::Ligne::kBufferLength);
    tx::rec::Ligne l(copie.data());
    const auto& depots = ArticleSociete::Get().depots;
    for (size_t i = 1; i < depots.size(); ++i) {
        l.SetCodeDepot(depots[i].c_str());
        if (!PurgeStat(l, articles, date))
            return false;
    }
    return true;
}

} // namespace tx::stats
