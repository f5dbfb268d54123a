/*
 * Runs the option pages on which the user bounds a print by codes, labels, a choice and further
 * pairs of fields. The constructor and AddBoundPair describe the controls, the data exchange
 * attaches those the template contains, and OnInitDialog ties each edit to its lookup. TakeRange
 * then turns what the edits show into a RecordRange, in which an empty bound or an absent choice
 * sets no limit. Derived pages supply their choice list or adjust the result. Pairs must be added
 * before the page opens, or their edits miss this setup.
 */
#include "print/options/RangePages.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Representant.h"
#include "platform/dictionary/DRubricTable.h"
#include "print/framework/PrintDlg.h"
#include "resources/StringIds.h"
#include "tables/base/AppTables.h"
#include "tables/base/ChoiceList.h"
#include "tables/company/CSociete.h"
#include "tables/payments/CModeRegl.h"
#include "windows/bound/LookupSearch.h"
#include "windows/controls/CompositeKeyEdits.h"

// The base page only gets run-time type information, since its constructor needs arguments; the
// pages below can also be created from their class, which requires a default constructor.
IMPLEMENT_DYNAMIC(CRangeOptionPage, CPrintDefaultPage)
IMPLEMENT_DYNCREATE(COptionAffaire, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionBanque, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionCondLiv, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionCodesRemises, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionDepots, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionDevises, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionFamCli, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionFamFrn, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionFamilleArticle, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionLocalisations, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionModeTrans, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionNatureTrans, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionNAF, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionPrintPromotion, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionUnites, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionPrintGrillesTarifs, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionPrintNC8, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionModeRegl, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionRepresentant, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionPays, CRangeOptionPage)
IMPLEMENT_DYNCREATE(COptionTextes, CRangeOptionPage)

CRangeOptionPage::CRangeOptionPage(UINT templateId, LookupRef code, std::optional<LookupRef> label,
                                   Edits edits, Controls controls)
    : CPrintDefaultPage(templateId), m_code(code), m_label(label), m_edits(std::move(edits)),
      m_controls(controls) {}

// A control absent from the template is skipped, because DDX_Control fails on a missing one. Its
// edit is then left without a window, which is why the other methods test IsWindow before using an
// edit.
void CRangeOptionPage::DoDataExchange(CDataExchange* pDX) {
    CPrintDefaultPage::DoDataExchange(pDX);
    for (size_t i = 0; i < m_edits.size(); ++i)
        if (GetDlgItem(int(m_controls[i])) != nullptr)
            DDX_Control(pDX, int(m_controls[i]), *m_edits[i]);
    if (m_choiceControl != 0 && GetDlgItem(int(m_choiceControl)) != nullptr)
        DDX_Control(pDX, int(m_choiceControl), m_choice);
    for (ExtraPair& pair : m_pairs)
        for (const auto& [id, edit] :
             {std::pair(pair.from, pair.fromEdit.get()), std::pair(pair.to, pair.toEdit.get())})
            if (GetDlgItem(int(id)) != nullptr)
                DDX_Control(pDX, int(id), *edit);
}

// The page takes ownership of both edits. The member pointer records which pair of RecordRange the
// edits fill, so TakeRange can treat every added pair alike.
void CRangeOptionPage::AddBoundPair(UINT from, UINT to, LookupRef ref,
                                    std::unique_ptr<GEditCombo> fromEdit,
                                    std::unique_ptr<GEditCombo> toEdit,
                                    tx::print::BoundPair tx::print::RecordRange::*field,
                                    PairKind kind) {
    m_pairs.push_back({from, to, ref, std::move(fromEdit), std::move(toEdit), {}, {}, field, kind});
}

// As free text, a postcode bound is taken as typed and need not exist in the table: "75" stays
// "75".
void CRangeOptionPage::AddPostcodeBounds(UINT from, UINT to) {
    AddBoundPair(from, to, LookupRef::CodePostal, std::make_unique<EEditCP>(),
                 std::make_unique<EEditCP>(), &tx::print::RecordRange::postcodes,
                 PairKind::kFreeText);
}

BOOL CRangeOptionPage::OnInitDialog() {
    // The base call comes first because it runs the data exchange that gives the edits their
    // windows; before it, every IsWindow test below would fail.
    CPrintDefaultPage::OnInitDialog();
    const int16_t country = tx::print::DossierCountry();
    for (size_t i = 0; i < m_edits.size(); ++i) {
        // Edits 0 and 1 are the code bounds, 2 and 3 the label bounds. A page without a label
        // lookup leaves the last two untouched.
        const std::optional<LookupRef> ref = i < 2 ? std::optional(m_code) : m_label;
        // The "from" edits, 0 and 2, start plain and the "to" edits, 1 and 3, show the last
        // record. m_codeToEmpty changes this for edit 1 only.
        const bool plain = i % 2 == 0 || (i == 1 && m_codeToEmpty);
        if (ref && m_edits[i]->IsWindow())
            tx::print::InitRangeEdit(*m_edits[i], m_bounds[i], *ref,
                                     plain ? LookupEnd::kPlain : LookupEnd::kShowLast, country);
    }
    if (m_choice.IsWindow()) {
        if (m_choiceOffersAll)
            m_choice.SetItemData(
                m_choice.AddString(tx::core::ResourceText(tx::res::ids::kTousLesDepots).c_str()),
                DWORD_PTR(m_choiceAll));
        ChoiceList choices;
        FillChoiceList(choices);
        // AddString returns the index the text was given, so each value stays with its own text
        // even if the combo box sorts its entries.
        for (const ChoiceList::Item& item : choices.Items())
            m_choice.SetItemData(m_choice.AddString(item.text.c_str()), DWORD_PTR(item.data));
        m_choice.SetCurSel(0);
    }
    for (ExtraPair& pair : m_pairs) {
        if (pair.fromEdit->IsWindow())
            tx::print::InitRangeEdit(*pair.fromEdit, pair.fromBound, pair.ref, LookupEnd::kPlain,
                                     country);
        if (pair.toEdit->IsWindow())
            tx::print::InitRangeEdit(
                *pair.toEdit, pair.toBound, pair.ref,
                pair.kind == PairKind::kToLast ? LookupEnd::kShowLast : LookupEnd::kPlain, country);
    }
    return TRUE;
}

// Returns null when there is no dialog, when its first page is of another type, or when that page
// offers no order combo, so callers must test the result.
CTriVariableComboPrint* CRangeOptionPage::FirstPageOrders() const {
    CPrintDlg* dialog = GetPrintDlg();
    auto* first =
        dialog != nullptr ? dynamic_cast<CPrintDefaultPage*>(dialog->GetPage(0)) : nullptr;
    return first != nullptr ? first->GetSortVariableCombo() : nullptr;
}

namespace tx::print {

// Returns the label of the record the edit holds, after bringing that record in line with typed
// text. The edit itself is changed, and HoldsLastRecord relies on this, so it must be called
// afterwards. An edit without a window or a table gives an empty bound.
Chaine TakeRangeBound(GEditCombo& edit) {
    if (!edit.IsWindow() || edit.GetTable() == nullptr)
        return {};
    Chaine shown;
    edit.GetWindowText(shown);
    if (shown != tx::print::RangeLabel(edit)) {
        // The record the text names, when one has exactly that code or label; else none.
        EDataTable& table = *edit.GetTable();
        const LookupMatch match = KeyLeadsWithNumber(table, edit.GetKey())
                                      ? SearchLookupNumber(table, edit.GetKey(), shown)
                                      : SearchLookupText(table, edit.GetKey(), edit.GetSecondKey(),
                                                         shown, edit.GetSegment());
        // The search may land on a record that only resembles the text. If "PAR" leads to "PARIS",
        // the labels differ and the edit is put back to no record, so a partial entry never
        // becomes a bound the user did not type.
        edit.SetData(shown.IsEmpty() ? -1 : match.position);
        if (tx::print::RangeLabel(edit) != shown)
            edit.SetData(-1);
    }
    return tx::print::RangeLabel(edit);
}

// Gives 0 when no company table is loaded.
int16_t DossierCountry() {
    const CSociete* company = AppTables::Get().societe;
    return company != nullptr ? company->Rec().PaysDefaut() : int16_t(0);
}

// Compares the edit's label with the last value of its own key. An empty table gives false, as
// does an edit without a window or a table.
bool HoldsLastRecord(GEditCombo& edit) {
    if (!edit.IsWindow() || edit.GetTable() == nullptr)
        return false;
    EDataTable& table = *edit.GetTable();
    // GetLast moves the table the edit itself works on, so the current record is saved here and
    // restored before returning.
    table.SaveBuffer();
    bool last = false;
    if (table.GetLast() >= 0) {
        // An edit kept to one country (towns, departments) shows what follows it in the key.
        Chaine value = CurrentKeyValue(table, edit.GetKey());
        if (const Chaine& lead = edit.GetSegment().bytes;
            !lead.IsEmpty() && value.Left(lead.GetLength()) == lead)
            value = value.Mid(lead.GetLength());
        // Rebuilding the value from its C string cuts it at the first zero byte, so whatever
        // follows in the key takes no part in the comparison.
        last = Chaine(value.c_str()) == tx::print::RangeLabel(edit);
    }
    table.RestoreBuffer();
    return last;
}

} // namespace tx::print

// Reads the page's present state, settling the record of each lookup edit on the way. All four
// edits must exist as objects, though not as windows: one without a window gives an empty bound.
tx::print::RecordRange CRangeOptionPage::TakeRange() {
    tx::print::RecordRange range;
    range.codeFrom = tx::print::TakeRangeBound(*m_edits[0]);
    range.codeTo = tx::print::TakeRangeBound(*m_edits[1]);
    range.labelFrom = tx::print::TakeRangeBound(*m_edits[2]);
    range.labelTo = tx::print::TakeRangeBound(*m_edits[3]);
    // The entry standing for all is recognised by its value and leaves the choice absent, which
    // the filter builders turn into their own default.
    if (m_choice.IsWindow() && m_choice.GetCurSel() >= 0)
        if (const auto chosen = int32_t(m_choice.GetItemData(m_choice.GetCurSel()));
            chosen != m_choiceAll)
            range.choice = chosen;
    // A filter is the range's only when it was chosen among the filters of the page's table.
    if (const EDataTable* table = m_edits[0]->GetTable();
        table != nullptr && m_filterTable != nullptr &&
        table->GetTableNumber() == m_filterTable->GetAccelerator())
        range.condition = GetCondition();
    // A "to" bound on the last record of its list runs to the end of the table. Taken as a
    // label, it would drop the labels that sort after it once case is ignored: the list sorts
    // "alpha" after "Charlie".
    for (Chaine* to : {&range.codeTo, &range.labelTo})
        if (!to->IsEmpty() && tx::print::HoldsLastRecord(*m_edits[to == &range.codeTo ? 1 : 3]))
            to->Empty();
    // Lookup pairs go through TakeRangeBound, while free text is read directly and only loses the
    // spaces around it.
    for (ExtraPair& pair : m_pairs) {
        const auto take = [&pair](GEditCombo& edit) {
            if (pair.kind != PairKind::kFreeText)
                return tx::print::TakeRangeBound(edit);
            Chaine typed;
            if (edit.IsWindow())
                edit.GetWindowText(typed);
            return typed.TrimLeft(" ").TrimRight(" ");
        };
        tx::print::BoundPair& bounds = range.*pair.field;
        bounds.from = take(*pair.fromEdit);
        bounds.to = take(*pair.toEdit);
        // Only a kToLast pair is opened at its upper end; for the other kinds the value stays a
        // bound even if it is the last of its list. The test follows the take, which has settled
        // the record it compares.
        if (pair.kind == PairKind::kToLast && tx::print::HoldsLastRecord(*pair.toEdit))
            bounds.to.Empty();
    }
    return range;
}

void COptionModeRegl::FillChoiceList(ChoiceList& kinds) {
    CModeRegl::FillComboModes(kinds, true, true, true, true);
}

BOOL COptionRepresentant::OnInitDialog() {
    // The filters offered are those saved for the representatives.
    SetDicoTable(tx::rec::Representant::kTable);
    CRangeOptionPage::OnInitDialog();
    // The combo is filled after the base call, which runs the data exchange attaching the page's
    // controls.
    FillFilterCombo();
    return TRUE;
}

// The values 0 and 1 stored with the texts are what TakeRange hands on as the chosen state.
void COptionRepresentant::FillChoiceList(ChoiceList& states) {
    states.AddItem(tx::core::ResourceText(tx::res::ids::kEtatActif), 0);
    states.AddItem(tx::core::ResourceText(tx::res::ids::kEtatInactif), 1);
}

// The check box is attached without a test, unlike the base page's controls, so every template
// used with this page must contain it.
void COptionFraisPort::DoDataExchange(CDataExchange* pDX) {
    CRangeOptionPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXCLUDE_UNATTACHED, m_exclude);
}

BOOL COptionFraisPort::OnInitDialog() {
    CRangeOptionPage::OnInitDialog();
    // The box is hidden, not removed, and m_showExclude is read only here, so it has to be set
    // before the page opens.
    m_exclude.ShowWindow(m_showExclude ? SW_SHOW : SW_HIDE);
    return TRUE;
}

// An upper name counts only together with a lower one: an empty "from" with "Martin" as "to" gives
// no name bounds at all, while "Durand" with an empty "to" keeps its lower bound.
tx::print::RecordRange CNameRangeListPage::TakeRange() {
    tx::print::RecordRange range = CRangeOptionPage::TakeRange();
    if (range.labelFrom.IsEmpty())
        range.labelTo.Empty();
    return range;
}

// The name fields are greyed while the print-selection box is ticked and enabled again once it is
// cleared; a page without that box keeps them enabled. Greying does not erase their text.
void CNameRangeListPage::OnPrintSelection() {
    CRangeOptionPage::OnPrintSelection();
    const bool on = m_printSelectionCheck.IsWindow() && m_printSelectionCheck.GetCheck() != 0;
    for (const UINT id : {IDC_LABEL_FROM, IDC_LABEL_TO})
        if (CWnd* name = GetDlgItem(int(id)))
            name->EnableWindow(!on);
}
