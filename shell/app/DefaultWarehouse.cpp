// The user's default warehouse and its dialog.
#include "shell/app/DefaultWarehouse.h"

#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDepotUser.h"

namespace {
// Cuts a code to the table's code length, so that the answer of DefaultWarehouseOf and the cache
// set on OK agree.
Chaine Code(const Chaine& code) {
    return code.Left(CDepot::kCodeLength);
}

Chaine StoredWarehouse(const Chaine& user) {
    CDepotUser table;
    return table.GetDepotUser(user.IsEmpty() ? nullptr : user.c_str());
}
} // namespace

namespace tx::shell {

Chaine DefaultWarehouseOf(const Chaine& user, bool dossierOpen) {
    if (!dossierOpen)
        return Chaine();
    const AppTables& app = AppTables::Get();
    return Code(app.PlusieursDepots() ? StoredWarehouse(user) : app.DepotDefaut());
}

} // namespace tx::shell

void CChoixDepotParDefaut::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DEFAULT_WAREHOUSE, m_combo);
}

BOOL CChoixDepotParDefaut::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches m_combo; the combo can't be filled before
    // it.
    CDialog::OnInitDialog();
    SetDlgItemDataText(IDC_DEFAULT_WAREHOUSE_USER, m_user);
    ChoiceList list;
    CDepot::FillComboDepots(list, StoredWarehouse(m_user).c_str(), false, Chaine(), false);
    // Each row carries its warehouse's position, by which OnOK finds the code again.
    for (const ChoiceList::Item& item : list.Items())
        m_combo.SetItemData(m_combo.AddString(item.text), DWORD_PTR(item.data));
    // This index counts the list's items, so it fits the combo only while rows keep their
    // insertion order.
    m_combo.SetCurSel(list.GetCurSel());
    return TRUE;
}

void CChoixDepotParDefaut::OnOK() {
    const int selected = m_combo.GetCurSel();
    if (selected >= 0) {
        const int32_t position = int32_t(m_combo.GetItemData(selected));
        const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
        // The search starts at 1, so entry 0 is never matched. Without a match or a selected row,
        // the stored choice and the cache stay as they were and the dialog still closes.
        for (size_t i = 1; i < depots.size(); ++i) {
            if (depots[i].position != position)
                continue;
            const Chaine code = Code(depots[i].code);
            // Nothing is kept for no user; the cache follows the choice all the same.
            CDepotUser().SetDepotUser(m_user.c_str(), code.c_str());
            m_cache = code;
            break;
        }
    }
    CDialog::OnOK();
}
