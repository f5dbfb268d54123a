/*
 * Builds the sheet from one to three pages, chosen once in the constructor from what the grid's
 * data source offers. A page that was not made stays a null pointer: the two setters then do
 * nothing, and the header's getters return null, which callers have to test.
 */
#include "lists/grid/GridProperty.h"

#include "lists/grid/GridData.h"
#include "lists/grid/GridSettings.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

CGridProperty::CGridProperty(CGridSettings& settings, CGridCtrl& ctrl, bool columnsAllowed,
                             CWnd* parent)
    : CPropertySheet(UINT(ids::kGridProperties), parent) {
    CGridData* data = ctrl.GetGridData();
    // A data source without a table has no fields to offer, so columnsAllowed alone does not bring
    // the page.
    if (columnsAllowed && data != nullptr && data->GetTable() != nullptr) {
        m_fields = std::make_unique<CGridPropData>(ctrl, settings);
        AddPage(m_fields.get());
    }
    m_styles = std::make_unique<CGridPropertyStyles>(ctrl, settings);
    AddPage(m_styles.get());
    if (data != nullptr && data->GetFilters() != nullptr) {
        m_highlights = std::make_unique<CGridPropertyHighlights>(ctrl, settings);
        AddPage(m_highlights.get());
    }
}

CGridProperty::~CGridProperty() {
    // The pages go with the sheet: their windows first, while the sheet still is one.
    if (IsWindow())
        DestroyWindow();
}

void CGridProperty::SetVariableList(const std::vector<uint32_t>& variables) {
    if (m_fields)
        m_fields->SetExcludedVariables(variables);
}

void CGridProperty::SetTableList(const std::vector<uint32_t>& tables) {
    if (m_fields)
        m_fields->SetExcludedTables(tables);
}
