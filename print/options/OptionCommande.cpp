/*
 * Runs the option pages of the order and quote portfolios, adding a delivery period, a choice of
 * documents and a detail box to the period page they derive from. PortfolioDeliveryPeriod does the
 * delivery work for both families of pages: Create during initialisation, Bind when the caller
 * supplies dates and key, Save when the options are applied. The dates belong to the caller and
 * are reached through pointers. The quote page also keeps its chosen state under the report's key,
 * restoring it in SetDates and writing it in OnApplyDevis.
 */
#include "print/options/OptionCommande.h"

#include "core/ResourceText.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/CDetailsEtatDevis.h"
#include "windows/InPlaceControl.h"

IMPLEMENT_DYNAMIC(COptionCommande, COptionPeriode)
IMPLEMENT_DYNAMIC(COptionCommandeClient, COptionCommande)
IMPLEMENT_DYNAMIC(COptionDevis, COptionPeriode)

namespace {

constexpr uint32_t kPortfolioCurrencyVariable = 18704, kPortfolioDepotVariable = 18669,
                   kPortfolioKindVariable = 18651, kPortfolioLineKindVariable = 18657;
constexpr uint16_t kPortfolioSegmentLength = 40;
constexpr uint32_t kPortfolioReceptionCaption = 6128;
// The literal is split because a hexadecimal escape takes every hex digit that follows it; joined,
// the "b" would become part of the escape. The text names a saved value, so changing it would lose
// the dates already kept.
constexpr const char* kPortfolioDeliveryStart = "Date Liv D\xE9"
                                                "but";
constexpr const char* kPortfolioDeliveryEnd = "Date Liv Fin";
constexpr const char* kPortfolioQuoteStateValue = "Etat devis";

bool PortfolioBoxChecked(const CWnd& page, UINT id) {
    const CWnd* box = page.GetDlgItem(int(id));
    return box != nullptr && const_cast<CWnd*>(box)->SendMessage(BM_GETCHECK) != 0;
}
void CheckPortfolioBox(CWnd& page, UINT id) {
    if (CWnd* box = page.GetDlgItem(int(id)))
        box->SendMessage(BM_SETCHECK, 1);
}

} // namespace

// With foreign currency and m_choixDepots at 1 the prefix is the currency alone; at another value
// it is currency then depot. Without foreign currency it is kind then line kind at 1, and the
// depot alone otherwise.
void CTriVariableComboPrintCommande::BuildSortPrefix() {
    const DRubricTable* table = GetTable();
    if (table == nullptr)
        return;
    SortKey prefix;
    if (m_foreignCurrency)
        prefix.Add(
            SortSegment::Build(*table, kPortfolioCurrencyVariable, 0, kPortfolioSegmentLength));
    if (m_choixDepots != 1)
        prefix.Add(SortSegment::Build(*table, kPortfolioDepotVariable, 0, kPortfolioSegmentLength));
    else if (!m_foreignCurrency)
        for (const uint32_t variable : {kPortfolioKindVariable, kPortfolioLineKindVariable})
            prefix.Add(SortSegment::Build(*table, variable, 0, kPortfolioSegmentLength));
    SetIndex(prefix);
}

void PortfolioDeliveryPeriod::Create(CWnd& page) {
    tx::windows::CreateInPlaceOf(m_periodCombo, page, IDC_PERIOD);
    tx::windows::CreateInPlaceOf(m_startEdit, page, IDC_START);
    tx::windows::CreateInPlaceOf(m_endEdit, page, IDC_END);
}

void PortfolioDeliveryPeriod::Bind(sDate* start, sDate* end, const Chaine& keyName) {
    // Kept before the early return, because Save works from these three members.
    m_start = start;
    m_end = end;
    m_keyName = keyName;
    if (start == nullptr || end == nullptr || !m_periodCombo.IsWindow())
        return;
    // Both dates get today first, which is what stands when there is no key to read from; the
    // controls are bound afterwards, to dates already filled.
    start->Today();
    end->Today();
    if (!keyName.IsEmpty()) {
        EComboDefaultDate::ReadSavedDate(keyName, kPortfolioDeliveryStart, *start);
        EComboDefaultDate::ReadSavedDate(keyName, kPortfolioDeliveryEnd, *end);
    }
    // The combo keeps its period apart from the documents' period, which shares the key.
    BindPeriodControls(m_startEdit, m_endEdit, m_periodCombo, start, end,
                       keyName.IsEmpty() ? keyName : keyName + " - Livraison", false);
}

void PortfolioDeliveryPeriod::Save() const {
    // Nothing is written for a page that was never bound or has no key. The dates are read through
    // the pointers, so what is saved is their value at this moment.
    if (m_start == nullptr || m_end == nullptr || m_keyName.IsEmpty())
        return;
    EComboDefaultDate::SaveDate(m_keyName, kPortfolioDeliveryStart, *m_start);
    EComboDefaultDate::SaveDate(m_keyName, kPortfolioDeliveryEnd, *m_end);
}

BEGIN_MESSAGE_MAP(COptionCommande, COptionPeriode)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyCommande)
END_MESSAGE_MAP()

BOOL COptionCommande::OnInitDialog() {
    if (GetDlgItem(tx::print::IDC_SORT_VARIABLE) != nullptr)
        SetSortVariableCombo(std::make_unique<CTriVariableComboPrintCommande>());
    COptionPeriode::OnInitDialog();
    m_delivery.Create(*this);
    // Makes the starting choice visible; it agrees with the fallback of Orders.
    CheckPortfolioBox(*this, IDC_NOT_DELIVERED);
    return TRUE;
}

void COptionCommande::SetDatesLivraison(sDate* start, sDate* end, const Chaine& keyName) {
    m_delivery.Bind(start, end, keyName);
}

void COptionCommande::SetLibelleReception() {
    if (CWnd* group = GetDlgItem(int(PortfolioDeliveryPeriod::IDC_GROUP)))
        group->SetWindowText(tx::core::ResourceText(kPortfolioReceptionCaption));
}

PortfolioOrders COptionCommande::Orders() const {
    // Settled is tested before all, and anything else, including no checked box, counts as not
    // delivered.
    if (PortfolioBoxChecked(*this, IDC_SETTLED))
        return PortfolioOrders::Settled;
    if (PortfolioBoxChecked(*this, IDC_ALL))
        return PortfolioOrders::All;
    return PortfolioOrders::NotDelivered;
}

bool COptionCommande::IsDetailLeftOut() const {
    return PortfolioBoxChecked(*this, IDC_NO_DETAIL);
}

LRESULT COptionCommande::OnApplyCommande(WPARAM wParam, LPARAM lParam) {
    // This page's map entry receives the message ahead of the base classes, so the base work has
    // to be called by hand; the delivery dates are saved after it.
    CPrintDefaultPage::OnApplyOptions(wParam, lParam);
    m_delivery.Save();
    return 0;
}

BEGIN_MESSAGE_MAP(COptionCommandeClient, COptionCommande)
ON_BN_CLICKED(IDC_KITS, OnKits)
ON_BN_CLICKED(IDC_COMPONENTS, OnComponents)
END_MESSAGE_MAP()

BOOL COptionCommandeClient::OnInitDialog() {
    COptionCommande::OnInitDialog();
    CheckPortfolioBox(*this, IDC_KITS);
    // Checking a box by message sends no click notification, so OnKits does not run and the member
    // is set here to match the box.
    m_composition = 0;
    return TRUE;
}

BEGIN_MESSAGE_MAP(COptionDevis, COptionPeriode)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyDevis)
END_MESSAGE_MAP()

void COptionDevis::DoDataExchange(CDataExchange* pDX) {
    COptionPeriode::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_QUOTE_STATE, m_states);
}

BOOL COptionDevis::OnInitDialog() {
    if (GetDlgItem(tx::print::IDC_SORT_VARIABLE) != nullptr)
        SetSortVariableCombo(std::make_unique<CTriVariableComboPrintDevis>());
    COptionPeriode::OnInitDialog();
    m_delivery.Create(*this);
    ChoiceList states;
    CDetailsEtatDevis::FillComboEtats(states, 0, true);
    // The state goes on the index AddString returns, which stays right even if the combo sorts its
    // entries.
    for (const ChoiceList::Item& item : states.Items())
        m_states.SetItemData(m_states.AddString(item.text.c_str()), DWORD_PTR(item.data));
    // The first entry stands for every quote: QuoteState answers -1 for position 0.
    m_states.SetCurSel(0);
    return TRUE;
}

void COptionDevis::SetDates(sDate* start, sDate* end, const Chaine& keyName, bool lastInventory) {
    COptionPeriode::SetDates(start, end, keyName, lastInventory);
    if (keyName.IsEmpty() || !m_states.IsWindow())
        return;
    // The kept number is a position in the list, not a state: 2 selects the third entry. It is
    // checked against the count because the list may have changed since it was saved, and this
    // needs the list already filled by OnInitDialog.
    const int32_t kept = ERegValue(ERegKey(kRegAppUser, keyName), kPortfolioQuoteStateValue).Get(0);
    if (kept >= 0 && kept < m_states.GetCount())
        m_states.SetCurSel(kept);
}

void COptionDevis::SetDatesLivraison(sDate* start, sDate* end, const Chaine& keyName) {
    m_delivery.Bind(start, end, keyName);
}

int32_t COptionDevis::QuoteState() const {
    const int selected = m_states.IsWindow() ? m_states.GetCurSel() : -1;
    // Position 0 and no selection both give -1; from position 1 on, the entry's own state is
    // returned.
    return selected > 0 ? int32_t(m_states.GetItemData(selected)) : -1;
}

bool COptionDevis::IsDetailLeftOut() const {
    return PortfolioBoxChecked(*this, IDC_NO_DETAIL);
}

LRESULT COptionDevis::OnApplyDevis(WPARAM wParam, LPARAM lParam) {
    CPrintDefaultPage::OnApplyOptions(wParam, lParam);
    m_delivery.Save();
    // With nothing selected, -1 is written, which SetDates ignores when it reads it back.
    if (!m_keyName.IsEmpty())
        ERegValue(ERegKey(kRegAppUser, m_keyName), kPortfolioQuoteStateValue)
            .Set(int32_t(m_states.GetCurSel()));
    return 0;
}
