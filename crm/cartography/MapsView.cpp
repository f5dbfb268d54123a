/*
 * A link is built in steps: the four texts of an address are joined into one line, that line is
 * encoded as a single parameter, and the result follows a fixed prefix that ends in an open
 * parameter. Searches and routes order the texts differently, but both pass the country through
 * the same substitution.
 */
#include "crm/cartography/MapsView.h"

#include "core/Cp1252.h"
#include "platform/os/LinkText.h"
#include "platform/os/ShellOpen.h"

namespace tx::crm {

namespace {

constexpr const char* kMapSearchLink = "https://www.openstreetmap.org/search?query=";
constexpr const char* kMapRouteLink = "https://www.openstreetmap.org/directions?from=";

// Everything but letters and digits is encoded: no text can end a parameter or add one.
std::string EncodedParameter(const Chaine& text) {
    // The conversion comes first because the escapes stand for bytes: "é" is the single byte E9 in
    // code page 1252 but leaves as %C3%A9.
    return tx::os::PercentEncode(tx::core::Cp1252ToUtf8(text.c_str()), "-_.~");
}

} // namespace

Chaine MapCountry(const Chaine& country) {
    if (country.CompareNoCase("fx") == 0)
        return Chaine("FR");
    // The escape ends at the "t", which is no hexadecimal digit.
    if (country.CompareNoCase("france m\xE9tropolitaine") == 0)
        return Chaine("France");
    return country;
}

Chaine MapAddressText(const MapAddress& a) {
    return a[3] + ", " + a[1] + ", " + a[2] + ", " + MapCountry(a[0]);
}

Chaine MapRouteEndText(const MapAddress& a) {
    // {"fx", "B", "C", "D"} gives "D, C B, FR" here and "D, B, C, FR" in MapAddressText.
    return a[3] + ", " + a[2] + " " + a[1] + ", " + MapCountry(a[0]);
}

std::string MapAddressLink(const MapAddress& address) {
    return kMapSearchLink + EncodedParameter(MapAddressText(address));
}

std::string MapRouteLink(const MapAddress& from, const MapAddress& to) {
    return kMapRouteLink + EncodedParameter(MapRouteEndText(from)) +
           "&to=" + EncodedParameter(MapRouteEndText(to));
}

bool ShowAddress(const MapAddress& address, CWnd* parent) {
    return ShellOpenFile(MapAddressLink(address).c_str(), parent);
}

bool ShowRoute(const MapAddress& from, const MapAddress& to, CWnd* parent) {
    return ShellOpenFile(MapRouteLink(from, to).c_str(), parent);
}

} // namespace tx::crm
