// The progress window of an import of received documents.
#include "exchange/intercompany/ImportPieces.h"

#include "platform/ui/DataExchange.h"

IMPLEMENT_DYNAMIC(CImportPieces, CDialog)

CImportPieces::~CImportPieces() {
    if (GetSafeHwnd() != nullptr)
        DestroyWindow();
}

BOOL CImportPieces::Create(CWnd* owner) {
    if (!CDialog::Create(kTemplate, owner))
        return FALSE;
    // The import asks its own questions over the window; the rest of the program waits.
    if (owner != nullptr && owner->IsWindowEnabled()) {
        m_owner = owner;
        owner->EnableWindow(FALSE);
    }
    return TRUE;
}

BOOL CImportPieces::DestroyWindow() {
    if (m_owner != nullptr) {
        m_owner->EnableWindow(TRUE);
        m_owner = nullptr;
    }
    return CDialog::DestroyWindow();
}

void CImportPieces::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kPieces, m_pieces);
    DDX_Control(pDX, kLignes, m_lignes);
}
