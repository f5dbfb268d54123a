// The information and custom-fields tabs.
#include "entry/tabs/OngletsSimples.h"

#include "core/ResourceText.h"
#include "entry/tabs/TexteStandard.h"
#include "resources/StringIds.h"
#include "tables/company/AppTables.h"

IMPLEMENT_DYNCREATE(CPieceTabInfosView, ERichEditFormView)
IMPLEMENT_DYNCREATE(CPieceVarPersoView, ERichEditFormView)

BEGIN_MESSAGE_MAP(CPieceTabInfosView, ERichEditFormView)
ON_EN_CHANGE(CPieceTabInfosView::kTexte, OnTexteChange)
ON_COMMAND(CPieceTabInfosView::kCmdTexteStandard, OnTexteStandard)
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
    const tx::rec::Piece p = doc->Copie().Rec();
    SetDlgItemText(kDate, p.DatePiece().DateToString(1).c_str());
    // The frame names the party: a till's, a supplier or a customer.
    if (p.TypePiece() == tx::documents::kTicket)
        SetDlgItemText(kGroupeTiers, tx::core::ResourceText(tx::res::ids::kAccountsCash).c_str());
    else if (!doc->IsVente())
        SetDlgItemText(kGroupeTiers,
                       tx::core::ResourceText(tx::res::ids::kCadreFournisseur).c_str());
    if (hint == tx::entry::kHintTout || hint == tx::entry::kHintNouvelle)
        RelitTexte();
}

void CPieceTabInfosView::RelitTexte() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !m_texte.IsWindow())
        return;
    const EBlobValue& blob = doc->Textes().GetBlob(0);
    m_loading = true;
    m_texte.SetRTF(Chaine(blob.GetData() != nullptr ? blob.GetData() : "", int(blob.GetSize())));
    m_loading = false;
}

void CPieceTabInfosView::OnTexteStandard() {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr || !doc->IsModifiable())
        return;
    // The text being typed is the document's before the standard one joins it.
    ValideGrille();
    if (tx::entry::InsereTexteStandard(*doc, this))
        RelitTexte();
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
