#include "cards/parties/PartyAddressPage.h"

#include "cards/parties/ClientView.h"
#include "cards/parties/PageListMenu.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/DataListCtrl.h"

#include <QKeyEvent>
#include <QTreeWidget>

namespace tx::parties {

namespace {

enum : UINT { kAddressListPlace = 27208, kAddressMenu = 20635 };
constexpr UINT kAddressMenuCommands[] = {PartyAddressPage::kAdd, PartyAddressPage::kSave,
                                         PartyAddressPage::kDelete};
constexpr uint32_t kAddressListColumns[] = {31102, 31103, 31104};
constexpr AddressPageIds kCustomerAddressIds{
    4188, {26727, 26733, 26974, 26858, 26859, 26850}, 27655, 27656};

// Insert and Delete in the list of addresses add and delete an address; no shortcut of the card
// takes them from the list.
class AddressListKeys : public QObject {
public:
    AddressListKeys(QObject* list, PartyAddressPage& page) : QObject(list), m_page(page) {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Insert && key != Qt::Key_Delete)
            return QObject::eventFilter(watched, event);
        event->accept();
        if (type == QEvent::KeyPress && m_page.IsListCommandEnabled(key == Qt::Key_Insert))
            m_page.RunCommand(key == Qt::Key_Insert ? PartyAddressPage::kAdd
                                                    : PartyAddressPage::kDelete);
        return true;
    }

private:
    PartyAddressPage& m_page;
};

} // namespace

PartyAddressPage::PartyAddressPage(CFichiersView& view, PartyCard& party, const AddressPageIds& ids)
    : AddressZonePage(view, party, ids.templateId, ids.zone), m_ids(ids) {}
PartyAddressPage::~PartyAddressPage() = default;

CCliAdresse::CCliAdresse(CClientView& card) : PartyAddressPage(card, card, kCustomerAddressIds) {}

std::vector<uint32_t> PartyAddressPage::ListColumns() {
    return {std::begin(kAddressListColumns), std::end(kAddressListColumns)};
}

BOOL PartyAddressPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindZone(true);
    {
        m_list = std::make_unique<EDataListCtrl>();
        tx::windows::CreateInPlaceOf(*m_list, *this, kAddressListPlace);
        m_list->SetColumns(&m_party.Copies().addresses, ListColumns());
        if (auto* tree = qobject_cast<QTreeWidget*>(m_list->GetWidget())) {
            new AddressListKeys(tree, *this);
            QObject::connect(tree, &QTreeWidget::itemSelectionChanged, tree,
                             [this] { OnRowSelected(); });
        }
        ConnectPageListMenu(
            *m_list, kAddressMenu, kAddressMenuCommands,
            [this](UINT id) { return IsCommandEnabled(id); }, m_view);
    }
    Reload();
    return TRUE;
}

BOOL PartyAddressPage::OnKillActive() {
    SavePending();
    return RecordPage::OnKillActive();
}

void PartyAddressPage::Reload() {
    if (!IsWindow() || !m_view.GetRecordBuffer())
        return;
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    for (Kind kind : {kBilling, kDelivery}) {
        int32_t pos = FirstPrincipal(kind);
        if (pos < 0) {
            Restrict(kind);
            pos = copy.GetFirst();
        }
        LoadAddress(kind, pos);
        // A new customer's first addresses are its principal ones.
        if (m_pos[kind] < 0)
            Address(kind).SetDefaut(m_view.GetPosition() == -1 ? 1 : 0);
    }
    BindKind(m_shown);
}

void PartyAddressPage::OnKindShown(Kind kind) {
    if (CWnd* group = GetDlgItem(m_ids.kindOneGroup))
        group->ShowWindow(kind == kBilling ? SW_SHOW : SW_HIDE);
    if (CWnd* group = GetDlgItem(m_ids.kindZeroGroup))
        group->ShowWindow(kind == kDelivery ? SW_SHOW : SW_HIDE);
    FillList();
}

void PartyAddressPage::FillList() {
    Restrict(m_shown);
    if (!m_list)
        return;
    m_filling = true;
    m_list->Fill();
    PUniqueT<int> selected;
    if (m_pos[m_shown] >= 0)
        selected.Add(m_pos[m_shown]);
    m_list->SetSelected(selected);
    m_filling = false;
}

void PartyAddressPage::OnRowSelected() {
    if (m_filling || !m_list)
        return;
    const PUniqueT<int> selected = m_list->GetSelected();
    if (selected.GetSize() == 0 || selected[0] == m_pos[m_shown])
        return;
    // What was being typed is kept before another address is shown.
    const int32_t chosen = selected[0];
    SaveAddress(m_shown);
    LoadAddress(m_shown, chosen);
    BindKind(m_shown);
}

bool PartyAddressPage::IsListCommandEnabled(bool add) const {
    if (m_new[m_shown] || m_modified[m_shown])
        return false;
    return add || (m_list && m_list->GetSelected().GetSize() > 0);
}

void PartyAddressPage::OnRadio(UINT id) {
    const Kind kind = id == m_zone.kindOneRadio ? kBilling : kDelivery;
    if (kind == m_shown)
        return;
    SaveAddress(m_shown);
    BindKind(kind);
}

void PartyAddressPage::ShowKind(Kind kind) {
    OnRadio(kind == kBilling ? m_zone.kindOneRadio : m_zone.kindZeroRadio);
}

void PartyAddressPage::NewAddress() {
    SaveAddress(m_shown);
    m_pos[m_shown] = -1;
    ClearBuffer(m_shown);
    m_new[m_shown] = true;
    BindKind(m_shown);
    m_view.SetModified(TRUE);
    if (m_text)
        m_text->SetFocus();
}

void PartyAddressPage::OnAddressSaved(Kind kind) {
    if (kind == m_shown)
        FillList();
}

bool PartyAddressPage::SavePending() {
    if (!IsWindow())
        return true;
    CopyFirstAddress();
    const bool delivery = SaveAddress(kDelivery);
    return SaveAddress(kBilling) && delivery;
}

void PartyAddressPage::CopyFirstAddress() {
    if (m_view.GetPosition() != -1)
        return;
    if (m_text)
        m_text->ValidateOnLeave(m_text);
    const Kind other = m_shown == kBilling ? kDelivery : kBilling;
    if (!Address(m_shown).Adresse().empty() && Address(other).Adresse().empty() &&
        m_pos[other] < 0) {
        Address(other).SetAdresse(Address(m_shown).Adresse());
        m_new[other] = true;
    }
}

bool PartyAddressPage::IsCommandEnabled(UINT id) const {
    if (id == kSave)
        return IsWindow() && IsPending(m_shown);
    return IsWindow() && IsWindowVisible() && IsListCommandEnabled(id == kAdd);
}

void PartyAddressPage::RunCommand(UINT id) {
    if (id == kAdd)
        NewAddress();
    else if (id == kSave)
        SaveAddress(Shown());
    else
        DeleteSelected();
}

void PartyAddressPage::DeleteSelected() {
    if (!m_list || m_new[m_shown] || m_modified[m_shown])
        return;
    const PUniqueT<int> selected = m_list->GetSelected();
    if (selected.GetSize() == 0)
        return;
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    const int32_t pos = selected[0];
    if (copy.RePos(pos) < 0 || !copy.IsSupprimable(this, true, true) || !copy.DeleteOne(pos))
        return;
    Restrict(m_shown);
    LoadAddress(m_shown, copy.GetFirst());
    BindKind(m_shown);
    m_view.SetModified(TRUE);
}

} // namespace tx::parties
