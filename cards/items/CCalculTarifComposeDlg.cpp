/*
 * Asks which component prices a kit's price is to be recomputed from, and for which price level.
 * The radio index and the list index are exchanged with the controls by DoDataExchange, and OnOK
 * turns the radio into three flags of which one is true. The caller reads those flags and the
 * level after the dialog closes.
 */
#include "cards/items/CCalculTarifComposeDlg.h"

#include "cards/items/ItemFields.h"
#include "core/ResourceText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"

#include <algorithm>

namespace tx::cards::items {

IMPLEMENT_DYNAMIC(CCalculTarifComposeDlg, GDialog)

BEGIN_MESSAGE_MAP(CCalculTarifComposeDlg, GDialog)
ON_BN_CLICKED(CCalculTarifComposeDlg::kPurchase, OnMode)
ON_BN_CLICKED(CCalculTarifComposeDlg::kExclVat, OnMode)
ON_BN_CLICKED(CCalculTarifComposeDlg::kInclVat, OnMode)
END_MESSAGE_MAP()

CCalculTarifComposeDlg::CCalculTarifComposeDlg(CWnd* parent) : GDialog(kTemplate, parent) {}

BOOL CCalculTarifComposeDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    ChoiceList choices;
    CSociete company;
    if (company.ReadSociete() >= 0)
        company.FillComboTarifs(choices);
    FillCombo(m_levels, choices);
    // Inserted after the filling, at index 0, so the company's levels move down by one: the first
    // level has index 1, which is the number m_level returns.
    m_levels.InsertString(0, tx::core::ResourceText(tx::res::ids::kTousLesTarifs).c_str());
    m_levels.SetCurSel(0);
    m_mode = 0;
    UpdateData(FALSE);
    // Called by hand because setting the radio from code sends no click; the list thus starts
    // disabled for mode 0.
    OnMode();
    return TRUE;
}

void CCalculTarifComposeDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, int(kLevel), m_levels);
    DDX_Radio(pDX, int(kPurchase), m_mode);
    DDX_CBIndex(pDX, int(kLevel), m_level);
    // No level chosen is every level.
    m_level = std::max(m_level, 0);
}

void CCalculTarifComposeDlg::OnMode() {
    UpdateData(TRUE);
    // A purchase price is the same for every level.
    if (CWnd* levels = GetDlgItem(int(kLevel)))
        levels->EnableWindow(m_mode != 0);
}

void CCalculTarifComposeDlg::OnOK() {
    UpdateData(TRUE);
    m_purchase = m_mode == 0;
    m_exclVat = m_mode == 1;
    m_inclVat = m_mode == 2;
    GDialog::OnOK();
}

} // namespace tx::cards::items
