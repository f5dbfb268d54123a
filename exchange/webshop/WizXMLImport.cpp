// The order download wizard.
#include "exchange/webshop/WizXMLImport.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "exchange/webshop/OxaParams.h"
#include "exchange/webshop/ParamsOxatis.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/PeriodControls.h"

namespace {

namespace ids = tx::res::ids;

// A date's place in this list is the number that ends up in m_dateFilter (0, 1 or 2), so
// reordering the entries changes what the wizard's caller receives.
constexpr uint32_t kXmlImportFilters[] = {ids::kOxaFiltreDateCommande, ids::kOxaFiltreDatePaiement,
                                          ids::kOxaFiltreDateLogisticien};

// Drops the seven characters of the plain prefix for display only. An address made of the prefix
// alone is kept whole, and one with the secure prefix does not match and stays as it is.
Chaine XmlImportTitle() {
    Chaine site = COxaParams().GetURL();
    if (site.Left(7) == "http://" && site.GetLength() > 7)
        site = site.Mid(7);
    return tx::core::ResourceText(ids::kOxaTelechargementCommandes) +
           tx::core::ResourceText(ids::kOxaDuSite) + site;
}

} // namespace

CWizXMLImport1::CWizXMLImport1(CWizXMLImport& sheet) : CWizPropertyPage(kTemplate), m_sheet(sheet) {
    // The only page: shown beside the watermark, without header.
    m_bHideHeader = TRUE;
}

BOOL CWizXMLImport1::OnInitDialog() {
    CWizPropertyPage::OnInitDialog();
    // The controls get pointers to the sheet's own dates. The sheet declares them before its page,
    // so they are still there when the page is destroyed.
    tx::windows::CreatePeriodControls(*this, m_periode, kPeriode, m_du, kDu, m_au, kAu,
                                      &m_sheet.m_from, &m_sheet.m_to);
    tx::windows::CreateInPlaceOf(m_filtre, *this, kFiltre);
    // Each entry carries its index as item data, so the filter does not depend on the position the
    // combo gives the text.
    for (size_t i = 0; i < std::size(kXmlImportFilters); ++i)
        m_filtre.SetItemData(
            m_filtre.AddString(tx::core::ResourceText(kXmlImportFilters[i]).c_str()), DWORD_PTR(i));
    m_filtre.SetCurSel(0);
    // The orders' warehouse only: no entry for all of them.
    m_depot.Init(*this, false);
    return TRUE;
}

BOOL CWizXMLImport1::OnSetActive() {
    m_sheet.SetWizardButtons(PSWIZB_FINISH);
    return TRUE;
}

BOOL CWizXMLImport1::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kParametres) {
        OpenParamsOxatis(this);
        return TRUE;
    }
    // Only a new selection reaches m_depot; the combo's other notifications are taken as handled.
    if (LOWORD(wParam) == kDepot) {
        if (HIWORD(wParam) == CBN_SELCHANGE)
            m_depot.OnChange();
        return TRUE;
    }
    return CWizPropertyPage::OnCommand(wParam, lParam);
}

// FALSE keeps the wizard open when the user declines, and the filter is stored only after a yes.
BOOL CWizXMLImport1::OnWizardFinish() {
    if (TaskMessageBox(this, tx::core::ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo,
                       nullptr, TaskIcon::Information, 0) != kResultYes)
        return FALSE;
    // GetCurSel is negative when nothing is selected; m_dateFilter then keeps its initial 0.
    if (const int chosen = m_filtre.GetCurSel(); chosen >= 0)
        m_sheet.m_dateFilter = int32_t(m_filtre.GetItemData(chosen));
    return CWizPropertyPage::OnWizardFinish();
}

CWizXMLImport::CWizXMLImport(CWnd* parent)
    : CPropertySheet(ids::kOxaTelechargementCommandes, parent, 0), m_page(*this) {
    SetWizardMode();
    SetTitle(XmlImportTitle().c_str());
    SetWatermark(IDB_BOUTIQUE_FILIGRANE);
    SetHeaderBitmap(IDB_BOUTIQUE_BANDEAU);
    // Set before the page is built, since its period controls work on these two dates.
    m_from.Today();
    m_to.Today();
    AddPage(&m_page);
}
