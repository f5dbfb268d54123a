// The information tab of the stock document window.
#include "entry/stock/StockInfosView.h"

#include "dictionary/rec/Piece.h"
#include "entry/EntryHost.h"
#include "entry/stock/StockDoc.h"
#include "entry/tabs/NotePiece.h"
#include "entry/tabs/TexteStandard.h"
#include "windows/CardView.h"

// Edits the note and the external link of the stock document, whose own copies are the reference:
// Relit brings them to the controls, while GardeTexte and OnLienChange take them back. The flag
// m_chargement separates the two directions, so that filling the controls is not taken for typing.
// Saving and inserting a standard text first store the note, then work on the document. Whether
// the controls accept input depends on the document's entry state, applied at start and again on
// kMsgSaisie.
IMPLEMENT_DYNCREATE(CStockInfosView, ERichEditFormView)

BEGIN_MESSAGE_MAP(CStockInfosView, ERichEditFormView)
ON_EN_CHANGE(CStockInfosView::kTexte, OnTexteChange)
ON_EN_CHANGE(CStockInfosView::kLien, OnLienChange)
ON_BN_CLICKED(CStockInfosView::kOuvreLien, OnOuvreLien)
ON_COMMAND(CStockInfosView::kCmdTexteStandard, OnTexteStandard)
ON_COMMAND(CStockInfosView::kCmdEnregistrer, OnEnregistrer)
ON_COMMAND(CStockInfosView::kCmdEnregistrerPanneau, OnEnregistrer)
ON_UPDATE_COMMAND_UI(CStockInfosView::kCmdEnregistrer, OnUpdateEnregistrer)
ON_UPDATE_COMMAND_UI(CStockInfosView::kCmdEnregistrerPanneau, OnUpdateEnregistrer)
END_MESSAGE_MAP()

namespace {
// The tab's place in the window, kept as the stock windows' current tab.
constexpr int kOngletInfos = 1;
} // namespace

CStockInfosView::CStockInfosView() : ERichEditFormView(kForm) {}

// Gives null when the view has no document or one of another class, which is why the callers test
// the result.
CStockDoc* CStockInfosView::GetStockDoc() const {
    return dynamic_cast<CStockDoc*>(GetDocument());
}

void CStockInfosView::OnInitialUpdate() {
    // The controls are attached only once, even if the initial update runs again for the same
    // view.
    if (!m_texte.IsWindow()) {
        m_texte.SubclassDlgItem(kTexte, this);
        AddRichEditCtrl(&m_texte, -1);
        m_lien.Init();
    }
    ERichEditFormView::OnInitialUpdate();
    // OnUpdate reloads only on the hint of a save, so the first display has to be asked for here.
    Relit();
    AppliqueSaisie();
}

void CStockInfosView::OnUpdate(CView*, LPARAM hint, CObject*) {
    // After a save the window goes on with a new document: its text and link are shown.
    if ((hint & CStockDoc::kHintEnregistree) != 0)
        Relit();
}

void CStockInfosView::OnActivateView(BOOL activate, CView* activated, CView* deactivated) {
    ERichEditFormView::OnActivateView(activate, activated, deactivated);
    if (activate && activated == this)
        tx::entry::Host().CurrentStockTab() = kOngletInfos;
    else if (!activate && deactivated == this)
        GardeTexte();
}

BOOL CStockInfosView::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Returning TRUE with a result of 0 ends the handling of both messages here, without the base
    // class seeing them.
    if (message == CStockDoc::kMsgSaisie) {
        AppliqueSaisie();
        *result = 0;
        return TRUE;
    }
    if (message == tx::windows::kMsgFieldModified) {
        if (CStockDoc* doc = GetStockDoc())
            doc->SetModifiedFlag(TRUE);
        *result = 0;
        return TRUE;
    }
    return ERichEditFormView::OnWndMsg(message, wParam, lParam, result);
}

void CStockInfosView::Relit() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || !m_texte.IsWindow())
        return;
    // Writing into the controls raises the same change notifications as typing. Without the flag,
    // merely showing a document would mark it modified.
    m_chargement = true;
    tx::entry::MontreTexte(m_texte, doc->Textes());
    m_lien.Show(doc->Copie().Rec().LienExterne());
    m_chargement = false;
}

// Does nothing while entry is closed, so the control cannot overwrite the text of a document that
// may not be edited.
void CStockInfosView::GardeTexte() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || !m_texte.IsWindow() || !doc->IsSaisieOuverte())
        return;
    tx::entry::GardeTexte(m_texte, doc->Textes());
}

void CStockInfosView::OnTexteChange() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || m_chargement)
        return;
    GardeTexte();
    doc->SetModifiedFlag(TRUE);
}

void CStockInfosView::OnLienChange() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || m_chargement)
        return;
    // The document becomes modified only when the helper reports that it took the typed link.
    if (tx::entry::PrendLienTape(m_lien, doc->Copie().Rec()))
        doc->SetModifiedFlag(TRUE);
}

void CStockInfosView::OnOuvreLien() {
    if (CStockDoc* doc = GetStockDoc())
        m_lien.Open(doc->Copie().Rec().LienExterne());
}

void CStockInfosView::OnTexteStandard() {
    CStockDoc* doc = GetStockDoc();
    if (doc == nullptr || !doc->IsSaisieOuverte())
        return;
    // The text being typed is the document's before the standard one joins it.
    GardeTexte();
    // The standard text goes into the document and not into the control, hence the Relit. As Relit
    // silences the change notification, the modified flag is set by hand. When nothing is
    // inserted, both stay as they are.
    if (tx::entry::InsereTexteStandard(doc->Textes(), this)) {
        doc->SetModifiedFlag(TRUE);
        Relit();
    }
}

void CStockInfosView::OnEnregistrer() {
    if (CStockDoc* doc = GetStockDoc()) {
        // Must come before the save, which works on the document and not on the control.
        GardeTexte();
        doc->OnEnregistrer();
    }
}

void CStockInfosView::OnUpdateEnregistrer(CCmdUI* ui) {
    CStockDoc* doc = GetStockDoc();
    // Serves both save commands: there must be a document, open for entry, with something changed.
    ui->Enable(doc != nullptr && doc->IsSaisieOuverte() && doc->IsModified());
}

void CStockInfosView::AppliqueSaisie() {
    const CStockDoc* doc = GetStockDoc();
    const bool ouverte = doc != nullptr && doc->IsSaisieOuverte();
    for (UINT id : {UINT(kTexte), UINT(kLien), UINT(kOuvreLien)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(ouverte);
}
