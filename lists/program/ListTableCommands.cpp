// Commands of particular tables' lists that act on the selected records: customer statuses,
// the active/inactive flag of suppliers and representatives, and the requests the main window
// carries out for a list (its contacts, the reset of a reference file).
#include "lists/program/ListTables.h"
#include "lists/program/ProgramList.h"

#include "core/ResourceText.h"
#include "dictionary/rec/Article.h"
#include "dictionary/rec/CNC8.h"
#include "dictionary/rec/Client.h"
#include "dictionary/rec/Contacts.h"
#include "dictionary/rec/DEEE.h"
#include "dictionary/rec/FamCli.h"
#include "dictionary/rec/Famille.h"
#include "dictionary/rec/FamilleFourn.h"
#include "dictionary/rec/Fourn.h"
#include "dictionary/rec/NAF.h"
#include "dictionary/rec/Representant.h"
#include "dictionary/rec/Statut.h"
#include "dictionary/rec/Villes.h"
#include "dossier/AppContext.h"
#include "dossier/DossierApp.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"
#include "platform/ui/TaskDialog.h"
#include "platform/ui/WinApp.h"
#include "resources/StringIds.h"

#include <cstring>
#include <memory>

namespace {

namespace ids = tx::res::ids;

// Carries out the menu and panel commands of a list view, whose table is given by m_tableId. Some
// handlers write one field into the selected records themselves: they reread and lock a record,
// change its bytes in the table's buffer, then update it. Others look up an action registered for
// the table in ListTables and run it on the current record or the selection, or post a command to
// the main window. The OnUpdate handlers enable or grey the matching commands, and the handlers
// that act still test their own conditions before touching anything.
constexpr UINT kFirstStatus = 1025;
// The two pairs run in opposite orders: inactive comes first for suppliers (20595), active first
// for representatives (20727). The flag therefore cannot be worked out from the position of an id
// in its pair, and IsInactiveCommand names both ids.
constexpr UINT kSupplierInactive = 20595, kSupplierActive = 20596, kRepresentativeActive = 20727,
               kRepresentativeInactive = 20728;

// The 16-bit field `name` of the table's current record.
void SetShortField(EDataTable& table, const char* name, int16_t value) {
    // A table without this field keeps its buffer unchanged. The bytes are copied because a
    // field's offset in the record need not be aligned for a 16-bit access.
    if (const DVariable* field = table.GetRubric()->FindVariable(name))
        std::memcpy(table.GetBuffer() + field->GetOffset(), &value, sizeof value);
}

// Gives 0 when the table has no such field, which a caller cannot tell from a stored 0.
int16_t ShortField(EDataTable& table, const char* name) {
    int16_t value = 0;
    if (const DVariable* field = table.GetRubric()->FindVariable(name))
        std::memcpy(&value, table.GetBuffer() + field->GetOffset(), sizeof value);
    return value;
}

// Looks the code up through key 0 in a table opened for this call. A status table that cannot be
// opened counts as a missing status, so the command then changes nothing.
bool StatusExists(int16_t code) {
    std::unique_ptr<EDataTable> statuses = DossierApp::AllocTable(tx::rec::Statut::kTable);
    return statuses != nullptr && statuses->IsOpen() &&
           statuses->GetEqual(0, &code, sizeof code) >= 0;
}

// The table and flag field an activity command sets, null for another list.
const char* ActivityField(UINT id, uint32_t table) {
    // Both the command and the table must match: 20595 on the representatives' list gives null,
    // not "Etat".
    if ((id == kSupplierInactive || id == kSupplierActive) && table == tx::rec::Fourn::kTable)
        return "Etat";
    if ((id == kRepresentativeActive || id == kRepresentativeInactive) &&
        table == tx::rec::Representant::kTable)
        return "Statut";
    return nullptr;
}

bool IsInactiveCommand(UINT id) {
    return id == kSupplierInactive || id == kRepresentativeInactive;
}

} // namespace

// Writes the same value into the selected records, one lock and one update at a time, so a failure
// on one does not stop the others. A null name is accepted and does nothing, which OnActivity
// relies on.
void CBrowseViewTarlen::SetSelectedField(const char* name, int16_t value) {
    if (!IsReady() || name == nullptr || Grid().RefreshSelection() == 0)
        return;
    for (const int32_t pos : Grid().GetSelectedPositions()) {
        // A record that cannot be read and locked is left as it is.
        if (m_table->RePos(pos, true) < 0)
            continue;
        SetShortField(*m_table, name, value);
        // After a failed update the lock taken by RePos is given back here before the loop goes on
        // to the next record.
        if (m_table->Update(pos) < 0)
            m_table->Unlock();
    }
    Grid().RedrawAll();
}

// The status commands have consecutive ids: 1025 stands for status 1, 1027 for status 3. The code
// is looked up first so that no customer is given a status absent from its table.
void CBrowseViewTarlen::OnCustomerStatus(UINT id) {
    const auto status = int16_t(id - kFirstStatus + 1);
    if (m_tableId == tx::rec::Client::kTable && StatusExists(status))
        SetSelectedField("Statut", status);
}

// Inactive is stored as 1 and active as 0, in whichever field ActivityField names for this list.
void CBrowseViewTarlen::OnActivity(UINT id) {
    SetSelectedField(ActivityField(id, m_tableId), IsInactiveCommand(id) ? 1 : 0);
}

void CBrowseViewTarlen::OnUpdateActivity(CCmdUI* pCmdUI) {
    const char* field = ActivityField(pCmdUI->m_nID, m_tableId);
    // A list without an activity flag counts as having nothing selected, which greys the command
    // and skips the reading below.
    const long selected = field != nullptr && IsReady() ? SelectionCount() : 0;
    pCmdUI->Enable(selected > 0);
    bool checked = false;
    // The tick needs exactly one selected record, read without a lock. With a flag of 1 the
    // inactive command is ticked (true == true) and the active one is not (true == false); any
    // value other than 0 counts as inactive.
    if (selected == 1 && m_table->RePos(Grid().GetSelectedPositions().front()) >= 0)
        checked = (ShortField(*m_table, field) != 0) == IsInactiveCommand(pCmdUI->m_nID);
    pCmdUI->SetCheck(checked ? 1 : 0);
}

void CBrowseViewTarlen::OnTableCommand(UINT id) {
    const ListTableCommand run = FindListCommand(m_tableId, id);
    if (!run || !IsReady())
        return;
    // The action receives neither record nor selection: it concerns the table as a whole, and the
    // grid is refreshed afterwards to show its result.
    run();
    if (Method() != nullptr)
        Method()->RefreshGrid(false);
}

void CBrowseViewTarlen::OnUpdateTableCommand(CCmdUI* pCmdUI) {
    // IsReady comes before the count because m_table is used only once the view is ready. An empty
    // list greys the command.
    pCmdUI->Enable(FindListCommand(m_tableId, pCmdUI->m_nID) && IsReady() &&
                   m_table->GetNbDatas(false) > 0);
}

void CBrowseViewTarlen::OnSelectionCommand(UINT id) {
    if (!IsReady() || Grid().RefreshSelection() == 0)
        return;
    // A copy, so the check and the command work on the same positions even if the grid's selection
    // changes meanwhile.
    const std::vector<int32_t> selected = Grid().GetSelectedPositions();
    // This also ensures that a callable command is registered, which is why the next call uses the
    // result of the search without testing it.
    if (!IsListSelectionCommandEnabled(m_tableId, id, selected))
        return;
    FindListSelectionCommand(m_tableId, id)(this, selected);
    if (Method() != nullptr)
        Method()->RefreshGrid(false);
}

void CBrowseViewTarlen::OnUpdateSelectionCommand(CCmdUI* pCmdUI) {
    pCmdUI->Enable(
        IsReady() && SelectionCount() > 0 &&
        IsListSelectionCommandEnabled(m_tableId, pCmdUI->m_nID, Grid().GetSelectedPositions()));
}

namespace {

// One chooser serves all the views. It is empty until SetPurchaseVatChooser is called, and the
// command stays grey until then.
CBrowseViewTarlen::PurchaseVatChooser& InstalledPurchaseVatChooser() {
    static CBrowseViewTarlen::PurchaseVatChooser chooser;
    return chooser;
}

// The purchase VAT code of the items and of the families.
const DVariable* PurchaseVatField(EDataTable& table, uint32_t tableId) {
    // Null for other tables; the callers take that as a list without the command.
    if (tableId != tx::rec::Article::kTable && tableId != tx::rec::Famille::kTable)
        return nullptr;
    return table.GetRubric()->FindVariable("TVAAchat");
}

} // namespace

void CBrowseViewTarlen::SetPurchaseVatChooser(PurchaseVatChooser chooser) {
    InstalledPurchaseVatChooser() = std::move(chooser);
}

void CBrowseViewTarlen::OnUpdateMajTvaAchat(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsReady() && PurchaseVatField(*m_table, m_tableId) != nullptr &&
                   InstalledPurchaseVatChooser() && SelectionCount() > 0);
}

void CBrowseViewTarlen::OnMajTvaAchat() {
    const DVariable* field = IsReady() ? PurchaseVatField(*m_table, m_tableId) : nullptr;
    if (!field || !InstalledPurchaseVatChooser() || Grid().RefreshSelection() == 0)
        return;
    const std::vector<int32_t> selected = Grid().GetSelectedPositions();
    // The question starts from the code of the first record selected.
    uint8_t code = 0;
    // Read without a lock, as nothing is written before the user has answered. If the record
    // cannot be read the question starts from 0.
    if (m_table->RePos(selected.front()) >= 0)
        code = m_table->GetBuffer()[field->GetOffset()];
    // When the chooser returns false no record is touched; otherwise the value then held in code
    // goes into the selected records.
    if (!InstalledPurchaseVatChooser()(this, code))
        return;
    for (const int32_t pos : selected) {
        // A record that cannot be read and locked is left as it is.
        if (m_table->RePos(pos, true) < 0)
            continue;
        m_table->GetBuffer()[field->GetOffset()] = code;
        if (m_table->Update(pos) < 0)
            m_table->Unlock();
    }
    Grid().RedrawAll();
}

void CBrowseViewTarlen::OnContactsList() {
    // Posted, not sent: the main window handles the command after this handler has returned.
    if (CWnd* main = AfxGetMainWnd())
        main->PostMessage(WM_COMMAND, m_tableId == tx::rec::Fourn::kTable ? 20186 : 6428);
}

void CBrowseViewTarlen::OnUpdateContactsList(CCmdUI* pCmdUI) {
    pCmdUI->Enable((m_tableId == tx::rec::Client::kTable || m_tableId == tx::rec::Fourn::kTable) &&
                   SelectionCount() > 0);
}

// Does nothing without a registered opener, a current record or a table, so the handlers can pass
// the result of their search straight on.
void CBrowseViewTarlen::OpenAtCurrent(const CBrowseView::CardOpener& open) {
    const int32_t pos = CurrentPosition();
    if (open && pos >= 0 && m_table)
        open(*m_table, pos);
}

void CBrowseViewTarlen::EnableOpener(const CBrowseView::CardOpener& open, CCmdUI* pCmdUI) {
    pCmdUI->Enable(open && CurrentPosition() >= 0);
}

void CBrowseViewTarlen::OnChart() {
    OpenAtCurrent(FindListChart(m_tableId));
}

void CBrowseViewTarlen::OnUpdateChart(CCmdUI* pCmdUI) {
    // The task panel has its own links for the charts of items and parties: it offers this one
    // on the families only.
    const bool family = m_tableId == tx::rec::Famille::kTable ||
                        m_tableId == tx::rec::FamCli::kTable ||
                        m_tableId == tx::rec::FamilleFourn::kTable;
    // Only the panel's link is greyed here; the same command elsewhere still depends on the opener
    // registered for the table.
    if (pCmdUI->FromTaskPanel() && !family)
        pCmdUI->Enable(FALSE);
    else
        EnableOpener(FindListChart(m_tableId), pCmdUI);
}

void CBrowseViewTarlen::OnPayments() {
    OpenAtCurrent(FindListPayments(m_tableId));
}

LRESULT CBrowseViewTarlen::OnOpenPayments(WPARAM, LPARAM) {
    OnPayments();
    return 0;
}

void CBrowseViewTarlen::OnUpdatePayments(CCmdUI* pCmdUI) {
    EnableOpener(FindListPayments(m_tableId), pCmdUI);
}

void CBrowseViewTarlen::OnHistory() {
    OpenAtCurrent(FindListHistory(m_tableId));
}

void CBrowseViewTarlen::OnUpdateHistory(CCmdUI* pCmdUI) {
    EnableOpener(FindListHistory(m_tableId), pCmdUI);
}

void CBrowseViewTarlen::OnUpdatePanelLink(CCmdUI* pCmdUI) {
    const UINT id = pCmdUI->m_nID;
    // Elsewhere than in the panel, the parties' history is left as the others set it.
    if (id == 6496 && !pCmdUI->FromTaskPanel()) {
        pCmdUI->ContinueRouting();
        return;
    }
    // Two independent choices are read from the id: which lists show the link, and which window it
    // opens. For 20229 parties is true and history false, giving the chart of a party; for 20165
    // it is the reverse, giving the history of an item.
    const bool parties = id == 6496 || id == 20229;
    const bool shown = parties ? IsPartyList() : m_tableId == tx::rec::Article::kTable;
    const bool history = id == 6496 || id == 20165;
    if (shown && SelectionCount() > 0)
        EnableOpener(history ? FindListHistory(m_tableId) : FindListChart(m_tableId), pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

void CBrowseViewTarlen::OnOrderHistory() {
    OpenAtCurrent(FindListOrderHistory(m_tableId));
}

void CBrowseViewTarlen::OnUpdateOrderHistory(CCmdUI* pCmdUI) {
    EnableOpener(FindListOrderHistory(m_tableId), pCmdUI);
}

void CBrowseViewTarlen::OnAccountEntries() {
    // Tested here as well as in the update handler, so without the accounting link nothing opens
    // whichever way the command arrives.
    if (AppContext::Get().LienCompta != 0)
        OpenAtCurrent(FindListAccountEntries(m_tableId));
}

void CBrowseViewTarlen::OnUpdateAccountEntries(CCmdUI* pCmdUI) {
    if (AppContext::Get().LienCompta == 0)
        pCmdUI->Enable(FALSE);
    else
        EnableOpener(FindListAccountEntries(m_tableId), pCmdUI);
}

// Shared by the command and its update handler, so both apply the same conditions: the customers'
// list and a single selected record.
bool CBrowseViewTarlen::CanOpenRelation() {
    return FindListRelation(m_tableId) && m_tableId == tx::rec::Client::kTable &&
           SelectionCount() == 1 && CurrentPosition() >= 0;
}

void CBrowseViewTarlen::OnRelation() {
    if (!CanOpenRelation())
        return;
    // The history of a customer whose relations are off could take no action: the user is told
    // how to turn them on rather than left before a grey command.
    const std::unique_ptr<EDataTable> customers = DossierApp::AllocTable(m_tableId);
    if (!customers || customers->RePos(CurrentPosition()) < 0)
        return;
    if (tx::rec::Client(customers->GetBuffer()).HistoriserPieces() == 0) {
        const Chaine where = tx::core::ResourceText(ids::kActiverRelationClient);
        TaskMessageBox(this, tx::core::ResourceText(ids::kRelationClientInactive), kTaskOk, &where,
                       TaskIcon::Information, 0);
        return;
    }
    OpenAtCurrent(FindListRelation(m_tableId));
}

void CBrowseViewTarlen::OnUpdateRelation(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanOpenRelation());
}

// With several records selected, the event is about the first of them.
void CBrowseViewTarlen::OnAppointment() {
    const CBrowseView::CardOpener open = FindListAppointment(m_tableId);
    if (open && m_table && SelectionCount() > 0)
        open(*m_table, Grid().GetSelectedPositions().front());
}

void CBrowseViewTarlen::OnUpdateAppointment(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FindListAppointment(m_tableId) && SelectionCount() > 0);
}

void CBrowseViewTarlen::OnPeriodicInvoices() {
    OpenAtCurrent(FindListPeriodic(m_tableId));
}

void CBrowseViewTarlen::OnUpdatePeriodicInvoices(CCmdUI* pCmdUI) {
    EnableOpener(FindListPeriodic(m_tableId), pCmdUI);
}

void CBrowseViewTarlen::OnPeriodicPrint() {
    OpenAtCurrent(FindListPeriodicPrint(m_tableId));
}

void CBrowseViewTarlen::OnUpdatePeriodicPrint(CCmdUI* pCmdUI) {
    EnableOpener(FindListPeriodicPrint(m_tableId), pCmdUI);
}

void CBrowseViewTarlen::OnResetFile() {
    // Towns and postal codes, activity codes, recycling scales, customs codes.
    static const std::pair<uint32_t, UINT> kResets[] = {{tx::rec::Villes::kTable, 2371},
                                                        {tx::rec::NAF::kTable, 2372},
                                                        {tx::rec::DEEE::kTable, 2373},
                                                        {tx::rec::CNC8::kTable, 2382}};
    CWnd* main = AfxGetMainWnd();
    // A table appears once in kResets, so at most one command is posted; other lists post none.
    for (const auto& [table, command] : kResets)
        if (table == m_tableId && main != nullptr)
            main->PostMessage(WM_COMMAND, command);
}

void CBrowseViewTarlen::OnRefreshList() {
    if (Method() != nullptr)
        Method()->RefreshGrid(false);
}

void CBrowseViewTarlen::OnUpdateNever(CCmdUI* pCmdUI) {
    pCmdUI->Enable(FALSE);
}

void CBrowseViewTarlen::OnUpdateContextIndicator(CCmdUI* pCmdUI) {
    const bool parties = m_tableId == tx::rec::Client::kTable ||
                         m_tableId == tx::rec::Fourn::kTable ||
                         m_tableId == tx::rec::Contacts::kTable;
    // One of the three indicators is ticked: on the items' list 2304 is, while 2303 and 2305 are
    // cleared.
    const UINT applies = parties ? 2303 : m_tableId == tx::rec::Article::kTable ? 2304 : 2305;
    pCmdUI->SetCheck(pCmdUI->m_nID == applies ? 1 : 0);
}
