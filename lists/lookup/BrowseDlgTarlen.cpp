/*
 * Fits the lookup dialog to the table it lists: the controller is made from the table's id, then
 * the sort choices, saved filters and another combo are adjusted to that table and to the field's
 * party. The base class builds the list first in both InitGridMethod and OnInitDialog, because the
 * adjustments work on the controller it leaves in Method(). A tab change takes a second path: it
 * is posted as a message, and its handler then shows the table of the tab selected by that time.
 */
#include "lists/lookup/BrowseDlgTarlen.h"

#include "dictionary/rec/Adresses.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Codejal.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/Depart.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/Grilles.h"
#include "dictionary/rec/Postes.h"
#include "dictionary/rec/Villes.h"
#include "lists/browse/BrowseFilters.h"
#include "lists/browse/BrowseView.h"
#include "lists/browse/SearchControls.h"
#include "lists/browse/TableMethods.h"
#include "lists/browse/methods/MethodAdresses.h"
#include "lists/browse/methods/MethodContacts.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "resources/StringIds.h"
#include "windows/controls/CompositeKeyEdits.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CBrowseDlgTarlen, CBrowseDlg)

BEGIN_MESSAGE_MAP(CBrowseDlgTarlen, CBrowseDlg)
ON_MESSAGE(WM_LIST_REBUILD_TAB, OnRebuildTab)
END_MESSAGE_MAP()

namespace ids = tx::res::ids;

namespace {

// Same id as CBrowseDlgAdresses::kAddressesCopy; if the two differ, a lookup on the working copy
// no longer reaches AdaptToParty.
constexpr uint32_t kAddressesCopy = 22766;
// The kind of party that has no table of its own.
constexpr uint8_t kOtherParty = 3;

} // namespace

CBrowseDlgTarlen::CBrowseDlgTarlen(uint32_t table, CWnd* parent) : CBrowseDlg(table, parent) {}

CBrowseDlgTarlen::CBrowseDlgTarlen(GEditCombo* field, CWnd* parent) : CBrowseDlg(field, parent) {}

CBrowseDlgTarlen::~CBrowseDlgTarlen() = default;

std::unique_ptr<CBrowseGridMethod> CBrowseDlgTarlen::MakeMethod() {
    return MakeBrowseGridMethod(GetTableId(), this);
}

void CBrowseDlgTarlen::InitGridMethod(bool saveLayout) {
    CBrowseDlg::InitGridMethod(saveLayout);
    // A contact field's kind of party chooses the contacts listed.
    auto* contacts = dynamic_cast<CBrowseGridMethodContacts*>(Method());
    // A failed cast gives null, so a lookup without a field, or one on another table, leaves the
    // controller untouched.
    if (const auto* field = dynamic_cast<const EPartyKeyEdit*>(GetField());
        contacts != nullptr && field != nullptr)
        contacts->m_partyKind = field->m_ownerKind;
}

void CBrowseDlgTarlen::OnTableChanged() {
    switch (GetTableId()) {
    case tx::rec::Client::kTable:
    case tx::rec::Fourn::kTable:
        Method()->SetAnother(ids::kAnotherClassification, ids::kAnotherClassificationTip);
        break;
    case tx::rec::Depart::kTable:
    case tx::rec::Villes::kTable:
        Method()->SetAnother(ids::kAnotherCountry, ids::kAnotherCountryTip);
        break;
    default:
        break;
    }
}

BOOL CBrowseDlgTarlen::OnInitDialog() {
    CBrowseDlg::OnInitDialog();
    // Everything below works on the controller, so the adjustments stop here when there is none.
    if (Method() == nullptr)
        return TRUE;
    switch (GetTableId()) {
    case tx::rec::Client::kTable:
    case tx::rec::Fourn::kTable:
        // The field's order from the start of its range.
        if (GetField() != nullptr && GetField()->GetSortRubric() != 0)
            Method()->RefreshGrid(true);
        break;
    case tx::rec::Grilles::kTable:
    case tx::rec::Postes::kTable:
    case tx::rec::Codejal::kTable:
        // These records are not filtered by the user.
        Method()->ShowFiltres(false);
        // Comes after ShowFiltres because it takes the filters as the controller offers them at
        // that moment.
        RestartFilters();
        break;
    case tx::rec::Contacts::kTable:
    case tx::rec::Adresses::kTable:
    case kAddressesCopy:
        AdaptToParty();
        break;
    default:
        break;
    }
    Grid().SetFocus();
    SearchBox().SetSel(0, -1);
    // Comes last: the cases above may have changed the order of the list, and the field's text has
    // to be located in the final one.
    if (EmptiesSearchForField())
        ClearSearchAgain();
    return TRUE;
}

uint32_t CBrowseDlgTarlen::VariableId(const char* name) const {
    const EDataTable* table = GetTable();
    // No table, no rubric and an unknown name all give 0, which RestrictSortChoices takes as no
    // variable to sort by.
    const DVariable* variable = table != nullptr && table->GetRubric() != nullptr
                                    ? table->GetRubric()->FindVariable(name)
                                    : nullptr;
    return variable != nullptr ? variable->GetAccelerator() : 0;
}

void CBrowseDlgTarlen::RestrictSortChoices(const char* excluded, uint32_t sortVariable) {
    // An exclusion takes effect when the combo is next filled, so it is recorded before
    // FillSortCombo. The sort variable is added after LoadOrdre, on top of the saved order.
    ExcludeSortVariable(VariableId(excluded));
    Method()->BuildPrefix();
    Method()->LoadOrdre();
    if (sortVariable != 0)
        Method()->AddSortVariable(sortVariable);
    FillSortCombo();
}

// The sort choices are restricted when a party code is set or the kind is 3, which needs no code:
// kind 3 with an empty code is restricted, kind 0 with an empty code is not. Contacts are adapted
// for a field alone, addresses also without one.
void CBrowseDlgTarlen::AdaptToParty() {
    GEditCombo* field = GetField();
    if (auto* contacts = dynamic_cast<CBrowseGridMethodContacts*>(Method())) {
        // A contact field chose the party kind (and maybe the party) itself.
        if (field == nullptr)
            return;
        AnotherCombo().ShowWindow(SW_HIDE);
        Method()->SetAnotherCombo(nullptr);
        if (contacts->m_partyCode[0] != 0 || contacts->m_partyKind == kOtherParty)
            RestrictSortChoices("CodeTiers", field->GetSortRubric());
    } else if (auto* addresses = dynamic_cast<CBrowseGridMethodAdresses*>(Method())) {
        // Without a field the prefix is built here even if no restriction follows;
        // RestrictSortChoices makes its own call.
        if (field == nullptr)
            Method()->BuildPrefix();
        if (addresses->m_partyCode[0] != 0 || addresses->m_partyKind == kOtherParty)
            RestrictSortChoices("CodeTiers",
                                field != nullptr ? field->GetSortRubric() : VariableId("Adresse"));
    } else {
        return;
    }
    Method()->RefreshGrid(true);
    FillSortCombo();
}

void CBrowseDlgTarlen::ClearSearchAgain() {
    if (GetField() != nullptr && !GetField()->m_noInitialSearchText)
        ShowFieldTextPosition();
}

void CBrowseDlgTarlen::OnTabChanging(UINT, int) {
    // Both arguments are dropped, since OnRebuildTab reads the strip's selection itself; after two
    // quick changes it shows the later tab.
    PostMessage(WM_LIST_REBUILD_TAB);
}

LRESULT CBrowseDlgTarlen::OnRebuildTab(WPARAM, LPARAM) {
    const int selected = Tabs().IsWindow() ? Tabs().GetCurSel() : -1;
    // The negative test comes first because -1 turned into size_t would be a huge index.
    if (selected < 0 || size_t(selected) >= GetTabTables().size())
        return 0;
    // The base version is called by name: a plain call would reach the override above and post
    // this same message again. If the table cannot be shown, the strip goes back to the current
    // tab.
    if (ShowTable(GetTabTables()[size_t(selected)]))
        CBrowseDlg::OnTabChanging(IDC_LIST_TABS, selected);
    else
        Tabs().SetCurSel(GetCurrentTab());
    return 0;
}
