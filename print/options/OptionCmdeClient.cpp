/*
 * Runs the options page for late-order reminders, on templates that may lack some of its controls.
 * The caller gives the document kind before the page is created, because initialisation uses it to
 * decide whether the default model box is offered, and binds the dates once the page exists. The
 * answers are read from the controls on request, while the two dates are bound to the caller's own
 * objects. Clicks on the two check boxes keep the dependent controls enabled or disabled to match.
 */
#include "print/options/OptionCmdeClient.h"

#include "core/ResourceText.h"
#include "dossier/PieceKinds.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/company/CSociete.h"
#include "windows/InPlaceControl.h"

#include <algorithm>
#include <cstdlib>

using tx::documents::kCommandeClient;
using tx::documents::kCommandeFournisseur;

IMPLEMENT_DYNAMIC(COptionCmdeClient, CPrintDefaultPage)

BEGIN_MESSAGE_MAP(COptionCmdeClient, CPrintDefaultPage)
ON_BN_CLICKED(IDC_APPLY_NEW_DATE, OnApplyNewDate)
ON_BN_CLICKED(IDC_DEFAULT_MODEL, OnDefaultModel)
END_MESSAGE_MAP()

namespace {

constexpr uint32_t kReminderKindVariable = 17410, kReminderCurrencyVariable = 17436;
constexpr uint16_t kReminderSegmentLength = 40;

// Whether the dossier keeps a model per document (and so per customer).
bool DossierKeepsOwnModels() {
    const CSociete* company = AppTables::Get().societe;
    return company != nullptr && company->Rec().ModeleParPiece() != 0;
}

} // namespace

void CTriVariableComboPrintCommandeClient::BuildSortPrefix() {
    const DRubricTable* table = GetTable();
    if (table == nullptr)
        return;
    SortKey prefix;
    prefix.Add(SortSegment::Build(*table, kReminderKindVariable, 0, kReminderSegmentLength));
    if (m_foreignCurrency)
        prefix.Add(
            SortSegment::Build(*table, kReminderCurrencyVariable, 0, kReminderSegmentLength));
    SetIndex(prefix);
}

void COptionCmdeClient::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    // The quote reminders' template holds none of the late-order controls.
    const auto bind = [&](UINT id, CWnd& control) {
        // Attaching a control the template lacks would fail, so a missing one is left unattached;
        // the other methods test IsWindow before they use it.
        if (GetDlgItem(int(id)) != nullptr)
            DDX_Control(pDX, int(id), control);
    };
    bind(IDC_APPLY_NEW_DATE, m_applyNewDateCheck);
    bind(IDC_MIN_DAYS_SPIN, m_spin);
    bind(IDC_MIN_DAYS, m_daysEdit);
    bind(IDC_DEFAULT_MODEL, m_defaultModelCheck);
}

BOOL COptionCmdeClient::OnInitDialog() {
    // Installed ahead of the base initialisation, so that it already finds this page's combo in
    // place.
    if (GetDlgItem(tx::print::IDC_SORT_VARIABLE) != nullptr)
        SetSortVariableCombo(std::make_unique<CTriVariableComboPrintCommandeClient>());
    CPrintDefaultPage::OnInitDialog();
    if (GetDlgItem(IDC_LATE_FROM) != nullptr)
        tx::windows::CreateInPlaceOf(m_lateFromEdit, *this, IDC_LATE_FROM);
    if (GetDlgItem(IDC_NEW_DATE) != nullptr) {
        tx::windows::CreateInPlaceOf(m_newDateEdit, *this, IDC_NEW_DATE);
        // Run once by hand so that the new date edit starts in agreement with its box, before any
        // click.
        OnApplyNewDate();
    }
    if (m_daysEdit.IsWindow()) {
        // Three digits allow up to 999 to be typed, although the spin button stops at 99.
        m_daysEdit.LimitText(3);
        m_daysEdit.SetWindowText("0");
    }
    if (m_spin.IsWindow())
        m_spin.SetRange(0, kMaxDaysSpin);
    // Each document's own model is offered for customer orders of a dossier that keeps one.
    if (m_defaultModelCheck.IsWindow()) {
        // With no kind set, m_kind is 0 and the box stays hidden. An offered box starts checked,
        // so EnableModelChoice below then disables the model controls.
        const bool offered = m_kind == kCommandeClient && DossierKeepsOwnModels();
        m_defaultModelCheck.SetCheck(offered ? 1 : 0);
        m_defaultModelCheck.ShowWindow(offered ? SW_SHOW : SW_HIDE);
    }
    EnableModelChoice();
    return TRUE;
}

// The pointers are kept and the edits bound to them, so both dates must outlive the page's use of
// them. If either is null or the page has no late-since edit, neither date is set to today.
void COptionCmdeClient::SetDates(sDate* lateFrom, sDate* newDate) {
    m_lateFrom = lateFrom;
    m_newDate = newDate;
    if (lateFrom == nullptr || newDate == nullptr || !m_lateFromEdit.IsWindow())
        return;
    lateFrom->Today();
    newDate->Today();
    m_lateFromEdit.BindDate(lateFrom);
    m_newDateEdit.BindDate(newDate);
    if (m_kind == kCommandeFournisseur) {
        namespace ids = tx::res::ids;
        SetDlgItemText(IDC_LATE_GROUP, tx::core::ResourceText(ids::kReceptionCommandes).c_str());
        SetDlgItemText(IDC_APPLY_NEW_DATE,
                       tx::core::ResourceText(ids::kNouvelleDateReception).c_str());
    }
}

bool COptionCmdeClient::UsesDefaultModel() const {
    // The kind and the dossier are tested again here, so a checked box alone is not enough.
    return m_defaultModelCheck.IsWindow() && m_kind == kCommandeClient && DossierKeepsOwnModels() &&
           m_defaultModelCheck.GetCheck() != 0;
}

int32_t COptionCmdeClient::MinDaysLate() const {
    if (!m_daysEdit.IsWindow())
        return 0;
    // Text that is not a number counts as 0 and a negative one is raised to 0: "12" gives 12,
    // while "" and "-5" give 0.
    return std::max(0, std::atoi(m_daysEdit.GetWindowText().c_str()));
}

bool COptionCmdeClient::AppliesNewDate() const {
    return m_applyNewDateCheck.IsWindow() && m_applyNewDateCheck.GetCheck() != 0;
}

void COptionCmdeClient::OnApplyNewDate() {
    if (m_newDateEdit.IsWindow())
        m_newDateEdit.EnableWindow(AppliesNewDate() ? TRUE : FALSE);
}

void COptionCmdeClient::OnDefaultModel() {
    EnableModelChoice();
}

void COptionCmdeClient::EnableModelChoice() {
    // The combo and its button change together, and either may be absent from the template.
    const BOOL choose = UsesDefaultModel() ? FALSE : TRUE;
    for (const UINT id : {tx::print::IDC_MODEL_COMBO, tx::print::IDC_MODEL_BUTTON})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(choose);
}
