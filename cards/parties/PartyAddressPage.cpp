#include "cards/parties/PartyAddressPage.h"

#include "cards/parties/ClientView.h"
#include "cards/parties/PageListMenu.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/GridLayoutStore.h"

#include <QAbstractScrollArea>

namespace tx::parties {

namespace {

enum : UINT { kAddressListPlace = 27208, kAddressMenu = 20635 };
constexpr UINT kAddressMenuCommands[] = {PartyAddressPage::kAdd, PartyAddressPage::kSave,
                                         PartyAddressPage::kDelete};
constexpr uint32_t kAddressListColumns[] = {31102, 31103, 31104};
constexpr AddressPageIds kCustomerAddressIds{
    4188, {26727, 26733, 26974, 26858, 26859, 26850}, 27655, 27656, "Grilles/Client/Adresses"};
// The tables whose fields the list's display properties never offer as columns.
const std::vector<uint32_t> kHiddenTables{1190, 1427};

// The list of addresses is only read: choosing a row shows its address; Insert and Delete add
// and delete an address; the right click opens the list's menu.
class AddressListMsg : public EGridMsg {
public:
    explicit AddressListMsg(PartyAddressPage& page) : m_page(page) {}

    bool IsEditCol(uint32_t) override { return false; }
    void OnSetFocusLine(int, uint32_t) override { m_page.OnRowSelected(); }
    bool OnKeyDown(UINT key) override {
        if (key != VK_INSERT && key != VK_DELETE)
            return false;
        if (m_page.IsListCommandEnabled(key == VK_INSERT))
            m_page.RunCommand(key == VK_INSERT ? PartyAddressPage::kAdd
                                               : PartyAddressPage::kDelete);
        return true;
    }
    void OnMenu(int, CPoint point) override { m_page.ShowMenu(point); }

private:
    PartyAddressPage& m_page;
};

} // namespace

PartyAddressPage::PartyAddressPage(CFichiersView& view, PartyCard& party, const AddressPageIds& ids)
    : AddressZonePage(view, party, ids.templateId, ids.zone), m_ids(ids),
      m_handler(std::make_unique<AddressListMsg>(*this)) {}
PartyAddressPage::~PartyAddressPage() {
    SaveLayout();
}

CCliAdresse::CCliAdresse(CClientView& card) : PartyAddressPage(card, card, kCustomerAddressIds) {}

std::vector<uint32_t> PartyAddressPage::ListColumns() {
    return {std::begin(kAddressListColumns), std::end(kAddressListColumns)};
}

BOOL PartyAddressPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindZone(true);
    tx::windows::CreateInPlaceOf(m_list, *this, kAddressListPlace);
    m_list.SetReadOnly(true);
    m_list.SetModeInsert(false);
    m_list.AttachMsg(m_handler.get());
    m_list.AttachData(&m_party.Copies().addresses);
    IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts();
    if (layouts == nullptr || !layouts->Load(m_list, m_ids.layoutName))
        for (uint32_t column : ListColumns())
            m_list.AddCol(column);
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
    if (!m_list.IsWindow())
        return;
    m_filling = true;
    m_list.Reset();
    int row = EGrid::kNoRow;
    for (int r = 0; r < m_list.GetRowCount(); ++r)
        if (m_pos[m_shown] >= 0 && m_list.GetRowPosition(r) == m_pos[m_shown])
            row = r;
    if (row != EGrid::kNoRow)
        m_list.SetFocusLine(row);
    m_filling = false;
}

int32_t PartyAddressPage::SelectedPosition() const {
    const int row = m_list.IsWindow() ? m_list.GetFocusRow() : EGrid::kNoRow;
    return row >= 0 ? m_list.GetRowPosition(row) : -1;
}

void PartyAddressPage::OnRowSelected() {
    const int32_t chosen = SelectedPosition();
    if (m_filling || chosen < 0 || chosen == m_pos[m_shown])
        return;
    // What was being typed is kept before another address is shown.
    SaveAddress(m_shown);
    LoadAddress(m_shown, chosen);
    BindKind(m_shown);
}

void PartyAddressPage::ShowMenu(CPoint point) {
    QWidget* view = m_list.GetWidget();
    if (view == nullptr)
        return;
    if (auto* area = qobject_cast<QAbstractScrollArea*>(view))
        view = area->viewport();
    const UINT chosen = TrackPageMenu(
        *view, point, kAddressMenu, kAddressMenuCommands,
        [this](UINT id) { return IsCommandEnabled(id); }, m_view);
    if (chosen == kProperties)
        RunCommand(kProperties);
    else if (chosen != 0)
        m_view.SendMessage(WM_COMMAND, chosen);
}

void PartyAddressPage::SaveLayout() {
    if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts(); layouts && m_list.IsWindow())
        layouts->Save(m_list, m_ids.layoutName);
}

bool PartyAddressPage::IsListCommandEnabled(bool add) const {
    if (m_new[m_shown] || m_modified[m_shown])
        return false;
    return add || SelectedPosition() >= 0;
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
    if (id == kProperties) {
        if (IEditGridLayouts* layouts = tx::windows::GetEditGridLayouts())
            layouts->ShowProperties(m_list, m_ids.layoutName, &m_view, kHiddenTables);
        FillList();
    } else if (id == kAdd)
        NewAddress();
    else if (id == kSave)
        SaveAddress(Shown());
    else
        DeleteSelected();
}

void PartyAddressPage::DeleteSelected() {
    const int32_t pos = SelectedPosition();
    if (pos < 0 || m_new[m_shown] || m_modified[m_shown])
        return;
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    if (copy.RePos(pos) < 0 || !copy.IsSupprimable(this, true, true) || !copy.DeleteOne(pos))
        return;
    Restrict(m_shown);
    LoadAddress(m_shown, copy.GetFirst());
    BindKind(m_shown);
    m_view.SetModified(TRUE);
}

} // namespace tx::parties
