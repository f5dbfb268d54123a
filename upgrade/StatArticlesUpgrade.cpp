// The item statistics of an older version kept purchases and sales in two further blocks of
// monthly pairs; they are folded into the entries and the exits. The folded blocks keep their
// values, so the fold must never run twice: it is committed in batches with the place it reached
// (Reprise), and the opening commits its end with its marker. When the data recalculation is
// to follow in the same opening, the fold would be cleared with every item statistic: it is left
// out, and a fold an earlier opening left half done is dropped with its marker.
#include "upgrade/UpgradeSteps.h"

#include "tables/stats/CStatArt.h"
#include "upgrade/StepSupport.h"

namespace tx::upgrade {

bool UpgradeStatArticles(IProgressDlg* dialog, bool refaitesEnsuite) {
    tx::stats::CStatArt stats(0, false);
    Reprise reprise(tx::dossier::UpgradeStep::UpgradeStatArticles);
    if (refaitesEnsuite)
        return reprise.End(stats);
    PhaseProgress progress(dialog, 0, Chaine(), &reprise);
    const auto texts = [&] { return Lignes(stats.Rec().CodeArticle()); };
    return ForEachRecord(stats, progress, 0, texts,
                         [&] {
                             tx::rec::StatArt rec = stats.Rec();
                             for (int i = 0; i < tx::rec::StatArt::kEntreesCount; ++i) {
                                 rec.SetEntrees(i, rec.Entrees(i) + rec.Achats(i));
                                 rec.SetSorties(i, rec.Sorties(i) + rec.Ventes(i));
                             }
                             return Written(stats.EDataTable::Update(-1));
                         }) &&
           reprise.End(stats);
}

} // namespace tx::upgrade
