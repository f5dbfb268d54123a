#include "windows/frames/SearchDateDlg.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CSearchDateDlg, CSearchPanelDlg)

BEGIN_MESSAGE_MAP(CSearchDateDlg, CSearchPanelDlg)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {
constexpr int kRowHeight = 22;
constexpr int kRowGap = 4;
} // namespace

BOOL CSearchDateDlg::Create(CWnd* parent, const SearchPeriodSetup& setup) {
    m_setup = setup;
    return CDialog::Create(IDD, parent);
}

BOOL CSearchDateDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CRect none(0, 0, 10, kRowHeight);
    m_period.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, none, this, kPeriodId);
    m_startEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, none, this, kStartId);
    m_endEdit.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, none, this, kEndId);
    m_startEdit.BindDate(&m_startDate);
    m_endEdit.BindDate(&m_endDate);
    m_startEdit.SetComboPeriode(&m_period);
    m_endEdit.SetComboPeriode(&m_period);
    if (m_setup.table != 0)
        m_period.SetTable(m_setup.table, m_setup.kind, m_setup.low, m_setup.high,
                          m_setup.rangeMode);
    m_period.Init(&m_startEdit, &m_endEdit, &m_startDate, &m_endDate,
                  m_setup.subKey.IsEmpty() ? nullptr : m_setup.subKey.c_str(),
                  m_setup.lastInventoryAllowed, m_setup.lastInventory, m_setup.warehouseCount);
    // The dates are known as the pane is made, so that the list's first read is of its period;
    // the selection change the combo posts then finds them as they are.
    m_period.ApplyPeriod();
    CRect client;
    GetClientRect(&client);
    PlaceControls(client.Width());
    return TRUE;
}

void CSearchDateDlg::OnSize(UINT, int cx, int) {
    PlaceControls(cx);
    Invalidate();
}

// The combo on the first row, the dates on the rows of their labels; all from the indent to
// the dialog's right edge.
void CSearchDateDlg::PlaceControls(int width) {
    if (!m_period.IsWindow())
        return;
    const int controlWidth = std::max(width - kIndent, 10);
    m_period.MoveWindow(kIndent, 0, controlWidth, kRowHeight);
    m_startEdit.MoveWindow(kIndent, kRowHeight + kRowGap, controlWidth, kRowHeight);
    m_endEdit.MoveWindow(kIndent, 2 * (kRowHeight + kRowGap), controlWidth, kRowHeight);
    const int labels[] = {65534, 65535};
    for (int i = 0; i < 2; ++i)
        if (CWnd* label = GetDlgItem(labels[i]))
            label->MoveWindow(0, (i + 1) * (kRowHeight + kRowGap), kIndent, kRowHeight);
}

bool CSearchDateDlg::ExtendEndTo(const sDate& date) {
    if (!m_period.IsWindow() || m_period.GetCurSel() != 0 || !date.IsValid() ||
        !m_endDate.IsValid() || !(m_endDate < date))
        return false;
    m_endDate = date;
    m_endEdit.ValueInString();
    return true;
}
