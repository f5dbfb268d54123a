#include "doclists/periodic/ChangerDateFactPerDlg.h"

#include "platform/ui/DataExchange.h"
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
    // A refusal has shown its own message; the dialog stays.
    CSociete company;
    if (company.ReadSociete() < 0 ||
        !company.CheckChronologiePiece(this, tx::documents::kFacture, m_date, Chaine("NEW"),
                                       nullptr, false))
        return;
    EndDialog(IDOK);
}
