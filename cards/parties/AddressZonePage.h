// The address zone of a customer's or supplier's page: one address of each kind (billing or
// delivery, order or pick-up) edited in a buffer of the page and written into the card's
// addresses working copy, with its postal code looked up among the towns of its country, its
// country, its undeliverable-mail box and its "Code Postal  :" link to the map. The addresses
// page edits the party's own addresses in it; the contacts page the addresses of a contact.
#pragma once

#include "cards/parties/ClientPage.h"
#include "cards/parties/PartyCard.h"
#include "dictionary/rec/Adresses.h"

#include <array>

class EEditComboCP;

namespace tx::parties {

// The zone's controls in a page's template.
struct AddressZoneIds {
    UINT kindOneRadio, kindZeroRadio;
    UINT text;
    UINT kindOnePostal, kindZeroPostal;
    UINT city;
};

class AddressZonePage : public RecordPage {
public:
    // Address kind 1 is the billing or order address, 0 the delivery or pick-up address.
    enum Kind : uint8_t { kDelivery = 0, kBilling = 1 };

    AddressZonePage(CFichiersView& view, PartyCard& party, UINT templateId,
                    const AddressZoneIds& ids);

    // The pending address of `kind` into the working copy; false when it could not be written.
    bool SaveAddress(Kind kind);
    // The address shown, on the map (nothing while the map is not installed).
    void ShowOnMap();

    Kind Shown() const { return m_shown; }
    int32_t Position(Kind kind) const { return m_pos[kind]; }
    bool IsPending(Kind kind) const;

protected:
    // Binds the zone's controls, with the principal box when `principal`; before Reload.
    void BindZone(bool principal);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    // The kind radio `id` clicked.
    virtual void OnRadio(UINT id);
    // The zone now shows `kind`.
    virtual void OnKindShown(Kind) {}
    // An address of the zone was typed in or changed.
    virtual void OnAddressTyped() {}
    // An address of `kind` was written into the working copy.
    virtual void OnAddressSaved(Kind) {}
    // Whether the delivery address's country may be changed now.
    virtual bool TakesDeliveryCountry() const;

    unsigned char* Buffer(Kind kind) { return m_buffers[kind].bytes.data(); }
    tx::rec::Adresses Address(Kind kind) { return tx::rec::Adresses(Buffer(kind)); }
    // Points the edits at the buffer of `kind` and shows it.
    void BindKind(Kind kind);
    // The address at `pos` of the working copy becomes the one of `kind`; an empty one (of
    // the party's country) when there is none there.
    void LoadAddress(Kind kind, int32_t pos);
    // The first principal address of `kind` in the working copy: position or -1.
    int32_t FirstPrincipal(Kind kind, int32_t except = -1);
    void ClearBuffer(Kind kind);
    void Restrict(Kind kind);
    // What is being typed in the zone's edits goes into the buffer shown.
    virtual void TakeTyping();
    void Typed();
    void OnCountryChosen();
    // The postal code shown was found among the towns: the address takes its town and country.
    void TownChosen();

    PartyCard& m_party;
    const AddressZoneIds& m_zone;
    // Each buffer aligned for the country number its postal-code lookup reads in place.
    struct alignas(int16_t) AddressBuffer {
        std::array<unsigned char, tx::rec::Adresses::kBufferLength> bytes{};
    };
    std::array<AddressBuffer, 2> m_buffers{};
    int32_t m_pos[2] = {-1, -1};
    bool m_new[2] = {false, false};
    bool m_modified[2] = {false, false};
    // A new party's address of this kind is a copy of the other kind's, not typed since: it
    // follows what is typed there.
    bool m_follows[2] = {false, false};
    Kind m_shown = kBilling;
    PageEdit* m_text = nullptr;
    PageEdit* m_city = nullptr;
    EEditComboCP* m_postal[2] = {nullptr, nullptr};
    EButton* m_undeliverable = nullptr;
    EButton* m_principal = nullptr;
};

} // namespace tx::parties
