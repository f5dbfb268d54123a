/*
 * Hides the page's two label-bound controls once the dialog is initialised if names are not
 * wanted.
 */
#include "print/stats/CollectionPage.h"

BOOL COptionCollection::OnInitDialog() {
    TRangeOptionPage::OnInitDialog();
    if (!m_withNames)
        for (const UINT id : {UINT(IDC_LABEL_FROM), UINT(IDC_LABEL_TO)})
            if (CWnd* edit = GetDlgItem(int(id)))
                edit->ShowWindow(SW_HIDE);
    return TRUE;
}
