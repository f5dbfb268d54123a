/*
 * Opens a chart window on one record and computes its figures once. OpenGraph leaves the table and
 * record in a static request, OpenDocumentFile creates the document by its runtime class, so no
 * argument can be handed over, and OnNewDocument picks the request up.
 */
#include "print/dashboards/charts/GraphDoc.h"

#include "platform/ui/DocTemplate.h"
#include "print/dashboards/charts/GraphView.h"
#include "windows/frames/EMDIChildWnd.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CTarlenGraphDoc, CDocument)

namespace {
// The record the next chart document is made for: set only while the command opens it.
struct GraphRequest {
    uint32_t table = 0;
    const unsigned char* record = nullptr;
};
GraphRequest& PendingGraphRequest() {
    static GraphRequest request;
    return request;
}
} // namespace

BOOL CTarlenGraphDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument())
        return FALSE;
    EDate today;
    today.Today();
    const GraphRequest& request = PendingGraphRequest();
    m_figures = tx::print::charts::ComputeGraphFigures(request.table, request.record, today);
    return TRUE;
}

namespace tx::print::charts {

CDocTemplate* NewGraphTemplate() {
    return new CMultiDocTemplate(4594, RUNTIME_CLASS(CTarlenGraphDoc), RUNTIME_CLASS(EMDIChildWnd),
                                 RUNTIME_CLASS(CGraphView));
}

void OpenGraph(CDocTemplate& charts, uint32_t table, const unsigned char* record) {
    PendingGraphRequest() = {table, record};
    charts.OpenDocumentFile(nullptr);
    // The record pointer is only borrowed for the call; once cleared, a document created by
    // another route gets an empty chart.
    PendingGraphRequest() = {};
}

} // namespace tx::print::charts
