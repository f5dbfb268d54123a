// The map of an address, which the lists and the document windows ask for. The map belongs to
// the cartography program, which the application reaches through the service it installs at
// start-up; while that program is not installed (or no service is), no window offers its map.
#pragma once

#include "core/Chaine.h"

#include <cstdint>
#include <functional>

class CWnd;

namespace tx::windows {

// An address: its country (a record's 16-bit country number), city, postal code and first
// address line.
struct MapRequest {
    int16_t country = 0;
    Chaine city, postalCode, address;
};

struct MapService {
    std::function<bool()> installed;
    std::function<void(CWnd* parent, const MapRequest& request)> locate;
};

// Installed by the application (an empty service takes it back).
void SetMapService(MapService service);
// Whether the cartography program is there to show a map.
bool IsMapInstalled();
// Shows the address on the map; false (nothing shown) while the map is not installed.
bool ShowOnMap(CWnd* parent, const MapRequest& request);

} // namespace tx::windows
