// The child frame of a sales or purchase document window: F2 saves and starts a new document
// of the same kind; its window placement is kept under "Facture".
#pragma once

#include "entry/FactureTabbedView.h"
#include "entry/TabbedPieceFrame.h"

class CFactureMDIChildWnd : public CTabbedPieceFrame {
    DECLARE_DYNCREATE(CFactureMDIChildWnd)
public:
    // Built for the application's current document kind.
    CFactureMDIChildWnd();

    CFactureTabbedView* GetTabbedView() const;

protected:
    void OnSaveKey() override;
};
