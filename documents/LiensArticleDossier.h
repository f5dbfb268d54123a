// What the dossier keeps about an item besides its own tables: the document and kit-component
// lines that name it, its memo and pictures, its statistics, till shortcut, price-grid and
// promotion lines, and its initial stock entry. The item tables reach them through this
// service, which the program installs when it registers the dossier opening.
#pragma once

#include "tables/items/ArticleLiens.h"

namespace tx::documents {

class LiensArticleDossier final : public ArticleLiens {
public:
    bool IsMouvemente(std::string_view code) override;
    bool SupprimeSatellites(std::string_view code) override;
    bool CopieSatellites(std::string_view source, std::string_view target) override;
    bool SupprimeSatellitesMaster(std::string_view code) override;
    bool SupprimeSatellitesFamille(std::string_view code) override;
    bool EntreeStock(std::string_view code, double quantite, const EDate& date) override;

    // Makes it the item tables' service (ArticleLiens::Get).
    static void Installer();
};

} // namespace tx::documents
