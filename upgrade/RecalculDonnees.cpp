// The data recalculation's run and its steps' order (see RecalculDonnees.h).
#include "upgrade/RecalculDonnees.h"

#include "core/AppServices.h"
#include "dictionary/rec/Piece.h"
#include "dictionary/rec/StatArt.h"
#include "dictionary/rec/StatArtMaster.h"
#include "dictionary/rec/StatCli.h"
#include "dictionary/rec/StatCollection.h"
#include "dictionary/rec/StatFamArt.h"
#include "dictionary/rec/StatFamCli.h"
#include "dictionary/rec/StatFamFrn.h"
#include "dictionary/rec/StatFrn.h"
#include "dictionary/rec/TableauBord.h"
#include "dossier/AppContext.h"
#include "dossier/DossierSeams.h"
#include "dossier/GDataTable.h"
#include "platform/engine/WalkResume.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "tables/company/SocieteOuverte.h"
#include "tables/stats/SArticleStock.h"
#include "tables/stats/StatEchRebuild.h"
#include "upgrade/RecalculRun.h"
#include "upgrade/StepSupport.h"
#include "upgrade/UpgradeSteps.h"

#include <utility>

namespace tx::upgrade {

namespace ids = tx::res::ids;

const std::array<uint32_t, 14> kEtapesRecalcul = {ids::kRecalcRazStatsFamillesArticles,
                                                  ids::kRecalcRazStatsFamillesClients,
                                                  ids::kRecalcRazStatsFamillesFournisseurs,
                                                  ids::kRecalcRazStatsArticles,
                                                  ids::kRecalcRazStatsClients,
                                                  ids::kRecalcRazSocClients,
                                                  ids::kRecalcRazStatsFournisseurs,
                                                  ids::kRecalcRazSocFournisseurs,
                                                  ids::kRecalcVerifReglements,
                                                  ids::kRecalcMajMouvementsStock,
                                                  ids::kRecalcMajPaiements,
                                                  ids::kMajEcheancier,
                                                  ids::kRecalcVerifEcheancier,
                                                  ids::kPreparationTableauBord};

size_t RecalculRun::s_postesEnMemoire = 20'000;

RecalculRun::~RecalculRun() = default;

size_t SetPostesEnMemoire(size_t records) {
    return std::exchange(RecalculRun::s_postesEnMemoire, records);
}

void RecalculRun::Etape(int index) {
    if (m_etape)
        m_etape(index);
}

void RecalculRun::Barre(int64_t count) {
    if (m_progress != nullptr) {
        m_progress->SetPos(0);
        m_progress->ShowProgressBar(true, int(count));
    }
}

bool RecalculRun::Avance() {
    if (m_progress != nullptr) {
        m_progress->StepIt();
        if (m_progress->IsCancelled())
            m_annule = true;
    }
    if (m_annule)
        return false;
    if (m_lots == nullptr || ++m_dansLot < Reprise::BatchSize())
        return true;
    m_dansLot = 0;
    return m_lots->CommitBatch();
}

bool RecalculRun::Vide(int table) {
    // The positions first (the records read without their links), then each record deleted by
    // its position: a walk that deletes as it goes starts its query again after every deletion.
    GDataTable records(table);
    records.SetReadLinks(false);
    WalkWholeTable(records, 0);
    for (const int32_t pos : PositionsOf(records))
        if (!records.DeleteOne(pos))
            return false;
    return true;
}

bool RecalculRun::Execute() {
    using namespace tx::rec;
    m_stock = std::make_unique<tx::stats::SArticleStock>();
    m_stock->DebutPasse(s_postesEnMemoire);
    Etape(0);
    if (!Vide(TableauBord::kTable) || !Vide(StatFamArt::kTable) || !Vide(StatCollection::kTable))
        return false;
    Etape(1);
    if (!Vide(StatFamCli::kTable))
        return false;
    Etape(2);
    if (!Vide(StatFamFrn::kTable))
        return false;
    Etape(3);
    if (!Vide(StatArt::kTable) || !Vide(StatArtMaster::kTable) || !RazArticles() || !RazMasters())
        return false;
    Etape(4);
    if (!Vide(StatCli::kTable))
        return false;
    Etape(5);
    if (!RazClients())
        return false;
    Etape(6);
    if (!Vide(StatFrn::kTable))
        return false;
    Etape(7);
    if (!RazFournisseurs())
        return false;
    Etape(8);
    CompteLignes();
    Etape(9);
    if (!RepareLignes() || !PostePieces())
        return false;
    Etape(10);
    if (!PostePaiements())
        return false;
    Etape(11);
    if (!PosteEcheances() || !EcritSoldes())
        return false;
    Etape(12);
    if (!VerifieLiens())
        return false;
    Etape(13);
    // The days' amounts still due, from the due dates as the run left them: each write of a
    // due date only moved its day by the difference, so a day that was wrong (or missing)
    // before stayed wrong. Then the customers' and families' statistics, the dashboard and the
    // days' turnover from the documents just posted.
    if (!tx::stats::RebuildStatEch(m_progress)) {
        m_annule = m_progress != nullptr && m_progress->IsCancelled();
        return false;
    }
    return !m_statistiques || RebuildStatistiques(m_progress);
}

namespace {

// The run, in one transaction or (`parLots`, when no other is open) in batches marked
// unfinished until the last. A completed run of either kind removes the mark an earlier one
// left.
RecalculFin Recalcule(IProgressDlg* progress, const std::function<void(int)>& etape,
                      RecalculBilan& bilan, bool statistiques, bool parLots) {
    bilan = RecalculBilan();
    DrapeauRecalcul drapeau;
    // Every document computed reads the company record: read once for the run, which does not
    // write it.
    CompanyInUse societe;
    GDataTable pieces(tx::rec::Piece::kTable);
    TableTransaction transaction(pieces);
    if (!transaction.Started())
        return RecalculFin::Echec;
    parLots = parLots && tx::engine::TransactionDepth() == 1;
    if (parLots && !tx::engine::WriteMarker(pieces, tx::dossier::kRecalculInacheve, "1"))
        return RecalculFin::Echec;
    RecalculRun run(progress, etape, bilan, statistiques, parLots ? &pieces : nullptr);
    const bool fait =
        run.Execute() && tx::engine::RemoveMarker(pieces, tx::dossier::kRecalculInacheve);
    if (!transaction.Finish(fait))
        return run.Annule() ? RecalculFin::Annule : RecalculFin::Echec;
    return RecalculFin::Fait;
}

} // namespace

RecalculFin RecalculDonnees(IProgressDlg* progress, const std::function<void(int)>& etape,
                            RecalculBilan& bilan, bool statistiques) {
    return Recalcule(progress, etape, bilan, statistiques, false);
}

bool RecalculerDonnees(IProgressDlg* progress, bool statistiques) {
    RecalculBilan bilan;
    return Recalcule(progress, {}, bilan, statistiques, true) == RecalculFin::Fait;
}

} // namespace tx::upgrade
