// The miscellaneous page of the item card ("Divers"): the item's last sale, last purchase and
// (per warehouse) last inventory, each opened in its document window from its number or date,
// with the day the card was last changed, the quantity and cost of the last purchase and
// whether the item is offered on the handheld terminals.
#pragma once

#include "cards/items/ItemPage.h"
#include "platform/engine/EDate.h"
#include "tables/company/PieceKey.h"
#include "tables/items/ArticleSatellites.h"
#include "windows/bound/EButton.h"
#include "windows/bound/EStatic.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace tx::cards::items {

class CArtDivers : public ItemPage {
public:
    enum : UINT {
        kTemplate = 9158,
        kSaleNumber = 26314,
        kSaleDate = 26315,
        kPurchaseNumber = 26320,
        kPurchaseDate = 26322,
        kInventoryNumber = 26317,
        kInventoryDate = 26318,
        kWarehouse = 26241,
        kWarehouseLabel = 28074,
    };
    // Opens document `key` in its window; the program installs it.
    using PieceOpener = std::function<void(const sPieceKey& key)>;
    static void SetPieceOpener(PieceOpener opener);

    explicit CArtDivers(CArticleView& card);

    BOOL OnSetActive() override;
    void Reload() override;
    CComboBox& Warehouse() { return m_warehouse; }
    // The text shown by link `id`.
    Chaine LinkText(UINT id);

    void OnLastSale();
    void OnLastPurchase();
    void OnLastInventory();
    // The last inventory of the warehouse chosen.
    void OnWarehouseChanged();

protected:
    void BindControls() override;
    DECLARE_MESSAGE_MAP()

private:
    // Shows the number and date of a document on its two links, enabled while the date is valid.
    void ShowDocument(UINT numberId, UINT dateId, std::string_view prefix, int32_t number,
                      const EDate& date);
    // Whether the user holds `right`; told when not.
    bool MayOpen(int right);
    // Opens the first document of `kinds` with the prefix and number; none when neither is set
    // or no such document exists.
    void OpenFirstFound(std::initializer_list<int8_t> kinds, std::string_view prefix,
                        int32_t number);

    std::array<EStatic, 3> m_figures;
    // Shown, never changed here.
    EButton m_handheld;
    CComboBox m_warehouse;
    CArtInventaire m_inventories;
    // The last inventory of the warehouse chosen (number 0 and no prefix: none).
    sPieceKey m_inventory;
};

} // namespace tx::cards::items
