/*
 * Edits the number of copies and the by-package choice of a label print job. The job is held by
 * pointer and must outlive the dialog: OnInitDialog reads it, and DoDataExchange writes it back
 * when validating.
 */
#include "print/documents/DlgPrintEtiquettesMvt.h"

#include "platform/ui/DataExchange.h"
#include "print/documents/PrintEtiquettesMvt.h"

IMPLEMENT_DYNAMIC(CPrintEtiquettesMvt, CDlgPrintDefault)

CPrintEtiquettesMvt::CPrintEtiquettesMvt(tx::print::SPrintEtiquettesMvt* job, CWnd* parent)
    : CDlgPrintDefault(0, job, kTemplate, parent), m_labelsJob(job) {
    // The preview button's drop-down menu of outputs.
    SetMenuId(kLabelsPrintMenu);
}

void CPrintEtiquettesMvt::DoDataExchange(CDataExchange* pDX) {
    CDlgPrintDefault::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COPIES_SPIN, m_copiesSpin);
    DDX_Text(pDX, IDC_COPIES, m_copies);
    // Zero is accepted; a number outside 0 to 99 stops the exchange here, before the job is
    // touched.
    DDV_MinMaxInt(pDX, m_copies, 0, 99);
    DDX_Check(pDX, IDC_BY_PACKAGE, m_byPackage);
    if (pDX->m_bSaveAndValidate) {
        m_labelsJob->NbExemplaires = int16_t(m_copies);
        m_labelsJob->ParColisage = m_byPackage != 0;
    }
}

BOOL CPrintEtiquettesMvt::OnInitDialog() {
    // The bound controls show the job's values.
    m_copies = m_labelsJob->NbExemplaires;
    m_byPackage = m_labelsJob->ParColisage ? 1 : 0;
    // Runs the exchange that fills the controls, so both members must be set before it.
    CDlgPrintDefault::OnInitDialog();
    m_copiesSpin.SetRange(0, 99);
    return TRUE;
}
