/*
 * Edits a representative's commission formulas and departments in working tables, and writes them
 * back only once the record itself is saved. RefreshControls empties and refills the working
 * formulas when it shows an unmodified record, while the departments wait for LoadDepartments.
 * Commands then alter working rows and raise a changed flag, and typing a new representative's
 * code moves the rows under it. On saving, ValidateRecord checks and stamps the record, and
 * OnRecordSaved replaces the stored rows whose flag is raised. The formula page keeps no formulas
 * of its own: it lists the card's table and sends commands back to the card.
 */
#include "cards/parties/RepresentantView.h"

#include "cards/parties/ChampPersoPage.h"
#include "cards/parties/RecopieFormuleDlg.h"
#include "cards/parties/RegionPropagationDlg.h"
#include "cards/parties/RepresFormuleWizard.h"
#include "cards/parties/RepresentantPages.h"
#include "cards/parties/RepresentativeRegion.h"
#include "core/AppServices.h"
#include "core/ResourceText.h"
#include "dictionary/rec/DeptCom.h"
#include "dictionary/rec/Representant.h"
#include "env/Time.h"
#include "platform/engine/EDate.h"
#include "platform/ui/Menu.h"
#include "resources/StringIds.h"
#include "tables/base/Transaction.h"
#include "windows/CardView.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/DataListCtrl.h"
#include "windows/frames/EPropertySheet.h"

#include <QTreeWidget>
#include <cstring>
#include <set>
#include <utility>

IMPLEMENT_DYNCREATE(CRepresentantView, tx::parties::ReferenceCard)

BEGIN_MESSAGE_MAP(CRepresentantView, tx::parties::ReferenceCard)
ON_MESSAGE(tx::windows::kMsgFieldModified, OnReprFieldModified)
ON_UPDATE_COMMAND_UI(ID_CARD_DELETE, OnUpdateNoDelete)
ON_COMMAND(CRepresentantView::kNewFormula, OnNewFormula)
ON_COMMAND(CRepresentantView::kModifyFormula, OnModifyFormula)
ON_COMMAND(CRepresentantView::kCopyFormulas, OnCopyFormulas)
ON_COMMAND(CRepresentantView::kDeleteFormula, OnDeleteFormula)
ON_UPDATE_COMMAND_UI(CRepresentantView::kNewFormula, OnUpdateNewFormula)
ON_UPDATE_COMMAND_UI(CRepresentantView::kCopyFormulas, OnUpdateNewFormula)
ON_UPDATE_COMMAND_UI(CRepresentantView::kModifyFormula, OnUpdateChangeFormula)
ON_UPDATE_COMMAND_UI(CRepresentantView::kDeleteFormula, OnUpdateChangeFormula)
ON_COMMAND(CRepresentantView::kInsertDepartment, OnInsertDepartment)
ON_COMMAND(CRepresentantView::kDeleteDepartment, OnDeleteDepartment)
ON_UPDATE_COMMAND_UI(CRepresentantView::kInsertDepartment, OnUpdateDepartmentLine)
ON_UPDATE_COMMAND_UI(CRepresentantView::kDeleteDepartment, OnUpdateDepartmentLine)
ON_COMMAND(CRepresentantView::kGridProperties, OnGridProperties)
ON_UPDATE_COMMAND_UI(CRepresentantView::kGridProperties, OnUpdateGridProperties)
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

using tx::rec::DeptCom;
using tx::rec::Formule;
using tx::rec::Representant;

enum : UINT {
    kReprCodeId = 25120,
    kReprNameId = 25121,
    kReprQualityId = 25122,
    kReprRegionId = 25123,
    kReprFirstNameId = 25124,
    kReprCodeLabel = 25271,
    kReprPagesPlace = 27249,
    kFormulaListPlace = 27207,
    kFormulaMenu = 4499,
};
constexpr int kRepresentativesRight = 55;
// The notes of a representative are memos of this kind, under the representative's code.
constexpr int32_t kRepresentativeMemoKind = 2;
// The three texts that describe a formula in the list.
const std::vector<uint32_t> kFormulaColumns = {32311, 32312, 32313};

} // namespace

namespace tx::parties {

CRepFormule::CRepFormule(CRepresentantView& card) : RecordPage(card, 4007), m_card(card) {}

// Defined here rather than in the header, where EDataListCtrl is only declared: unique_ptr needs
// the complete type to delete the list.
CRepFormule::~CRepFormule() = default;

// Until this has run there is no list, which is why Refresh, Selected and RowCount all test m_list
// first. The columns are bound to the card's own working table, so a later Fill shows whatever
// that table's current range holds.
BOOL CRepFormule::OnInitDialog() {
    RecordPage::OnInitDialog();
    m_list = std::make_unique<EDataListCtrl>();
    tx::windows::CreateInPlaceOf(*m_list, *this, kFormulaListPlace);
    m_list->SetColumns(&m_card.Formulas(), kFormulaColumns);
    if (auto* tree = qobject_cast<QTreeWidget*>(m_list->GetWidget())) {
        tree->setSelectionMode(QAbstractItemView::SingleSelection);
        // The tree is also the context object of both connections, so they end with it and cannot
        // call into the page after the list is gone.
        QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                         [this] { m_card.OnModifyFormula(); });
        tree->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(tree, &QWidget::customContextMenuRequested, tree, [this, tree](QPoint at) {
            // The request arrives in viewport coordinates, but TrackPopupMenu expects screen ones.
            const QPoint screen = tree->viewport()->mapToGlobal(at);
            OnContextMenu(CPoint(screen.x(), screen.y()));
        });
    }
    Reload();
    return TRUE;
}

void CRepFormule::Reload() {
    Refresh(-1);
}

// Rows are selected by their position in the working table, not by their rank in the list. Any
// negative value, including the result of a failed insertion or update, leaves the selection
// empty.
void CRepFormule::Refresh(int32_t pos) {
    if (!m_list)
        return;
    m_list->Fill();
    PUniqueT<int> selected;
    if (pos >= 0)
        selected.Add(pos);
    m_list->SetSelected(selected);
}

int32_t CRepFormule::Selected() const {
    if (!m_list)
        return -1;
    const PUniqueT<int> selected = m_list->GetSelected();
    return selected.GetSize() > 0 ? selected[0] : -1;
}

int CRepFormule::RowCount() const {
    return m_list ? m_list->GetItemCount() : 0;
}

void CRepFormule::OnContextMenu(const CPoint& point) {
    CMenu menu;
    // The popup belongs to the loaded menu, so `menu` has to stay alive until TrackPopupMenu
    // returns.
    CMenu* popup = menu.LoadMenu(kFormulaMenu) ? menu.GetSubMenu(0) : nullptr;
    if (popup == nullptr)
        return;
    // The same two tests serve the card's update handlers, so this menu and the other commands
    // agree on what is offered.
    const UINT add = m_card.CanAddFormula() ? MF_ENABLED : MF_GRAYED;
    const UINT change = m_card.CanChangeFormula() ? MF_ENABLED : MF_GRAYED;
    popup->EnableMenuItem(CRepresentantView::kNewFormula, add);
    popup->EnableMenuItem(CRepresentantView::kCopyFormulas, add);
    popup->EnableMenuItem(CRepresentantView::kModifyFormula, change);
    popup->EnableMenuItem(CRepresentantView::kDeleteFormula, change);
    // The list of formulas has no display properties of its own.
    popup->EnableMenuItem(CRepresentantView::kGridProperties, MF_GRAYED);
    // The card owns the popup, so the chosen command goes through the card's message map and not
    // the page's.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, &m_card);
}

} // namespace tx::parties

CRepresentantView::CRepresentantView() : ReferenceCard(4122, kReprCodeId, kRepresentativesRight) {}

// Defined here because the header only declares some of the page types and the sheet, and
// unique_ptr needs them complete.
CRepresentantView::~CRepresentantView() = default;

BOOL CRepresentantView::Create(CWnd* pParent, CCreateContext* pContext) {
    if (!CFichiersView::Create(pParent, pContext) || !Bind(*this, kReprCodeId, 2123) ||
        !Bind(*this, kReprNameId, 2124) || !Bind(*this, kReprFirstNameId, 2125) ||
        !Bind(*this, kReprQualityId, 2126) || !Bind(*this, kReprRegionId, 2127))
        return FALSE;
    m_formulaPage = std::make_unique<tx::parties::CRepFormule>(*this);
    m_address = std::make_unique<tx::parties::CRepAdresse>(*this);
    // The page keeps working on the card's memo and shown flag, the same ones that RefreshControls
    // resets and OnRecordSaved reads.
    m_infos = std::make_unique<tx::parties::CRepInfos>(*this, m_memo, m_notesShown);
    m_region = std::make_unique<tx::parties::CRepDepart>(*this);
    m_customFields = std::make_unique<tx::parties::CChampPerso>(*this, 4205, "VarPerso/Repres",
                                                                Representant::kTable, 2337, true);
    // The order must follow the Page enumeration, because ShowPage, IsPageShown and GetPage use
    // its values as indexes: kRegion is 3, so the departments page has to come fourth.
    m_pages = {m_formulaPage.get(), m_address.get(), m_infos.get(), m_region.get(),
               m_customFields.get()};
    m_sheet = tx::parties::MakePageTree(*this, kReprPagesPlace, m_pages);
    if (!m_sheet)
        return FALSE;
    // The notes are read into their editor when their page is first shown.
    m_notesShown = false;
    ShowPage(kFormulas);
    return TRUE;
}

void CRepresentantView::ShowPage(Page page) {
    if (m_sheet)
        m_sheet->SetActivePage(m_pages[page]);
}

bool CRepresentantView::IsPageShown(Page page) const {
    return m_sheet && m_sheet->GetActivePage() == m_pages[page];
}

// Read from the record buffer at each call, so during typing it can already differ from
// m_formulasCode and m_departmentsCode, which name the code the working rows are filed under.
// Empty when there is no record.
std::string CRepresentantView::Code() {
    unsigned char* record = GetRecordBuffer();
    return record ? std::string(Representant(record).CodeRepresentant()) : std::string();
}

void CRepresentantView::RefreshControls() {
    ReferenceCard::RefreshControls();
    if (CWnd* label = GetDlgItem(int(kReprCodeLabel)))
        label->EnableWindow(GetPosition() == -1);
    // Past this point the working rows are thrown away and read again, so a modified card stops
    // here or it would lose edits not yet saved.
    if (!GetRecordBuffer() || IsModified())
        return;
    // The working tables are reset before the pages reload, since the formula list fills itself
    // from them. Departments are only cleared here: LoadDepartments reads them when it is next
    // called.
    LoadFormulas();
    ClearDepartments();
    // A page without a window has nothing to refresh yet; the formula page, for one, reloads
    // itself in OnInitDialog.
    for (tx::parties::RecordPage* page : m_pages)
        if (page->IsWindow())
            page->Reload();
    tx::parties::ReadMemo(m_memo, kRepresentativeMemoKind, Chaine(Code().c_str()),
                          GetPosition() == -1);
    // The notes are shown again only when their page is in front.
    m_notesShown = IsPageShown(kInfos);
    if (m_notesShown)
        m_infos->ShowMemo();
}

void CRepresentantView::ClearFormulas() {
    // The working file is shared by every representative card: each keeps to its code.
    for (const std::string& shown : {m_formulasCode, Code()}) {
        // Two passes, because the rows left from the previous record and those of the record now
        // shown may lie under different codes. Going from R1 to R2, the first pass empties R1 and
        // the second any rows already under R2.
        m_formulas.SetRangeCode(shown);
        // Each deletion removes the first row of the range, so the next one is again the first. A
        // refused deletion must end the loop, or the same row would come back forever.
        for (int32_t pos = m_formulas.GetFirst(); pos >= 0; pos = m_formulas.GetFirst())
            if (!m_formulas.DeleteOne(pos))
                break;
    }
    m_formulasChanged = false;
}

void CRepresentantView::LoadFormulas() {
    ClearFormulas();
    const std::string code = Code();
    m_formulasCode = code;
    // The range stays set after loading, even for a new representative with nothing to copy,
    // because the list and the commands rely on it to see this code's rows only.
    m_formulas.SetRangeCode(code);
    if (GetPosition() == -1 || code.empty())
        return;
    CFormule stored;
    stored.SetRangeCode(code);
    for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext()) {
        // The record is copied as raw bytes, up to the stored length; the working table and the
        // stored one must therefore share the same layout over that length.
        std::memcpy(m_formulas.GetBuffer(), stored.GetBuffer(), Formule::kStoredLength);
        if (m_formulas.Insert() < 0)
            break;
    }
}

void CRepresentantView::ClearDepartments() {
    // The working file is shared by every representative card: each keeps to its code.
    for (const std::string& shown : {m_departmentsCode, Code()}) {
        m_departments.SetCurKey(0);
        m_departments.SetRangeRepresentant(Chaine(shown.c_str()));
        m_departments.DeleteLoop();
    }
    m_departmentsLoaded = m_departmentsChanged = false;
}

// The range is set again at each call, but the stored rows are read only once per record shown,
// until ClearDepartments lowers the loaded flag.
void CRepresentantView::LoadDepartments() {
    const std::string code = Code();
    m_departments.SetCurKey(0);
    m_departments.SetRangeRepresentant(Chaine(code.c_str()));
    m_departmentsCode = code;
    if (m_departmentsLoaded)
        return;
    m_departmentsLoaded = true;
    // Working rows already present under this code are kept as they are; copying the stored ones
    // on top would mix the two sets.
    if (GetPosition() == -1 || code.empty() || m_departments.GetFirst() >= 0)
        return;
    CDeptCom stored;
    stored.SetRangeRepresentant(Chaine(code.c_str()));
    for (int32_t pos = stored.GetFirst(); pos >= 0; pos = stored.GetNext()) {
        std::memcpy(m_departments.GetBuffer(), stored.GetBuffer(), DeptCom::kStoredLength);
        if (m_departments.Insert() < 0)
            break;
    }
}

LRESULT CRepresentantView::OnReprFieldModified(WPARAM wParam, LPARAM lParam) {
    // A new representative's working rows follow the code typed.
    if (UINT(wParam) == kReprCodeId && GetPosition() == -1)
        RefileWorkingRows();
    return OnModification(wParam, lParam);
}

void CRepresentantView::RefileWorkingRows() {
    const std::string code = Code();
    // The test is also what lets the loop end: with equal codes an updated row would stay in the
    // range and be found first again.
    if (code != m_formulasCode) {
        m_formulas.SetRangeCode(m_formulasCode);
        // Changing the code takes the row out of the range being walked, so the first row is asked
        // for each time instead of the next. With two rows under A and the code now AB, the first
        // update leaves one row under A, the second none, and the loop stops. A failed update
        // leaves its row in place, hence the break.
        for (int32_t pos = m_formulas.GetFirst(); pos >= 0; pos = m_formulas.GetFirst()) {
            Formule(m_formulas.GetBuffer()).SetCodeRepresentant(code);
            if (m_formulas.Update(pos) < 0)
                break;
        }
        m_formulasCode = code;
        m_formulas.SetRangeCode(code);
    }
    if (code != m_departmentsCode) {
        m_departments.SetCurKey(0);
        m_departments.SetRangeRepresentant(Chaine(m_departmentsCode.c_str()));
        // Same walk as for the formulas: each updated line leaves the old code's range, so the
        // first remaining one is taken until none is left.
        for (int32_t pos = m_departments.GetFirst(); pos >= 0; pos = m_departments.GetFirst()) {
            DeptCom(m_departments.GetBuffer()).SetCodeRepresentant(code);
            if (m_departments.Update(pos) < 0)
                break;
        }
        m_departmentsCode = code;
        m_departments.SetRangeRepresentant(Chaine(code.c_str()));
    }
}

void CRepresentantView::TellDepartmentsChanged() {
    // Field 0 is not the code field, so this marks the card without refiling any rows. The flag is
    // raised after the message, so that a reload during it, which lowers the flag, could not lose
    // the change.
    SendMessage(tx::windows::kMsgFieldModified, 0, 0);
    m_departmentsChanged = true;
}

namespace {

// The departments of `lines`, by code and country: working lines may carry the code the card
// had when they were typed.
tx::parties::RegionDepartments ReadDepartments(EDataTable& lines) {
    tx::parties::RegionDepartments departments;
    for (int32_t pos = lines.GetFirst(); pos >= 0; pos = lines.GetNext()) {
        const DeptCom line(lines.GetBuffer());
        departments.emplace(line.CodeDepart(), line.CodePays());
    }
    return departments;
}

} // namespace

void CRepresentantView::SaveDepartments() {
    const std::string code = Code();
    CDeptCom stored;
    stored.SetRangeRepresentant(Chaine(code.c_str()));
    // Both sets are read before anything is written, since StoreDepartments deletes the stored
    // rows that `former` is built from.
    tx::parties::RegionDepartments former = ReadDepartments(stored);
    tx::parties::RegionDepartments current = ReadDepartments(m_departments);
    // Edits that cancel out, such as a department added and then removed, end here with no
    // question asked and nothing written.
    if (former == current) {
        m_departmentsChanged = false;
        return;
    }
    // The customers of the departments may follow the change; the region is stored either way.
    if (TaskMessageBox(this, tx::core::ResourceText(tx::res::ids::kAppliquerAuxFichesClients),
                       kTaskYes | kTaskNo, nullptr, TaskIcon::Information, 0) == IDYES) {
        // The sets can be moved away because StoreDepartments goes back to the working rows and
        // does not use them.
        tx::parties::CModifFicheClient customers(code, std::move(former), std::move(current), this);
        customers.DoModal();
    }
    // If the transaction fails the flag stays up, so the next save tries again.
    if (StoreDepartments(code))
        m_departmentsChanged = false;
}

bool CRepresentantView::StoreDepartments(const std::string& code) {
    CDeptCom stored;
    return EnUneTransaction(stored, [&] {
        stored.SetRangeRepresentant(Chaine(code.c_str()));
        // An empty range counts as success: a representative with no stored departments has
        // nothing to delete.
        bool written = stored.GetFirst() < 0 || stored.DeleteLoop();
        for (int32_t pos = m_departments.GetFirst(); written && pos >= 0;
             pos = m_departments.GetNext()) {
            // The copy below covers only the stored length, so the buffer is initialised for each
            // row to keep remains of the previous one out of the rest.
            stored.InitBuffer();
            std::memcpy(stored.GetBuffer(), m_departments.GetBuffer(), DeptCom::kStoredLength);
            // The code is set on every row, because a working line may still carry the one the
            // card had when it was typed.
            DeptCom(stored.GetBuffer()).SetCodeRepresentant(code);
            written = stored.Insert() >= 0;
        }
        return written;
    });
}

// A code is required because formulas are filed under it, and the formula page must be in front.
bool CRepresentantView::CanAddFormula() {
    return !Code().empty() && IsPageShown(kFormulas);
}

// Tests for rows, not for a selection. The commands can thus be enabled with no row selected;
// their handlers then find Selected() negative and do nothing.
bool CRepresentantView::CanChangeFormula() {
    return CanAddFormula() && m_formulaPage->RowCount() > 0;
}

void CRepresentantView::OnUpdateNewFormula(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanAddFormula());
}

void CRepresentantView::OnUpdateChangeFormula(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanChangeFormula());
}

void CRepresentantView::OnNewFormula() {
    if (CanAddFormula() && CanModify())
        RunWizard(-1);
}

void CRepresentantView::OnModifyFormula() {
    // CanModify is asked last, so it is not called for a command that does not apply.
    if (!CanChangeFormula() || !CanModify())
        return;
    const int32_t pos = m_formulaPage->Selected();
    if (pos >= 0)
        RunWizard(pos);
}

void CRepresentantView::RunWizard(int32_t pos) {
    // Brings the row into the table's buffer, which the wizard receives as its starting formula; a
    // new formula is signalled by a null pointer.
    if (pos >= 0 && m_formulas.RePos(pos) < 0)
        return;
    CWizRepresFormuleSheet wizard(this, pos >= 0 ? m_formulas.GetBuffer() : nullptr);
    if (wizard.DoModal() != int(ID_WIZFINISH))
        return;
    // Positioned again because the table may have moved while the modal wizard was open, and the
    // update must land on the row that was chosen.
    if (pos >= 0 && m_formulas.RePos(pos) < 0)
        return;
    std::memcpy(m_formulas.GetBuffer(), wizard.Formula(), Formule::kStoredLength);
    // Without the card's code the row would fall outside the range and be missing from the list
    // and from the save.
    Formule(m_formulas.GetBuffer()).SetCodeRepresentant(Code());
    const int32_t written = pos >= 0 ? m_formulas.Update(pos) : m_formulas.Insert();
    AfterFormulasChange(written);
}

void CRepresentantView::OnCopyFormulas() {
    if (!CanAddFormula() || !CanModify())
        return;
    CRecopieFormuleDlg dialog(Code(), this);
    if (dialog.DoModal() != IDOK)
        return;
    // The range is put back on this representative before the copied formulas are applied and the
    // list is filled again.
    m_formulas.SetRangeCode(Code());
    dialog.ApplyTo(Code(), m_formulas);
    AfterFormulasChange(-1);
}

void CRepresentantView::OnDeleteFormula() {
    if (!CanChangeFormula() || !CanModify())
        return;
    const int32_t pos = m_formulaPage->Selected();
    // The tests run in order and stop at the first failure, so the card is marked modified only
    // when a row was really deleted.
    if (pos < 0 || m_formulas.RePos(pos) < 0 || !m_formulas.DeleteOne(pos))
        return;
    AfterFormulasChange(-1);
}

// Every formula command ends here. As with the departments, the flag is raised after the message
// so that nothing done during it can lower it.
void CRepresentantView::AfterFormulasChange(int32_t pos) {
    m_formulaPage->Refresh(pos);
    SendMessage(tx::windows::kMsgFieldModified, 0, 0);
    m_formulasChanged = true;
}

bool CRepresentantView::StoreFormulas(const std::string& code) {
    CFormule stored;
    return EnUneTransaction(stored, [&] {
        stored.SetRangeCode(code);
        bool written = true;
        // Deletes from the front until the range is empty; a failed deletion clears `written`,
        // which also skips the insertions and makes the transaction report failure.
        for (int32_t pos = stored.GetFirst(); written && pos >= 0; pos = stored.GetFirst())
            written = stored.DeleteOne(pos);
        m_formulas.SetRangeCode(code);
        // The working rows are only read, so here the walk goes on with GetNext. They stay in
        // place for further editing after the save.
        for (int32_t pos = m_formulas.GetFirst(); written && pos >= 0; pos = m_formulas.GetNext()) {
            stored.InitBuffer();
            std::memcpy(stored.GetBuffer(), m_formulas.GetBuffer(), Formule::kStoredLength);
            Formule(stored.GetBuffer()).SetCodeRepresentant(code);
            written = stored.Insert() >= 0;
        }
        return written;
    });
}

BOOL CRepresentantView::ValidateRecord() {
    if (!CheckCode())
        return FALSE;
    Representant record(GetRecordBuffer());
    // The passwords the representative logs in with: four characters at least on the web, one
    // required on the handheld devices he is available on.
    const size_t webPassword = record.MotDePasseWeb().size();
    // An empty web password passes, as it means none is set: lengths 1 to 3 are refused, 0 and 4
    // or more accepted.
    const bool webTooShort = webPassword > 0 && webPassword < 4;
    const bool handheldWithout = record.DisponiblePDA() != 0 && record.MotDePassePDA().empty();
    if (webTooShort || handheldWithout) {
        ShowPage(kAddress);
        // When both rules are broken, only the web password is reported; the other message comes
        // at the next attempt.
        Tell(webTooShort ? tx::res::ids::kMotDePasseWebCourt
                         : tx::res::ids::kMotDePassePDAObligatoire,
             kTaskOk, TaskIcon::Error);
        return FALSE;
    }
    // The modification date and time are stamped last, so a refused record keeps its former ones.
    EDate today;
    today.Today();
    const sTime now(1);
    record.SetDateModif(today);
    record.SetHeureModif({now.hundredths, now.seconds, now.minutes, now.hours});
    return TRUE;
}

void CRepresentantView::OnRecordSaved() {
    // Written once the representative is: a code refused as taken never reaches another
    // representative's formulas or notes. Formulas not written stay on the card for the next save.
    if (m_formulasChanged && StoreFormulas(Code()))
        m_formulasChanged = false;
    // A region page never shown leaves the stored departments as they are.
    if (m_departmentsLoaded && m_departmentsChanged)
        SaveDepartments();
    // The editor holds the notes only once they have been shown. Writing them regardless would
    // replace the stored notes with an editor that never read them.
    if (m_notesShown)
        m_infos->WriteMemo(kRepresentativeMemoKind, Chaine(Code().c_str()));
}

void CRepresentantView::OnInsertDepartment() {
    // Both line commands need exactly the selection their update handler tests for, and m_region
    // is still null if Create stopped at a field it could not bind.
    if (m_region && m_region->OneLineSelected())
        m_region->InsertLine();
}

void CRepresentantView::OnDeleteDepartment() {
    if (m_region && m_region->OneLineSelected())
        m_region->DeleteLine();
}

void CRepresentantView::OnUpdateDepartmentLine(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_region && m_region->OneLineSelected());
}

// The formulas are a plain list: only the departments grid has display properties.
void CRepresentantView::OnGridProperties() {
    if (m_region && !IsPageShown(kFormulas))
        m_region->ShowProperties();
}

void CRepresentantView::OnUpdateGridProperties(CCmdUI* pCmdUI) {
    // The grid must have its window, so the command stays disabled until then; afterwards it is
    // offered from any page but the formulas.
    pCmdUI->Enable(m_region && m_region->Grid().IsWindow() && !IsPageShown(kFormulas));
}

void CRepresentantView::OnDestroy() {
    // The layout is saved before the base class handles the destruction, and only if the
    // departments were loaded for the record shown.
    if (m_departmentsLoaded && m_region)
        m_region->SaveLayout();
    ReferenceCard::OnDestroy();
}
