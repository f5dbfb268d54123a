#include "lists/grid/EGridPropSheet.h"

#include "lists/grid/EGridSettings.h"
#include "lists/grid/GridData.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

EPropFields::EPropFields(CGridCtrl& ctrl, EGridSettings& settings, std::function<void()> applying)
    : CGridPropData(ctrl, settings, kTemplate), m_grid(ctrl), m_settings(settings),
      m_applying(std::move(applying)) {}

BOOL EPropFields::OnInitDialog() {
    // The list starts from the columns the grid shows now.
    m_settings.SaveColumns(m_grid, m_settings.GetKeyIconActive() != 0, nullptr);
    return CGridPropData::OnInitDialog();
}

bool EPropFields::ShouldRebuild(bool) {
    if (m_applying)
        m_applying();
    return true;
}

EGridPropSheet::EGridPropSheet(EGridSettings& settings, CGridCtrl& grid, CWnd* parent)
    : CPropertySheet(UINT(ids::kGridProperties), parent), m_grid(grid) {
    const CGridData* data = grid.GetGridData();
    if (data != nullptr && data->GetTable() != nullptr) {
        m_fields = std::make_unique<EPropFields>(grid, settings, [this] { AnyPageChanged(); });
        AddPage(m_fields.get());
    }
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

EGridPropSheet::~EGridPropSheet() {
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
