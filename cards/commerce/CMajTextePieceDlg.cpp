/*
 * Shows the dossier's footer text next to a default wording and gives back the wording the user
 * accepts. Both texts sit in the same kind of field; the focus decides whether a formatting
 * command reaches the proposal. MajTextePieceEditeur runs the dialog and overwrites the caller's
 * text when it ends on OK.
 */
#include "cards/commerce/CMajTextePieceDlg.h"

#include "core/ResourceText.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"

#include <QTextEdit>

void CRichEditCtrlMajTextePiece::EnableContextMenu(CMenu& popup) {
    if (m_editable) {
        ERichEditCtrl::EnableContextMenu(popup);
        return;
    }
    long start = 0, end = 0;
    GetSel(start, end);
    // Entries with id 0, the separators, are passed over. Copy stays available when something is
    // selected, that is when start and end differ.
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
        const int id = popup.GetMenuItemID(i);
        if (id != 0 && (id != ID_EDIT_COPY || start == end))
            popup.EnableMenuItem(UINT(i), MF_BYPOSITION | MF_GRAYED);
    }
}

BEGIN_MESSAGE_MAP(CMajTextePieceDlg, CDialog)
ON_COMMAND(ID_RICH_BOLD, OnBold)
ON_COMMAND(ID_RICH_ITALIC, OnItalic)
ON_COMMAND(ID_RICH_UNDERLINE, OnUnderline)
ON_COMMAND(ID_RICH_LEFT, OnLeft)
ON_COMMAND(ID_RICH_RIGHT, OnRight)
ON_COMMAND(ID_RICH_CENTER, OnCenter)
ON_COMMAND(ID_RICH_COLOR, OnColor)
ON_COMMAND(ID_FORMAT_FONT, OnFont)
ON_COMMAND(ID_EDIT_COPY, OnCopy)
ON_COMMAND(ID_EDIT_CUT, OnCut)
ON_COMMAND(ID_EDIT_PASTE, OnPaste)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnSelectAll)
END_MESSAGE_MAP()

CMajTextePieceDlg::CMajTextePieceDlg(const Chaine& current, CWnd* parent)
    : CDialog(kTemplate, parent), m_current(current) {}

BOOL CMajTextePieceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    tx::windows::CreateInPlaceOf(m_currentField, *this, kCurrent);
    tx::windows::CreateInPlaceOf(m_proposalField, *this, kProposal);
    m_proposalField.m_editable = true;
    // m_editable governs just the context menu; this is what blocks typing.
    if (QTextEdit* current = m_currentField.GetTextEdit())
        current->setReadOnly(true);
    if (m_current.IsEmpty())
        m_currentField.SetWindowText("");
    else
        m_currentField.SetRTF(m_current);
    m_proposal = tx::core::ResourceText(tx::res::ids::kTextePiedDefaut);
    m_proposal.SetRtfFromText(Chaine());
    m_proposalField.SetRTF(m_proposal);
    return TRUE;
}

void CMajTextePieceDlg::OnOK() {
    // An emptied proposal is no footer text: the user fills it in or ignores the update.
    if (m_proposalField.GetTextLength() == 0)
        return;
    m_proposal = m_proposalField.GetRTF();
    CDialog::OnOK();
}

CRichEditCtrlMajTextePiece& CMajTextePieceDlg::GetFocusedEdit() {
    return IsProposalFocused() ? m_proposalField : m_currentField;
}

// No focus at all, or focus on a button, counts as the proposal, so a command still has a field to
// act on.
bool CMajTextePieceDlg::IsProposalFocused() {
    CWnd* focus = CWnd::GetFocus();
    return focus == nullptr || focus != &m_currentField;
}

void CMajTextePieceDlg::RunOnProposal(UINT command) {
    if (IsProposalFocused())
        m_proposalField.SendMessage(WM_COMMAND, WPARAM(command), 0);
}

void CMajTextePieceDlg::OnCopy() {
    GetFocusedEdit().Copy();
}

// On a refusal rtf keeps its value. m_accepted tells the outcome of the latest call.
bool MajTextePieceEditeur::Edite(Chaine& rtf) {
    CMajTextePieceDlg dialog(rtf);
    m_accepted = dialog.DoModal() == IDOK;
    if (m_accepted)
        rtf = dialog.Proposal();
    return m_accepted;
}
