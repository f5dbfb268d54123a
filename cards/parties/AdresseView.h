// The card of one further address of a customer or a supplier: its owner (kind and code, chosen
// only on a new address), billing or delivery kind (order or pick-up for a supplier), the
// address itself, its country and the undeliverable-mail flag. The owner must exist.
#pragma once

#include "cards/parties/ReferenceCard.h"

#include <memory>

class GEditCombo;
class EDataTable;

class CAdresseView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CAdresseView)
public:
    CAdresseView();
    ~CAdresseView() override;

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

    GEditCombo* m_owner = nullptr;
    GEditCombo* m_postalCode = nullptr;
    std::unique_ptr<EDataTable> m_customers;
    std::unique_ptr<EDataTable> m_suppliers;
};
