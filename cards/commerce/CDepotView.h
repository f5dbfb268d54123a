// The card of a warehouse: its code and label, its postal address (the postcode looked up among
// the towns of the warehouse's country, bringing its town and country), its contact (the person
// to ask, the numbers the phone menu calls, the e-mail address, also chosen in the address book),
// whether it is the main warehouse (a warehouse is made the main one here, never unmade: another
// one is made main instead, and the former main one loses its mark when this one is saved), and
// the summary of its last inventory with a link that opens that inventory document.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "tables/company/PieceKey.h"
#include "windows/controls/AddressBookButton.h"

#include <functional>

class EEditComboCP;

class CDepotView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CDepotView)
public:
    enum : UINT {
        kCode = 25262,
        kLabel = 25264,
        kAddress = 25125,
        kPostalCode = 25126,
        kCity = 26872,
        kCountry = 26864,
        kInterlocutor = 25135,
        kPhone = 25134,
        kFax = 25216,
        kMobile = 25960,
        kEmail = 4604,
        kPhoneButton = 26298,
        kFaxButton = 26300,
        kMobileButton = 26301,
        kEmailButton = 26303,
        kMapButton = 26305,
        kAddressBook = 25926,
        kPrincipal = 26680,
        kInventoryNumber = 26317,
        kInventoryDate = 26318,
        kInventoryState = 26586,
    };

    // How the program opens an inventory document; false when it could not.
    using InventoryOpener = std::function<bool(const sPieceKey& key)>;
    static void SetInventoryOpener(InventoryOpener opener);

    CDepotView();
    BOOL Create(CWnd* pParent, CCreateContext* pContext) override;
    void OnInitialUpdate() override;
    void RefreshControls() override;
    BOOL ValidateRecord() override { return CheckCode(); }
    // The warehouse saved as the main one: the former main one is no longer, and the items
    // follow the new one.
    void OnRecordSaved() override;

protected:
    void OnOpenInventory();
    void OnCountryChosen();
    void OnPhoneButton(UINT id);
    void OnMail();
    void OnLocate();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A postcode chosen among the towns brings its town and country; the address book follows
    // the contact typed.
    LRESULT OnFieldModified(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void ShowInventory();
    void SelectCountry();
    void PresetAddressBook();
    // The first address chosen in the address book becomes the e-mail address.
    void TakeChosenAddress();

    EEditComboCP* m_postalCode = nullptr;
    CButtonAdrBook m_addressBook;
};

// What follows a change of the main warehouse, from its card or from the warehouses list: the
// company's figures, the user's default warehouse (the program's hook set by
// SetDefaultWarehouseRefresh) and, when the dossier has several warehouses, every item
// rewritten, as its figures depend on it, under a progress window over `parent` (the main
// window when null).
void AfterMainWarehouseChanged(CWnd* parent);
// How the program takes the user's default warehouse again.
void SetDefaultWarehouseRefresh(std::function<void()> refresh);
