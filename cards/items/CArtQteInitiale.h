// The initial-quantities page of a new item in a dossier with several warehouses ("Quantité
// initiale"): one row per warehouse where the user types the quantity the item enters stock
// with there, and the day it does. The rows belong to the card, which refuses a negative
// quantity at the save and then makes one stock entry per row with a quantity. The grid keeps
// its widths under "Grilles/Article/QteInit".
#pragma once

#include "cards/items/ItemPage.h"
#include "windows/controls/EGrid.h"

#include <memory>

namespace tx::cards::items {

class InitialQuantityRows;

class CArtQteInitiale : public ItemPage {
public:
    enum : UINT { kTemplate = 4640, kGridPlace = 25142 };

    CArtQteInitiale(CArticleView& card, InitialQuantityRows& rows);
    ~CArtQteInitiale() override;

    EGrid& Grid() { return m_grid; }
    // The rows are read again: they were reset, or the page is shown.
    void Reload() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void BindControls() override;
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    InitialQuantityRows& m_rows;
    std::unique_ptr<EGridMsg> m_msg;
    EGrid m_grid;
};

} // namespace tx::cards::items
