// The program's date edits: GDateEdit checks and stores the date when the focus leaves (a text
// that is no date is told in a message box and stays to be corrected; a date outside its
// limits is told in the status bar, the record and the display keeping the stored date), CDateEdit
// tells its parent of each change, MonthYearEdit and YearEdit show only a month and year or only a
// year of a full date. GEditTime is the time entry whose button asks the parent to open a list
// (2128).
#pragma once

#include "windows/bound/EDateEdit.h"
#include "windows/bound/EEditBtn.h"

class EComboDefaultDate;

class GDateEdit : public EDateEdit {
    DECLARE_DYNAMIC(GDateEdit)
protected:
    void Refuse(int index) override;
};

class CDateEdit : public GDateEdit {
    DECLARE_DYNAMIC(CDateEdit)
public:
    // Links the edit to the period combo that drives it: a date the user gives then switches
    // the combo to its custom entry (EComboDefaultDate::TakeTypedDate).
    void SetComboPeriode(EComboDefaultDate* combo) { m_periodCombo = combo; }
    EComboDefaultDate* GetComboPeriode() const { return m_periodCombo; }
    // Tells the linked period combo of the new date, then posts 2125 (control id, 0) to the
    // parent.
    void OnModifyValue() override;

private:
    EComboDefaultDate* m_periodCombo = nullptr;
};

class MonthYearEdit : public CDateEdit {
    DECLARE_DYNAMIC(MonthYearEdit)
public:
    void InitControl() override;
    // A month is taken as the edit shows it ("1/2026 (janvier)"), without its name ("01/2026",
    // "1-26") or as a whole date; the value is the first of that month.
    bool ParseInto(const Chaine& text, ErBuffer& value) const override;
};

class YearEdit : public CDateEdit {
    DECLARE_DYNAMIC(YearEdit)
public:
    void InitControl() override;
};

class GEditTime : public EEditBtn {
    DECLARE_DYNAMIC(GEditTime)
public:
    void AfterInit() override;
    void OnClicked() override { AskParentForList(); }
};
