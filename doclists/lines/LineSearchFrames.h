// The child frame of the line search with its search pane, its document and its template: while
// the window is open, asking for a new one brings it forward on the requested kind instead.
#pragma once

#include "doclists/lines/LigSearchPanel.h"
#include "platform/ui/DocTemplate.h"
#include "platform/ui/Document.h"
#include "windows/frames/SearchMDIChildWnd.h"

class CRechercheLigPiecesMDIChildWnd : public CSearchMDIChildWnd {
    DECLARE_DYNCREATE(CRechercheLigPiecesMDIChildWnd)
public:
    CRechercheLigPiecesMDIChildWnd();
    CSearchPanel* GetSearchPanel() override { return &m_panel; }

private:
    CLigSearchPanel m_panel;
};

// The document of the line search: it holds no data.
class CRechercheLigPiecesDoc : public CDocument {
    DECLARE_DYNCREATE(CRechercheLigPiecesDoc)
};

class CRechercheLigPiecesDocTemplate : public CMultiDocTemplate {
public:
    CRechercheLigPiecesDocTemplate();
    CDocument* OpenDocumentFile(const char* lpszPathName, BOOL bMakeVisible = TRUE) override;

    // The kind the next opening shows (0: the window's own), asked by a menu or a list's command
    // between the command and the opening.
    static uint8_t RequestedKind();
    static void RequestKind(uint8_t kind);
};
