// The date shift dialog of a demonstration dossier (see MajDonneesDemo.h).
#include "maintenance/MajDonneesDemo.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"

#include <QCoreApplication>

namespace {

// Asks for a shift in days or years, then runs it over the dossier's dates while showing progress.
// OnOK hands the dialog itself to ShiftDemoDates as the progress receiver: StartTable sets the bar
// up for a table and RecordDone advances it. m_annees tells which unit m_montant is in.
constexpr int kJoursParAn = 365;
constexpr int kMoisParAn = 12;
constexpr int64_t kPasMaximum = 32767;

} // namespace

BEGIN_MESSAGE_MAP(CMajDonneesDemo, CDialog)
ON_BN_CLICKED(CMajDonneesDemo::kEnJour, OnEnJour)
ON_BN_CLICKED(CMajDonneesDemo::kEnAnnee, OnEnAnnee)
END_MESSAGE_MAP()

CMajDonneesDemo::CMajDonneesDemo(CWnd* parent) : CDialog(IDD, parent) {}

BOOL CMajDonneesDemo::OnInitDialog() {
    CDialog::OnInitDialog();
    m_annees = true;
    m_montant = 1;
    m_enAnnee.SetCheck(1);
    UpdateData(FALSE);
    // The label's own text is kept as a prefix before StartTable replaces it.
    m_fichier.GetWindowText(m_prefixe);
    return TRUE;
}

void CMajDonneesDemo::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kEnAnnee, m_enAnnee);
    DDX_Control(pDX, kProgression, m_progress);
    DDX_Control(pDX, kFichierTraite, m_fichier);
    DDX_Text(pDX, kMontant, m_montant);
}

// Does nothing when days are already shown, so a second click cannot multiply again: 2 years
// become 730 days once.
void CMajDonneesDemo::OnEnJour() {
    if (!m_annees || !UpdateData(TRUE))
        return;
    m_montant *= kJoursParAn;
    m_annees = false;
    UpdateData(FALSE);
}

// The division is whole: 730 days give 2 years, and so do 800.
void CMajDonneesDemo::OnEnAnnee() {
    if (m_annees || !UpdateData(TRUE))
        return;
    m_montant /= kJoursParAn;
    m_annees = true;
    UpdateData(FALSE);
}

void CMajDonneesDemo::OnOK() {
    if (!UpdateData(TRUE))
        return;
    tx::upgrade::DemoDateShift shift;
    shift.months = m_annees;
    // Years are passed as months: 2 becomes 24.
    shift.amount = m_annees ? m_montant * kMoisParAn : m_montant;
    m_progress.SetStep(1);
    m_progress.ShowWindow(SW_SHOW);
    m_fichier.ShowWindow(SW_SHOW);
    // The run cannot be left halfway from the dialog.
    for (UINT button : {UINT(IDOK), UINT(IDCANCEL)})
        GetDlgItem(int(button))->EnableWindow(FALSE);
    Chaine failed;
    if (!tx::upgrade::ShiftDemoDates(shift, *this, failed)) {
        Chaine message;
        message.FormatRes(tx::res::ids::kMajDemoEchec, failed.c_str());
        ::TaskMessageBox(this, message, kTaskOk, nullptr, TaskIcon::Error, 0);
    }
    EndDialog(IDOK);
}

void CMajDonneesDemo::StartTable(const Chaine& header, int64_t records) {
    // With 100000 records, 100000 / 32767 + 1 gives 4 records a step and a range of 25000, which
    // fits a short.
    m_parPas = records <= kPasMaximum ? 1 : records / kPasMaximum + 1;
    m_faits = 0;
    m_progress.SetRange(0, short(records / m_parPas));
    m_progress.SetPos(0);
    m_fichier.SetWindowText(m_prefixe + header);
    QCoreApplication::processEvents();
}

void CMajDonneesDemo::RecordDone() {
    if (++m_faits % m_parPas == 0)
        m_progress.StepIt();
    // Lets the window repaint during the run.
    QCoreApplication::processEvents();
}
