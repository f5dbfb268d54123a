// The addresses page of the customer and supplier cards: the current address of each kind
// (billing or delivery, order or pick-up), edited in a buffer of the page and saved into the
// card's addresses working copy, above the list of the party's addresses of the kind shown. One
// address of each kind may be principal; saving a principal address takes the mark from the
// previous one.
#pragma once

#include "cards/parties/ClientPage.h"
#include "cards/parties/PartyCard.h"
#include "dictionary/rec/Adresses.h"

#include <array>
#include <memory>

class EDataListCtrl;
class EEditComboCP;

namespace tx::parties {

// The controls of an addresses page's template.
struct AddressPageIds {
    UINT templateId;
    UINT kindOneRadio, kindZeroRadio;
    UINT text;
    UINT kindOnePostal, kindZeroPostal;
    UINT city;
    UINT kindOneGroup, kindZeroGroup;
};

class PartyAddressPage : public RecordPage {
public:
    enum : UINT { kAdd = 20470, kSave = 20471, kDelete = 20472 };
    // Address kind 1 is the billing or order address, 0 the delivery or pick-up address.
    enum Kind : uint8_t { kDelivery = 0, kBilling = 1 };

    PartyAddressPage(CFichiersView& view, PartyCard& party, const AddressPageIds& ids);
    ~PartyAddressPage() override;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void Reload() override;

    // Shows the billing or the delivery address, saving the pending one of the other kind.
    void ShowKind(Kind kind);
    // A new address of the kind shown.
    void NewAddress();
    // The pending address of `kind` into the working copy; false when it could not be written.
    bool SaveAddress(Kind kind);
    // Saves both pending addresses (the card does before it saves the customer).
    bool SavePending();
    // Deletes the address selected in the list, after the table's questions.
    void DeleteSelected();
    // A new party's first address also serves as the address of the other kind.
    void CopyFirstAddress();
    // The card's address commands (add, save, delete).
    void RunCommand(UINT id);

    // Whether the list's Insert (add) or Delete may act: not while an address is being typed or
    // changed; Delete only on a chosen address.
    bool IsListCommandEnabled(bool add) const;
    // Whether the list's menu offers `id` (add, save, delete).
    bool IsCommandEnabled(UINT id) const;
    // The address shown, on the map (nothing while the map is not installed).
    void ShowOnMap();

    Kind Shown() const { return m_shown; }
    int32_t Position(Kind kind) const { return m_pos[kind]; }
    bool IsPending(Kind kind) const;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT RelayToCardView(WPARAM wParam, LPARAM lParam) override;
    void OnRadio(UINT id);
    // A country chosen for the address shown.
    void OnCountryChosen();

private:
    unsigned char* Buffer(Kind kind) { return m_buffers[kind].bytes.data(); }
    tx::rec::Adresses Address(Kind kind) { return tx::rec::Adresses(Buffer(kind)); }
    // Points the edits at the buffer of `kind` and shows it.
    void BindKind(Kind kind);
    // The first principal address of `kind` in the working copy (or its first address); -1.
    int32_t FirstPrincipal(Kind kind, int32_t except = -1);
    void ClearBuffer(Kind kind);
    void Restrict(Kind kind);
    void FillList();
    // An address chosen in the list becomes the one shown of its kind.
    void OnRowSelected();
    void Typed();
    // The postal code shown was found among the towns: the address takes its town and country.
    void TownChosen();

    PartyCard& m_party;
    const AddressPageIds& m_ids;
    // Each buffer aligned for the country number its postal-code lookup reads in place.
    struct alignas(int16_t) AddressBuffer {
        std::array<unsigned char, tx::rec::Adresses::kBufferLength> bytes{};
    };
    std::array<AddressBuffer, 2> m_buffers{};
    int32_t m_pos[2] = {-1, -1};
    bool m_new[2] = {false, false};
    bool m_modified[2] = {false, false};
    Kind m_shown = kBilling;
    bool m_filling = false;
    std::unique_ptr<EDataListCtrl> m_list;
    PageEdit* m_text = nullptr;
    PageEdit* m_city = nullptr;
    EEditComboCP* m_postal[2] = {nullptr, nullptr};
    EButton* m_undeliverable = nullptr;
    EButton* m_principal = nullptr;
};

class CCliAdresse : public PartyAddressPage {
public:
    explicit CCliAdresse(CClientView& card);
};

} // namespace tx::parties
