// The saved filters of one table.
#include "windows/filters/FilterListDlg.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "windows/filters/ConditionDlg.h"
#include "windows/filters/FilterNameDlg.h"

namespace ids = tx::res::ids;

// Lists one table's saved filters and carries out the actions on them: new, edit, rename,
// duplicate and delete. Each list item carries its filter's id, and id 0 stands for no filter
// throughout. An action takes the selected id, asks the user what it needs, calls the storage,
// then rebuilds the list from it, so that the list shows what is really stored. The storage and
// the table may be null; the list then stays empty and the actions return false.
BEGIN_MESSAGE_MAP(CFilterListDlgBase, CDialog)
ON_BN_CLICKED(IDC_FILTER_NEW, OnNew)
ON_BN_CLICKED(IDC_FILTER_EDIT, OnEdit)
ON_BN_CLICKED(IDC_FILTER_RENAME, OnRename)
ON_BN_CLICKED(IDC_FILTER_DUPLICATE, OnDuplicate)
ON_BN_CLICKED(IDC_FILTER_DELETE, OnDelete)
END_MESSAGE_MAP()

CFilterListDlgBase::CFilterListDlgBase(const DRubricTable* rubric, CFilterTableStorage* storage,
                                       CWnd* parent)
    : CDialog(kTemplate, parent), m_rubric(rubric), m_storage(storage) {
    // Without a table the name stays empty, and FillList never gets as far as using it.
    if (m_rubric != nullptr)
        m_tableName = CFilterTableStorage::TableName(*m_rubric);
}

void CFilterListDlgBase::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILTER_LIST, m_list);
}

BOOL CFilterListDlgBase::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_title.IsEmpty())
        SetWindowText(m_title.c_str());
    FillList(0);
    return TRUE;
}

const char* CFilterListDlgBase::TableName() const {
    return m_tableName.c_str();
}

void CFilterListDlgBase::FillList(int32_t select) {
    m_list.ResetContent();
    if (m_storage == nullptr || m_rubric == nullptr)
        return;
    // The first item is selected when no filter has the wanted id, as after a deletion or a failed
    // save.
    int chosen = 0;
    for (const auto& filter : m_storage->ListFilters(TableName())) {
        const int item = m_list.AddString(filter.name.c_str());
        m_list.SetItemData(item, DWORD_PTR(filter.id));
        if (filter.id == select)
            chosen = item;
    }
    if (m_list.GetCount() > 0)
        m_list.SetCurSel(chosen);
}

int CFilterListDlgBase::GetSelectedItem() const {
    return m_list.GetCurSel();
}

// The -1 of an empty selection falls outside the range and gives 0, which the actions take as
// nothing to work on.
int32_t CFilterListDlgBase::ItemToIndex(int item) const {
    return item >= 0 && item < m_list.GetCount() ? int32_t(m_list.GetItemData(item)) : 0;
}

bool CFilterListDlgBase::NameExists(const Chaine& name, int32_t id) {
    for (const auto& filter : m_storage->ListFilters(TableName()))
        if (filter.id != id && filter.name.IsEqualNoCase(name))
            return true;
    return false;
}

bool CFilterListDlgBase::NameTaken(const Chaine& name, int32_t id) {
    if (!NameExists(name, id))
        return false;
    AfxMessageBox(tx::core::ResourceText(ids::kFilterNameTaken).c_str(), MB_OK | MB_ICONERROR);
    return true;
}

// When the name is taken, the editor opens again with what the user entered, so no clause is lost.
// Both arguments may therefore have changed even when the answer is false, and callers must not
// save them then.
bool CFilterListDlgBase::EditCondition(Chaine& name, CCondition& condition) {
    for (;;) {
        CConditionDlg dlg(m_rubric, name, condition, this);
        if (dlg.DoModal() != IDOK)
            return false;
        name = dlg.GetName();
        condition = dlg.GetCondition();
        if (!NameTaken(name, ItemToIndex(GetSelectedItem())))
            return true;
    }
}

bool CFilterListDlgBase::ProcessNew() {
    if (m_storage == nullptr || m_rubric == nullptr)
        return false;
    // EditCondition excludes the selected filter from the name check. With nothing selected it
    // gets id 0, so a new filter can't take the name of the one that was selected.
    m_list.SetCurSel(-1);
    Chaine name = tx::core::ResourceText(ids::kFilterNewName);
    CCondition condition(m_rubric);
    if (!EditCondition(name, condition))
        return false;
    // Id 0 asks the storage for a new filter; the id returned selects it in the list.
    const int32_t id = m_storage->SaveFilter(TableName(), 0, name, condition);
    FillList(id);
    return id != 0;
}

bool CFilterListDlgBase::ProcessEdit() {
    const int32_t id = ItemToIndex(GetSelectedItem());
    if (id == 0 || m_storage == nullptr)
        return false;
    std::unique_ptr<CCondition> condition = m_storage->LoadFilter(TableName(), id, m_rubric);
    if (!condition)
        return false;
    Chaine name(m_list.GetText(GetSelectedItem()).c_str());
    if (!EditCondition(name, *condition))
        return false;
    const bool saved = m_storage->SaveFilter(TableName(), id, name, *condition) != 0;
    FillList(id);
    return saved;
}

bool CFilterListDlgBase::ProcessRename() {
    const int32_t id = ItemToIndex(GetSelectedItem());
    if (id == 0 || m_storage == nullptr)
        return false;
    Chaine name(m_list.GetText(GetSelectedItem()).c_str());
    for (;;) {
        CFilterNameDlg dlg(name, this);
        if (dlg.DoModal() != IDOK)
            return false;
        name = dlg.GetName();
        // The loop asks again, starting from the refused name, until the name is free or the user
        // cancels.
        if (!NameTaken(name, id))
            break;
    }
    const bool renamed = m_storage->RenameFilter(TableName(), id, name);
    FillList(id);
    return renamed;
}

bool CFilterListDlgBase::ProcessDuplicate() {
    const int32_t id = ItemToIndex(GetSelectedItem());
    if (id == 0 || m_storage == nullptr)
        return false;
    const Chaine original(m_list.GetText(GetSelectedItem()).c_str());
    Chaine name;
    name.FormatRes(ids::kFilterCopyName, original.c_str());
    // Uses NameExists, not NameTaken, so that no message shows while names are tried. For a filter
    // "Prix" whose first copy name and "Prix (2)" both exist, the copy becomes "Prix (3)".
    for (int n = 2; NameExists(name, 0) && n < 100; ++n)
        name.Format("%s (%d)", original.c_str(), n);
    const int32_t copy = m_storage->DuplicateFilter(TableName(), id, name);
    // If the copy fails, the original stays selected.
    FillList(copy != 0 ? copy : id);
    return copy != 0;
}

bool CFilterListDlgBase::ProcessDelete() {
    const int item = GetSelectedItem();
    const int32_t id = ItemToIndex(item);
    if (id == 0 || m_storage == nullptr)
        return false;
    Chaine question;
    question.FormatRes(ids::kFilterDeleteConfirm, m_list.GetText(item).c_str());
    // The second button, No, is the default, so pressing Enter straight away deletes nothing.
    if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return false;
    const bool deleted = m_storage->DeleteFilter(TableName(), id);
    FillList(0);
    return deleted;
}
