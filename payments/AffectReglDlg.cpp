// The choice among the due dates of a new payment's amount.
#include "payments/AffectReglDlg.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Paiement.h"
#include "documents/CPiece.h"
#include "lists/grid/EGridSettings.h"
#include "payments/PaymentTexts.h"
#include "resources/StringIds.h"
#include "tables/base/ArrondiMontant.h"
#include "tables/payments/CGEcheance.h"

namespace ids = tx::res::ids;
using tx::payments::kValeurCopie;

// Offers one line for each candidate due date whose record and document can still be read. Each
// line carries its record position, which OnOK reads back for GetPosition. The caption's template,
// read before the caption is filled in, names the window placement both when it is restored and
// when it is saved.
IMPLEMENT_DYNAMIC(CAffectReglDlg, GDialog)

namespace {
// The settings that keep the dialog's placement, under its caption's template.
constexpr const char* kReglages = "Affect Regl";
} // namespace

BEGIN_MESSAGE_MAP(CAffectReglDlg, GDialog)
ON_LBN_SELCHANGE(CAffectReglDlg::kListe, OnSelection)
// A double click on a line chooses it at once.
ON_LBN_DBLCLK(CAffectReglDlg::kListe, OnOK)
END_MESSAGE_MAP()

CAffectReglDlg::CAffectReglDlg(const unsigned char* paiement, std::vector<int32_t> echeances,
                               const ERegKey& cle, CWnd* parent)
    : GDialog(IDD, parent), m_paiement(paiement), m_echeances(std::move(echeances)), m_cle(cle) {}

BOOL CAffectReglDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    const tx::rec::Paiement p(const_cast<unsigned char*>(m_paiement));
    Chaine caption;
    // Must come before SetWindowText: the filled caption changes with the payment's mode and
    // amount, so a placement kept under it would not be found for the next payment.
    GetWindowText(m_modele);
    const std::string mode(p.CodeModeRegl());
    caption.FormatChecked(m_modele.c_str(), mode.c_str(), p.Montant());
    SetWindowText(caption.c_str());
    m_liste.SubclassDlgItem(kListe, this);
    CGEcheance echeances;
    CPiece pieces;
    for (int32_t pos : m_echeances) {
        if (echeances.RePos(pos) < 0)
            continue;
        sPieceKey cle;
        // The document key is copied from the first bytes of the due date's record, so sPieceKey
        // must keep the layout of that start.
        std::memcpy(&cle, echeances.GetBuffer(), sizeof cle);
        // A due date whose document is gone is not offered.
        if (pieces.GetEqualPiece(cle) < 0)
            continue;
        Chaine ligne;
        ligne.Format("%.*f  %s du %s", tx::montants::Decimales(), echeances.Rec().Montant(),
                     pieces.GetTitre(false).c_str(),
                     tx::payments::TexteDate(echeances.Rec().DateEcheance()).c_str());
        const int index = m_liste.AddString(ligne.c_str());
        m_liste.SetItemData(index, DWORD_PTR(pos));
    }
    SetDlgItemText(kCopie, tx::core::ResourceText(ids::kCopierPaiementPiece).c_str());
    m_copie.SubclassDlgItem(kCopie, this);
    m_copie.SetCheck(ERegValue(m_cle, kValeurCopie).GetBool(false) ? 1 : 0);
    EGridSettings(kReglages).RestoreWindowPlacement(this, m_modele.c_str());
    return TRUE;
}

void CAffectReglDlg::OnSelection() {
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(TRUE);
}

void CAffectReglDlg::OnOK() {
    const int index = m_liste.GetCurSel();
    m_position = index >= 0 ? int32_t(m_liste.GetItemData(index)) : -1;
    // The copy choice is stored only on OK; leaving the dialog otherwise keeps the previous
    // setting.
    ERegValue(m_cle, kValeurCopie).Set(int32_t(m_copie.GetCheck() != 0 ? 1 : 0));
    EGridSettings(kReglages).SaveWindowPlacement(this, m_modele.c_str());
    GDialog::OnOK();
}
