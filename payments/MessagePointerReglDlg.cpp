// The offer to point a payment just written.
#include "payments/MessagePointerReglDlg.h"

#include "core/ResourceText.h"
#include "payments/PaymentTexts.h"
#include "resources/StringIds.h"

namespace ids = tx::res::ids;

// Builds a Yes/No prompt around the caller's text and carries its check box between showings
// through one registry value, read by the constructor with false as default and written back by
// the destructor.
CMessagePointerReglDlg::CMessagePointerReglDlg(CWnd* parent, const Chaine& contenu, ERegKey& cle)
    : CXTPTaskDialog(parent), m_cle(cle) {
    SetWindowTitle(tx::core::ResourceText(ids::kAppTitle).c_str());
    SetMainInstruction(tx::core::ResourceText(ids::kPointageReglement).c_str());
    SetContent(contenu.c_str());
    SetMainIcon(TD_INFORMATION_ICON);
    SetCommonButtons(TDCBF_YES_BUTTON | TDCBF_NO_BUTTON);
    UseSystemIcons();
    SetVerificationText(tx::core::ResourceText(ids::kCopierPaiementPiece).c_str());
    SetVerifyCheckState(ERegValue(m_cle, tx::payments::kValeurCopie).GetBool(false) ? TRUE : FALSE);
}

CMessagePointerReglDlg::~CMessagePointerReglDlg() {
    // Runs whichever button closed the dialog, so a No keeps the tick too; the referenced key must
    // still be alive.
    ERegValue(m_cle, tx::payments::kValeurCopie).SetBool(IsVerificationChecked() != FALSE);
}
