/*
 * Adds a number of copies to the common print dialog and keeps it in the job. The number goes
 * there by two paths: the data exchange when the dialog is validated, and a posted message after
 * the spin moves.
 */
#include "print/framework/DlgPrintCopies.h"

#include "print/framework/PrintDefaultPage.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintJob.h"

using tx::print::kMsgValueChanged;

BEGIN_MESSAGE_MAP(CDlgPrintCopies, CDlgPrintDefault)
ON_NOTIFY(UDN_DELTAPOS, CDlgPrintCopies::kCopiesSpin, OnSpinCopies)
ON_MESSAGE(kMsgValueChanged, OnCopiesChanged)
END_MESSAGE_MAP()

CDlgPrintCopies::CDlgPrintCopies(tx::print::SPrintOption& job, UINT templateId,
                                 uint32_t tableNumber)
    : CDlgPrintDefault(tableNumber, &job, templateId) {}

void CDlgPrintCopies::DoDataExchange(CDataExchange* pDX) {
    CDlgPrintDefault::DoDataExchange(pDX);
    DDX_Control(pDX, kCopiesSpin, m_copiesSpin);
    DDX_Text(pDX, kCopies, m_copies);
    // A number outside 0 to 99 fails the exchange here, so the job keeps its former count.
    DDV_MinMaxInt(pDX, m_copies, 0, 99);
    if (pDX->m_bSaveAndValidate)
        GetJob()->Copies = int16_t(m_copies);
}

BOOL CDlgPrintCopies::OnInitDialog() {
    // Set before the base call, whose data exchange writes m_copies into the edit.
    m_copies = GetJob()->Copies;
    CDlgPrintDefault::OnInitDialog();
    m_copiesSpin.SetRange(0, 99);
    return TRUE;
}

void CDlgPrintCopies::OnSpinCopies(NMHDR*, LRESULT* result) {
    // The spin writes its buddy first: the edit is read once the change is done.
    PostMessage(kMsgValueChanged, WPARAM(kCopies));
    *result = 0;
}

LRESULT CDlgPrintCopies::OnCopiesChanged(WPARAM id, LPARAM) {
    // The message names its control; other ids are ignored.
    if (id != kCopies)
        return 0;
    const int copies = tx::print::DecimalPrefix(GetDlgItemText(kCopies));
    if (copies != GetJob()->Copies) {
        m_copies = copies;
        GetJob()->Copies = int16_t(copies);
    }
    return 0;
}
