#include "windows/MapRequest.h"

#include <utility>

namespace tx::windows {

namespace {
MapService& Service() {
    static MapService service;
    return service;
}
} // namespace

void SetMapService(MapService service) {
    Service() = std::move(service);
}

bool IsMapInstalled() {
    return Service().installed && Service().locate && Service().installed();
}

bool ShowOnMap(CWnd* parent, const MapRequest& request) {
    if (!IsMapInstalled())
        return false;
    Service().locate(parent, request);
    return true;
}

} // namespace tx::windows
