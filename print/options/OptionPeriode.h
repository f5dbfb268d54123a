// The "Général" pages of the reports that print the documents of a period: a period combo and
// the "Du :" and "Au :" date edits bound to the job's two dates, which the combo keeps with the
// chosen period under the report's settings key. The journals' pages add the switch that
// leaves the documents' detail out, and orders that always begin with the document kind.
#pragma once

#include "env/Date.h"
#include "print/framework/PrintDefaultPage.h"
#include "windows/controls/DateEdits.h"
#include "windows/controls/PeriodCombo.h"

// Binds the date edits to the dates, links them to the period combo and fills it; the combo then
// restores the period kept under `keyName` (nothing kept when empty).
void BindPeriodControls(CDateEdit& startEdit, CDateEdit& endEdit, EComboDefaultDate& combo,
                        sDate* start, sDate* end, const Chaine& keyName, bool lastInventory);

// Whether `date` lies within the period from `start` to `end`; an invalid date does not bound.
inline bool WithinPeriod(const sDate& date, const sDate& start, const sDate& end) {
    return !(start.IsValid() && date < start) && !(end.IsValid() && end < date);
}

class COptionPeriode : public CPrintDefaultPage {
    DECLARE_DYNAMIC(COptionPeriode)
public:
    enum : UINT { IDC_PERIOD = 25379, IDC_START = 25265, IDC_END = 25267 };
    explicit COptionPeriode(UINT templateId, UINT captionId = 0)
        : CPrintDefaultPage(templateId, captionId) {}

    // Binds the date edits to the job's dates and fills the period combo, which restores the
    // period kept under `keyName` (nothing kept when empty). Called once the page exists.
    void SetDates(sDate* start, sDate* end, const Chaine& keyName, bool lastInventory);

protected:
    BOOL OnInitDialog() override;

    CDateEdit m_endEdit;
    CDateEdit m_startEdit;
    EComboDefaultDate m_periodCombo;
    sDate* m_start = nullptr;
    sDate* m_end = nullptr;
};

// The orders of the journals: the document kind first, then the currency when the amounts are
// not printed in the dossier's currency, then the warehouse unless every warehouse prints.
class CTriVariableComboPrintJal : public CTriVariableComboPrint {
public:
    void BuildSortPrefix() override;
};

class COptionPeriodeJournal : public COptionPeriode {
    DECLARE_DYNAMIC(COptionPeriodeJournal)
public:
    enum : UINT { IDC_NO_DETAIL = 27588 };
    explicit COptionPeriodeJournal(UINT templateId) : COptionPeriode(templateId) {}
    bool IsDetailLeftOut() const { return m_noDetail.IsWindow() && m_noDetail.GetCheck() != 0; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    CButton m_noDetail;
};

class COptionPeriodeJournalVente : public COptionPeriodeJournal {
public:
    static constexpr UINT kTemplate = 4311;
    COptionPeriodeJournalVente() : COptionPeriodeJournal(kTemplate) {}
};

class COptionPeriodeJournalAchat : public COptionPeriodeJournal {
public:
    static constexpr UINT kTemplate = 4312;
    COptionPeriodeJournalAchat() : COptionPeriodeJournal(kTemplate) {}
};
