// The question asked once a goods reception or a supplier invoice is saved: whether the items'
// purchase prices follow the document ("&Oui"/"&Non"), and whether their main suppliers' prices
// do too. OK is offered only once one of the two is asked for; the update runs when OK closes
// the dialog and tells how many items it changed.
#pragma once

#include "documents/CPiece.h"
#include "platform/ui/Controls.h"
#include "windows/frames/GDialog.h"

class CMajTarifsAchatDlg : public GDialog {
    DECLARE_DYNAMIC(CMajTarifsAchatDlg)
public:
    static constexpr UINT kTemplate = 4067;
    enum : UINT { kTexte = 25922, kOui = 25979, kNon = 25980, kFournisseur = 25919 };

    // `cle`: the key of the saved document.
    explicit CMajTarifsAchatDlg(const sPieceKey& cle, CWnd* parent = nullptr);

    // Whether a line of the saved document carries another purchase price or approach cost
    // than its item's; `piece` is positioned on the document.
    static bool IsMiseAJourNecessaire(CPiece& piece);

    BOOL OnInitDialog() override;
    void OnOK() override;
    int32_t GetNbArticles() const { return m_nbArticles; }

protected:
    void OnOui();
    void OnNon();
    void OnFournisseur();
    DECLARE_MESSAGE_MAP()

private:
    void ActiveOK(bool enable);

    CPiece m_piece;
    sPieceKey m_cle;
    bool m_bArticles = false;
    bool m_bFournisseur = false;
    int32_t m_nbArticles = 0;
};
