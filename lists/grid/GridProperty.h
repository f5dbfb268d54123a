// The property sheet "Propriétés" of a grid: the grid's columns over the fields of its table
// and of the tables it links to (page "Champs", for a grid over a table when columns may
// change), its line styles (page "Styles") and the highlights drawn from the saved filters of
// its table (page "Styles conditionnels", when its data source has saved filters). Changes reach
// the grid's settings and the grid on OK; Cancel leaves both as they were.
#pragma once

#include "lists/grid/GridPropData.h"
#include "lists/grid/GridPropertyHighlights.h"
#include "lists/grid/GridPropertyStyles.h"

#include <memory>
#include <vector>

class CGridProperty : public CPropertySheet {
public:
    CGridProperty(CGridSettings& settings, CGridCtrl& ctrl, bool columnsAllowed, CWnd* parent);
    ~CGridProperty() override;

    // Dictionary variables the "Champs" page never offers.
    void SetVariableList(const std::vector<uint32_t>& variables);
    // Tables whose fields the "Champs" page never offers through a link.
    void SetTableList(const std::vector<uint32_t>& tables);

    CGridPropData* GetFieldsPage() const { return m_fields.get(); }
    CGridPropertyStyles* GetStylesPage() const { return m_styles.get(); }
    CGridPropertyHighlights* GetHighlightsPage() const { return m_highlights.get(); }

private:
    std::unique_ptr<CGridPropData> m_fields;
    std::unique_ptr<CGridPropertyStyles> m_styles;
    std::unique_ptr<CGridPropertyHighlights> m_highlights;
};
