// The future document numbering: for invoices, delivery notes, customer orders, quotes and bank
// remittances, a dated switch (a date, then a new prefix and last number) that the reading of
// the company record applies once the date has come. The dialog works on its own copy of the
// company record and writes back only the five switches, under the record's lock.
#pragma once

#include "platform/ui/Controls.h"
#include "tables/company/PieceKey.h"
#include "windows/bound/EDateEdit.h"
#include "windows/controls/MaskEdits.h"
#include "windows/frames/GDialog.h"

#include <vector>

class CSociete;

class CFuturNoPieceDlg : public GDialog {
    DECLARE_DYNAMIC(CFuturNoPieceDlg)
public:
    enum : UINT { IDD = 4084, kKindCombo = 25483, kApply = 26130, kDate = 26841, kNumber = 26134 };
    enum : int { kRemittanceEntry = 4 };

    CFuturNoPieceDlg(CSociete& company, CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    // Shows the switch of the selected kind.
    void OnKindChange();
    void OnApplyClicked();
    // Turns the selected switch on (a date the first of next month when it had none, the
    // prefix of the counter it replaces when it had none) or off (no date).
    void EnableFutureNumbering(bool on);
    // Refuses a switch of kind 20 to 23 beyond the largest number or below a number already
    // used for its kind and prefix; the kind is then selected and its number has the focus.
    bool CheckFutureCounter(int kind);
    // Refuses a remittance switch below the last remittance of its prefix, or whose prefix
    // sorts before the last remittance's.
    bool CheckFutureRemittance();

    CComboBox& KindCombo() { return m_kinds; }
    CButton& ApplyCheck() { return m_apply; }
    EDateEdit& DateEdit() { return m_date; }
    EEditNoPiece& NumberEdit() { return m_number; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The date of the switch of combo entry `entry` in the dialog's copy.
    EDate SwitchDate(int entry) const;
    sNumeroPiece* SwitchCounter(int entry);
    void BindSwitch(int entry);

    CSociete& m_company;
    std::vector<unsigned char> m_copy;
    CComboBox m_kinds;
    CButton m_apply;
    EDateEdit m_date;
    EEditNoPiece m_number;
};
