/*
 * Turns the dialog's current tab and the typed search into one key range of account numbers. The
 * search may change the current tab first, and that tab then supplies the bounds. Without a usable
 * sort key, a current tab or a first key field holding account numbers, the base class sets the
 * range instead.
 */
#include "lists/lookup/MethodComptes.h"

#include "lists/lookup/ListeComptesDlg.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

CBrowseGridMethodComptes::CBrowseGridMethodComptes(CListeComptesDlg& dialog)
    : CBrowseGridMethod(&dialog), m_dialog(dialog) {
    ShowFiltres(false);
}

int32_t CBrowseGridMethodComptes::SetSearchRange() {
    EDataTable* table = GetTable();
    const DKey* key =
        table != nullptr && GetSortKey() >= 0 ? table->GetRubric()->GetKey(GetSortKey()) : nullptr;
    if (key == nullptr || key->GetSegments().empty())
        return CBrowseGridMethod::SetSearchRange();
    const std::string search(GetSearchText().c_str());
    const std::vector<CListeComptesDlg::Tab>& tabs = m_dialog.GetTabs();
    // The first tab whose root begins the search wins: with roots "40" and "41", "411" selects the
    // second. This runs before GetCurrentTab is read, so the bounds come from the newly selected
    // tab.
    if (!search.empty())
        for (size_t i = 0; i < tabs.size(); ++i)
            // A tab without a root names no category.
            if (!tabs[i].first.empty() &&
                search.compare(0, tabs[i].first.size(), tabs[i].first) == 0) {
                m_dialog.SelectTab(int(i));
                break;
            }
    const int current = m_dialog.GetCurrentTab();
    const DKeySegment& segment = key->GetSegments().front();
    if (current < 0 || size_t(current) >= tabs.size() ||
        segment.variable->GetAccelerator() != kNumCompte)
        return CBrowseGridMethod::SetSearchRange();
    const CListeComptesDlg::Tab& tab = tabs[size_t(current)];
    // A tab from "40" to "41" with search "401" gives the range "401" to "41".
    const std::string low = search.empty() ? tab.first : search;
    // Past every number: the range runs to the end.
    const std::string high = !tab.second.empty() ? tab.second
                             : !search.empty()   ? search
                                                 : std::string(1, '\xFF');
    ApplyRange(low, high);
    return -1;
}
