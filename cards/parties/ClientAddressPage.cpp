/*
 * Edits a customer's billing and delivery addresses through one set of controls and two record
 * buffers, one for each kind. Typing marks the shown kind as new or modified; SaveAddress reads
 * these marks to insert into or update the card's temporary copy of the addresses, not the table
 * itself. Changing kind saves the shown address first and then binds the controls to the other
 * buffer. The temporary copy has a single range and a single current record shared by all methods
 * here, so each one sets its range or position before reading.
 */
#include "cards/parties/ClientAddressPage.h"

#include "cards/parties/ClientView.h"
#include "dictionary/rec/Client.h"
#include "windows/InPlaceControl.h"
#include "windows/controls/DataListCtrl.h"

#include <cstring>

namespace tx::parties {

namespace {

enum : UINT {
    kBillingRadio = 26727,
    kDeliveryRadio = 26733,
    kText = 26974,
    kBillingPostal = 26858,
    kDeliveryPostal = 26859,
    kCity = 26850,
    kUndeliverable = 26682,
    kPrincipal = 26680,
    kBillingGroup = 27655,
    kDeliveryGroup = 27656,
    kListPlace = 27208,
};
constexpr uint32_t kListColumns[] = {31102, 31103, 31104};
constexpr uint8_t kCustomerOwner = 0;

using AddressRec = tx::rec::Adresses;

} // namespace

BEGIN_MESSAGE_MAP(CCliAdresse, ClientPage)
ON_COMMAND_RANGE(kDeliveryRadio, kDeliveryRadio, OnRadio)
ON_COMMAND_RANGE(kBillingRadio, kBillingRadio, OnRadio)
END_MESSAGE_MAP()

CCliAdresse::CCliAdresse(CClientView& card) : ClientPage(card, 4188) {}
CCliAdresse::~CCliAdresse() = default;

BOOL CCliAdresse::OnInitDialog() {
    ClientPage::OnInitDialog();
    // Each kind has its own postcode edit that stays bound to its own buffer. The other controls
    // are shared and start on the billing buffer, until BindKind moves them.
    for (Kind kind : {kBilling, kDelivery}) {
        const UINT id = kind == kBilling ? kBillingPostal : kDeliveryPostal;
        m_postal[kind] = BindBufferEdit(
            id, reinterpret_cast<char*>(Buffer(kind)) + AddressRec::kCodePostalOffset,
            AddressRec::kCodePostalWidth);
    }
    m_text = BindBufferEdit(kText,
                            reinterpret_cast<char*>(Buffer(kBilling)) + AddressRec::kAdresseOffset,
                            AddressRec::kAdresseWidth);
    m_city =
        BindBufferEdit(kCity, reinterpret_cast<char*>(Buffer(kBilling)) + AddressRec::kVilleOffset,
                       AddressRec::kVilleWidth);
    m_undeliverable =
        BindBufferFlag(kUndeliverable, Buffer(kBilling) + AddressRec::kIncompleteOffset);
    m_principal = BindBufferFlag(kPrincipal, Buffer(kBilling) + AddressRec::kDefautOffset);
    for (PageEdit* edit : {m_text, m_city, m_postal[0], m_postal[1]})
        if (edit)
            edit->onTyped = [this] { Typed(); };
    {
        m_list = std::make_unique<EDataListCtrl>();
        tx::windows::CreateInPlaceOf(*m_list, *this, kListPlace);
        m_list->SetColumns(&m_card.Copies().addresses,
                           std::vector<uint32_t>(std::begin(kListColumns), std::end(kListColumns)));
    }
    CheckOne({kBillingRadio, kDeliveryRadio}, kBillingRadio);
    // Reload comes last because it binds, shows and fills the controls created above.
    Reload();
    return TRUE;
}

BOOL CCliAdresse::OnKillActive() {
    SavePending();
    return ClientPage::OnKillActive();
}

// The range stays on the shared copy after the call, so a method that walks or lists one kind must
// call this first; the previous caller may have left the other kind selected.
void CCliAdresse::Restrict(Kind kind) {
    m_card.Copies().addresses.SetRangeType(m_card.Code(), kCustomerOwner, kind);
}

// Returns the position of the first address of `kind` flagged as default, leaving out `except`, or
// -1. SaveAddress passes the address it has just written as `except`, to find another one that
// still has the flag.
int32_t CCliAdresse::FirstPrincipal(Kind kind, int32_t except) {
    CCliAdressesTemp& copy = m_card.Copies().addresses;
    Restrict(kind);
    for (int32_t pos = copy.GetFirst(); pos >= 0; pos = copy.GetNext())
        if (copy.Rec().Defaut() && pos != except)
            return pos;
    return -1;
}

// A blank address still gets the country of the customer's matching block, so a cleared buffer is
// not all zeros.
void CCliAdresse::ClearBuffer(Kind kind) {
    std::memset(Buffer(kind), 0, AddressRec::kBufferLength);
    const tx::rec::Client customer(m_card.GetRecordBuffer());
    Address(kind).SetPays(kind == kBilling ? customer.PaysFact() : customer.PaysLiv());
}

void CCliAdresse::Reload() {
    if (!IsWindow() || !m_card.GetRecordBuffer())
        return;
    CCliAdressesTemp& copy = m_card.Copies().addresses;
    for (Kind kind : {kBilling, kDelivery}) {
        // Reloading drops whatever was typed and not saved, for both kinds.
        m_new[kind] = m_modified[kind] = false;
        m_pos[kind] = FirstPrincipal(kind);
        // Without a default address the first of the kind is taken. If billing addresses stand at
        // 3 and 7 and only 7 is flagged, 7 is loaded; if neither is, the first in the range is.
        if (m_pos[kind] < 0) {
            Restrict(kind);
            m_pos[kind] = copy.GetFirst();
        }
        // RePos brings the record into the copy's buffer, so it has to succeed before the bytes
        // are taken.
        if (m_pos[kind] >= 0 && copy.RePos(m_pos[kind]) >= 0)
            std::memcpy(Buffer(kind), copy.GetBuffer(), AddressRec::kBufferLength);
        else {
            m_pos[kind] = -1;
            ClearBuffer(kind);
            // A new customer's first addresses are its principal ones.
            Address(kind).SetDefaut(m_card.GetPosition() == -1 ? 1 : 0);
        }
    }
    BindKind(m_shown);
}

// Points the shared controls at the buffer of `kind` and swaps the postcode edits and group boxes.
// It saves nothing, so callers that leave an edited address must call SaveAddress beforehand.
void CCliAdresse::BindKind(Kind kind) {
    m_shown = kind;
    char* buffer = reinterpret_cast<char*>(Buffer(kind));
    if (m_text)
        m_text->Bind(kTypeZString, buffer + AddressRec::kAdresseOffset, AddressRec::kAdresseWidth);
    if (m_city)
        m_city->Bind(kTypeZString, buffer + AddressRec::kVilleOffset, AddressRec::kVilleWidth);
    if (m_undeliverable)
        m_undeliverable->Bind(kTypeUInt8, Buffer(kind) + AddressRec::kIncompleteOffset, 1);
    if (m_principal)
        m_principal->Bind(kTypeUInt8, Buffer(kind) + AddressRec::kDefautOffset, 1);
    for (Kind k : {kBilling, kDelivery})
        if (m_postal[k])
            m_postal[k]->ShowWindow(k == kind ? SW_SHOW : SW_HIDE);
    if (CWnd* group = GetDlgItem(kBillingGroup))
        group->ShowWindow(kind == kBilling ? SW_SHOW : SW_HIDE);
    if (CWnd* group = GetDlgItem(kDeliveryGroup))
        group->ShowWindow(kind == kDelivery ? SW_SHOW : SW_HIDE);
    CheckOne({kBillingRadio, kDeliveryRadio}, kind == kBilling ? kBillingRadio : kDeliveryRadio);
    Redisplay();
    FillList();
}

void CCliAdresse::FillList() {
    Restrict(m_shown);
    if (!m_list)
        return;
    m_list->Fill();
    PUniqueT<int> selected;
    // A blank or new address has position -1 and leaves the list without a selection.
    if (m_pos[m_shown] >= 0)
        selected.Add(m_pos[m_shown]);
    m_list->SetSelected(selected);
}

void CCliAdresse::OnRadio(UINT id) {
    const Kind kind = id == kBillingRadio ? kBilling : kDelivery;
    if (kind == m_shown)
        return;
    // Saving must precede BindKind: SaveAddress takes the text still being typed only while `kind`
    // is the one shown, and the controls still write to its buffer.
    SaveAddress(m_shown);
    BindKind(kind);
}

void CCliAdresse::ShowKind(Kind kind) {
    OnRadio(kind == kBilling ? kBillingRadio : kDeliveryRadio);
}

void CCliAdresse::Typed() {
    // The first keystroke decides the mark and later ones leave it alone. A stored address, say at
    // position 12, becomes modified; position -1 makes it new.
    if (!m_new[m_shown] && !m_modified[m_shown])
        (m_pos[m_shown] >= 0 ? m_modified : m_new)[m_shown] = true;
    m_card.SetModified(TRUE);
}

// The country is not looked at, because ClearBuffer fills it in even for an address nobody has
// typed.
bool CCliAdresse::IsPending(Kind kind) const {
    if (!m_new[kind] && !m_modified[kind])
        return false;
    const AddressRec address(const_cast<unsigned char*>(m_buffers[kind].data()));
    return !address.Adresse().empty() || !address.CodePostal().empty() || !address.Ville().empty();
}

// Position -1 and the new mark make the next SaveAddress insert a record. If nothing is typed,
// IsPending is false and no empty address is stored.
void CCliAdresse::NewAddress() {
    SaveAddress(m_shown);
    m_pos[m_shown] = -1;
    ClearBuffer(m_shown);
    m_new[m_shown] = true;
    BindKind(m_shown);
    m_card.SetModified(TRUE);
    if (m_text)
        m_text->SetFocus();
}

// Returns true when there was nothing to save, and false only when the copy refuses the update or
// insertion; the marks are then kept, so a later call tries again.
bool CCliAdresse::SaveAddress(Kind kind) {
    // The text being typed counts, as leaving the field would take it.
    for (PageEdit* edit : {m_text, m_city, m_postal[kind]})
        if (edit && kind == m_shown)
            edit->ValidateOnLeave(edit);
    if (!m_new[kind] && !m_modified[kind])
        return true;
    CCliAdressesTemp& copy = m_card.Copies().addresses;
    const CardStamp& stamp = m_card.Copies().Stamp();
    // If the record can no longer be reached at its position, the address goes through the
    // insertion branch instead.
    if (m_modified[kind] && m_pos[kind] >= 0 && copy.RePos(m_pos[kind]) >= 0) {
        std::memcpy(copy.GetBuffer(), Buffer(kind), AddressRec::kBufferLength);
        if (copy.Update(m_pos[kind]) < 0)
            return false;
    } else {
        if (!IsPending(kind))
            return true;
        // `address` is a view over the page's buffer, so the owner, kind and time stamps set
        // through it are part of the bytes copied just before Insert.
        AddressRec address = Address(kind);
        address.SetTypeTiers(kCustomerOwner);
        address.SetCodeTiers(m_card.Code());
        address.SetTypeAdresse(kind);
        address.SetDateModif(stamp.date);
        address.SetHeureModif(stamp.RecordTime());
        std::memcpy(copy.GetBuffer(), Buffer(kind), AddressRec::kBufferLength);
        const int32_t pos = copy.Insert();
        if (pos < 0)
            return false;
        m_pos[kind] = pos;
    }
    // The record is taken back as written before the default flag is handled, because the search
    // below moves the copy to other records.
    std::memcpy(Buffer(kind), copy.GetBuffer(), AddressRec::kBufferLength);
    // Saving a default address takes the flag from another one of the same kind. If 3 had it and 7
    // is saved with it, 3 is found, cleared and updated.
    if (Address(kind).Defaut()) {
        const int32_t previous = FirstPrincipal(kind, m_pos[kind]);
        if (previous >= 0 && copy.RePos(previous) >= 0) {
            copy.Rec().SetDefaut(0);
            copy.Update(previous);
        }
    }
    m_new[kind] = m_modified[kind] = false;
    if (kind == m_shown)
        FillList();
    return true;
}

bool CCliAdresse::SavePending() {
    if (!IsWindow())
        return true;
    CopyFirstAddress();
    // The delivery result is kept in a variable so that billing is saved even when delivery fails;
    // the two results are joined afterwards.
    const bool delivery = SaveAddress(kDelivery);
    return SaveAddress(kBilling) && delivery;
}

// For a customer not yet stored, the address text of the shown kind is repeated in the other kind
// if that one has neither text nor a stored record. Postcode and town are not copied. The new mark
// makes SavePending insert it.
void CCliAdresse::CopyFirstAddress() {
    if (m_card.GetPosition() != -1)
        return;
    // The field may still hold text not yet in the buffer, and the tests below read the buffer.
    if (m_text)
        m_text->ValidateOnLeave(m_text);
    const Kind other = m_shown == kBilling ? kDelivery : kBilling;
    if (!Address(m_shown).Adresse().empty() && Address(other).Adresse().empty() &&
        m_pos[other] < 0) {
        Address(other).SetAdresse(Address(m_shown).Adresse());
        m_new[other] = true;
    }
}

void CCliAdresse::DeleteSelected() {
    // An address with unsaved changes is not deleted, so both marks are false from here on and the
    // buffer can be replaced without losing typing.
    if (!m_list || m_new[m_shown] || m_modified[m_shown])
        return;
    const PUniqueT<int> selected = m_list->GetSelected();
    if (selected.GetSize() == 0)
        return;
    CCliAdressesTemp& copy = m_card.Copies().addresses;
    const int32_t pos = selected[0];
    // The conditions run in order: the record is made current, then the copy is asked whether it
    // may go, and only then is it deleted.
    if (copy.RePos(pos) < 0 || !copy.IsSupprimable(this, true, true) || !copy.DeleteOne(pos))
        return;
    m_pos[m_shown] = -1;
    Restrict(m_shown);
    // The first remaining address of the kind is shown, default or not. With none left, the page
    // returns to a blank one at position -1.
    const int32_t next = copy.GetFirst();
    if (next >= 0) {
        m_pos[m_shown] = next;
        std::memcpy(Buffer(m_shown), copy.GetBuffer(), AddressRec::kBufferLength);
    } else {
        ClearBuffer(m_shown);
    }
    BindKind(m_shown);
    m_card.SetModified(TRUE);
}

} // namespace tx::parties
