// The card of one contact: a person of a customer, of a supplier or of nobody, with civility,
// names, function, numbers, e-mail and web site, and a web password for a customer's contact.
// The owner's code is checked against its table when the contact is saved; a contact without
// owner belongs to nobody. From the card the user dials the numbers (the phone menu), writes an
// e-mail and opens the web site (through the program's link opener). A contact is deleted from
// its list, not from its card.
#pragma once

#include "cards/parties/ReferenceCard.h"

#include <memory>

class EDataTable;
class GEditCombo;

enum : UINT {
    ID_CONTACT_PHONE = 20294,
    ID_CONTACT_FAX = 20295,
    ID_CONTACT_MOBILE = 20296,
    ID_CONTACT_MAIL = 20297,
    ID_CONTACT_WEBSITE = 20298,
};

class CContactView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CContactView)
public:
    // The contact kinds: a customer's, a supplier's, nobody's.
    enum : uint8_t { kCustomerContact = 0, kSupplierContact = 2, kNoOwner = 3 };

    CContactView();
    ~CContactView() override;

    // The kind of the next contact card's new contacts: the one the contacts list opening it
    // shows. Each card takes it once and puts the customers' kind back when it closes.
    static void SetNextKind(uint8_t kind);
    // The owner of the next card's new contact (a document's customer or supplier): its code is
    // written into the contact and cannot be changed. Taken by the next card only.
    static void SetNextOwnerCode(const Chaine& code);

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;
    void OnRecordSaved() override;

    uint8_t GetKind() const { return m_kind; }

protected:
    void OnPhone();
    void OnFax();
    void OnMobile();
    void OnMail();
    void OnWebSite();
    void OnUpdatePhone(CCmdUI* pCmdUI);
    void OnUpdateFax(CCmdUI* pCmdUI);
    void OnUpdateMobile(CCmdUI* pCmdUI);
    void OnUpdateMail(CCmdUI* pCmdUI);
    void OnUpdateWebSite(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    // The owner's label, lookup and the web password follow the kind.
    void ShowKind();
    void Dial(uint32_t numberOffset, UINT buttonId);
    bool HasField(uint32_t offset) const;
    Chaine Field(uint32_t offset) const;

    uint8_t m_kind;
    Chaine m_presetOwner;
    GEditCombo* m_owner = nullptr;
    std::unique_ptr<EDataTable> m_customers;
    std::unique_ptr<EDataTable> m_suppliers;
};
