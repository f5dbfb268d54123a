// The information and custom-fields tabs.
#include "entry/tabs/OngletsSimples.h"

#include "tables/company/AppTables.h"

IMPLEMENT_DYNCREATE(CPieceTabInfosView, ERichEditFormView)
IMPLEMENT_DYNCREATE(CPieceVarPersoView, ERichEditFormView)

BEGIN_MESSAGE_MAP(CPieceTabInfosView, ERichEditFormView)
ON_EN_CHANGE(CPieceTabInfosView::kTexte, OnTexteChange)
END_MESSAGE_MAP()

namespace {
constexpr UINT kFormInfos = 4258, kFormChampsPerso = 4456;

void ShowNomTiers(CWnd& view, const CFactureDoc& doc, UINT id) {
    view.SetDlgItemText(int(id), TexteChamp(doc.Copie().Rec().NomTiers()).c_str());
}
} // namespace

CPieceTabInfosView::CPieceTabInfosView() : CPieceTabInfosView(kFormInfos, tx::entry::kTabInfos) {}

CPieceTabInfosView::CPieceTabInfosView(UINT form, tx::entry::TabPosition position)
    : PieceTabView(form, position) {}

void CPieceTabInfosView::OnInitialUpdate() {
    if (!m_texte.IsWindow()) {
        m_texte.SubclassDlgItem(kTexte, this);
        AddRichEditCtrl(&m_texte, -1);
    }
    PieceTabView::OnInitialUpdate();
}

void CPieceTabInfosView::Refresh(LPARAM hint) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    ShowNomTiers(*this, *doc, kNomTiers);
    if (hint != tx::entry::kHintTout && hint != tx::entry::kHintNouvelle)
        return;
    const EBlobValue& blob = doc->Textes().GetBlob(0);
    m_loading = true;
    m_texte.SetRTF(Chaine(blob.GetData() != nullptr ? blob.GetData() : "", int(blob.GetSize())));
    m_loading = false;
}

void CPieceTabInfosView::OnTexteChange() {
    if (CFactureDoc* doc = GetPieceDoc(); doc && !m_loading)
        doc->SetModifiedFlag(TRUE);
}

void CPieceTabInfosView::ValideGrille() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !m_texte.IsWindow())
        return;
    const Chaine rtf = m_texte.GetRTF();
    doc->Textes().SetBlob(0, std::string_view(rtf.c_str(), size_t(rtf.GetLength())));
}

CPieceVarPersoView::CPieceVarPersoView()
    : PieceTabView(kFormChampsPerso, tx::entry::kTabChampsPerso) {}

void CPieceVarPersoView::Refresh(LPARAM) {
    if (const CFactureDoc* doc = GetPieceDoc())
        ShowNomTiers(*this, *doc, 26311);
}
