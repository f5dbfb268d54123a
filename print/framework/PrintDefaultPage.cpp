/*
 * Runs the common page of the print dialogs: models, filters, sort order, currency checks and
 * print direction. OnInitDialog finds the owning dialog and fills the controls from its job and
 * the registry, handlers keep the job in step while the user works, and OnApplyOptions writes the
 * choices into the job and the registry. Controls are optional, since page templates differ, so
 * the code tests IsWindow before using one. The order comes either from a combo of variables,
 * whose list depends on a prefix set by the item nature or customer status, or from a plain list
 * of the table's keys.
 */
#include "print/framework/PrintDefaultPage.h"

#include "core/Cp1252.h"
#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/GEcheance.h"
#include "dictionary/rec/Ligne.h"
#include "dictionary/rec/Paiement.h"
#include "dictionary/rec/Piece.h"
#include "platform/dictionary/DDico.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/os/RegKey.h"
#include "platform/report/ModelLibrary.h"
#include "print/framework/PrintDialogCommon.h"
#include "print/framework/PrintDlg.h"
#include "print/framework/PrintFilters.h"
#include "print/framework/PrintJob.h"
#include "print/framework/PrintServices.h"
#include "resources/StringIds.h"
#include "windows/CardView.h"
#include "windows/controls/GEditCombo.h"
#include "windows/controls/LookupDialog.h"

using namespace tx::print;

namespace {

namespace ids = tx::res::ids;

// A variable of the lines that orders nothing in a print.
constexpr uint32_t kLineVariableOfNoOrder = 18704;
constexpr uint16_t kSegmentLength = 40;

// Gives the positions of the table's keys that AddVariable keeps out of the orders offered. The
// numbers are positions in the dictionary's key list, so they must follow a change in the order of
// a table's keys. A table not listed excludes nothing.
std::set<int> ExcludedKeys(uint32_t table) {
    switch (table) {
    case tx::rec::GEcheance::kTable:
        return {3};
    case tx::rec::Ligne::kTable:
        return {7};
    case tx::rec::Paiement::kTable:
        return {0, 1, 2, 3, 4, 9, 14};
    case tx::rec::Piece::kTable:
        return {11, 15};
    default:
        return {};
    }
}

void SetTip(CWnd& control, uint32_t text) {
    if (control.IsWindow())
        control.GetWidget()->setToolTip(
            QString::fromStdString(tx::core::Cp1252ToUtf8(tx::core::ResourceText(text).c_str())));
}

} // namespace

namespace tx::print {

// Finds the variable the user sees as the order. A leading item nature or customer status merely
// groups the records, so the next segment counts: nature then code gives code. An index made of
// the nature alone has no second segment and gives the nature itself. A null or empty order, or a
// segment without variable, gives `none`.
uint32_t OrderVariable(const EIxIndex* order, uint32_t none) {
    if (order == nullptr || order->Count() == 0)
        return none;
    const auto& segments = order->Segments();
    const uint32_t leading =
        segments[0].variable != nullptr ? segments[0].variable->GetAccelerator() : 0;
    const size_t first = segments.size() > 1 && (leading == kItemNatureVariable ||
                                                 leading == kCustomerStatusVariable)
                             ? 1
                             : 0;
    return segments[first].variable != nullptr ? segments[first].variable->GetAccelerator() : none;
}

} // namespace tx::print

// --- the orders of a print page ---

IMPLEMENT_DYNAMIC(CTriVariableComboPrint, CTriVariableCombo)

bool CTriVariableComboPrint::AddVariable(const DVariable& variable) {
    const DRubricTable* table = GetTable();
    // Without an attached table the number is 0, which matches no case of ExcludedKeys, so nothing
    // is excluded.
    const uint32_t number = table != nullptr ? table->GetAccelerator() : 0;
    std::set<uint32_t> noOrder;
    if (number == tx::rec::Ligne::kTable)
        noOrder.insert(kLineVariableOfNoOrder);
    return CTriVariableCombo::AddVariable(variable, ExcludedKeys(number), noOrder);
}

// Tries three choices in turn: an offered order that serves the index, one with the same encoding,
// then the table's key 0. Clearing the choice first matters, because a negative GetCurSel is the
// sign that the previous try failed. `selectFirst` applies to the last try alone.
void CTriVariableComboPrint::SelectIndex(const SortKey* index, bool selectFirst) {
    SetCurSel(-1);
    if (index != nullptr && index->Count() > 0) {
        // An offered order that serves it, else one that is exactly it.
        CTriVariableCombo::SelectIndex(index, false);
        const std::string wanted = index->Encode();
        for (int i = 0; i < GetCount() && GetCurSel() < 0; ++i) {
            // GetSelectedIndex reads the current choice, so a candidate has to be selected before
            // it can be compared. A match leaves it selected, which ends the loop through its
            // GetCurSel test; a mismatch clears it again.
            SetCurSel(i);
            if (GetSelectedIndex()->Encode() != wanted)
                SetCurSel(-1);
        }
    }
    // Also reached with a null or empty index, so a first use starts on key 0.
    if (GetCurSel() < 0 && GetTable() != nullptr && GetTable()->GetKey(0) != nullptr) {
        const SortKey first(*GetTable()->GetKey(0));
        CTriVariableCombo::SelectIndex(&first, selectFirst);
    }
}

// Rebuilds the leading segments that the offered orders share. A nature of -1 or a status of 0
// means no restriction and gives an empty prefix, which lifts an earlier one. Tables other than
// items and customers keep the prefix they have.
void CTriVariableComboPrint::BuildSortPrefix() {
    const DRubricTable* table = GetTable();
    if (table == nullptr)
        return;
    const bool items = table->GetAccelerator() == tx::rec::Article::kTable;
    const bool customers = table->GetAccelerator() == tx::rec::Client::kTable;
    if (!items && !customers)
        return;
    // The segment names the variable, not the value chosen: going from nature 1 to nature 2 builds
    // the same prefix, and SetIndex then keeps the list and the user's choice. Going from 2 to -1
    // empties it and the orders are listed again.
    SortKey prefix;
    if (items && m_nature != -1)
        prefix.Add(SortSegment::Build(*table, tx::print::kItemNatureVariable, 0, kSegmentLength));
    if (customers && m_etat != 0)
        prefix.Add(
            SortSegment::Build(*table, tx::print::kCustomerStatusVariable, 0, kSegmentLength));
    SetIndex(prefix);
}

// Skips the prefix to reach the variable the user chose. With a prefix of one segment, an index of
// three gives the variable of segment 1, while an index of one segment has nothing past the prefix
// and gives 0.
uint32_t CTriVariableComboPrint::GetSortVariable() const {
    const SortKey* selected = GetSelectedIndex();
    if (selected == nullptr || selected->Count() <= m_prefixSegments)
        return 0;
    const SortSegment& segment = selected->Segments()[size_t(m_prefixSegments)];
    return segment.variable != nullptr ? segment.variable->GetAccelerator() : 0;
}

void CTriVariableComboPrint::SetIndex(const SortKey& prefix) {
    // The orders offered depend on the table and the prefix alone: a choice of the page that
    // leaves the prefix as it is (the currency, the warehouses restored as they were) leaves
    // the list and its choice as they are, without listing every order again.
    if (prefix.IsSameAs(GetPrefix()) && m_prefixSegments == prefix.Count() && GetCurSel() >= 0)
        return;
    // GetSortVariable uses this count as a position in the chosen index, so it must change
    // together with the prefix. A list without a choice gets here even when the prefix is
    // unchanged.
    m_prefixSegments = int16_t(prefix.Count());
    SetPrefix(prefix, false);
}

void CTriVariableComboPrint::SetEtat(int16_t etat) {
    m_etat = etat;
    BuildSortPrefix();
}

void CTriVariableComboPrint::SetForeignCurrency(bool foreign) {
    m_foreignCurrency = foreign;
    BuildSortPrefix();
}

void CTriVariableComboPrint::SetChoixDepots(int32_t choice) {
    m_choixDepots = choice;
    BuildSortPrefix();
}

void CTriVariableComboPrint::SetPrintSelection(bool on) {
    m_printSelection = on;
    BuildSortPrefix();
}

void CTriVariableComboPrint::SetNature(int16_t nature) {
    m_nature = nature;
    BuildSortPrefix();
}

// --- the page ---

IMPLEMENT_DYNAMIC(CPrintDefaultPage, CPropertyPage)

BEGIN_MESSAGE_MAP(CPrintDefaultPage, CPropertyPage)
ON_BN_CLICKED(IDC_MODEL_BUTTON, OnModelSetup)
ON_BN_CLICKED(IDC_FILTERS, OnFilters)
ON_BN_CLICKED(IDC_EURO, OnEuro)
ON_BN_CLICKED(IDC_THOUSANDS, OnThousands)
ON_CBN_DROPDOWN(IDC_MODEL_COMBO, OnModelDropDown)
ON_MESSAGE(tx::windows::kMsgOpenList, OnLookup)
ON_MESSAGE(kMsgApplyOptions, OnApplyOptions)
ON_BN_CLICKED(IDC_PRINT_SELECTION, OnPrintSelectionClicked)
ON_BN_CLICKED(IDC_ASCENDING, OnAscending)
ON_CBN_SELCHANGE(IDC_SORT_VARIABLE, OnSortVariableChanged)
END_MESSAGE_MAP()

CPrintDefaultPage::CPrintDefaultPage(UINT templateId, UINT captionId, UINT headerTitleId,
                                     UINT headerSubTitleId)
    : CPropertyPage(templateId, captionId, headerTitleId, headerSubTitleId) {}

CPrintDefaultPage::~CPrintDefaultPage() = default;

// Null until OnInitDialog has found the dialog, and for good on a page shown outside a print
// dialog, so callers test it.
SPrintOption* CPrintDefaultPage::Job() const {
    return m_printDlg != nullptr ? m_printDlg->GetJob() : nullptr;
}

// Besides being a title, the caption names the registry key of the page's saved parameters and of
// its "Clef" value; changing it loses sight of what was saved. It is empty without a dialog
// window.
Chaine CPrintDefaultPage::DialogCaption() const {
    Chaine caption;
    if (m_printDlg != nullptr && m_printDlg->IsWindow())
        m_printDlg->GetWindowText(caption);
    return caption;
}

// A table set here before the page opens takes precedence over the dialog's own, which
// OnInitDialog uses when m_filterTable is still null. Zero leaves the present table alone.
void CPrintDefaultPage::SetDicoTable(uint32_t table) {
    if (table == 0)
        return;
    const DDico* dico = Dictionary();
    m_filterTable = dico != nullptr ? dico->GetTable(table) : nullptr;
}

const DRubricTable* CPrintDefaultPage::GetSortTable() const {
    return m_printDlg != nullptr ? m_printDlg->GetTableItem() : nullptr;
}

void CPrintDefaultPage::DoDataExchange(CDataExchange* pDX) {
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FILTER_COMBO, m_filterCombo);
    DDX_Control(pDX, IDC_SORT_COMBO, m_sortCombo);
    DDX_Control(pDX, IDC_MODEL_COMBO, m_modelCombo);
    DDX_Control(pDX, IDC_PRINT_SELECTION, m_printSelectionCheck);
    DDX_Control(pDX, IDC_EURO, m_euroCheck);
    DDX_Control(pDX, IDC_THOUSANDS, m_thousandsCheck);
    DDX_Control(pDX, IDC_ASCENDING, m_ascendingButton);
    // The pointer is set in OnInitDialog, and just for templates that have this control.
    if (m_sortVariableCombo)
        DDX_Control(pDX, IDC_SORT_VARIABLE, *m_sortVariableCombo);
}

BOOL CPrintDefaultPage::OnInitDialog() {
    // Must come before the base OnInitDialog, which runs the data exchange: DoDataExchange
    // attaches this combo only if it already exists.
    if (GetDlgItem(IDC_SORT_VARIABLE) != nullptr && !m_sortVariableCombo)
        m_sortVariableCombo = std::make_unique<CTriVariableComboPrint>(false);
    CPropertyPage::OnInitDialog();
    // The dialog is the parent of the sheet that holds the page. Under another parent the cast
    // gives null, and the page then works without a job.
    m_printDlg =
        GetSheet() != nullptr ? dynamic_cast<CPrintDlg*>(GetSheet()->GetParent()) : nullptr;
    SPrintOption* job = Job();
    if (job != nullptr) {
        if (m_euroCheck.IsWindow())
            m_euroCheck.SetCheck(job->InEuro);
        if (m_thousandsCheck.IsWindow())
            m_thousandsCheck.SetCheck(job->InThousands);
    }
    const bool selection = job != nullptr && !job->Selection.empty();
    if (m_printSelectionCheck.IsWindow()) {
        m_printSelectionCheck.ShowWindow(selection ? SW_SHOW : SW_HIDE);
        if (selection) {
            // SetCheck sends no click, so the handler is called by hand to set the job's flag and
            // disable the filter and sort controls. As m_initialised is still false, it leaves the
            // dialog's pages and the variable combo alone.
            m_printSelectionCheck.SetCheck(1);
            OnPrintSelection();
        }
    }
    if (!selection)
        ExcludeControl(IDC_PRINT_SELECTION);
    if (m_modelCombo.IsWindow())
        FillModelCombo();
    if (m_filterCombo.IsWindow()) {
        if (m_filterTable == nullptr && m_printDlg != nullptr)
            m_filterTable = m_printDlg->GetTableItem();
        FillFilterCombo();
        m_filterCombo.SetCurSel(0);
    }
    // The variable combo wins over the key list when both exist. Its table is attached before
    // RestoreSortIndex, which needs the orders listed in order to choose one.
    if (m_sortVariableCombo && m_sortVariableCombo->IsWindow()) {
        if (const DRubricTable* table = GetSortTable()) {
            m_sortVariableCombo->AttachFile(table, kSegmentLength);
            RestoreSortIndex();
        }
    } else if (m_sortCombo.IsWindow()) {
        FillSortCombo();
        const Chaine caption = DialogCaption();
        const int position =
            caption.IsEmpty() ? 0 : ERegValue(ERegKey(kRegAppUser, caption), "Clef").Get(0);
        // The saved position may come from a longer list: 5 in a list of 3 falls back to 0. The
        // combo must be filled first for this test to mean anything.
        m_sortCombo.SetCurSel(position >= 0 && position < m_sortCombo.GetCount() ? position : 0);
    }
    if (m_ascendingButton.IsWindow()) {
        const Chaine title = m_printDlg != nullptr ? m_printDlg->GetReportTitle() : Chaine();
        // Ascending is the default when nothing is saved. The direction is kept under the report
        // title, unlike "Clef", which is kept under the dialog's caption.
        m_ascendingButton.SetAscending(
            ERegValue(ERegKey(kRegAppUser, title), "DirectionTri").Get(1) != 0);
    }
    if (CWnd* filters = GetDlgItem(IDC_FILTERS))
        SetTip(*filters, ids::kTipFiltre);
    if (CWnd* model = GetDlgItem(IDC_MODEL_BUTTON))
        SetTip(*model, ids::kTipModele);
    // Set last, because RestoreParams does nothing before it and OnPrintSelection holds back part
    // of its work.
    m_initialised = true;
    return TRUE;
}

BOOL CPrintDefaultPage::OnSetActive() {
    m_activated = true;
    if (m_printDlg != nullptr)
        m_printDlg->EnableFilters(m_filterCombo.IsWindow());
    RestoreParams(false);
    return CPropertyPage::OnSetActive();
}

// Does nothing until the page has its dialog and its controls are filled. The overload with three
// arguments does the restoring.
void CPrintDefaultPage::RestoreParams(bool force) {
    if (m_printDlg == nullptr || !m_initialised)
        return;
    const Chaine key = DialogCaption();
    // A page that keeps more than its controls extends the operations below.
    if (HasSavedParams(key))
        RestoreParams(this, key, force);
}

void CPrintDefaultPage::ResetParams() {
    ResetParams(this, DialogCaption());
}

void CPrintDefaultPage::SaveParams() {
    SaveParams(this, DialogCaption());
}

// Refills the models and tells the dialog whether a preview is possible: it is disabled without a
// dictionary or when no model is found, and enabled again once a later filling finds one.
void CPrintDefaultPage::FillModelCombo() {
    SPrintOption* job = Job();
    if (!IsWindow() || job == nullptr)
        return;
    // The saved model replaces the one in the job at each filling, including when the user drops
    // the list down.
    job->Model = SavedModel(job->ReportName);
    m_modelCombo.ResetContent();
    if (m_printDlg->GetDictionary() == nullptr ||
        FillModels(m_modelCombo, job->ReportName, job->Model) == 0) {
        m_printDlg->EnablePreview(false);
        return;
    }
    // A model named "Export" serves the export, not the prints.
    const Chaine exportName = tx::core::ResourceText(ids::kModeleExport);
    for (int i = 0; i < m_modelCombo.GetCount(); ++i)
        if (Chaine(m_modelCombo.GetLBText(i).c_str()).CompareNoCase(exportName) == 0)
            m_printDlg->SetExportFound(true);
    // With "Export" at 0 and "Standard" at 1, the choice moves to "Standard". When "Export" is the
    // sole model it stays chosen.
    if (Chaine(m_modelCombo.GetLBText(m_modelCombo.GetCurSel()).c_str()) == exportName &&
        m_modelCombo.GetCount() > 1)
        m_modelCombo.SetCurSel(1);
    m_printDlg->EnablePreview(true);
}

void CPrintDefaultPage::FillFilterCombo() {
    if (!m_filterCombo.IsWindow())
        return;
    if (!m_filterStorage)
        m_filterStorage = std::make_unique<PrintFilters>();
    m_filterStorage->Fill(m_filterCombo, m_filterTable);
}

// m_sortKeys turns a position in the sort combo into a key number, which OnApplyOptions relies on,
// so it has to keep the order in which FillSortCombo adds the keys.
void CPrintDefaultPage::BuildSortKeys() {
    m_sortKeys.clear();
    if (const DRubricTable* table = GetSortTable())
        for (size_t key = 0; key < table->GetKeys().size(); ++key)
            m_sortKeys.push_back(int(key));
}

void CPrintDefaultPage::FillSortCombo() {
    const DRubricTable* table = GetSortTable();
    if (table == nullptr || !m_sortCombo.IsWindow())
        return;
    m_sortCombo.ResetContent();
    BuildSortKeys();
    for (const int key : m_sortKeys)
        if (const DKey* desc = table->GetKey(key))
            m_sortCombo.AddString(desc->GetHeader().c_str(), kIconKey);
    m_sortCombo.SetCurSel(0);
    m_sortCombo.FitDroppedWidth();
}

// Moves the page's choices into the job and saves the order and direction for the next time. The
// filter condition is taken before the job is tested, so a page without a job still has it.
LRESULT CPrintDefaultPage::OnApplyOptions(WPARAM, LPARAM) {
    SPrintOption* job = Job();
    UpdateData(TRUE);
    // A page outside a print dialog (a wizard's) keeps its chosen filter for its owner.
    const bool filterChosen = m_filterCombo.IsWindow() && m_filterCombo.GetCurSel() >= 0;
    if (filterChosen)
        m_condition =
            m_filterStorage ? m_filterStorage->Chosen(m_filterCombo, m_filterTable) : nullptr;
    if (job == nullptr)
        return 0;
    const auto takeCurrencyChecks = [&] {
        if (m_euroCheck.IsWindow())
            job->InEuro = uint8_t(m_euroCheck.GetCheck());
        if (m_thousandsCheck.IsWindow())
            job->InThousands = uint8_t(m_thousandsCheck.GetCheck());
    };
    takeCurrencyChecks();
    // The dialog's print table reads the filters chosen on its pages, all of them together; a
    // page filtering another table (the customers of a journal) leaves its condition to the
    // dialog, which sets it on that table.
    if (filterChosen && m_printDlg != nullptr && m_filterTable == m_printDlg->GetTableItem())
        job->Filter = tx::print::BothConditions(job->Filter, m_condition);
    if (m_sortVariableCombo && m_sortVariableCombo->IsWindow()) {
        SetSortIndex(m_sortVariableCombo->GetSelectedIndex(), true);
    } else if (m_sortCombo.IsWindow()) {
        // Dropping the index makes GetSortKeyNumber answer with the job's key number, which is set
        // just below; -1 stands for no key.
        m_sortIndex.reset();
        const int position = m_sortCombo.GetCurSel();
        if (position < 0 || size_t(position) >= m_sortKeys.size()) {
            job->KeyRange.key = -1;
        } else {
            // The job gets the key number while the registry gets the position in the list, which
            // OnInitDialog reads back as a position.
            job->KeyRange.key = m_sortKeys[size_t(position)];
            const Chaine caption = DialogCaption();
            if (!caption.IsEmpty() && m_printDlg->GetPage(0) != nullptr)
                ERegValue(ERegKey(kRegAppUser, caption), "Clef").Set(position);
        }
    }
    if (m_ascendingButton.IsWindow()) {
        const int ascending = m_ascendingButton.GetCheck();
        // A job exists only through m_printDlg, so the pointer needs no further test here.
        ERegValue(ERegKey(kRegAppUser, m_printDlg->GetReportTitle()), "DirectionTri")
            .Set(ascending);
        job->Ascending = uint8_t(ascending);
    }
    takeCurrencyChecks();
    // Saving comes after the controls have been read into the job.
    if (m_autoSave)
        SaveParams();
    return 0;
}

// Keeps its own copy of the index, made before the old one is freed, so passing the page's current
// index works. Null clears the order: the job's key becomes -1 and, when saving, "DynKey" is
// deleted, so that the next opening falls back to key 0.
void CPrintDefaultPage::SetSortIndex(const EIxIndex* index, bool save) {
    SPrintOption* job = Job();
    m_sortIndex.reset(index != nullptr ? new EIxIndex(*index) : nullptr);
    // m_sortIndex must already be replaced here, because GetSortKeyNumber works from it.
    if (job != nullptr)
        job->KeyRange.key = index != nullptr ? GetSortKeyNumber() : -1;
    const Chaine title = m_printDlg != nullptr ? m_printDlg->GetReportTitle() : Chaine();
    if (title.IsEmpty() || !save)
        return;
    ERegValue value(ERegKey(kRegAppUser, title), "DynKey");
    if (index != nullptr)
        value.Set(Chaine(index->Encode().c_str()));
    else
        value.Delete();
}

// Gives the dictionary key to read the records by. Without an index of its own the page answers
// with the number already in the job; with one, it searches the table's keys and gives -1 if none
// fits.
int CPrintDefaultPage::GetSortKeyNumber() const {
    if (!m_sortIndex) {
        const SPrintOption* job = Job();
        return job != nullptr ? job->KeyRange.key : -1;
    }
    const DRubricTable* table = GetSortTable();
    if (table == nullptr)
        return -1;
    // The first key that passes the test wins, so the order of the dictionary's keys decides
    // between several.
    for (const EIxIndex& key : EIxReadDico(*table).Keys())
        if (m_sortIndex->IsStrongerThan(key))
            return key.KeyNumber();
    return -1;
}

void CPrintDefaultPage::RestoreSortIndex() {
    const Chaine title = m_printDlg != nullptr ? m_printDlg->GetReportTitle() : Chaine();
    if (title.IsEmpty() || !m_sortVariableCombo)
        return;
    m_sortIndex = std::make_unique<EIxIndex>();
    const ERegValue saved(ERegKey(kRegAppUser, title), "DynKey");
    // With nothing saved the index stays as constructed, and SelectIndex goes on to the table's
    // key 0 if it finds no order for it.
    if (saved.Exists() && GetSortTable() != nullptr)
        m_sortIndex->Decode(saved.Get("").c_str(), *GetSortTable());
    m_sortVariableCombo->SelectIndex(m_sortIndex.get(), true);
}

// Printing the selection replaces choosing records, so the filter and sort controls are disabled
// while it is on. The job's flag is updated even during initialisation.
void CPrintDefaultPage::OnPrintSelection() {
    SPrintOption* job = Job();
    const bool on = m_printSelectionCheck.IsWindow() && m_printSelectionCheck.GetCheck() != 0;
    if (job != nullptr)
        job->PrintSelection = on ? 1 : 0;
    if (m_sortVariableCombo && m_sortVariableCombo->IsWindow() && m_initialised)
        m_sortVariableCombo->SetPrintSelection(on);
    for (const UINT id : {IDC_FILTERS, IDC_SORT_COMBO, IDC_SORT_VARIABLE})
        if (CWnd* control = GetDlgItem(int(id)))
            control->EnableWindow(!on);
    if (m_printDlg != nullptr && m_initialised)
        m_printDlg->ShowSelectionPages(!on);
}

void CPrintDefaultPage::OnFilters() {
    if (m_filterTable == nullptr)
        return;
    if (!m_filterStorage)
        m_filterStorage = std::make_unique<PrintFilters>();
    m_filterStorage->Edit(*m_filterTable, this);
    // The combo is filled again because the user may have added, renamed or removed filters in the
    // editor.
    FillFilterCombo();
}

void CPrintDefaultPage::OnModelSetup() {
    if (m_printDlg != nullptr)
        m_printDlg->EditModel();
}

// Euro and thousands exclude each other: checking one clears the other in the job and on screen,
// though both may be off. SetCheck sends no click, so the two handlers do not call each other.
void CPrintDefaultPage::OnEuro() {
    SPrintOption* job = Job();
    if (job == nullptr || !m_euroCheck.IsWindow())
        return;
    job->InEuro = uint8_t(m_euroCheck.GetCheck());
    if (job->InEuro != 0) {
        job->InThousands = 0;
        if (m_thousandsCheck.IsWindow())
            m_thousandsCheck.SetCheck(0);
    }
    if (CWnd* note = GetDlgItem(IDC_EURO_NOTE))
        note->ShowWindow(job->InEuro != 0 ? SW_SHOW : SW_HIDE);
}

// Mirrors OnEuro, writing to the job even when the page has no euro check box.
void CPrintDefaultPage::OnThousands() {
    SPrintOption* job = Job();
    if (job == nullptr || !m_thousandsCheck.IsWindow())
        return;
    job->InThousands = uint8_t(m_thousandsCheck.GetCheck());
    if (job->InThousands != 0) {
        job->InEuro = 0;
        if (m_euroCheck.IsWindow())
            m_euroCheck.SetCheck(0);
    }
}

void CPrintDefaultPage::OnModelDropDown() {
    // The library is refreshed before the list is filled, so that the list is built from its
    // refreshed state.
    if (tx::report::ObjLib* library = GetObjLib())
        library->Refresh();
    FillModelCombo();
}

LRESULT CPrintDefaultPage::OnLookup(WPARAM, LPARAM lParam) {
    // The message carries the control's pointer in lParam. The cast passes over windows that are
    // not a GEditCombo, and the answer is -1 in either case.
    if (auto* edit = dynamic_cast<GEditCombo*>(reinterpret_cast<CWnd*>(lParam))) {
        tx::windows::OpenLookupDialog(*edit, this);
        // Nothing chosen: the edit shows again the record it holds, never a text it refused.
        edit->ValueInString();
    }
    return -1;
}

// Changes just what the button shows; the direction reaches the job and the registry in
// OnApplyOptions.
void CPrintDefaultPage::OnAscending() {
    m_ascendingButton.ShowDirection();
}

// Passes the variable on to the dialog as soon as the order changes, without waiting for
// OnApplyOptions. The value is 0 when the chosen index has nothing after the prefix.
void CPrintDefaultPage::OnSortVariableChanged() {
    if (m_printDlg != nullptr && m_sortVariableCombo &&
        m_sortVariableCombo->GetSelectedIndex() != nullptr)
        m_printDlg->SetSortVariable(m_sortVariableCombo->GetSortVariable());
}
