// The report view of the print events log (see PrintEventsView.h).
#include "print/events/PrintEventsView.h"

#include "core/ResourceText.h"
#include "dictionary/rec/EventLog.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/Frame.h"
#include "print/events/PrintEventsParams.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"

#include <memory>

IMPLEMENT_DYNCREATE(CPrintEventsView, CTarlenAPView)

BEGIN_MESSAGE_MAP(CPrintEventsView, CTarlenAPView)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// The key of the window's settings, which is also its title.
Chaine EventsWindowKey() {
    return tx::core::ResourceText(tx::res::ids::kJournalEvenements);
}

// The report of the chosen events, in the order they were written.
class SPrintEventLog : public tx::print::SPrintOption {
public:
    explicit SPrintEventLog(const EPrintEventsParams& params) : Params(params) {
        ReportName = tx::rec::EventLog::kName;
        TableNumber = int32_t(tx::rec::EventLog::kTable);
        // The model last chosen for the log, else its first.
        Model = tx::print::SavedModel(ReportName);
        ModelPath = tx::print::GetModelPath(ReportName, Model);
    }
    const EPrintEventsParams& Params;
};

uint32_t ReportEventLog(tx::report::SReport* context) {
    auto& job = *static_cast<SPrintEventLog*>(context->job);
    tx::print::TReportTarlen report(context);
    EDataTable events{int(tx::rec::EventLog::kTable)};
    tx::print::AddInfosToReport(&job);
    tx::report::AddRubricToReport(tx::rec::EventLog::kName, events.GetBuffer(), job.ActivePrint());
    int played = 1;
    bool printed = false;
    for (int32_t pos = events.GetFirst(); pos >= 0 && played != 0; pos = events.GetNext())
        if (job.Params.IsInFilter(events.GetBuffer())) {
            played = report.PlayRecord(0);
            printed = true;
        }
    // A choice without events still shows an empty log.
    if (!printed)
        report.Start();
    report.End();
    return played != 0 ? 1 : 0;
}

} // namespace

void CPrintEventsView::OnInitialUpdate() {
    CTarlenAPView::OnInitialUpdate();
    const Chaine key = EventsWindowKey();
    m_settings.Load(key.c_str());
    if (CFrameWnd* frame = GetParentFrame())
        m_settings.RestoreWindowPlacement(frame, key.c_str());
}

void CPrintEventsView::OnDestroy() {
    if (CFrameWnd* frame = GetParentFrame())
        m_settings.SaveWindowPlacement(frame, EventsWindowKey().c_str());
    CTarlenAPView::OnDestroy();
}

void CPrintEventsView::CreateReport() {
    auto* doc = dynamic_cast<CPrintDoc*>(GetDocument());
    if (doc == nullptr || m_params == nullptr)
        return;
    auto job = std::make_unique<SPrintEventLog>(*m_params);
    job->EndCode = tx::print::kEndPreview;
    job->Document = doc;
    job.release()->Run(&ReportEventLog, m_params->Title(), nullptr);
}
