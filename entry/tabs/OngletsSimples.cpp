// The information, payments, due-dates and custom-fields tabs.
#include "entry/tabs/OngletsSimples.h"

#include "documents/ReglementsCopie.h"
#include "tables/company/AppTables.h"

#include <QVBoxLayout>
#include <string>

IMPLEMENT_DYNCREATE(CPieceTabInfosView, ERichEditFormView)
IMPLEMENT_DYNCREATE(CReglementsTabView, ETabFormView)
IMPLEMENT_DYNCREATE(CEcheancesTabView, ETabFormView)
IMPLEMENT_DYNCREATE(CPieceVarPersoView, ERichEditFormView)

BEGIN_MESSAGE_MAP(CPieceTabInfosView, ERichEditFormView)
ON_EN_CHANGE(CPieceTabInfosView::kTexte, OnTexteChange)
END_MESSAGE_MAP()

namespace {
constexpr UINT kFormInfos = 4258, kFormReglements = 4220, kFormEcheances = 4219,
               kFormChampsPerso = 4456;

void ShowNomTiers(CWnd& view, const CFactureDoc& doc, UINT id) {
    view.SetDlgItemText(int(id), TexteChamp(doc.Copie().Rec().NomTiers()).c_str());
}
} // namespace

CPieceTabInfosView::CPieceTabInfosView() : PieceTabView(kFormInfos, tx::entry::kTabInfos) {}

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

ListePieceView::ListePieceView(UINT form, tx::entry::TabPosition position, const char* colonnes)
    : PieceTabView(form, position), m_colonnes(colonnes) {}

void ListePieceView::OnInitialUpdate() {
    if (!m_liste.IsWindow())
        if (CWnd* place = GetDlgItem(kListe)) {
            m_liste.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect{}, this, kListe + 1);
            auto* layout = new QVBoxLayout(place->GetWidget());
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(m_liste.GetWidget());
            if (CFactureDoc* doc = GetPieceDoc())
                m_liste.SetColumns(Table(*doc), Chaine(m_colonnes));
        }
    PieceTabView::OnInitialUpdate();
}

void ListePieceView::Refresh(LPARAM) {
    CFactureDoc* doc = GetPieceDoc();
    if (doc == nullptr)
        return;
    ShowNomTiers(*this, *doc, kNomTiers);
    if (m_liste.IsWindow()) {
        Table(*doc);
        m_liste.Fill();
    }
}

CReglementsTabView::CReglementsTabView()
    : ListePieceView(kFormReglements, tx::entry::kTabReglements,
                     "DatePaiement,CodeModeRegl,Montant,CodeDevise") {}

EDataTable* CReglementsTabView::Table(CFactureDoc& doc) {
    CPaiementTemp& paiements = doc.Reglements().Paiements();
    paiements.SetCurKey(0);
    doc.Copie().SetKeyRangePaiements(&paiements);
    return &paiements;
}

CEcheancesTabView::CEcheancesTabView()
    : ListePieceView(kFormEcheances, tx::entry::kTabEcheances,
                     "DateEcheance,CodeModeRegl,Montant,Regle") {}

EDataTable* CEcheancesTabView::Table(CFactureDoc& doc) {
    CGEcheanceTemp& echeances = doc.Reglements().Echeances();
    doc.Copie().SetKeyRangeEcheances(echeances);
    return &echeances;
}

CPieceVarPersoView::CPieceVarPersoView()
    : PieceTabView(kFormChampsPerso, tx::entry::kTabChampsPerso) {}

void CPieceVarPersoView::Refresh(LPARAM) {
    if (const CFactureDoc* doc = GetPieceDoc())
        ShowNomTiers(*this, *doc, 26311);
}
