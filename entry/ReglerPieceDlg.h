// "Règlement de la pièce": settles an invoice or a supplier invoice in one stroke. The user
// picks the payment method (the party's by default), the date and, for a direct debit on a
// customer invoice, the mandate (the customer's first one by default); OK records one payment of
// the whole net to pay against the due date of that amount. The choice of copying the payment
// into the document is kept from one use to the next.
#pragma once

#include "dictionary/rec/ModeRegl.h"
#include "env/Date.h"
#include "platform/os/RegKey.h"
#include "platform/ui/Controls.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/GEditCombo.h"
#include "windows/frames/GDialog.h"

class CPiece;

class CReglerPieceDlg : public GDialog {
    DECLARE_DYNAMIC(CReglerPieceDlg)
public:
    enum : UINT {
        IDD = 4484,
        kMode = 26295,
        kDate = 26297,
        kGroupeMandat = 27040,
        kLibelleRUM = 27041,
        kLibelleSignature = 27042,
        kRUM = 28290,
        kSignature = 26298,
        kSequence = 28345,
        kCommentaire = 4558,
        kMontant = 26296,
        kCopie = 27578,
    };

    // `pieces` is positioned on the document to settle and stays so while the dialog runs.
    CReglerPieceDlg(CPiece& pieces, CWnd* parent);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    void OnChangeMode() { MajMandat(); }
    void OnChangeRUM();
    // The payment methods' list, asked by the method's edit (its button, or a code it does not
    // know); the mandate follows the method chosen.
    LRESULT OnOpenList(WPARAM, LPARAM);
    LRESULT OnModeChosen(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    bool EstFacture() const;
    // The mandate controls: only for a customer invoice paid by a direct-debit method; the date
    // and the sequence only with a mandate reference.
    void MajMandat();
    void PrendTiers();

    CPiece& m_pieces;
    ERegKey m_cle;
    CButton m_copie;
    CComboBox m_sequence;
    CDateEdit m_date, m_signature;
    GEditCombo m_modeEdit;
    char m_modeCode[tx::rec::ModeRegl::kCodeModeReglWidth] = {};
    sDate m_dateReglement{}, m_dateSignature{};
    std::string m_mode, m_rum;
    uint8_t m_indexSequence = 0;
};
