// The card of a warehouse: its code and label, whether it is the main warehouse (a warehouse is
// made the main one here, never unmade: another one is made main instead, and the former main
// one loses its mark when this one is saved), and the summary of its last inventory with a
// link that opens that inventory document.
#pragma once

#include "cards/parties/ReferenceCard.h"
#include "tables/company/PieceKey.h"

#include <functional>

class CDepotView : public tx::parties::ReferenceCard {
    DECLARE_DYNCREATE(CDepotView)
public:
    enum : UINT {
        kCode = 25262,
        kLabel = 25264,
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
    // The warehouse saved as the main one: the former main one is no longer.
    void OnRecordSaved() override;

protected:
    void OnOpenInventory();
    DECLARE_MESSAGE_MAP()

private:
    void ShowInventory();
};
