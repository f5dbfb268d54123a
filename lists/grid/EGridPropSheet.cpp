/*
 * Builds the property pages over a grid and links them through callbacks to one shared "something
 * changed" answer. The fields page serves two kinds of grid, and whichever of its two grid
 * pointers is set decides how columns are captured and shown again. Settings and grids are held by
 * reference or pointer, so they must outlive the sheet.
 */
#include "lists/grid/EGridPropSheet.h"

#include "lists/grid/EGridSettings.h"
#include "lists/grid/GridData.h"
#include "resources/StringIds.h"
#include "windows/controls/EGrid.h"

namespace ids = tx::res::ids;

EPropFields::EPropFields(CGridCtrl& ctrl, EGridSettings& settings, std::function<void()> applying)
    : CGridPropData(ctrl, settings, kTemplate), m_listGrid(&ctrl), m_settings(settings),
      m_applying(std::move(applying)) {}

EPropFields::EPropFields(EGrid& grid, EGridSettings& settings, std::function<void()> applying)
    : CGridPropData(grid.GetData(), false, settings, kTemplate), m_editGrid(&grid),
      m_settings(settings), m_applying(std::move(applying)) {}

BOOL EPropFields::OnInitDialog() {
    // The list starts from the columns the grid shows now.
    if (m_listGrid != nullptr)
        m_settings.SaveColumns(*m_listGrid, m_settings.GetKeyIconActive() != 0, nullptr);
    else
        m_settings.SaveColumns(*m_editGrid);
    return CGridPropData::OnInitDialog();
}

void EPropFields::ShowColumns(const std::vector<IGridColumnStore::StoredColumn>& columns) {
    if (m_listGrid != nullptr) {
        CGridPropData::ShowColumns(columns);
        return;
    }
    // The editable grid is refilled from the settings, so the columns must be stored before
    // LoadColumns reads them. Columns reached through links are stored but not shown there.
    m_settings.StoreColumns(columns);
    m_settings.LoadColumns(*m_editGrid);
    m_editGrid->Reset();
}

bool EPropFields::ShouldRebuild(bool) {
    // Runs before the page writes, so that its change is recorded while IsModified still reports
    // it.
    if (m_applying)
        m_applying();
    return true;
}

EGridPropSheet::EGridPropSheet(EGridSettings& settings, CGridCtrl& grid, CWnd* parent)
    : CPropertySheet(UINT(ids::kGridProperties), parent) {
    const CGridData* data = grid.GetGridData();
    if (data != nullptr && data->GetTable() != nullptr) {
        m_fields = std::make_unique<EPropFields>(grid, settings, [this] { AnyPageChanged(); });
        AddPage(m_fields.get());
    }
    // The styles page's callback uses m_motif, so the background page is created first, although
    // it is added after the styles page.
    m_motif =
        std::make_unique<EPropEGridMotif>(grid, settings, [this] { return AnyPageChanged(); });
    m_styles = std::make_unique<EPropColorsFonts>(
        grid, settings, [this] { return AnyPageChanged(); }, [this] { m_motif->TakeDefaults(); });
    AddPage(m_styles.get());
    AddPage(m_motif.get());
    // The background page starts from the grid's.
    const CUGCtrl::Background& background = grid.GetBackground();
    m_motif->SetBackground(background.color, background.hatchColor,
                           background.hatch == CUGCtrl::kNoHatch ? 0 : background.hatch);
}

EGridPropSheet::EGridPropSheet(EGridSettings& settings, EGrid& grid, CWnd* parent)
    : CPropertySheet(UINT(ids::kGridProperties), parent) {
    if (grid.GetData() != nullptr) {
        m_fields = std::make_unique<EPropFields>(grid, settings, [this] { AnyPageChanged(); });
        AddPage(m_fields.get());
    }
}

EGridPropSheet::~EGridPropSheet() {
    // The window goes while the pages still exist; the members are destroyed only after this body.
    if (IsWindow())
        DestroyWindow();
}

bool EGridPropSheet::AnyPageChanged() {
    for (int i = 0; i < GetPageCount() && !m_changed; ++i)
        m_changed = GetPage(i)->IsModified() != FALSE;
    return m_changed;
}

void EGridPropSheet::SetVariableList(const std::vector<uint32_t>& variables) {
    if (m_fields)
        m_fields->SetExcludedVariables(variables);
}

void EGridPropSheet::SetTableList(const std::vector<uint32_t>& tables) {
    if (m_fields)
        m_fields->SetExcludedTables(tables);
}
