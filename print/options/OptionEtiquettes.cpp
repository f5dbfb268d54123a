/*
 * Settles how many labels an item gets and which promotions give its price. OnInitDialog sets the
 * count, then, if the template has the promotions box, loads the kept choices into m_promotions
 * and builds the controls from them. From there the check boxes and code edits hold the current
 * state, while the date edits are bound to m_promotions; TakePromotions merges both into one copy.
 * Confirmation keeps the usage, the exclusion and the dates, but neither the codes nor the choice
 * between period and codes.
 */
#include "print/options/OptionEtiquettes.h"

#include "platform/os/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include "print/framework/PrintDlg.h"
#include "tables/items/PromosRemises.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/PeriodCombo.h"

IMPLEMENT_DYNCREATE(COptionEtiquettes, COptionEtiquettesCli)

BEGIN_MESSAGE_MAP(COptionEtiquettes, COptionEtiquettesCli)
ON_BN_CLICKED(IDC_STOCK, OnStock)
ON_BN_CLICKED(IDC_FIXED_COPIES, OnFixedCopies)
ON_BN_CLICKED(IDC_PACKAGING, OnPackaging)
ON_BN_CLICKED(IDC_USE_PROMOTIONS, OnUsePromotions)
ON_BN_CLICKED(IDC_BY_PERIOD, OnByPeriod)
ON_BN_CLICKED(IDC_BY_CODES, OnByCodes)
ON_BN_CLICKED(IDC_EXCLUDE_OUTSIDE, OnExcludeOutside)
ON_BN_CLICKED(IDC_EXCLUDE_INSIDE, OnExcludeInside)
ON_MESSAGE(tx::print::kMsgApplyOptions, OnApplyEtiquettes)
END_MESSAGE_MAP()

namespace {

constexpr const char* kKeptUsed = "Promo Appliquee";
constexpr const char* kKeptExclusion = "Exclure Hors Promo";
constexpr const char* kKeptFrom = "Debut Promo";
constexpr const char* kKeptTo = "Fin Promo";
// The labels of the period's dates and of the codes, and the exclusions' text.
constexpr UINT kFromLabel = 27359, kToLabel = 28085, kFirstCodeLabel = 26480,
               kLastCodeLabel = 27631, kExclusionText = 28090;

// False also when the page has no such control, so callers need no test of the template.
// SendMessage is not const, hence the cast.
bool Checked(const CWnd& page, UINT id) {
    const CWnd* box = page.GetDlgItem(int(id));
    return box != nullptr && const_cast<CWnd*>(box)->SendMessage(BM_GETCHECK) != 0;
}
void Check(CWnd& page, UINT id, bool checked) {
    if (CWnd* box = page.GetDlgItem(int(id)))
        box->SendMessage(BM_SETCHECK, checked ? 1 : 0);
}

} // namespace

COptionEtiquettes::COptionEtiquettes() : COptionEtiquettesCli(kTemplate) {
    // The period starts as the month to date: opened on 17 March, it runs from 1 March to 17
    // March. The end comes first because the start is worked out from its month and year.
    m_promotions.to.Today();
    m_promotions.from.SetFirstOfMonth(m_promotions.to.month, m_promotions.to.year);
}

void COptionEtiquettes::DoDataExchange(CDataExchange* pDX) {
    COptionEtiquettesCli::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STOCK, m_stockRadio);
    DDX_Control(pDX, IDC_FIXED_COPIES, m_copiesRadio);
    DDX_Control(pDX, IDC_PACKAGING, m_packagingRadio);
}

BOOL COptionEtiquettes::OnInitDialog() {
    COptionEtiquettesCli::OnInitDialog();
    // The count and the promotions' choice are two questions.
    GroupRadioButtons(*this, {IDC_STOCK, IDC_PACKAGING, IDC_FIXED_COPIES});
    GroupRadioButtons(*this, {IDC_BY_PERIOD, IDC_BY_CODES});
    // Also tells the dialog the opening count, so SetOnCountChosen has to be called before the
    // page opens to hear it.
    Choose(m_count);
    if (GetDlgItem(int(IDC_USE_PROMOTIONS)) == nullptr)
        return TRUE;
    // Read before the edits are bound and the boxes ticked, so that they start from the kept
    // choices.
    ReadKept();
    tx::windows::CreateInPlaceOf(m_fromEdit, *this, IDC_PROMOTIONS_FROM);
    tx::windows::CreateInPlaceOf(m_toEdit, *this, IDC_PROMOTIONS_TO);
    m_fromEdit.BindDate(&m_promotions.from);
    m_toEdit.BindDate(&m_promotions.to);
    tx::windows::CreateInPlaceOf(m_firstCode, *this, IDC_FIRST_CODE);
    tx::windows::CreateInPlaceOf(m_lastCode, *this, IDC_LAST_CODE);
    tx::print::InitRangeEdit(m_firstCode, m_firstBound, LookupRef::Promo, LookupEnd::kPlain);
    tx::print::InitRangeEdit(m_lastCode, m_lastBound, LookupRef::Promo, LookupEnd::kShowLast);
    Check(*this, IDC_USE_PROMOTIONS, m_promotions.used);
    Check(*this, IDC_EXCLUDE_OUTSIDE, m_promotions.excludeOutside);
    Check(*this, IDC_EXCLUDE_INSIDE, m_promotions.excludeInside);
    Check(*this, IDC_BY_PERIOD, true);
    ShowPromotionsBy(true);
    EnablePromotions(m_promotions.used);
    return TRUE;
}

void COptionEtiquettes::ReadKept() {
    // Without a promotion in the dossier there is nothing to show nor to keep.
    CPromo promotions;
    if (promotions.GetFirst() < 0) {
        // A greyed box counts as unused in TakePromotions, and with m_keyName still empty nothing
        // is written on confirmation.
        GetDlgItem(int(IDC_USE_PROMOTIONS))->EnableWindow(FALSE);
        return;
    }
    if (GetPrintDlg() != nullptr)
        m_keyName = GetPrintDlg()->GetReportTitle();
    if (m_keyName.IsEmpty())
        return;
    const ERegKey key(kRegAppUser, m_keyName);
    m_promotions.used = ERegValue(key, kKeptUsed).GetBool(false);
    // One number holds both exclusions: 0 for none, 1 for outside, 2 for inside, so at most one
    // flag comes back set.
    const int32_t exclusion = ERegValue(key, kKeptExclusion).Get(0);
    m_promotions.excludeOutside = exclusion == 1;
    m_promotions.excludeInside = exclusion == 2;
    EComboDefaultDate::ReadSavedDate(m_keyName, kKeptFrom, m_promotions.from);
    EComboDefaultDate::ReadSavedDate(m_keyName, kKeptTo, m_promotions.to);
}

void COptionEtiquettes::Choose(Count count) {
    m_count = count;
    m_stockRadio.SetCheck(count == Count::kStock ? 1 : 0);
    m_copiesRadio.SetCheck(count == Count::kCopies ? 1 : 0);
    m_packagingRadio.SetCheck(count == Count::kPackaging ? 1 : 0);
    for (const UINT id : {UINT(IDC_COPIES), UINT(IDC_COPIES_SPIN)})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(count == Count::kCopies);
    if (m_onCountChosen)
        m_onCountChosen(count);
}

void COptionEtiquettes::OnUsePromotions() {
    EnablePromotions(Checked(*this, IDC_USE_PROMOTIONS));
}

// Greying leaves the ticks, dates and codes as they were, so switching the promotions off and on
// again loses nothing.
void COptionEtiquettes::EnablePromotions(bool enable) {
    for (const UINT id : {UINT(IDC_EXCLUDE_OUTSIDE), UINT(IDC_EXCLUDE_INSIDE),
                          UINT(IDC_PROMOTIONS_FROM), UINT(IDC_PROMOTIONS_TO), UINT(IDC_FIRST_CODE),
                          UINT(IDC_LAST_CODE), UINT(IDC_BY_PERIOD), UINT(IDC_BY_CODES), kFromLabel,
                          kToLabel, kExclusionText, kFirstCodeLabel, kLastCodeLabel})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(enable);
}

// Only visibility changes here: the hidden side keeps its values, and byPeriod tells a caller of
// TakePromotions which side counts.
void COptionEtiquettes::ShowPromotionsBy(bool period) {
    m_promotions.byPeriod = period;
    for (const UINT id :
         {UINT(IDC_FIRST_CODE), UINT(IDC_LAST_CODE), kFirstCodeLabel, kLastCodeLabel})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(period ? SW_HIDE : SW_SHOW);
    for (const UINT id : {UINT(IDC_PROMOTIONS_FROM), UINT(IDC_PROMOTIONS_TO), kFromLabel, kToLabel})
        if (CWnd* control = GetDlgItem(int(id)))
            control->ShowWindow(period ? SW_SHOW : SW_HIDE);
}

// Runs once the clicked box has changed: a click that unticks it fails the first test and leaves
// the other box alone. With inside ticked, ticking outside clears inside.
void COptionEtiquettes::KeepOneExclusion(UINT ticked, UINT other) {
    if (Checked(*this, ticked) && Checked(*this, other))
        Check(*this, other, false);
}

PromotionsEtiquettes COptionEtiquettes::TakePromotions() const {
    PromotionsEtiquettes taken = m_promotions;
    const CWnd* use = GetDlgItem(int(IDC_USE_PROMOTIONS));
    if (use == nullptr)
        return taken;
    // The tick alone is not enough, since the box is greyed when the dossier has no promotion. The
    // exclusions are copied even when used is false, so a caller tests used first.
    taken.used = Checked(*this, IDC_USE_PROMOTIONS) && const_cast<CWnd*>(use)->IsWindowEnabled();
    taken.excludeOutside = Checked(*this, IDC_EXCLUDE_OUTSIDE);
    taken.excludeInside = Checked(*this, IDC_EXCLUDE_INSIDE);
    taken.firstCode = tx::print::RangeLabel(m_firstCode);
    taken.lastCode = tx::print::RangeLabel(m_lastCode);
    return taken;
}

// Takes the place of the base page's handler for this message, so it has to end by calling it;
// otherwise the common options would not be applied.
LRESULT COptionEtiquettes::OnApplyEtiquettes(WPARAM wParam, LPARAM lParam) {
    const CWnd* use = GetDlgItem(int(IDC_USE_PROMOTIONS));
    if (use != nullptr && const_cast<CWnd*>(use)->IsWindowEnabled() && !m_keyName.IsEmpty()) {
        const PromotionsEtiquettes taken = TakePromotions();
        const ERegKey key(kRegAppUser, m_keyName);
        ERegValue(key, kKeptUsed).SetBool(Checked(*this, IDC_USE_PROMOTIONS));
        // Outside wins if both are ticked: outside writes 1, inside alone 2, neither 0, the
        // numbers ReadKept expects.
        ERegValue(key, kKeptExclusion).Set(taken.excludeOutside ? 1 : taken.excludeInside ? 2 : 0);
        EComboDefaultDate::SaveDate(m_keyName, kKeptFrom, taken.from);
        EComboDefaultDate::SaveDate(m_keyName, kKeptTo, taken.to);
    }
    return CPrintDefaultPage::OnApplyOptions(wParam, lParam);
}
