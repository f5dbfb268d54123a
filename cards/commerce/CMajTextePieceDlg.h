// The footer text update offered once at a dossier's opening: the dossier's footer text shown
// read-only above the proposed wording, which the user may edit and format before accepting it,
// or ignore. The caller stores the proposal on OK; nothing is written here.
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Dialog.h"
#include "tables/reference/CTextes.h"
#include "windows/controls/ERichEditCtrl.h"

// A field of the dialog: its context menu offers only what the field allows (copying alone in
// the read-only field) and sends the choice to the dialog.
class CRichEditCtrlMajTextePiece : public ERichEditCtrl {
public:
    // Read-only until the dialog makes it the proposal.
    bool m_editable = false;

protected:
    void EnableContextMenu(CMenu& popup) override;
    CWnd* ContextMenuOwner() override { return GetParent(); }
};

class CMajTextePieceDlg : public CDialog {
public:
    enum : UINT { kTemplate = 28178, kCurrent = 26367, kProposal = 26018 };

    // `current` is the dossier's footer text as RTF (empty: none).
    explicit CMajTextePieceDlg(const Chaine& current, CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    // Reads the proposal back as RTF; the dialog stays open while it is empty.
    void OnOK() override;

    // The proposal as RTF, read when the user accepted it.
    const Chaine& Proposal() const { return m_proposal; }
    // The field the clipboard commands copy from: the current text when it has the focus,
    // else the proposal.
    CRichEditCtrlMajTextePiece& GetFocusedEdit();
    // Formatting and editing act on the proposal unless the current text has the focus.
    bool IsProposalFocused();
    CRichEditCtrlMajTextePiece& CurrentField() { return m_currentField; }
    CRichEditCtrlMajTextePiece& ProposalField() { return m_proposalField; }

protected:
    void OnBold() { RunOnProposal(ID_RICH_BOLD); }
    void OnItalic() { RunOnProposal(ID_RICH_ITALIC); }
    void OnUnderline() { RunOnProposal(ID_RICH_UNDERLINE); }
    void OnLeft() { RunOnProposal(ID_RICH_LEFT); }
    void OnRight() { RunOnProposal(ID_RICH_RIGHT); }
    void OnCenter() { RunOnProposal(ID_RICH_CENTER); }
    // The selection takes the field's text colour (red).
    void OnColor() { RunOnProposal(ID_RICH_COLOR); }
    void OnFont() { m_proposalField.OnFormatFont(); }
    void OnCopy();
    void OnCut() { m_proposalField.Cut(); }
    void OnPaste() { m_proposalField.Paste(); }
    void OnSelectAll() { m_proposalField.SetSel(0, -1); }
    DECLARE_MESSAGE_MAP()

private:
    // The proposal's own handling of a formatting command, when it is the field worked on.
    void RunOnProposal(UINT command);

    Chaine m_current;
    Chaine m_proposal;
    CRichEditCtrlMajTextePiece m_currentField;
    CRichEditCtrlMajTextePiece m_proposalField;
};

// The footer text's editor for the opening: the dialog above on the text given, which becomes
// the proposal when the user accepts it.
class MajTextePieceEditeur : public IEditeurTexte {
public:
    bool Edite(Chaine& rtf) override;
    // The user accepted a proposal (whether it could be stored is the caller's answer).
    bool Accepted() const { return m_accepted; }

private:
    bool m_accepted = false;
};
