// The copy's progress window (see CCopieDossierDlg.h).
#include "maintenance/copy/CCopieDossierDlg.h"

#include "platform/ui/WaitCursor.h"

// Runs the copy engine and is also its view: the engine is built on this object and reports
// through the private CopieVue methods, which drive the step list and the bar.
CCopieDossierDlg::CCopieDossierDlg(CopieOptions& options, const CopieSource& source)
    : CProgressDlg(IDD, TRUE), m_engine(options, source, *this) {}

void CCopieDossierDlg::DoDataExchange(CDataExchange* pDX) {
    CProgressDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STEPS, m_steps);
}

BOOL CCopieDossierDlg::OnInitDialog() {
    CProgressDlg::OnInitDialog();
    return TRUE;
}

bool CCopieDossierDlg::RecopieDossier() {
    CWaitCursor wait;
    return m_engine.RecopieDossier();
}

void CCopieDossierDlg::ListeEtapes(const std::vector<Chaine>& labels) {
    if (m_steps.GetSafeHwnd())
        m_steps.SetSteps(labels);
}

void CCopieDossierDlg::EtapeCourante(const Chaine& label) {
    if (!m_steps.GetSafeHwnd())
        return;
    m_steps.SetCurrent(label);
    Pump();
}

void CCopieDossierDlg::EtapeFaite() {
    if (!m_steps.GetSafeHwnd())
        return;
    m_steps.Step();
    Pump();
}

void CCopieDossierDlg::Etendue(int64_t count) {
    // The range takes an int, so a larger count is cut to its maximum: 3,000,000,000 records give
    // a range of 0 to 2,147,483,647.
    CProgressDlg::SetRange(0, int(std::min<int64_t>(count, 0x7FFFFFFF)));
    SetStep(1);
    SetPos(0);
}
