// The contacts page of the customer card: the current contact, edited in a buffer of the page
// and saved into the card's contacts working copy, above the list of the customer's contacts.
// A contact with none of its nine texts is never saved; saving a principal contact takes the
// mark from the previous one.
#pragma once

#include "cards/parties/ClientPage.h"
#include "dictionary/rec/Contacts.h"

#include <array>
#include <memory>

class EDataListCtrl;

namespace tx::parties {

class CCliContact : public ClientPage {
public:
    enum : UINT { kDelete = 20291, kAdd = 20292, kSave = 20293 };

    explicit CCliContact(CClientView& card);
    ~CCliContact() override;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void Reload() override;

    void NewContact();
    // The pending contact into the working copy; false when it could not be written.
    bool SaveContact();
    void DeleteSelected();
    // The selected row of the list becomes the current contact.
    void SelectRow();

private:
    tx::rec::Contacts Contact() { return tx::rec::Contacts(m_buffer.data()); }
    bool HasText();
    void Show(int32_t pos);
    void FillList();
    void Typed();

    std::array<unsigned char, tx::rec::Contacts::kBufferLength> m_buffer{};
    int32_t m_pos = -1;
    bool m_new = false;
    bool m_modified = false;
    std::unique_ptr<EDataListCtrl> m_list;
    std::vector<PageEdit*> m_edits;
};

} // namespace tx::parties
