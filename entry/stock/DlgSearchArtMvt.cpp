// The search dialog of a stock document's lines.
#include "entry/stock/DlgSearchArtMvt.h"

#include "platform/ui/Controls.h"

#include <utility>

namespace {

using tx::entry::RechercheLignes;

constexpr std::pair<UINT, RechercheLignes> kCriteresRecherche[] = {
    {CDlgSearchArtMvt::kCodeArticle, RechercheLignes::Code},
    {CDlgSearchArtMvt::kDesignation, RechercheLignes::Designation},
    {CDlgSearchArtMvt::kFamille, RechercheLignes::Famille},
    {CDlgSearchArtMvt::kLocalisation, RechercheLignes::Localisation},
    {CDlgSearchArtMvt::kCodeBarre, RechercheLignes::CodeBarre},
};

} // namespace

// Both references are kept for the dialog's lifetime, so the caller's variables must outlive it.
// They are written only in OnOK; leaving another way keeps the previous search.
CDlgSearchArtMvt::CDlgSearchArtMvt(RechercheLignes& critere, std::string& texte, CWnd* parent)
    : CDialog(kTemplate, parent), m_critere(critere), m_texte(texte) {}

BOOL CDlgSearchArtMvt::OnInitDialog() {
    CDialog::OnInitDialog();
    // Each button is set explicitly, checked or not, so exactly the one matching the criterion
    // ends up checked.
    for (const auto& [id, critere] : kCriteresRecherche)
        if (CWnd* radio = GetDlgItem(int(id)))
            radio->SendMessage(BM_SETCHECK, critere == m_critere ? 1 : 0);
    if (CWnd* edit = GetDlgItem(kTexte)) {
        edit->SendMessage(tx::ui::EM_LIMITTEXT, WPARAM(kTexteMax));
        edit->SetWindowText(m_texte.c_str());
    }
    return TRUE;
}

void CDlgSearchArtMvt::OnOK() {
    // If no button is checked, the criterion keeps its former value.
    for (const auto& [id, critere] : kCriteresRecherche)
        if (CWnd* radio = GetDlgItem(int(id)); radio && radio->SendMessage(BM_GETCHECK) != 0)
            m_critere = critere;
    // Cut again here, so the 40-character limit holds whatever the edit control accepted.
    m_texte = GetDlgItemText(kTexte).substr(0, kTexteMax);
    CDialog::OnOK();
}
