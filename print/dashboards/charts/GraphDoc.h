// The chart window's document: the statistics of one record of a master-file list over the
// last twelve months, computed once when the window opens (a new chart needs a new command).
#pragma once

#include "platform/ui/Document.h"
#include "print/dashboards/charts/GraphFigures.h"

#include <vector>

class CDocTemplate;

class CTarlenGraphDoc : public CDocument {
    DECLARE_DYNCREATE(CTarlenGraphDoc)
public:
    // Fills the document from the record the chart was asked for (none: an empty chart).
    BOOL OnNewDocument() override;
    uint32_t GetKind() const { return m_figures.source; }
    const tx::print::charts::GraphFigures& Figures() const { return m_figures; }

protected:
    // A document of another source (the dashboard) gives its own figures.
    tx::print::charts::GraphFigures& MutableFigures() { return m_figures; }

private:
    tx::print::charts::GraphFigures m_figures;
};

namespace tx::print::charts {

// The chart windows' document template (4594).
CDocTemplate* NewGraphTemplate();
// Opens a chart of the record of `table` (a master-file table) held in `record` (command 6211
// of the lists).
void OpenGraph(CDocTemplate& charts, uint32_t table, const unsigned char* record);

} // namespace tx::print::charts
