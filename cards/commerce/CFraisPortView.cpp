/*
 * Edits a shipping-cost record whose mode buttons are not bound to a field. CheckMode turns the
 * stored mode into buttons, SyncButtons enables the fields that suit them, and ValidateRecord
 * turns the buttons back into a mode once the checks have passed. The VAT rate list is handled by
 * hand too: it is filled from the company's rates and its choice is written straight to the
 * record. Three account edits serve both the sales and the purchase side by being bound again to
 * other fields. File-wide variables carry the last scale choices from one card to the next.
 */
#include "cards/commerce/CFraisPortView.h"

#include "core/ResourceText.h"
#include "dictionary/rec/FraisPort.h"
#include "dossier/AppContext.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "windows/CardView.h"
#include "windows/RadioGroups.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EComboBox.h"
#include "windows/controls/OwnTableEdits.h"

#include <QComboBox>

#include <string_view>

namespace {

using tx::rec::FraisPort;

constexpr int kShippingCostsRight = 65;
constexpr int kSalesAccountKind = 700, kPurchasesAccountKind = 600;
// The national, EU and international accounts: purchases (A) then sales (B) in each pair.
constexpr uint32_t kPurchaseAccounts[] = {71106, 71108, 71110};
constexpr uint32_t kSalesAccounts[] = {71107, 71109, 71111};
// The statics over the thresholds and over the costs.
constexpr UINT kStepLabels[] = {7740, 7741};

// Values of the record's mode field. The scales are 1, 3, 4 and 5, with typed at 2 between them,
// so a simple range test cannot pick them out.
enum Mode : uint8_t {
    kModePercentage = 0,
    kModeAmountScale = 1,
    kModeTyped = 2,
    kModeWeightScale = 3,
    kModeAmountScalePercent = 4,
    kModeWeightScalePercent = 5,
};

// What "Paliers" last chose, for every shipping-cost card while the program runs.
bool g_lastScaleOnWeight = true;
bool g_lastFixedCost = true;

} // namespace

IMPLEMENT_DYNCREATE(CFraisPortView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CFraisPortView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnPortFieldModified)
ON_COMMAND_RANGE(CFraisPortView::kTyped, CFraisPortView::kTyped, OnModeButton)
ON_COMMAND_RANGE(CFraisPortView::kPercentage, CFraisPortView::kPercentage, OnModeButton)
ON_COMMAND_RANGE(CFraisPortView::kScale, CFraisPortView::kScale, OnModeButton)
ON_COMMAND_RANGE(CFraisPortView::kScaleOnAmount, CFraisPortView::kScaleOnAmount, OnModeButton)
ON_COMMAND_RANGE(CFraisPortView::kScaleOnWeight, CFraisPortView::kScaleOnWeight, OnModeButton)
ON_COMMAND_RANGE(CFraisPortView::kFixedCost, CFraisPortView::kFixedCost, OnModeButton)
ON_COMMAND_RANGE(CFraisPortView::kPercentageCost, CFraisPortView::kPercentageCost, OnModeButton)
ON_COMMAND_RANGE(CFraisPortView::kSales, CFraisPortView::kSales, OnAccountSide)
ON_COMMAND_RANGE(CFraisPortView::kPurchases, CFraisPortView::kPurchases, OnAccountSide)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
END_MESSAGE_MAP()

CFraisPortView::CFraisPortView() : ReferenceCard(4102, kCode, kShippingCostsRight) {}

BOOL CFraisPortView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kCode, 71101) ||
        !Bind(*this, kLabel, 72310) || !Bind(*this, kRate, 71105) ||
        !Bind<EButton>(*this, kOverseasVat, 71112))
        return FALSE;
    m_subjectToVat = Bind<EButton>(*this, kSubjectToVat, 71103);
    auto* units = Bind<EComboBox>(*this, kWeightUnit, 71113);
    if (!m_subjectToVat || !units)
        return FALSE;
    // The seven thresholds share one dictionary field, as do the seven costs; the step, 0 to 6,
    // picks the element.
    for (int step = 0; step < kSteps; ++step)
        if (!Bind(*this, kThresholds[size_t(step)], 71116, step) ||
            !Bind(*this, kCosts[size_t(step)], 71117, step))
            return FALSE;
    ChoiceList weightUnits;
    CSociete::FillComboUnitesPoids(weightUnits);
    for (const ChoiceList::Item& item : weightUnits.Items())
        units->AddString(item.text.c_str());
    const UINT accountIds[] = {kNationalAccount, kEuAccount, kInternationalAccount};
    for (size_t i = 0; i < m_accounts.size(); ++i)
        if (!(m_accounts[i] = Bind<EEditNoCompta>(*this, accountIds[i], kSalesAccounts[i])))
            return FALSE;
    if (QComboBox* rates = tx::parties::FormCombo(*this, kVatRate)) {
        if (CSociete* company = AppTables::Get().societe) {
            ChoiceList vatRates;
            company->FillComboTVA(vatRates);
            tx::parties::FillFormCombo(*rates, vatRates);
        }
        // The signal comes from a choice made by the user, not from setCurrentIndex, so showing a
        // record does not write to it.
        QObject::connect(rates, &QComboBox::activated, rates, [this] { OnVatChosen(); });
    }
    tx::windows::GroupRadios(*this, {kTyped, kPercentage, kScale});
    tx::windows::GroupRadios(*this, {kScaleOnAmount, kScaleOnWeight});
    tx::windows::GroupRadios(*this, {kFixedCost, kPercentageCost});
    tx::windows::GroupRadios(*this, {kSales, kPurchases});
    Check(kSales, true);
    return TRUE;
}

bool CFraisPortView::IsChecked(UINT id) {
    CWnd* button = GetDlgItem(int(id));
    return button && button->SendMessage(BM_GETCHECK) == 1;
}

void CFraisPortView::Check(UINT id, bool on) {
    if (CWnd* button = GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

void CFraisPortView::Enable(UINT id, bool on) {
    if (CWnd* control = GetDlgItem(int(id)))
        control->EnableWindow(on);
}

// The seven buttons are cleared before those of the mode are checked. Mode 5 checks kScale,
// kScaleOnWeight and kPercentageCost. A value outside the enum reaches the default case and shows
// as a scale on the amount with fixed costs.
void CFraisPortView::CheckMode(int mode) {
    for (UINT id :
         {kTyped, kPercentage, kScale, kScaleOnAmount, kScaleOnWeight, kFixedCost, kPercentageCost})
        Check(id, false);
    switch (mode) {
    case kModePercentage:
        Check(kPercentage, true);
        break;
    case kModeTyped:
        Check(kTyped, true);
        break;
    default:
        Check(kScale, true);
        Check(mode == kModeWeightScale || mode == kModeWeightScalePercent ? kScaleOnWeight
                                                                          : kScaleOnAmount,
              true);
        Check(mode == kModeAmountScalePercent || mode == kModeWeightScalePercent ? kPercentageCost
                                                                                 : kFixedCost,
              true);
        break;
    }
}

// Reads the sub-choices without looking at kScale, which works because SyncButtons unchecks them
// when kScale is off. Weight with a percentage cost gives 5, amount with a fixed cost gives 1, and
// no button at all gives kModeTyped.
int CFraisPortView::ModeOfButtons() {
    const bool percentageCost = IsChecked(kPercentageCost);
    if (IsChecked(kPercentage))
        return kModePercentage;
    if (IsChecked(kScaleOnAmount))
        return percentageCost ? kModeAmountScalePercent : kModeAmountScale;
    if (IsChecked(kScaleOnWeight))
        return percentageCost ? kModeWeightScalePercent : kModeWeightScale;
    return kModeTyped;
}

void CFraisPortView::SyncButtons() {
    // Should setting a button lead back here, the nested call returns at once.
    if (m_syncing)
        return;
    m_syncing = true;
    const bool scale = IsChecked(kScale);
    Enable(kScaleOnAmount, scale);
    Enable(kScaleOnWeight, scale);
    Enable(kFixedCost, scale);
    Enable(kPercentageCost, scale);
    // A sub-choice already checked is remembered; one left blank is filled from memory. The memory
    // starts as weight and fixed cost, so a first click on kScale gives mode 3. Showing a record
    // that uses a scale updates the memory as well, since RefreshControls comes through here.
    if (scale) {
        if (IsChecked(kScaleOnWeight))
            g_lastScaleOnWeight = true;
        else if (IsChecked(kScaleOnAmount))
            g_lastScaleOnWeight = false;
        Check(kScaleOnWeight, g_lastScaleOnWeight);
        Check(kScaleOnAmount, !g_lastScaleOnWeight);
        if (IsChecked(kFixedCost))
            g_lastFixedCost = true;
        else if (IsChecked(kPercentageCost))
            g_lastFixedCost = false;
        Check(kFixedCost, g_lastFixedCost);
        Check(kPercentageCost, !g_lastFixedCost);
    } else {
        // ModeOfButtons would take a sub-choice left checked here for a scale.
        for (UINT id : {kScaleOnAmount, kScaleOnWeight, kFixedCost, kPercentageCost})
            Check(id, false);
    }
    Enable(kWeightUnit, scale && g_lastScaleOnWeight);
    const bool percentage = IsChecked(kPercentage);
    Enable(kRate, percentage);
    Enable(kRateSign, percentage);
    for (UINT id : kStepLabels)
        Enable(id, scale);
    for (int step = 0; step < kSteps; ++step) {
        Enable(kThresholds[size_t(step)], scale);
        Enable(kCosts[size_t(step)], scale);
    }
    m_syncing = false;
}

// A code absent from the list shows the first entry, as findData then returns -1; the record keeps
// its code.
void CFraisPortView::ShowVatRate() {
    QComboBox* rates = tx::parties::FormCombo(*this, kVatRate);
    if (!rates || !GetRecordBuffer())
        return;
    const QSignalBlocker quiet(rates);
    const int index = rates->findData(int(FraisPort(GetRecordBuffer()).CodeTVA()));
    rates->setCurrentIndex(index >= 0 ? index : 0);
}

// Changes the display, not the record: the stored VAT code is cleared in OnPortFieldModified when
// the liability is removed.
void CFraisPortView::SyncVat() {
    const bool subject = GetRecordBuffer() && FraisPort(GetRecordBuffer()).SoumisTVA() != 0;
    Enable(kVatRate, subject);
    Enable(kOverseasVat, subject);
    if (!subject)
        if (QComboBox* rates = tx::parties::FormCombo(*this, kVatRate)) {
            const QSignalBlocker quiet(rates);
            rates->setCurrentIndex(0);
        }
}

void CFraisPortView::OnVatChosen() {
    QComboBox* rates = tx::parties::FormCombo(*this, kVatRate);
    if (!rates || !GetRecordBuffer())
        return;
    // The list has already moved to the user's choice, so a refusal puts the record's rate back on
    // show.
    if (!CanModify()) {
        ShowVatRate();
        return;
    }
    FraisPort(GetRecordBuffer()).SetCodeTVA(uint8_t(rates->currentData().toInt()));
    SendMessage(tx::windows::kMsgFieldModified, kVatRate, 0);
}

// Points the same three edits at other fields of the record. For the first edit, sales means field
// 71107 with class 700, and purchases means field 71106 with class 600. The text is refreshed
// after SetBuffer because the edit would otherwise still show the other side's account.
void CFraisPortView::BindAccounts(bool sales) {
    for (size_t i = 0; i < m_accounts.size(); ++i) {
        EEditNoCompta& account = *m_accounts[i];
        account.m_accountClass = sales ? kSalesAccountKind : kPurchasesAccountKind;
        account.SetBuffer(Dico(), sales ? kSalesAccounts[i] : kPurchaseAccounts[i],
                          GetRecordBuffer());
        account.InitControl();
        account.ValueInString();
    }
}

void CFraisPortView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (!GetRecordBuffer())
        return;
    // SyncButtons works from the buttons, so they must show the record's mode before it runs.
    CheckMode(FraisPort(GetRecordBuffer()).Mode());
    SyncButtons();
    ShowVatRate();
    SyncVat();
    BindAccounts(IsChecked(kSales) || !IsChecked(kPurchases));
}

// A click does not write the mode: the record keeps the stored one until ValidateRecord, and a
// refused click is undone from it.
void CFraisPortView::OnModeButton(UINT id) {
    if (!CanModify()) {
        CheckMode(FraisPort(GetRecordBuffer()).Mode());
        SyncButtons();
        return;
    }
    SendMessage(tx::windows::kMsgFieldModified, id, 0);
    SyncButtons();
}

// Switching sides changes only which accounts are shown, so no modification is announced and
// CanModify is not asked.
void CFraisPortView::OnAccountSide(UINT id) {
    BindAccounts(id == kSales);
}

LRESULT CFraisPortView::OnPortFieldModified(WPARAM wParam, LPARAM lParam) {
    // The field's own handling goes first, because the VAT steps below read the liability from the
    // record.
    const LRESULT result = OnModification(wParam, lParam);
    if (UINT(wParam) == kSubjectToVat && GetRecordBuffer()) {
        SyncVat();
        if (FraisPort(GetRecordBuffer()).SoumisTVA() == 0)
            FraisPort(GetRecordBuffer()).SetCodeTVA(0);
    }
    return result;
}

// Compares each step with the one before it and stops at the first that falls. With 100, 250 and
// 200, the third threshold gets the focus and the message quotes 200 and 250. Equal neighbours
// pass, and so does a 0, which stands for an unused step: 100, 250, 0, 0 is accepted.
bool CFraisPortView::CheckThresholds() {
    const FraisPort port(GetRecordBuffer());
    const Precisions& precisions = AppContext::Get().precisions;
    const int decimals =
        port.Mode() == kModeAmountScale ? precisions.fraisPort : precisions.quantite;
    for (int step = 1; step < kSteps; ++step) {
        const double threshold = port.Seuil(step), before = port.Seuil(step - 1);
        if (threshold == 0 || before <= threshold)
            continue;
        if (CWnd* edit = GetDlgItem(int(kThresholds[size_t(step)])))
            edit->SetFocus();
        TaskMessageBox(this,
                       Chaine().FormatRes(tx::res::ids::kPalierCroissant, decimals, threshold,
                                          decimals, before),
                       kTaskOk, nullptr, TaskIcon::Error, 0);
        return false;
    }
    return true;
}

// The accounts of both sides are checked, whichever side is on show. The first failure ends the
// validation, and the mode is written last, so a refused record keeps the mode it had.
BOOL CFraisPortView::ValidateRecord() {
    if (!CheckCode())
        return FALSE;
    const FraisPort port(GetRecordBuffer());
    for (std::string_view account : {port.Compte1A(), port.Compte1B(), port.Compte2A(),
                                     port.Compte2B(), port.Compte3A(), port.Compte3B()})
        if (!CheckAccount(tx::parties::FieldText(account)))
            return FALSE;
    if (!CheckThresholds())
        return FALSE;
    FraisPort(GetRecordBuffer()).SetMode(uint8_t(ModeOfButtons()));
    return TRUE;
}
