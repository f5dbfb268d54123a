// The maps window of the program is the desktop's browser on an online map: an address, or a
// route between two addresses, goes to the map service as a link whose texts are converted to
// UTF-8 and percent-encoded, so that no address can change what the link asks. Each address is
// given as four texts, the country first; "fx" is sent as "FR" and "france métropolitaine" as
// "France" (in any case), other countries unchanged.
#pragma once

#include "core/Chaine.h"

#include <array>
#include <string>

class CWnd;

namespace tx::crm {

using MapAddress = std::array<Chaine, 4>; // country, then three texts

// The country as the map service knows it.
Chaine MapCountry(const Chaine& country);
// The address searched: fourth, second, third and country, joined by ", ".
Chaine MapAddressText(const MapAddress& address);
// A route end: fourth, then third and second joined by a blank, then country.
Chaine MapRouteEndText(const MapAddress& address);

std::string MapAddressLink(const MapAddress& address);
std::string MapRouteLink(const MapAddress& from, const MapAddress& to);

// Open the map in the browser; false (the reason told over `parent`) when it could not start.
bool ShowAddress(const MapAddress& address, CWnd* parent);
bool ShowRoute(const MapAddress& from, const MapAddress& to, CWnd* parent);

} // namespace tx::crm
