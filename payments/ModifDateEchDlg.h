// "Modifier la date d'échéance...": the due date of one due date, opened from the assignment of
// a payment on the due date selected in either of its lists. Above the date, the due date's
// document and amount. OK writes the new date at once, as every due-date change is written (its
// day of the due-date statistics follows); a due date gone meanwhile is left alone.
#pragma once

#include "env/Date.h"
#include "tables/payments/CGEcheance.h"
#include "windows/controls/DateEdits.h"
#include "windows/frames/GDialog.h"

class CModifDateEchDlg : public GDialog {
    DECLARE_DYNAMIC(CModifDateEchDlg)
public:
    enum : UINT { IDD = 4060, kDate = 25910, kPiece = 25275 };

    CModifDateEchDlg(int32_t posEcheance, CWnd* parent);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int32_t m_pos;
    CGEcheance m_echeances;
    CDateEdit m_edit;
    sDate m_date{};
};
