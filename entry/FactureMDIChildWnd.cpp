// The sales and purchase document window's frame.
#include "entry/FactureMDIChildWnd.h"

#include "entry/EntryHost.h"
#include "entry/FactureDoc.h"

// Resets the host's current tab when a frame is built and turns the save key into a validation of
// the active document.
IMPLEMENT_DYNCREATE(CFactureMDIChildWnd, CTabbedPieceFrame)

CFactureMDIChildWnd::CFactureMDIChildWnd() : CTabbedPieceFrame("Facture") {
    tx::entry::Host().CurrentTab() = 0;
}

CFactureTabbedView* CFactureMDIChildWnd::GetTabbedView() const {
    return dynamic_cast<CFactureTabbedView*>(CTabbedPieceFrame::GetTabbedView());
}

void CFactureMDIChildWnd::OnSaveKey() {
    // A row still being typed is enough, even with the document unmodified.
    if (auto* doc = dynamic_cast<CFactureDoc*>(GetActiveDocument());
        doc && (doc->IsModified() || doc->LigneEnCours()))
        doc->Valider(true);
}
