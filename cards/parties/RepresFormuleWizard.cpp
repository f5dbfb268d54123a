/*
 * Leads the user through three wizard pages that all work on one formula buffer owned by the
 * sheet. The edits are bound to fields of that buffer, while the radio choices stay in the buttons
 * until OnWizardFinish, on the last page, reads them from all three pages through the sheet. The
 * global flag is the exception: the first page writes it on each click, and the second reads it
 * again whenever it becomes active, because it decides which bases are offered. The Next handlers
 * return 0 to go on and -1 to stay on the page.
 */
#include "cards/parties/RepresFormuleWizard.h"

#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/ArtMaster.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Famille.h"
#include "dossier/AppContext.h"
#include "dossier/DossierApp.h"
#include "dossier/GDataTable.h"
#include "platform/dictionary/DRubricTable.h"
#include "resources/StringIds.h"
#include "windows/InPlaceControl.h"
#include "windows/RadioGroups.h"

#include <algorithm>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CWizRepresFormuleSheet, CPropertySheet)

namespace tx::parties {

namespace {

using tx::rec::Formule;

enum : UINT {
    kGlobalCheck = 25821,
    kItemEdit = 27109,
    kFamilyEdit = 27110,
    kMasterEdit = 27534,
    kFromEdit = 27124,
    kToEdit = 27126,
    kAmountLabel = 27121,
    kAmountEdit = 27120,
    kRateLabel = 27123,
    kRateEdit = 27125,
};
// A stored value is one more than the index of its button in kScopeRadios: kFormulaFamily is 3 and
// its button is kScopeRadios[2]. Both lists must keep the same order.
enum : uint8_t { kFormulaAllItems = 1, kFormulaItem, kFormulaFamily, kFormulaMaster };
enum : uint8_t { kFormulaAmount = 1, kFormulaTurnoverRate, kFormulaMarginRate };
constexpr UINT kFormulaWatermark = 4233;
constexpr UINT kFormulaHeader = 4231;

// The scope radios with the edit of each and the base radios, in the order of their values.
constexpr UINT kScopeRadios[] = {kScopeAllItems, kScopeItem, kScopeFamily, kScopeMaster};
// The stored base runs from 1 to 5 in this order. OnInitDialog turns a value into a button and
// OnWizardFinish a button into a value, so moving an entry would change the meaning of formulas
// already stored.
constexpr UINT kBaseRadios[] = {kBaseQuantity, kBaseMargin, kBaseTurnover, kBaseCashed,
                                kBaseCashedWithTax};

void ShowControl(CWnd& page, UINT id, bool shown) {
    if (CWnd* control = page.GetDlgItem(int(id)))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void EnableControl(CWnd& page, UINT id, bool enabled) {
    if (CWnd* control = page.GetDlgItem(int(id)))
        control->EnableWindow(enabled);
}

// `edit` in place of control `id` of `page`, showing the double at `field` with `decimals`;
// what is typed goes into the field at once.
void BindAmount(CWnd& page, PageEdit& edit, UINT id, unsigned char* field, int decimals) {
    // ApplyDecimals calls this again at each change of base: the control is made once only, then
    // bound anew with the other number of decimals.
    if (!edit.IsWindow())
        tx::windows::CreateInPlaceOf(edit, page, id);
    edit.Bind(kTypeDouble, field, 8, decimals);
    edit.InitControl();
    edit.SetFlag(EControl::kImmediateUpdate, true);
    edit.ValueInString();
}

// `edit` in place of control `id` of `page`, the code of `table` kept in `width` bytes at
// `field`.
void BindCode(CWnd& page, GEditCombo& edit, UINT id, unsigned char* field, uint32_t width,
              uint32_t table) {
    // The edit accepts one character less than the field's width, which leaves room for the
    // closing zero. When the control cannot be made or bound, it gets no table and shows nothing.
    tx::windows::CreateInPlaceOf(edit, page, id);
    if (!edit.IsWindow() || !edit.Bind(kTypeZString, field, int(width) - 1))
        return;
    edit.AdoptTable(DossierApp::AllocTable(table), 0, -1);
    edit.InitControl();
    edit.ValueInString();
}

} // namespace

CRepresFormulePage::CRepresFormulePage(CWizRepresFormuleSheet& sheet, UINT templateId,
                                       UINT headerTitle)
    : CWizPropertyPage(templateId, 0, headerTitle), m_sheet(sheet) {}

// The object returned works directly on the sheet's bytes. That is why a setter called on this
// temporary changes the formula, and why the next call to Formula() sees the change.
tx::rec::Formule CRepresFormulePage::Formula() {
    return tx::rec::Formule(m_sheet.Formula());
}

void CRepresFormulePage::Check(UINT id, bool on) {
    if (CWnd* button = GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

bool CRepresFormulePage::IsChecked(UINT id) {
    CWnd* button = GetDlgItem(int(id));
    return button && button->SendMessage(BM_GETCHECK) == 1;
}

UINT CRepresFormulePage::CheckedOf(std::initializer_list<UINT> ids) {
    for (UINT id : ids)
        if (IsChecked(id))
            return id;
    return 0;
}

void CRepresFormulePage::Refuse(uint32_t textId, UINT focus) {
    TaskMessageBox(this, tx::core::ResourceText(textId), kTaskOk, nullptr, TaskIcon::Error, 0);
    if (CWnd* control = GetDlgItem(int(focus)))
        control->SetFocus();
}

// ----- The items concerned -----

CWizRepresSelectArticles::CWizRepresSelectArticles(CWizRepresFormuleSheet& sheet)
    : CRepresFormulePage(sheet, 4124, 0) {
    m_bHideHeader = TRUE;
}

BOOL CWizRepresSelectArticles::OnInitDialog() {
    CRepresFormulePage::OnInitDialog();
    tx::windows::GroupRadios(*this, {kScopeAllItems, kScopeItem, kScopeFamily, kScopeMaster});
    const uint8_t scope = Formula().TypePortee();
    // A new formula has scope 0 and, like any value out of range, falls back to all items. A
    // stored 3 gives kScopeRadios[2], the family button.
    Check(scope >= kFormulaItem && scope <= kFormulaMaster ? kScopeRadios[scope - 1]
                                                           : kScopeAllItems,
          true);
    unsigned char* formula = m_sheet.Formula();
    BindCode(*this, m_item, kItemEdit, formula + Formule::kCodeArticleOffset,
             Formule::kCodeArticleWidth, tx::rec::Article::kTable);
    BindCode(*this, m_family, kFamilyEdit, formula + Formule::kCodeFamilleOffset,
             Formule::kCodeFamilleWidth, tx::rec::Famille::kTable);
    BindCode(*this, m_master, kMasterEdit, formula + Formule::kCodeMasterOffset,
             Formule::kCodeMasterWidth, tx::rec::ArtMaster::kTable);
    // The master items go by the name the dossier gives them.
    GDataTable masters{int(tx::rec::ArtMaster::kTable)};
    std::string caption = GetDlgItemText(int(kScopeMaster));
    // Only the first "%s" of the caption is replaced. Without the mark, or without a heading for
    // the table, the caption stays as the template has it.
    if (const size_t at = caption.find("%s"); at != std::string::npos && masters.GetRubric()) {
        caption.replace(at, 2, masters.GetRubric()->GetHeader().c_str());
        SetDlgItemText(int(kScopeMaster), caption.c_str());
    }
    Check(kGlobalCheck, Formula().bCommissionGlobale() != 0);
    // This comes last because it reads the states of the global box and of the radio buttons,
    // which must already show the formula.
    UpdateControlStates();
    return TRUE;
}

BOOL CWizRepresSelectArticles::OnSetActive() {
    m_sheet.SetWizardButtons(PSWIZB_NEXT);
    return CRepresFormulePage::OnSetActive();
}

// The global box overrides the scope: when it is checked the radios and the three edits are all
// disabled. Otherwise the radios are enabled, and an edit only if its own radio is checked; all
// items has no edit.
void CWizRepresSelectArticles::UpdateControlStates() {
    const bool global = IsChecked(kGlobalCheck);
    for (UINT radio : kScopeRadios)
        EnableControl(*this, radio, !global);
    const std::pair<UINT, UINT> edits[] = {
        {kScopeItem, kItemEdit}, {kScopeFamily, kFamilyEdit}, {kScopeMaster, kMasterEdit}};
    for (auto [radio, edit] : edits)
        EnableControl(*this, edit, !global && IsChecked(radio));
}

BOOL CWizRepresSelectArticles::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED) {
        // The flag is flipped, not read from the box. The two agree because OnInitDialog sets the
        // box from the flag, so each click must pass here exactly once.
        if (id == kGlobalCheck)
            Formula().SetbCommissionGlobale(Formula().bCommissionGlobale() != 0 ? 0 : 1);
        if (id == kGlobalCheck || std::find(std::begin(kScopeRadios), std::end(kScopeRadios), id) !=
                                      std::end(kScopeRadios))
            UpdateControlStates();
    }
    return CRepresFormulePage::OnCommand(wParam, lParam);
}

// A code is required only when a single item, family or master item is chosen and the formula is
// not global. The codes tested are those in the sheet's buffer, and a refusal puts the focus on
// the edit of the chosen scope.
LRESULT CWizRepresSelectArticles::OnWizardNext() {
    const UINT scope = Scope();
    if (scope == kScopeAllItems || Formula().bCommissionGlobale() != 0)
        return 0;
    const std::pair<UINT, std::string_view> codes[] = {
        {kItemEdit, Formula().CodeArticle()},
        {kFamilyEdit, Formula().CodeFamille()},
        {kMasterEdit, Formula().CodeMaster()},
    };
    const auto& [edit, code] = codes[scope == kScopeItem ? 0 : scope == kScopeFamily ? 1 : 2];
    if (!code.empty())
        return 0;
    Refuse(tx::res::ids::kSaisirUnCode, edit);
    return -1;
}

// ----- The base of calculation -----

CRepresBaseCalcul::CRepresBaseCalcul(CWizRepresFormuleSheet& sheet)
    : CRepresFormulePage(sheet, 4123, tx::res::ids::kBaseDeCalcul) {}

BOOL CRepresBaseCalcul::OnInitDialog() {
    CRepresFormulePage::OnInitDialog();
    tx::windows::GroupRadios(
        *this, {kBaseQuantity, kBaseMargin, kBaseTurnover, kBaseCashed, kBaseCashedWithTax});
    const uint8_t base = Formula().TypeBase();
    const bool global = Formula().bCommissionGlobale() != 0;
    // Values 2 to 5 map to their button, so 3 selects kBaseRadios[2], the turnover. The rest, 0 of
    // a new formula included, mean the quantity, or the turnover when the formula is global.
    Select(base >= 2 && base <= 5 ? kBaseRadios[base - 1] : global ? kBaseTurnover : kBaseQuantity);
    return TRUE;
}

// The user can go back and change the global flag, so the bases allowed are worked out at each
// activation and not just in OnInitDialog. A selected base that is no longer allowed is replaced
// by the turnover, which suits both kinds of formula.
BOOL CRepresBaseCalcul::OnSetActive() {
    m_sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    const bool global = Formula().bCommissionGlobale() != 0;
    // A global formula is never on the quantity; the cashed turnover including tax is global
    // only.
    ShowControl(*this, kBaseQuantity, !global);
    EnableControl(*this, kBaseCashedWithTax, global);
    if ((global && IsChecked(kBaseQuantity)) || (!global && IsChecked(kBaseCashedWithTax)))
        Select(kBaseTurnover);
    return CRepresFormulePage::OnSetActive();
}

// Each radio is set or cleared explicitly, so one button is left checked whatever was checked
// before. The decimals depend on that button and are applied afterwards.
void CRepresBaseCalcul::Select(UINT base) {
    for (UINT radio : kBaseRadios)
        Check(radio, radio == base);
    ApplyDecimals();
}

void CRepresBaseCalcul::ApplyDecimals() {
    const Precisions& precisions = AppContext::Get().precisions;
    const int decimals = IsChecked(kBaseQuantity) ? precisions.quantite : precisions.formules;
    unsigned char* formula = m_sheet.Formula();
    // Binding the two bounds again also redisplays them from the buffer, in the new number of
    // decimals.
    BindAmount(*this, m_from, kFromEdit, formula + Formule::kBorneDeOffset, decimals);
    BindAmount(*this, m_to, kToEdit, formula + Formule::kBorneAOffset, decimals);
}

BOOL CRepresBaseCalcul::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED &&
        std::find(std::begin(kBaseRadios), std::end(kBaseRadios), id) != std::end(kBaseRadios)) {
        // The click goes to the base class first, and the bounds are bound again once it has been
        // handled.
        const BOOL handled = CRepresFormulePage::OnCommand(wParam, lParam);
        ApplyDecimals();
        return handled;
    }
    return CRepresFormulePage::OnCommand(wParam, lParam);
}

// Both bounds at 0 count as not filled in. An interval of 0 to 100 passes, and so does 50 to 50,
// but 100 to 0 is refused with the focus on the upper bound: an upper bound of 0 does not mean "no
// limit".
LRESULT CRepresBaseCalcul::OnWizardNext() {
    const double from = Formula().BorneDe(), to = Formula().BorneA();
    if (from == 0 && to == 0) {
        Refuse(tx::res::ids::kBornesAPreciser, kFromEdit);
        return -1;
    }
    if (from > to) {
        Refuse(tx::res::ids::kBorneSuperieure, kToEdit);
        return -1;
    }
    return 0;
}

// ----- The result -----

CWizRepresResultat::CWizRepresResultat(CWizRepresFormuleSheet& sheet)
    : CRepresFormulePage(sheet, 4125, tx::res::ids::kTypeDeResultat) {}

BOOL CWizRepresResultat::OnInitDialog() {
    CRepresFormulePage::OnInitDialog();
    tx::windows::GroupRadios(*this, {kResultAmount, kResultMarginRate, kResultTurnoverRate});
    const uint8_t result = Formula().TypeCommission();
    // The amount is the default for a new formula, whose type is 0, and for any other value that
    // is not one of the two rates.
    Check(result == kFormulaTurnoverRate ? kResultTurnoverRate
          : result == kFormulaMarginRate ? kResultMarginRate
                                         : kResultAmount,
          true);
    const Precisions& precisions = AppContext::Get().precisions;
    // The amount and the rate are one stored number: both edits are bound to the same field and
    // differ only in their decimals. Changing the type of result therefore keeps the number, and 5
    // as an amount becomes 5 as a rate.
    unsigned char* value = m_sheet.Formula() + Formule::kValeurCommissionOffset;
    BindAmount(*this, m_amount, kAmountEdit, value, precisions.montant);
    BindAmount(*this, m_rate, kRateEdit, value, precisions.formules);
    ShowValueEdit();
    return TRUE;
}

BOOL CWizRepresResultat::OnSetActive() {
    m_sheet.SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    return CRepresFormulePage::OnSetActive();
}

void CWizRepresResultat::ShowValueEdit() {
    const bool amount = IsChecked(kResultAmount);
    ShowControl(*this, kAmountLabel, amount);
    ShowControl(*this, kAmountEdit, amount);
    ShowControl(*this, kRateLabel, !amount);
    ShowControl(*this, kRateEdit, !amount);
    // Both show the one value: the edit shown reads it again.
    (amount ? m_amount : m_rate).ValueInString();
}

BOOL CWizRepresResultat::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const BOOL handled = CRepresFormulePage::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == kResultAmount || id == kResultMarginRate || id == kResultTurnoverRate))
        ShowValueEdit();
    return handled;
}

// Only this page offers Finish, so the first two pages have been gone through and their buttons
// can be read. The setters write straight into the sheet's buffer, where the caller finds the
// result through Formula().
BOOL CWizRepresResultat::OnWizardFinish() {
    Formule formula = Formula();
    const UINT base = m_sheet.Basis().Base();
    // The position of the button gives the value: kBaseTurnover is at index 2 and is stored as 3.
    for (uint8_t value = 1; value <= 5; ++value)
        if (kBaseRadios[value - 1] == base)
            formula.SetTypeBase(value);
    // Only the code of the scope chosen stays.
    switch (m_sheet.Items().Scope()) {
    case kScopeItem:
        formula.SetTypePortee(kFormulaItem);
        formula.SetCodeFamille("");
        formula.SetCodeMaster("");
        break;
    case kScopeFamily:
        formula.SetTypePortee(kFormulaFamily);
        formula.SetCodeArticle("");
        formula.SetCodeMaster("");
        break;
    case kScopeMaster:
        formula.SetTypePortee(kFormulaMaster);
        formula.SetCodeArticle("");
        formula.SetCodeFamille("");
        break;
    default:
        formula.SetTypePortee(kFormulaAllItems);
        formula.SetCodeArticle("");
        formula.SetCodeFamille("");
        formula.SetCodeMaster("");
        break;
    }
    formula.SetTypeCommission(IsChecked(kResultTurnoverRate) ? kFormulaTurnoverRate
                              : IsChecked(kResultMarginRate) ? kFormulaMarginRate
                                                             : kFormulaAmount);
    return TRUE;
}

} // namespace tx::parties

// The pages receive a reference to a sheet still under construction, so their constructors may
// keep it but not use the sheet.
CWizRepresFormuleSheet::CWizRepresFormuleSheet(CWnd* parent, const unsigned char* formula)
    : CPropertySheet(tx::res::ids::kFormulesCommissions, parent, 0), m_items(*this), m_basis(*this),
      m_result(*this) {
    // The formula passed must hold at least kStoredLength bytes. Whatever is not copied stays
    // zero, and with nullptr the whole buffer does, which the pages show as their defaults.
    if (formula)
        std::memcpy(m_formula.data(), formula, tx::rec::Formule::kStoredLength);
    SetWizardMode();
    SetWatermark(tx::parties::kFormulaWatermark);
    SetHeaderBitmap(tx::parties::kFormulaHeader);
    // The order of these calls is the order of the steps. The pages are members of the sheet, so
    // they live as long as it does.
    AddPage(&m_items);
    AddPage(&m_basis);
    AddPage(&m_result);
}

CWizRepresFormuleSheet::~CWizRepresFormuleSheet() = default;
