/*
 * Asks how supplier orders are to be made from customer orders and hands the answers back as a
 * SupplierOrderOptions. The controls are exchanged with integer members, which Options() turns
 * into flags once the dialog has closed with OK.
 */
#include "doclists/transfers/CmdeClientCmdeFourn.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

IMPLEMENT_DYNAMIC(CCmdeClientCmdeFourn, GDialog)

CCmdeClientCmdeFourn::CCmdeClientCmdeFourn(bool labels, bool several, CWnd* parent)
    : GDialog(kTemplate, parent), m_several(several), m_labels(labels ? 1 : 0) {}

void CCmdeClientCmdeFourn::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    // The value is the index of the checked radio in the group that begins with this control, so 0
    // is the total quantity.
    DDX_Radio(pDX, kQuantiteTotale, m_quantity);
    DDX_Check(pDX, kLibelles, m_labels);
    DDX_Check(pDX, kRegroupement, m_group);
}

BOOL CCmdeClientCmdeFourn::OnInitDialog() {
    GDialog::OnInitDialog();
    if (CWnd* group = GetDlgItem(int(kRegroupement)))
        group->EnableWindow(m_several);
    return TRUE;
}

void CCmdeClientCmdeFourn::OnOK() {
    // The members must be read from the controls before the question; answering no leaves the
    // dialog open.
    if (!UpdateData(TRUE))
        return;
    if (TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kConfirmezOperation),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) == kResultYes)
        EndDialog(IDOK);
}

tx::doclists::SupplierOrderOptions CCmdeClientCmdeFourn::Options() const {
    tx::doclists::SupplierOrderOptions options;
    // Grouping needs several orders, whatever the box holds.
    options.group = m_several && m_group != 0;
    options.totalQuantity = m_quantity == 0;
    options.lineTexts = m_labels != 0;
    return options;
}
