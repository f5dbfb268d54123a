/*
 * Sets up the furniture range page: its lookups, its mandatory organisation choice, and the hiding
 * of its item codes when the caller asked for it.
 */
#include "print/options/EcoParticipationPages.h"

#include "tables/base/ChoiceList.h"
#include "tables/items/EcoMobilier.h"

IMPLEMENT_DYNCREATE(COptionPrintEcoMobilier, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionPrintDEEE, CRangeOptionPage)

COptionPrintEcoMobilier::COptionPrintEcoMobilier()
    : TRangeOptionPage(kTemplate, LookupRef::EcoMobilier, LookupRef::BaremeEcoMobilier) {
    // One organisation is always chosen: the list offers no "every one".
    SetChoice(IDC_ORGANISME, -1, false);
}

// HideItemCodes must be called before the page is created, because the flag is read only here. The
// controls are looked up after the base initialisation, and one absent from the template is
// skipped.
BOOL COptionPrintEcoMobilier::OnInitDialog() {
    CRangeOptionPage::OnInitDialog();
    if (!m_itemCodes)
        for (const UINT id :
             {UINT(IDC_ITEM_CODES), UINT(IDC_ITEM_CODE_FROM_CAPTION),
              UINT(IDC_ITEM_CODE_TO_CAPTION), UINT(IDC_CODE_FROM), UINT(IDC_CODE_TO)})
            if (CWnd* control = GetDlgItem(int(id)))
                control->ShowWindow(SW_HIDE);
    return TRUE;
}

void COptionPrintEcoMobilier::FillChoiceList(ChoiceList& organisations) {
    CBaremeEcoMobilier::FillComboOrganismes(organisations);
}
