// The template of the stock document windows (resource 4477): a new document first asks, when
// the new-stock-document command wanted it, which kind to make and checks the user's right to
// it (inventories and manufacturing orders go to their own assistants); a transfer needs two
// warehouses; a stored document opens by its 9-byte key. The kind's task dialog lives here too.
#pragma once

#include "entry/PieceWindowTemplate.h"
#include "platform/ui/TaskDialog.h"

class CPieceStockMultiDocTemplate : public CPieceWindowTemplate {
    DECLARE_DYNAMIC(CPieceStockMultiDocTemplate)
public:
    static constexpr UINT kResource = 4477;

    CPieceStockMultiDocTemplate();

    // `key`: null for a new document, else the address of a 9-byte document key.
    CDocument* OpenDocumentFile(const char* key, BOOL bMakeVisible = TRUE) override;
};

// The stock kind dialog: in stock-document mode stock entry, stock exit, manufacturing order,
// complete and rotating inventory, and the transfer when the dossier has two warehouses; in
// inventory mode the two inventories alone. The buttons' ids are the kinds (100: rotating).
class CChoixPieceMvtStockDlg : public CXTPTaskDialog {
public:
    static constexpr int kInventaireTournant = 100;
    CChoixPieceMvtStockDlg(CWnd* parent, bool inventaires);
};
