// The purchase price update question.
#include "entry/MajTarifsAchatDlg.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "documents/MajPrixAchatPiece.h"
#include "resources/StringIds.h"

// Asks whether a saved purchase document should update item prices and main supplier prices, then
// applies the choice. OnInitDialog positions m_piece from the key, the click handlers keep two
// flags that decide whether OK is enabled, and OnOK hands both flags to MajPrixAchatPiece with
// that same m_piece. Cancelling leaves GetNbArticles at 0.
IMPLEMENT_DYNAMIC(CMajTarifsAchatDlg, GDialog)

BEGIN_MESSAGE_MAP(CMajTarifsAchatDlg, GDialog)
ON_BN_CLICKED(CMajTarifsAchatDlg::kOui, OnOui)
ON_BN_CLICKED(CMajTarifsAchatDlg::kNon, OnNon)
ON_BN_CLICKED(CMajTarifsAchatDlg::kFournisseur, OnFournisseur)
END_MESSAGE_MAP()

CMajTarifsAchatDlg::CMajTarifsAchatDlg(const sPieceKey& cle, CWnd* parent)
    : GDialog(kTemplate, parent), m_cle(cle) {}

bool CMajTarifsAchatDlg::IsMiseAJourNecessaire(CPiece& piece) {
    return MajPrixAchatPiece(piece).IsMiseAJourNecessaire();
}

void CMajTarifsAchatDlg::ActiveOK(bool enable) {
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(enable);
}

BOOL CMajTarifsAchatDlg::OnInitDialog() {
    GDialog::OnInitDialog();
    // "Non" is the answer the dialog starts from.
    for (const auto& [id, check] : {std::pair{kNon, 1}, std::pair{kOui, 0}})
        if (CWnd* radio = GetDlgItem(int(id)))
            radio->SendMessage(BM_SETCHECK, WPARAM(check));
    // An unreadable document keeps the question as the template has it.
    if (m_piece.GetEqualPiece(m_cle) < 0)
        return TRUE;
    // The template's own text serves as the format, and the document's title fills it in.
    const std::string question = GetDlgItemText(kTexte);
    SetDlgItemText(
        kTexte, Chaine().FormatChecked(question.c_str(), m_piece.GetTitre(false).c_str()).c_str());
    ActiveOK(m_bArticles || m_bFournisseur);
    return TRUE;
}

void CMajTarifsAchatDlg::OnOui() {
    m_bArticles = true;
    ActiveOK(true);
}

void CMajTarifsAchatDlg::OnNon() {
    m_bArticles = false;
    // With the supplier box ticked there is still something to apply, so OK stays enabled.
    ActiveOK(m_bFournisseur);
}

void CMajTarifsAchatDlg::OnFournisseur() {
    // Flips the flag without reading the control, so the two must start in step: flag false, box
    // unticked.
    m_bFournisseur = !m_bFournisseur;
    ActiveOK(m_bArticles || m_bFournisseur);
}

void CMajTarifsAchatDlg::OnOK() {
    GDialog::OnOK();
    m_nbArticles = MajPrixAchatPiece(m_piece).Applique(m_bArticles, m_bFournisseur);
    if (m_nbArticles != 0)
        TaskMessageBox(nullptr,
                       Chaine().FormatRes(tx::res::ids::kArticlesModifies, int(m_nbArticles)),
                       kTaskOk, nullptr, TaskIcon::Information, 0);
}
