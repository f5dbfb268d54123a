/*
 * Asks a modal Yes/No question and hands back both the answer and a check box's state.
 * RuptureStockFenetres installs itself as the current dialogs for its lifetime; its Question runs
 * a CRuptureStockDlg, whose Yes, No and cancel all end in Termine, then reads the state Termine
 * kept.
 */
#include "windows/frames/RuptureStockDlg.h"

#include "platform/os/RegKey.h"

#include <utility>

namespace {

// The box's last state answered Yes with, kept for the user.
ERegValue RuptureStockCaseMemorisee() {
    return ERegValue(ERegKey(kRegAppUser, "Settings"), "GenerateBT");
}

} // namespace

BEGIN_MESSAGE_MAP(CRuptureStockDlg, CDialog)
ON_BN_CLICKED(IDYES, OnOui)
ON_BN_CLICKED(IDNO, OnNon)
END_MESSAGE_MAP()

CRuptureStockDlg::CRuptureStockDlg(const Chaine& titre, const Chaine& texte, const Chaine& details,
                                   bool caseDepots, CWnd* parent)
    : CDialog(IDD_RUPTURE_STOCK, parent), m_titre(titre), m_texte(texte), m_details(details),
      m_caseDepots(caseDepots) {}

BOOL CRuptureStockDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_titre.c_str());
    SetDlgItemDataText(IDC_RUPTURE_TEXTE, m_texte.c_str());
    // The details keep their line breaks in the edit box.
    Chaine details = m_details;
    // A multi-line edit control breaks lines only at CR LF, so "a\nb" is shown from "a\r\nb".
    details.Replace("\n", "\r\n");
    SetDlgItemText(IDC_RUPTURE_DETAILS, details.c_str());
    if (CWnd* box = GetDlgItem(IDC_RUPTURE_DEPOTS); box != nullptr) {
        if (m_caseDepots)
            box->SendMessage(BM_SETCHECK, RuptureStockCaseMemorisee().GetBool(false) ? 1 : 0);
        else
            box->ShowWindow(SW_HIDE);
    }
    return TRUE;
}

// Ends with IDNO instead of the base class's IDCANCEL, after the same reading of the box as a
// click on No.
void CRuptureStockDlg::OnCancel() {
    Termine(IDNO);
}

void CRuptureStockDlg::Termine(int reponse) {
    CWnd* box = GetDlgItem(IDC_RUPTURE_DEPOTS);
    // Read before EndDialog, while the control still exists.
    m_caseCochee = m_caseDepots && box != nullptr && box->SendMessage(BM_GETCHECK) != 0;
    // A No leaves the remembered state as it was.
    if (reponse == IDYES && m_caseDepots)
        RuptureStockCaseMemorisee().SetBool(m_caseCochee);
    EndDialog(reponse);
}

// The exchange installs this object and keeps the previous one, which the destructor puts back;
// nested objects must therefore be destroyed in reverse order of creation.
RuptureStockFenetres::RuptureStockFenetres(Chaine titre, DispoParDepotFn dispoParDepot)
    : m_titre(std::move(titre)), m_dispoParDepot(std::move(dispoParDepot)),
      m_precedents(std::exchange(Installes(), this)) {}

RuptureStockFenetres::~RuptureStockFenetres() {
    Installes() = m_precedents;
}

bool RuptureStockFenetres::Question(const Chaine& texte, const Chaine& details, bool caseDepots,
                                    bool& caseCochee) {
    CRuptureStockDlg dlg(m_titre, texte, details, caseDepots && m_dispoParDepot != nullptr);
    const bool oui = dlg.DoModal() == IDYES;
    caseCochee = dlg.CaseCochee();
    return oui;
}

bool RuptureStockFenetres::DispoParDepot(const tx::documents::ListesDepots& listes) {
    return m_dispoParDepot != nullptr && m_dispoParDepot(listes);
}
