/*
 * Puts the category editor in the grid's place, then loads it from the dictionary.
 */
#include "preferences/PrefDecimaux.h"

#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(CNewPrefDecimaux, PrefPage)

BOOL CNewPrefDecimaux::OnInitDialog() {
    PrefPage::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_editor, *this, kGrid);
    m_editor.Load(m_dico);
    MarkShown();
    return TRUE;
}
