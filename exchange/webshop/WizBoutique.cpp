#include "exchange/webshop/WizBoutique.h"

#include "core/ResourceText.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/JlEnvoiOxatis.h"
#include "windows/InPlaceControl.h"

void CWizChoixDepot::Init(CWnd& page, bool tousLesDepots) {
    // The application's list starts with an entry for all warehouses: two or more make it longer
    // than two.
    if (!AppTables::Get().PlusieursDepots())
        return;
    tx::windows::CreateInPlaceOf(m_combo, page, kCombo);
    ChoiceList list;
    CDepot::FillComboDepots(
        list, CJlEnvoiOxatis().GetDepotCode().c_str(), tousLesDepots,
        tousLesDepots ? tx::core::ResourceText(tx::res::ids::kTousDepotsStock) : Chaine(), false);
    for (const ChoiceList::Item& item : list.Items())
        m_combo.SetItemData(m_combo.AddString(item.text.c_str()), DWORD_PTR(item.data));
    m_combo.SetCurSel(list.GetCurSel());
    m_combo.ShowWindow(SW_SHOW);
    if (CWnd* groupe = page.GetDlgItem(int(kGroupe)))
        groupe->ShowWindow(SW_SHOW);
    m_initialise = true;
}

void CWizChoixDepot::OnChange() {
    const int choisi = m_initialise ? m_combo.GetCurSel() : -1;
    if (choisi < 0)
        return;
    // The entry for all warehouses has the number 0 and an empty code.
    const auto position = int32_t(m_combo.GetItemData(choisi));
    Chaine code;
    for (const InfoDepot& depot : AppTables::Get().ListeDepots)
        if (position != 0 && depot.position == position) {
            code = depot.code;
            break;
        }
    CJlEnvoiOxatis().SetDepotCode(code);
}
