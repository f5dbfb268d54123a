// The bank journal asked during a transfer.
#include "accounting/transfer/TransfertCptJlBqDlg.h"

#include "platform/ui/Controls.h"

IMPLEMENT_DYNAMIC(CTransfertCptJlBqDlg, GDialog)

CTransfertCptJlBqDlg::CTransfertCptJlBqDlg(Chaine texte, CWnd* parent)
    : GDialog(IDD, parent), m_texte(std::move(texte)) {}

BOOL CTransfertCptJlBqDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    SetDlgItemText(kTexte, m_texte.c_str());
    // The limit counts typed spaces too, since trimming only happens in OnOK.
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(kJournal)))
        edit->LimitText(kLongueurJournal);
    return TRUE;
}

void CTransfertCptJlBqDlg::OnOK() {
    Chaine journal(GetDlgItemText(kJournal).c_str());
    journal.TrimLeft(' ').TrimRight(' ');
    // Spaces alone end up here as well, leaving m_journal untouched.
    if (journal.IsEmpty())
        return;
    journal.MakeUpper();
    // Stored trimmed and in capitals: " bq1 " becomes "BQ1".
    m_journal = journal;
    GDialog::OnOK();
}
