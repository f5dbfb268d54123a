// The contacts page of the customer and supplier cards: the current contact, edited in a buffer
// of the page and saved into the card's contacts working copy, above the list of the party's
// contacts. A contact with none of its nine texts is never saved; saving a principal contact
// takes the mark from the previous one. The e-mail may be chosen in the address book, which opens
// on the current contact. The buttons beside the numbers, the e-mail and the web site, and the
// list's context menu, call, mail or browse the contact. A contact may have an address of each
// kind of its own, typed in the page's address zone or taken among the party's addresses; it is
// kept among the party's addresses and the contact refers to it by its number.
#pragma once

#include "cards/parties/AddressZonePage.h"
#include "cards/parties/PageListGrid.h"
#include "dictionary/rec/Contacts.h"
#include "windows/controls/AddressBookButton.h"

#include <array>

namespace tx::parties {

// The controls of a contacts page's template: the edits of the contact name, function, last and
// first names, telephone, fax, mobile, e-mail, web site and web password (0: absent), the two
// principal boxes and the contact's address zone.
struct ContactPageIds {
    UINT templateId;
    std::array<UINT, 10> texts;
    UINT principalOne, principalTwo;
    AddressZoneIds zone;
    // Where the list keeps the columns the user chose.
    const char* layoutName;
};

class PartyContactsPage : public AddressZonePage {
public:
    enum : UINT {
        // The button beside the contact's address that takes one of the party's addresses.
        kPickAddress = 27320,
        kDelete = 20291,
        kAdd = 20292,
        kSave = 20293,
        kDialPhone = 20294,
        kDialFax = 20295,
        kDialMobile = 20296,
        kWriteMail = 20297,
        kOpenWebSite = 20298,
        kAppointment = 20299,
    };
    enum : UINT { kProperties = PageListGrid::kProperties };

    PartyContactsPage(CFichiersView& view, PartyCard& party, const ContactPageIds& ids);
    ~PartyContactsPage() override;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void Reload() override;

    void NewContact();
    // The pending contact into the working copy; false when it could not be written.
    bool SaveContact();
    void DeleteSelected();
    // The card's contact commands: add, save, delete, call, mail or browse the current
    // contact's numbers and addresses, and make an appointment with the contact.
    void RunCommand(UINT id);
    // Whether the contact command `id` may act now: adding while no contact is being typed,
    // saving one typed, deleting one chosen in the list; reaching the chosen contact by a number
    // or an address it has; an appointment with a chosen contact of a stored party.
    bool IsCommandEnabled(UINT id);
    // The selected row of the list becomes the current contact.
    void SelectRow();
    // The list's menu at `point` (in the list's coordinates).
    void ShowMenu(CPoint point);
    // One of the party's addresses of the kind shown becomes the contact's.
    void PickAddress();
    // The address `pos` of the working copy becomes the contact's address of the kind shown.
    void TakeAddress(int32_t pos);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnAddressTyped() override { ContactTyped(); }
    // The contact's texts being typed count too.
    void TakeTyping() override;
    // The contact's delivery address takes its country whenever it is typed.
    bool TakesDeliveryCountry() const override { return true; }

private:
    // The address book opens on the contact's name and e-mail.
    void PresetAddressBook();
    // The first address chosen in the address book becomes the contact's e-mail.
    void TakeChosenAddress();
    tx::rec::Contacts Contact() { return tx::rec::Contacts(m_buffer.data()); }
    bool HasText();
    // Calls, mails or browses the contact by its text `text` (an index of the page's ids) from
    // the button `button`; nothing when that text is empty.
    void Reach(size_t text, UINT button);
    bool HasSelectedRow() const;
    void Show(int32_t pos);
    // The contact's addresses, found by their numbers, into the zone.
    void ShowAddresses();
    // Writes the zone's addresses and gives the contact their numbers (0 for an empty one).
    bool SaveAddresses();
    void FillList();
    void ContactTyped();

    const ContactPageIds& m_ids;
    std::array<unsigned char, tx::rec::Contacts::kBufferLength> m_buffer{};
    int32_t m_contactPos = -1;
    bool m_contactNew = false;
    bool m_contactModified = false;
    PageListGrid m_list;
    std::vector<PageEdit*> m_edits;
    CButtonAdrBook m_addressBook;
};

class CCliContact : public PartyContactsPage {
public:
    explicit CCliContact(CClientView& card);
};

} // namespace tx::parties
