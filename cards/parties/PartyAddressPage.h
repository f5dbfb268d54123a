// The addresses page of the customer and supplier cards: the address zone above the list of the
// party's addresses of the kind shown. One address of each kind may be principal; saving a
// principal address takes the mark from the previous one.
#pragma once

#include "cards/parties/AddressZonePage.h"

#include "cards/parties/PageListGrid.h"

#include <memory>
#include <vector>

namespace tx::parties {

// The controls of an addresses page's template.
struct AddressPageIds {
    UINT templateId;
    AddressZoneIds zone;
    UINT kindOneGroup, kindZeroGroup;
    // Where the list keeps the columns the user chose.
    const char* layoutName;
};

class PartyAddressPage : public AddressZonePage {
public:
    enum : UINT { kAdd = 20470, kSave = 20471, kDelete = 20472 };
    enum : UINT { kProperties = PageListGrid::kProperties };

    PartyAddressPage(CFichiersView& view, PartyCard& party, const AddressPageIds& ids);
    ~PartyAddressPage() override;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void Reload() override;

    // Shows the billing or the delivery address, saving the pending one of the other kind.
    void ShowKind(Kind kind);
    // The columns of a list of addresses.
    static std::vector<uint32_t> ListColumns();
    // A new address of the kind shown.
    void NewAddress();
    // Saves both pending addresses (the card does before it saves the customer).
    bool SavePending();
    // Deletes the address selected in the list, after the table's questions.
    void DeleteSelected();
    // A new party's first address also serves as the address of the other kind.
    void CopyFirstAddress();
    // The card's address commands (add, save, delete, the list's display properties).
    void RunCommand(UINT id);
    // The list's menu at `point` (in the list's coordinates).
    void ShowMenu(CPoint point);

    // Whether the list's Insert (add) or Delete may act: not while an address is being typed or
    // changed; Delete only on a chosen address.
    bool IsListCommandEnabled(bool add) const;
    // Whether the list's menu offers `id` (add, save, delete).
    bool IsCommandEnabled(UINT id) const;

protected:
    // Switching the kind keeps the address typed of the other one.
    void OnRadio(UINT id) override;
    void OnKindShown(Kind kind) override;
    void OnAddressSaved(Kind kind) override;

private:
    void FillList();
    // An address chosen in the list becomes the one shown of its kind.
    void OnRowSelected();

    const AddressPageIds& m_ids;
    PageListGrid m_list;
};

class CCliAdresse : public PartyAddressPage {
public:
    explicit CCliAdresse(CClientView& card);
};

} // namespace tx::parties
