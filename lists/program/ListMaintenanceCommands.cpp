// Commands of the till shortcuts' list and of the accounting-transfer history: removing one
// shortcut or all of them (a till action keeps its record, without a key; an item's shortcut
// goes), choosing the key of a shortcut or of an item's, and purging the history.
#include "lists/program/ProgramList.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/HistoTransfertsCompta.h"
#include "dictionary/rec/Raccourcis.h"
#include "lists/grid/GridData.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "tables/reference/CRaccourcis.h"
#include "windows/frames/CAssignKeyDlg.h"

#include <string>
#include <vector>

namespace ids = tx::res::ids;

namespace {

// Wraps the table's own record buffer, so it reads and writes whichever record the table was last
// positioned on; RePos must succeed before it is used.
tx::rec::Raccourcis Shortcut(EDataTable& table) {
    return tx::rec::Raccourcis(table.GetBuffer());
}

// An item's shortcut (action 0), as opposed to a till action's.
bool IsItemShortcut(EDataTable& table) {
    return Shortcut(table).Action() == 0;
}

} // namespace

// Acts on a single selected row. An item's shortcut goes through the list's ordinary delete; a
// till action is locked, cleared and written back.
void CBrowseViewTarlen::OnDeleteShortcut() {
    EDataTable* shortcuts = m_tableId == tx::rec::Raccourcis::kTable ? m_table : nullptr;
    if (shortcuts == nullptr || SelectionCount() != 1 ||
        shortcuts->RePos(Grid().GetSelectedPositions().front()) < 0)
        return;
    if (IsItemShortcut(*shortcuts)) {
        OnDelete();
        return;
    }
    // A till action keeps its record, without a key.
    const int32_t pos = shortcuts->GetCurrent();
    // A key already at 0 needs no write. The second RePos asks for the lock, which is given back
    // by hand when Update fails.
    if (Shortcut(*shortcuts).Touches() != 0 && shortcuts->RePos(pos, true) >= 0) {
        Shortcut(*shortcuts).SetTouches(0);
        if (shortcuts->Update(pos) < 0)
            shortcuts->Unlock();
    }
    Grid().GetGridData()->RefreshRows(CGridData::kPlaceholder, true);
}

void CBrowseViewTarlen::OnUpdateDeleteShortcut(CCmdUI* pCmdUI) {
    EDataTable* shortcuts = m_tableId == tx::rec::Raccourcis::kTable ? m_table : nullptr;
    bool enable = shortcuts != nullptr && SelectionCount() == 1 &&
                  shortcuts->RePos(Grid().GetSelectedPositions().front()) >= 0;
    // The record is read only when RePos succeeded, since && stops at a false enable. A till
    // action without a key (Touches 0, empty article code) has nothing to remove, so the command
    // is greyed.
    enable = enable &&
             (Shortcut(*shortcuts).Touches() != 0 || !Shortcut(*shortcuts).CodeArticle().empty());
    pCmdUI->Enable(enable);
}

void CBrowseViewTarlen::OnDeleteAllShortcuts() {
    EDataTable* shortcuts = m_tableId == tx::rec::Raccourcis::kTable ? m_table : nullptr;
    // The second button is the default, so pressing Enter answers No and leaves the shortcuts as
    // they are.
    if (shortcuts == nullptr ||
        AfxMessageBox(tx::core::ResourceText(ids::kConfirmeSuppression).c_str(),
                      MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    // The positions are collected before the first change, because the RePos calls below move the
    // current record that GetNext continues from.
    std::vector<int32_t> positions;
    for (int32_t pos = shortcuts->GetFirst(); pos >= 0; pos = shortcuts->GetNext())
        positions.push_back(pos);
    for (int32_t pos : positions) {
        if (shortcuts->RePos(pos, true) < 0)
            continue;
        if (IsItemShortcut(*shortcuts)) {
            if (!shortcuts->DeleteOne(pos))
                shortcuts->Unlock();
        } else {
            Shortcut(*shortcuts).SetTouches(0);
            if (shortcuts->Update(pos) < 0)
                shortcuts->Unlock();
        }
    }
    Grid().GetGridData()->RefreshRows(CGridData::kPlaceholder, true);
}

// Gives the selected item a key, or changes the one it has. The code is copied into a string
// first, so it no longer depends on the table's buffer while the dialog runs.
void CBrowseViewTarlen::OnAssignItemShortcut() {
    if (m_tableId != tx::rec::Article::kTable || SelectionCount() != 1 ||
        m_table->RePos(Grid().GetSelectedPositions().front()) < 0)
        return;
    const std::string code(tx::rec::Article(m_table->GetBuffer()).Code());
    CRaccourcis shortcuts;
    tx::windows::CAssignKeyDlg dialog(0, Chaine(code.c_str()), nullptr);
    // An item that already has a shortcut opens the dialog on its present key; otherwise the
    // dialog's own initial value stands.
    if (shortcuts.GetEqualArticle(code) >= 0)
        dialog.m_dwHotKey = DWORD(shortcuts.Rec().Touches());
    if (dialog.DoModal() == IDOK)
        shortcuts.SetArticleCode(int32_t(dialog.m_dwHotKey), code);
    Grid().GetGridData()->RefreshRows(CGridData::kPlaceholder, true);
}

void CBrowseViewTarlen::OnUpdateAssignItemShortcut(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_tableId == tx::rec::Article::kTable && SelectionCount() == 1);
}

// With several rows selected, the first one is edited. Action and code are read out before the
// dialog, and the write goes through a separate CRaccourcis object, so the grid has to be
// refreshed afterwards.
void CBrowseViewTarlen::OnAssignShortcut() {
    EDataTable* shortcuts = m_tableId == tx::rec::Raccourcis::kTable ? m_table : nullptr;
    if (shortcuts == nullptr || SelectionCount() == 0 ||
        shortcuts->RePos(Grid().GetSelectedPositions().front()) < 0)
        return;
    const int action = Shortcut(*shortcuts).Action();
    const std::string code(Shortcut(*shortcuts).CodeArticle());
    tx::windows::CAssignKeyDlg dialog(action, Chaine(code.c_str()), nullptr);
    dialog.m_dwHotKey = DWORD(Shortcut(*shortcuts).Touches());
    if (dialog.DoModal() != IDOK)
        return;
    CRaccourcis writer;
    // A till action is addressed by its number, an item's shortcut (action 0) by its article code.
    if (action != 0)
        writer.SetAction(action, int32_t(dialog.m_dwHotKey));
    else
        writer.SetArticleCode(int32_t(dialog.m_dwHotKey), code);
    Grid().GetGridData()->RefreshRows(CGridData::kPlaceholder, true);
}

// Empties the whole history after a confirmation, whatever rows are selected; a record that cannot
// be locked is skipped and stays.
void CBrowseViewTarlen::OnPurgeTransferHistory() {
    if (m_tableId != tx::rec::HistoTransfertsCompta::kTable || m_table == nullptr ||
        AfxMessageBox(tx::core::ResourceText(ids::kPurgeHistorique).c_str(), MB_YESNO) != IDYES)
        return;
    std::vector<int32_t> positions;
    for (int32_t pos = m_table->GetFirst(); pos >= 0; pos = m_table->GetNext())
        positions.push_back(pos);
    for (int32_t pos : positions)
        if (m_table->RePos(pos, true) >= 0 && !m_table->DeleteOne(pos))
            m_table->Unlock();
    Grid().GetGridData()->RefreshRows(CGridData::kPlaceholder, true);
}

// Serves several commands: id 20828 needs the transfer history's list, any other id the shortcuts'
// list.
void CBrowseViewTarlen::OnUpdateShortcutsOrHistory(CCmdUI* pCmdUI) {
    const uint32_t wanted = pCmdUI->m_nID == 20828 ? tx::rec::HistoTransfertsCompta::kTable
                                                   : tx::rec::Raccourcis::kTable;
    pCmdUI->Enable(m_tableId == wanted && SelectionCount() > 0);
}
