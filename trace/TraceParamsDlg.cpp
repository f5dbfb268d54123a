// The dialog in which the user checks the contexts to trace.
#include "trace/TraceParamsDlg.h"

#include "platform/ui/Text.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace {

// Shows one checkable row per context and turns the checked rows into a bit mask. OnInitDialog
// fills the list, OnCheckChange keeps OK in step with the user's checks, and OnOK computes m_mask,
// which the caller reads after DoModal has returned IDOK.
enum : UINT { kParamsDialog = 3906, kList = 3910, kSelectAll = 3911, kSelectAllToo = 3912 };

} // namespace

BEGIN_MESSAGE_MAP(CTraceParamsDlg, CDialog)
ON_BN_CLICKED(kSelectAll, OnSelectAll)
// The second button was given the same action: nothing in the dialog clears the checks.
ON_BN_CLICKED(kSelectAllToo, OnSelectAll)
END_MESSAGE_MAP()

CTraceParamsDlg::CTraceParamsDlg(std::vector<std::pair<uint16_t, Chaine>> contexts)
    : CDialog(kParamsDialog), m_contexts(std::move(contexts)) {}

// Null when the control is missing or is not a list widget; the methods here test for that before
// using it.
QListWidget* CTraceParamsDlg::List() const {
    CWnd* list = GetDlgItem(kList);
    return list != nullptr ? qobject_cast<QListWidget*>(list->GetWidget()) : nullptr;
}

BOOL CTraceParamsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    QListWidget* list = List();
    if (list == nullptr)
        return TRUE;
    for (const auto& [number, name] : m_contexts) {
        auto* item = new QListWidgetItem(tx::ui::FromCp1252(name.c_str()), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The number travels with its row because sorting breaks the match between row index and
        // m_contexts.
        item->setData(Qt::UserRole, int(number));
    }
    list->sortItems();
    // Only a check toggled by the user changes the state of OK.
    QObject::connect(list, &QListWidget::itemChanged, [this] { OnCheckChange(); });
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(FALSE);
    return TRUE;
}

void CTraceParamsDlg::OnCheckChange() {
    QListWidget* list = List();
    bool anyChecked = false;
    for (int i = 0; list != nullptr && i < list->count(); ++i)
        anyChecked = anyChecked || list->item(i)->checkState() == Qt::Checked;
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(anyChecked);
}

void CTraceParamsDlg::OnSelectAll() {
    QListWidget* list = List();
    if (list == nullptr)
        return;
    // Blocking the list's signals keeps itemChanged from reaching OnCheckChange, so OK keeps the
    // state it had.
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Checked);
}

void CTraceParamsDlg::OnOK() {
    // Starts from zero, then ORs in each checked row: numbers 1 and 4 checked give 5.
    m_mask = 0;
    QListWidget* list = List();
    for (int i = 0; list != nullptr && i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            m_mask = uint16_t(m_mask | list->item(i)->data(Qt::UserRole).toInt());
    EndDialog(IDOK);
}
