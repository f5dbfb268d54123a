/*
 * Lists the addresses in the table's current range and keeps the position of the one accepted. The
 * caller sets the range before opening the dialog and reads Picked afterwards.
 */
#include "cards/parties/AddressPickDlg.h"

#include "cards/parties/PartyAddressPage.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/DataListCtrl.h"

#include <QTreeWidget>

namespace tx::parties {

namespace {
enum : UINT { kPickList = 27208 };
} // namespace

AddressPickDlg::AddressPickDlg(EDataTable& addresses, CWnd* parent)
    : GDialog(IDD, parent), m_addresses(addresses) {}
AddressPickDlg::~AddressPickDlg() = default;

BOOL AddressPickDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    m_list = std::make_unique<EDataListCtrl>();
    tx::windows::CreateInPlaceOf(*m_list, *this, kPickList);
    m_list->SetColumns(&m_addresses, PartyAddressPage::ListColumns());
    m_list->Fill();
    if (auto* tree = qobject_cast<QTreeWidget*>(m_list->GetWidget())) {
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                         [this](QTreeWidgetItem*, int) { OnOK(); });
        // The first row is preselected, so OK has an address to take at once.
        if (tree->topLevelItemCount() > 0)
            tree->setCurrentItem(tree->topLevelItem(0));
        tree->setFocus();
    }
    // FALSE keeps the focus on the list; TRUE would let the dialog place it itself.
    return FALSE;
}

void AddressPickDlg::OnOK() {
    // Read before the base class closes the dialog; no selection gives -1.
    const PUniqueT<int> selected = m_list ? m_list->GetSelected() : PUniqueT<int>();
    m_picked = selected.GetSize() > 0 ? selected[0] : -1;
    GDialog::OnOK();
}

} // namespace tx::parties
