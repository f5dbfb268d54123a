/*
 * Runs the options page that turns the user's choices into fields of the print job and keeps them
 * as values under a registry key named after the report's title. On opening, the kinds list is
 * filled, then the order tree and the boxes are restored from the key, and the priorities list
 * comes last because it shows what was restored. Each control's handler then writes its choice
 * straight into the job. The tree's order is copied to the job only when the options are applied,
 * which is also when the choices are stored. The job pointer may be null, so code that touches the
 * job tests it first.
 */
#include "print/crm/OptionCRM.h"

#include "core/ResourceText.h"
#include "platform/os/RegKey.h"
#include "print/framework/PrintDlg.h"
#include "resources/StringIds.h"
#include "tables/parties/CHistAction.h"
#include "windows/InPlaceControl.h"

#include <cstdio>
#include <utility>

IMPLEMENT_DYNCREATE(COptionCRM, COptionPeriode)

namespace {

namespace ids = tx::res::ids;
using namespace tx::print::crm;

// Each criterion's break box, by criterion number.
constexpr UINT kCrmBreakBoxes[kCriteria] = {
    COptionCRM::IDC_BREAK_DEAL,           COptionCRM::IDC_BREAK_KIND,
    COptionCRM::IDC_BREAK_DATE,           COptionCRM::IDC_BREAK_CUSTOMER,
    COptionCRM::IDC_BREAK_REPRESENTATIVE,
};

constexpr const char* kCrmPriorityValue = "Priorit\xE9";
// The literal is split because a hex escape takes in every hex digit that follows: unsplit, the c
// of "cut" and the last e would be read as part of the character code.
constexpr const char* kCrmExecutedValue = "Action Ex\xE9"
                                          "cut\xE9"
                                          "e";
constexpr const char* kCrmDealsValue = "Impression Affaires";

// Positions count from 0, the outermost group, so the five criteria use Ordre0 to Ordre4.
Chaine CrmOrderValue(int position) {
    char name[16];
    std::snprintf(name, sizeof name, "Ordre%d", position);
    return Chaine(name);
}

// A value kept under the key, `fallback` when absent or outside 0 to `highest`.
int32_t KeptChoice(const ERegKey& key, const char* name, int32_t highest) {
    // An absent value and one out of range both give 0, which for the priority and the executed
    // state means no restriction.
    const int32_t value = ERegValue(key, name).Get(0);
    return value >= 0 && value <= highest ? value : 0;
}

// Selects the item of `combo` whose data is `value`, else the first.
void SelectData(CComboBox& combo, int32_t value) {
    int at = 0;
    for (int i = 0; i < combo.GetCount(); ++i)
        if (int32_t(combo.GetItemData(i)) == value)
            at = i;
    combo.SetCurSel(at);
}

int32_t SelectedData(const CComboBox& combo) {
    const int at = combo.GetCurSel();
    // With nothing selected GetCurSel is negative, and the 0 returned reads as every kind or every
    // priority.
    return at >= 0 ? int32_t(combo.GetItemData(at)) : 0;
}

} // namespace

// The five break boxes share one handler; each entry passes its control's id so that OnBreak can
// find the criterion.
#define TX_CRM_BREAK(id)                                                                           \
    {                                                                                              \
        WM_COMMAND, BN_CLICKED, UINT(id), UINT(id), tx::ui::MapKind::Command,                      \
            TX_THUNK(self->OnBreak(txId); return 1;)                                               \
    }                                                                                              \
    ,

BEGIN_MESSAGE_MAP(COptionCRM, COptionPeriode)
TX_CRM_BREAK(COptionCRM::IDC_BREAK_DEAL)
TX_CRM_BREAK(COptionCRM::IDC_BREAK_KIND)
TX_CRM_BREAK(COptionCRM::IDC_BREAK_DATE)
TX_CRM_BREAK(COptionCRM::IDC_BREAK_CUSTOMER)
TX_CRM_BREAK(COptionCRM::IDC_BREAK_REPRESENTATIVE)
ON_CBN_SELCHANGE(COptionCRM::IDC_KIND, OnKind)
ON_CBN_SELCHANGE(COptionCRM::IDC_PRIORITY, OnPriority)
ON_BN_CLICKED(COptionCRM::IDC_EXECUTED, OnExecuted)
ON_BN_CLICKED(COptionCRM::IDC_DEALS_ONLY, OnDealsOnly)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyCrm)
END_MESSAGE_MAP()
#undef TX_CRM_BREAK

void COptionCRM::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRIORITY, m_priority);
    DDX_Control(pDX, IDC_DEALS_ONLY, m_dealsOnly);
    DDX_Control(pDX, IDC_EXECUTED, m_executed);
    DDX_Control(pDX, IDC_KIND, m_kind);
    for (int criterion = 0; criterion < kCriteria; ++criterion)
        DDX_Control(pDX, kCrmBreakBoxes[criterion], m_breaks[size_t(criterion)]);
}

Chaine COptionCRM::KeyName() const {
    const CPrintDlg* dialog = GetPrintDlg();
    return dialog != nullptr ? dialog->GetReportTitle() : Chaine();
}

BOOL COptionCRM::OnInitDialog() {
    COptionPeriode::OnInitDialog();
    FillKinds();
    tx::windows::CreateInPlaceOf(m_tree, *this, IDC_ORDER_TREE);
    const Chaine keyName = KeyName();
    if (keyName.IsEmpty() || !RestoreOrder(keyName))
        DefaultOrder();
    RestoreChoices(keyName);
    // Must follow RestoreChoices, which puts the kept priority into the job; filled earlier, the
    // list would show the job's previous value.
    FillPriorities();
    return TRUE;
}

// The kind travels as item data because row and number differ: there is no kind 5, so the sixth
// entry carries 6. The kind is not among the kept choices, and the page opens on the entry for 0,
// the job's own default.
void COptionCRM::FillKinds() {
    const std::pair<Chaine, int32_t> kinds[] = {
        {tx::core::ResourceText(ids::kPeriodAll), 0},
        {CHistAction::LibelleType(1), 1},
        {CHistAction::LibelleType(2), 2},
        {CHistAction::LibelleType(3), 3},
        {tx::core::ResourceText(ids::kTypeActionEmail), 4},
        {CHistAction::LibelleType(6), 6},
        {CHistAction::LibelleType(7), 7},
        {CHistAction::LibelleType(8), 8},
    };
    m_kind.ResetContent();
    for (const auto& [text, kind] : kinds)
        m_kind.SetItemData(m_kind.AddString(text.c_str()), DWORD_PTR(kind));
    m_kind.SetCurSel(0);
}

// The priorities from none to the highest; the item shown is the job's (kept) priority.
void COptionCRM::FillPriorities() {
    // The numbers do not follow the rank: 3 is the low priority and 1 the high one, so the
    // selection goes by item data, not by row.
    const std::pair<uint32_t, int32_t> priorities[] = {{ids::kPrioriteAucune, 0},
                                                       {ids::kPrioriteFaible, 3},
                                                       {ids::kPrioriteNormale, 2},
                                                       {ids::kPrioriteHaute, 1}};
    m_priority.ResetContent();
    for (const auto& [text, priority] : priorities)
        m_priority.SetItemData(m_priority.AddString(tx::core::ResourceText(text).c_str()),
                               DWORD_PTR(priority));
    SelectData(m_priority, m_job != nullptr ? m_job->Priority : 0);
}

bool COptionCRM::RestoreOrder(const Chaine& keyName) {
    const ERegKey key(kRegAppUser, keyName);
    m_tree.SetRoot(tx::core::ResourceText(ids::kOrdreDeTri));
    for (int position = 0; position < kCriteria; ++position) {
        const int32_t criterion = ERegValue(key, CrmOrderValue(position).c_str()).Get(-1);
        // An absent value reads as -1 and fails here, as does a repeat: with 1, 0, 1 kept,
        // position 2 finds criterion 1 already in the tree. Five values that pass are therefore
        // all different and cover every criterion once.
        if (criterion < 0 || criterion >= kCriteria || m_tree.ItemOf(criterion) != nullptr)
            return false;
        m_tree.AddCriterion(criterion, CriterionName(criterion));
    }
    return true;
}

void COptionCRM::DefaultOrder() {
    m_tree.SetRoot(tx::core::ResourceText(ids::kOrdreDeTri));
    for (const int32_t criterion : kDefaultOrder)
        m_tree.AddCriterion(criterion, CriterionName(criterion));
}

void COptionCRM::RestoreChoices(const Chaine& keyName) {
    const ERegKey key(kRegAppUser, keyName);
    for (int criterion = 0; criterion < kCriteria; ++criterion) {
        CButton& box = m_breaks[size_t(criterion)];
        box.SetCheck(ERegValue(key, CriterionName(criterion).c_str()).Get(0) != 0 ? 1 : 0);
        // SetCheck sends no click notification, so the handler is called by hand to carry the
        // restored state into the job. A missing value clears the box, and with it the job's
        // break, which starts at 1.
        OnBreak(kCrmBreakBoxes[criterion]);
    }
    if (m_job == nullptr)
        return;
    m_job->Priority = KeptChoice(key, kCrmPriorityValue, 3);
    m_job->Executed = KeptChoice(key, kCrmExecutedValue, kNotExecutedOnly);
    // The job's values 0, 1 and 2 are the button's unchecked, checked and indeterminate states, so
    // they pass both ways without conversion.
    m_executed.SetCheck(m_job->Executed);
    m_dealsOnly.SetCheck(ERegValue(key, kCrmDealsValue).Get(0) != 0 ? 1 : 0);
    OnDealsOnly();
}

void COptionCRM::OnBreak(UINT id) {
    for (int criterion = 0; criterion < kCriteria; ++criterion)
        if (kCrmBreakBoxes[criterion] == id && m_job != nullptr)
            m_job->Breaks[size_t(criterion)] = uint8_t(m_breaks[size_t(criterion)].GetCheck() != 0);
}

void COptionCRM::OnKind() {
    if (m_job != nullptr)
        m_job->Kind = SelectedData(m_kind);
}

void COptionCRM::OnPriority() {
    if (m_job != nullptr)
        m_job->Priority = SelectedData(m_priority);
}

void COptionCRM::OnExecuted() {
    if (m_job != nullptr)
        m_job->Executed = m_executed.GetCheck();
}

// The deals alone print with models of their own.
void COptionCRM::OnDealsOnly() {
    if (m_job == nullptr)
        return;
    // The switch comes before the models are listed again, since it changes the report family.
    m_job->SetDealsOnly(m_dealsOnly.GetCheck() != 0);
    if (GetPrintDlg() != nullptr && HasModelCombo())
        FillModelCombo();
}

LRESULT COptionCRM::OnApplyCrm(WPARAM wParam, LPARAM lParam) {
    // This page's map entry takes the message before the base class's, so the inherited handling
    // has to be called explicitly.
    CPrintDefaultPage::OnApplyOptions(wParam, lParam);
    const Chaine keyName = KeyName();
    const ERegKey key(kRegAppUser, keyName);
    if (!keyName.IsEmpty() && m_job != nullptr) {
        const std::vector<int32_t> order = m_tree.Order();
        for (size_t position = 0; position < order.size() && position < kCriteria; ++position) {
            // GatherActions builds the detail table's key from this order and the report nests its
            // groups by it, so both see what the tree showed when the options were applied.
            m_job->Order[position] = order[position];
            ERegValue(key, CrmOrderValue(int(position)).c_str()).Set(order[position]);
        }
    }
    // The value names must stay those RestoreChoices reads, hence CriterionName in both places;
    // renaming a criterion would lose its kept break.
    for (int criterion = 0; criterion < kCriteria; ++criterion)
        ERegValue(key, CriterionName(criterion).c_str())
            .Set(m_breaks[size_t(criterion)].GetCheck() != 0 ? 1 : 0);
    if (m_job != nullptr) {
        ERegValue(key, kCrmPriorityValue).Set(m_job->Priority);
        ERegValue(key, kCrmExecutedValue).Set(m_job->Executed);
    }
    ERegValue(key, kCrmDealsValue).Set(m_dealsOnly.GetCheck() != 0 ? 1 : 0);
    return 0;
}
