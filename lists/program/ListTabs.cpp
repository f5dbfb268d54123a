// The list window's another combo label and its tabs: a list of the items or of the master
// items (ranges in use) switches to the other table by its tabs, in the same window.
#include "lists/program/ProgramList.h"

#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Villes.h"
#include "lists/browse/ListCombos.h"
#include "lists/browse/SearchControls.h"
#include "lists/program/ListDoc.h"
#include "lists/program/ListTables.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "windows/controls/GEditCombo.h"

namespace ids = tx::res::ids;

void CBrowseViewTarlen::OnTableChanged() {
    if (m_tableId == tx::rec::Depart::kTable || m_tableId == tx::rec::Villes::kTable)
        Method()->SetAnother(ids::kAnotherCountry, ids::kAnotherCountryTip);
}

void CBrowseViewTarlen::InitTabs() {
    m_tabTables.clear();
    if (FieldTakesTabs(GetRequester()))
        m_tabTables = ItemTabTables(m_tableId);
    if (m_tabTables.empty()) {
        Tabs().ShowWindow(SW_HIDE);
        return;
    }
    FillTableTabs(Tabs(), m_tabTables, m_tableId);
    m_currentTab = Tabs().GetCurSel();
    Tabs().ShowWindow(SW_SHOW);
}

LRESULT CBrowseViewTarlen::OnModification(WPARAM wParam, LPARAM lParam) {
    // The switch waits for the tab strip's own handling to end.
    if (UINT(wParam) == IDC_LIST_TABS && int(lParam) != m_currentTab)
        PostMessage(WM_LIST_REBUILD_TAB);
    return 0;
}

LRESULT CBrowseViewTarlen::OnRebuildTab(WPARAM, LPARAM) {
    const int selected = Tabs().GetCurSel();
    if (selected < 0 || size_t(selected) >= m_tabTables.size() || selected == m_currentTab)
        return 0;
    const uint32_t table = m_tabTables[size_t(selected)];
    std::unique_ptr<EDataTable> opened = OpenListTable(table);
    if (opened == nullptr) {
        Tabs().SetCurSel(m_currentTab);
        return 0;
    }
    // The previous table's layout is kept before its object goes.
    ReleaseGridMethod(true);
    EDataTable* shown = opened.get();
    if (auto* doc = dynamic_cast<CListDoc*>(GetDocument()))
        doc->AdoptTable(std::move(opened));
    else
        m_ownTable = std::move(opened);
    m_tableId = table;
    m_info = FindListTable(table);
    Bind(shown);
    InitGridMethod(false);
    OnTableChanged();
    BindMethod();
    if (CDocument* doc = GetDocument())
        doc->SetTitle(GetListTitle().c_str());
    if (GEditCombo* field = GetRequester()) {
        if (field->GetTable() != nullptr && field->GetTable()->GetTableNumber() != table)
            field->SwitchTable();
        // The field's text is searched in the new table too.
        if (!field->m_noInitialSearchText)
            PrefillSearch(SearchBox(), Chaine(field->GetWindowText().c_str()));
    }
    m_currentTab = selected;
    Grid().SetFocus();
    return 0;
}
