// The card of one further address of a customer or a supplier: its owner (kind and code, chosen
// only on a new address), billing or delivery kind (order or pick-up for a supplier), the
// address itself, its country and the undeliverable-mail flag. The owner must exist.
#pragma once

#include "cards/parties/ReferenceCard.h"

#include <cstdint>
#include <memory>
#include <vector>

class EEditComboCP;
class GEditCombo;
class EDataTable;

class CAdresseView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CAdresseView)
public:
    CAdresseView();
    ~CAdresseView() override;

    // What the next card's new address starts with (a document's party and the address it
    // shows): its owner's kind (0 customer, 2 supplier) and code, its kind and its block (the
    // lines, postcode, town, country and flag, as a party's record lays them out). Taken by the
    // next card only.
    static void SetNextNew(uint8_t ownerKind, const Chaine& ownerCode, bool billing,
                           const unsigned char* block);

    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void RefreshControls() override;
    BOOL ValidateRecord() override;

protected:
    void OnCustomerOwner();
    void OnSupplierOwner();
    void OnKindClicked();
    void OnCountryChosen();
    // A postal code chosen gives the address its town and the town's country.
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The owner's kind: the labels of the two address kinds and the table the code looks up.
    void ShowOwnerKind(uint8_t kind);
    void ChangeOwnerKind(uint8_t kind);
    void SelectCountry();
    void CheckButton(UINT id, bool on);
    bool IsChecked(UINT id);

    struct NewAddress {
        bool set = false;
        uint8_t ownerKind = 0;
        Chaine ownerCode;
        bool billing = true;
        std::vector<unsigned char> block;
    };
    static NewAddress& NextNew();

    // What this card's new address starts with.
    NewAddress m_new;
    GEditCombo* m_owner = nullptr;
    EEditComboCP* m_postalCode = nullptr;
    std::unique_ptr<EDataTable> m_customers;
    std::unique_ptr<EDataTable> m_suppliers;
};
