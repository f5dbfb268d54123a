// The stock movements' work table filled with the lines of the period, and the command that
// prints them.
#include "core/ResourceText.h"
#include "print/framework/lists/PrintStockMovements.h"
#include "print/framework/lists/StockMovements.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "windows/controls/ProgressDialogs.h"

#include <string>

namespace tx::print {

namespace {

namespace ids = tx::res::ids;

// The key of the lines by line type and date: the item lines.
constexpr int kMvtLinesByType = 9;
constexpr uint8_t kMvtFilledItemLine = 1;
// A kit whose stock moves through its components only: its own lines are not written.
constexpr uint8_t kMvtFilledKit = 2;

// Pass one: the selected lines, then the component lines, copied into the scratch table under
// a progress window the user may cancel.
class StockMovementsWalk {
public:
    explicit StockMovementsWalk(SPrintMouvements& job)
        : m_job(job), m_lines(job), m_components(job), m_progress(nullptr, TRUE) {}
    ~StockMovementsWalk() { m_progress.DestroyWindow(); }

    bool Run() {
        m_progress.Create(nullptr);
        m_progress.SetCaption(tx::core::ResourceText(ids::kPreparationImpression).c_str());
        m_lines.SetReadLinks(false);
        m_components.SetReadLinks(false);
        m_lines.InitSegment(kMvtLinesByType, 0, &kMvtFilledItemLine, &kMvtFilledItemLine);
        m_lines.ApplySegments();
        for (int32_t pos = m_lines.GetFirst(); pos >= 0 && !Cancelled(); pos = m_lines.GetNext())
            Line();
        RangeWholeKey(m_components, 0);
        for (int32_t pos = m_components.GetFirst(); pos >= 0 && !Cancelled();
             pos = m_components.GetNext())
            if (ItemRead(m_components.Rec().CodeArticle()))
                m_job.AjouteComposant(m_progress, m_components);
        return !m_cancelled;
    }

private:
    bool Cancelled() { return m_cancelled = m_cancelled || m_progress.IsCancelled(); }

    bool ItemRead(std::string_view code) {
        m_progress.SetDetailText((std::string(code) + "\n").c_str());
        return m_job.Items.GetEqualCode(code) >= 0 && m_job.ItemKept();
    }

    void Line() {
        const bool bothSides = m_lines.BothSides;
        if (ItemRead(m_lines.Rec().CodeArticle()) &&
            m_job.Items.Rec().TypeArticle() != kMvtFilledKit)
            m_job.AjouteLigne(m_progress, m_lines, bothSides);
    }

    SPrintMouvements& m_job;
    CLignePrintMouvements m_lines;
    CLigneCompPrintMouvements m_components;
    CProgressPrintDlg m_progress;
    bool m_cancelled = false;
};

} // namespace

bool FillStockMovements(SPrintMouvements& job) {
    return StockMovementsWalk(job).Run();
}

bool PrintMouvements() {
    auto job = std::make_unique<SPrintMouvements>();
    const Chaine title = tx::core::ResourceText(ids::kApercuMouvementsStock);
    CDlgPrintMouvements dialog(job.get());
    job->EndCode = dialog.DoModal();
    if (!SetOutputForEndCode(*job, title) || !job->Builder->Create() || !FillStockMovements(*job))
        return false;
    job.release()->Run(&PrintMouvementsCallback, title, nullptr);
    return true;
}

} // namespace tx::print
