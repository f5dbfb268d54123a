#include "lists/program/ProgramList.h"

#include "lists/program/ListLinks.h"
#include "lists/program/ListTables.h"
#include "platform/os/ShellOpen.h"
#include "tables/CContacts.h"
#include "tables/PartyKeys.h"
#include "platform/dictionary/DRubricTable.h"
#include "platform/engine/EDataTable.h"

IMPLEMENT_DYNAMIC(CBrowseViewTarlen, CBrowseView)

BEGIN_MESSAGE_MAP(CBrowseViewTarlen, CBrowseView)
ON_UPDATE_COMMAND_UI(ID_GRID_DELETE, OnUpdateDelete)
ON_COMMAND(ID_LIST_MAIL, OnMail)
ON_COMMAND(ID_LIST_WEBSITE, OnWebSite)
ON_UPDATE_COMMAND_UI(ID_LIST_MAIL, OnUpdateContactLink)
ON_UPDATE_COMMAND_UI(ID_LIST_WEBSITE, OnUpdateContactLink)
END_MESSAGE_MAP()

namespace {
constexpr uint32_t kCustomers = 1190, kSuppliers = 1427, kDocuments = 2005;
} // namespace

CBrowseViewTarlen::CBrowseViewTarlen(uint32_t table) : m_info(FindListTable(table)) {
    if (m_info == nullptr)
        return;
    m_table = m_info->open();
    if (m_table == nullptr || !m_table->IsOpen() || m_table->GetRubric() == nullptr) {
        m_table.reset();
        return;
    }
    std::vector<uint32_t> columns;
    for (const char* name : m_info->columns)
        if (const DVariable* variable = m_table->GetRubric()->FindVariable(name))
            columns.push_back(variable->GetAccelerator());
    SetList(m_table.get(), m_info->listName, std::move(columns));
    SetCardOpener(FindListCard(table));
}

CBrowseViewTarlen* CBrowseViewTarlen::DocumentList(uint8_t kind) {
    auto* view = new CBrowseViewTarlen(kDocuments);
    view->m_kind = kind;
    return view;
}

CBrowseViewTarlen::~CBrowseViewTarlen() = default;

void CBrowseViewTarlen::OnInitialUpdate() {
    if (IsReady())
        CBrowseView::OnInitialUpdate();
}

std::unique_ptr<CBrowseGridMethod> CBrowseViewTarlen::CreateMethod() {
    auto method = CBrowseView::CreateMethod();
    if (m_kind >= 0) {
        // Every key offered begins with the kind; the searched segment follows it.
        const DVariable* kind = m_table->GetRubric()->FindVariable("TypePiece");
        method->SetPrefix(std::string(1, char(m_kind)), {kind->GetAccelerator()});
    }
    return method;
}

bool CBrowseViewTarlen::CanDeleteRecords() const {
    return m_info != nullptr && m_info->canDelete != nullptr;
}

bool CBrowseViewTarlen::CanDelete(int32_t pos, Chaine& reason) {
    if (!CanDeleteRecords() || m_table->RePos(pos) < 0)
        return false;
    return m_info->canDelete(*m_table, this, reason);
}

bool CBrowseViewTarlen::DeleteRecord(int32_t pos) {
    return CanDeleteRecords() && CBrowseView::DeleteRecord(pos);
}

void CBrowseViewTarlen::OnUpdateDelete(CCmdUI* pCmdUI) {
    pCmdUI->Enable(CanDeleteRecords() && Grid().GetNumberRows() > 0);
}

bool CBrowseViewTarlen::IsPartyList() const {
    return IsReady() && (m_info->table == kCustomers || m_info->table == kSuppliers);
}

void CBrowseViewTarlen::OnUpdateContactLink(CCmdUI* pCmdUI) {
    pCmdUI->Enable(IsPartyList() && Grid().GetNumberRows() > 0);
}

void CBrowseViewTarlen::OnMail() {
    OpenContactLink(true);
}

void CBrowseViewTarlen::OnWebSite() {
    OpenContactLink(false);
}

void CBrowseViewTarlen::OpenContactLink(bool mail) {
    if (!IsPartyList() || Grid().RefreshSelection() == 0 || Grid().GetSelectedPositions().empty())
        return;
    if (m_table->RePos(Grid().GetSelectedPositions().front()) < 0)
        return;
    const bool customers = m_info->table == kCustomers;
    const DVariable* codeField =
        m_table->GetRubric()->FindVariable(customers ? "sCliCode" : "sFrnCode");
    const char* code = reinterpret_cast<const char*>(m_table->GetBuffer() + codeField->GetOffset());
    CContacts contacts;
    if (!ReadMainContact(contacts, customers ? tx::parties::kClient : tx::parties::kFourn, code))
        return;
    const auto contact = contacts.Rec();
    const std::string link = mail ? MailToLink(contact.Email()) : WebSiteLink(contact.SiteWeb());
    if (!link.empty())
        ShellOpenFile(link.c_str(), this);
}
