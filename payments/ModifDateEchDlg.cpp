// The due-date change of one due date.
#include "payments/ModifDateEchDlg.h"

#include "documents/CPiece.h"
#include "lists/grid/ListItems.h"
#include "payments/PaymentTexts.h"
#include "tables/base/ArrondiMontant.h"
#include "windows/controls/TitleStyle.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CModifDateEchDlg, GDialog)

CModifDateEchDlg::CModifDateEchDlg(int32_t posEcheance, CWnd* parent)
    : GDialog(IDD, parent), m_pos(posEcheance) {
    if (m_echeances.RePos(m_pos) >= 0)
        m_date = m_echeances.Rec().DateEcheance();
}

BOOL CModifDateEchDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    tx::lists::CreateInPlaceOf(m_edit, *this, kDate);
    m_edit.BindDate(&m_date);
    m_edit.ValueInString();
    CPiece pieces;
    sPieceKey cle;
    std::memcpy(&cle, m_echeances.GetBuffer(), sizeof cle);
    if (pieces.GetEqualPiece(cle) >= 0) {
        Chaine texte = pieces.GetTitre(false);
        texte += " : ";
        texte += tx::payments::TexteMontant(tx::montants::Exact(m_echeances.Rec().Montant()));
        SetDlgItemText(kPiece, texte.c_str());
    }
    // The document stands out above the date: large extra-bold text on the button face.
    tx::windows::StyleTitles(*this, {unsigned(kPiece)});
    return TRUE;
}

void CModifDateEchDlg::OnOK() {
    // A date typed and not yet left is taken; one that is no date stays to be corrected.
    if (!m_edit.ValidateOnLeave(nullptr))
        return;
    // Only the date changes: the record is read again, so what others wrote meanwhile stays.
    // An emptied date changes nothing.
    if (m_date.IsValid() && m_echeances.RePos(m_pos) >= 0 &&
        !(sDate(m_echeances.Rec().DateEcheance()) == m_date)) {
        m_echeances.Rec().SetDateEcheance(m_date);
        m_echeances.Update(m_pos);
    }
    GDialog::OnOK();
}
