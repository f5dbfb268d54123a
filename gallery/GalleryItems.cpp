/*
 * Creates the main warehouse, then inserts one item per entry of the list; an empty list leaves
 * just the warehouse.
 */
#include "gallery/GalleryItems.h"

#include "tables/items/CArticle.h"
#include "tables/reference/CDepot.h"

void AddGalleryItems(std::initializer_list<GalleryItem> items) {
    CDepot warehouses;
    warehouses.CreateDepotPrincipal();
    CArticle table;
    for (const GalleryItem& item : items) {
        table.InitBuffer();
        table.Rec().SetCode(item.code);
        table.Rec().SetDesignation(item.name);
        table.Rec().SetPxAchat(item.cost);
        table.Rec().SetCoeff(0, 1.5);
        // Uses the same 1.5 as the coefficient above, so the two must change together: a cost of
        // 8.40 gives 12.60.
        table.Rec().SetPxVenteHT(0, item.cost * 1.5);
        table.Insert();
    }
}
