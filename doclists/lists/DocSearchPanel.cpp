/*
 * Builds the search pane of a document list as groups of controls and turns what they hold into
 * the criteria the list searches by. The side, fixed at construction, decides which groups exist;
 * the document kind then hides or shows boxes without destroying them. Control changes arrive in
 * WindowProc, which stores boxes and choices in the user's settings and sends the active view a
 * field-modified message. ReadCriteria is the way back and takes the controls as they stand at
 * that moment. CreateSearchGroups comes first, since SetKind, Box and the readers test for
 * controls that do not exist yet.
 */
#include "doclists/lists/DocSearchPanel.h"

#include "doclists/lists/PrefixLookup.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Piece.h"
#include "documents/CPiece.h"
#include "platform/engine/EIxIndex.h"
#include "platform/ui/Document.h"
#include "platform/ui/ThreeStateCheckBox.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/reference/CDepot.h"
#include "tables/reference/CDevises.h"
#include "windows/CardView.h"

#include <cstring>

namespace ids = tx::res::ids;
using tx::doclists::Side;
using namespace tx::documents;

// The Qt parent owns the new box, so nothing here deletes it. Tristate is what lets the check
// value be 0, 1 or 2, the range that CreateSearchGroups accepts from the settings.
QWidget* CThreeStateBox::CreateWidget(QWidget* parent) {
    auto* box = new tx::ui::ThreeStateCheckBox(parent);
    box->setTristate(true);
    return box;
}

// Any side but sales gets the purchase key. The stock list neither reads nor writes it: its boxes
// have no value name, its pane has no saved choices and StoreChoice returns early.
CDocSearchPanel::CDocSearchPanel(Side side, Chaine listTitle)
    : m_side(side), m_title(std::move(listTitle)),
      m_settings(kRegAppUser, side == Side::Sales ? "FiltresPiecesVente" : "FiltresPiecesAchat") {}

// One entry per slot of m_boxes and m_boxItems, matched by index. The stock list fills two, and
// the remaining entries keep id 0, which marks a slot without a box. A null value name means the
// state is not kept in the settings. The result is rebuilt at each call, so the validation rule is
// asked again each time.
std::array<CDocSearchPanel::BoxSpec, CDocSearchPanel::kBoxes> CDocSearchPanel::Specs() const {
    if (m_side == Side::Stock)
        return {{
            {kValidated, ids::kFiltreInventairesValides, nullptr},
            {kRotating, ids::kFiltreInventairesTournants, nullptr},
        }};
    const bool sales = m_side == Side::Sales;
    return {{
        {kPrinted, ids::kFiltreImprimees, "Imprime"},
        {kSettled, ids::kFiltreReglees, "Regle"},
        {kTransferred, ids::kFiltreTransferees, "Transfere"},
        {kCreditNotes, ids::kFiltreAvoirs, "Avoir"},
        {sales ? UINT(kPartialSales) : UINT(kPartialPurchase),
         sales ? ids::kFiltreLivresPartiellement : ids::kFiltreReceptionneesPartiellement,
         "Partiel"},
        // Invoices are validated only where the dossier keeps them provisional until then.
        {sales && tx::doclists::InvoicesAwaitValidation() ? UINT(kValidated) : 0,
         ids::kFiltreValidees, "Validees"},
    }};
}

// Adds the groups one after the other and ends by hiding what the current kind does not use. A
// kind given earlier through SetKind is taken up here, by the period and by the final update. A
// control that cannot be created is left out while its group remains, which is why later code
// tests windows and items before using them.
void CDocSearchPanel::CreateSearchGroups() {
    const bool sales = m_side == Side::Sales;
    AddGroup(kGroupDate, tx::core::ResourceText(ids::kGroupeDate));
    SearchPeriodSetup period;
    period.subKey = m_title;
    period.table = tx::rec::Piece::kTable;
    period.kind = m_kind;
    m_dates.SetHostPanel(this);
    if (m_dates.Create(this, period))
        AddControlItem(kGroupDate, m_dates);

    if (m_side == Side::Stock) {
        CreateStockGroups();
    } else {
        // The sizes are taken here, where the buffers are still arrays; inside AddLookupGroup the
        // same sizeof would give the size of a pointer.
        AddLookupGroup(sales ? kGroupCodeClient : kGroupCodeFournisseur,
                       sales ? ids::kGroupeCodeClient : ids::kGroupeCodeFournisseur, m_code,
                       sales ? kCodeClient : kCodeFournisseur,
                       sales ? LookupRef::Client : LookupRef::Fournisseur, m_codeTyped,
                       int(sizeof m_codeTyped));
        AddLookupGroup(kGroupName, ids::kGroupeRaisonSociale, m_name, kName,
                       sales ? LookupRef::LibClient : LookupRef::LibFournisseur, m_nameTyped,
                       int(sizeof m_nameTyped));
        CreateNumberGroup();
        if (sales)
            AddLookupGroup(kGroupRepresentative, ids::kGroupeCommercial, m_representative,
                           kRepresentative, LookupRef::Representant, m_representativeTyped,
                           int(sizeof m_representativeTyped));
        CreateOtherSearch();
    }

    AddGroup(kGroupFilters, tx::core::ResourceText(ids::kGridFilters), false);
    if (m_side != Side::Stock)
        CreateChoices();
    const auto specs = Specs();
    for (size_t i = 0; i < kBoxes; ++i) {
        CThreeStateBox& box = m_boxes[i];
        if (specs[i].id == 0 || !box.Create(nullptr, tx::core::ResourceText(specs[i].text).c_str(),
                                            WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                                            CRect(0, 0, 200, 20), this, specs[i].id))
            continue;
        // A state that cannot be read counts as clear.
        const int32_t state = specs[i].value ? ERegValue(m_settings, specs[i].value).Get(0) : 0;
        // A stored number outside the three states also clears the box: 2 is restored as it is, 3
        // or -1 becomes 0.
        box.SetCheck(state >= 0 && state <= 2 ? state : 0);
        m_boxItems[i] = AddControlItem(kGroupFilters, box);
    }
    UpdateForDocumentKind();
}

// The edit is bound to `field`, a buffer of `size` bytes that belongs to the caller and has to
// live as long as the edit; the callers pass members of the panel.
void CDocSearchPanel::AddLookupGroup(UINT group, uint32_t caption, GEditCombo& edit, UINT id,
                                     LookupRef ref, char* field, int size) {
    AddGroup(group, tx::core::ResourceText(caption));
    if (!edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                     CRect(0, 0, 200, 20), this, id))
        return;
    tx::doclists::BindPrefixLookup(edit, ref, field, size);
    AddControlItem(group, edit);
}

void CDocSearchPanel::CreateNumberGroup() {
    AddGroup(kGroupNumber, tx::core::ResourceText(ids::kGroupeNumeroPiece));
    if (m_number.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                        CRect(0, 0, 200, 20), this, kNumber)) {
        m_number.InitMask();
        // The edit works on m_numberTyped, and ReadCriteria takes the prefix and number from that
        // key instead of parsing the edit's text.
        m_number.SetPieceKey(&m_numberTyped);
        AddControlItem(kGroupNumber, m_number);
    }
}

void CDocSearchPanel::CreateOtherSearch() {
    AddGroup(kGroupOther, tx::core::ResourceText(ids::kGroupeAutreRecherche));
    // Without the documents table the group keeps its heading and has no controls, so the table
    // has to be set before the groups are created.
    if (m_documents == nullptr)
        return;
    // Every order begins with the kind; the fields of the groups above are searched there (as
    // are two internal fields), and the kind's bare keys and its carrier's order offer nothing.
    constexpr uint32_t kVarKind = 17410, kVarPrefix = 17412, kVarNumber = 17413, kVarDate = 17414,
                       kVarPartyCode = 17416, kVarPartyName = 17417, kVarRepresentative = 17440;
    constexpr uint16_t kWholeField = 255;
    SortKey kind;
    kind.Add(EIxSegment::Build(*m_documents, kVarKind, 0, kWholeField));
    const uint32_t internal = m_side == Side::Sales ? 17482 : 17504;
    m_other.Create(*this, kGroupOther, *m_documents, kind, {7, 11, 15},
                   {kVarPrefix, kVarNumber, kVarDate, kVarPartyCode, kVarPartyName,
                    kVarRepresentative, internal});
}

// The stock list is searched by date and number, and by warehouse when the dossier has several;
// with a single one there is nothing to choose.
void CDocSearchPanel::CreateStockGroups() {
    CreateNumberGroup();
    if (!AppTables::Get().PlusieursDepots())
        return;
    AddGroup(kGroupDepot, tx::core::ResourceText(ids::kGroupeDepot));
    if (m_depot.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 200), this,
                       kDepot)) {
        ChoiceList list;
        CDepot::FillComboDepots(list, "", true, tx::core::ResourceText(ids::kTousDepotsStock),
                                false);
        // The row number is later used as an index into the application's warehouse list, so rows
        // must be added in the list's order, with the entry for all warehouses at row 0.
        for (const ChoiceList::Item& item : list.Items())
            m_depot.AddString(item.text);
        m_depot.SetCurSel(0);
        AddControlItem(kGroupDepot, m_depot);
    }
}

void CDocSearchPanel::CreateChoices() {
    // Filled with the documents' saved filters by the list, which then restores the choice.
    if (m_savedFilter.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 200),
                             this, kSavedFilter))
        AddControlItem(kGroupFilters, m_savedFilter);
    if (m_currency.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 200),
                          this, kCurrency)) {
        CDevises::FillComboDevises(m_currencies, nullptr, true, false);
        // Rows follow m_currencies one for one, because ReadChoices carries the selected row
        // number back to that list to find the code.
        for (const ChoiceList::Item& item : m_currencies.Items())
            m_currency.AddString(item.text);
        SelectSaved(m_currency, "Devise");
        AddControlItem(kGroupFilters, m_currency);
    }
    // Purchases stop here: m_quoteStateItem is not set for them, and UpdateForDocumentKind tests
    // it for that reason.
    if (m_side != Side::Sales ||
        !m_quoteState.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 200, 200),
                             this, kQuoteState))
        return;
    // The order matters: ReadChoices derives the state from the row number, not from the text.
    for (const uint32_t text :
         {ids::kTousLesDevis, ids::kEtatDevisPreparation, ids::kEtatDevisEnCours,
          ids::kEtatDevisAccepte, ids::kEtatDevisRefuse})
        m_quoteState.AddString(tx::core::ResourceText(text));
    SelectSaved(m_quoteState, "EtatDevis");
    m_quoteStateItem = AddControlItem(kGroupFilters, m_quoteState);
}

// Choices are saved by their text, so a list filled in another order still finds the right row. An
// empty or vanished text selects row 0. The combo has to be filled before this is called.
void CDocSearchPanel::SelectSaved(CComboBox& combo, const char* value) {
    const Chaine saved = ERegValue(m_settings, value).Get("");
    const int found = saved.IsEmpty() ? -1 : combo.FindStringExact(-1, saved.c_str());
    combo.SetCurSel(found >= 0 ? found : 0);
}

// False when the side has no such combo or the list has not filled it yet. True does not mean that
// the stored filter was found: row 0 may have been selected in its place.
bool CDocSearchPanel::SelectSavedFilter() {
    if (!m_savedFilter.IsWindow() || m_savedFilter.GetCount() == 0)
        return false;
    SelectSaved(m_savedFilter, ChoiceValue(kSavedFilter));
    return true;
}

void CDocSearchPanel::SetKind(uint8_t kind) {
    m_kind = kind;
    if (m_dates.IsWindow())
        m_dates.PeriodCombo().SetTable(tx::rec::Piece::kTable, kind);
    UpdateForDocumentKind();
}

// Decides both what is visible and what is searched: ReadCriteria asks it too, so a checked box
// that the kind hides does not narrow the rows. For example, Settled left checked on invoices
// counts as 0 once the sales list shows receipts (kTicket). Boxes outside the cases, such as
// Printed, suit every kind.
bool CDocSearchPanel::IsShownForKind(UINT id) const {
    const bool sales = m_side == Side::Sales;
    const bool deposits = m_kind == kFactureAcompte || m_kind == kTicket;
    switch (id) {
    case kSettled:
    case kTransferred:
        return !sales || !deposits;
    case kCreditNotes:
        return m_kind == (sales ? kFacture : kFactureFournisseur);
    case kPartialSales:
        return m_kind == kCommandeClient;
    case kPartialPurchase:
        return m_kind == kCommandeFournisseur;
    case kValidated:
        return m_side == Side::Stock || (sales && m_kind == kFacture);
    default:
        return true;
    }
}

// Hiding leaves the check state alone, so a box comes back as the user left it when its kind is
// shown again.
void CDocSearchPanel::UpdateForDocumentKind() {
    if (m_quoteStateItem != nullptr)
        m_quoteStateItem->SetItemVisible(m_kind == kDevis);
    for (size_t i = 0; i < kBoxes; ++i)
        if (m_boxItems[i] != nullptr)
            m_boxItems[i]->SetItemVisible(IsShownForKind(UINT(m_boxes[i].GetDlgCtrlID())));
    RefreshLayout();
}

// `offset` picks the group, while `id` serves the free search alone. False means that no group was
// opened for the column. On the stock side the test of `parties` comes first and keeps m_other,
// which is not set up there, from being asked.
bool CDocSearchPanel::ShowSearchOfField(uint32_t offset, uint32_t id) {
    using tx::rec::Piece;
    const bool parties = m_side != Side::Stock;
    switch (offset) {
    case Piece::kPrefixeOffset:
    case Piece::kNumeroOffset:
        return ExpandGroup(kGroupNumber);
    case Piece::kDatePieceOffset:
        return ExpandGroup(kGroupDate);
    case Piece::kCodeTiersOffset:
        return parties &&
               ExpandGroup(m_side == Side::Sales ? kGroupCodeClient : kGroupCodeFournisseur);
    case Piece::kNomTiersOffset:
        return parties && ExpandGroup(kGroupName);
    case Piece::kCodeRepresentantOffset:
        return m_side == Side::Sales && ExpandGroup(kGroupRepresentative);
    default:
        // The order is chosen before the group opens, and a field that offers no order leaves the
        // group as it was.
        return parties && m_other.ChooseOrderOn(id) && ExpandGroup(kGroupOther);
    }
}

// Opening a group changes which criteria count, so the view is told as for a typed change. The
// group's id takes the place of a control's, and lParam is 0 as no control sent it.
void CDocSearchPanel::OnGroupExpanded(UINT id) {
    if (CView* view = GetActiveView())
        view->SendMessage(tx::windows::kMsgFieldModified, WPARAM(id), 0);
}

// Null for an id whose box was not created on this side or in this dossier; callers must test it.
// The window test comes first because empty slots have no control id to compare.
CThreeStateBox* CDocSearchPanel::Box(UINT id) {
    for (CThreeStateBox& box : m_boxes)
        if (box.IsWindow() && UINT(box.GetDlgCtrlID()) == id)
            return &box;
    return nullptr;
}

// Fills the caller's object in place. Currency and quote state are written for sales and
// purchases, warehouse and rotating for stock; the fields of the other side keep what the caller
// had. The boxes, currency and quote state count even while the filters group is closed, unlike
// the search fields.
void CDocSearchPanel::ReadCriteria(tx::doclists::ListCriteria& criteria) const {
    auto& self = const_cast<CDocSearchPanel&>(*this);
    criteria.side = m_side;
    // The documents are searched by the open group alone: what the closed ones hold waits.
    criteria.start.SetNull(), criteria.end.SetNull();
    if (IsGroupExpanded(kGroupDate)) {
        criteria.start = m_dates.GetStartDate();
        criteria.end = m_dates.GetEndDate();
        // Half a period is no period: a valid start with an invalid end clears both dates.
        if (!criteria.start.IsValid() || !criteria.end.IsValid())
            criteria.start.SetNull(), criteria.end.SetNull();
    }
    const auto text = [this](UINT group, const CEdit& edit) {
        return IsGroupExpanded(group) && edit.IsWindow() ? edit.GetWindowText() : std::string();
    };
    criteria.partyCode =
        text(m_side == Side::Sales ? kGroupCodeClient : kGroupCodeFournisseur, m_code);
    criteria.partyName = text(kGroupName, m_name);
    criteria.representative = text(kGroupRepresentative, m_representative);
    const bool number = IsGroupExpanded(kGroupNumber);
    criteria.prefix =
        number ? std::string(m_numberTyped.prefixe, strnlen(m_numberTyped.prefixe, 3)) : "";
    criteria.number = number ? m_numberTyped.numero : 0;
    // A missing box, a hidden one and a clear one all give 0.
    const auto state = [&](UINT id) {
        CThreeStateBox* box = self.Box(id);
        return box != nullptr && IsShownForKind(id) ? box->GetCheck() : 0;
    };
    criteria.printed = state(kPrinted);
    criteria.settled = state(kSettled);
    criteria.transferred = state(kTransferred);
    criteria.creditNotes = state(kCreditNotes);
    criteria.partial = state(m_side == Side::Sales ? kPartialSales : kPartialPurchase);
    criteria.validated = state(kValidated);
    if (m_side == Side::Stock)
        ReadStockCriteria(criteria);
    else
        ReadChoices(criteria);
}

void CDocSearchPanel::ReadChoices(tx::doclists::ListCriteria& criteria) const {
    // SetCurSel changes the list, and this method is const, so the selection is made on a copy.
    ChoiceList currencies = m_currencies;
    currencies.SetCurSel(m_currency.IsWindow() ? m_currency.GetCurSel() : 0);
    char code[CDevises::kCodeLength] = {};
    criteria.currency = CDevises().GetSelComboDevise(currencies, code) ? code : "";
    // "Tous les devis" first, then the states from "En préparation" (0) on.
    const int state = m_quoteState.IsWindow() && m_kind == kDevis ? m_quoteState.GetCurSel() : 0;
    // Row 0 gives -1, no state asked; row 1 gives 0 and row 4 gives 3. A combo without a selection
    // returns -1 and also ends as -1.
    criteria.quoteState = state > 0 ? state - 1 : -1;
}

void CDocSearchPanel::ReadStockCriteria(tx::doclists::ListCriteria& criteria) const {
    // The first entry stands for every warehouse; the others follow the application's list.
    const int selected =
        m_depot.IsWindow() && IsGroupExpanded(kGroupDepot) ? m_depot.GetCurSel() : 0;
    const auto& depots = AppTables::Get().ListeDepots;
    // Row 2 reads entry 2 of the application's list; entry 0 is never read, its row standing for
    // all. A row beyond the end of the list gives an empty code, as row 0 does.
    criteria.depot = selected > 0 && size_t(selected) < depots.size()
                         ? std::string(depots[size_t(selected)].code.c_str())
                         : std::string();
    CThreeStateBox* rotating = const_cast<CDocSearchPanel&>(*this).Box(kRotating);
    criteria.rotating = rotating ? rotating->GetCheck() : 0;
}

// Covers the edits bound to a prefix lookup. The number edit is not among them, so this test does
// not announce its changes.
bool CDocSearchPanel::IsSearchEdit(UINT id) const {
    for (const CEdit* edit : {&m_code, &m_name, &m_representative})
        if (edit->IsWindow() && UINT(edit->GetDlgCtrlID()) == id)
            return true;
    return false;
}

// The names under which StoreChoice writes and SelectSaved reads; they must stay the same on both
// ways or the choice is lost. Null means that the choice is not kept.
const char* CDocSearchPanel::ChoiceValue(UINT id) const {
    switch (id) {
    case kSavedFilter:
        return "Filtre";
    case kCurrency:
        return "Devise";
    case kQuoteState:
        return m_side == Side::Sales ? "EtatDevis" : nullptr;
    default:
        return nullptr;
    }
}

CComboBox* CDocSearchPanel::Choice(UINT id) {
    switch (id) {
    case kSavedFilter:
        return &m_savedFilter;
    case kCurrency:
        return &m_currency;
    case kQuoteState:
        // The stock pane has no quote state, and this id leads to its warehouse combo there.
        return m_side == Side::Stock ? &m_depot : &m_quoteState;
    default:
        return nullptr;
    }
}

// Writes the text that SelectSaved will look for. No selection is written as an empty text, which
// selects the first row next time. The side is tested as well because the saved filter and the
// currency have value names even for stock, where their combos are not created.
void CDocSearchPanel::StoreChoice(UINT id) {
    CComboBox* combo = Choice(id);
    const char* value = ChoiceValue(id);
    if (combo == nullptr || value == nullptr || m_side == Side::Stock)
        return;
    const int selected = combo->GetCurSel();
    ERegValue(m_settings, value).Set(selected >= 0 ? combo->GetLBText(selected).c_str() : "");
}

void CDocSearchPanel::StoreBox(UINT id, int state) {
    for (const BoxSpec& spec : Specs())
        if (spec.id == id && spec.value != nullptr)
            ERegValue(m_settings, spec.value).Set(int32_t(state));
}

LRESULT CDocSearchPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The code typed and the boxes clicked reach the list as the period's changes do.
    if (message == WM_COMMAND && lParam != 0) {
        const UINT id = LOWORD(wParam), code = HIWORD(wParam);
        // The free search is asked first, and the view receives the id that ControlOf returns, not
        // the raw one.
        if (const UINT other = COtherSearch::ControlOf(id);
            other != 0 && (code == CBN_SELCHANGE || code == EN_CHANGE || code == BN_CLICKED)) {
            if (other == kOrderChoice)
                m_other.ShowValueForOrder();
            if (CView* view = GetActiveView())
                view->SendMessage(tx::windows::kMsgFieldModified, WPARAM(other), lParam);
            return 0;
        }
        CThreeStateBox* box = code == BN_CLICKED ? Box(id) : nullptr;
        const bool choice = code == CBN_SELCHANGE && Choice(id) != nullptr;
        const bool codeEdit = choice || (code == EN_CHANGE && IsSearchEdit(id));
        // The new state is stored before the view hears of it, so whatever the view does in answer
        // finds the settings up to date.
        if (box != nullptr)
            StoreBox(id, box->GetCheck());
        if (choice)
            StoreChoice(id);
        if (box != nullptr || codeEdit) {
            if (CView* view = GetActiveView())
                view->SendMessage(tx::windows::kMsgFieldModified, WPARAM(id), lParam);
            return 0;
        }
    }
    return CSearchPanel::WindowProc(message, wParam, lParam);
}
