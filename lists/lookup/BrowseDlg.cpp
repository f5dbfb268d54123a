#include "lists/lookup/BrowseDlg.h"

#include "lists/browse/BrowseView.h"
#include "lists/browse/SearchControls.h"
#include "lists/program/ListTables.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "windows/controls/GEditCombo.h"

#include <QWidget>

IMPLEMENT_DYNAMIC(CBrowseDlg, CDialog)

BEGIN_MESSAGE_MAP(CBrowseDlg, CDialog)
ON_EN_CHANGE(IDC_LIST_SEARCH, OnSearchChange)
ON_CBN_SELCHANGE(IDC_LIST_SORT, OnSortChange)
ON_WM_TIMER()
ON_COMMAND(ID_GRID_PROPERTIES, OnProperties)
ON_MESSAGE(WM_GRID_CONTEXTMENU, OnGridContextMenu)
END_MESSAGE_MAP()

CBrowseDlg::CBrowseDlg(uint32_t table, CWnd* parent)
    : CBrowseDlg(IDD_BROWSE, IDC_LIST_SEARCH, OpenListTable(table), nullptr, parent) {}

CBrowseDlg::CBrowseDlg(GEditCombo* field, CWnd* parent)
    : CDialog(IDD_BROWSE, parent), m_searchId(IDC_LIST_SEARCH), m_pTable(field->GetTable()),
      m_field(field) {
    if (m_pTable == nullptr || m_pTable->GetRubric() == nullptr)
        return;
    const DRubricTable& rubric = *m_pTable->GetRubric();
    if (const ListTableInfo* info = FindListTable(m_pTable->GetTableNumber())) {
        TakeLayout(DefaultListLayout(info, rubric));
        return;
    }
    // A table without a list of its own: the fields of the field's key.
    m_listName = DefaultListLayout(nullptr, rubric).name;
    if (const DKey* key = rubric.GetKey(field->GetKey()))
        for (const DKeySegment& segment : key->GetSegments())
            m_columns.push_back(segment.variable->GetAccelerator());
}

CBrowseDlg::CBrowseDlg(UINT templateId, UINT searchId, std::unique_ptr<EDataTable> table,
                       GEditCombo* field, CWnd* parent)
    : CDialog(templateId, parent), m_searchId(searchId), m_ownedTable(std::move(table)),
      m_field(field) {
    if (m_ownedTable == nullptr || m_ownedTable->GetRubric() == nullptr)
        return;
    m_pTable = m_ownedTable.get();
    TakeLayout(DefaultListLayout(FindListTable(m_pTable->GetTableNumber()),
                                 *m_pTable->GetRubric()));
}

void CBrowseDlg::TakeLayout(const ListLayout& layout) {
    m_listName = layout.name;
    m_columns = layout.columns;
}

std::unique_ptr<CBrowseGridMethod> CBrowseDlg::MakeMethod() {
    return std::make_unique<CBrowseGridMethod>(this);
}

CBrowseDlg::~CBrowseDlg() = default;

void CBrowseDlg::OnProperties() {
    if (m_method)
        m_method->ShowProperties(&m_settings, nullptr, nullptr, this);
}

LRESULT CBrowseDlg::OnGridContextMenu(WPARAM, LPARAM lParam) {
    ShowGridMenu(m_grid, IDR_LOOKUP_POPUP, lParam, this);
    return 0;
}

BOOL CBrowseDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_search.SubclassDlgItem(m_searchId, this);
    m_sort.SubclassDlgItem(IDC_LIST_SORT, this);
    if (m_pTable == nullptr)
        return TRUE;
    CWnd* place = GetDlgItem(IDC_LIST_GRID);
    const QRect r = place != nullptr ? place->GetWidget()->geometry() : QRect(4, 30, 600, 300);
    if (place != nullptr)
        place->ShowWindow(SW_HIDE);
    m_grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                  CRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1}, this, IDC_LIST_GRID);
    m_settings.SetKeyPath(m_listName);
    m_title = ListTitle(*m_pTable->GetRubric());
    SetWindowText(m_title.c_str());
    m_view.Load(m_title.c_str());
    m_view.RestoreWindowPlacement(this, m_title.c_str());
    m_method = MakeMethod();
    m_method->SetTable(m_pTable);
    m_method->Init(&m_grid, &m_settings, m_columns, {});
    OnMethodReady();
    if (m_field != nullptr) {
        m_method->SetSortKey(m_field->GetKey());
        // The search starts from what the field holds, or from its record in the whole list.
        const Chaine text(m_field->GetWindowText().c_str());
        if (EmptiesSearchForField())
            ShowFromSearchText(*m_method, m_search, *m_grid.GetGridData(), text);
        else
            PrefillSearch(m_search, text);
    }
    FillSortCombo();
    return TRUE;
}

void CBrowseDlg::FillSortCombo() {
    if (!m_sort.IsWindow() || m_method == nullptr)
        return;
    m_filling = true;
    ::FillSortCombo(m_sort, *m_method);
    m_filling = false;
}

void CBrowseDlg::OnSearchChange() {
    if (m_method != nullptr && !m_filling)
        m_method->SetSearchText(Chaine(m_search.GetWindowText().c_str()));
}

void CBrowseDlg::OnSortChange() {
    if (m_method == nullptr || m_filling || m_sort.GetCurSel() < 0)
        return;
    m_method->SetSortKey(int(m_sort.GetItemData(m_sort.GetCurSel())));
}

void CBrowseDlg::OnTimer(UINT_PTR id) {
    if (id == CBrowseGridMethod::kIndexTimer && m_method != nullptr && m_method->OnIndexTimer())
        FillSortCombo();
}

bool CBrowseDlg::SortByVariable(uint32_t id) {
    if (m_method == nullptr || !m_method->AddSortVariable(id))
        return false;
    FillSortCombo();
    return true;
}

void CBrowseDlg::TypeInSearch(UINT character) {
    TypeIntoSearch(m_search, character);
}

void CBrowseDlg::ChooseFromSearch() {
    if (m_grid.IsWindow())
        m_grid.SetFocus();
    PostMessage(WM_COMMAND, IDOK);
}

void CBrowseDlg::Finish() {
    m_view.SaveWindowPlacement(this, m_title.c_str());
    if (m_method != nullptr && m_grid.IsWindow()) {
        m_settings.SaveColumns(m_grid);
        m_method->SaveOrdre();
    }
    if (m_field != nullptr && m_field->IsWindow())
        if (CWnd* parent = m_field->GetParent())
            parent->PostMessage(WM_FOCUS_BACK, WPARAM(static_cast<CWnd*>(m_field)), 0);
}

void CBrowseDlg::OnOK() {
    const int32_t pos = m_method != nullptr
                            ? m_grid.GetGridData()->GetPosition(m_grid.GetCurrentRow())
                            : -1;
    // Nothing to pick: the dialog stays.
    if (pos < 0 || m_pTable->RePos(pos) < 0)
        return;
    m_picked = pos;
    if (m_field != nullptr)
        m_field->SetData(pos);
    Finish();
    CDialog::OnOK();
}

void CBrowseDlg::OnCancel() {
    m_picked = -1;
    Finish();
    CDialog::OnCancel();
}
