// The code of an item's or master item's copy, asked when the items or master items list
// duplicates one. An item's copy is a plain item with its supplier links, components, linked
// items, memo, descriptions and pictures, and enters stock with the quantity typed: one quantity
// and date (CSaisirCodeArt), or one per warehouse in a dossier with several
// (CSaisirCodeArtMultiDepot); an item that moves no stock asks neither. A master item's copy
// takes copies of its variants, their codes made from the new master code. Where the dossier
// makes item codes, the user types the designation instead.
#pragma once

#include "cards/items/InitialQuantityRows.h"
#include "cards/parties/SaisirCodeDlg.h"
#include "platform/engine/EDate.h"
#include "windows/bound/EDateEdit.h"
#include "windows/bound/EEdit.h"
#include "windows/controls/EGrid.h"

#include <memory>
#include <vector>

class EGridMsg;

namespace tx::cards::items {

class CSaisirCodeArt : public CSaisirCodeDlg {
    DECLARE_DYNAMIC(CSaisirCodeArt)
public:
    enum : UINT {
        IDD = 4448,
        kQuantityLabel = 25434,
        kQuantity = 25431,
        kDateLabel = 25818,
        kDate = 26841
    };

    // The copy of the item record `item`.
    explicit CSaisirCodeArt(const unsigned char* item);

    BOOL OnInitDialog() override;

protected:
    CSaisirCodeArt(UINT templateId, const unsigned char* item);

    int32_t WriteCopy(const Chaine& code) override;
    // Writes the copy, without stock: its stock entries are documents of their own.
    int32_t WriteItem(const Chaine& code);
    // The item moves stock: it is asked an initial quantity.
    bool Stocked() const { return m_stocked; }

private:
    // The item's record, whose initial quantity the quantity edit holds.
    std::vector<unsigned char> m_item;
    bool m_stocked;
    EDate m_date;
    EEdit m_quantity;
    EDateEdit m_dateEdit;
};

class CSaisirCodeArtMultiDepot : public CSaisirCodeArt {
    DECLARE_DYNAMIC(CSaisirCodeArtMultiDepot)
public:
    enum : UINT { IDD = 4642, kGridGroup = 27040, kGrid = 25142 };

    explicit CSaisirCodeArtMultiDepot(const unsigned char* item);
    ~CSaisirCodeArtMultiDepot() override;

    BOOL OnInitDialog() override;
    EGrid& Grid() { return m_grid; }

protected:
    int32_t WriteCopy(const Chaine& code) override;
    // Closed either way, the grid keeps its widths for the next copy.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    InitialQuantityRows m_rows;
    std::unique_ptr<EGridMsg> m_msg;
    EGrid m_grid;
};

class CSaisirCodeArtMaster : public CSaisirCodeDlg {
    DECLARE_DYNAMIC(CSaisirCodeArtMaster)
public:
    explicit CSaisirCodeArtMaster(const Chaine& source);

protected:
    int32_t WriteCopy(const Chaine& code) override;
};

// Hands `registrar` the duplicators of the items and master items.
void RegisterItemDuplications(const std::function<void(uint32_t, Duplicator)>& registrar);

} // namespace tx::cards::items
