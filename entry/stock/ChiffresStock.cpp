// The stock figures of an item, in total or in one warehouse.
#include "entry/stock/ChiffresStock.h"

#include "core/Loc.h"
#include "documents/CPiece.h"
#include "dossier/AppContext.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Wnd.h"
#include "tables/stats/CStatArt.h"

namespace tx::entry {

// The two lists follow the order of the ChiffreStock enum; swapping two values would show a figure
// in the wrong static without any error.
ChiffresStock CalcChiffresStock(const tx::rec::Article& a, const char* depot) {
    if (depot == nullptr || *depot == '\0')
        return {a.QteInventaire(), a.QteEntrees(),  a.QteSorties(),  a.StockReel(),
                a.QteCdeClient(),  a.QteCdeFourn(), a.StockVirtuel()};
    tx::stats::CStatArt stats(0, false);
    stats.InitBuffer();
    // No statistics in the warehouse: every figure is 0.
    if (stats.CalcStat(a, depot, EDate(), EDate()) == 0)
        stats.InitBuffer();
    const tx::rec::StatArt s = stats.Rec();
    return {s.InventaireQuantite(), s.FinEntreesQte(), s.FinSortiesQte(),  s.StockFinQte(),
            s.FinCdeCliQte(),       s.FinCdeFrnQte(),  s.StockVirtuelQte()};
}

// A null pointer writes an empty text into each static rather than zeros.
void AfficheChiffres(CWnd& window, const ChiffresStock* chiffres) {
    for (size_t i = 0; i < kStaticsChiffres.size(); ++i) {
        const Chaine text = chiffres ? ELoc::Instance().Language().FormatAmount(
                                           (*chiffres)[i], AppContext::Get().precisions.quantite)
                                     : Chaine();
        window.SetDlgItemText(int(kStaticsChiffres[i]), text.c_str());
    }
}

// Works on the caller's figures only. With a stock of 10, an entry of 4 gives 14 and an exit of 3
// gives 7; the virtual stock moves by the same amount. Other kinds change nothing.
void CompteLigne(ChiffresStock& chiffres, int kind, double quantite) {
    using namespace tx::documents;
    // A count replaces the last inventory quantity instead of adding to it, and leaves current and
    // virtual stock untouched.
    if (kind == kInventaire) {
        chiffres[kChiffreInventaire] = quantite;
        return;
    }
    if (kind == kEntreeStock)
        chiffres[kChiffreEntrees] += quantite;
    else if (kind == kSortieStock)
        chiffres[kChiffreSorties] += quantite;
    else
        return;
    const double sens = kind == kEntreeStock ? quantite : -quantite;
    chiffres[kChiffreStock] += sens;
    chiffres[kChiffreVirtuel] += sens;
}

bool CompteEgalTheorique() {
    // The literal is split after the accented letter because a hexadecimal escape takes every hex
    // digit that follows, and the next letter, e, is one.
    return ERegValue(ERegKey(kRegAppUser, "Inventaire"), "Stock R\xE9"
                                                         "el")
               .Get(1) != 0;
}

} // namespace tx::entry
