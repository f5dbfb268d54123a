// The editor of one saved filter: its name and its clauses, listed in order ("et"/"ou", the
// variable, the operator, the value or values). The row under the list edits a clause: the
// join with the clause before, a variable of the table, the operators that fit its type, the
// value (the upper bound too for "compris entre") and, for texts, whether case counts. Values
// are checked against the variable's type when a clause is added or replaced.
#pragma once

#include "core/Chaine.h"
#include "platform/filters/CCondition.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <vector>

class DRubricTable;

class CConditionDlg : public CDialog {
public:
    static constexpr UINT kTemplate = 31501;
    enum : UINT {
        IDC_CONDITION_NAME = 31520,
        IDC_CONDITION_CLAUSES = 31521,
        IDC_CONDITION_JOIN = 31522,
        IDC_CONDITION_VARIABLE = 31523,
        IDC_CONDITION_OPERATOR = 31524,
        IDC_CONDITION_VALUE = 31525,
        IDC_CONDITION_VALUE2 = 31526,
        IDC_CONDITION_CASE = 31527,
        IDC_CONDITION_ADD = 31528,
        IDC_CONDITION_REPLACE = 31529,
        IDC_CONDITION_REMOVE = 31530,
    };

    CConditionDlg(const DRubricTable* rubric, const Chaine& name, const CCondition& condition,
                  CWnd* parent);

    const Chaine& GetName() const { return m_name; }
    // The condition as edited, over the dialog's table.
    CCondition GetCondition() const;

    // Chooses a variable (by dictionary number) and an operator in the editing row.
    bool SelectVariable(uint32_t variable);
    bool SelectOperator(EConditionOp op);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // A name is required.
    void OnOK() override;

private:
    void FillClauses(int select);
    void FillOperators(EConditionOp select);
    const DVariable* EditedVariable() const;
    // The clause of the editing row; false (told to the user) when its value does not fit.
    bool ReadEditedClause(SConditionClause& clause);
    void ShowClause(const SConditionClause& clause);

    void OnSelectClause();
    void OnSelectVariable();
    void OnAdd();
    void OnReplace();
    void OnRemove();
    DECLARE_MESSAGE_MAP()

    const DRubricTable* m_rubric;
    Chaine m_name;
    std::vector<SConditionClause> m_clauses;
    CEdit m_nameEdit;
    CListBox m_list;
    CComboBox m_join;
    CComboBox m_variable;
    CComboBox m_operator;
    CEdit m_value;
    CEdit m_value2;
    CButton m_case;
};
