// The child frames of the sales, purchase and stock document lists, each with its search pane, and
// their documents: asking for a list that is open already brings it forward on the
// application's current kind instead of opening a second one.
#pragma once

#include "doclists/lists/DocSearchPanel.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "windows/frames/SearchMDIChildWnd.h"

class COuvrirPiecesMDIChildWnd : public CSearchMDIChildWnd {
    DECLARE_DYNCREATE(COuvrirPiecesMDIChildWnd)
public:
    COuvrirPiecesMDIChildWnd();
    CSearchPanel* GetSearchPanel() override { return &m_panel; }

private:
    CDocSearchPanel m_panel;
};

class COuvrirPiecesFrnMDIChildWnd : public CSearchMDIChildWnd {
    DECLARE_DYNCREATE(COuvrirPiecesFrnMDIChildWnd)
public:
    COuvrirPiecesFrnMDIChildWnd();
    CSearchPanel* GetSearchPanel() override { return &m_panel; }

private:
    CDocSearchPanel m_panel;
};

class COuvrirPiecesStockMDI : public CSearchMDIChildWnd {
    DECLARE_DYNCREATE(COuvrirPiecesStockMDI)
public:
    COuvrirPiecesStockMDI();
    CSearchPanel* GetSearchPanel() override { return &m_panel; }

private:
    CDocSearchPanel m_panel;
};

// The documents of the list windows: they hold no data.
class COuvrirPiecesDoc : public CDocument {
    DECLARE_DYNCREATE(COuvrirPiecesDoc)
};

class COuvrirPiecesFrnDoc : public CDocument {
    DECLARE_DYNCREATE(COuvrirPiecesFrnDoc)
};

class COuvrirPiecesStockDoc : public CDocument {
    DECLARE_DYNCREATE(COuvrirPiecesStockDoc)
};

// The template of a list: while its window is open, asking for a new one brings that window
// forward on the application's current kind instead.
class CDocListTemplate : public CMultiDocTemplate {
public:
    using CMultiDocTemplate::CMultiDocTemplate;
    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;
};

// The templates of the lists (4591 sales, 4599 purchases, 4608 stock).
CMultiDocTemplate* NewSalesListTemplate();
CMultiDocTemplate* NewPurchaseListTemplate();
CMultiDocTemplate* NewStockListTemplate();
