// The comment that explains a new quote state, asked by the sales document list before it
// changes the state of quotes: an editable list of the comments already used in the dossier,
// which takes a new one (added to the comments when confirmed).
#pragma once

#include "core/Chaine.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

class QLineEdit;

class CAjoutComEtatDevisDlg : public GDialog {
    DECLARE_DYNAMIC(CAjoutComEtatDevisDlg)
public:
    static constexpr UINT kTemplate = 4779;
    enum : UINT { kCommentaires = 26507 };
    static constexpr int kLongueur = 32;

    explicit CAjoutComEtatDevisDlg(CWnd* parent = nullptr);

    // The comment proposed (cut to 32 characters); also the one the dialog starts from.
    void SetCommentaire(const Chaine& text);
    // The comment chosen, read after OK.
    const Chaine& GetCommentaire() const { return m_commentaire; }

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    CComboBox& GetCombo() { return m_combo; }
    // The combo's text field (the user types a new comment there).
    QLineEdit* Edit() const;

protected:
    void OnSelChange();
    // The text was typed: it becomes the comment.
    void OnEditChange();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_combo;
    Chaine m_commentaire;
    Chaine m_initial;
};
