/*
 * Extends the filter list with two checks around the base class's commands: one keeps the grid's
 * highlights in step with deletions, the other refuses to edit filters whose variables are
 * missing. RunFilterListDlg shows the list modally.
 */
#include "lists/grid/GFilterListDlg.h"

#include "core/ResourceText.h"
#include "lists/grid/GridCtrl.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"

bool GFilterListDlg::ProcessDelete() {
    // Read before the base class deletes the filter, because afterwards the selection no longer
    // tells which one it was. 0 means no filter.
    const int32_t id = ItemToIndex(GetSelectedItem());
    const bool deleted = CFilterListDlgBase::ProcessDelete();
    if (deleted && m_pGrid != nullptr && id != 0)
        m_pGrid->RemoveHighlightStyle(id);
    return deleted;
}

bool GFilterListDlg::ProcessEdit() {
    const int32_t id = ItemToIndex(GetSelectedItem());
    if (id != 0 && m_storage != nullptr) {
        // A filter that cannot be loaded is not refused here; it goes on to the base class like a
        // complete one.
        const auto condition = m_storage->LoadFilter(TableName(), id, m_rubric);
        if (condition && !condition->HasAllVariables()) {
            AfxMessageBox(tx::core::ResourceText(tx::res::ids::kFilterMissingVariables).c_str(),
                          MB_OK | MB_ICONERROR);
            return false;
        }
    }
    return CFilterListDlgBase::ProcessEdit();
}

void RunFilterListDlg(CGridCtrl* grid, const DRubricTable& rubric, CFilterTableStorage& storage,
                      CWnd* parent) {
    GFilterListDlg dlg(grid, &rubric, &storage, parent);
    Chaine title;
    title.FormatRes(tx::res::ids::kFilterListTitle, rubric.GetHeader().c_str());
    dlg.SetTitle(title);
    dlg.DoModal();
}
