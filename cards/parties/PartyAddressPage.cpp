/*
 * Edits a party's billing and delivery addresses in the card's working copy, one kind on screen at
 * a time. For each kind the page keeps a position in that copy, -1 when it has none there yet, and
 * marks for new, modified and following addresses. Reload loads one address of each kind and shows
 * one of them; choosing another row or kind, or leaving the page, first saves what was typed.
 * While the party is new, its first address is also copied to the other kind.
 */
#include "cards/parties/PartyAddressPage.h"

#include "cards/parties/ClientView.h"

namespace tx::parties {

namespace {

enum : UINT { kAddressListPlace = 27208, kAddressMenu = 20635 };
constexpr UINT kAddressMenuCommands[] = {PartyAddressPage::kAdd, PartyAddressPage::kSave,
                                         PartyAddressPage::kDelete};
constexpr uint32_t kAddressListColumns[] = {31102, 31103, 31104};
constexpr AddressPageIds kCustomerAddressIds{
    4188, {26727, 26733, 26974, 26858, 26859, 26850}, 27655, 27656, "Grilles/Client/Adresses"};

} // namespace

PartyAddressPage::PartyAddressPage(CFichiersView& view, PartyCard& party, const AddressPageIds& ids)
    : AddressZonePage(view, party, ids.templateId, ids.zone), m_ids(ids), m_list(ids.layoutName) {}
PartyAddressPage::~PartyAddressPage() = default;

CCliAdresse::CCliAdresse(CClientView& card) : PartyAddressPage(card, card, kCustomerAddressIds) {}

std::vector<uint32_t> PartyAddressPage::ListColumns() {
    return {std::begin(kAddressListColumns), std::end(kAddressListColumns)};
}

BOOL PartyAddressPage::OnInitDialog() {
    RecordPage::OnInitDialog();
    BindZone(true);
    // Leaving a new party's first address gives it to the other kind as well.
    if (m_text)
        m_text->onLeft = [this] { CopyFirstAddress(); };
    // The vector of columns is a temporary that lasts until Create returns, which is as long as
    // Create reads it. The key hook checks the command itself, as no greyed menu entry stands in
    // its way.
    m_list.Create(*this, kAddressListPlace, &m_party.Copies().addresses, ListColumns(),
                  {[this] { OnRowSelected(); },
                   [this](bool insert) {
                       if (IsListCommandEnabled(insert))
                           RunCommand(insert ? kAdd : kDelete);
                   },
                   [this](CPoint point) { ShowMenu(point); }});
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
        // The principal address is preferred; a kind without one shows the first of its addresses.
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
    // A new party is typed from its billing address, whichever kind the last one showed.
    BindKind(m_view.GetPosition() == -1 ? kBilling : m_shown);
}

void PartyAddressPage::OnKindShown(Kind kind) {
    if (CWnd* group = GetDlgItem(m_ids.kindOneGroup))
        group->ShowWindow(kind == kBilling ? SW_SHOW : SW_HIDE);
    if (CWnd* group = GetDlgItem(m_ids.kindZeroGroup))
        group->ShowWindow(kind == kDelivery ? SW_SHOW : SW_HIDE);
    FillList();
}

void PartyAddressPage::FillList() {
    // Set again here because Reload may have restricted the same copy to the other kind.
    Restrict(m_shown);
    m_list.Fill(m_pos[m_shown]);
}

void PartyAddressPage::OnRowSelected() {
    // Read before anything is saved, since FillList, run by OnAddressSaved, moves the chosen row.
    // Choosing the address already shown does nothing, so it is not loaded over the typing.
    const int32_t chosen = m_list.Chosen();
    if (chosen < 0 || chosen == m_pos[m_shown])
        return;
    // What was being typed is kept before another address is shown.
    SaveAddress(m_shown);
    LoadAddress(m_shown, chosen);
    BindKind(m_shown);
}

void PartyAddressPage::ShowMenu(CPoint point) {
    m_list.ShowMenu(
        point, kAddressMenu, kAddressMenuCommands, [this](UINT id) { return IsCommandEnabled(id); },
        m_view);
}

bool PartyAddressPage::IsListCommandEnabled(bool add) const {
    // An address being typed has to be saved before another is added or one is deleted.
    if (m_new[m_shown] || m_modified[m_shown])
        return false;
    return add || m_list.Chosen() >= 0;
}

void PartyAddressPage::OnRadio(UINT id) {
    const Kind kind = id == m_zone.kindOneRadio ? kBilling : kDelivery;
    if (kind == m_shown)
        return;
    // Must run while m_shown is still the kind being left, as it copies from that kind to the
    // other.
    CopyFirstAddress();
    SaveAddress(m_shown);
    BindKind(kind);
}

void PartyAddressPage::ShowKind(Kind kind) {
    OnRadio(kind == kBilling ? m_zone.kindOneRadio : m_zone.kindZeroRadio);
}

void PartyAddressPage::NewAddress() {
    // Saved first, because the buffer it occupies is cleared just below.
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
    // Saving an address of the hidden kind changes none of the rows listed.
    if (kind == m_shown)
        FillList();
}

bool PartyAddressPage::SavePending() {
    if (!IsWindow())
        return true;
    CopyFirstAddress();
    // The first result is kept in a variable so that billing is saved even when delivery fails; a
    // plain && of the two calls would skip it.
    const bool delivery = SaveAddress(kDelivery);
    return SaveAddress(kBilling) && delivery;
}

void PartyAddressPage::CopyFirstAddress() {
    if (m_view.GetPosition() != -1)
        return;
    // Comes before the addresses are read, so that the copy takes the text as it now stands.
    TakeTyping();
    const Kind other = m_shown == kBilling ? kDelivery : kBilling;
    const tx::rec::Adresses shown = Address(m_shown);
    tx::rec::Adresses copy = Address(other);
    const bool untouched =
        copy.Adresse().empty() && copy.CodePostal().empty() && copy.Ville().empty();
    // The other kind is filled only while it has no position in the copy and is either blank or an
    // earlier copy. With billing "12 rue Haute" copied to delivery, a correction to "14 rue Haute"
    // follows there too, but a filled delivery address not marked as following is left alone.
    if (shown.Adresse().empty() || m_pos[other] >= 0 || !(untouched || m_follows[other]))
        return;
    // The whole address: a foreign one, whose town the towns do not give, keeps its postcode,
    // town and country too.
    copy.SetAdresse(shown.Adresse());
    copy.SetCodePostal(shown.CodePostal());
    copy.SetVille(shown.Ville());
    copy.SetPays(shown.Pays());
    m_new[other] = m_follows[other] = true;
}

bool PartyAddressPage::IsCommandEnabled(UINT id) const {
    // Saving needs only a pending address, even with the page hidden; adding and deleting need the
    // page visible and nothing half typed.
    if (id == kSave)
        return IsWindow() && IsPending(m_shown);
    return IsWindow() && IsWindowVisible() && IsListCommandEnabled(id == kAdd);
}

// Any id other than the three tested deletes the chosen address, so a new command needs its own
// branch before the last.
void PartyAddressPage::RunCommand(UINT id) {
    if (id == kProperties)
        m_list.ShowProperties(m_view);
    else if (id == kAdd)
        NewAddress();
    else if (id == kSave)
        SaveAddress(Shown());
    else
        DeleteSelected();
}

void PartyAddressPage::DeleteSelected() {
    const int32_t pos = m_list.Chosen();
    // Repeats the menu's condition, since RunCommand does not check it.
    if (pos < 0 || m_new[m_shown] || m_modified[m_shown])
        return;
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    // The order counts: the copy is moved to the record, asked whether it can go, and only then
    // told to delete it.
    if (copy.RePos(pos) < 0 || !copy.IsSupprimable(this, true, true) || !copy.DeleteOne(pos))
        return;
    Restrict(m_shown);
    // m_pos must not keep the deleted position, so the first address left of the kind is loaded
    // instead.
    LoadAddress(m_shown, copy.GetFirst());
    BindKind(m_shown);
    m_view.SetModified(TRUE);
}

} // namespace tx::parties
