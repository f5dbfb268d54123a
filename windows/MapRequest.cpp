#include "windows/MapRequest.h"

#include <utility>

namespace tx::windows {

namespace {
MapService& InstalledMapService() {
    static MapService service;
    return service;
}
} // namespace

void SetMapService(MapService service) {
    InstalledMapService() = std::move(service);
}

bool IsMapInstalled() {
    return InstalledMapService().installed && InstalledMapService().locate &&
           InstalledMapService().installed();
}

bool ShowOnMap(CWnd* parent, const MapRequest& request) {
    if (!IsMapInstalled())
        return false;
    InstalledMapService().locate(parent, request);
    return true;
}

} // namespace tx::windows
