/*
 * Implements the family card's general, taxes, rounding and accounts pages, which all work on the
 * card's own record buffer. Bound controls read and write their field themselves; radios, state
 * and rate combos are set by hand in Reload or on activation, and their handlers write the field
 * and call TellCard so that the card learns of the change. Pages that depend on a field override
 * RelayToCardView to adjust other fields or controls when it changes. The record can be absent, so
 * loading methods test the buffer before they use Family().
 */
#include "cards/items/FamilyPages.h"

#include "cards/items/CFamilleView.h"
#include "cards/items/EcoTaxText.h"
#include "cards/items/ItemFields.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/EcoMobilier.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Localisation.h"
#include "dictionary/rec/Remise.h"
#include "dictionary/rec/Societe.h"
#include "dossier/AppContext.h"
#include "dossier/DossierApp.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/items/ArticleSociete.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/bound/EStatic.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/GridLayoutStore.h"

#include <QComboBox>

namespace tx::cards::items {

using tx::rec::Famille;

namespace {

// The check boxes of the general page and the family flag each shows.
struct FamilyCheck {
    // `element` is the index in an array field, 0 for a plain one: the three "OptionFam" boxes
    // share one field and use elements 0, 1 and 2.
    UINT id;
    const char* field;
    int element;
};
constexpr FamilyCheck kGeneralChecks[] = {
    {CFamGeneralites::kNotStocked, "bNonStocke", 0},
    {26294, "Option1", 0},
    {25371, "Option2", 0},
    {25374, "Option3", 0},
    {CFamGeneralites::kTimeBilling, "Option4", 0},
    {27142, "OptionFam", 0},
    {27148, "OptionFam", 1},
    {27149, "OptionFam", 2},
    {28337, "Option5", 0},
    {26024, "ReglageFam0", 0},
};
// The lookups of the general page: control, family field, looked-up table.
struct FamilyLookup {
    // The field receives the code chosen in `table`; the general page gives each lookup its own
    // allocated table.
    UINT id;
    const char* field;
    uint32_t table;
};
constexpr FamilyLookup kGeneralLookups[] = {
    {25036, "TexteFam3", tx::rec::Localisation::kTable},
    {25035, "CodeFourn", tx::rec::Fourn::kTable},
    {25037, "TexteFam1", tx::rec::Remise::kTable},
    {25038, "TexteFam2", tx::rec::CNC8::kTable},
};
enum : UINT {
    kValuationAverage = 25823,
    kValuationLastCost = 25824,
    kLabelsByQuantity = 25893,
    kLabelsByNumber = 25895,
    kPacking = 25040,
    kPda = 26024,
};
// The item states, in the order of the list, with their value.
constexpr std::pair<uint32_t, int> kFamilyStates[] = {
    {tx::res::ids::kEtatActif, 1},
    {tx::res::ids::kNatureEnSommeil, 2},
    {tx::res::ids::kNatureNonFacturable, 0},
};

// The name of the company's price level `level` (0 to 4), as the company record holds it.
Chaine PriceLevelName(int level) {
    // Empty without a company. `level` indexes the five names unchecked, so the caller must keep
    // it within range, as GetTitleLine does.
    CSociete* company = AppTables::Get().societe;
    if (!company)
        return Chaine();
    const tx::rec::Societe s(company->GetBuffer());
    const std::string_view names[] = {s.NomTarif1(), s.NomTarif2(), s.NomTarif3(), s.NomTarif4(),
                                      s.NomTarif5()};
    return Chaine(std::string(names[level]).c_str());
}

// A control that the dialog does not have is passed over.
void SetCheck(CWnd& page, UINT id, bool on) {
    if (CWnd* button = page.GetDlgItem(int(id)))
        button->SendMessage(BM_SETCHECK, on ? 1 : 0);
}

void EnableControl(CWnd& page, UINT id, bool on) {
    if (CWnd* control = page.GetDlgItem(int(id)))
        control->EnableWindow(on);
}

} // namespace

uint32_t FamilyVariable(const char* name) {
    return TableVariable(Famille::kName, name);
}

FamilyPage::FamilyPage(CFamilleView& card, UINT templateId)
    : RecordPage(card, templateId), m_card(card) {}

// The result works on the card's buffer and holds no copy: a setter called on this temporary
// changes the card's record. The caller makes sure that there is a record.
Famille FamilyPage::Family() const {
    return Famille(m_card.GetRecordBuffer());
}

// Sent, not posted: the card has dealt with the change by the time this returns.
void FamilyPage::TellCard(UINT id) {
    m_card.SendMessage(tx::windows::kMsgFieldModified, id, 0);
}

// ---- general page ----

BEGIN_MESSAGE_MAP(CFamGeneralites, FamilyPage)
ON_COMMAND_RANGE(kValuationAverage, kValuationLastCost, OnValuation)
ON_COMMAND_RANGE(kLabelsByQuantity, kLabelsByQuantity, OnLabels)
ON_COMMAND_RANGE(kLabelsByNumber, kLabelsByNumber, OnLabels)
ON_CBN_SELCHANGE(CFamGeneralites::kState, OnState)
END_MESSAGE_MAP()

CFamGeneralites::CFamGeneralites(CFamilleView& card) : FamilyPage(card, 4113) {}

// Controls are bound and filled before the closing Reload, which selects the record's values in
// them.
BOOL CFamGeneralites::OnInitDialog() {
    FamilyPage::OnInitDialog();
    for (const FamilyLookup& l : kGeneralLookups)
        if (auto* lookup = BindRecordControl<GEditCombo>(l.id, FamilyVariable(l.field)))
            lookup->AdoptTable(DossierApp::AllocTable(l.table), 0, -1);
    for (const FamilyCheck& c : kGeneralChecks)
        BindRecordCheck(c.id, FamilyVariable(c.field), c.element);
    BindRecordEdit(kPacking, FamilyVariable("Colisage"));
    // The handheld flag is shown, never changed here.
    EnableControl(*this, kPda, false);
    tx::windows::CreateInPlaceOf(m_state, *this, kState);
    ChoiceList states;
    // The stored value differs from the list position: the third entry stands for 0, which is why
    // the combo is read and set by code and not by index.
    for (const auto& [text, value] : kFamilyStates)
        states.AddItem(tx::core::ResourceText(text), value);
    FillCombo(m_state, states);
    tx::parties::GroupRadios(*this, {kValuationAverage, kValuationLastCost});
    tx::parties::GroupRadios(*this, {kLabelsByQuantity, kLabelsByNumber});
    Reload();
    return TRUE;
}

void CFamGeneralites::Reload() {
    if (!m_card.GetRecordBuffer())
        return;
    const Famille family = Family();
    // Only a stored 1 ticks the last-cost radio; another value shows as average. The labels radios
    // below follow the same rule.
    CheckOne({kValuationAverage, kValuationLastCost},
             family.bCoutDernierAchat() == 1 ? kValuationLastCost : kValuationAverage);
    CheckOne({kLabelsByQuantity, kLabelsByNumber},
             family.EtiquettesParNombre() == 1 ? kLabelsByNumber : kLabelsByQuantity);
    SelectCode(m_state, family.Statut());
    UpdateTimeBilling();
    FamilyPage::Reload();
}

BOOL CFamGeneralites::OnSetActive() {
    Reload();
    return FamilyPage::OnSetActive();
}

void CFamGeneralites::UpdateTimeBilling() {
    // The box can be used only while the family's not-stocked flag is set. This reads the record
    // without a test, so callers must have one.
    EnableControl(*this, kTimeBilling, Family().bNonStocke() != 0);
}

void CFamGeneralites::OnValuation(UINT id) {
    Family().SetbCoutDernierAchat(id == kValuationLastCost ? 1 : 0);
    TellCard(id);
}

void CFamGeneralites::OnLabels(UINT id) {
    Family().SetEtiquettesParNombre(id == kLabelsByNumber ? 1 : 0);
    TellCard(id);
}

void CFamGeneralites::OnState() {
    int code = 0;
    // Nothing is written when the combo yields no code, so the record keeps its state.
    if (SelectedCode(m_state, code)) {
        Family().SetStatut(int16_t(code));
        TellCard(kState);
    }
}

LRESULT CFamGeneralites::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The card handles the change first; the flag is then read from the record.
    const LRESULT result = FamilyPage::RelayToCardView(wParam, lParam);
    if (UINT(wParam) == kNotStocked) {
        // Time billing belongs to items that do not move stock.
        if (Family().bNonStocke() == 0) {
            // Unticking "not stocked" also clears the time-billing option, whose box is about to
            // be disabled; otherwise a set option would remain that the user could no longer
            // untick. Redisplay shows the cleared box.
            Family().SetOption4(0);
            Redisplay();
        }
        UpdateTimeBilling();
    }
    return result;
}

// ---- taxes page ----

BEGIN_MESSAGE_MAP(CFamTVATPF, FamilyPage)
ON_COMMAND_RANGE(27006, 27006, OnBasis)
ON_COMMAND_RANGE(25033, 25036, OnBasis)
END_MESSAGE_MAP()

namespace {

enum : UINT { kDeeeAmount = 27637, kFurnitureLevyLabel = 27665 };

// The family byte a rate combo of the taxes page chooses.
uint8_t RateOf(const Famille& family, size_t combo) {
    // The order of m_rates: combos 0 to 4 are the sale VAT codes, 5 is the TPF and 6 the purchase
    // VAT. SetRate and OnInitDialog use the same order and must change with it.
    if (combo < 5)
        return family.CodeTVA(int(combo));
    return combo == 5 ? family.CodeTPF() : family.TVAAchat();
}

// `family` is taken by value but still writes to the card's record, since it wraps the buffer.
void SetRate(Famille family, size_t combo, uint8_t code) {
    if (combo < 5)
        family.SetCodeTVA(int(combo), code);
    else if (combo == 5)
        family.SetCodeTPF(code);
    else
        family.SetTVAAchat(code);
}

} // namespace

CFamTVATPF::CFamTVATPF(CFamilleView& card) : FamilyPage(card, 4112) {}

BOOL CFamTVATPF::OnInitDialog() {
    FamilyPage::OnInitDialog();
    ChoiceList vat, tpf;
    // Without a company both lists stay empty and the combos are still created, so the page opens
    // with no rate to choose.
    if (CSociete* company = AppTables::Get().societe) {
        company->FillComboTVA(vat);
        company->FillComboTPF(tpf, AppTables::Get().DeviseDossier());
    }
    for (size_t i = 0; i < m_rates.size(); ++i) {
        RateCombo& rate = m_rates[i];
        rate.id = i < 5 ? kSaleVat[i] : i == 5 ? UINT(kTpf) : UINT(kPurchaseVat);
        tx::windows::CreateInPlaceOf(rate.combo, *this, rate.id);
        FillCombo(rate.combo, i == 5 ? tpf : vat);
        // Qt emits `activated` only for a choice made by the user, so the selections made by
        // Reload do not come back as changes. The id is captured by value because `rate` ends with
        // the loop step.
        if (auto* combo = qobject_cast<QComboBox*>(rate.combo.GetWidget()))
            QObject::connect(combo, &QComboBox::activated, combo,
                             [this, id = rate.id] { OnRateChosen(id); });
    }
    // The level labels: the company's level names, "Tarif n" for a level without one.
    ChoiceList levels;
    if (CSociete* company = AppTables::Get().societe)
        company->FillComboTarifs(levels);
    // The label controls have consecutive ids, so level n goes to 26522 + n; the bound of 5 keeps
    // a longer list from writing to other controls.
    for (size_t n = 0; n < levels.Items().size() && n < 5; ++n)
        SetDlgItemText(int(26522 + n), (levels.Items()[n].text + Chaine(" :")).c_str());
    if (auto* deee = BindRecordControl<GEditCombo>(kDeee, FamilyVariable("ReglageFamCourt2")))
        deee->AdoptTable(DossierApp::AllocTable(tx::rec::DEEE::kTable), 0, -1);
    if (auto* levy =
            BindRecordControl<GEditCombo>(kFurnitureLevy, FamilyVariable("CodeEcoMobilier")))
        levy->AdoptTable(DossierApp::AllocTable(tx::rec::EcoMobilier::kTable), 0, -1);
    // Weight bases are not offered for a family.
    for (UINT id : {kBases[3], kBases[4]})
        if (CWnd* radio = GetDlgItem(int(id)))
            radio->ShowWindow(SW_HIDE);
    tx::parties::GroupRadios(*this, {kBases[0], kBases[1], kBases[2], kBases[3], kBases[4]});
    Reload();
    return TRUE;
}

void CFamTVATPF::Reload() {
    if (!m_card.GetRecordBuffer())
        return;
    const Famille family = Family();
    // Combos that have not been created yet are passed over.
    for (size_t i = 0; i < m_rates.size(); ++i)
        if (m_rates[i].combo.IsWindow())
            SelectCode(m_rates[i].combo, RateOf(family, i));
    // Both texts are derived from codes in the record, so they have to be worked out again when a
    // code changes; RelayToCardView calls Reload for that.
    SetDlgItemText(int(kDeeeAmount), DeeeAmountText(family.ReglageFamCourt2()).c_str());
    SetDlgItemDataText(int(kFurnitureLevyLabel),
                       FurnitureLevyLabel(family.CodeEcoMobilier()).c_str());
    FamilyPage::Reload();
}

BOOL CFamTVATPF::OnSetActive() {
    if (!m_card.GetRecordBuffer())
        return TRUE;
    // No basis ticked for a stored basis the page does not offer.
    for (size_t b = 0; b < std::size(kBases); ++b)
        SetCheck(*this, kBases[b], Family().CalculTPF() == b);
    Reload();
    return TRUE;
}

void CFamTVATPF::OnBasis(UINT id) {
    TellCard(id);
    // The position in kBases is the stored value: the radio kBases[2] stores 2. Reordering the
    // table would change the meaning of existing records.
    for (size_t b = 0; b < std::size(kBases); ++b)
        if (kBases[b] == id)
            Family().SetCalculTPF(uint8_t(b));
}

void CFamTVATPF::OnRateChosen(UINT id) {
    for (size_t i = 0; i < m_rates.size(); ++i) {
        int code = 0;
        // The id picks out the combo that was used; a combo without a selected code leaves the
        // record as it is.
        if (m_rates[i].id == id && SelectedCode(m_rates[i].combo, code)) {
            SetRate(Family(), i, uint8_t(code));
            TellCard(id);
        }
    }
}

LRESULT CFamTVATPF::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The relay comes first, then Reload looks up the amount and label for the codes now in the
    // record.
    const LRESULT result = FamilyPage::RelayToCardView(wParam, lParam);
    if (UINT(wParam) == kDeee || UINT(wParam) == kFurnitureLevy)
        Reload();
    return result;
}

// ---- coefficients and rounding page ----

Chaine CGridFamArrondiMsg::GetTitleLine(int row) {
    // The range test also protects PriceLevelName, which does not check its index.
    return row >= 0 && row < FamilyRoundingRows::kRows ? PriceLevelName(row) : Chaine();
}

bool CGridFamArrondiMsg::IsEditCol(uint32_t column) {
    // While the VAT-inclusive calculation is on, OnTtcFlag has set the five roundings to 1, so
    // their column is locked. The coefficients can still be edited.
    return column != FamilyRoundingRows::kRounding || !m_page.CalculatesIncludingVat();
}

// Stores the grid's rows in the family as soon as a cell changes, which matters because Reload
// rebuilds the rows from the family.
bool CGridFamArrondiMsg::OnModifyControl(uint32_t column, const Chaine&) {
    m_page.StoreRow(column);
    return true;
}

void CGridFamArrondiMsg::OnMenu(int, CPoint point) {
    // The page is passed as the menu's target because it holds the OnProperties handler.
    TrackMenu(CFamArrondi::kGridMenu, point, &m_page);
}

BEGIN_MESSAGE_MAP(CFamArrondi, FamilyPage)
ON_COMMAND_RANGE(CFamArrondi::kCoefficients, CFamArrondi::kCoefficients, OnRecompute)
ON_COMMAND_RANGE(CFamArrondi::kSalePrices, CFamArrondi::kSalePrices, OnRecompute)
ON_COMMAND(CFamArrondi::kProperties, OnProperties)
END_MESSAGE_MAP()

CFamArrondi::CFamArrondi(CFamilleView& card) : FamilyPage(card, 4114), m_msg(*this) {}

CFamArrondi::~CFamArrondi() {
    // The grid goes before the rows it shows.
    if (m_grid.IsWindow())
        m_grid.DestroyWindow();
}

BOOL CFamArrondi::OnInitDialog() {
    FamilyPage::OnInitDialog();
    // Nothing below can work without the grid, so the method gives up and leaves the page without
    // its bindings.
    if (!m_grid.CreateInPlace(this, kGridPlace))
        return FALSE;
    m_grid.AttachMsg(&m_msg);
    m_grid.AttachData(&m_rows);
    // The five levels are fixed: no row is added or taken away.
    m_grid.SetModeInsert(false);
    m_grid.AddCol(FamilyRoundingRows::kCoefficient);
    m_grid.AddCol(FamilyRoundingRows::kRounding);
    IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
    // The default widths apply when there is no layout store or when it has nothing to load for
    // this grid.
    if (layouts == nullptr || !layouts->Load(m_grid, kLayout)) {
        // The flag's column is wide enough for its long title.
        m_grid.SetColWidth(FamilyRoundingRows::kCoefficient, 90);
        m_grid.SetColWidth(FamilyRoundingRows::kRounding, 260);
    }
    SetUpColumns();
    BindRecordCheck(kTtcFlag, FamilyVariable("bCalculTTCAchatCoef"));
    tx::parties::GroupRadios(*this, {kCoefficients, kSalePrices});
    Reload();
    return TRUE;
}

// Titles and the check-box style are set by code after a layout is loaded and again after the
// properties dialog, so that neither can leave them changed.
void CFamArrondi::SetUpColumns() {
    m_grid.SetColTitle(FamilyRoundingRows::kCoefficient,
                       tx::core::ResourceText(tx::res::ids::kColonneCoefficient));
    m_grid.SetColTitle(FamilyRoundingRows::kRounding,
                       tx::core::ResourceText(tx::res::ids::kArrondiSurTTC));
    m_grid.SetColFlags(FamilyRoundingRows::kRounding, EGrid::kColCheck);
    m_grid.Reset();
}

void CFamArrondi::Reload() {
    if (!m_card.GetRecordBuffer())
        return;
    // Only a stored 1 means that coefficients are recomputed; another value ticks the sale-prices
    // radio.
    CheckOne({kCoefficients, kSalePrices},
             Family().ReglageFamInit() == 1 ? kCoefficients : kSalePrices);
    if (m_grid.IsWindow()) {
        // The family holds what was typed: the rows are made again from it.
        m_grid.OnCancel();
        // The open edit is cancelled before the rows are replaced, and the grid is reset after, so
        // that it does not go on showing the old rows.
        m_rows.Load(Family());
        m_grid.Reset();
    }
    FamilyPage::Reload();
}

BOOL CFamArrondi::OnSetActive() {
    m_shown = true;
    Reload();
    return FamilyPage::OnSetActive();
}

bool CFamArrondi::CalculatesIncludingVat() const {
    // False without a record, so the grid can ask at any time which cells are editable.
    return m_card.GetRecordBuffer() && Family().bCalculTTCAchatCoef() != 0;
}

void CFamArrondi::StoreRow(uint32_t column) {
    m_rows.StoreRow(Family());
    TellCard(UINT(column));
}

void CFamArrondi::SaveLayout() {
    // Does nothing if the grid was never created, as when the page was not opened.
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_grid.IsWindow())
        layouts->Save(m_grid, kLayout);
}

void CFamArrondi::OnRecompute(UINT id) {
    Family().SetReglageFamInit(id == kCoefficients ? 1 : 0);
    TellCard(id);
}

void CFamArrondi::OnProperties() {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
        layouts->ShowProperties(m_grid, kLayout, this, {});
    SetUpColumns();
}

// Brings the five roundings in line with the VAT-inclusive flag. Flag set: all become 1. Flag
// cleared: if at least one is not 0 the user is asked, and only Yes resets them. With roundings 0,
// 1, 0, 0, 0, Yes gives five zeros and No keeps the 1; with five zeros no question is asked.
void CFamArrondi::OnTtcFlag() {
    Famille family = Family();
    if (family.bCalculTTCAchatCoef() != 0) {
        for (int n = 0; n < 5; ++n)
            family.SetArrondi(n, 1);
    } else {
        bool any = false;
        for (int n = 0; n < 5; ++n)
            any = any || family.Arrondi(n) != 0;
        if (any && TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kDecocherArrondiTTC),
                                  kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) == IDYES)
            for (int n = 0; n < 5; ++n)
                family.SetArrondi(n, 0);
    }
    // The grid shows m_rows, a separate set of rows, so the new roundings appear only once these
    // are loaded again.
    Reload();
}

LRESULT CFamArrondi::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    // The roundings are adjusted before the change is relayed, so the card is told once they agree
    // with the flag.
    if (UINT(wParam) == kTtcFlag)
        OnTtcFlag();
    return FamilyPage::RelayToCardView(wParam, lParam);
}

// ---- accounts page ----

BEGIN_MESSAGE_MAP(CFamComptes, FamilyPage)
ON_COMMAND_RANGE(CFamComptes::kSales, CFamComptes::kSales, OnSide)
ON_COMMAND_RANGE(CFamComptes::kPurchases, CFamComptes::kPurchases, OnSide)
ON_COMMAND_RANGE(CFamComptes::kByPost, CFamComptes::kByPost, OnMode)
ON_COMMAND_RANGE(CFamComptes::kByGrid, CFamComptes::kByGrid, OnMode)
END_MESSAGE_MAP()

namespace {

// The position in these two tables is the axis, 0 to 2, as in m_posts, m_grids and the field names
// of BindSide.
constexpr UINT kPostEdits[] = {25800, 25807, 25809};
constexpr UINT kGridEdits[] = {25802, 25804, 25806};

} // namespace

CFamComptes::CFamComptes(CFamilleView& card) : FamilyPage(card, 4337) {}

bool CFamComptes::AnalyticAvailable() {
    // The breakdown is the families' only while the dossier transfers it by item family.
    const CSociete* company = AppTables::Get().societe;
    // Three conditions: an accounting link, a loaded company and a zero TransfertAnalytiqueTiers.
    // The company is tested before its buffer is read.
    return AppContext::Get().LienCompta != 0 && company &&
           tx::rec::Societe(company->GetBuffer()).TransfertAnalytiqueTiers() == 0;
}

BOOL CFamComptes::OnInitDialog() {
    FamilyPage::OnInitDialog();
    MakeAccountEdits(*this, m_accounts, 26996, 26999);
    for (size_t axis = 0; axis < 3; ++axis) {
        // The edits are created without a field; BindSide gives them one, and does so again at
        // each change of side.
        tx::windows::CreateInPlaceOf(m_posts[axis], *this, kPostEdits[axis]);
        tx::windows::CreateInPlaceOf(m_grids[axis], *this, kGridEdits[axis]);
    }
    tx::parties::GroupRadios(*this, {kSales, kPurchases});
    tx::parties::GroupRadios(*this, {kByPost, kByGrid});
    EnableControl(*this, kByPost, AnalyticAvailable());
    EnableControl(*this, kByGrid, AnalyticAvailable());
    CheckOne({kSales, kPurchases}, kSales);
    BindSide(false);
    return TRUE;
}

// The same edits serve sales and purchases: changing side binds them to the other fields of the
// record instead of showing a second set.
void CFamComptes::BindSide(bool purchases) {
    // Kept even when there is no record, so that the next Reload binds the side chosen.
    m_purchases = purchases;
    unsigned char* record = m_card.GetRecordBuffer();
    if (!record)
        return;
    BindAccountSide(m_accounts, Famille::kName, record, purchases);
    const DDico& dico = Dico();
    const char* const salePosts[] = {"PosteVente1", "PosteVente2", "PosteVente3"};
    const char* const purchasePosts[] = {"PosteAchat1", "PosteAchat2", "PosteAchat3"};
    const char* const saleGrids[] = {"GrilleVente1", "GrilleVente2", "GrilleVente3"};
    const char* const purchaseGrids[] = {"GrilleAchat1", "GrilleAchat2", "GrilleAchat3"};
    for (size_t axis = 0; axis < 3; ++axis) {
        m_posts[axis].SetBuffer(
            dico, FamilyVariable(purchases ? purchasePosts[axis] : salePosts[axis]), record);
        m_grids[axis].SetBuffer(
            dico, FamilyVariable(purchases ? purchaseGrids[axis] : saleGrids[axis]), record);
        // Each axis lists only its own grids: those whose switch of that axis is set.
        m_axisGrids[axis] = {};
        // The switch of axis 0 is element 1 and that of axis 2 is element 3; element 0 stays zero.
        // The array is a member, so the pointer given to SetFilter remains valid after this method
        // returns.
        m_axisGrids[axis][1 + axis] = 1;
        if (EDataTable* grids = m_grids[axis].GetTable())
            grids->SetFilter(m_axisGrids[axis].data(), 0);
        for (EEdit* edit :
             {static_cast<EEdit*>(&m_posts[axis]), static_cast<EEdit*>(&m_grids[axis])}) {
            // The edits must be initialised and refilled after SetBuffer, or they would go on
            // showing the values of the side left.
            edit->InitControl();
            edit->ValueInString();
        }
    }
    UpdateBreakdown();
}

void CFamComptes::Reload() {
    // Another record is shown on the side the user was looking at, not back on sales.
    BindSide(m_purchases);
    FamilyPage::Reload();
}

BOOL CFamComptes::OnSetActive() {
    UpdateBreakdown();
    return FamilyPage::OnSetActive();
}

void CFamComptes::OnSide(UINT id) {
    BindSide(id == kPurchases);
}

void CFamComptes::OnMode(UINT id) {
    // Sales and purchases each have their own mode, 1 for grids and 0 for posts; only that of the
    // side shown is written.
    const uint8_t mode = id == kByGrid ? 1 : 0;
    if (m_purchases)
        Family().SetModeAnalytiqueAchat(mode);
    else
        Family().SetModeAnalytiqueVente(mode);
    UpdateBreakdown();
    TellCard(id);
}

void CFamComptes::UpdateBreakdown() {
    if (!m_card.GetRecordBuffer())
        return;
    const uint8_t mode =
        m_purchases ? Family().ModeAnalytiqueAchat() : Family().ModeAnalytiqueVente();
    CheckOne({kByPost, kByGrid}, mode == 1 ? kByGrid : kByPost);
    // The company setting is read again at each update, so the edits follow it when the page is
    // activated. When the breakdown is available, mode 1 opens the three grid edits and mode 0 the
    // three post edits; otherwise all six are disabled.
    const bool available = AnalyticAvailable();
    for (size_t axis = 0; axis < 3; ++axis) {
        m_grids[axis].EnableWindow(available && mode == 1);
        m_posts[axis].EnableWindow(available && mode == 0);
    }
}

} // namespace tx::cards::items
