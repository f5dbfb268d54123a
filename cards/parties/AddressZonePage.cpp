/*
 * Edits one address of each kind in two page buffers and writes them into the card's addresses
 * working copy. LoadAddress fills a buffer, BindKind points the shared edits at it, Typed marks it
 * as new or modified, and SaveAddress inserts or updates it according to those marks. Address
 * returns a view on the buffer, so its setters change the pending address directly. The working
 * copy belongs to the card, and FirstPrincipal, LoadAddress and SaveAddress move its current
 * record, so callers must not rely on it staying put.
 */
#include "cards/parties/AddressZonePage.h"

#include "cards/parties/PartyChoices.h"
#include "cards/parties/ReferenceCard.h"
#include "resources/StringIds.h"
#include "windows/ControlTips.h"
#include "windows/MapRequest.h"
#include "windows/controls/CompositeKeyEdits.h"

#include <QWidget>
#include <cstring>

namespace tx::parties {

namespace {

enum : UINT {
    kAddressUndeliverable = 26682,
    kAddressPrincipal = 26680,
    kAddressCountry = 26864,
    // "Code Postal  :", which shows the address on the map.
    kAddressMapLink = 26305,
    // "...", beside the kind of a contact's address: another address of the party.
    kAddressPick = 27320,
};

using AddressRec = tx::rec::Adresses;

// A postal code looked up among the towns that says when its text changes, typed or pasted.
class PostalCodeEdit : public EEditComboCP {
public:
    std::function<void()> onTyped;

protected:
    void OnTextChanged() override {
        EEditComboCP::OnTextChanged();
        // Text set while g_LockNotify is on must not mark the address as typed.
        if (onTyped && !EControl::g_LockNotify)
            onTyped();
    }
};

} // namespace

AddressZonePage::AddressZonePage(CFichiersView& view, PartyCard& party, UINT templateId,
                                 const AddressZoneIds& ids)
    : RecordPage(view, templateId), m_party(party), m_zone(ids) {}

void AddressZonePage::BindZone(bool principal) {
    // Each kind has its own postal edit because the lookup reads the country in place from that
    // kind's buffer; the other edits are shared and rebound by BindKind.
    for (Kind kind : {kBilling, kDelivery}) {
        const UINT id = kind == kBilling ? m_zone.kindOnePostal : m_zone.kindZeroPostal;
        auto* postal = BindBufferText<PostalCodeEdit>(
            id, reinterpret_cast<char*>(Buffer(kind)) + AddressRec::kCodePostalOffset,
            AddressRec::kCodePostalWidth);
        if (!postal)
            continue;
        // A postal code is sought among the towns of its address's country.
        BindPostalLookup(*postal, Buffer(kind) + AddressRec::kPaysOffset);
        postal->onTyped = [this] { Typed(); };
        m_postal[kind] = postal;
    }
    m_text = BindBufferEdit(m_zone.text,
                            reinterpret_cast<char*>(Buffer(kBilling)) + AddressRec::kAdresseOffset,
                            AddressRec::kAdresseWidth);
    m_city = BindBufferEdit(m_zone.city,
                            reinterpret_cast<char*>(Buffer(kBilling)) + AddressRec::kVilleOffset,
                            AddressRec::kVilleWidth);
    m_undeliverable =
        BindBufferFlag(kAddressUndeliverable, Buffer(kBilling) + AddressRec::kIncompleteOffset);
    if (principal)
        m_principal =
            BindBufferFlag(kAddressPrincipal, Buffer(kBilling) + AddressRec::kDefautOffset);
    for (PageEdit* edit : {m_text, m_city})
        if (edit)
            edit->onTyped = [this] { Typed(); };
    // The keyboard goes through the zone as it is laid out: the kind, the pick of another
    // address, the principal mark, the address, the postcode and its map link, the town, the
    // country, the undeliverable mark.
    const auto item = [this](UINT id) { return GetDlgItem(int(id)); };
    // Controls the page does not have are skipped, and each widget is chained to the last one
    // found.
    QWidget* previous = nullptr;
    for (CWnd* field : std::initializer_list<CWnd*>{
             item(m_zone.kindOneRadio), item(m_zone.kindZeroRadio), item(kAddressPick), m_principal,
             m_text, item(kAddressMapLink), m_postal[kBilling], m_postal[kDelivery], m_city,
             item(kAddressCountry), m_undeliverable})
        if (QWidget* widget = field ? field->GetWidget() : nullptr) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    tx::windows::SetItemTip(*this, kAddressMapLink, tx::res::ids::kGeolocalisation);
    ShowCountries(*this, kAddressCountry);
    CheckOne({m_zone.kindOneRadio, m_zone.kindZeroRadio}, m_zone.kindOneRadio);
}

// Narrows the working copy to this party's addresses of one kind; the range stays set after the
// call.
void AddressZonePage::Restrict(Kind kind) {
    m_party.Copies().addresses.SetRangeType(m_party.Code(), m_party.Copies().Owner(), kind);
}

// Leaves the copy on the address found. With principal addresses at positions 3 and 7, an `except`
// of 3 gives 7; the default of -1 excludes none.
int32_t AddressZonePage::FirstPrincipal(Kind kind, int32_t except) {
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    Restrict(kind);
    for (int32_t pos = copy.GetFirst(); pos >= 0; pos = copy.GetNext())
        if (copy.Rec().Defaut() && pos != except)
            return pos;
    return -1;
}

void AddressZonePage::ClearBuffer(Kind kind) {
    std::memset(Buffer(kind), 0, AddressRec::kBufferLength);
    // The country comes from the card record's block for this kind, so even an empty address has
    // one for the postal lookup.
    Address(kind).SetPays(PartyWorkCopies::BlockCountry(m_view.GetRecordBuffer(), kind));
}

void AddressZonePage::LoadAddress(Kind kind, int32_t pos) {
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    // The marks of the former address are dropped with its content, so a pending address must be
    // saved before another is loaded.
    m_new[kind] = m_modified[kind] = m_follows[kind] = false;
    // A position that cannot be reached becomes -1, so a later save inserts instead of updating.
    m_pos[kind] = pos >= 0 && copy.RePos(pos) >= 0 ? pos : -1;
    if (m_pos[kind] >= 0)
        std::memcpy(Buffer(kind), copy.GetBuffer(), AddressRec::kBufferLength);
    else
        ClearBuffer(kind);
}

void AddressZonePage::BindKind(Kind kind) {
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
    // Both postal edits stay bound to their own buffers; only the one of the kind shown is
    // visible.
    for (Kind k : {kBilling, kDelivery})
        if (m_postal[k])
            m_postal[k]->ShowWindow(k == kind ? SW_SHOW : SW_HIDE);
    CheckOne({m_zone.kindOneRadio, m_zone.kindZeroRadio},
             kind == kBilling ? m_zone.kindOneRadio : m_zone.kindZeroRadio);
    SelectCountry(*this, kAddressCountry, Address(kind).Pays());
    Redisplay();
    OnKindShown(kind);
}

BOOL AddressZonePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The kind radios differ from one card's template to the other's.
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == m_zone.kindOneRadio || id == m_zone.kindZeroRadio)) {
        OnRadio(id);
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && id == kAddressCountry) {
        OnCountryChosen();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && id == kAddressMapLink) {
        ShowOnMap();
        return TRUE;
    }
    return RecordPage::OnCommand(wParam, lParam);
}

LRESULT AddressZonePage::RelayToCardView(WPARAM wParam, LPARAM lParam) {
    const LRESULT result = RecordPage::RelayToCardView(wParam, lParam);
    // Only the postal edit of the kind shown leads to a town; messages of the hidden one are just
    // relayed.
    if (UINT(wParam) == (m_shown == kBilling ? m_zone.kindOnePostal : m_zone.kindZeroPostal))
        TownChosen();
    return result;
}

void AddressZonePage::TownChosen() {
    std::string city;
    int16_t country = 0;
    if (!m_postal[m_shown] ||
        !ChosenTown(*m_postal[m_shown], Address(m_shown).CodePostal(), city, country))
        return;
    AddressRec shown = Address(m_shown);
    shown.SetVille(city);
    shown.SetPays(country);
    // A new party's other address takes the same town while it has none of its own.
    const Kind other = m_shown == kBilling ? kDelivery : kBilling;
    // Card position -1 is a party not yet saved, and m_pos -1 an address not yet in the working
    // copy. Only postal code, town and country are copied, not the address lines.
    if (m_view.GetPosition() == -1 && m_pos[other] < 0 && Address(other).CodePostal().empty()) {
        AddressRec copy = Address(other);
        copy.SetCodePostal(shown.CodePostal());
        copy.SetVille(city);
        copy.SetPays(country);
        // m_new makes SaveAddress insert the copy; m_follows marks it as derived until Typed runs
        // for that kind.
        m_new[other] = m_follows[other] = true;
    }
    Typed();
    Redisplay();
    SelectCountry(*this, kAddressCountry, country);
    m_party.BillingTownChosen(Address(kBilling).Pays(), Address(kBilling).CodePostal());
}

void AddressZonePage::OnRadio(UINT id) {
    const Kind kind = id == m_zone.kindOneRadio ? kBilling : kDelivery;
    if (kind != m_shown) {
        // The typing must reach the buffer of the old kind before BindKind moves the edits to the
        // other one.
        TakeTyping();
        BindKind(kind);
    }
}

bool AddressZonePage::TakesDeliveryCountry() const {
    // By default a delivery country is taken only when the card already has changes; a page can
    // override this.
    return m_view.IsModified();
}

void AddressZonePage::OnCountryChosen() {
    const std::optional<int16_t> country = ChosenCountry(*this, kAddressCountry);
    const bool allowed = m_shown == kBilling || TakesDeliveryCountry();
    if (!country || !allowed || *country == Address(m_shown).Pays()) {
        // A refused or unchanged choice puts the list back on the buffer's country.
        SelectCountry(*this, kAddressCountry, Address(m_shown).Pays());
        return;
    }
    Address(m_shown).SetPays(*country);
    Typed();
}

void AddressZonePage::Typed() {
    m_follows[m_shown] = false;
    // The first change decides the mark: position 4 gives modified, -1 gives new. Later changes
    // keep it until a save or load clears it.
    if (!m_new[m_shown] && !m_modified[m_shown])
        (m_pos[m_shown] >= 0 ? m_modified : m_new)[m_shown] = true;
    m_view.SetModified(TRUE);
    OnAddressTyped();
}

bool AddressZonePage::IsPending(Kind kind) const {
    if (!m_new[kind] && !m_modified[kind])
        return false;
    // The record view takes a mutable pointer, hence the cast; only its getters are used here.
    const AddressRec address(const_cast<unsigned char*>(m_buffers[kind].bytes.data()));
    // A mark alone is not enough: a new address where only the country was chosen has no lines,
    // postal code or town, and is not pending.
    return !address.Adresse().empty() || !address.CodePostal().empty() || !address.Ville().empty();
}

void AddressZonePage::TakeTyping() {
    for (EEdit* edit : std::initializer_list<EEdit*>{m_text, m_city, m_postal[m_shown]})
        if (edit)
            edit->ValidateOnLeave(edit);
}

bool AddressZonePage::SaveAddress(Kind kind) {
    // The text being typed counts, as leaving the field would take it.
    if (kind == m_shown)
        TakeTyping();
    if (!m_new[kind] && !m_modified[kind])
        return true;
    StampedAddressesTemp& copy = m_party.Copies().addresses;
    const CardStamp& stamp = m_party.Copies().Stamp();
    // A modified address whose position cannot be reached goes on to the insertion below.
    if (m_modified[kind] && m_pos[kind] >= 0 && copy.RePos(m_pos[kind]) >= 0) {
        std::memcpy(copy.GetBuffer(), Buffer(kind), AddressRec::kBufferLength);
        if (copy.Update(m_pos[kind]) < 0)
            return false;
    } else {
        // An empty address is no failure: nothing is inserted and its mark stays.
        if (!IsPending(kind))
            return true;
        AddressRec address = Address(kind);
        // Owner, kind and stamp go into the page buffer first, so that the copy below carries them
        // into the new record.
        address.SetTypeTiers(m_party.Copies().Owner());
        address.SetCodeTiers(m_party.Code());
        address.SetTypeAdresse(kind);
        address.SetDateModif(stamp.date);
        address.SetHeureModif(stamp.RecordTime());
        std::memcpy(copy.GetBuffer(), Buffer(kind), AddressRec::kBufferLength);
        const int32_t pos = copy.Insert();
        if (pos < 0)
            return false;
        // The address now has a position, so its next change is an update and not a second
        // insertion.
        m_pos[kind] = pos;
    }
    // Taken back before FirstPrincipal, which moves the working copy to another record.
    std::memcpy(Buffer(kind), copy.GetBuffer(), AddressRec::kBufferLength);
    if (Address(kind).Defaut()) {
        // A new principal address takes the mark off the other one found for its kind; passing its
        // own position keeps it from finding itself.
        const int32_t previous = FirstPrincipal(kind, m_pos[kind]);
        if (previous >= 0 && copy.RePos(previous) >= 0) {
            copy.Rec().SetDefaut(0);
            copy.Update(previous);
        }
    }
    m_new[kind] = m_modified[kind] = false;
    OnAddressSaved(kind);
    return true;
}

void AddressZonePage::ShowOnMap() {
    // The address being typed is the one shown.
    for (PageEdit* edit : {m_text, m_city})
        if (edit)
            edit->ValidateOnLeave(edit);
    const AddressRec address = Address(m_shown);
    // The length goes along because a string_view need not end with a zero.
    const auto text = [](std::string_view v) { return Chaine(v.data(), int(v.size())); };
    tx::windows::ShowOnMap(this, {address.Pays(), text(address.Ville()), text(address.CodePostal()),
                                  text(address.Adresse())});
}

} // namespace tx::parties
