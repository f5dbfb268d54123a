#include "lists/browse/BrowseFilters.h"

#include "core/ResourceText.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/grid/GFilterListDlg.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"

void FillSavedFilterCombo(CFilterTableStorage& storage, const Chaine& tableName, CComboBox& combo) {
    combo.ResetContent();
    const Chaine none = tx::core::ResourceText(tx::res::ids::kEtatAucun);
    combo.SetItemData(combo.AddString(none.c_str()), 0);
    if (!tableName.IsEmpty())
        for (const auto& filter : storage.ListFilters(tableName.c_str())) {
            const int item = combo.AddString(filter.name.c_str());
            if (item < 0)
                break;
            combo.SetItemData(item, DWORD_PTR(filter.id));
        }
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetLBText(i) == none.c_str()) {
            combo.SetCurSel(i);
            break;
        }
}

std::shared_ptr<const CCondition> ChosenFilterCondition(CFilterTableStorage& storage,
                                                        const EDataTable& table,
                                                        const CComboBox& combo) {
    const int chosen = combo.GetCurSel();
    const auto id = chosen < 0 ? 0 : int32_t(combo.GetItemData(chosen));
    if (id == 0 || id == -1 || table.GetRubric() == nullptr)
        return nullptr;
    return storage.LoadFilter(CFilterTableStorage::TableName(*table.GetRubric()).c_str(), id,
                              table.GetRubric());
}

CBrowseFilters::CBrowseFilters()
    : m_storage(m_table.IsOpen() ? static_cast<CFilterTable*>(&m_table) : nullptr),
      m_gridFilters(m_storage) {}

CBrowseFilters::~CBrowseFilters() {
    if (CGridData* data = m_pGrid != nullptr ? m_pGrid->GetGridData() : nullptr;
        data != nullptr && data->GetFilters() == &m_gridFilters)
        data->DropFilters();
}

std::unique_ptr<CBrowseFilters> CBrowseFilters::Start(CBrowseGridMethod& method, CGridCtrl& grid,
                                                      CComboBox& combo) {
    std::unique_ptr<CBrowseFilters> filters;
    if (method.IsFiltres()) {
        filters = std::make_unique<CBrowseFilters>();
        filters->InitFiltres(method, grid,
                             filters->IsAvailable() && combo.IsWindow() ? &combo : nullptr);
    }
    const bool shown = filters != nullptr && filters->IsAvailable();
    if (!shown && combo.IsWindow())
        combo.ResetContent();
    if (combo.IsWindow())
        combo.ShowWindow(shown ? SW_SHOW : SW_HIDE);
    return filters;
}

void CBrowseFilters::InitFiltres(CBrowseGridMethod& method, CGridCtrl& grid, CComboBox* combo) {
    m_pMethod = &method;
    m_pGrid = &grid;
    m_pCombo = combo;
    EDataTable* table = method.GetTable();
    m_tableName = table != nullptr && table->GetRubric() != nullptr
                      ? CFilterTableStorage::TableName(*table->GetRubric())
                      : Chaine();
    if (m_pCombo != nullptr)
        FillFiltres(false);
    if (CGridData* data = grid.GetGridData(); data != nullptr && IsAvailable())
        data->LoadHighlights(&m_gridFilters);
}

void CBrowseFilters::FillFiltres(bool reapply) {
    if (m_pCombo == nullptr)
        return;
    FillSavedFilterCombo(m_storage, m_tableName, *m_pCombo);
    if (reapply)
        OnSelchangeFiltre();
}

void CBrowseFilters::OnSelchangeFiltre() {
    if (m_pCombo == nullptr || m_pMethod == nullptr || m_pCombo->GetCurSel() < 0)
        return;
    EDataTable* table = m_pMethod->GetTable();
    if (table == nullptr)
        return;
    table->SetCondition(ChosenFilterCondition(m_storage, *table, *m_pCombo));
    m_pMethod->RefreshGrid(true);
}

void CBrowseFilters::OnNouveauFiltre(CWnd* parent) {
    if (m_pMethod == nullptr || m_pGrid == nullptr || m_pMethod->GetTable() == nullptr ||
        !m_gridFilters.EditFilters(*m_pGrid, *m_pMethod->GetTable(), parent))
        return;
    FillFiltres(true);
    if (CGridData* data = m_pGrid->GetGridData())
        data->LoadHighlights(nullptr);
}
