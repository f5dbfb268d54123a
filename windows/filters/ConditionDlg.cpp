// The editor of one saved filter.
#include "windows/filters/ConditionDlg.h"

#include "core/Loc.h"
#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/TaskDialog.h"
#include "resources/StringIds.h"
#include "windows/filters/ConditionText.h"

#include <algorithm>

namespace ids = tx::res::ids;

namespace {
// Edits a working copy of a filter's clauses, which leaves the caller's condition untouched; the
// caller takes the result from GetName and GetCondition after OK. Choosing a clause copies it into
// the editing row, and Add or Replace reads the row back through ReadEditedClause, which checks
// the values. Each change to the clauses rebuilds the whole list, whose positions match those in
// m_clauses. The operators on offer depend on the chosen variable, so the variable always has to
// be set before the operator.
const ELanguageInfos& Language() {
    return ELoc::Instance().Language();
}
} // namespace

BEGIN_MESSAGE_MAP(CConditionDlg, CDialog)
ON_LBN_SELCHANGE(IDC_CONDITION_CLAUSES, OnSelectClause)
ON_CBN_SELCHANGE(IDC_CONDITION_VARIABLE, OnSelectVariable)
ON_BN_CLICKED(IDC_CONDITION_ADD, OnAdd)
ON_BN_CLICKED(IDC_CONDITION_REPLACE, OnReplace)
ON_BN_CLICKED(IDC_CONDITION_REMOVE, OnRemove)
END_MESSAGE_MAP()

CConditionDlg::CConditionDlg(const DRubricTable* rubric, const Chaine& name,
                             const CCondition& condition, CWnd* parent)
    : CDialog(kTemplate, parent), m_rubric(rubric), m_name(name),
      m_clauses(condition.GetClauses()) {}

// Built afresh from the working clauses on each call. What stands in the editing row counts only
// once it has been added or replaced.
CCondition CConditionDlg::GetCondition() const {
    CCondition condition(m_rubric);
    for (const SConditionClause& clause : m_clauses)
        condition.Add(clause);
    return condition;
}

void CConditionDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONDITION_NAME, m_nameEdit);
    DDX_Control(pDX, IDC_CONDITION_CLAUSES, m_list);
    DDX_Control(pDX, IDC_CONDITION_JOIN, m_join);
    DDX_Control(pDX, IDC_CONDITION_VARIABLE, m_variable);
    DDX_Control(pDX, IDC_CONDITION_OPERATOR, m_operator);
    DDX_Control(pDX, IDC_CONDITION_VALUE, m_value);
    DDX_Control(pDX, IDC_CONDITION_VALUE2, m_value2);
    DDX_Control(pDX, IDC_CONDITION_CASE, m_case);
}

BOOL CConditionDlg::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the control members; they can't be used
    // before it.
    CDialog::OnInitDialog();
    m_nameEdit.LimitText(CFilterTableStorage::kValueLength);
    m_nameEdit.SetWindowText(m_name.c_str());
    m_value.LimitText(CFilterTableStorage::kValueLength);
    m_value2.LimitText(CFilterTableStorage::kValueLength);
    // The order matters: ShowClause and ReadEditedClause take position 0 as "and" and position 1
    // as "or".
    m_join.AddString(tx::core::ResourceText(ids::kFilterAnd).c_str());
    m_join.AddString(tx::core::ResourceText(ids::kFilterOr).c_str());
    m_join.SetCurSel(0);
    // The variables a clause can test, by name.
    std::vector<const DVariable*> variables;
    if (m_rubric != nullptr)
        for (const auto& variable : m_rubric->GetVariables())
            if (!CCondition::OperatorsFor(*variable).empty())
                variables.push_back(variable.get());
    // Names that differ only by case compare as equal and keep the table's order.
    std::stable_sort(
        variables.begin(), variables.end(), [](const DVariable* a, const DVariable* b) {
            return tx::filters::VariableName(*a).CompareNoCase(tx::filters::VariableName(*b)) < 0;
        });
    for (const DVariable* variable : variables)
        m_variable.SetItemData(m_variable.AddString(tx::filters::VariableName(*variable).c_str()),
                               DWORD_PTR(variable->GetAccelerator()));
    FillClauses(0);
    // Selecting from code raises no selection notice, so the editing row is filled by hand.
    OnSelectClause();
    return TRUE;
}

void CConditionDlg::FillClauses(int select) {
    m_list.ResetContent();
    // ClauseText needs a whole condition, from which it gets each clause's variable.
    const CCondition condition = GetCondition();
    for (size_t i = 0; i < m_clauses.size(); ++i)
        m_list.AddString(tx::filters::ClauseText(condition, i, Language()).c_str());
    if (!m_clauses.empty())
        m_list.SetCurSel(std::clamp(select, 0, int(m_clauses.size()) - 1));
}

// Null when nothing is chosen, when there is no table, or when the table has no variable with that
// number.
const DVariable* CConditionDlg::EditedVariable() const {
    const int item = m_variable.GetCurSel();
    if (item < 0 || m_rubric == nullptr)
        return nullptr;
    const uint32_t number = uint32_t(m_variable.GetItemData(item));
    for (const auto& variable : m_rubric->GetVariables())
        if (variable->GetAccelerator() == number)
            return variable.get();
    return nullptr;
}

// Success also refills the operators for the new variable; on failure the row stays as it was.
bool CConditionDlg::SelectVariable(uint32_t variable) {
    for (int i = 0; i < m_variable.GetCount(); ++i)
        if (uint32_t(m_variable.GetItemData(i)) == variable) {
            m_variable.SetCurSel(i);
            OnSelectVariable();
            return true;
        }
    return false;
}

bool CConditionDlg::SelectOperator(EConditionOp op) {
    for (int i = 0; i < m_operator.GetCount(); ++i)
        if (EConditionOp(m_operator.GetItemData(i)) == op) {
            m_operator.SetCurSel(i);
            return true;
        }
    return false;
}

void CConditionDlg::FillOperators(EConditionOp select) {
    m_operator.ResetContent();
    const DVariable* variable = EditedVariable();
    if (variable == nullptr)
        return;
    for (EConditionOp op : CCondition::OperatorsFor(*variable))
        m_operator.SetItemData(m_operator.AddString(tx::filters::OperatorName(op).c_str()),
                               DWORD_PTR(op));
    // The first operator is the fallback, kept when the new variable doesn't offer the wanted one:
    // SelectOperator changes nothing if it finds no match.
    m_operator.SetCurSel(0);
    SelectOperator(select);
    m_case.EnableWindow(variable->GetType() == tx::dico::FieldType::Text);
}

void CConditionDlg::OnSelectVariable() {
    // Read before FillOperators empties the list, so the user's operator survives a change of
    // variable when the new one offers it too.
    const int item = m_operator.GetCurSel();
    FillOperators(item >= 0 ? EConditionOp(m_operator.GetItemData(item)) : EConditionOp::Equal);
}

void CConditionDlg::ShowClause(const SConditionClause& clause) {
    m_join.SetCurSel(clause.orWithPrevious ? 1 : 0);
    // A variable that isn't on offer leaves the row without variable or operators, and the values
    // show in their stored form. Add and Replace then do nothing until a variable is chosen.
    if (!SelectVariable(clause.variable)) {
        m_variable.SetCurSel(-1);
        FillOperators(clause.op);
    }
    // Needed even after SelectVariable, which keeps the operator of the clause shown before when
    // it can.
    SelectOperator(clause.op);
    const DVariable* variable = EditedVariable();
    auto shown = [&](const Chaine& value) {
        return variable != nullptr ? tx::filters::ShownValue(*variable, value, Language()) : value;
    };
    m_value.SetWindowText(shown(clause.value).c_str());
    m_value2.SetWindowText(shown(clause.value2).c_str());
    m_case.SetCheck(clause.caseSensitive ? 1 : 0);
}

void CConditionDlg::OnSelectClause() {
    const int item = m_list.GetCurSel();
    if (item >= 0 && item < int(m_clauses.size()))
        ShowClause(m_clauses[size_t(item)]);
}

// The clause is meaningful only when true is returned: a bad second bound leaves it partly filled.
// With no variable or operator chosen, the answer is false without a message.
bool CConditionDlg::ReadEditedClause(SConditionClause& clause) {
    const DVariable* variable = EditedVariable();
    const int op = m_operator.GetCurSel();
    if (variable == nullptr || op < 0)
        return false;
    clause = SConditionClause();
    clause.variable = variable->GetAccelerator();
    clause.op = EConditionOp(m_operator.GetItemData(op));
    clause.orWithPrevious = m_join.GetCurSel() == 1;
    clause.caseSensitive =
        variable->GetType() == tx::dico::FieldType::Text && m_case.GetCheck() != 0;
    // This operator takes no value, so whatever stands in the value fields is neither checked nor
    // kept.
    if (clause.op == EConditionOp::Empty)
        return true;
    const bool between = clause.op == EConditionOp::Between;
    Chaine value, value2;
    m_value.GetWindowText(value);
    m_value2.GetWindowText(value2);
    // The second value is checked only for a range; for other operators clause.value2 stays empty,
    // whatever its field holds.
    if (tx::filters::StoredValue(*variable, value, Language(), clause.value) &&
        (!between || tx::filters::StoredValue(*variable, value2, Language(), clause.value2)))
        return true;
    Chaine message;
    message.FormatRes(ids::kFilterBadValue, tx::filters::VariableName(*variable).c_str());
    AfxMessageBox(message.c_str(), MB_OK | MB_ICONERROR);
    return false;
}

void CConditionDlg::OnAdd() {
    SConditionClause clause;
    if (!ReadEditedClause(clause))
        return;
    m_clauses.push_back(clause);
    FillClauses(int(m_clauses.size()) - 1);
}

void CConditionDlg::OnReplace() {
    const int item = m_list.GetCurSel();
    SConditionClause clause;
    // The selection is tested first, so no message about a bad value appears when there is no
    // clause to replace.
    if (item < 0 || item >= int(m_clauses.size()) || !ReadEditedClause(clause))
        return;
    m_clauses[size_t(item)] = clause;
    FillClauses(item);
}

void CConditionDlg::OnRemove() {
    const int item = m_list.GetCurSel();
    if (item < 0 || item >= int(m_clauses.size()))
        return;
    m_clauses.erase(m_clauses.begin() + item);
    // The same position now holds the clause that followed the removed one, or the new last one
    // after clamping. The row is then reloaded to match, unless no clause is left.
    FillClauses(item);
    OnSelectClause();
}

void CConditionDlg::OnOK() {
    Chaine name;
    m_nameEdit.GetWindowText(name);
    name.TrimLeft(' ');
    name.TrimRight(' ');
    // A name made only of spaces is empty after trimming. Returning without the base call keeps
    // the dialog open, with m_name unchanged.
    if (name.IsEmpty()) {
        AfxMessageBox(tx::core::ResourceText(ids::kFilterNoName).c_str(), MB_OK | MB_ICONERROR);
        return;
    }
    m_name = name;
    CDialog::OnOK();
}
