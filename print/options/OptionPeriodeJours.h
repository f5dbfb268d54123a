// A "Général" page whose period is chosen in whole months ("&Mensuelles") or day by day
// ("&Journalières"): both forms edit the job's same two dates, each with its own period combo
// kept under its own settings (the daily one under the key followed by " Journalières"). Whole
// months reach the job as the first day of the start month to the last of the end's; days as
// they were typed.
#pragma once

#include "print/options/OptionPeriodeMensuelle.h"

class COptionPeriodeJours : public COptionPeriodeMensuelle {
public:
    enum : UINT {
        IDC_MONTHLY = 25600,
        IDC_DAILY = 25608,
        IDC_DAY_PERIOD = 25382,
        IDC_DAY_START = 25781,
        IDC_DAY_END = 25783,
    };
    explicit COptionPeriodeJours(UINT templateId) : COptionPeriodeMensuelle(templateId) {}

    // Binds both forms to the job's dates kept under `keyName`; the page opens monthly.
    void SetDates(sDate* start, sDate* end, const Chaine& keyName);
    bool IsMonthly() const { return m_monthly; }
    // Shows the form chosen, its period combo filled again from its settings on the same dates.
    void ChooseMonthly(bool monthly);

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // After the form changed.
    virtual void OnFormChosen() {}

private:
    Chaine DailyKey() const;
    // Binds a form's edits and combo to the job's dates, its combo showing them as its own.
    void ShowForm(CDateEdit& startEdit, CDateEdit& endEdit, EComboDefaultDate& combo,
                  const Chaine& keyName);

    CDateEdit m_dayStart;
    CDateEdit m_dayEnd;
    EComboDefaultDate m_dayCombo;
    bool m_monthly = true;
};
