/*
 * Limits a print to a range of warehouses and remembers under the report's key whether the limit
 * applies. The constructor seeds the range from the table, so GetDepotRange has codes to give even
 * before a window exists. OnInitDialog fills both lists and passes the stored mode to the check
 * box; OnTousDepots then derives the mode from that box, informs the first page's sort list and
 * refreshes the controls. The selections stay in the combos until the apply message, which turns
 * them into codes and labels and saves the mode, so the getters must be read after it.
 */
#include "print/options/OptionPrintDepots.h"

#include "platform/os/RegKey.h"
#include "print/framework/PrintDlg.h"
#include "tables/reference/CDepot.h"

IMPLEMENT_DYNAMIC(COptionPrintDepots, CPrintDefaultPage)

BEGIN_MESSAGE_MAP(COptionPrintDepots, CPrintDefaultPage)
ON_BN_CLICKED(IDC_ALL_DEPOTS, OnTousDepots)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyDepots)
END_MESSAGE_MAP()

namespace {
constexpr const char* kDepotChoiceValue = "Choix Depots";
} // namespace

COptionPrintDepots::COptionPrintDepots() : CPrintDefaultPage(kTemplate) {
    CDepot depots;
    RangeWholeKey(depots, 0);
    // A negative result means no record was read: with an empty table the codes and labels stay
    // empty.
    if (depots.GetFirst() >= 0) {
        m_firstCode = TexteChamp(depots.Rec().Code());
        m_firstLabel = TexteChamp(depots.Rec().Libelle());
    }
    if (depots.GetLast() >= 0) {
        m_lastCode = TexteChamp(depots.Rec().Code());
        m_lastLabel = TexteChamp(depots.Rec().Libelle());
    }
}

void COptionPrintDepots::SetRegKey(const Chaine& keyName) {
    // Passing the same name again must not replace a mode changed since with the stored one.
    if (keyName == m_regKey)
        return;
    m_regKey = keyName;
    if (!m_regKey.IsEmpty())
        m_mode = ERegValue(ERegKey(kRegAppUser, m_regKey), kDepotChoiceValue).Get(kAllDepots);
}

void COptionPrintDepots::SetEnable(bool enabled) {
    m_enabled = enabled;
    EnableControls();
}

bool COptionPrintDepots::GetDepotRange(Chaine& from, Chaine& to) const {
    // On false, `from` and `to` are left untouched, so the caller must test the result before
    // using them.
    if (m_mode == kAllDepots)
        return false;
    const bool range = m_mode == kDepotRange;
    // Mode 0 returns the default warehouse's code as both bounds, a range of one.
    from = range ? m_firstCode : AppTables::Get().DepotDefaut();
    to = range ? m_lastCode : AppTables::Get().DepotDefaut();
    return true;
}

void COptionPrintDepots::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LAST_DEPOT, m_lastCombo);
    DDX_Control(pDX, IDC_FIRST_DEPOT, m_firstCombo);
    DDX_Control(pDX, IDC_CURRENT_DEPOT, m_currentRadio);
    DDX_Control(pDX, IDC_ALL_DEPOTS_RADIO, m_allRadio);
    DDX_Control(pDX, IDC_SELECTED_DEPOTS, m_selectedRadio);
    DDX_Control(pDX, IDC_ALL_DEPOTS, m_allCheck);
}

BOOL COptionPrintDepots::OnInitDialog() {
    CPrintDefaultPage::OnInitDialog();
    // A key given earlier through SetRegKey wins; the dialog's caption serves only when there is
    // none.
    if (m_regKey.IsEmpty() && GetPrintDlg() != nullptr)
        m_regKey = Chaine(GetPrintDlg()->GetWindowText().c_str());
    // Both lists hold the same entries; with three of them, the first combo opens on index 0 and
    // the last on index 2. Each entry carries its data because TakeSelection finds the warehouse
    // by that position, not by the displayed text.
    for (auto [combo, last] : {std::pair{&m_firstCombo, false}, {&m_lastCombo, true}}) {
        ChoiceList list;
        CDepot::FillComboDepots(list, nullptr, false, Chaine(), true);
        for (const ChoiceList::Item& item : list.Items())
            combo->SetItemData(combo->AddString(item.text.c_str()), DWORD_PTR(item.data));
        if (combo->GetCount() > 0)
            combo->SetCurSel(last ? combo->GetCount() - 1 : 0);
    }
    if (!m_regKey.IsEmpty())
        m_mode = ERegValue(ERegKey(kRegAppUser, m_regKey), kDepotChoiceValue).Get(kAllDepots);
    // The box must be set before OnTousDepots, which reads it back to compute the mode.
    m_allCheck.SetCheck(m_mode == kAllDepots ? 1 : 0);
    OnTousDepots();
    return TRUE;
}

void COptionPrintDepots::OnTousDepots() {
    m_mode = m_allCheck.GetCheck() != 0 ? kAllDepots : kDepotRange;
    // The orders of the first page lead with the warehouse when a range of them prints.
    if (CPrintDlg* dialog = GetPrintDlg()) {
        auto* first = dynamic_cast<CPrintDefaultPage*>(dialog->GetPage(0));
        if (first != nullptr && first->GetSortVariableCombo() != nullptr)
            first->GetSortVariableCombo()->SetChoixDepots(m_mode);
    }
    EnableControls();
}

void COptionPrintDepots::EnableControls() {
    // SetEnable may run before the window exists; the flag is kept and OnInitDialog applies it
    // through OnTousDepots.
    if (!IsWindow())
        return;
    const bool range = m_enabled && m_mode == kDepotRange;
    m_firstCombo.EnableWindow(range);
    m_lastCombo.EnableWindow(range);
    for (CButton* button : {&m_allCheck, &m_currentRadio, &m_allRadio, &m_selectedRadio})
        button->EnableWindow(m_enabled);
    for (CButton* radio : {&m_currentRadio, &m_allRadio, &m_selectedRadio})
        radio->ShowWindow(SW_HIDE);
}

void COptionPrintDepots::TakeSelection(CComboBox& combo, Chaine& code, Chaine& label) const {
    const int selected = combo.GetCurSel();
    // Without a selection the codes seeded by the constructor remain.
    if (selected < 0)
        return;
    const int32_t position = int32_t(combo.GetItemData(selected));
    const std::vector<InfoDepot>& depots = AppTables::Get().ListeDepots;
    for (size_t i = 1; i < depots.size(); ++i)
        if (depots[i].position == position) {
            code = depots[i].code;
            label = depots[i].libelle;
            return;
        }
}

LRESULT COptionPrintDepots::OnApplyDepots(WPARAM wParam, LPARAM lParam) {
    CPrintDefaultPage::OnApplyOptions(wParam, lParam);
    TakeSelection(m_firstCombo, m_firstCode, m_firstLabel);
    TakeSelection(m_lastCombo, m_lastCode, m_lastLabel);
    // This precedes the write, so a disabled page also stores "every warehouse" under its key.
    if (!m_enabled)
        m_mode = kAllDepots;
    if (!m_regKey.IsEmpty())
        ERegValue(ERegKey(kRegAppUser, m_regKey), kDepotChoiceValue).Set(m_mode);
    return 0;
}
