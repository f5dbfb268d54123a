// The template of the document windows (resource 4593): a new document first asks, when the
// new-document command wanted it, which kind of sales or purchase document to create and checks
// the user's right to it; an existing document is opened by its 9-byte key (passed where the
// framework passes a path) and shows its lines first. The two task dialogs that ask the kind
// live here too.
#pragma once

#include "entry/PieceWindowTemplate.h"
#include "platform/ui/TaskDialog.h"

class CPieceMultiDocTemplate : public CPieceWindowTemplate {
    DECLARE_DYNAMIC(CPieceMultiDocTemplate)
public:
    static constexpr UINT kResource = 4593;

    CPieceMultiDocTemplate();

    // `key`: null for a new document, else the address of a 9-byte document key. The document,
    // or null when nothing was opened.
    CDocument* OpenDocumentFile(const char* key, BOOL bMakeVisible = TRUE) override;
};

// The sales kind dialog: quote, customer order, delivery note or invoice (command links whose
// ids are the kinds).
class CChoixTypePiece : public CXTPTaskDialog {
public:
    explicit CChoixTypePiece(CWnd* parent);
};

// The purchase kind dialog: supplier order, reception or supplier invoice (ids: kind + 50).
class CChoixPieceAchatDlg : public CXTPTaskDialog {
public:
    static constexpr int kDecalage = 50;
    explicit CChoixPieceAchatDlg(CWnd* parent);
};
