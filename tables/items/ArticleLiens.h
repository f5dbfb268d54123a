// What other subsystems keep about an item (document and component lines, memo, images,
// statistics, shortcut, price grids, promotions): the item table asks them through this whether
// an item was used, and has them remove what they hold of an item being deleted. The program
// installs the documents library's implementation with the dossier opening; without one an item
// has no such records.
#pragma once

#include <string_view>

class ArticleLiens {
public:
    virtual ~ArticleLiens() = default;
    // True when a document line or a kit component line names the item.
    virtual bool IsMouvemente(std::string_view code) = 0;
    // Removes the memo, images, statistics of the default warehouse, shortcut, price-grid and
    // promotion lines of the item; false when one removal failed.
    virtual bool SupprimeSatellites(std::string_view code) = 0;
    // Copies the memo and images of item `source` to item `target`; false on failure.
    virtual bool CopieSatellites(std::string_view source, std::string_view target) = 0;
    // Removes the memo and images of a master item.
    virtual bool SupprimeSatellitesMaster(std::string_view code) = 0;
    // Removes the statistics, promotion lines, price grids and image of a family.
    virtual bool SupprimeSatellitesFamille(std::string_view code) = 0;
    // Books an entry of `quantite` into stock for the item (its initial stock); false on failure.
    virtual bool EntreeStock(std::string_view code, double quantite, const class EDate& date) = 0;

    // The installed implementation, or null.
    static ArticleLiens* Get();
    static void Install(ArticleLiens* liens);
};
