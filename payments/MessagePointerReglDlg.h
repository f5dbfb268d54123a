// The offer to point a payment just written at the one open due date of its amount: Yes points
// it. Its check box "Copier le paiement dans la pièce" says whether the payment then joins the
// due date's document; it starts as the user last left it in this window, and is kept for the
// next offer when the dialog goes.
#pragma once

#include "core/Chaine.h"
#include "platform/os/RegKey.h"
#include "platform/ui/TaskDialog.h"

class CMessagePointerReglDlg : public CXTPTaskDialog {
public:
    CMessagePointerReglDlg(CWnd* parent, const Chaine& contenu, ERegKey& cle);
    ~CMessagePointerReglDlg();
    CMessagePointerReglDlg(const CMessagePointerReglDlg&) = delete;
    CMessagePointerReglDlg& operator=(const CMessagePointerReglDlg&) = delete;

private:
    ERegKey& m_cle;
};
