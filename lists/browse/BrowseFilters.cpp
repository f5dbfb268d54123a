#include "lists/browse/BrowseFilters.h"

#include "core/ResourceText.h"
#include "lists/browse/BrowseGridMethod.h"
#include "lists/grid/GFilterListDlg.h"
#include "lists/grid/GridCtrl.h"
#include "lists/grid/GridData.h"
#include "platform/ui/Controls.h"
#include "resources/StringIds.h"

#include <algorithm>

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
    const std::vector<int32_t> before = OfferedIds();
    const int32_t chosen = ChosenId();
    if (m_pMethod == nullptr || m_pGrid == nullptr || m_pMethod->GetTable() == nullptr ||
        !m_gridFilters.EditFilters(*m_pGrid, *m_pMethod->GetTable(), parent))
        return;
    FillFiltres(!m_keepChoice);
    if (m_keepChoice)
        ChooseAgain(before, chosen);
    if (CGridData* data = m_pGrid->GetGridData())
        data->LoadHighlights(nullptr);
}

std::vector<int32_t> CBrowseFilters::OfferedIds() const {
    std::vector<int32_t> ids;
    for (int item = 0; m_pCombo != nullptr && item < m_pCombo->GetCount(); ++item)
        if (const auto id = int32_t(m_pCombo->GetItemData(item)); id != 0)
            ids.push_back(id);
    return ids;
}

int32_t CBrowseFilters::ChosenId() const {
    const int item = m_pCombo != nullptr ? m_pCombo->GetCurSel() : -1;
    return item >= 0 ? int32_t(m_pCombo->GetItemData(item)) : 0;
}

void CBrowseFilters::ChooseAgain(const std::vector<int32_t>& before, int32_t chosen) {
    if (m_pCombo == nullptr)
        return;
    // Filters are numbered as they are made: the highest new number is the last one made.
    int32_t wanted = chosen;
    int32_t newest = 0;
    for (const int32_t id : OfferedIds())
        if (std::find(before.begin(), before.end(), id) == before.end() && id > newest)
            newest = id;
    if (newest != 0)
        wanted = newest;
    for (int item = 0; item < m_pCombo->GetCount(); ++item)
        if (int32_t(m_pCombo->GetItemData(item)) == wanted)
            m_pCombo->SetCurSel(item);
    if (CWnd* owner = m_pCombo->GetParent())
        owner->SendMessage(WM_COMMAND,
                           WPARAM(MAKELONG(WORD(m_pCombo->GetDlgCtrlID()), WORD(CBN_SELCHANGE))),
                           LPARAM(m_pCombo));
}
