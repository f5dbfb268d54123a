// The device reception wizard.
#include "exchange/webshop/WizXMLImportPDA.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "exchange/webshop/DeviceCompanion.h"
#include "resources/StringIds.h"
#include "windows/controls/PeriodControls.h"

namespace ids = tx::res::ids;

namespace {
// The wizard's pictures: the watermark of its page, and the header the frame keeps.
constexpr UINT kWatermarkReceptionPDA = 6882, kBandeauReceptionPDA = 6881;
} // namespace

CWizXMLImportPDA1::CWizXMLImportPDA1(CWizXMLImportPDA& sheet)
    : CWizPropertyPage(kTemplate), m_sheet(sheet) {
    // The only page: shown beside the watermark, without header.
    m_bHideHeader = TRUE;
}

BOOL CWizXMLImportPDA1::OnInitDialog() {
    CWizPropertyPage::OnInitDialog();
    // The dates edited are the sheet's own, so OnWizardFinish has nothing to copy.
    tx::windows::CreatePeriodControls(*this, m_periode, kPeriode, m_du, kDu, m_au, kAu,
                                      &m_sheet.m_from, &m_sheet.m_to);
    // Without the companion's permission the box stays hidden, and the sheet remains in its
    // initial kModeSocle.
    if (CWnd* mode = GetDlgItem(kModeMobile))
        mode->ShowWindow(ReadDeviceCompanionOptions().mobileMode ? SW_SHOW : SW_HIDE);
    // Agrees with the initial cradle mode. It comes after the period controls are created because
    // ActivePeriode finds them by number.
    ActivePeriode(false);
    return TRUE;
}

// The period is the server's question only: a device on its cradle gives what it holds.
void CWizXMLImportPDA1::ActivePeriode(bool on) {
    // The texts and the group are greyed along with the fields; a number without a control is
    // passed over.
    for (const UINT id : {kTexte, kGroupe, kLibelleDu, kLibelleAu, kPeriode, kDu, kAu})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(on);
}

BOOL CWizXMLImportPDA1::OnSetActive() {
    m_sheet.SetWizardButtons(PSWIZB_FINISH);
    return TRUE;
}

BOOL CWizXMLImportPDA1::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) != kModeMobile)
        return CWizPropertyPage::OnCommand(wParam, lParam);
    // The mode is read from the box, not toggled, so a repeated notification cannot put the mode
    // and the period out of step.
    const bool mobile = GetDlgItem(kModeMobile)->SendMessage(BM_GETCHECK) != 0;
    m_sheet.m_modeAppareil = mobile ? CWizXMLImportPDA::kModeMobile : CWizXMLImportPDA::kModeSocle;
    ActivePeriode(mobile);
    return TRUE;
}

// Declining returns FALSE and leaves the wizard open with its choices intact. The mode and the
// dates are already in the sheet by then.
BOOL CWizXMLImportPDA1::OnWizardFinish() {
    if (TaskMessageBox(this, tx::core::ResourceText(ids::kConfirmezOperation), kTaskYes | kTaskNo,
                       nullptr, TaskIcon::Information, 0) != kResultYes)
        return FALSE;
    return CWizPropertyPage::OnWizardFinish();
}

CWizXMLImportPDA::CWizXMLImportPDA(CWnd* parent)
    : CPropertySheet(ids::kOxaTelechargementCommandes, parent, 0), m_page(*this) {
    SetWizardMode();
    SetTitle(tx::core::ResourceText(ids::kOxaReceptionPDA).c_str());
    SetWatermark(kWatermarkReceptionPDA);
    SetHeaderBitmap(kBandeauReceptionPDA);
    // Both ends start on today, a period of one day, and must be set before the page's controls
    // use them.
    m_from.Today();
    m_to.Today();
    AddPage(&m_page);
}
