// The child frame of a document window. Its one view is the tabbed view; it adds the keys that
// work on whichever tab has the focus (Escape closes through the save prompt, Page Up and Page
// Down step through the tabs, F2 saves and starts a new document of the same kind) and keeps
// its window placement under "Facture".
#pragma once

#include "entry/FactureTabbedView.h"
#include "lists/grid/EGridSettings.h"
#include "platform/ui/Frame.h"

class CFactureMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CFactureMDIChildWnd)
public:
    // Built for the application's current document kind.
    CFactureMDIChildWnd();

    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    CFactureTabbedView* GetTabbedView() const;

protected:
    BOOL OnCreateClient(CCreateContext* pContext) override;

private:
    // Selects the tab before (-1) or after (+1) the current one, wrapping round.
    void StepTab(int step);

    EGridSettings m_placement;
    tx::entry::OngletsPiece m_onglets;
};
