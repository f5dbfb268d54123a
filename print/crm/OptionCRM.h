// "Général" of the customer-relations actions print: the period, the current customer alone,
// which actions print (kind, priority, executed or not, only those of a deal), the groups
// ("Rupture par : ") and, in a tree whose items the user drags, the order of the five
// criteria. The page writes each choice into the print's job as the user makes it, and keeps
// the choices under the report's settings key.
#pragma once

#include "print/crm/CrmPrintJob.h"
#include "print/options/CriteriaTree.h"
#include "print/options/OptionPeriode.h"

#include <array>

class COptionCRM : public COptionPeriode {
    DECLARE_DYNCREATE(COptionCRM)
public:
    static constexpr UINT kTemplate = 4587;
    enum : UINT {
        IDC_EXECUTED = 26511,
        IDC_DEALS_ONLY = 26512,
        IDC_KIND = 26225,
        IDC_PRIORITY = 26252,
        IDC_BREAK_DEAL = 26488,
        IDC_BREAK_KIND = 26489,
        IDC_BREAK_DATE = 26491,
        IDC_BREAK_CUSTOMER = 26490,
        IDC_BREAK_REPRESENTATIVE = 27291,
        IDC_ORDER_TREE = 25768,
    };
    COptionCRM() : COptionPeriode(kTemplate) {}
    COptionCRM(UINT templateId, UINT captionId) : COptionPeriode(templateId, captionId) {}

    // The job the page writes into; its dialog gives it before the page is made.
    void SetPrintJob(tx::print::crm::SPrintCRM* job) { m_job = job; }
    CCriteriaTree& OrderTree() { return m_tree; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

private:
    // The settings key: the report's title (none: nothing is read or written).
    Chaine KeyName() const;
    // The tree in the order kept under the key; false when a kept value is not a criterion.
    bool RestoreOrder(const Chaine& keyName);
    void DefaultOrder();
    void RestoreChoices(const Chaine& keyName);
    void FillKinds();
    void FillPriorities();
    void OnBreak(UINT id);
    void OnKind();
    void OnPriority();
    void OnExecuted();
    void OnDealsOnly();
    LRESULT OnApplyCrm(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    tx::print::crm::SPrintCRM* m_job = nullptr;
    CComboBox m_priority;
    CButton m_dealsOnly;
    CButton m_executed;
    CComboBox m_kind;
    std::array<CButton, tx::print::crm::kCriteria> m_breaks; // by criterion
    CCriteriaTree m_tree;
};
