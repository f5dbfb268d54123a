// "Général" of the reminders of late orders: the orders whose lines were due on or before a
// date, by at least a number of days (0: any), and whether their late lines move to a new
// delivery date; then the order (always by document kind first), the saved filter and the model,
// or, for customer orders in a dossier that keeps a model per document, each order's own.
// Supplier orders speak of reception rather than delivery.
#pragma once

#include "env/Date.h"
#include "platform/ui/SpinButtonCtrl.h"
#include "print/framework/PrintDefaultPage.h"
#include "windows/controls/DateEdits.h"

#include <cstdint>

// The orders of the reminders: the document kind first, then the currency when the amounts keep
// their own currencies.
class CTriVariableComboPrintCommandeClient : public CTriVariableComboPrint {
public:
    void BuildSortPrefix() override;
};

class COptionCmdeClient : public CPrintDefaultPage {
    DECLARE_DYNAMIC(COptionCmdeClient)
public:
    static constexpr UINT kTemplate = 4461;
    enum : UINT {
        IDC_LATE_GROUP = 26117,
        IDC_LATE_FROM = 26841,
        IDC_MIN_DAYS = 25621,
        IDC_MIN_DAYS_SPIN = 25626,
        IDC_APPLY_NEW_DATE = 26101,
        IDC_NEW_DATE = 26102,
        IDC_DEFAULT_MODEL = 27578,
    };
    static constexpr int kMaxDaysSpin = 99;

    COptionCmdeClient() : COptionCmdeClient(kTemplate) {}

    // The document kind reminded (21, 10); given before the page exists.
    void SetKind(int kind) { m_kind = kind; }
    // Binds the date edits to the late-since date and the new delivery date, both set to today.
    // Called once the page exists, after SetKind.
    void SetDates(sDate* lateFrom, sDate* newDate);
    // Whether the print uses each document's default model (the box shown and checked).
    bool UsesDefaultModel() const;
    bool AppliesNewDate() const;
    // The minimum of days past due as typed (0: any).
    int32_t MinDaysLate() const;

protected:
    explicit COptionCmdeClient(UINT templateId) : CPrintDefaultPage(templateId) {}
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    void OnApplyNewDate();
    void OnDefaultModel();
    // The model combo and button are chosen unless each document's default model prints.
    void EnableModelChoice();
    DECLARE_MESSAGE_MAP()

    CButton m_applyNewDateCheck;
    CSpinButtonCtrl m_spin;
    CEdit m_daysEdit;
    CDateEdit m_newDateEdit;
    CDateEdit m_lateFromEdit;
    CButton m_defaultModelCheck;
    sDate* m_lateFrom = nullptr;
    sDate* m_newDate = nullptr;
    int m_kind = 0;
};
