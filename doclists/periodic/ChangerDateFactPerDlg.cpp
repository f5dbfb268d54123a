#include "doclists/periodic/ChangerDateFactPerDlg.h"

#include "core/AppServices.h"
#include "platform/ui/DataExchange.h"
#include "resources/StringIds.h"
#include "tables/company/CSociete.h"

IMPLEMENT_DYNAMIC(CChangerDateFactPerDlg, GDialog)

CChangerDateFactPerDlg::CChangerDateFactPerDlg(CWnd* parent) : GDialog(kTemplate, parent) {}

void CChangerDateFactPerDlg::DoDataExchange(CDataExchange* pDX) {
    GDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kDate, m_dateEdit);
}

BOOL CChangerDateFactPerDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    const char kind = char(tx::documents::kFacture);
    m_invoices.SetKeyRange(0, &kind, 1, nullptr, 0);
    if (m_invoices.GetLast() >= 0) {
        m_lastDate = EDate(m_invoices.Rec().DatePiece());
        m_date = m_lastDate;
        // The text is the format of the date it names.
        const Chaine format = GetDlgItemText(int(kTexte)).c_str();
        SetDlgItemText(
            int(kTexte),
            Chaine().FormatChecked(format.c_str(), m_lastDate.DateToString(1).c_str()).c_str());
    }
    m_dateEdit.BindDate(&m_date);
    m_dateEdit.ValueInString();
    return TRUE;
}

void CChangerDateFactPerDlg::OnOK() {
    if (!m_dateEdit.ValidateOnLeave(nullptr))
        return;
    // Invoices dated later than today (or than the last invoice, when it is later) would make
    // every invoice entered afterwards at today's date come before them.
    EDate limite;
    limite.Today();
    if (m_lastDate.IsValid() && limite < m_lastDate)
        limite = m_lastDate;
    if (limite < m_date) {
        const Chaine text =
            Chaine().FormatRes(tx::res::ids::kDateFactureTropLoin, limite.DateToString(1).c_str());
        TaskMessageBox(this, text, kTaskOk, nullptr, TaskIcon::Error, 0);
        m_dateEdit.SetFocus();
        return;
    }
    // A refusal has shown its own message; the dialog stays.
    CSociete company;
    if (company.ReadSociete() < 0 ||
        !company.CheckChronologiePiece(this, tx::documents::kFacture, m_date, Chaine("NEW"),
                                       nullptr, false))
        return;
    EndDialog(IDOK);
}
