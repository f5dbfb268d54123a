/*
 * Builds the search pane's controls, turns its open group and values into a LineSearch, and
 * reports changes to the active view through kMsgFieldModified. The message names the control or
 * group but carries no search values: the view answers by calling ReadSearch, or ApplySavedFilter
 * for the filter choice. SetLinesRubric and UpdateForKind have to run before CreateSearchGroups,
 * which builds the other search from m_lines and the period from m_kind.
 */
#include "doclists/lines/LigSearchPanel.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Ligne.h"
#include "doclists/lines/BrowseGridLignesMethod.h"
#include "platform/filters/CFilterTableStorage.h"
#include "platform/ui/Document.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"

namespace ids = tx::res::ids;
using tx::doclists::LineSearchBy;

namespace {
constexpr char kChosenFilterValue[] = "Filtre";
} // namespace

CLigSearchPanel::CLigSearchPanel(Chaine title)
    : m_title(std::move(title)), m_settings(kRegAppUser, "FiltresLignes") {}

void CLigSearchPanel::SetLinesRubric(const DRubricTable* lines) {
    m_lines = lines;
    SetFilteredTable(lines, std::make_unique<CFilterTableStorage>(
                                m_savedFilters.IsOpen() ? &m_savedFilters : nullptr));
}

bool CLigSearchPanel::ApplySavedFilter(EData& lines) {
    if (!ApplyFilterChoice(m_filterChoice, lines))
        return false;
    // The name is stored, not the index, so CreateSearchGroups can find the filter again even if
    // the list's order has changed. A choice that could not be applied leaves the stored name as
    // it was.
    const int chosen = m_filterChoice.GetCurSel();
    ERegValue(m_settings, kChosenFilterValue).Set(m_filterChoice.GetLBText(chosen).c_str());
    return true;
}

void CLigSearchPanel::CreateSearchGroups() {
    AddGroup(kGroupDate, tx::core::ResourceText(ids::kGroupeDate));
    SearchPeriodSetup period;
    period.subKey = m_title;
    period.table = tx::rec::Ligne::kTable;
    period.kind = m_kind;
    m_dates.SetHostPanel(this);
    if (m_dates.Create(this, period))
        AddControlItem(kGroupDate, m_dates);

    // The group is added first and stays even if its edit cannot be created; ReadSearch therefore
    // tests IsWindow before it reads the text.
    const auto addEdit = [this](UINT group, uint32_t caption, CEdit& edit, UINT id) {
        AddGroup(group, tx::core::ResourceText(caption));
        if (edit.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER,
                        CRect(0, 0, 200, 20), this, id))
            AddControlItem(group, edit);
    };
    addEdit(kGroupItemCode, ids::kGroupeCodeArticle, m_itemCode, kItemCode);
    addEdit(kGroupNumber, ids::kGroupeNumeroPiece, m_number, kNumber);
    CreateOtherSearch();

    // The choice shows the filter kept, not yet applied to the lines.
    AddGroup(kGroupFilters, tx::core::ResourceText(ids::kGridFilters), false);
    if (m_filterChoice.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                              CRect(0, 0, 200, 200), this, kFilterChoice)) {
        AddControlItem(kGroupFilters, m_filterChoice);
        FillFilterCombo(m_filterChoice, false);
        // The lookup needs the list already filled. If no entry has the stored name, the selection
        // stays as FillFilterCombo left it. SetCurSel sends no CBN_SELCHANGE, so the view has to
        // call ApplySavedFilter itself at opening.
        const int kept =
            m_filterChoice.FindStringExact(-1, ERegValue(m_settings, kChosenFilterValue).Get(""));
        if (kept >= 0)
            m_filterChoice.SetCurSel(kept);
    }
}

void CLigSearchPanel::CreateOtherSearch() {
    using Var = CBrowseGridLignesMethod;
    AddGroup(kGroupOther, tx::core::ResourceText(ids::kGroupeAutreRecherche));
    // The searches of their own groups, and the lines' two internal keys, are not offered.
    if (m_lines != nullptr)
        m_other.Create(*this, kGroupOther, *m_lines, Var::FixedSegments(*m_lines), {10, 11},
                       {Var::kVarPrefix, Var::kVarNumber, Var::kVarItemCode, Var::kVarDate});
}

void CLigSearchPanel::UpdateForKind(uint8_t kind) {
    m_kind = kind;
    // Before the groups exist there is no period window to update; the kind kept in m_kind then
    // reaches it through period.kind in CreateSearchGroups.
    if (m_dates.IsWindow())
        m_dates.PeriodCombo().SetTable(tx::rec::Ligne::kTable, kind);
}

bool CLigSearchPanel::ExpandGroupForField(uint32_t field) {
    switch (field) {
    case CBrowseGridLignesMethod::kVarPrefix:
    case CBrowseGridLignesMethod::kVarNumber:
        return ExpandGroup(kGroupNumber);
    case CBrowseGridLignesMethod::kVarItemCode:
        return ExpandGroup(kGroupItemCode);
    case CBrowseGridLignesMethod::kVarDate:
        return ExpandGroup(kGroupDate);
    default:
        // The group opens only if an order on the field was found; otherwise the result is false
        // and the view falls back to its ordinary column sort.
        return m_other.ChooseOrderOn(field) && ExpandGroup(kGroupOther);
    }
}

void CLigSearchPanel::ReadSearch(tx::doclists::LineSearch& search) const {
    // The first open group in this sequence wins, so the date goes before the item code. With only
    // the filters open the result is Nothing. The period, item code and number below are read
    // whichever group is open; `by` tells which one decides the order.
    search.by = IsGroupExpanded(kGroupDate)       ? LineSearchBy::Date
                : IsGroupExpanded(kGroupItemCode) ? LineSearchBy::ItemCode
                : IsGroupExpanded(kGroupNumber)   ? LineSearchBy::Number
                : IsGroupExpanded(kGroupOther)    ? LineSearchBy::Other
                                                  : LineSearchBy::Nothing;
    // The other order is read only when searched: its orders are listed once it opens.
    const bool other = search.by == LineSearchBy::Other;
    const SortKey* order = other ? m_other.Order() : nullptr;
    search.otherOrder = order != nullptr ? *order : SortKey();
    search.value = other ? m_other.Value() : std::string();
    search.start = m_dates.GetStartDate();
    search.end = m_dates.GetEndDate();
    search.itemCode = m_itemCode.IsWindow() ? m_itemCode.GetWindowText() : std::string();
    // ParsePieceNumber writes nothing on failure, so both are cleared first; otherwise an
    // unreadable text would keep the previous search. "FA120" gives "FA" and 120, while "FACTU12",
    // with five letters, leaves an empty prefix and 0.
    search.prefix.clear();
    search.number = 0;
    if (m_number.IsWindow())
        tx::doclists::ParsePieceNumber(std::string(m_number.GetWindowText().c_str()), search.prefix,
                                       search.number);
}

void CLigSearchPanel::OnGroupExpanded(UINT id) {
    if (CView* view = GetActiveView())
        view->SendMessage(tx::windows::kMsgFieldModified, WPARAM(id), 0);
}

LRESULT CLigSearchPanel::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The code, the number, the other order and its value, and the saved filter chosen reach
    // the window as the period's changes do.
    if (message == WM_COMMAND && lParam != 0 &&
        (HIWORD(wParam) == EN_CHANGE || HIWORD(wParam) == CBN_SELCHANGE ||
         HIWORD(wParam) == BN_CLICKED)) {
        UINT id = LOWORD(wParam);
        // The value editor is switched to the new order before the view is told, because
        // SendMessage returns only after the view has handled the change and read the value.
        if (id == kOrderChoice)
            m_other.ShowValueForOrder();
        // The value editor's three controls speak for it.
        if (const UINT other = COtherSearch::ControlOf(id))
            id = other;
        if (id == kItemCode || id == kNumber || id == kFilterChoice || id == kOrderChoice ||
            id == kValueEditor) {
            if (CView* view = GetActiveView())
                view->SendMessage(tx::windows::kMsgFieldModified, WPARAM(id), lParam);
            return 0;
        }
    }
    return CSearchPanel::WindowProc(message, wParam, lParam);
}
